#pragma once

#include <QtGlobal>
#include <functional>

namespace tavesko {

// What an import or an export shares: it goes a piece at a time, so that a log or a file of any
// size takes the same memory, telling how far it has come after each piece, and looking after each
// whether it is to stop.

// Attempts to a piece: big enough that each costs little, small enough to stop soon when asked.
inline constexpr qsizetype TransferPieceSize = 2000;

// How much is done of how much in all, in the transfer's own units (bytes of the file read, or
// attempts written).
using TransferProgress = std::function<void(qint64 done, qint64 total)>;

} // namespace tavesko
