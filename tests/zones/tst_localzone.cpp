#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTest>
#include <QTime>

#include <algorithm>
#include <array>

namespace {

// The offsets from UTC, in seconds, of each zone of the matrix at noon on 15 January and
// 15 July 2026: two offsets that tell the zones apart, UTC included, and that differ wherever
// the zone has a summer time.
struct ZoneOffsets {
    const char* zone;
    int january;
    int july;
};
constexpr std::array<ZoneOffsets, 5> Matrix{{
    {"UTC", 0, 0},
    {"Europe/Madrid", 1 * 3600, 2 * 3600},
    {"America/Santiago", -3 * 3600, -4 * 3600},
    {"Australia/Lord_Howe", 11 * 3600, 10 * 3600 + 1800},
    {"Pacific/Kiritimati", 14 * 3600, 14 * 3600},
}};

int localOffsetAt(int month)
{
    return QDateTime(QDate(2026, month, 15), QTime(12, 0)).offsetFromUtc();
}

} // namespace

// The zone-matrix runs of the suites that show, group or count times rely on local time being
// the zone that their TZ names, which TAVESKO_TEST_ZONE repeats for this check (under Wine, TZ
// itself never reaches the program). A zone the system does not know (no tzdata), or a platform
// that does not take it from TZ, would run them in UTC or in another zone, where they pass and
// show nothing: this run, which every zone-matrix run of its zone waits for, fails instead.
class TestLocalZone : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localTimeIsTheZoneOfTheRun();
};

void TestLocalZone::localTimeIsTheZoneOfTheRun()
{
    const QByteArray zone = qgetenv("TAVESKO_TEST_ZONE");
    const auto expected = std::find_if(Matrix.begin(), Matrix.end(),
                                       [&](const ZoneOffsets& row) { return zone == row.zone; });
    QVERIFY2(expected != Matrix.end(),
             qPrintable(QStringLiteral("TAVESKO_TEST_ZONE='%1' is no zone of the matrix")
                            .arg(QString::fromLatin1(zone))));
    const int january = localOffsetAt(1);
    const int july = localOffsetAt(7);
    qInfo("%s: local time is UTC%+d s in January, UTC%+d s in July", zone.constData(), january,
          july);
    QCOMPARE(january, expected->january);
    QCOMPARE(july, expected->july);
}

QTEST_GUILESS_MAIN(TestLocalZone)
#include "tst_localzone.moc"
