#pragma once

#include <string>

// The programs the tests start, as the test program was told on its
// command line (--program=FILE, --program-without-form=FILE), as
// Windows paths.
struct ProgramFiles {
    std::wstring program;
    std::wstring withoutForm;

    static ProgramFiles& given();
    // Takes the arguments that name them out of the command line.
    static void take(int& argc, char** argv);
};
