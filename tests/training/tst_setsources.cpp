/*
 * Checks how a set is read from a typed range, a plain list and a CSV table, along with the genre
 * words, the choice of reader by file suffix and the sentences shown for a fault. Each reader
 * gives back a SetReading with either problems or an error that names a line and a fault. Rows
 * come from the _data method of the same name, which QTest runs first. Limits are tried from both
 * sides: the largest set accepted and the first one refused.
 */
#include "setreadingtext.h"

#include "training/csvsource.h"
#include "training/genretext.h"
#include "training/listsource.h"
#include "training/rangesource.h"
#include "training/setfile.h"
#include "training/setlimits.h"

#include <QTest>

using namespace tavesko;

namespace {

// Ranges and lists name no genre, so what they yield is expected as Genre::Other, in the order of
// the labels.
QList<SetProblem> others(const QStringList& labels)
{
    QList<SetProblem> problems;
    for (const QString& label : labels)
        problems.append(SetProblem{label, Genre::Other});
    return problems;
}

// As many lines as given, each a label of its own.
QByteArray numberedLines(int count)
{
    QByteArray lines;
    // Each label is also its line number, so label 100001 is the first one past the limit and the
    // line to be named.
    for (int line = 1; line <= count; ++line)
        lines += QByteArray::number(line) + '\n';
    return lines;
}

} // namespace

class TestSetSources : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void range_data();
    void range();
    void largestRange();
    void list_data();
    void list();
    void csv_data();
    void csv();
    void genreWords_data();
    void genreWords();
    void fileByItsSuffix_data();
    void fileByItsSuffix();
    void mostProblems_data();
    void mostProblems();
    void faultTexts_data();
    void faultTexts();
    void everyFaultTold();
};

void TestSetSources::range_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<SetReading>("expected");

    const auto row = [](const char* name, const QString& range, const SetReading& expected) {
        QTest::newRow(name) << range << expected;
    };
    const QStringList oneToThree{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    row("en dash", QStringLiteral("1–3"), readingOf(others(oneToThree)));
    row("hyphen with blanks", QStringLiteral("1 - 3"), readingOf(others(oneToThree)));
    row("em dash", QStringLiteral("1—3"), readingOf(others(oneToThree)));
    row("minus sign", QStringLiteral("1−3"), readingOf(others(oneToThree)));
    row("blanks around the range", QStringLiteral("  1–3 \t"), readingOf(others(oneToThree)));
    row("a text before, its blank kept", QStringLiteral("Set A 9–11"),
        readingOf(others(
            {QStringLiteral("Set A 9"), QStringLiteral("Set A 10"), QStringLiteral("Set A 11")})));
    // Only the last two numbers and the dash between them make the range; "2024-B " is the text
    // before, though it holds a dash and digits too.
    row("a text before with digits and dashes of its own", QStringLiteral("2024-B 9-10"),
        readingOf(others({QStringLiteral("2024-B 9"), QStringLiteral("2024-B 10")})));
    // The first number sets the least width: 8 and 9 are padded to two digits, 10 and 11 already
    // have them.
    row("the first number's zeros kept", QStringLiteral("08–11"),
        readingOf(others({QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"),
                          QStringLiteral("11")})));
    row("one problem", QStringLiteral("Set A 5-5"), readingOf(others({QStringLiteral("Set A 5")})));
    row("numbers beyond 32 bits", QStringLiteral("4294967296–4294967297"),
        readingOf(others({QStringLiteral("4294967296"), QStringLiteral("4294967297")})));

    row("empty", QString(), refusal(0, SetSourceFault::NoProblems));
    row("blank", QStringLiteral("   "), refusal(0, SetSourceFault::NoProblems));
    row("reversed", QStringLiteral("300–1"), refusal(0, SetSourceFault::RangeReversed));
    row("reversed with a text before", QStringLiteral("Set A 12-3"),
        refusal(0, SetSourceFault::RangeReversed));
    row("one number", QStringLiteral("300"), refusal(0, SetSourceFault::RangeNotUnderstood));
    // Blanks may come before the dash, as in "1 - 3", but a digit must come before them; here it
    // is the letter A.
    row("no first number", QStringLiteral("Set A –300"),
        refusal(0, SetSourceFault::RangeNotUnderstood));
    row("no last number", QStringLiteral("1–"), refusal(0, SetSourceFault::RangeNotUnderstood));
    row("a letter after the last", QStringLiteral("1–30a"),
        refusal(0, SetSourceFault::RangeNotUnderstood));
    row("two dashes", QStringLiteral("1--30"), refusal(0, SetSourceFault::RangeNotUnderstood));
    // QChar::isDigit would accept these digits; a range is expected not to.
    row("digits of another script", QStringLiteral("١–٣"),
        refusal(0, SetSourceFault::RangeNotUnderstood));
    // The last number is above 9223372036854775807, the most a signed 64-bit integer holds, so
    // this counts as not understood rather than as too many problems.
    row("more digits than a number holds", QStringLiteral("1–9999999999999999999"),
        refusal(0, SetSourceFault::RangeNotUnderstood));
    row("one more than a set holds", QStringLiteral("1–100001"),
        refusal(0, SetSourceFault::TooManyProblems));
    // The text fills all 200 characters by itself, so the first number already makes the label 201
    // long.
    row("a text before too long for a label", QString(MaxLabelLength, u'x') + QStringLiteral("1-2"),
        refusal(0, SetSourceFault::LabelTooLong));
}

