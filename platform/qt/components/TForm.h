#pragma once

#include "components/DialogKeys.h"
#include "components/FormClient.h"
#include "components/ScreenReaderNotice.h"
#include "rules/FormHandlers.h"
#include "runtime/FormLoading.h"

#include <QScrollArea>

#include <functional>
#include <memory>
#include <string>

namespace platform {

class WindowPlacement;

// A top-level window whose layout is a form description: a Designer form
// set up on client(), which carries the window's own properties. Its
// events bind by name to the form's handlers: the client's OnCreate, and
// each button's OnClick; each handler runs inside the central error
// display. The content scrolls when the window is smaller than it; a
// larger window shows more background.
class TForm : public QScrollArea, private FormLoading {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    FormClient* client() const { return client_; }
    // Shows the window at its designed place.
    void showDesigned();
    // Tells a screen reader the text unprompted, moving no focus and
    // changing nothing on the screen.
    void announce(std::string_view text);

protected:
    // Call once the description is set up on client(): loads the form as
    // every platform does (FormLoading).
    void loadForm(const Handlers& handlers);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyWindowProperties() override;
    void scaleForDensity() override;
    void arrangeTabOrder() override;
    void makeComponents() override;
    void bindEvents(const Handlers& handlers) override;
    std::string onCreate() const override;
    void runGuarded(const std::function<void()>& handler) override;
    void updateExtent();

    FormClient* client_;
    ScreenReaderNotice* notice_;
    DialogKeys dialogKeys_;
    std::unique_ptr<WindowPlacement> placement_;
};

} // namespace platform
