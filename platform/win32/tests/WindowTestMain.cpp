// The window tests run in one program with its application object, as the
// real program has one: its own window owns the forms and its error display
// shows their errors.
#include "ProgramFiles.h"

#include "application/TApplication.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    ProgramFiles::take(argc, argv);
    const auto application = platform::TApplication::create(argv[0]);
    return RUN_ALL_TESTS();
}
