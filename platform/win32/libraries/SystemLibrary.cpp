/*
 * Loads the named library on construction; a failure leaves module_ null.
 */
#include "libraries/SystemLibrary.h"

namespace platform {

SystemLibrary::SystemLibrary(const wchar_t* name)
    : module_(LoadLibraryW(name))
{
}

} // namespace platform
