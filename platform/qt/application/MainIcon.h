#pragma once

namespace platform {

// The program's main icon ("MAINICON"), an XPM picture the program links
// in, as a resource compiler would put it into the program file. Compiled
// in rather than read as a Qt resource, which would have Qt look through
// its image and icon plug-ins at every start.
extern const char* const* const mainIconXpm;

} // namespace platform
