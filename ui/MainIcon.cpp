// The program's main icon, linked into the Qt program; the Windows program
// carries the same picture as its icon resource.
#include "ui/Tirelon.xpm"

#include "application/MainIcon.h"

const char* const* const platform::mainIconXpm = tirelonIconXpm;
