/*
 * Finds the component at a point by asking the children from last to first, passing over invisible
 * ones, and gives null where none of them lies there.
 */
#include "accessibility/FormClientAccessible.h"

#include "components/FormClient.h"

namespace platform {

FormClientAccessible::FormClientAccessible(FormClient* client)
    : QAccessibleWidget(client, QAccessible::Client)
{
}

QAccessibleInterface* FormClientAccessible::childAt(int x, int y) const
{
    for (int i = childCount() - 1; i >= 0; --i) {
        QAccessibleInterface* component = child(i);
        if (component != nullptr && !component->state().invisible && component->rect().contains(x, y))
            return component;
    }
    return nullptr;
}

} // namespace platform
