/*
 * Checks nextLabel, which turns one problem's label into the label of the next. Table rows pair a
 * label with the text expected after it, and numbersOn runs once for each row. The rows fix one
 * rule: a run of the digits 0 to 9 at the very end is raised by one, and other non-empty text gets
 * a blank and a 2 added. A last test feeds results back in to show that labels chain.
 */
#include "contest/problem.h"

#include <QTest>

using namespace tavesko;

class TestNextLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void numbersOn_data();
    void numbersOn();
    void aRunOfLabelsCountsOnFromEach();
};

void TestNextLabel::numbersOn_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("next");

    QTest::newRow("number after a source and year")
        << QStringLiteral("Problemist 2024, 17") << QStringLiteral("Problemist 2024, 18");
    QTest::newRow("nine to ten") << QStringLiteral("Set A 9") << QStringLiteral("Set A 10");
    QTest::newRow("nines to a longer number")
        << QStringLiteral("Set A 999") << QStringLiteral("Set A 1000");
    QTest::newRow("leading zeros kept") << QStringLiteral("007") << QStringLiteral("008");
    // The width is a minimum: 0099 becomes 0100, the carry using up a zero, whereas 999 above has
    // none to use and grows to 1000.
    QTest::newRow("leading zeros taken by the carry")
        << QStringLiteral("No. 0099") << QStringLiteral("No. 0100");
    QTest::newRow("all zeros") << QStringLiteral("000") << QStringLiteral("001");
    QTest::newRow("the number glued to the text")
        << QStringLiteral("wcsc2024r1p2") << QStringLiteral("wcsc2024r1p3");
    QTest::newRow("no number") << QStringLiteral("Selfmate") << QStringLiteral("Selfmate 2");
    QTest::newRow("a number inside, not at the end")
        << QStringLiteral("Problemist 2024, diagram A")
        << QStringLiteral("Problemist 2024, diagram A 2");
    // The label is not trimmed: its own blank stays and another is added before the 2, which makes
    // two.
    QTest::newRow("a blank after the number")
        << QStringLiteral("Set A 9 ") << QStringLiteral("Set A 9  2");
    QTest::newRow("a letter after the number")
        << QStringLiteral("Problem 12b") << QStringLiteral("Problem 12b 2");
    QTest::newRow("a digit of another script is no number")
        << QStringLiteral("Problema ٣") << QStringLiteral("Problema ٣ 2");
    QTest::newRow("more digits than any integer holds")
        << QStringLiteral("Run 99999999999999999999999999999999999999")
        << QStringLiteral("Run 100000000000000000000000000000000000000");
    // 39 digits are too many for a 64-bit integer, though here the last digit goes from 1 to 2
    // without a carry.
    QTest::newRow("a long run ending below nine")
        << QStringLiteral("184467440737095516151844674407370955161")
        << QStringLiteral("184467440737095516151844674407370955162");
    // Unlike other text without a number, an empty label gets no 2.
    QTest::newRow("empty stays empty") << QString() << QString();
}

void TestNextLabel::numbersOn()
{
    QFETCH(QString, label);
    QFETCH(QString, next);
    QCOMPARE(nextLabel(label), next);
}

// A run of problems: each label is numbered on from the one before, never from the first.
void TestNextLabel::aRunOfLabelsCountsOnFromEach()
{
    QString label = QStringLiteral("Training");
    QStringList labels;
    for (int i = 0; i < 4; ++i) {
        label = nextLabel(label);
        labels << label;
    }
    QCOMPARE(labels, (QStringList{QStringLiteral("Training 2"), QStringLiteral("Training 3"),
                                  QStringLiteral("Training 4"), QStringLiteral("Training 5")}));
}

QTEST_GUILESS_MAIN(TestNextLabel)
#include "tst_nextlabel.moc"
