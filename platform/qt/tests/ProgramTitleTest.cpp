// The application's title from the program file's path, as Linux reads it.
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
    // The title rule's own cases are the rules' table, and the names a
    // user sees through the window the behaviour table's; these are Linux's
    // part: its folders and the 255 characters read.
    QTest::newRow("folders end at a slash, not a backslash") << "/x/A\\B.bin"
                                                             << "A\\b";
    const QString folder = QLatin1Char('/') + QString(240, QLatin1Char('d')) + QLatin1Char('/'); // 242
    QTest::newRow("a long path cut in its name")
        << folder + "Tirelon" + QString(20, QLatin1Char('X')) << "Tirelon" + QString(6, QLatin1Char('x'));
}

void ProgramTitleTest::fromPath()
{
    QFETCH(QString, path);
    QTEST(platform::ProgramTitle::fromPath(path), "title");
}

QTEST_APPLESS_MAIN(ProgramTitleTest)
#include "ProgramTitleTest.moc"
