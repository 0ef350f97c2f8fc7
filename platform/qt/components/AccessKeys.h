#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace platform {

class TBitBtn;

// A form's access keys, all in one place. A button's access key (the
// letter after "&" in its caption, in either case) clicks the button with
// Alt from anywhere in the window, and alone while the button has the
// focus; in a box the letter alone is text. While Alt is held a key types
// nothing, and any other key than a button's goes on to the window. Qt's
// own access-key shortcut, which comes where no component takes the key,
// clicks the button too, at once and leaving the focus where it is.
class AccessKeys : public QObject {
public:
    // The buttons are the client's components.
    explicit AccessKeys(const QWidget& client);

    // Follows the keys a component of the client is given.
    void watch(QWidget& component);

    // Whether a typed character is the caption's access key, in either case.
    static bool matches(const QString& caption, const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The enabled button whose access key was typed, if any.
    TBitBtn* buttonFor(const QString& typed) const;

    const QWidget& client_;
};

} // namespace platform
