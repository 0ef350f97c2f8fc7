#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace platform {

// The system's fonts the components draw in: one font object for each face
// and character height, made when first asked for and shared by every
// component that asks for it, deleted once none holds it. Each font object
// is realised, measured and cached by the system once, not once per
// component.
class SharedFonts {
public:
    // The font of that face whose character height (the cell less its
    // internal leading) is that many pixels, of the default character set,
    // so that the face's strike for the user's code page is chosen.
    static std::shared_ptr<HFONT__> font(const std::string& face, int height);
};

} // namespace platform
