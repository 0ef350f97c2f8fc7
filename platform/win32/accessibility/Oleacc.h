#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>

namespace platform {

// The system's accessibility libraries, loaded when a screen reader first
// asks for an accessible object, so that a program nobody reads with one
// never loads them: oleacc for the system's own accessible objects and
// for handing ours over, oleaut32 for the strings they speak in.
class Oleacc {
public:
    // The libraries, or null where the system lacks them.
    static const Oleacc* get();

    // What a window answers WM_GETOBJECT with, to hand the object over.
    LRESULT resultFromObject(WPARAM flags, IAccessible* object) const;
    // The system's own object for a window's part (OBJID_CLIENT, OBJID_WINDOW), referenced; null if none.
    IAccessible* standardObject(HWND window, LONG part) const;
    // The object a window gives for its client area, as it answers WM_GETOBJECT; referenced.
    IAccessible* clientObject(HWND window) const;
    BSTR string(std::wstring_view text) const;

private:
    using ResultFromObject = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
    using CreateStandardObject = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
    using ObjectFromWindow = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    using AllocateString = BSTR(WINAPI*)(const OLECHAR*, UINT);

    Oleacc() = default;
    bool load();

    ResultFromObject resultFromObject_ = nullptr;
    CreateStandardObject createStandardObject_ = nullptr;
    ObjectFromWindow objectFromWindow_ = nullptr;
    AllocateString allocateString_ = nullptr;
};

} // namespace platform
