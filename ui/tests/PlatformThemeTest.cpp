// The window, its message boxes and hint under a platform theme that sets
// the application's font (qt6ct, QT_QPA_PLATFORMTHEME): all of them keep the
// classic face.
#include "FormFixture.h"
#include "TestMain.h"
#include "ui/Uni.h"

#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "look/DesignFont.h"

#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QLabel>

namespace {

const QLatin1String classic("MS Sans Serif");

// Searches the top-level widgets by object name. Gives null when there is no such window yet, and
// also when the one found is not a QLabel.
QLabel* hintWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("hintWindow"))
            return qobject_cast<QLabel*>(top);
    return nullptr;
}

} // namespace

class PlatformThemeTest : public QObject {
    Q_OBJECT

private slots:
    void messageBoxesKeepTheClassicFace_data();
    void messageBoxesKeepTheClassicFace();
    void theHintKeepsTheClassicFace();
};

void PlatformThemeTest::messageBoxesKeepTheClassicFace_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QSize>("size");
    // A zero brings up the zero box, a letter the error box. The exact sizes follow from the
    // text's measurements, so another face would show up here too.
    QTest::newRow("zero box") << QStringLiteral("0") << QSize(338, 72);
    QTest::newRow("error box") << QStringLiteral("a") << QSize(212, 85);
}

void PlatformThemeTest::messageBoxesKeepTheClassicFace()
{
    QFETCH(QString, length);
    QFETCH(QSize, size);
    FormFixture fixture;
    fixture.type(length, QStringLiteral("1"), QStringLiteral("1"));
    FormFixture::whileMessageIsOpen([&] { fixture.button()->click(); },
        [&](QMessageBox& box) {
            // Only labels and push buttons are checked; the box's other children are passed over.
            for (const QWidget* part : box.findChildren<QWidget*>()) {
                if (qobject_cast<const QLabel*>(part) == nullptr
                    && qobject_cast<const QPushButton*>(part) == nullptr)
                    continue;
                QVERIFY2(QFontInfo(part->font()).family() == classic, qPrintable(part->objectName()));
            }
            // Retried until the layout has settled after the box is shown.
            QTRY_COMPARE(box.size(), size);
        });
}

void PlatformThemeTest::theHintKeepsTheClassicFace()
{
    FormFixture fixture;
    // The real cursor is placed over the first edit, as the hint appears in answer to hovering.
    QCursor::setPos(fixture.edit(1)->mapToGlobal(QPoint(10, 10)));
    QLabel* hint = nullptr;
    // The window is looked up afresh at each try, since it may not exist until the hint is due.
    QTRY_VERIFY((hint = hintWindow()) != nullptr && hint->isVisible());
    QCOMPARE(QFontInfo(hint->font()).family(), classic);
    // Compares the requested font in full, size and weight included, where the line above tests
    // only the face actually used.
    QCOMPARE(hint->font(), platform::interfaceFont(96));
    QCursor::setPos(0, 0);
}

TIRELON_TEST_MAIN(PlatformThemeTest)
#include "PlatformThemeTest.moc"
