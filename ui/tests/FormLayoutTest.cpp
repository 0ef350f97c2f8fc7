// The window as it opens: place, size, decorations, every component's
// bounds, text and font, the frame, scrolling and scaling at the screen's density.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "behaviour/FormDesign.h"
#include "behaviour/LayoutCases.h"
#include "components/TBevel.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "look/DesignFont.h"
#include "look/FormScaling.h"

#include <QFontInfo>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// What the form's design comes to on Qt: a label's colour, and its size at
// 96 dpi in the face it is drawn in: the classic face's strike, or the
// stand-in where the face has none.
struct Drawn {
    // Matched by content against the design's component name in laysOutEveryComponent, so a label
    // without a row here fails that test.
    const char* name;
    // Left invalid, as `{}`, the colour stands for the palette's own WindowText, whatever the
    // theme makes that.
    QColor color;
    // Compared only at 96 dpi. At other densities a label is measured against its own font
    // instead.
    QSize drawnSize;
    // The family Qt resolves, not the one asked for: Label7 asks for the classic face and is drawn
    // in Carlito.
    const char* face;
};

// Only the X11 integration puts the window at its designed place; a plain
// build leaves the place to the window manager.
constexpr bool placesWindow = TIRELON_PLACES_WINDOW;

const QColor red(255, 0, 0), purple(128, 0, 128), olive(128, 128, 0);
// The family passed to designFont throughout, and the one expected back from QFontInfo wherever
// the face has a fitting strike.
const char* const classic = "MS Sans Serif";

const Drawn drawnLabels[] = {
    {"Label1", {}, {317, 16}, classic},
    {"Label2", red, {381, 13}, classic},
    {"Label3", purple, {125, 20}, classic},
    {"Label4", olive, {9, 20}, classic},
    {"Label5", purple, {76, 20}, classic},
    {"Label6", {}, {99, 13}, classic},
    {"Label7", red, {185, 24}, "Carlito"},
    {"Label8", {}, {48, 13}, classic},
    {"Label9", {}, {39, 13}, classic},
    {"Label10", {}, {47, 13}, classic},
    {"Label11", {}, {14, 13}, classic},
    {"Label12", {}, {14, 13}, classic},
    {"Label13", {}, {14, 13}, classic},
};

