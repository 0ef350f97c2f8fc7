#include "components/TForm.h"

#include "components/TBitBtn.h"
#include "components/TLabel.h"
#include "desktop/Desktop.h"
#include "look/FormScaling.h"
#include "look/SchemeColours.h"
#include "messages/ErrorDisplay.h"
#include "rules/BorderIcons.h"

#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>

namespace platform {

namespace {

constexpr int scrollStep = 8;

// Direct children only: a widget nested inside a component is that component's own and is neither
// scaled nor watched.
QList<QWidget*> componentsOf(const QWidget* client)
{
    return client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

Qt::WindowFlags windowFlagsFor(const BorderIcons& icons)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

TForm::TForm(QWidget* parent)
    : QScrollArea(parent)
    , client_(new FormClient)
    , notice_(new ScreenReaderNotice(this))
    , dialogKeys_(*client_)
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);

    // The window's colour is the system's button face, which the edges of
    // its components stand out from.
    QPalette face = SchemeColours::withReadableEdges(palette());
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    setWidget(client_);
}

TForm::~TForm() = default;

void TForm::loadForm(const Handlers& handlers)
{
    load(handlers);
}

void TForm::showDesigned()
{
    // placement_ is made in loadForm(), which therefore has to come first.
    placement_->placeAtNextShow();
    show();
}

void TForm::announce(std::string_view text)
{
    notice_->announce(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm::applyWindowProperties()
{
    const FormClient* description = client();
    setWindowFlags(windowFlagsFor(BorderIcons::parse(description->borderIcons().toStdString())));
    setWindowTitle(description->windowTitle());
    // Made now, so that the window system learns of the window while the form is built.
    placement_ = Desktop::instance().placement(*this, QPoint(description->Left(), description->Top()),
        QSize(description->Width(), description->Height()));
}

void TForm::scaleForDensity()
{
    const FormClient* description = client();
    const int designTextHeight = description->textHeight();
    const int textHeight = QFontMetrics(description->font()).height();
    const int density = screenDensity(*screen());
    if (!FormScaling(textHeight, designTextHeight, density).changesAnything())
        return;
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

void TForm::arrangeTabOrder()
{
    // The description's setupUi() has set it, as uic writes it.
}

void TForm::makeComponents()
{
    for (QWidget* component : componentsOf(client())) {
        component->installEventFilter(this);
        dialogKeys_.watch(*component);
    }
    updateExtent();
}

void TForm::bindEvents(const Handlers& handlers)
{
    for (QWidget* component : componentsOf(client())) {
        auto* button = qobject_cast<TBitBtn*>(component);
        if (button == nullptr)
            continue;
        if (auto onClick = handlerNamed(handlers, button->onClick().toStdString()))
            connect(button, &TBitBtn::clicked, this,
                [onClick = std::move(onClick)] { ErrorDisplay::guard(onClick); });
    }
}

std::string TForm::onCreate() const
{
    return client()->onCreate().toStdString();
}

void TForm::runGuarded(const std::function<void()>& handler)
{
    ErrorDisplay::guard(handler);
}

void TForm::updateExtent()
{
    // The right-most and bottom-most edges, measured from the client's origin.
    QSize extent;
    // QRect's right and bottom are the last pixels inside, hence the 1 added: a component at 10
    // and 75 wide has its right at 84 and needs 85. isHidden() is asked because before the window
    // shows no component is visible yet, though only those hidden on purpose should be left out.
    for (const QWidget* component : componentsOf(client()))
        if (!component->isHidden())
            extent = extent.expandedTo(
                QSize(component->geometry().right() + 1, component->geometry().bottom() + 1));
    client()->setMinimumSize(extent);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // The components report their moves and visibility, which change the
    // extent; the client's own events are the scroll area's.
    if (watched == client_)
        return QScrollArea::eventFilter(watched, event);
    // These events are sent once the geometry or the hidden state has changed, so updateExtent()
    // reads the new values although the filter runs before the component's own handler.
    switch (event->type()) {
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
