/*
 * Picks the two program paths out of the command line and keeps them as Windows paths in one
 * shared object; take() has to run before a test reads given().
 */
#include "ProgramFiles.h"

#include "text/WideText.h"

#include <cstring>

namespace {

// A path of this machine as Wine names it: on drive Z:, with backslashes.
std::wstring windowsPath(const char* path)
{
    std::wstring converted = platform::widened(path);
    for (wchar_t& character : converted)
        if (character == L'/')
            character = L'\\';
    // "/tmp/a.exe" becomes "Z:\tmp\a.exe"; a relative path gets no drive.
    return path[0] == '/' ? L"Z:" + converted : converted;
}

} // namespace

ProgramFiles& ProgramFiles::given()
{
    static ProgramFiles files;
    return files;
}

void ProgramFiles::take(int& argc, char** argv)
{
    // argv[0] stays, and kept never overtakes i, so arguments shift down in place.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--program=", 10) == 0)
            given().program = windowsPath(argv[i] + 10);
        else if (std::strncmp(argv[i], "--program-without-form=", 23) == 0)
            given().withoutForm = windowsPath(argv[i] + 23);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}