void TestSetSources::range()
{
    QFETCH(QString, range);
    QFETCH(SetReading, expected);
    QCOMPARE(readingText(problemsFromRange(range)), readingText(expected));
}

void TestSetSources::largestRange()
{
    const SetReading reading = problemsFromRange(u"P 1–100000");
    QVERIFY(!reading.error);
    QCOMPARE(reading.problems.size(), MaxSetProblems);
    QCOMPARE(reading.problems.front().label, QStringLiteral("P 1"));
    QCOMPARE(reading.problems.back().label, QStringLiteral("P 100000"));
}

void TestSetSources::list_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SetReading>("expected");

    const auto row = [](const char* name, const QByteArray& bytes, const SetReading& expected) {
        QTest::newRow(name) << bytes << expected;
    };
    const SetReading ab = readingOf(others({QStringLiteral("A"), QStringLiteral("B")}));
    row("line feeds", "A\nB\n", ab);
    row("no line end after the last", "A\nB", ab);
    row("CR LF", "A\r\nB\r\n", ab);
    row("lone CR", "A\rB\r", ab);
    row("blank lines and blanks around", "\n  A  \n\t\n\f\nB \n\n", ab);
    row("blanks inside made one", "Set  A\t 1\n", readingOf(others({QStringLiteral("Set A 1")})));
    // The three bytes of the mark must not end up in the label, where they would be an unseen
    // first character.
    row("UTF-8 behind its mark", "\xEF\xBB\xBFM\xC3\xA9ndez\n",
        readingOf(others({QStringLiteral("Méndez")})));
    row("UTF-8 without a mark", "M\xC3\xA9ndez", readingOf(others({QStringLiteral("Méndez")})));
    // E9 followed by n is no valid UTF-8, so the bytes are read one to a character instead.
    row("Latin-1", "M\xE9ndez\nM\xFCller\n",
        readingOf(others({QStringLiteral("Méndez"), QStringLiteral("Müller")})));
    // Bytes 93, 94 and 96 are quotes and a dash in Windows-1252; in Latin-1 proper they are
    // control characters.
    row("Windows quotes and dash", "\x93Set\x94 \x96 1",
        readingOf(others({QStringLiteral("“Set” – 1")})));
    // The literal is split after FE because a following A would be read as one more hex digit. The
    // length of 8 covers the mark and three characters of two bytes, NULs included.
    row("UTF-16 behind its mark",
        QByteArray("\xFF\xFE"
                   "A\0\n\0B\0",
                   8),
        ab);
    row("200 characters", QByteArray(MaxLabelLength, 'x'),
        readingOf(others({QString(MaxLabelLength, u'x')})));
    // Outside the basic plane each is two UTF-16 units, and still one character.
    row("200 characters of two units each",
        QString(MaxLabelLength / 2, u'x').toUtf8()
            + QStringLiteral("😀").repeated(MaxLabelLength / 2).toUtf8(),
        readingOf(others({QString(MaxLabelLength / 2, u'x')
                          + QStringLiteral("😀").repeated(MaxLabelLength / 2)})));

    row("empty", "", refusal(0, SetSourceFault::NoProblems));
    row("blank lines only", "\n \r\n\t\n", refusal(0, SetSourceFault::NoProblems));
    row("201 characters, at its line", "A\n\n" + QByteArray(MaxLabelLength + 1, 'x') + "\nB\n",
        refusal(3, SetSourceFault::LabelTooLong));
    row("a NUL, at its line", QByteArray("A\r\nB\0C\r\n", 8), refusal(2, SetSourceFault::NotText));
    row("an escape", "A\nB\n\x1B[31mC\n", refusal(3, SetSourceFault::NotText));
    // 81 is no valid UTF-8 by itself, and Windows-1252 gives it no character either, so no reading
    // is left.
    row("a byte Windows leaves undefined", "A\n\x81\n", refusal(2, SetSourceFault::NotText));
    // "A", a line feed, a second half alone, "B"; then "A" and a first half alone.
    row("UTF-16 with half a character, at its line", QByteArray::fromHex("feff0041000addd10042"),
        refusal(2, SetSourceFault::NotText));
    // Little-endian: 41 00 is A and 3D D8 is the half D83D. Nothing follows it, so the end of the
    // input has to be checked as well.
    row("UTF-16 with its first half alone at the end", QByteArray::fromHex("fffe41003dd8"),
        refusal(1, SetSourceFault::NotText));
    row("the bytes of a picture", setFixture(QStringLiteral("picture.png")),
        refusal(2, SetSourceFault::NotText));
    row("a list from a Windows editor", setFixture(QStringLiteral("list-windows.txt")),
        readingOf(
            others({QStringLiteral("Problemist 1990, 12"), QStringLiteral("Schach-Echo 1975, 3"),
                    QStringLiteral("Méndez, Sevilla 2001")})));
}

