// The screens' scale factors read as one for the whole program.
#include "look/ScaleFactors.h"

#include <QTest>

class ScaleFactorsTest : public QObject {
    Q_OBJECT

private slots:
    void oneFactorForEveryScreen_data();
    void oneFactorForEveryScreen();
    void foldsIntoTheGlobalFactor_data();
    void foldsIntoTheGlobalFactor();
};

void ScaleFactorsTest::oneFactorForEveryScreen_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<double>("factor"); // 0: none
    QTest::newRow("one") << QStringLiteral("2") << 2.0;
    QTest::newRow("the same twice") << QStringLiteral("1.5;1.5") << 1.5;
    // A factor may follow a screen's name and "=", and commas separate entries as semicolons do.
    QTest::newRow("by screen names") << QStringLiteral("DP-1=2,HDMI-1=2") << 2.0;
    // The empty piece after the last separator is expected to be passed over, not read as a factor
    // that differs from 3.
    QTest::newRow("a trailing separator") << QStringLiteral("3;") << 3.0;
    QTest::newRow("different") << QStringLiteral("1;2") << 0.0;
    QTest::newRow("not a number") << QStringLiteral("DP-1=big") << 0.0;
    QTest::newRow("zero") << QStringLiteral("0") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
}

void ScaleFactorsTest::oneFactorForEveryScreen()
{
    QFETCH(QString, list);
    QFETCH(double, factor);
    // A missing factor is turned into 0 to match the table's mark for none.
    QCOMPARE(platform::ScaleFactors::commonScreenFactor(list).value_or(0), factor);
}

void ScaleFactorsTest::foldsIntoTheGlobalFactor_data()
{
    QTest::addColumn<QByteArray>("screens");
    QTest::addColumn<QByteArray>("global");
    QTest::addColumn<QByteArray>("folded"); // QT_SCALE_FACTOR afterwards
    QTest::addColumn<bool>("screensKept");
    QTest::newRow("alone") << QByteArray("2") << QByteArray() << QByteArray("2") << false;
    // 2 times 1.5 is 3, and the comparison is of text, so it has to be written "3" and not "3.0".
    QTest::newRow("times the global") << QByteArray("2") << QByteArray("1.5") << QByteArray("3") << false;
    // 1 and 2 have no common factor, so nothing is folded and both variables are expected to stay
    // as they were.
    QTest::newRow("different screens stay")
        << QByteArray("1;2") << QByteArray("1.5") << QByteArray("1.5") << true;
}

void ScaleFactorsTest::foldsIntoTheGlobalFactor()
{
    QFETCH(QByteArray, screens);
    QFETCH(QByteArray, global);
    QFETCH(QByteArray, folded);
    QFETCH(bool, screensKept);
    qputenv("QT_SCREEN_SCALE_FACTORS", screens);
    // An empty column stands for a variable that is not set at all. Removing it also clears what
    // an earlier row or the surrounding environment left, since the rows share one process
    // environment.
    if (global.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", global);
    platform::ScaleFactors::foldIntoGlobalFactor();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), folded);
    // Once folded, the screens' variable has to be gone: Qt multiplies the two, so a 2 left beside
    // a global 3 would scale by 6.
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"), screensKept);
}

QTEST_APPLESS_MAIN(ScaleFactorsTest)
#include "ScaleFactorsTest.moc"
