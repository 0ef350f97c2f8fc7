#include "platform/TForm.h"

#include "platform/FormScaling.h"
#include "platform/TApplication.h"
#include "platform/TBitBtn.h"
#include "platform/TLabel.h"
#include "platform/WindowManagerFrame.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace platform {

namespace {

constexpr int scrollStep = 8;

QList<QWidget*> componentsOf(const QWidget* client)
{
    return client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

Qt::WindowFlags windowFlagsFor(const QStringList& borderIcons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (borderIcons.contains(QLatin1String("biSystemMenu")))
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (borderIcons.contains(QLatin1String("biMinimize")))
        flags |= Qt::WindowMinimizeButtonHint;
    if (borderIcons.contains(QLatin1String("biMaximize")))
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

TForm::TForm(QWidget* parent)
    : QScrollArea(parent)
    , client_(new FormClient)
    , notice_(new ScreenReaderNotice(this))
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);

    // The window's colour is the system's button face.
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    setWidget(client_);
}

void TForm::loadForm()
{
    applyWindowProperties();
    // Asked now, so that the window manager answers while the form is built.
    frameAsked_ = WindowManagerFrame::askForExtents(*this);
    scaleForDensity();
    for (QWidget* component : componentsOf(client()))
        component->installEventFilter(this);
    updateExtent();
    bindEvents();
    if (const auto onCreate = handlerNamed(client()->onCreate()))
        TApplication::instance()->guard(onCreate);
}

void TForm::showDesigned()
{
    placeWhenShown_ = true;
    show();
}

void TForm::placeForMapping()
{
    // Sized to the frame where the window manager tells the frame's sides,
    // as late as the window is still unmapped, so that the answer has come
    // while the window was polished: a change once the window is mapped
    // would race the window manager's placing of it.
    if (frameAsked_)
        frame_ = WindowManagerFrame::answeredExtents(*this);
    if (frame_)
        setGeometry(
            QRect(designedPlace() + QPoint(frame_->left(), frame_->top()), outerSize_.shrunkBy(*frame_)));
    else
        move(designedPlace());
}

QPoint TForm::designedPlace() const
{
    return {client()->left(), client()->top()};
}

void TForm::announce(const QString& text)
{
    notice_->announce(text);
}

std::function<void()> TForm::handlerNamed(const QString& name) const
{
    if (name.isEmpty())
        return {};
    const auto found = handlers_.find(name.toStdString());
    if (found == handlers_.end())
        qFatal("The form binds an event to %s, which it does not publish", qPrintable(name));
    return found->second;
}

void TForm::applyWindowProperties()
{
    const FormClient* description = client();
    setWindowFlags(windowFlagsFor(description->borderIcons().split(QLatin1Char(','))));
    setWindowTitle(description->windowTitle());
    setWindowIconText(TApplication::instance()->title());
    outerSize_ = QSize(description->outerWidth(), description->outerHeight());
    // Until the window manager reports the frame, the outer size is the best guess.
    resize(outerSize_);
}

void TForm::scaleForDensity()
{
    const FormClient* description = client();
    const int designTextHeight = description->textHeight();
    const int textHeight = QFontMetrics(description->font()).height();
    if (textHeight == designTextHeight)
        return;
    const int density = screenDensity(*screen());
    for (QWidget* component : componentsOf(description)) {
        const QRect scaled = scaledBounds(component->geometry(), textHeight, designTextHeight);
        auto* label = qobject_cast<TLabel*>(component);
        if (label == nullptr) {
            component->setGeometry(scaled);
            continue;
        }
        // A label keeps its scaled left and top and sizes itself to its text.
        label->move(scaled.topLeft());
        if (label->fontHeight() > 0)
            label->setFontHeight(
                scaledOwnFontHeight(label->fontHeight(), textHeight, designTextHeight, density));
    }
}

void TForm::bindEvents()
{
    for (QWidget* component : componentsOf(client())) {
        auto* button = qobject_cast<TBitBtn*>(component);
        if (button == nullptr)
            continue;
        if (auto onClick = handlerNamed(button->onClick()))
            connect(button, &TBitBtn::clicked, this,
                [onClick = std::move(onClick)] { TApplication::instance()->guard(onClick); });
    }
}

void TForm::updateExtent()
{
    // The right-most and bottom-most edges, measured from the client's origin.
    QSize extent;
    for (const QWidget* component : componentsOf(client()))
        if (!component->isHidden())
            extent = extent.expandedTo(
                QSize(component->geometry().right() + 1, component->geometry().bottom() + 1));
    client()->setMinimumSize(extent);
}

void TForm::settleFrame()
{
    if (windowHandle() == nullptr || !isVisible())
        return;
    if (!frame_) {
        // Told only once the window is mapped.
        const QMargins sides = windowHandle()->frameMargins();
        if (sides.isNull())
            return;
        frame_ = sides;
        // One request of the window manager for place and size together: a
        // resize of our own would rewrite the size hints with wherever the
        // window is while the window manager is still placing it.
        if (!WindowManagerFrame::moveFrameTo(*this, designedPlace(), outerSize_.shrunkBy(sides)))
            resize(outerSize_.shrunkBy(sides));
        return;
    }
    // A window manager that keeps windows within the screen has moved it by
    // the time it activates it: it is put back, once.
    if (!placeChecked_ && isActiveWindow()) {
        placeChecked_ = true;
        const QPoint frameCorner = geometry().topLeft() - QPoint(frame_->left(), frame_->top());
        if (frameCorner != designedPlace())
            WindowManagerFrame::moveFrameTo(*this, designedPlace());
    }
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Sent once the window is polished, just before it is mapped.
        if (placeWhenShown_) {
            placeWhenShown_ = false;
            placeForMapping();
        }
        settleFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        settleFrame();
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

namespace {

// A key that types text while Alt is held (AltGr is not Alt: X11 reports it
// as the group switch, and its letters type).
bool isAltText(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    return held.testFlag(Qt::AltModifier) && !(held & (Qt::ControlModifier | Qt::MetaModifier))
        && !event.text().isEmpty();
}

} // namespace

void TForm::altKeyPressed(const QKeyEvent& event)
{
    // While Alt is held a key types nothing; a button's access key, in
    // either case, clicks it.
    for (QWidget* component : componentsOf(client()))
        if (auto* button = qobject_cast<TBitBtn*>(component);
            button != nullptr && button->isEnabled() && button->hasAccessKey(event.text())) {
            button->click();
            return;
        }
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // The components report their moves and visibility, which change the
    // extent; the client's own events are the scroll area's.
    if (watched == client_)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Taken as a key press rather than as the toolkit's shortcut, which
        // would run ahead of the keys typed before it while a screen reader
        // still holds them.
        if (isAltText(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (isAltText(*static_cast<QKeyEvent*>(event))) {
            altKeyPressed(*static_cast<QKeyEvent*>(event));
            return true;
        }
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        updateExtent();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // Keys the components leave alone do not scroll the window: the scroll
    // area's handler is passed over, and the key goes on to the window's parent.
    event->ignore();
}

} // namespace platform
