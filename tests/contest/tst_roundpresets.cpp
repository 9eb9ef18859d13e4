/*
 * Holds the presets of contest rounds to a written-out table, so a changed key, length, genre list
 * or name fails here. contestRounds looks up each row's key with presetOf and compares the preset
 * found with the row. everyPresetListed then checks roundPresets as a whole, which catches an
 * added, repeated or moved preset that lookups by key would not show. The last test covers keys
 * that match nothing and must give a null pointer.
 */
#include "contest/roundpreset.h"

#include <QTest>

using namespace tavesko;

// addColumn and QFETCH handle values by their Qt meta-type, so the list type is declared as one.
// The macro stands outside the namespaces and names the type in full.
Q_DECLARE_METATYPE(QList<tavesko::Genre>)

// The contests' rounds as their rules give them: a preset's key is what the log keeps, so it may
// never change; its length and problems are the contest's.
class TestRoundPresets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void contestRounds_data();
    void contestRounds();
    void everyPresetListed();
    void unknownKeyHasNoPreset();
};

namespace {

QList<Genre> times(int count, Genre genre)
{
    return QList<Genre>(count, genre);
}

} // namespace

void TestRoundPresets::contestRounds_data()
{
    QTest::addColumn<QString>("key");
    // Lengths are written here in minutes while the preset holds seconds: 20 is checked against
    // 1200.
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QList<Genre>>("genres");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("spanish");

    QTest::newRow("world championship 1")
        << QStringLiteral("wcsc-1") << 20 << times(3, Genre::MateIn2)
        << QStringLiteral("World championship, round 1: three mates in 2")
        << QStringLiteral("Campeonato del mundo, ronda 1: tres mates en 2");
    QTest::newRow("world championship 2")
        << QStringLiteral("wcsc-2") << 60 << times(3, Genre::MateIn3)
        << QStringLiteral("World championship, round 2: three mates in 3")
        << QStringLiteral("Campeonato del mundo, ronda 2: tres mates en 3");
    QTest::newRow("world championship 3")
        << QStringLiteral("wcsc-3") << 100 << times(3, Genre::Study)
        << QStringLiteral("World championship, round 3: three studies")
        << QStringLiteral("Campeonato del mundo, ronda 3: tres estudios");
    QTest::newRow("world championship 4")
        << QStringLiteral("wcsc-4") << 50 << times(3, Genre::Helpmate)
        << QStringLiteral("World championship, round 4: three helpmates")
        << QStringLiteral("Campeonato del mundo, ronda 4: tres mates ayudados");
    QTest::newRow("world championship 5")
        << QStringLiteral("wcsc-5") << 80 << times(3, Genre::MateInN)
        << QStringLiteral("World championship, round 5: three longer mates")
        << QStringLiteral("Campeonato del mundo, ronda 5: tres mates en n");
    QTest::newRow("world championship 6")
        << QStringLiteral("wcsc-6") << 50 << times(3, Genre::Selfmate)
        << QStringLiteral("World championship, round 6: three selfmates")
        << QStringLiteral("Campeonato del mundo, ronda 6: tres mates inversos");
    // The one row with mixed genres, so the one where their order counts: the lists are compared
    // position by position.
    QTest::newRow("international solving contest")
        << QStringLiteral("isc") << 120
        << QList<Genre>{Genre::MateIn2, Genre::MateIn3,  Genre::MateInN,
                        Genre::Study,   Genre::Helpmate, Genre::Selfmate}
        << QStringLiteral("International solving contest: six problems, one of each genre")
        << QStringLiteral("Concurso internacional de resolución: seis problemas, uno de cada"
                          " género");
    QTest::newRow("national final 1")
        << QStringLiteral("national-1") << 20 << times(3, Genre::MateIn2)
        << QStringLiteral("National final, round 1: three mates in 2")
        << QStringLiteral("Final nacional, ronda 1: tres mates en 2");
    QTest::newRow("national final 2")
        << QStringLiteral("national-2") << 40 << times(2, Genre::MateIn3)
        << QStringLiteral("National final, round 2: two mates in 3")
        << QStringLiteral("Final nacional, ronda 2: dos mates en 3");
}

void TestRoundPresets::contestRounds()
{
    QFETCH(QString, key);
    QFETCH(int, minutes);
    QFETCH(QList<Genre>, genres);
    QFETCH(QString, english);
    QFETCH(QString, spanish);

    const RoundPreset* preset = presetOf(key);
    // A failed QVERIFY leaves the function, so the lines below do not read through a null pointer.
    QVERIFY(preset);
    QCOMPARE(preset->key, key);
    QCOMPARE(preset->lengthSeconds, minutes * 60);
    // The preset's genres are copied through their iterators, which gives both sides of the
    // comparison the same type.
    QCOMPARE(QList<Genre>(preset->genres.begin(), preset->genres.end()), genres);
    // The second argument picks the language: 1 gives the English name, 0 the Spanish one.
    QCOMPARE(presetName(*preset, 1), english);
    QCOMPARE(presetName(*preset, 0), spanish);
}

// The list a dialog offers: the contests above, each once, in the order their rounds are run.
void TestRoundPresets::everyPresetListed()
{
    QStringList keys;
    for (const RoundPreset& preset : roundPresets())
        keys << preset.key.toString();
    // The comparison is by position, so a new preset needs its place in this list as well as a row
    // in contestRounds_data.
    QCOMPARE(keys,
             (QStringList{QStringLiteral("wcsc-1"), QStringLiteral("wcsc-2"),
                          QStringLiteral("wcsc-3"), QStringLiteral("wcsc-4"),
                          QStringLiteral("wcsc-5"), QStringLiteral("wcsc-6"), QStringLiteral("isc"),
                          QStringLiteral("national-1"), QStringLiteral("national-2")}));
}

// A round of one's own has no key; a later version's key is none of these.
void TestRoundPresets::unknownKeyHasNoPreset()
{
    QCOMPARE(presetOf(u""), nullptr);
    QCOMPARE(presetOf(u"wcsc-7"), nullptr);
    // Keys are matched with case: wcsc-1 exists, yet this finds nothing.
    QCOMPARE(presetOf(u"WCSC-1"), nullptr);
}

QTEST_GUILESS_MAIN(TestRoundPresets)
#include "tst_roundpresets.moc"
