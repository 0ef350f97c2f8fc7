#pragma once

#include <QMessageBox>
#include <QString>

#include <memory>

class QFont;

namespace platform {

// The program's message boxes: one OK button, plain text, and a text that
// keeps to the screen.
class MessageBoxes {
public:
    // A box that keeps to the screen: no wider than Qt lets a message box
    // grow, and its text at most a third of the screen high. Control
    // characters in the text show as their pictures.
    static std::unique_ptr<QMessageBox> fitted(
        QMessageBox::Icon icon, const QString& text, const QString& caption);

    // Shows a message with no icon, owned by no window, and returns once it
    // is dismissed: the other windows stay usable meanwhile.
    static void showUnowned(const QString& text, const QString& caption);

    // Shows a box readied for the window system, as told of `owner` where
    // there is one, and returns once it is dismissed.
    static void showUntilDismissed(QDialog& box, QWidget* owner);

    // Gives the keyboard back to the window that had it before a box opened.
    static void reactivate(QWidget* previous);

    // The text of a box that must stay within the screen, broken into lines
    // of at most `width` pixels in the font, as MessageFitting breaks them.
    static QString fittedText(const QString& text, const QFont& font, int width, int lines);
};

} // namespace platform
