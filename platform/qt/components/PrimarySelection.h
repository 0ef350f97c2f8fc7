#pragma once

#include <QMimeData>
#include <QPointer>
#include <QString>

#include <functional>

namespace platform {

// A box's selection offered as the X11 primary selection, so that a middle
// click elsewhere pastes it. The text is read from the box only when a
// program asks for it: selecting with Shift+Right through millions of
// characters copies nothing. Where the window system has no primary
// selection, nothing is offered.
class PrimarySelection {
public:
    // `selectedText` gives what the box has selected at the time of asking.
    explicit PrimarySelection(std::function<QString()> selectedText);
    ~PrimarySelection();
    PrimarySelection(const PrimarySelection&) = delete;
    PrimarySelection& operator=(const PrimarySelection&) = delete;

    // The person selected: from now on the box's selection is offered.
    void offer();
    // The selection is about to go without being edited (the caret moves,
    // the focus leaves, a middle click pastes): what it holds stays offered.
    void keep();
    // The selection is gone: nothing of the box is offered any more.
    void withdraw();

private:
    std::function<QString()> selectedText_;
    // What is on offer, while it still is: the clipboard deletes it once
    // another program or box takes the selection over.
    QPointer<QMimeData> offered_;
};

} // namespace platform
