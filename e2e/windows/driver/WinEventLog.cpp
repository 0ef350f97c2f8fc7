/*
 * Keeps a list of the WinEvents of one process, each with the name, value and role its object
 * reported when the event arrived. listenTo sets the hook, the system then calls heard from the
 * message loop of that thread, and writeAndForget empties the list into JSON. All three must run
 * on that one thread, as the list has no lock.
 */
#include "WinEventLog.h"

#include "Json.h"

#include <oleacc.h>

// The hook's callback gets no pointer of the caller's, so it finds the log here. Only one log can
// listen at a time.
WinEventLog* WinEventLog::listening_ = nullptr;

WinEventLog::~WinEventLog()
{
    if (hook_ != nullptr)
        UnhookWinEvent(hook_);
    listening_ = nullptr;
}

void WinEventLog::listenTo(DWORD process)
{
    if (hook_ != nullptr)
        UnhookWinEvent(hook_);
    heard_.clear();
    listening_ = this;
    // Thread 0 means all threads of the process.
    hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, heard, process, 0, WINEVENT_OUTOFCONTEXT);
}

void CALLBACK WinEventLog::heard(
    HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD time)
{
    if (listening_ == nullptr)
        return;
    Heard entry{event, window, object, child, time, {}, {}, 0};
    // Moves of the caret and the pointer say nothing and come often.
    if (event != EVENT_OBJECT_LOCATIONCHANGE && object != OBJID_CURSOR) {
        IAccessible* accessible = nullptr;
        VARIANT self;
        VariantInit(&self);
        if (SUCCEEDED(AccessibleObjectFromEvent(
                window, static_cast<DWORD>(object), static_cast<DWORD>(child), &accessible, &self))
            && accessible != nullptr) {
            BSTR text = nullptr;
            if (SUCCEEDED(accessible->get_accName(self, &text)) && text != nullptr)
                entry.name.assign(text, SysStringLen(text));
            SysFreeString(text);
            // The first text is freed already; if the next call set nothing, the old pointer would
            // be freed twice.
            text = nullptr;
            if (SUCCEEDED(accessible->get_accValue(self, &text)) && text != nullptr)
                entry.value.assign(text, SysStringLen(text));
            SysFreeString(text);
            VARIANT role;
            VariantInit(&role);
            if (SUCCEEDED(accessible->get_accRole(self, &role)) && role.vt == VT_I4)
                entry.role = role.lVal;
            VariantClear(&role);
            VariantClear(&self);
            accessible->Release();
        }
    }
    listening_->heard_.push_back(std::move(entry));
}

void WinEventLog::writeAndForget(Json& json)
{
    json.beginArray();
    for (const Heard& entry : heard_) {
        json.beginObject();
        json.field("event", static_cast<long long>(entry.event));
        json.field("window", static_cast<long long>(reinterpret_cast<UINT_PTR>(entry.window)));
        json.field("object", static_cast<long long>(entry.object));
        json.field("child", static_cast<long long>(entry.child));
        json.field("time", static_cast<long long>(entry.time));
        json.field("name", std::wstring_view(entry.name));
        json.field("value", std::wstring_view(entry.value));
        json.field("role", static_cast<long long>(entry.role));
        json.endObject();
    }
    json.endArray();
    heard_.clear();
}
