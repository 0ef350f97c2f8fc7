/*
 * Checks how startupShowFor maps show commands: two have a state of their own, the others listed
 * give Normal.
 */
#include "application/StartupShow.h"

#include <gtest/gtest.h>

namespace {

using platform::StartupShow;
using platform::startupShowFor;

TEST(StartupShow, OnlyMaximisedAndMinimisedWithoutActivationAreHonoured)
{
    EXPECT_EQ(startupShowFor(true, SW_SHOWMAXIMIZED), StartupShow::Maximized);
    EXPECT_EQ(startupShowFor(true, SW_SHOWMINNOACTIVE), StartupShow::Minimized);
    for (const int other : {SW_HIDE, SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWNOACTIVATE, SW_SHOW, SW_MINIMIZE,
             SW_SHOWNA, SW_RESTORE, SW_SHOWDEFAULT, SW_FORCEMINIMIZE})
        EXPECT_EQ(startupShowFor(true, static_cast<WORD>(other)), StartupShow::Normal) << other;
    // With false as first argument, even a command that otherwise counts gives Normal.
    EXPECT_EQ(startupShowFor(false, SW_SHOWMAXIMIZED), StartupShow::Normal);
}

} // namespace
