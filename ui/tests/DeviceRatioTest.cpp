// The window, its message boxes and hint at a device pixel ratio above 1
// (QT_SCALE_FACTOR): the design drawn that many times as large, the classic
// face and the button's glyph as sharp as at 1.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBitBtn.h"
#include "components/TLabel.h"
#include "look/DesignFont.h"
#include "look/FormScaling.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

// Only the X11 integration puts the window at its designed place.
constexpr bool placesWindow = TIRELON_PLACES_WINDOW;

// How much of a picture is text: the rows it spans and the pixels it covers.
struct Ink {
    int rows = 0;
    int pixels = 0;
};

Ink inkOf(const QImage& image, QRgb text)
{
    Ink ink;
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == text) {
                ++ink.pixels;
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
    ink.rows = bottom - top + 1;
    return ink;
}

QImage drawnAt(QWidget& widget, qreal ratio)
{
    QImage image(widget.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    widget.render(&image);
    return image;
}

// The colours a picture holds.
QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

// The window manager's frame round a window, the child of the root that
// holds it, as the X server has it: in device pixels, rounded by no one.
QRect frameOnTheServer(const QWidget& window)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr)
        return {};
    xcb_connection_t* connection = x11->connection();
    const auto owned = [](auto* reply) {
        return std::unique_ptr<std::remove_pointer_t<decltype(reply)>, decltype(&std::free)>(
            reply, &std::free);
    };
    auto frame = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(connection, xcb_query_tree(connection, frame), nullptr));
        if (tree == nullptr)
            return {};
        if (tree->parent == tree->root)
            break;
        frame = tree->parent;
    }
    const auto geometry
        = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    if (geometry == nullptr)
        return {};
    return QRect(geometry->x, geometry->y, geometry->width, geometry->height);
}

QLabel* hintWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("hintWindow"))
            return qobject_cast<QLabel*>(top);
    return nullptr;
}

// The part of a component shown at the ratio, in device pixels, that is
// `place` of its design.
QImage shownPart(QWidget& widget, const QRect& place, qreal ratio)
{
    QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown.setDevicePixelRatio(1);
    return shown.copy(
        QRect((QPointF(place.topLeft()) * ratio).toPoint(), (QSizeF(place.size()) * ratio).toSize()));
}

// Sharp: no shade between a design's colours, at any ratio, and at a whole
// ratio each pixel of the design a square of whole pixels.
void checkSharp(const QImage& shown, const QImage& design, qreal ratio)
{
    QCOMPARE(coloursOf(shown), coloursOf(design));
    if (ratio == qRound(ratio))
        QCOMPARE(shown, design.scaled(shown.size()));
}

// A label in the classic face, as shown at the ratio against its design at
// ratio 1, inside any margin and frame round its text.
void checkDrawnAtRatio(QLabel& label, qreal ratio)
{
    const int margin = label.margin();
    const QRect inside = label.contentsRect().adjusted(margin, margin, -margin, -margin);
    const QImage design = drawnAt(label, 1).copy(inside);
    QCOMPARE(label.grab().size(), (QSizeF(label.size()) * ratio).toSize());
    const QImage shown = shownPart(label, inside, ratio);

    // The text is as high as the ratio says, its letters as well.
    const QRgb text = label.palette().color(label.foregroundRole()).rgb();
    const Ink atOne = inkOf(design, text), atRatio = inkOf(shown, text);
    QVERIFY(atOne.pixels > 0);
    const qreal heightRatio = qreal(atRatio.rows) / atOne.rows;
    const qreal inkRatio = qreal(atRatio.pixels) / atOne.pixels;
    QVERIFY2(qAbs(heightRatio / ratio - 1) <= 0.2, qPrintable(QString::number(heightRatio)));
    QVERIFY2(qAbs(inkRatio / (ratio * ratio) - 1) <= 0.35, qPrintable(QString::number(inkRatio)));

    checkSharp(shown, design, ratio);
}

} // namespace

class DeviceRatioTest : public QObject {
    Q_OBJECT

private slots:
    void labelsAreTheDesignAtTheRatio_data();
    void labelsAreTheDesignAtTheRatio();
    void theGlyphIsTheDesignAtTheRatio();
    void theWindowKeepsItsLogicalLayout();
    void theFrameIsTheDesignTimesTheRatio();
    void messageBoxesAreDrawnAtTheRatio();
    void messageBoxesKeepTheirDesignSize_data();
    void messageBoxesKeepTheirDesignSize();
    void theHintIsDrawnAtTheRatio();
    void twiceTheDensityDrawsTheFaceAsTwiceTheRatio_data();
    void twiceTheDensityDrawsTheFaceAsTwiceTheRatio();
};

void DeviceRatioTest::labelsAreTheDesignAtTheRatio_data()
{
    QTest::addColumn<int>("number");
    // Each of the face's strikes: 16, 13 and 20 pixels, and the window font's.
    QTest::newRow("Label1") << 1;
    QTest::newRow("Label2") << 2;
    QTest::newRow("Label3") << 3;
    QTest::newRow("Label6") << 6;
}

void DeviceRatioTest::labelsAreTheDesignAtTheRatio()
{
    QFETCH(int, number);
    FormFixture fixture;
    const qreal ratio = fixture.form().windowHandle()->devicePixelRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1");
    checkDrawnAtRatio(*fixture.label(number), ratio);
}

