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
    // Letters after the first are put in lower case.
    QTest::newRow("upper case") << "/opt/TIRELON"
                                << "Tirelon";
    QTest::newRow("extension") << "/x/Tirelon.bin"
                               << "Tirelon";
    // The name is cut at its first dot, not at the last as for a usual extension.
    QTest::newRow("first dot cuts") << "/x/my.prog.exe"
                                    << "my";
    QTest::newRow("first letter as stored") << "/x/tIRELON"
                                            << "tirelon";
    QTest::newRow("Polish") << "/x/ŁÓDŹ"
                            << "Łódź";
    // The first dot is the first character, so nothing is left for a title.
    QTest::newRow("a name that starts with a dot") << "/x/.hidden"
                                                   << "";
    // Of a path longer than 255 characters, only the first 255 count.
    const QString folder = QLatin1Char('/') + QString(240, QLatin1Char('d')) + QLatin1Char('/'); // 242
    // The folder takes 242 of the 255 characters, which leaves 13 for the name: "Tirelon" and six
    // of the twenty letters after it.
    QTest::newRow("a long path cut in its name")
        << folder + "Tirelon" + QString(20, QLatin1Char('X')) << "Tirelon" + QString(6, QLatin1Char('x'));
    // The cut comes before the last slash, so the 13 characters left of the folder's name become
    // the title.
    QTest::newRow("a long path cut in a folder's name")
        << folder + QString(30, QLatin1Char('e')) + "/Tirelon" << QString(13, QLatin1Char('e'));
    // 242 + 12 + 1 is 255: the slash is the last character that counts, and the name after it is
    // empty.
    QTest::newRow("a long path cut after a slash") << folder + QString(12, QLatin1Char('e')) + "/Tirelon"
                                                   << "";
    // Each face is one character in two UTF-16 units, so two faces and 11 letters fill the 13
    // places; counted in units, only 9 letters would fit.
    const QString face = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("characters counted, not UTF-16 units")
        << folder + face + face + "Abcdefghijklmnop" << face + face + "abcdefghijk";
}

void ProgramTitleTest::fromPath()
{
    QFETCH(QString, path);
    QTEST(platform::ProgramTitle::fromPath(path), "title");
}

QTEST_APPLESS_MAIN(ProgramTitleTest)
#include "ProgramTitleTest.moc"
