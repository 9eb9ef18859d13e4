/*
 * Checks how far a cycle through a set has come, worked out from a list of marks that give a
 * cycle, a position counted from 0 and whether it was done. The rows go through setProgress(),
 * which settles on the latest cycle itself; the last test names the cycle and calls
 * cycleProgress().
 */
#include "training/setprogress.h"

#include <QTest>

using namespace tavesko;

// Lets the progress column and QFETCH carry a SetProgress in a QVariant; the macro has to stand at
// global scope, hence the full name.
Q_DECLARE_METATYPE(tavesko::SetProgress)

class TestSetProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void progressOfTheLatestCycle_data();
    void progressOfTheLatestCycle();
    void progressOfAnEarlierCycle();
};

void TestSetProgress::progressOfTheLatestCycle_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<SetMark>>("marks");
    QTest::addColumn<SetProgress>("progress");
    QTest::newRow("nothing done yet")
        << 3 << QList<SetMark>{} << SetProgress{.cycle = 1, .done = 0, .nextPosition = 0};
    QTest::newRow("done out of order: the first gap is next")
        << 4 << QList<SetMark>{{1, 0, true}, {1, 2, true}}
        << SetProgress{.cycle = 1, .done = 2, .nextPosition = 1};
    QTest::newRow("cut short: done again") << 3 << QList<SetMark>{{1, 0, true}, {1, 1, false}}
                                           << SetProgress{.cycle = 1, .done = 1, .nextPosition = 1};
    QTest::newRow("cut short, then done") << 3 << QList<SetMark>{{1, 0, false}, {1, 0, true}}
                                          << SetProgress{.cycle = 1, .done = 1, .nextPosition = 1};
    QTest::newRow("done twice counts once")
        << 2 << QList<SetMark>{{1, 0, true}, {1, 0, true}}
        << SetProgress{.cycle = 1, .done = 1, .nextPosition = 1};
    QTest::newRow("complete") << 2 << QList<SetMark>{{1, 1, true}, {1, 0, true}}
                              << SetProgress{.cycle = 1, .done = 2, .nextPosition = std::nullopt};
    // The highest cycle number wins, not the last mark: the list ends with cycle 1 and still
    // reports cycle 2.
    QTest::newRow("the later cycle, however far the earlier came")
        << 3 << QList<SetMark>{{1, 0, true}, {1, 1, true}, {1, 2, true}, {2, 0, true}, {1, 0, true}}
        << SetProgress{.cycle = 2, .done = 1, .nextPosition = 1};
    QTest::newRow("a later cycle begun with nothing done yet")
        << 2 << QList<SetMark>{{1, 0, true}, {3, 0, false}}
        << SetProgress{.cycle = 3, .done = 0, .nextPosition = 0};
    // With two problems only positions 0 and 1 exist, so 2 and -1 drop out and one done place is
    // left.
    QTest::newRow("places beyond the set count for nothing")
        << 2 << QList<SetMark>{{1, 2, true}, {1, -1, true}, {1, 1, true}}
        << SetProgress{.cycle = 1, .done = 1, .nextPosition = 0};
    QTest::newRow("an empty set is complete")
        << 0 << QList<SetMark>{}
        << SetProgress{.cycle = 1, .done = 0, .nextPosition = std::nullopt};
}

void TestSetProgress::progressOfTheLatestCycle()
{
    QFETCH(int, count);
    QFETCH(QList<SetMark>, marks);
    QFETCH(SetProgress, progress);
    QCOMPARE(setProgress(count, marks), progress);
}

void TestSetProgress::progressOfAnEarlierCycle()
{
    const QList<SetMark> marks{
        {1, 0, true}, {1, 1, true}, {2, 0, true}, {2, 1, true}, {2, 2, true}};
    // The parentheses keep the commas in the braces from splitting the macro's arguments. Cycle 1
    // has places 0 and 1 of three, so 2 is next, whatever cycle 2 did.
    QCOMPARE(cycleProgress(3, 1, marks), (SetProgress{.cycle = 1, .done = 2, .nextPosition = 2}));
    QCOMPARE(cycleProgress(3, 2, marks),
             (SetProgress{.cycle = 2, .done = 3, .nextPosition = std::nullopt}));
}

QTEST_GUILESS_MAIN(TestSetProgress)
#include "tst_setprogress.moc"
