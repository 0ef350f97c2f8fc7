/*
 * Looks up four system functions by name at run time and wraps each in a method that hides its COM
 * details. All use starts at get(), which loads on the first call and returns null if anything was
 * not found, so the wrappers call their pointers without checking them.
 */
#include "accessibility/Oleacc.h"

#include "libraries/SystemLibrary.h"

namespace platform {

const Oleacc* Oleacc::get()
{
    static Oleacc libraries;
    // Initialised once, so a failed load is remembered and not tried again.
    static const bool loaded = libraries.load();
    return loaded ? &libraries : nullptr;
}

bool Oleacc::load()
{
    const SystemLibrary oleacc(L"oleacc.dll");
    const SystemLibrary oleaut32(L"oleaut32.dll");
    resultFromObject_ = oleacc.function<ResultFromObject>("LresultFromObject");
    createStandardObject_ = oleacc.function<CreateStandardObject>("CreateStdAccessibleObject");
    objectFromWindow_ = oleacc.function<ObjectFromWindow>("AccessibleObjectFromWindow");
    allocateString_ = oleaut32.function<AllocateString>("SysAllocStringLen");
    return resultFromObject_ != nullptr && createStandardObject_ != nullptr && objectFromWindow_ != nullptr
        && allocateString_ != nullptr;
}

LRESULT Oleacc::resultFromObject(WPARAM flags, IAccessible* object) const
{
    return resultFromObject_(__uuidof(IAccessible), flags, object);
}

IAccessible* Oleacc::standardObject(HWND window, LONG part) const
{
    void* object = nullptr;
    // On success the reference passes to the caller, who must release it.
    if (FAILED(createStandardObject_(window, part, __uuidof(IAccessible), &object)))
        return nullptr;
    return static_cast<IAccessible*>(object);
}

IAccessible* Oleacc::clientObject(HWND window) const
{
    void* object = nullptr;
    if (FAILED(objectFromWindow_(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible), &object)))
        return nullptr;
    return static_cast<IAccessible*>(object);
}

BSTR Oleacc::string(std::wstring_view text) const
{
    // The length is passed, so the text needs no terminating null. The caller owns the BSTR.
    return allocateString_(text.data(), static_cast<UINT>(text.size()));
}

} // namespace platform
