#include "TForm.h"

#include "DesignFont.h"
#include "FormScaling.h"
#include "TApplication.h"
#include "TLabel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDynamicPropertyChangeEvent>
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

    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    // The window font is applied as soon as the description names it, so
    // that every component is made with it rather than measured twice.
    content->installEventFilter(this);
    setWidget(content);
}

void TForm::loadForm()
{
    applyWindowProperties();
    scaleForDensity();
    for (QWidget* component : componentsOf(client()))
        component->installEventFilter(this);
    updateExtent();
    bindEvents();
    if (const auto onCreate = handlerNamed(client()->property("OnCreate")))
        TApplication::instance()->guard(onCreate);
}

void TForm::showDesigned()
{
    move(client()->property("Left").toInt(), client()->property("Top").toInt());
    show();
}

std::function<void()> TForm::handlerNamed(const QVariant& name) const
{
    if (!name.isValid())
        return {};
    const auto found = handlers_.find(name.toString().toStdString());
    if (found == handlers_.end())
        qFatal("The form binds an event to %s, which it does not publish", qPrintable(name.toString()));
    return found->second;
}

void TForm::applyWindowProperties()
{
    const QWidget* description = client();
    setWindowFlags(windowFlagsFor(description->property("BorderIcons").toString().split(QLatin1Char(','))));
    setWindowTitle(description->windowTitle());
    setWindowIconText(TApplication::instance()->title());
    outerSize_ = QSize(description->property("Width").toInt(), description->property("Height").toInt());
    // Until the window manager reports the frame, the outer size is the best guess.
    resize(outerSize_);
}

int TForm::density() const
{
    return qRound(screen()->logicalDotsPerInchY());
}

void TForm::applyWindowFont()
{
    QWidget* description = client();
    const QVariant name = description->property("FontName");
    const QVariant height = description->property("FontHeight");
    const QVariant designDensity = description->property("PixelsPerInch");
    if (!name.isValid() || !height.isValid() || !designDensity.isValid())
        return;
    description->setFont(
        designFont(name.toString(), windowFontHeightAt(height.toInt(), designDensity.toInt(), density())));
}

void TForm::scaleForDensity()
{
    QWidget* description = client();
    const int designTextHeight = description->property("TextHeight").toInt();
    const int textHeight = QFontMetrics(description->font()).height();
    if (textHeight == designTextHeight)
        return;
    for (QWidget* component : componentsOf(description)) {
        const QRect scaled = scaledBounds(component->geometry(), textHeight, designTextHeight);
        // A label keeps its scaled left and top and sizes itself to its text.
        if (qobject_cast<TLabel*>(component) != nullptr)
            component->move(scaled.topLeft());
        else
            component->setGeometry(scaled);
        const int ownFont = component->property("FontHeight").toInt();
        if (ownFont > 0)
            component->setProperty(
                "FontHeight", scaledOwnFontHeight(ownFont, textHeight, designTextHeight, density()));
    }
}

void TForm::bindEvents()
{
    for (QWidget* component : componentsOf(client())) {
        auto* button = qobject_cast<QAbstractButton*>(component);
        if (button == nullptr)
            continue;
        if (auto onClick = handlerNamed(button->property("OnClick")))
            connect(button, &QAbstractButton::clicked, this,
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

void TForm::fitOuterSize()
{
    if (outerSizeFitted_ || windowHandle() == nullptr)
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;
    outerSizeFitted_ = true;
    resize(outerSize_.shrunkBy(frame));
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowActivate:
        fitOuterSize();
        break;
    default:
        break;
    }
    return QScrollArea::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == client()) {
        if (event->type() == QEvent::DynamicPropertyChange) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
            if (name == "FontName" || name == "FontHeight" || name == "PixelsPerInch")
                applyWindowFont();
        }
        return QScrollArea::eventFilter(watched, event);
    }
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
    // Keys the components leave alone do not scroll the window.
    QWidget::keyPressEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, even while a message waits.
    QScrollArea::closeEvent(event);
    if (TApplication::instance()->mainForm() == this)
        QCoreApplication::quit();
}

} // namespace platform
