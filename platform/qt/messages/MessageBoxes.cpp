#include "messages/MessageBoxes.h"

#include "desktop/Desktop.h"
#include "look/ControlPictures.h"
#include "look/DesignFont.h"
#include "look/FormScaling.h"
#include "rules/MessageFitting.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyle>

namespace platform {

namespace {

std::u16string_view utf16Of(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QStyle::StandardPixmap standardPixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

// At a higher density the box grows as the form does, as at that device
// pixel ratio: Qt's style scales its margins, button and the icon's place
// by the density, but not the icon's picture, nor the indent before the text.
void scaleFixedParts(QMessageBox& box, QMessageBox::Icon icon, int density)
{
    if (density == designPixelsPerInch)
        return;
    const qreal ratio = qreal(density) / designPixelsPerInch;
    if (icon != QMessageBox::NoIcon) {
        // The style sizes the icon by the density, but its picture is no
        // larger than at 96 pixels per inch: each of its pixels a square.
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        const QPixmap picture
            = box.style()->standardIcon(standardPixmapOf(icon), nullptr, &box).pixmap(size, size);
        iconLabel->setPixmap(picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    QLayout* layout = box.layout();
    for (int item = 0; item < layout->count(); ++item)
        if (QSpacerItem* indent = layout->itemAt(item)->spacerItem())
            indent->changeSize(qRound(indent->sizeHint().width() * ratio), indent->sizeHint().height(),
                QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->invalidate();
}

} // namespace

std::unique_ptr<QMessageBox> MessageBoxes::fitted(
    QMessageBox::Icon icon, const QString& text, const QString& caption)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, QString(), QMessageBox::Ok);
    // The classic face, as the form's, even where a platform theme has set
    // the application's font since it started.
    const int density = screenDensity(*QGuiApplication::primaryScreen());
    box->setFont(interfaceFont(density));
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::Ok); // Return takes it even before the box has the keyboard
    scaleFixedParts(*box, icon, density);
    // The text's own label, by Qt's name for it; its left edge and the
    // margin on its right are what the box takes beside the text.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    box->layout()->activate();
    const int beside = label->geometry().left() + box->layout()->contentsMargins().right();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QFontMetrics metrics(label->font());
    const MessageFitting::Room room
        = MessageFitting::roomOnScreen(screen.width(), screen.height(), beside, metrics.lineSpacing());
    const QString shown = fittedText(withControlPictures(text), label->font(), room.width, room.lines);
    box->setText(shown);
    // The lines stay as broken here: the box would break them again, at
    // spaces only, where it makes the label narrower.
    int widest = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    label->setMinimumWidth(widest);
    // Wider than half the screen or 500 pixels, the box breaks its text
    // itself, and a line whose last letter reaches past its advance would
    // lose its last word to another line: the label takes that much more.
    box->layout()->activate();
    if (box->layout()->totalMinimumSize().width() > qMin(screen.width() / 2, 500)) {
        const auto heightAt = [&](int width) {
            return metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), Qt::TextWordWrap, shown)
                .height();
        };
        const int unbroken = heightAt(QWIDGETSIZE_MAX);
        while (heightAt(widest) > unbroken)
            ++widest;
        label->setMinimumWidth(widest);
    }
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
    const QFontMetrics metrics(font);
    const MessageFitting fitting({width, lines}, [&metrics](std::u16string_view part) {
        return metrics.horizontalAdvance(QString::fromRawData(
            reinterpret_cast<const QChar*>(part.data()), static_cast<qsizetype>(part.size())));
    });
    const std::u16string fitted = fitting.fitted(utf16Of(text));
    return QString::fromUtf16(fitted.data(), static_cast<qsizetype>(fitted.size()));
}

} // namespace platform