// A list as typed, pasted or saved by any editor; lines are counted as the editor shows them.
void TestSetSources::list()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SetReading, expected);
    QCOMPARE(readingText(problemsFromList(bytes)), readingText(expected));
}

void TestSetSources::csv_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SetReading>("expected");

    const auto row = [](const char* name, const QByteArray& bytes, const SetReading& expected) {
        QTest::newRow(name) << bytes << expected;
    };
    const auto a = [](Genre genre) {
        return SetProblem{QStringLiteral("A"), genre};
    };
    const auto b = [](Genre genre) {
        return SetProblem{QStringLiteral("B"), genre};
    };
    row("commas, English headers", "label,genre\nA,mate in 2\nB,selfmate\n",
        readingOf({a(Genre::MateIn2), b(Genre::Selfmate)}));
    row("no genre column", "Problem\nA\nB", readingOf({a(Genre::Other), b(Genre::Other)}));
    row("columns in any order and case", "GENRE,Notes,Label\r\n#2,x,A\r\n",
        readingOf({a(Genre::MateIn2)}));
    // The header "problem" serves as the label column, and the columns with other names are passed
    // over.
    row("the program's own export",
        "\xEF\xBB\xBF"
        "began,length (s),time used (s),result,overtime (s),problem,genre,outcome,"
        "note\r\n2026-03-01T10:00:00+01:00,300,120,in time,0,A,mate in n,solved,\r\n",
        readingOf({a(Genre::MateInN)}));
    row("Spanish names in any case", "Etiqueta;Género\nA;mate ayudado\nB;MATE INVERSO\n",
        readingOf({a(Genre::Helpmate), b(Genre::Selfmate)}));
    row("tabs", "label\tgenre\nA\tstudy\n", readingOf({a(Genre::Study)}));
    // One separator holds for the file: with the semicolon in the header, the comma stays part of
    // the label.
    row("a comma inside a semicolon file", "label;genre\nA, 1;study\n",
        readingOf({SetProblem{QStringLiteral("A, 1"), Genre::Study}}));
    // Inside quotes the comma is text, a doubled quote stands for one, and the line break becomes
    // a blank in the label.
    row("quotes: the separator, a quote and a line break inside",
        "label,genre\n\"A, \"\"x\"\"\ny\",study\n",
        readingOf({SetProblem{QStringLiteral("A, \"x\" y"), Genre::Study}}));
    row("blanks before an opening quote and after a closing one",
        "label,genre\n \"A\" , \"mate in 3\"\n", readingOf({a(Genre::MateIn3)}));
    // The last row ends before the genre column; a missing field is taken like an empty one.
    row("an empty genre is other", "label,genre\nA,\nB",
        readingOf({a(Genre::Other), b(Genre::Other)}));
    // A row with separators but no text is blank too; a genre without a label, as in ",study", is
    // EmptyLabel instead.
    row("blank rows skipped", "\nlabel,genre\n\n,\nA,study\n , \n", readingOf({a(Genre::Study)}));
    row("a table in the Spanish form", setFixture(QStringLiteral("spanish.csv")),
        readingOf({SetProblem{QStringLiteral("Problemist 1990; 12"), Genre::MateIn2},
                   SetProblem{QStringLiteral("Set \"A\" 2"), Genre::MateIn3},
                   SetProblem{QStringLiteral("Estudio 4"), Genre::Study},
                   SetProblem{QStringLiteral("Otro 5"), Genre::Other},
                   SetProblem{QStringLiteral("Ayudado 6"), Genre::Helpmate}}));

    row("empty", "", refusal(0, SetSourceFault::NoProblems));
    row("a header row alone", "label,genre\r\n", refusal(0, SetSourceFault::NoProblems));
    // The first row with text is taken as the header, so a table without one fails there.
    row("no header row", "A 1,mate in 2\n", refusal(1, SetSourceFault::NoLabelColumn));
    row("no label column, at the header's line", "\n\nname,genre\nA,study\n",
        refusal(3, SetSourceFault::NoLabelColumn));
    row("an unknown genre", setFixture(QStringLiteral("unknown-genre.csv")),
        refusal(3, SetSourceFault::UnknownGenre));
    row("an empty label", "label,genre\nA,study\n,study\n", refusal(3, SetSourceFault::EmptyLabel));
    row("a row short of the label column", "genre,label\nstudy,A\nstudy\n",
        refusal(3, SetSourceFault::EmptyLabel));
    row("a quote never closed, at the line it opened", "label\nA\n\"B\nC\nD\n",
        refusal(3, SetSourceFault::UnclosedQuote));
    row("a quote closed in the header, never in a row", "\"label\",genre\nA,\"study\n",
        refusal(2, SetSourceFault::UnclosedQuote));
    row("text after a closing quote", "label\n\"A\"x\n",
        refusal(2, SetSourceFault::TextAfterQuote));
    row("a line counted after a quoted line break", "label,genre\n\"A\nB\",study\nC,puzzle\n",
        refusal(4, SetSourceFault::UnknownGenre));
    row("a label too long", "label\n" + QByteArray(MaxLabelLength + 1, 'x') + '\n',
        refusal(2, SetSourceFault::LabelTooLong));
    row("not text", QByteArray("label\nA\0\n", 9), refusal(2, SetSourceFault::NotText));
}

