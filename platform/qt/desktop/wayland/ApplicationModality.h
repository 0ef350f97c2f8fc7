#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace platform {

class MutterModalDialog;

// Makes a box modal for the application while it lives: every other window
// takes no pointer input and cannot be closed, and every key that reaches
// one of them is the box's; mutter is told that the box is a modal dialog. On Wayland the compositor gives
// the keyboard to whichever window is clicked, a window the box blocks among them, and Qt's own modality
// drops every key such a window gets: the box would wait for a key it can never have.
class ApplicationModality : public QObject {
    Q_OBJECT

public:
    explicit ApplicationModality(QWidget& box);
    ~ApplicationModality() override;

    ApplicationModality(const ApplicationModality&) = delete;
    ApplicationModality& operator=(const ApplicationModality&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isBlocked(const QObject* object) const;

    QWidget& box_;
    QList<QPointer<QWidget>> blocked_;
    std::unique_ptr<MutterModalDialog> dialog_;
};

} // namespace platform