QRect rectOf(const behaviour::Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// Gates the checks that hold fixed pixel values, which apply at 96. It dereferences the primary
// screen, so it needs a running QGuiApplication with a screen.
int density()
{
    return platform::screenDensity(*QGuiApplication::primaryScreen());
}

// The window font's text height here, against 13 at the design density.
int textHeight()
{
    // This height over 13 is the ratio by which designed bounds are scaled. At exactly 13 the
    // callers skip scaling and compare with the design's numbers as they are.
    return QFontMetrics(platform::interfaceFont(density())).height();
}

// The Qt window as the shared layout cases see it.
class QtLayout final : public behaviour::ShownLayout {
public:
    // Keeps a reference and owns nothing, so the form has to outlive this object.
    explicit QtLayout(const TForm1& form)
        : form_(form)
    {
    }

    // Names come in the order of the client's child list, which is also the order siblings paint
    // in, so a comparison of the names covers the stacking as well.
    std::vector<std::string> componentNames() const override
    {
        std::vector<std::string> names;
        // Children that are not widgets have no place in the layout and are passed over.
        for (const QObject* child : form_.client()->children())
            if (child->isWidgetType())
                names.push_back(child->objectName().toStdString());
        return names;
    }

    // An unknown name gives no value, which keeps a missing component apart from one with an empty
    // rectangle.
    std::optional<behaviour::Rect> boundsOf(std::string_view name) const override
    {
        // A string_view need not end in a null character, so its size goes along with the pointer.
        const auto* component
            = form_.findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        if (component == nullptr)
            return std::nullopt;
        // The geometry is relative to the component's parent, not to the screen or the window
        // frame.
        const QRect bounds = component->geometry();
        return behaviour::Rect{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
    }

    std::string textOf(std::string_view name) const override
    {
        const auto* component
            = form_.findChild<QWidget*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        // qobject_cast passes null through, so a name that was not found falls through the three
        // casts without a check of its own.
        if (const auto* label = qobject_cast<const platform::TLabel*>(component))
            return label->text().toStdString();
        if (const auto* edit = qobject_cast<const platform::TEdit*>(component))
            return edit->text().toStdString();
        if (const auto* button = qobject_cast<const platform::TBitBtn*>(component))
            return button->text().toStdString();
        // Reached both by an unknown name and by a component of another kind; the two look alike
        // to the caller.
        return {};
    }

    // The search is for a TEdit, so other kinds of component report no hint. A hint that is set
    // but switched off through showHint also counts as none.
    std::string hintOf(std::string_view name) const override
    {
        const auto* edit
            = form_.findChild<platform::TEdit*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
        return edit != nullptr && edit->showHint() ? edit->hint().toStdString() : std::string();
    }

    // Turns designed bounds into those expected on this screen. A text height of 26, for example,
    // would pass the ratio 26 to 13 and so ask for twice the design.
    behaviour::Rect scaled(behaviour::Rect designed) const override
    {
        const int ratioTo = textHeight();
        // At the design's own text height the numbers are returned untouched, so that comparison
        // does not depend on scaledBounds.
        if (ratioTo == 13)
            return designed;
        const QRect bounds = platform::scaledBounds(rectOf(designed), ratioTo, 13);
        return behaviour::Rect{bounds.x(), bounds.y(), bounds.width(), bounds.height()};
    }

private:
    const TForm1& form_;
};

} // namespace

// Each test that needs the window builds its own FormFixture, so a text set or a size changed in
// one does not reach the next. Qt Test pairs a slot with the rows of the slot of the same name
// ending in `_data`.
class FormLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void opensAtItsDesignedPlaceAndSize();
    void hasOnlyTheSystemMenuAndCloseButton();
    void carriesTheTitlesAndIcon();
    void isLaidOutAsDesigned();
    void laysOutEveryComponent_data();
    void laysOutEveryComponent();
    void drawsTheWindowFontInTheClassicFaceWithTheDesignTextHeight();
    void characterHeightsMapToTheFacesStrikes_data();
    void characterHeightsMapToTheFacesStrikes();
    void theGlyphAndCaptionAreFourPixelsApartAndCentred();
    void labelsPaintOpaqueAndTreatTextAsPlain();
    void theResultFieldGrowsToTheRightPastTheFrame();
    void theFrameIsALoweredBox();
    void scrollsWhenSmallerThanTheContent();
    void aScrollBarShowsOnePixelShortOfTheExtent();
    void aLargerWindowOnlyShowsMoreBackground();
};

void FormLayoutTest::opensAtItsDesignedPlaceAndSize()
{
    FormFixture fixture;
    // The window manager reports the frame once it has framed the window.
    const QRect designed = rectOf(behaviour::formDesign().frame);
    // Both branches wait and retry, because the frame is reported some time after the window is
    // shown.
    if constexpr (placesWindow) {
        QTRY_COMPARE(fixture.form().frameGeometry(), designed);
    } else {
        // Where the window manager picks the place, the outer size is still the design's and can
        // be checked.
        QTRY_COMPARE(fixture.form().frameGeometry().size(), designed.size());
    }
    // Null margins would mean that no frame was counted, and the size compared above would be that
    // of the bare window.
    QVERIFY(!fixture.form().windowHandle()->frameMargins().isNull());
}

void FormLayoutTest::hasOnlyTheSystemMenuAndCloseButton()
{
    FormFixture fixture;
    // These are the decorations the form asks for; what the window manager then draws is not
    // looked at.
    const Qt::WindowFlags flags = fixture.form().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
}

void FormLayoutTest::carriesTheTitlesAndIcon()
{
    FormFixture fixture;
    auto* application = platform::TApplication::instance();
    QCOMPARE(fixture.form().windowTitle().toStdString(), behaviour::formDesign().title);
    QCOMPARE(QCoreApplication::applicationName(), application->title());
    // The program's own icon, which the application finds as MAINICON.
    QCOMPARE(QGuiApplication::windowIcon().availableSizes(), QList<QSize>{QSize(32, 32)});
    // The taskbar entry names the application once the window is its main one.
    QString iconText;
    // A zero timer fires once the event loop turns, so the lambda runs inside run() below, with
    // the form already the main window. It also closes the form, since run() would otherwise not
    // come back. The captured references stay valid because run() blocks in this same scope.
    QTimer::singleShot(0, [&] {
        iconText = fixture.form().windowIconText();
        fixture.form().close();
    });
    QCOMPARE(application->run(fixture.form()), 0);
    QCOMPARE(iconText, application->title());
}