void TestSetSources::csv()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SetReading, expected);
    QCOMPARE(readingText(problemsFromCsv(bytes)), readingText(expected));
}

void TestSetSources::genreWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<Genre>>("genre");

    // The text doubles as the row's name; nullopt marks a text that names no genre, which is not
    // the same as Genre::Other.
    const auto row = [](const char* text, std::optional<Genre> genre) {
        QTest::newRow(text) << QString::fromUtf8(text) << genre;
    };
    row("mate in 2", Genre::MateIn2);
    row("Mate In 3", Genre::MateIn3);
    row("mate en n", Genre::MateInN);
    row("estudio", Genre::Study);
    row("  helpmate ", Genre::Helpmate);
    row("Mate Inverso", Genre::Selfmate);
    row("otro", Genre::Other);
    row("#2", Genre::MateIn2);
    row("#3", Genre::MateIn3);
    // Only 2 and 3 have a genre of their own; other lengths, 1 among them, fall under MateInN.
    row("#1", Genre::MateInN);
    row("#17", Genre::MateInN);
    // What follows the stipulation is ignored; the plus sign in it does not make this a study.
    row("#2 (8+6)", Genre::MateIn2);
    row("Mate in 5", Genre::MateInN);
    row("mate en 4", Genre::MateInN);
    // The letter before # settles the genre and the length is left out of account, half moves
    // included.
    row("h#2.5", Genre::Helpmate);
    row("H#3", Genre::Helpmate);
    row("s#12", Genre::Selfmate);
    // A stipulation of a known form but without a genre of its own gives Other, not nullopt.
    row("r#2", Genre::Other);
    row("+", Genre::Study);
    row("=", Genre::Study);
    row("", std::nullopt);
    row("puzzle", std::nullopt);
    row("#", std::nullopt);
    row("mate in", std::nullopt);
    // A # counts only at the start of the text.
    row("Problem #12", std::nullopt);
    row("Carlsen, Magnus", std::nullopt);
}

// Names in either language, stored words and stipulations: the ways a table or a game names one.
void TestSetSources::genreWords()
{
    QFETCH(QString, text);
    QFETCH(std::optional<Genre>, genre);
    QCOMPARE(genreFromText(text), genre);
}

