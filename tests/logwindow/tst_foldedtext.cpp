/*
 * Checks that the keys foldedText makes sort just as Qt's own case-insensitive compare does. Each
 * data row gives two texts; their keys are compared as plain u32 strings, and the sign must match
 * that of QString::compare for the same pair.
 */
#include "logwindow/foldedtext.h"

#include <QTest>

using namespace tavesko;

namespace {

// QString::compare promises only the sign of its answer, so it is cut down to -1, 0 or 1, the
// values comparedFolded gives.
int signOf(int number)
{
    return (number > 0) - (number < 0);
}

int comparedFolded(const QString& one, const QString& other)
{
    const std::u32string a = foldedText(one);
    const std::u32string b = foldedText(other);
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

class TestFoldedText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersAsCaseInsensitiveCompare_data();
    void ordersAsCaseInsensitiveCompare();
};

void TestFoldedText::ordersAsCaseInsensitiveCompare_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("other");
    const auto row = [](const char* name, const QString& one, const QString& other) {
        QTest::newRow(name) << one << other;
    };
    row("case", QStringLiteral("Alpha"), QStringLiteral("alpha"));
    row("letters", QStringLiteral("alpha"), QStringLiteral("Beta"));
    row("prefix", QStringLiteral("Set A"), QStringLiteral("set a 3"));
    row("empty", QString(), QStringLiteral("a"));
    row("digits and signs", QStringLiteral("Problemist 2024, 12"),
        QStringLiteral("problemist 2024,7"));
    row("umlaut", QStringLiteral("\u00c4rger"), QStringLiteral("\u00e4rger"));
    row("sharp s and ss", QStringLiteral("Stra\u00dfe"), QStringLiteral("STRASSE"));
    row("final sigma", QStringLiteral("\u03c3\u03bf\u03c6\u03cc\u03c2"),
        QStringLiteral("\u03a3\u039f\u03a6\u038c\u03a3"));
    row("dotted capital I", QStringLiteral("\u0130stanbul"), QStringLiteral("istanbul"));
    row("letter above the plane", QStringLiteral("\U00010400 study"),
        QStringLiteral("\U00010428 Study"));
    // In UTF-16 the first text begins with 0xd801, below 0xffff, yet its code point 0x10400 is
    // above it: the pair tells an order by units from one by code points.
    row("above the plane and below it", QStringLiteral("\U00010400"), QStringLiteral("\uffff"));
    // U+10428 is d801 dc28 in UTF-16, so this is its first half set against the whole letter.
    row("high surrogate alone", QString(QChar(0xd801)), QStringLiteral("\U00010428"));
    row("low surrogate alone", QString(QChar(0xdc00)), QStringLiteral("\U00010400"));
}

// Folded keys in plain order stand for texts compared whatever their case: the same sign, and
// equal exactly when the texts are.
void TestFoldedText::ordersAsCaseInsensitiveCompare()
{
    QFETCH(QString, one);
    QFETCH(QString, other);
    QCOMPARE(comparedFolded(one, other), signOf(one.compare(other, Qt::CaseInsensitive)));
    // The swapped pair must give the opposite sign, or equality again.
    QCOMPARE(comparedFolded(other, one), signOf(other.compare(one, Qt::CaseInsensitive)));
}

QTEST_GUILESS_MAIN(TestFoldedText)
#include "tst_foldedtext.moc"
