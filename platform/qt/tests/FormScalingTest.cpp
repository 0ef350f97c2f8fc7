// The scaling rule in Qt's terms: the window font's height, each
// component's bounds and each own font's height.
#include "look/FormScaling.h"

#include <QRect>
#include <QTest>

// Checks three scaling functions against fixed results: the window font's height follows the
// density, a component's bounds follow the text height, and a component's own font height takes
// both. The base is a font of height 11 at 96 dpi with a text height of 13.
class FormScalingTest : public QObject {
    Q_OBJECT

private slots:
    void scalesByTheTextHeight_data();
    void scalesByTheTextHeight();
};

void FormScalingTest::scalesByTheTextHeight_data()
{
    QTest::addColumn<int>("density");
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("windowFont");
    QTest::addColumn<QRect>("bounds");
    // The edges are scaled and rounded, and the size is their difference: at 17/13, left 72
    // becomes 94 and right 122 becomes 160, so the width is 66, where 50 scaled by itself would
    // give 65.
    QTest::addColumn<QRect>("scaled");
    QTest::addColumn<int>("ownFont");
    QTest::addColumn<int>("scaledOwnFont");
    // 11 px at 120 dpi is 13.75, rounded to 14; at 144 dpi exactly 16.5 rounds up.
    QTest::newRow("120 dpi") << 120 << 17 << 14 << QRect(72, 112, 50, 21) << QRect(94, 146, 66, 28) << 15
                             << 20;
    QTest::newRow("144 dpi") << 144 << 20 << 17 << QRect(168, 152, 97, 25) << QRect(258, 234, 150, 38) << 17
                             << 28;
    // At the base density and text height, nothing may change.
    QTest::newRow("96 dpi") << 96 << 13 << 11 << QRect(1, 2, 3, 4) << QRect(1, 2, 3, 4) << 19 << 19;
}

void FormScalingTest::scalesByTheTextHeight()
{
    QFETCH(int, density);
    QFETCH(int, textHeight);
    QFETCH(int, windowFont);
    QCOMPARE(platform::windowFontHeightAt(11, 96, density), windowFont);
    QFETCH(QRect, bounds);
    QFETCH(QRect, scaled);
    QCOMPARE(platform::scaledBounds(bounds, textHeight, 13), scaled);
    QFETCH(int, ownFont);
    QFETCH(int, scaledOwnFont);
    QCOMPARE(platform::scaledOwnFontHeight(ownFont, textHeight, 13, density), scaledOwnFont);
}

QTEST_APPLESS_MAIN(FormScalingTest)
#include "FormScalingTest.moc"
