/*
 * Keeps the one provider the components consult: a borrowed pointer, null while none is installed.
 */
#include "components/AccessibleProvider.h"

namespace platform {

AccessibleProvider* AccessibleProvider::installed_ = nullptr;

void AccessibleProvider::install(AccessibleProvider* provider)
{
    installed_ = provider;
}

AccessibleProvider* AccessibleProvider::installed()
{
    return installed_;
}

} // namespace platform
