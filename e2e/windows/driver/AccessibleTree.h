#pragma once

#include <oleacc.h>

class Json;

// What a screen reader finds in a window through Microsoft Active
// Accessibility: each object's name, role, value, description, state and
// place, and its children, as one JSON tree.
class AccessibleTree {
public:
    // The tree of the window's client area (OBJID_CLIENT).
    static void writeWindow(Json& json, HWND window);
    // One object, or one simple element of it (child not CHILDID_SELF).
    static void writeObject(Json& json, IAccessible& object, long child, int depth);
};
