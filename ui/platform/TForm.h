#pragma once

#include "platform/FormClient.h"
#include "platform/ScreenReaderNotice.h"

#include <QScrollArea>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// A top-level window whose layout is a form description: a Designer form
// set up on client(), which carries the window's own properties. Its
// events bind by name to the handlers the form publishes: the client's
// OnCreate, and each button's OnClick; each handler runs inside the
// application's guard. The content scrolls when the window is smaller than
// it; a larger window shows more background. While Alt is held, keys type
// nothing in it and a button's access key clicks the button.
class TForm : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    FormClient* client() const { return client_; }
    // Shows the window at its designed place.
    void showDesigned();
    // Tells a screen reader the text unprompted, moving no focus and
    // changing nothing on the screen.
    void announce(const QString& text);

protected:
    template <class Form> void publish(const std::string& name, void (Form::*handler)())
    {
        handlers_[name] = [this, handler] { (static_cast<Form*>(this)->*handler)(); };
    }
    // Call once the description is set up on client() and every handler is published.
    void loadForm();

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<void()> handlerNamed(const QString& name) const;
    void applyWindowProperties();
    void scaleForDensity();
    void bindEvents();
    void updateExtent();
    QPoint designedPlace() const;
    void placeForMapping();
    void settleFrame();
    void altKeyPressed(const QKeyEvent& event);

    FormClient* client_;
    ScreenReaderNotice* notice_;
    std::map<std::string, std::function<void()>> handlers_;
    QSize outerSize_;
    bool frameAsked_ = false;
    bool placeWhenShown_ = false;
    std::optional<QMargins> frame_; // the window manager's frame, once known
    bool placeChecked_ = false;
};

} // namespace platform
