#pragma once

#include <QAccessibleWidget>

namespace platform {

class FormClient;

// What a screen reader learns of the window's content. A look-up at a point
// finds the component on top there, as the eye sees it: components are
// painted in their order, so a later one (a label inside a frame) lies
// above an earlier one that covers it. Qt's own look-up takes the first.
class FormClientAccessible : public QAccessibleWidget {
public:
    explicit FormClientAccessible(FormClient* client);

    QAccessibleInterface* childAt(int x, int y) const override;
};

} // namespace platform
