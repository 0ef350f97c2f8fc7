#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace platform {

class TBitBtn;

// The keys that use a form as a dialog is used, all in one place, as the
// key rule tells what each means: Tab and the arrows on a button move the
// focus round the tab order, Enter and the buttons' access keys click,
// Space presses the button; while Alt is held a key types nothing and goes
// on to the window. Every other key is the component's own. Qt's own
// access-key shortcut, which comes where no component takes the key,
// clicks the button too, at once and leaving the focus where it is.
class DialogKeys : public QObject {
public:
    // The components are the client's.
    explicit DialogKeys(const QWidget& client);

    // Follows the keys a component of the client is given.
    void watch(QWidget& component);

    // Whether a typed character is the caption's access key, in either case.
    static bool matches(const QString& caption, const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The enabled button whose access key was typed, if any.
    TBitBtn* buttonFor(const QString& typed) const;
    // Moves the focus to the next (or previous) component in tab order.
    void focusNext(bool forward) const;

    const QWidget& client_;
};

} // namespace platform