void TestSetSources::fileByItsSuffix_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("labels");

    // All rows read the same three lines. A table takes "label" as its header and leaves two
    // labels.
    QTest::newRow("table") << QStringLiteral("set.csv")
                           << QStringList{QStringLiteral("[Event \"A\"]"), QStringLiteral("*")};
    QTest::newRow("table, suffix in capitals")
        << QStringLiteral("SET.CSV")
        << QStringList{QStringLiteral("[Event \"A\"]"), QStringLiteral("*")};
    // As games, "label" is the movetext of a game without headers, Game 1, and the Event header
    // after it begins A. The dot in the folder name must not be taken for the suffix.
    QTest::newRow("games") << QStringLiteral("/home/a.b/set.Pgn")
                           << QStringList{QStringLiteral("Game 1"), QStringLiteral("A")};
    QTest::newRow("list") << QStringLiteral("set.txt")
                          << QStringList{QStringLiteral("label"), QStringLiteral("[Event \"A\"]"),
                                         QStringLiteral("*")};
    QTest::newRow("no suffix, a list")
        << QStringLiteral("set")
        << QStringList{QStringLiteral("label"), QStringLiteral("[Event \"A\"]"),
                       QStringLiteral("*")};
}

void TestSetSources::fileByItsSuffix()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, labels);
    const SetReading reading = readSetFile(fileName, "label\n[Event \"A\"]\n*\n");
    QStringList read;
    for (const SetProblem& problem : reading.problems)
        read.append(problem.label);
    QCOMPARE(read, labels);
}

void TestSetSources::mostProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<std::optional<SetSourceError>>("error");

    const auto too = [](int line) {
        return std::optional(SetSourceError{line, SetSourceFault::TooManyProblems});
    };
    QTest::newRow("list, as many as a set holds")
        << numberedLines(100'000) << false << std::optional<SetSourceError>();
    QTest::newRow("list, one more") << numberedLines(100'001) << false << too(100'001);
    QTest::newRow("table, as many as a set holds")
        << "label\n" + numberedLines(100'000) << true << std::optional<SetSourceError>();
    QTest::newRow("table, one more") << "label\n" + numberedLines(100'001) << true << too(100'002);
}

// A set holds at most so many problems; the first one past is refused at its line.
void TestSetSources::mostProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, csv);
    QFETCH(std::optional<SetSourceError>, error);
    const SetReading reading = csv ? problemsFromCsv(bytes) : problemsFromList(bytes);
    QCOMPARE(reading.error, error);
    QCOMPARE(reading.problems.size(), error ? 0 : MaxSetProblems);
}

void TestSetSources::faultTexts_data()
{
    QTest::addColumn<SetSourceError>("error");
    // QFETCH looks a column up by the name of its variable, so this string has to match the one in
    // faultTexts().
    QTest::addColumn<int>("LanguageFlag");
    QTest::addColumn<QString>("text");

    QTest::newRow("English, at a line")
        << SetSourceError{12, SetSourceFault::TooManyProblems} << EnglishFlag
        << QStringLiteral("Line 12: A set holds at most 100,000 problems.");
    QTest::newRow("Spanish, at a line")
        << SetSourceError{12, SetSourceFault::TooManyProblems} << SpanishFlag
        << QStringLiteral("Línea 12: Una serie tiene como máximo 100.000 problemas.");
    QTest::newRow("English, no line")
        << SetSourceError{0, SetSourceFault::RangeReversed} << EnglishFlag
        << QStringLiteral("The range ends before it begins.");
    QTest::newRow("Spanish, the label's limit")
        << SetSourceError{3, SetSourceFault::LabelTooLong} << SpanishFlag
        << QStringLiteral("Línea 3: La etiqueta de un problema tiene como máximo 200 caracteres.");
}

void TestSetSources::faultTexts()
{
    QFETCH(SetSourceError, error);
    QFETCH(int, LanguageFlag);
    QFETCH(QString, text);
    QCOMPARE(setSourceErrorText(error, LanguageFlag), text);
}

// Every fault has a sentence of its own in each language, its limit filled in.
void TestSetSources::everyFaultTold()
{
    for (const int flag : {EnglishFlag, SpanishFlag}) {
        // Starts afresh for each language, so sentences are compared only within one.
        QStringList told;
        // Counts on the faults being numbered from 0 without gaps and on UnclosedComment being the
        // last; a fault added after it would not be checked.
        for (int fault = 0; fault <= int(SetSourceFault::UnclosedComment); ++fault) {
            const QString text = setSourceFaultText(SetSourceFault(fault), flag);
            // A percent sign left over would be a placeholder such as %1 that was never filled.
            QVERIFY2(!text.isEmpty() && !text.contains(u'%'), qPrintable(text));
            QVERIFY2(!told.contains(text), qPrintable(text));
            told.append(text);
        }
    }
}

QTEST_GUILESS_MAIN(TestSetSources)
#include "tst_setsources.moc"
