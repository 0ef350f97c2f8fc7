#include "messages/MessageBoxes.h"

#include "desktop/Desktop.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace platform {

namespace {

// Readable bounds for a box's text, the room its icon, margins and frame
// take beside it, and its share of the screen's height.
constexpr int narrowestMessage = 200;
constexpr int roomBesideMessage = 480;
constexpr int widestMessage = 1000;
constexpr int messageShareOfScreenHeight = 3;

} // namespace

std::unique_ptr<QMessageBox> MessageBoxes::fitted(
    QMessageBox::Icon icon, const QString& text, const QString& caption)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, QString(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok); // Return takes it even before the box has the keyboard
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(box->font());
    const int width = qBound(narrowestMessage, screen.width() - roomBesideMessage, widestMessage);
    const int lines = qMax(1, screen.height() / messageShareOfScreenHeight / metrics.lineSpacing());
    box->setText(fittedText(text, metrics, width, lines));
    return box;
}

void MessageBoxes::showUnowned(const QString& text, const QString& caption)
{
    const QPointer<QWidget> previous = QApplication::activeWindow();
    auto box = fitted(QMessageBox::NoIcon, text, caption);
    box->setWindowModality(Qt::NonModal);
    showUntilDismissed(*box, previous);
    reactivate(previous);
}

void MessageBoxes::showUntilDismissed(QDialog& box, QWidget* owner)
{
    Desktop::instance().prepareBox(box, owner);
    QEventLoop untilDismissed;
    QObject::connect(&box, &QDialog::finished, &untilDismissed, &QEventLoop::quit);
    box.show();
    untilDismissed.exec();
    box.hide();
}

void MessageBoxes::reactivate(QWidget* previous)
{
    if (previous != nullptr && previous->isVisible())
        Desktop::instance().reactivate(*previous);
}

QString MessageBoxes::fittedText(const QString& text, const QFontMetrics& metrics, int width, int lines)
{
    const qsizetype room = qsizetype(width) * lines;
    // Measuring a pasted novel takes long: keep only as much of each end as
    // could ever be shown, since no character is narrower than one pixel.
    QString candidate = text;
    if (candidate.size() > 2 * room + 1)
        candidate = text.left(room) + QChar(0x2026) + text.right(room);
    if (metrics.horizontalAdvance(candidate) <= room)
        return candidate; // never a cut one: it is wider than the room
    return metrics.elidedText(candidate, Qt::ElideMiddle, int(room));
}

} // namespace platform