void DeviceRatioTest::theGlyphIsTheDesignAtTheRatio()
{
    FormFixture fixture;
    const qreal ratio = fixture.form().windowHandle()->devicePixelRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1");
    platform::TBitBtn& button = *fixture.button();
    const QImage design = drawnAt(button, 1);
    // The question mark's navy pixels and a pixel of the face round them.
    QRect glyph;
    for (int y = 0; y < design.height(); ++y)
        for (int x = 0; x < design.width(); ++x)
            if (design.pixel(x, y) == qRgb(0, 0, 128))
                glyph |= QRect(x, y, 1, 1);
    QVERIFY(!glyph.isEmpty());
    glyph.adjust(-1, -1, 1, 1);
    checkSharp(shownPart(button, glyph, ratio), design.copy(glyph), ratio);
}

void DeviceRatioTest::theWindowKeepsItsLogicalLayout()
{
    FormFixture fixture;
    if (fixture.form().windowHandle()->devicePixelRatio() == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1");
    // The face's metrics are those of ratio 1, so every label keeps its design size.
    QCOMPARE(fixture.label(1)->geometry(), QRect(56, 48, 317, 16));
    QCOMPARE(fixture.label(3)->geometry(), QRect(56, 192, 125, 20));
    QCOMPARE(fixture.edit(1)->geometry(), QRect(72, 112, 50, 21));
}

void DeviceRatioTest::theFrameIsTheDesignTimesTheRatio()
{
    FormFixture fixture;
    const qreal ratio = fixture.form().windowHandle()->devicePixelRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1");
    if (!placesWindow)
        QSKIP("the window's place is left to the window manager");
    // The frame's sides are whole device pixels, which the ratio need not divide.
    const QRect designed(566, 118, 424, 318);
    const QRect expected(
        (QPointF(designed.topLeft()) * ratio).toPoint(), (QSizeF(designed.size()) * ratio).toSize());
    QTRY_COMPARE(frameOnTheServer(fixture.form()), expected);
}

void DeviceRatioTest::messageBoxesAreDrawnAtTheRatio()
{
    FormFixture fixture;
    const qreal ratio = fixture.form().windowHandle()->devicePixelRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1");
    fixture.type(QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1"));
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(text != nullptr);
            checkDrawnAtRatio(*text, ratio);
        });
}

void DeviceRatioTest::messageBoxesKeepTheirDesignSize_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QSize>("size");
    // Their sizes at ratio 1: text, icon, margins and button all at one ratio.
    QTest::newRow("zero box") << QStringLiteral("0") << QSize(338, 72);
    QTest::newRow("error box") << QStringLiteral("a") << QSize(212, 85);
}

void DeviceRatioTest::messageBoxesKeepTheirDesignSize()
{
    QFETCH(QString, length);
    QFETCH(QSize, size);
    FormFixture fixture;
    const qreal ratio = fixture.form().windowHandle()->devicePixelRatio();
    // At a higher density the box is drawn at ratio 1, as large as at the
    // ratio of the density.
    const qreal density = platform::screenDensity(*fixture.form().screen()) / qreal(96);
    if (ratio == 1 && density == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1 or at a higher density");
    const QSize expected = (QSizeF(size) * density).toSize();
    fixture.type(length, QStringLiteral("1"), QStringLiteral("1"));
    // At a fractional ratio the text's width may round a pixel either way;
    // at a higher density a box over 500 pixels wide, whose text Qt breaks
    // itself, gives its text the pixel its last letter reaches past its advance.
    const int slack = ratio == qRound(ratio) && density == 1 ? 0 : 1;
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            QTRY_VERIFY2(qAbs(box.width() - expected.width()) <= slack && box.height() == expected.height(),
                qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
        });
}

void DeviceRatioTest::theHintIsDrawnAtTheRatio()
{
    FormFixture fixture;
    const qreal ratio = fixture.form().windowHandle()->devicePixelRatio();
    if (ratio == 1)
        QSKIP("run with QT_SCALE_FACTOR above 1");
    QCursor::setPos(fixture.edit(1)->mapToGlobal(QPoint(10, 10)));
    QLabel* hint = nullptr;
    QTRY_VERIFY((hint = hintWindow()) != nullptr && hint->isVisible());
    checkDrawnAtRatio(*hint, ratio);
    QCursor::setPos(0, 0);
}

void DeviceRatioTest::twiceTheDensityDrawsTheFaceAsTwiceTheRatio_data()
{
    QTest::addColumn<int>("characterHeight");
    // The window font, Label1's and Label3's: their strikes at twice their size.
    QTest::newRow("11") << 11;
    QTest::newRow("13") << 13;
    QTest::newRow("16") << 16;
}

void DeviceRatioTest::twiceTheDensityDrawsTheFaceAsTwiceTheRatio()
{
    // At 192 pixels per inch a form asks for twice the character height;
    // at ratio 2 Qt draws the height of 96 twice as large. Both must be the
    // same pixels.
    QFETCH(int, characterHeight);
    const QString text = QStringLiteral("Podaj długość, szerokość ĄŚŻŹ 0123");
    const auto drawn = [&text](const QFont& font, qreal ratio) {
        const QFontMetrics metrics(font);
        QImage image(QSize(metrics.horizontalAdvance(text), metrics.height()) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
        return image;
    };
    const QFont atDesign = platform::designFont(QStringLiteral("MS Sans Serif"), characterHeight);
    const QFont atTwice = platform::designFont(QStringLiteral("MS Sans Serif"), 2 * characterHeight);
    QCOMPARE(QFontMetrics(atTwice).height(), 2 * QFontMetrics(atDesign).height());
    QImage byRatio = drawn(atDesign, 2);
    byRatio.setDevicePixelRatio(1); // compared in device pixels
    QCOMPARE(drawn(atTwice, 1), byRatio);
}

TIRELON_TEST_MAIN(DeviceRatioTest)
#include "DeviceRatioTest.moc"
