// The application's title from the program file's path.
#include "application/ProgramTitle.h"

#include <QTest>

class ProgramTitleTest : public QObject {
    Q_OBJECT

private slots:
    void fromPath_data();
    void fromPath();
};

void ProgramTitleTest::fromPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/Tirelon"
                           << "Tirelon";
    QTest::newRow("upper case") << "/opt/TIRELON"
                                << "Tirelon";
    QTest::newRow("extension") << "/x/Tirelon.bin"
                               << "Tirelon";
    QTest::newRow("first dot cuts") << "/x/my.prog.exe"
                                    << "my";
    QTest::newRow("first letter as stored") << "/x/tIRELON"
                                            << "tirelon";
    QTest::newRow("Polish") << "/x/ŁÓDŹ"
                            << "Łódź";
}

void ProgramTitleTest::fromPath()
{
    QFETCH(QString, path);
    QTEST(platform::ProgramTitle::fromPath(path), "title");
}

QTEST_APPLESS_MAIN(ProgramTitleTest)
#include "ProgramTitleTest.moc"
