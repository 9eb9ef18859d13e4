/*
 * Pins down the words and names of genres and outcomes. Each value is turned into its stored word
 * and back, then into its name in English and in Spanish, and compared with literals given in the
 * data rows. A last test feeds words that belong to neither set to both readers, which have to
 * answer with std::nullopt.
 */
#include "contest/genre.h"
#include "contest/outcome.h"
#include "language/texttable.h"

#include <QTest>

using namespace tavesko;

// The log file and the CSV export keep genres and outcomes as these words: a file written by one
// version has to read the same in the next, so the words are fixed here, not read from the table.
class TestContestWords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void genreWords_data();
    void genreWords();
    void outcomeWords_data();
    void outcomeWords();
    void unknownWordsAreNone_data();
    void unknownWordsAreNone();
};

// Nothing here walks the enum, so a new genre is only tested once it has a row. The English name
// equals the stored word in each of these rows, so it is the Spanish column that tells a name from
// a word.
void TestContestWords::genreWords_data()
{
    QTest::addColumn<Genre>("genre");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");

    QTest::newRow("mate in 2") << Genre::MateIn2 << QStringLiteral("mate in 2")
                               << QStringLiteral("mate in 2") << QStringLiteral("mate en 2");
    QTest::newRow("mate in 3") << Genre::MateIn3 << QStringLiteral("mate in 3")
                               << QStringLiteral("mate in 3") << QStringLiteral("mate en 3");
    QTest::newRow("mate in n") << Genre::MateInN << QStringLiteral("mate in n")
                               << QStringLiteral("mate in n") << QStringLiteral("mate en n");
    QTest::newRow("study") << Genre::Study << QStringLiteral("study") << QStringLiteral("study")
                           << QStringLiteral("estudio");
    QTest::newRow("helpmate") << Genre::Helpmate << QStringLiteral("helpmate")
                              << QStringLiteral("helpmate") << QStringLiteral("mate ayudado");
    QTest::newRow("selfmate") << Genre::Selfmate << QStringLiteral("selfmate")
                              << QStringLiteral("selfmate") << QStringLiteral("mate inverso");
    QTest::newRow("other") << Genre::Other << QStringLiteral("other") << QStringLiteral("other")
                           << QStringLiteral("otro");
}

// Both directions are checked against the literal: a word changed in writer and reader alike would
// still survive a round trip, but not this comparison.
void TestContestWords::genreWords()
{
    QFETCH(Genre, genre);
    QFETCH(QString, word);
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QCOMPARE(genreWord(genre), word);
    QCOMPARE(genreFromWord(word), genre);
    QCOMPARE(genreName(genre, EnglishFlag), english);
    QCOMPARE(genreName(genre, SpanishFlag), spanish);
}

// As with genres, the word column is what files contain. Changing it to make a test pass would
// leave existing files with words that no longer read; the name columns are only for display.
void TestContestWords::outcomeWords_data()
{
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");

    QTest::newRow("not marked") << Outcome::NotMarked << QStringLiteral("not marked")
                                << QStringLiteral("not marked") << QStringLiteral("sin marcar");
    QTest::newRow("solved") << Outcome::Solved << QStringLiteral("solved")
                            << QStringLiteral("solved") << QStringLiteral("resuelto");
    QTest::newRow("not solved") << Outcome::NotSolved << QStringLiteral("not solved")
                                << QStringLiteral("not solved") << QStringLiteral("no resuelto");
}

void TestContestWords::outcomeWords()
{
    QFETCH(Outcome, outcome);
    QFETCH(QString, word);
    QFETCH(QString, english);
    QFETCH(QString, spanish);
    QCOMPARE(outcomeWord(outcome), word);
    QCOMPARE(outcomeFromWord(word), outcome);
    QCOMPARE(outcomeName(outcome, EnglishFlag), english);
    QCOMPARE(outcomeName(outcome, SpanishFlag), spanish);
}

// A name in a language, a word of another case or with blanks, or a later version's word is no
// stored word.
void TestContestWords::unknownWordsAreNone_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("empty") << QString();
    // This is the Spanish name of Genre::Study, whose stored word is study: display names must not
    // be accepted when reading.
    QTest::newRow("Spanish name") << QStringLiteral("estudio");
    QTest::newRow("capital") << QStringLiteral("Solved");
    // The reader must not trim: study without the blank is a stored genre.
    QTest::newRow("blank after") << QStringLiteral("study ");
    // Should a genre with this word be added, this row needs another word.
    QTest::newRow("later genre") << QStringLiteral("proof game");
}

// Each word goes through both readers, so a row must be neither a genre nor an outcome: solved
// would pass the first check and fail the second.
void TestContestWords::unknownWordsAreNone()
{
    QFETCH(QString, word);
    QCOMPARE(genreFromWord(word), std::nullopt);
    QCOMPARE(outcomeFromWord(word), std::nullopt);
}

QTEST_GUILESS_MAIN(TestContestWords)
#include "tst_contestwords.moc"