void FormLayoutTest::isLaidOutAsDesigned()
{
    // Children paint in the form's order, so the frame lies under the result field.
    FormFixture fixture;
    // The shared cases return their findings as a list, and an empty one means the layout matches.
    QCOMPARE(behaviour::layoutMismatches(QtLayout(fixture.form())), std::vector<std::string>{});
}

void FormLayoutTest::laysOutEveryComponent_data()
{
    QTest::addColumn<int>("index");
    const auto components = behaviour::formDesign().components;
    // A row carries the component's index, which is a plain int and needs no metatype of its own,
    // and is named after the component so that a failure tells which one it was.
    for (int i = 0; i < int(components.size()); ++i)
        QTest::newRow(std::string(components[std::size_t(i)].name).c_str()) << i;
}

// What the shared layout cases leave to each platform: fonts, colours, a
// label's size in its font and the parts of a box and a button.
void FormLayoutTest::laysOutEveryComponent()
{
    QFETCH(int, index);
    const behaviour::ComponentDesign& design = behaviour::formDesign().components[std::size_t(index)];
    FormFixture fixture;
    const auto* component = fixture.form().findChild<QWidget*>(
        QString::fromUtf8(design.name.data(), qsizetype(design.name.size())));
    // Ends the test for this row when the name is not found; the lines below dereference the
    // component.
    QVERIFY(component != nullptr);

    const int ratioTo = textHeight();
    const QRect designed = rectOf(design.bounds);
    // Only the width is used below, for the edit boxes. Labels take their size from their text and
    // font.
    const QRect expected = ratioTo == 13 ? designed : platform::scaledBounds(designed, ratioTo, 13);

    const auto* label = qobject_cast<const platform::TLabel*>(component);
    // Zero means that the design gives the component no font of its own, so it uses the window's.
    if (design.ownFontHeight == 0) {
        QCOMPARE(component->font(), platform::interfaceFont(density()));
    } else {
        // The component's own height grows by the same ratio as the bounds, and is the design's
        // number unchanged when the text is 13 high.
        const int fontHeight = ratioTo == 13
            ? design.ownFontHeight
            : platform::scaledOwnFontHeight(design.ownFontHeight, ratioTo, 13, density());
        // Only a label is expected to have its own font height; another component would leave
        // `label` null for the next two lines.
        QVERIFY(label != nullptr);
        QCOMPARE(label->fontHeight(), fontHeight);
        // Rebuilds the font from the height just checked, so the label must have got its font the
        // same way.
        QCOMPARE(label->font(), platform::designFont(QLatin1String(classic), fontHeight));
    }

    if (label != nullptr) {
        const auto drawn = std::find_if(std::begin(drawnLabels), std::end(drawnLabels),
            [&](const Drawn& each) { return design.name == each.name; });
        QVERIFY(drawn != std::end(drawnLabels));
        const QFontMetrics metrics(label->font());
        // A label is exactly as large as its single line of text, with no margin around it.
        QCOMPARE(label->size(), QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
        // The table's sizes and faces were taken at this density; elsewhere the check against the
        // font's metrics has to do.
        if (density() == 96) {
            QCOMPARE(label->size(), drawn->drawnSize);
            QCOMPARE(QFontInfo(label->font()).family(), QLatin1String(drawn->face));
        }
        const QColor color
            = drawn->color.isValid() ? drawn->color : QGuiApplication::palette().color(QPalette::WindowText);
        QCOMPARE(label->palette().color(QPalette::WindowText), color);
        QVERIFY(label->toolTip().isEmpty());
    } else if (const auto* edit = qobject_cast<const platform::TEdit*>(component)) {
        // The height comes from the font and not from the design: the text height plus 8, so 13 +
        // 8 = 21 at the design's text height.
        QCOMPARE(edit->size(), QSize(expected.width(), QFontMetrics(edit->font()).height() + 8));
    }
    if (const auto* button = qobject_cast<const platform::TBitBtn*>(component)) {
        // The same 18 by 18 that theGlyphAndCaptionAreFourPixelsApartAndCentred paints and
        // searches for.
        QCOMPARE(button->iconSize(), QSize(18, 18));
        QVERIFY(!button->icon().isNull());
        QVERIFY(!button->isDefault() && !button->autoDefault());
    }
}

void FormLayoutTest::drawsTheWindowFontInTheClassicFaceWithTheDesignTextHeight()
{
    FormFixture fixture;
    // The casts give both elements one type, without which the braced list could not be deduced.
    // One edit and the button stand for the components that use the window's font.
    for (const QWidget* part :
        {static_cast<QWidget*>(fixture.edit(1)), static_cast<QWidget*>(fixture.button())}) {
        const QFont font = part->font();
        // QFontInfo tells the family really used; the font itself would only repeat the family
        // that was asked for.
        QCOMPARE(QFontInfo(font).family(), QLatin1String(classic));
        if (density() == 96)
            QCOMPARE(QFontMetrics(font).height(), 13);
    }
}

void FormLayoutTest::characterHeightsMapToTheFacesStrikes_data()
{
    // The column names are looked up as strings by QFETCH and QTEST in the test, so they have to
    // change together.
    QTest::addColumn<int>("characterHeight");
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("textHeight");
    // The largest strike whose character height (11, 13, 16, and their
    // whole multiples) does not exceed the request, or the smallest; where
    // that is the classic face's 24-pixel strike (character height 19) or a
    // multiple of it, which this face lacks, the stand-in as high as it
    // comes without exceeding that.
    QTest::newRow("9: the smallest strike") << 9 << classic << 13;
    QTest::newRow("11") << 11 << classic << 13;
    // 11 is still the largest character height not above 12, so the text stays 13 high until 13 is
    // asked for.
    QTest::newRow("12") << 12 << classic << 13;
    QTest::newRow("13") << 13 << classic << 16;
    QTest::newRow("15") << 15 << classic << 16;
    QTest::newRow("16") << 16 << classic << 20;
    QTest::newRow("17") << 17 << classic << 20;
    // The next character height after 16 is 19, so 18 still gets the 20-pixel strike.
    QTest::newRow("18") << 18 << classic << 20;
    QTest::newRow("19: no 24-pixel strike") << 19 << "Carlito" << 24;
    QTest::newRow("21") << 21 << "Carlito" << 24;
    QTest::newRow("22: twice the 13-pixel strike") << 22 << classic << 26;
    // Twice 11 is 22 and twice 13 is 26, so 25 stays with the doubled 13-pixel strike.
    QTest::newRow("25") << 25 << classic << 26;
    QTest::newRow("26: twice the 16-pixel strike") << 26 << classic << 32;
    QTest::newRow("32: twice the 20-pixel strike") << 32 << classic << 40;
    // Three times 11 is 33, above twice 16. The text is then 39 high, less than the 40 of the row
    // before: the choice goes by character height, not by text height.
    QTest::newRow("33: three times the 13-pixel strike") << 33 << classic << 39;
    // No size of the stand-in is 48 high; the highest below is.
    QTest::newRow("38: twice the 24-pixel strike") << 38 << "Carlito" << 47;
}

void FormLayoutTest::characterHeightsMapToTheFacesStrikes()
{
    QFETCH(int, characterHeight);
    const QFont font = platform::designFont(QLatin1String(classic), characterHeight);
    QTEST(QFontInfo(font).family(), "face");
    QTEST(QFontMetrics(font).height(), "textHeight");
}

namespace {

// Where `part` shows in `image`, or a null point.
QPoint find(const QImage& image, const QImage& part)
{
    // Tries each position row by row and returns the first exact match. A part larger than the
    // image leaves the loops without a pass and gives the null point. That point is (0, 0), so a
    // match in the very corner reads as not found.
    for (int y = 0; y + part.height() <= image.height(); ++y)
        for (int x = 0; x + part.width() <= image.width(); ++x)
            if (image.copy(x, y, part.width(), part.height()) == part)
                return {x, y};
    return {};
}

} // namespace

// Paints the glyph and the caption separately, as the button should paint them, and then looks for
// both pictures in a grab of the real button. Finding them proves the drawing pixel by pixel and
// gives the positions to measure.
void FormLayoutTest::theGlyphAndCaptionAreFourPixelsApartAndCentred()
{
    FormFixture fixture;
    platform::TBitBtn* button = fixture.button();
    // QImage compares unequal when formats differ, so the grab and both parts use RGB32.
    const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = button->palette().color(QPalette::Button);

    QImage glyph(18, 18, QImage::Format_RGB32);
    // The glyph's transparent pixels show the button's face, so the picture to search for needs
    // the same ground.
    glyph.fill(face);
    // The temporary painter ends with the statement, which finishes the painting before the image
    // is searched.
    QPainter(&glyph).drawPixmap(0, 0, button->icon().pixmap(18, 18));
    // With this flag the ampersand of the access key is not measured, and below it is drawn as an
    // underline, as on the button.
    const QSize captionSize = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    QImage caption(captionSize, QImage::Format_RGB32);
    caption.fill(face);
    {
        // The inner scope ends the painter before the caption is compared.
        QPainter painter(&caption);
        painter.setFont(button->font());
        painter.setPen(button->palette().color(QPalette::ButtonText));
        painter.drawText(caption.rect(), Qt::TextShowMnemonic, button->text());
    }

    const QPoint glyphAt = find(drawn, glyph);
    const QPoint captionAt = find(drawn, caption);
    QVERIFY(!glyphAt.isNull() && !captionAt.isNull());
    // The gap runs from the glyph's right edge, 18 past its left. At 96 dpi that is 38 - (16 + 18)
    // = 4.
    QCOMPARE(captionAt.x() - (glyphAt.x() + 18), 4);
    // The pair is centred across the button, each part on its own height.
    const int right = button->width() - (captionAt.x() + captionSize.width());
    // Spare space that is an odd number of pixels cannot be split evenly, so the sides may differ
    // by one.
    QVERIFY2(
        qAbs(glyphAt.x() - right) <= 1, qPrintable(QStringLiteral("%1 | %2").arg(glyphAt.x()).arg(right)));
    QVERIFY(qAbs(glyphAt.y() - (button->height() - glyphAt.y() - 18)) <= 1);
    // In a button 26 high, say, a 13-pixel caption at 6 leaves 7 below it, within the one pixel
    // allowed.
    QVERIFY(qAbs(captionAt.y() - (button->height() - captionAt.y() - captionSize.height())) <= 1);
    if (density() == 96) {
        QCOMPARE(glyphAt, QPoint(16, 4));
        QCOMPARE(captionAt, QPoint(38, 6));
    }
}

void FormLayoutTest::labelsPaintOpaqueAndTreatTextAsPlain()
{
    FormFixture fixture;
    platform::TLabel* result = fixture.label(4);
    QVERIFY(result->autoFillBackground());
    QCOMPARE(result->textFormat(), Qt::PlainText);
    // Read as rich text this would be a single bold letter; the width below shows that the tags
    // are measured as characters, and that the label resizes when its text is set.
    result->setText(QStringLiteral("<b>x</b>"));
    QCOMPARE(result->width(), QFontMetrics(result->font()).horizontalAdvance(QStringLiteral("<b>x</b>")));
}

void FormLayoutTest::theResultFieldGrowsToTheRightPastTheFrame()
{
    FormFixture fixture;
    platform::TLabel* result = fixture.label(4);
    const QPoint topLeft = result->pos();
    // Long enough to run past the frame's right edge, so a label held to its old width or kept
    // inside the frame would fail below.
    result->setText(QStringLiteral("9903520300447984150353281,023"));
    QCOMPARE(result->pos(), topLeft);
    const auto* frame = fixture.form().findChild<platform::TBevel*>(QStringLiteral("Bevel1"));
    QVERIFY(result->geometry().right() > frame->geometry().right());
}

void FormLayoutTest::theFrameIsALoweredBox()
{
    FormFixture fixture;
    auto* frame = fixture.form().findChild<platform::TBevel*>(QStringLiteral("Bevel1"));
    // Edges are taken from the image's own size and not from the widget's, since a grab can be
    // larger than the widget on a scaled screen.
    const QImage image = frame->grab().toImage();
    const QColor shadow = frame->palette().color(QPalette::Dark);
    const QColor highlight = frame->palette().color(QPalette::Light);
    const int right = image.width() - 1, bottom = image.height() - 1;
    const auto at = [&](int x, int y) { return image.pixel(x, y); };
    QCOMPARE(at(5, 0), shadow.rgb());
    QCOMPARE(at(0, 5), shadow.rgb());
    // The two mixed corners settle which colour overlaps: the lower left belongs to the shadow and
    // the upper right to the highlight.
    QCOMPARE(at(0, bottom), shadow.rgb());
    QCOMPARE(at(right, 5), highlight.rgb());
    QCOMPARE(at(5, bottom), highlight.rgb());
    QCOMPARE(at(right, 0), highlight.rgb());
}

void FormLayoutTest::scrollsWhenSmallerThanTheContent()
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    // At a larger text size the window opens with its design size and scroll bars.
    if (textHeight() == 13) {
        QVERIFY(!form.horizontalScrollBar()->isVisible());
        QVERIFY(!form.verticalScrollBar()->isVisible());
    }

    // Smaller than the content in both directions, so both bars are needed.
    form.resize(200, 150);
    QTRY_COMPARE(form.size(), QSize(200, 150));
    QTRY_VERIFY(form.horizontalScrollBar()->isVisible());
    QVERIFY(form.verticalScrollBar()->isVisible());
    QCOMPARE(form.horizontalScrollBar()->singleStep(), 8);
    QCOMPARE(form.verticalScrollBar()->singleStep(), 8);

    // The extent is the right-most and bottom-most component edge.
    QPoint extent;
    // right() and bottom() name the last pixel inside a QRect, hence the 1 added to get the edge.
    for (const QObject* child : form.client()->children())
        if (const auto* widget = qobject_cast<const QWidget*>(child))
            extent = QPoint(qMax(extent.x(), widget->geometry().right() + 1),
                qMax(extent.y(), widget->geometry().bottom() + 1));
    // Label2's right edge and Label7's bottom edge.
    if (density() == 96)
        QCOMPARE(extent, QPoint(397, 280));
    // The range is what does not fit: with an extent of 397, a viewport 183 wide, say, would
    // scroll by 397 - 183 = 214. The viewport is already smaller by the bars.
    QTRY_COMPARE(form.horizontalScrollBar()->maximum(), extent.x() - form.viewport()->width());
    QTRY_COMPARE(form.verticalScrollBar()->maximum(), extent.y() - form.viewport()->height());
}

