// The face chosen from a list of design faces: the first one installed, whatever the case of
// its name, or the first one where none is, for the font system to fall back from as before.
#include "toolkit/installedface.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTest>

using tavesko::installedFace;

class TestInstalledFace : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The face every build machine has: the dialog face's own.
        QVERIFY(QFontDatabase::hasFamily(QStringLiteral("Liberation Sans")));
    }

    void choosesTheFirstInstalledFace_data()
    {
        QTest::addColumn<QStringList>("faces");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("first installed")
            << QStringList{"Liberation Sans", "Nowhere Sans"} << "Liberation Sans";
        QTest::newRow("missing ones passed over")
            << QStringList{"Nowhere Sans", "Nowhere Serif", "Liberation Sans"} << "Liberation Sans";
        QTest::newRow("any case") << QStringList{"Nowhere Sans", "LIBERATION SANS"}
                                  << "LIBERATION SANS";
        QTest::newRow("a longer name is another face")
            << QStringList{"Liberation", "Liberation Sans"} << "Liberation Sans";
        QTest::newRow("none installed")
            << QStringList{"Nowhere Sans", "Nowhere Serif"} << "Nowhere Sans";
        QTest::newRow("none given") << QStringList{} << QString();
    }

    void choosesTheFirstInstalledFace()
    {
        QFETCH(QStringList, faces);
        QFETCH(QString, chosen);
        QCOMPARE(installedFace(faces), chosen);
    }
};

QTEST_MAIN(TestInstalledFace)
#include "tst_installedface.moc"
