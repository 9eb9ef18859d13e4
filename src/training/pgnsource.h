#pragma once

#include "setreading.h"

#include <QByteArray>

namespace tavesko {

// One problem a game. Its label from the headers: the Event, with the Round after a comma when
// there is one ("Problemist 1990, 12"), else White (as problem collections name the composer),
// else "Game N" by its place in the file, as for a game with no headers; labels that come out
// alike get the game's number after them, "(N)", so that each problem can be told apart. Its
// genre from the Stipulation header, else from Black, where collections write it ("#2", "h#3"),
// else other. A game ends at its result ("1-0", "0-1", "1/2-1/2", "*"), or where the headers of
// the next begin. Comments, variations and escape lines are passed over; the moves are not read.
SetReading problemsFromPgn(const QByteArray& bytes);

} // namespace tavesko