void FormLayoutTest::aScrollBarShowsOnePixelShortOfTheExtent()
{
    if (density() != 96)
        QSKIP("the extent of the design layout holds at 96 dpi");
    FormFixture fixture;
    TForm1& form = fixture.form();
    // Resized once the window is framed at its own size, so that no late
    // placement of the window's comes after the size asked for here.
    QTRY_COMPARE(form.frameGeometry().size(), QSize(424, 318));
    // One pixel less than the extent of 280 in height, while 500 is well over the 397 needed in
    // width, so only the vertical bar has a reason to show.
    form.resize(500, 279);
    QTRY_COMPARE(form.size(), QSize(500, 279));
    QTRY_VERIFY(form.verticalScrollBar()->isVisible());
    // The range follows the viewport's size as the layout settles.
    QTRY_COMPARE(form.verticalScrollBar()->maximum(), 1);
    QCOMPARE(form.size(), QSize(500, 279));
    // The vertical bar takes some of the width, but what is left still holds the content.
    QVERIFY(!form.horizontalScrollBar()->isVisible());
    // Exactly the extent: nothing is cut off, so the bar has to go.
    form.resize(500, 280);
    QTRY_COMPARE(form.size(), QSize(500, 280));
    QTRY_VERIFY(!form.verticalScrollBar()->isVisible());
}

void FormLayoutTest::aLargerWindowOnlyShowsMoreBackground()
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    const QPoint before = fixture.edit(1)->pos();
    form.resize(900, 700);
    QTRY_COMPARE(form.size(), QSize(900, 700));
    // The client has to fill the viewport, or the added area would not show its background.
    QTRY_COMPARE(form.client()->size(), form.viewport()->size());
    QCOMPARE(fixture.edit(1)->pos(), before);
    QVERIFY(!form.horizontalScrollBar()->isVisible());
    // The background is the button face: the client's Window role carries the form's Button
    // colour.
    QCOMPARE(form.client()->palette().color(QPalette::Window), form.palette().color(QPalette::Button));
}

// The moc output is included after this because the Q_OBJECT class is declared in a source file
// and not in a header.
TIRELON_TEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
