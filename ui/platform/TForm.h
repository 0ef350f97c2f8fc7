#pragma once

#include <QScrollArea>

#include <functional>
#include <map>
#include <string>

namespace platform {

// A top-level window whose layout is a form description (a Designer form
// set up on client()). The description's properties, read by loadForm():
// - on the form: Left, Top, Width, Height (outer bounds, frame included),
//   BorderIcons, FontName, FontHeight (pixels), PixelsPerInch and
//   TextHeight (the design density and the font's text height there),
//   OnCreate (a handler's name);
// - on a button: OnClick (a handler's name).
// Handlers are found by name among those the form publishes, and each runs
// inside the application's guard. The content scrolls when the window is
// smaller than it; a larger window shows more background.
class TForm : public QScrollArea {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    QWidget* client() const { return widget(); }
    // Shows the window at its designed place.
    void showDesigned();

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
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> handlerNamed(const QVariant& name) const;
    int density() const;
    void applyWindowProperties();
    void applyWindowFont();
    void scaleForDensity();
    void bindEvents();
    void updateExtent();
    void fitOuterSize();

    std::map<std::string, std::function<void()>> handlers_;
    QSize outerSize_;
    bool outerSizeFitted_ = false;
};

} // namespace platform
