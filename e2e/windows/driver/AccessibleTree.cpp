/*
 * Walks the accessible objects of a window's client area and writes each as a JSON object with its
 * children nested inside. writeWindow gets the root and hands it to writeObject, which recurses. A
 * child with an object of its own is asked directly, a simple element through its parent by child
 * id. A question that fails leaves a null, or no field at all, and the walk goes on.
 */
#include "AccessibleTree.h"

#include "Json.h"

#include <string>
#include <vector>

namespace {

// The form's boxes hold their own client objects; deeper than this there
// is nothing a check looks at.
constexpr int deepest = 4;

VARIANT childVariant(long child)
{
    VARIANT variant;
    VariantInit(&variant);
    variant.vt = VT_I4;
    variant.lVal = child;
    return variant;
}

// One of the object's texts, asked with `ask`, or null where it has none.
template <typename Ask> void writeString(Json& json, std::string_view key, Ask ask)
{
    BSTR text = nullptr;
    // Success alone is not enough: S_FALSE counts as success too and comes without a text.
    if (SUCCEEDED(ask(&text)) && text != nullptr)
        json.field(key, std::wstring_view(text, SysStringLen(text)));
    else
        json.name(key).null();
    SysFreeString(text);
}

} // namespace

void AccessibleTree::writeWindow(Json& json, HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object)))
        || object == nullptr) {
        json.null();
        return;
    }
    writeObject(json, *object, CHILDID_SELF, 0);
    object->Release();
}

void AccessibleTree::writeObject(Json& json, IAccessible& object, long child, int depth)
{
    const VARIANT self = childVariant(child);
    json.beginObject();
    json.field("child", static_cast<long long>(child));
    writeString(json, "name", [&](BSTR* text) { return object.get_accName(self, text); });
    writeString(json, "value", [&](BSTR* text) { return object.get_accValue(self, text); });
    writeString(json, "description", [&](BSTR* text) { return object.get_accDescription(self, text); });
    VARIANT role;
    VariantInit(&role);
    // A role may also come as a string; then both role fields are left out.
    if (SUCCEEDED(object.get_accRole(self, &role)) && role.vt == VT_I4) {
        json.field("role", static_cast<long long>(role.lVal));
        wchar_t roleText[128]{};
        GetRoleTextW(static_cast<DWORD>(role.lVal), roleText, 128);
        json.field("roleText", std::wstring_view(roleText));
    }
    VariantClear(&role);
    VARIANT state;
    VariantInit(&state);
    // The detour through unsigned long keeps a state with the top bit set positive: 0x80000000 is
    // written as 2147483648.
    if (SUCCEEDED(object.get_accState(self, &state)) && state.vt == VT_I4)
        json.field("state", static_cast<long long>(static_cast<unsigned long>(state.lVal)));
    VariantClear(&state);
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    if (SUCCEEDED(object.accLocation(&left, &top, &width, &height, self))) {
        json.name("location")
            .beginArray()
            .value(static_cast<long long>(left))
            .value(static_cast<long long>(top));
        json.value(static_cast<long long>(width)).value(static_cast<long long>(height)).endArray();
    }

    long count = 0;
    // Simple elements have no children of their own. The root is at depth 0, so objects at depth 4
    // are still written, but without their children.
    if (child == CHILDID_SELF && depth < deepest && SUCCEEDED(object.get_accChildCount(&count))
        && count > 0) {
        std::vector<VARIANT> children(static_cast<std::size_t>(count));
        long obtained = 0;
        json.name("children").beginArray();
        if (SUCCEEDED(AccessibleChildren(&object, 0, count, children.data(), &obtained))) {
            for (long index = 0; index < obtained; ++index) {
                VARIANT& each = children[static_cast<std::size_t>(index)];
                IAccessible* own = nullptr;
                // QueryInterface adds a reference of its own, released below; the one held by the
                // VARIANT is given back by VariantClear.
                if (each.vt == VT_DISPATCH && each.pdispVal != nullptr
                    && SUCCEEDED(
                        each.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&own)))) {
                    writeObject(json, *own, CHILDID_SELF, depth + 1);
                    own->Release();
                } else if (each.vt == VT_I4) {
                    // A bare number is a simple element's id, which means something only to this
                    // parent object.
                    writeObject(json, object, each.lVal, depth + 1);
                }
                VariantClear(&each);
            }
        }
        json.endArray();
    }
    json.endObject();
}
