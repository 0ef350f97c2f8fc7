#include "accessibility/AccessibleFactory.h"

#include "accessibility/EditAccessible.h"
#include "components/ScreenReaderNotice.h"
#include "components/TEdit.h"
#include "components/TForm.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

QAccessibleInterface* componentAccessible(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<TForm*>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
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
}

} // namespace platform
