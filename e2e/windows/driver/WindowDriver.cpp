// Reads the windows of other programs on the same Wine desktop for the
// end-to-end tests, and posts them input where X cannot: commands on
// standard input, one JSON answer a line on standard output (Commands.h).
#include "Commands.h"
#include "LineReader.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <objbase.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::wstring widened(const std::string& utf8)
{
    if (utf8.empty())
        return {};
    // The length is passed without a terminator, so the converted text has none either and fills
    // the string exactly.
    const int length = static_cast<int>(utf8.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

// Keeps empty words, so later ones hold their places: "a", two tabs and "b" give "a", "" and "b".
// An empty line gives one empty word.
std::vector<std::wstring> wordsOf(const std::string& line)
{
    std::vector<std::wstring> words;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        words.push_back(widened(line.substr(start, tab - start)));
        if (tab == std::string::npos)
            return words;
        start = tab + 1;
    }
}

void answer(const std::string& json)
{
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    // Through a pipe the output is buffered, and a caller waiting for the answer would wait
    // forever.
    std::fflush(stdout);
}

} // namespace

int main()
{
    // In text mode each line end would be written as CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Commands commands;
    LineReader reader;
    answer(R"({"ok":"ready"})");
    for (;;) {
        HANDLE ready = reader.ready();
        const DWORD woken
            = MsgWaitForMultipleObjectsEx(1, &ready, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        MSG message;
        // Runs before any command is taken, so events already waiting are logged before "events"
        // is answered. Hook calls are delivered from within PeekMessageW.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != FALSE) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // Woken by messages alone; take may be called only when the reader's event is set.
        if (woken != WAIT_OBJECT_0)
            continue;
        const auto line = reader.take();
        if (!line)
            break;
        answer(commands.run(wordsOf(*line)));
    }
    CoUninitialize();
    return 0;
}
