#include "accessibility/AccessibleFactory.h"

#include "accessibility/EditAccessible.h"
#include "accessibility/EditAccessibleEvents.h"
#include "accessibility/FormClientAccessible.h"
#include "accessibility/HintAccessible.h"
#include "components/FormClient.h"
#include "components/ScreenReaderNotice.h"
#include "components/TEdit.h"
#include "components/TForm.h"
#include "hints/HintWindow.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// A form is a window, not the scrolling pane it is made of, and its content
// is looked up at a point as it is painted; a box is read whole; a notice
// is a notification; the hint window is a tool tip.
QAccessibleInterface* componentAccessible(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    if (auto* client = qobject_cast<FormClient*>(object))
        return new FormClientAccessible(client);
    if (auto* hint = qobject_cast<HintWindow*>(object))
        return new HintAccessible(hint);
    if (auto* edit = qobject_cast<TEdit*>(object))
        return new EditAccessible(edit);
    if (auto* notice = qobject_cast<ScreenReaderNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

} // namespace

void AccessibleFactory::install()
{
    QAccessible::installFactory(componentAccessible);
    static EditAccessibleEvents editEvents;
    EditScreenReader::install(&editEvents);
}

} // namespace platform
