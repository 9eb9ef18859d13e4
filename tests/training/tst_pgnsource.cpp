/*
 * Runs problemsFromPgn on small PGN texts and fixture files and checks what it makes of each. A
 * row in games_data() pairs the bytes with a whole reading, either the problems expected or a
 * refusal with its line and fault, and games() turns both sides into text before comparing them.
 * mostGames() builds its input by repetition instead, to stand on the limit of a set and then one
 * game past it.
 */
#include "setreadingtext.h"

#include "training/pgnsource.h"
#include "training/setlimits.h"

#include <QTest>

using namespace tavesko;

namespace {

SetProblem problem(const char* label, Genre genre = Genre::Other)
{
    return SetProblem{QString::fromUtf8(label), genre};
}

} // namespace

// QTest runs games_data() first and then games() once for each row; the shared name with the _data
// suffix is what joins the two.
class TestPgnSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void games_data();
    void games();
    void mostGames();
};

void TestPgnSource::games_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SetReading>("expected");

    // The typed parameters turn plain literals into the QByteArray and SetReading the columns were
    // declared with, which the stream operator has to match.
    const auto row = [](const char* name, const QByteArray& bytes, const SetReading& expected) {
        QTest::newRow(name) << bytes << expected;
    };
    row("a collection: a game with no headers between two with them",
        setFixture(QStringLiteral("collection.pgn")),
        readingOf({problem("Problemist 1990, 12", Genre::MateIn2), problem("Game 2"),
                   problem("Kubbel, L.", Genre::Study)}));
    row("Latin-1", setFixture(QStringLiteral("latin1.pgn")),
        readingOf({problem("Torneo de España, 3", Genre::Helpmate),
                   problem("Müller, J.", Genre::Selfmate)}));
    row("UTF-8 behind its mark, CR LF", setFixture(QStringLiteral("utf8-bom.pgn")),
        readingOf({problem("Raúl Peña – Memorial", Genre::MateIn3)}));

    row("the event alone when the round is unknown", "[Event \"A\"]\n[Round \"?\"]\n*\n",
        readingOf({problem("A")}));
    row("white when the event is unknown", "[Event \"?\"]\n[White \"Loyd, S.\"]\n*\n",
        readingOf({problem("Loyd, S.")}));
    row("games with no headers numbered by their place", "1. e4 *\n\n1. d4 1/2-1/2\n",
        readingOf({problem("Game 1"), problem("Game 2")}));
    // The number is the game's place in the file, not a count of its namesakes, so the third game
    // is Tactics (3), not (2).
    row("labels alike numbered, the others kept",
        "[Event \"Tactics\"]\n*\n[Event \"Mates\"]\n*\n[Event \"Tactics\"]\n*\n",
        readingOf({problem("Tactics (1)"), problem("Mates"), problem("Tactics (3)")}));
    row("a game without a result ends where headers follow its moves",
        "[Event \"A\"]\n1. e4\n[Event \"B\"]\n1. d4", readingOf({problem("A"), problem("B")}));
    // No moves or result part these games, so only the second Event tells that a new one has
    // begun.
    row("headers alone: a header the game has already begins the next",
        "[Event \"A\"]\n[Round \"1\"]\n[Event \"B\"]\n",
        readingOf({problem("A, 1"), problem("B")}));
    row("a result in braces does not end the game", "[Event \"A\"]\n1. e4 {1-0} e5 *\n",
        readingOf({problem("A")}));
    row("a result after a semicolon does not end the game", "[Event \"A\"]\n1. e4 ; 0-1\ne5 *\n",
        readingOf({problem("A")}));
    row("a result in a variation does not end the game", "[Event \"A\"]\n1. e4 (1. d4 *) e5 *\n",
        readingOf({problem("A")}));
    row("a move glued to a comment", "[Event \"A\"]\n1.e4{x}*\n", readingOf({problem("A")}));
    row("quotes and a backslash in a header", "[Event \"The \\\"Best\\\" \\\\ 2\"]\n*\n",
        readingOf({problem("The \"Best\" \\ 2")}));
    row("headers in any case, blanks inside", "[ event   \"A\" ]\n*\n", readingOf({problem("A")}));
    // Black alone would give MateIn2 here.
    row("the stipulation over Black", "[Event \"A\"]\n[Black \"#2\"]\n[Stipulation \"s#3\"]\n*\n",
        readingOf({problem("A", Genre::Selfmate)}));
    row("a player in Black is no genre", "[Event \"A\"]\n[Black \"Carlsen, M.\"]\n*\n",
        readingOf({problem("A")}));
    row("a longer mate", "[Event \"A\"]\n[Black \"#5\"]\n*\n",
        readingOf({problem("A", Genre::MateInN)}));
    row("a study to draw", "[Event \"A\"]\n[Stipulation \"=\"]\n*\n",
        readingOf({problem("A", Genre::Study)}));

    row("empty", "", refusal(0, SetSourceFault::NoProblems));
    row("comments and escapes only", "% x\n{ a }\n; b\n", refusal(0, SetSourceFault::NoProblems));
    row("a header whose value never ends, at its line",
        setFixture(QStringLiteral("bad-header.pgn")), refusal(5, SetSourceFault::BadHeader));
    row("a header without a value", "*\n[Event]\n*\n", refusal(2, SetSourceFault::BadHeader));
    row("a header not closed", "[Event \"A\"\n*\n", refusal(1, SetSourceFault::BadHeader));
    row("a header without a name", "[\"A\"]\n*\n", refusal(1, SetSourceFault::BadHeader));
    row("a comment never closed, at the line it opened",
        setFixture(QStringLiteral("unclosed-comment.pgn")),
        refusal(3, SetSourceFault::UnclosedComment));
    row("a label too long, at the game's first line",
        "[Event \"A\"]\n*\n\n[Event \"" + QByteArray(MaxLabelLength + 1, 'x') + "\"]\n*\n",
        refusal(4, SetSourceFault::LabelTooLong));
    // The length is given because the bytes hold a NUL: without it QByteArray would stop after e4
    // and the row would read as a good game.
    row("not text", QByteArray("[Event \"A\"]\n1. e4\0 *\n", 20),
        refusal(2, SetSourceFault::NotText));
}

// One problem a game, labelled and given its genre by its headers; a bad file is refused at the
// line of its fault.
void TestPgnSource::games()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SetReading, expected);
    QCOMPARE(readingText(problemsFromPgn(bytes)), readingText(expected));
}

// A set holds at most so many games; the first one past is refused at its first line.
void TestPgnSource::mostGames()
{
    const QByteArray game("[Event \"A\"]\n1. e4 *\n");
    const SetReading most = problemsFromPgn(game.repeated(int(MaxSetProblems)));
    QVERIFY(!most.error);
    QCOMPARE(most.problems.size(), MaxSetProblems);
    QCOMPARE(most.problems.back().label, QStringLiteral("A (100000)"));

    const SetReading past = problemsFromPgn(game.repeated(int(MaxSetProblems) + 1));
    QCOMPARE(past.error, std::optional(SetSourceError{int(MaxSetProblems) * 2 + 1,
                                                      SetSourceFault::TooManyProblems}));
    // A refusal brings none of the games read before the fault.
    QVERIFY(past.problems.isEmpty());
}

// The class is declared in this source file, so its moc output has to be included at the end.
QTEST_GUILESS_MAIN(TestPgnSource)
#include "tst_pgnsource.moc"
