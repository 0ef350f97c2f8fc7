// The window under colour schemes other than the default: every label, the
// glyph and the dark edges of the boxes, the button and the frame stand out
// from the face, and a high-contrast scheme's own colours draw them all.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBevel.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "rules/ReadableColours.h"

#include <QApplication>
#include <QMap>

namespace {

double contrast(QRgb first, QRgb second)
{
    const auto colour = [](QRgb rgb) {
        return platform::ReadableColours::Colour{static_cast<std::uint8_t>(qRed(rgb)),
            static_cast<std::uint8_t>(qGreen(rgb)), static_cast<std::uint8_t>(qBlue(rgb))};
    };
    return platform::ReadableColours::contrast(colour(first), colour(second));
}

// The colour of a text's ink in a part of a picture on `face`: the one
// that stands out from it most, as a smoothed text's core does.
QRgb inkIn(const QImage& image, const QRect& part, QRgb face)
{
    QRgb ink = face;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (contrast(image.pixel(x, y), face) > contrast(ink, face))
                ink = image.pixel(x, y);
    return ink;
}

// The scheme as the application's palette for as long as it lives.
class SchemeInUse {
public:
    explicit SchemeInUse(const QPalette& scheme)
        : before_(QApplication::palette())
    {
        QApplication::setPalette(scheme);
    }
    ~SchemeInUse() { QApplication::setPalette(before_); }
    SchemeInUse(const SchemeInUse&) = delete;
    SchemeInUse& operator=(const SchemeInUse&) = delete;

private:
    QPalette before_;
};

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextAndEdgeStandsOut_data();
    void everyTextAndEdgeStandsOut();
};

void ThemeContrastTest::everyTextAndEdgeStandsOut_data()
{
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<bool>("highContrast");
    QTest::newRow("default") << QApplication::palette() << false;
    // Schemes as Qt makes them from a button face, as a theme's would be.
    QTest::newRow("dark") << QPalette(QColor(53, 53, 53)) << false;
    QTest::newRow("black high contrast") << QPalette(QColor(0, 0, 0)) << true;
    QPalette whiteOnBlack(QColor(0, 0, 0));
    whiteOnBlack.setColor(QPalette::Dark, QColor(255, 255, 255));
    QTest::newRow("white on black, edges already white") << whiteOnBlack << true;
}

void ThemeContrastTest::everyTextAndEdgeStandsOut()
{
    QFETCH(QPalette, scheme);
    QFETCH(bool, highContrast);
    const SchemeInUse inUse(scheme);
    FormFixture fixture;
    QWidget& client = *fixture.form().widget();
    const QImage shown = client.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = shown.pixel(0, 0);
    QCOMPARE(face, scheme.color(QPalette::Button).rgb());
    const QRgb systemText = scheme.color(QPalette::WindowText).rgb();

    QMap<QString, QRgb> inks;
    for (int number = 1; number <= 13; ++number) {
        const platform::TLabel* label = fixture.label(number);
        const QRgb ink = inkIn(shown, label->geometry(), face);
        inks.insert(label->objectName(), ink);
        // A colour of the design is kept wherever it reads, as on the
        // default scheme (a smoothed text's core comes near it).
        const QColor designed = label->fontColor();
        if (!highContrast && designed.isValid() && contrast(designed.rgb(), face) >= 2)
            QVERIFY2(contrast(ink, designed.rgb()) < 1.1, qPrintable(label->objectName()));
    }
    const platform::TBitBtn& button = *fixture.button();
    // The glyph's place on the button.
    const QRect glyph = QRect(16, 4, 18, 18).translated(button.pos());
    inks.insert(QStringLiteral("glyph"), inkIn(shown, glyph, face));

    QMap<QString, QRgb> edges;
    for (int number = 1; number <= 3; ++number) {
        const QRect box = fixture.edit(number)->geometry();
        const int middle = box.center().y();
        edges.insert(QStringLiteral("Edit%1 outer").arg(number), shown.pixel(box.left(), middle));
        edges.insert(QStringLiteral("Edit%1 inner").arg(number), shown.pixel(box.left() + 1, middle));
    }
    const QRect place = button.geometry();
    edges.insert(QStringLiteral("button outer"), shown.pixel(place.right(), place.center().y()));
    edges.insert(QStringLiteral("button inner"), shown.pixel(place.right() - 1, place.center().y()));
    const QRect frame = fixture.form().findChild<platform::TBevel*>(QStringLiteral("Bevel1"))->geometry();
    edges.insert(QStringLiteral("Bevel1"), shown.pixel(frame.left(), frame.center().y()));

    for (const QMap<QString, QRgb>* drawn : {&inks, &edges})
        for (auto part = drawn->cbegin(); part != drawn->cend(); ++part) {
            QVERIFY2(contrast(part.value(), face) >= 2,
                qPrintable(QStringLiteral("%1: %2:1").arg(part.key()).arg(contrast(part.value(), face))));
            if (highContrast)
                QVERIFY2(part.value() == systemText, qPrintable(part.key()));
        }
}

TIRELON_TEST_MAIN(ThemeContrastTest)
#include "ThemeContrastTest.moc"
