#include "messages/MessageBoxes.h"

#include "desktop/Desktop.h"
#include "look/ControlPictures.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QTextLayout>

namespace platform {

namespace {

// A box is no wider than Qt lets a message box grow (the screen less 480
// pixels, within readable bounds), and its text at most a third of the
// screen high.
constexpr int narrowestMessage = 200;
constexpr int roomBesideMessage = 480;
constexpr int widestMessage = 1000;
constexpr int messageShareOfScreenHeight = 3;
constexpr int fewestMessageLines = 3;

QStringList wrapped(const QString& text, const QFont& font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

} // namespace

std::unique_ptr<QMessageBox> MessageBoxes::fitted(
    QMessageBox::Icon icon, const QString& text, const QString& caption)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, QString(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok); // Return takes it even before the box has the keyboard
    // The text's own label, by Qt's name for it; its left edge and the
    // margin on its right are what the box takes beside the text.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    box->layout()->activate();
    const int beside = label->geometry().left() + box->layout()->contentsMargins().right();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(label->font());
    const int width = qBound(narrowestMessage, screen.width() - roomBesideMessage, widestMessage) - beside;
    const int lines
        = qMax(fewestMessageLines, screen.height() / messageShareOfScreenHeight / metrics.lineSpacing());
    const QString shown = fittedText(withControlPictures(text), label->font(), width, lines);
    box->setText(shown);
    // The lines stay as broken here: the box would break them again, at
    // spaces only, where it makes the label narrower.
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(widest);
    // A screen reader reads the text whole, not line by line.
    label->setAccessibleName(QString(shown).remove(QLatin1Char('\n')));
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

QString MessageBoxes::fittedText(const QString& text, const QFont& font, int width, int lines)
{
    const QString ellipsis(QChar(0x2026));
    const int head = (lines - 1) / 2;
    const int tail = lines - 1 - head;
    // Laying out a pasted novel takes long: beyond what the lines could
    // ever hold (no character that shows is narrower than a pixel), only
    // as much of each end is laid out.
    const qsizetype room = qsizetype(width) * lines;
    if (text.size() <= 2 * room) {
        const QStringList all = wrapped(text, font, width);
        if (all.size() <= lines)
            return all.join(QLatin1Char('\n'));
        return (all.mid(0, head) + QStringList{ellipsis} + all.mid(all.size() - tail))
            .join(QLatin1Char('\n'));
    }
    QStringList last = wrapped(text.right(room), font, width);
    last.removeFirst(); // it starts anywhere in a line
    return (wrapped(text.left(room), font, width).mid(0, head) + QStringList{ellipsis}
        + last.mid(last.size() - tail))
        .join(QLatin1Char('\n'));
}

} // namespace platform
