// Every character a stock QLineEdit draws on this machine, in the system's
// whole font configuration, is drawn in the window's boxes too, though the
// program reads only its own faces and a chain of the system's.
#include "FormFixture.h"
#include "TestMain.h"

#include "components/TEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

// No font has a glyph for an unassigned code point: how a character no
// face holds is shown.
const QString unassigned = QStringLiteral("\u0378");

const char* const referenceMode = "--drawn-by-a-stock-box";

QImage shown(QWidget& box, const QString& text, const std::function<void(const QString&)>& setText)
{
    setText(text);
    return box.grab().toImage();
}

// Which of the characters, each alone in the box, are drawn otherwise than
// a character no face holds.
QList<bool> drawnIn(
    QWidget& box, const QStringList& characters, const std::function<void(const QString&)>& setText)
{
    const QImage missing = shown(box, unassigned, setText);
    QList<bool> drawn;
    for (const QString& character : characters)
        drawn.append(shown(box, character, setText) != missing);
    return drawn;
}

const QStringList characters{
    QStringLiteral("中"), // CJK
    QStringLiteral("ب"), // Arabic
    QStringLiteral("क"), // Devanagari
    QStringLiteral("Ж"), // Cyrillic
    QStringLiteral("☃"), // a symbol
    QStringLiteral("😀"), // an emoji
};

} // namespace

class FontFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void everyCharacterAStockBoxDrawsIsDrawn();
};

void FontFallbackTest::everyCharacterAStockBoxDrawsIsDrawn()
{
    // The stock box runs in a process of its own, which Qt starts with the
    // system's font configuration.
    QProcess reference;
    reference.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(referenceMode)});
    QVERIFY(reference.waitForFinished(30000));
    QCOMPARE(reference.exitCode(), 0);
    const QList<QByteArray> drawnByStockBox = reference.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(drawnByStockBox.size(), characters.size());

    FormFixture fixture;
    platform::TEdit& box = *fixture.edit(1);
    // Without the caret, whose blinking would change the picture.
    fixture.edit(2)->setFocus();
    const QList<bool> drawn = drawnIn(box, characters, [&box](const QString& text) { box.setText(text); });
    int comparable = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        if (drawnByStockBox[i] != "1")
            continue; // no font on this machine holds it
        ++comparable;
        QVERIFY2(drawn[i], qPrintable(QStringLiteral("%1 is not drawn").arg(characters[i])));
    }
    if (comparable == 0)
        QSKIP("this machine has no font for any of the characters beyond the program's own");
}

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], referenceMode) == 0) {
        QApplication application(argc, argv);
        QLineEdit box;
        box.resize(200, 40);
        const QList<bool> drawn
            = drawnIn(box, characters, [&box](const QString& text) { box.setText(text); });
        QStringList flags;
        for (const bool flag : drawn)
            flags.append(flag ? QStringLiteral("1") : QStringLiteral("0"));
        std::printf("%s\n", qPrintable(flags.join(QLatin1Char(' '))));
        return 0;
    }
    const auto application = platform::TApplication::create(argv[0]);
    FontFallbackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FontFallbackTest.moc"
