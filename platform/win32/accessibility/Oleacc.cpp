#include "accessibility/Oleacc.h"

namespace platform {

namespace {

// Through the one function type GCC takes as a stand-in for any other.
template <class Function> Function function(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace

const Oleacc* Oleacc::get()
{
    static Oleacc libraries;
    static const bool loaded = libraries.load();
    return loaded ? &libraries : nullptr;
}

bool Oleacc::load()
{
    HMODULE const oleacc = LoadLibraryW(L"oleacc.dll");
    HMODULE const oleaut32 = LoadLibraryW(L"oleaut32.dll");
    if (oleacc == nullptr || oleaut32 == nullptr)
        return false;
    resultFromObject_ = function<ResultFromObject>(oleacc, "LresultFromObject");
    createStandardObject_ = function<CreateStandardObject>(oleacc, "CreateStdAccessibleObject");
    objectFromWindow_ = function<ObjectFromWindow>(oleacc, "AccessibleObjectFromWindow");
    allocateString_ = function<AllocateString>(oleaut32, "SysAllocStringLen");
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
    return allocateString_(text.data(), static_cast<UINT>(text.size()));
}

} // namespace platform
