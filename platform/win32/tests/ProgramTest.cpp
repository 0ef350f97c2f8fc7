/*
 * Starts the built program as a process of its own and checks it from outside: its windows, place,
 * taskbar entry, title, loaded libraries, exit code and the resources in its file. A
 * RunningProgram starts it and finds its windows by class and process; tests then post messages or
 * move the mouse and keyboard, and poll until the effect shows, as nothing in the other process
 * happens at once. Most of them finish by closing the program and expecting exit code 0. The paths
 * come from ProgramFiles, which must be filled from the command line before the tests run.
 */
#include "BoxWatcher.h"
#include "Desk.h"
#include "ProgramFiles.h"

#include "behaviour/TitleCases.h"
#include "text/WideText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h> // TOOLTIPS_CLASSW
#include <tlhelp32.h>

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A program started as a user or another program would start it, in the
// same Wine desktop, its windows found by their classes.
class RunningProgram {
public:
    // Starting may fail without an exception; started() tells. With no show command the program
    // gets none at all, which is a case of its own for the startup tests.
    explicit RunningProgram(const std::wstring& file, std::optional<WORD> showCommand = std::nullopt)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (showCommand) {
            // Windows ignores wShowWindow unless this flag is set.
            startup.dwFlags = STARTF_USESHOWWINDOW;
            startup.wShowWindow = *showCommand;
        }
        // The quotes keep a path with spaces together as the first argument. The string is a local
        // one that can be changed, because CreateProcessW may write into the command line it is
        // given.
        std::wstring commandLine = L"\"" + file + L"\"";
        started_ = CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       nullptr, &startup, &process_)
            != FALSE;
        if (started_)
            WaitForInputIdle(process_.hProcess, 10000);
    }

    // Ends the program if it is still running, so a test that stopped early leaves no windows
    // behind for the next. The exit code 99 is not one the tests expect.
    ~RunningProgram()
    {
        if (!started_)
            return;
        // A wait of zero time just asks: WAIT_TIMEOUT means that the process has not ended.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(process_.hProcess, 99);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // A copy would close the same two handles again.
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return started_; }

    // Its first top-level window of a class, once it has one.
    HWND window(const wchar_t* className, bool visible = true) const
    {
        HWND found = nullptr;
        // Searches again and again for up to ten seconds, since the program creates its windows
        // some time after its start. The result stays null if none turns up, so callers check it.
        desk::pumpUntil(
            [&] {
                found = nullptr;
                for (HWND each = FindWindowExW(nullptr, nullptr, className, nullptr); each != nullptr;
                     each = FindWindowExW(nullptr, each, className, nullptr)) {
                    // Other programs may have windows of the same class, above all the class of
                    // dialog boxes, so the window's process must be the one started here.
                    DWORD owner = 0;
                    GetWindowThreadProcessId(each, &owner);
                    // With visible false a hidden window is taken too, as the main window is when
                    // the program starts minimised.
                    if (owner == process_.dwProcessId && (!visible || IsWindowVisible(each))) {
                        found = each;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return found;
    }

    // Whether it has loaded the library of that file name, case aside.
    bool hasLoaded(const wchar_t* library) const
    {
        HANDLE const snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process_.dwProcessId);
        // A failed snapshot throws, so it can't be taken for a library that is not loaded.
        if (snapshot == INVALID_HANDLE_VALUE)
            throw std::runtime_error("no list of the program's libraries");
        MODULEENTRY32W module{};
        // Module32FirstW fails if the size is not set beforehand.
        module.dwSize = sizeof module;
        bool found = false;
        for (BOOL more = Module32FirstW(snapshot, &module); more != FALSE && !found;
             more = Module32NextW(snapshot, &module))
            found = lstrcmpiW(module.szModule, library) == 0;
        CloseHandle(snapshot);
        return found;
    }

    // Its exit code once it has ended, within ten seconds.
    std::optional<DWORD> exitCode() const
    {
        // A program that hangs gives no value. That differs from any code, so comparing the result
        // with 0 fails as it should.
        if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
            return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

class Program : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test's body from running, so no test tries to start
        // an empty path.
        ASSERT_FALSE(ProgramFiles::given().program.empty()) << "no --program=FILE given";
    }
};

// The main window is owned by the TApplication window, which stands for the program in the
// taskbar. The place asked for is the designed one, so the frame is compared in exact pixels: left
// 566, top 118, 424 wide and 318 high.
TEST_F(Program, StartsAtItsDesignedPlaceOwnedByItsTaskbarEntryAndEndsWithZeroWhenClosed)
{
    const RunningProgram program(ProgramFiles::given().program, SW_SHOWNORMAL);
    ASSERT_TRUE(program.started());
    HWND const main = program.window(L"TForm1");
    ASSERT_NE(main, nullptr);
    HWND const entry = program.window(L"TApplication");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(desk::textOf(entry), L"Tirelon");
    EXPECT_EQ(GetWindow(main, GW_OWNER), entry);
    const RECT frame = desk::screenRect(main);
    EXPECT_EQ(frame.left, 566);
    EXPECT_EQ(frame.top, 118);
    EXPECT_EQ(frame.right - frame.left, 424);
    EXPECT_EQ(frame.bottom - frame.top, 318);
    EXPECT_TRUE(desk::pumpUntil([main] { return GetForegroundWindow() == main; }));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

struct StartupRequest {
    const char* name;
    std::optional<WORD> showCommand;
    // The state the program is expected to end up in, which need not be the one the show command
    // asks for.
    enum { Normal, Maximized, Minimized } shown;
};

// Without this overload a failing test would print the parameter as raw bytes. The test library
// finds it because it stands in the same namespace as the type.
void PrintTo(const StartupRequest& request, std::ostream* out)
{
    *out << request.name;
}

class StartupRequests : public Program, public testing::WithParamInterface<StartupRequest> { };

TEST_P(StartupRequests, AreHonouredAsTheClassicPlatformHonoursThem)
{
    const RunningProgram program(ProgramFiles::given().program, GetParam().showCommand);
    // Hidden windows are accepted, since the main window stays hidden in the minimised case. The
    // normal case checks for itself that it becomes visible.
    HWND const main = program.window(L"TForm1", false);
    HWND const entry = program.window(L"TApplication");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(entry, nullptr);
    switch (GetParam().shown) {
    case StartupRequest::Maximized:
        EXPECT_TRUE(desk::pumpUntil([main] { return IsZoomed(main) != FALSE; }));
        break;
    // Minimised means that the entry's window is an icon and the main window is hidden, not that
    // the main window is an icon itself.
    case StartupRequest::Minimized:
        EXPECT_TRUE(desk::pumpUntil([entry] { return IsIconic(entry) != FALSE; }));
        EXPECT_FALSE(IsWindowVisible(main));
        EXPECT_NE(GetForegroundWindow(), main);
        break;
    case StartupRequest::Normal: {
        ASSERT_TRUE(desk::pumpUntil([main] { return IsWindowVisible(main) != FALSE; }));
        EXPECT_FALSE(IsZoomed(main));
        EXPECT_FALSE(IsIconic(entry));
        const RECT frame = desk::screenRect(main);
        EXPECT_EQ(frame.left, 566);
        EXPECT_EQ(frame.top, 118);
        break;
    }
    }
    // The close goes to the entry and not to the main window, so it works the same way whether the
    // program came up minimised or not.
    PostMessageW(entry, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

// Of the two minimised requests, just the one without activation is kept. The plain one comes out
// normal, and so does a request to start hidden.
INSTANTIATE_TEST_SUITE_P(ShowCommands, StartupRequests,
    testing::Values(StartupRequest{"maximised", SW_SHOWMAXIMIZED, StartupRequest::Maximized},
        StartupRequest{"minimised without activation", SW_SHOWMINNOACTIVE, StartupRequest::Minimized},
        StartupRequest{"minimised", SW_SHOWMINIMIZED, StartupRequest::Normal},
        StartupRequest{"hidden", SW_HIDE, StartupRequest::Normal},
        StartupRequest{"none given", std::nullopt, StartupRequest::Normal}));

TEST_F(Program, TheTaskbarEntryMinimisesAndRestoresTheWholeProgramAndItsCloseEndsIt)
{
    const RunningProgram program(ProgramFiles::given().program);
    HWND const main = program.window(L"TForm1");
    HWND const entry = program.window(L"TApplication");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(entry, nullptr);
    PostMessageW(entry, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    // Both effects of minimising are waited for before the restore is asked for. Otherwise the
    // check for a visible main window could pass on the state from before.
    EXPECT_TRUE(desk::pumpUntil([entry] { return IsIconic(entry) != FALSE; }));
    EXPECT_TRUE(desk::pumpUntil([main] { return IsWindowVisible(main) == FALSE; }));
    PostMessageW(entry, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(desk::pumpUntil([main] { return IsWindowVisible(main) != FALSE; }));
    EXPECT_FALSE(IsIconic(entry));
    EXPECT_TRUE(desk::pumpUntil([main] { return GetForegroundWindow() == main; }));
    PostMessageW(entry, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

// The desktop's taskbar button for a window.
HWND taskbarButton(HWND window)
{
    // The taskbar's children are gone through for the one whose control id equals the window's
    // handle, which is how a button here names its window. A hidden button is passed over, so null
    // means that the program has no button to click.
    HWND const taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
    for (HWND each = FindWindowExW(taskbar, nullptr, nullptr, nullptr); each != nullptr;
         each = FindWindowExW(taskbar, each, nullptr, nullptr))
        if (GetWindowLongPtrW(each, GWLP_ID) == reinterpret_cast<LONG_PTR>(window) && IsWindowVisible(each))
            return each;
    return nullptr;
}

// A window of another program, brought to the front.
class OtherProgram {
public:
    // The window belongs to the test's own process, which to the started program is another one.
    // It takes the foreground at once, though callers still wait for that to show.
    OtherProgram()
        : window_(CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 200,
            100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr))
    {
        SetForegroundWindow(window_);
    }
    ~OtherProgram() { DestroyWindow(window_); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    HWND handle() const { return window_; }

private:
    HWND window_;
};

struct WayBack {
    const char* name;
    // Takes the program away from the front while its box waits, and
    // brings it back to its taskbar entry's window.
    void (*leaveAndComeBack)(HWND entry, HWND main, HWND box);
};

void PrintTo(const WayBack& way, std::ostream* out)
{
    *out << way.name;
}

// If there is no button the check ends this helper alone, and the calling test goes on to its own
// checks.
void clickTaskbarButton(HWND entry)
{
    HWND const button = taskbarButton(entry);
    ASSERT_NE(button, nullptr);
    desk::click(desk::centreOf(desk::screenRect(button)));
}

class WhileTheErrorBoxWaits : public Program, public testing::WithParamInterface<WayBack> { };

// The box must get the keyboard, not merely lie in front. That is checked in three steps: the box
// is the foreground window, its button has the focus, and Enter closes it.
TEST_P(WhileTheErrorBoxWaits, ComingBackGivesTheKeyboardToTheBox)
{
    const RunningProgram program(ProgramFiles::given().program);
    HWND const main = program.window(L"TForm1");
    HWND const entry = program.window(L"TApplication");
    ASSERT_NE(main, nullptr);
    ASSERT_NE(entry, nullptr);
    SetWindowTextW(GetDlgItem(main, 1), L"abc"); // Edit1: the conversion fails
    // Posted, since a sent click would not return until the error box had been answered, and the
    // test itself has to answer it.
    PostMessageW(GetDlgItem(main, 4), BM_CLICK, 0, 0);
    // #32770 is the class Windows gives to dialog boxes, message boxes included.
    HWND const box = program.window(L"#32770");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(desk::pumpUntil([box] { return GetForegroundWindow() == box; }));

    GetParam().leaveAndComeBack(entry, main, box);
    EXPECT_TRUE(desk::pumpUntil([box] { return IsWindowVisible(box) != FALSE; }));
    EXPECT_TRUE(desk::pumpUntil([box] { return GetForegroundWindow() == box; }));
    EXPECT_TRUE(desk::pumpUntil([box] {
        // The focus belongs to a thread of the other process, so it is asked for by thread id. The
        // window found is the OK button, whose parent must be the box.
        GUITHREADINFO keyboard{};
        keyboard.cbSize = sizeof keyboard;
        GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &keyboard);
        return GetParent(keyboard.hwndFocus) == box;
    })) << "the keyboard is in the box";
    desk::press(VK_RETURN);
    EXPECT_TRUE(desk::pumpUntil([box] { return IsWindow(box) == FALSE; }));
    EXPECT_TRUE(desk::pumpUntil([main] { return GetForegroundWindow() == main; }));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

// Each way back ends at the taskbar entry's window, not at the box. The program has to pass the
// activation on to the box by itself.
INSTANTIATE_TEST_SUITE_P(TaskbarEntry, WhileTheErrorBoxWaits,
    testing::Values(WayBack{"another program in front, then the taskbar button",
                        [](HWND entry, HWND, HWND) {
                            const OtherProgram other;
                            ASSERT_TRUE(desk::pumpUntil(
                                [&other] { return GetForegroundWindow() == other.handle(); }));
                            clickTaskbarButton(entry);
                            // The other window must have lost the front before the lambda ends and
                            // destroys it. Otherwise its destruction could bring the program back,
                            // and not the taskbar button.
                            desk::pumpUntil([&other] { return GetForegroundWindow() != other.handle(); });
                        }},
        WayBack{"another program in front, then the entry brought to the front as Alt+Tab brings it",
            [](HWND entry, HWND, HWND) {
                const OtherProgram other;
                ASSERT_TRUE(desk::pumpUntil([&other] { return GetForegroundWindow() == other.handle(); }));
                SetForegroundWindow(entry);
                desk::pumpUntil([&other] { return GetForegroundWindow() != other.handle(); });
            }},
        WayBack{"minimised, its box hidden with it", [](HWND entry, HWND main, HWND box) {
                    PostMessageW(entry, WM_SYSCOMMAND, SC_MINIMIZE, 0);
                    EXPECT_TRUE(desk::pumpUntil([entry] { return IsIconic(entry) != FALSE; }));
                    EXPECT_TRUE(desk::pumpUntil([main] { return IsWindowVisible(main) == FALSE; }));
                    // The box has to go with the rest of the program. It is hidden and not closed:
                    // the test later expects the same handle to be visible again.
                    EXPECT_TRUE(desk::pumpUntil([box] { return IsWindowVisible(box) == FALSE; }));
                    clickTaskbarButton(entry);
                    EXPECT_TRUE(desk::pumpUntil([main] { return IsWindowVisible(main) != FALSE; }));
                }}));

// The zero message does not block the main window, so the program can be closed while it is up.
// The click's handler is still waiting in the box then, and the program must get out of it and end
// as usual.
TEST_F(Program, ClosedWhileTheZeroMessageWaitsItEndsWithZero)
{
    const RunningProgram program(ProgramFiles::given().program);
    HWND const main = program.window(L"TForm1");
    ASSERT_NE(main, nullptr);
    PostMessageW(GetDlgItem(main, 4), BM_CLICK, 0, 0); // BitBtn1, with the three zeros
    ASSERT_NE(program.window(L"#32770"), nullptr);
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

// Most starts never show a hint: the common controls, which only the
// hints' tooltip needs, are loaded with it, once the pointer comes to a box.
TEST_F(Program, LoadsTheCommonControlsOnlyOnceThePointerComesToABox)
{
    // The pointer is parked in the corner of the screen first. If it lay where the window opens,
    // with its left edge at 566 and its top at 118, the tooltip could be created too early.
    desk::moveTo({4, 4});
    const RunningProgram program(ProgramFiles::given().program);
    HWND const main = program.window(L"TForm1");
    ASSERT_NE(main, nullptr);
    // Finding a library that must be there shows that the list can be read, which gives the next
    // line's "not loaded" its meaning.
    ASSERT_TRUE(program.hasLoaded(L"user32.dll"));
    EXPECT_FALSE(program.hasLoaded(L"comctl32.dll"));
    desk::moveTo(desk::centreOf(desk::screenRect(GetDlgItem(main, 2)))); // Edit2
    // The tooltip is looked for even while hidden, as it can exist before it shows anything.
    // Waiting for it also gives the library time to load.
    EXPECT_NE(program.window(TOOLTIPS_CLASSW, false), nullptr);
    EXPECT_TRUE(program.hasLoaded(L"comctl32.dll"));
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

} // namespace

namespace behaviour {

// Stands in the namespace of TitleCase, because the test library looks for the overload there and
// would not find one in the unnamed namespace.
void PrintTo(const TitleCase& each, std::ostream* out)
{
    *out << each.file;
}

} // namespace behaviour

namespace {

// The title depends on the name of the program's file, so each case runs a copy under another
// name.
class StartedFrom : public Program, public testing::WithParamInterface<behaviour::TitleCase> { };

TEST_P(StartedFrom, AFileTheProgramTakesItsTitleFrom)
{
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    // The path of the temporary folder ends with a backslash, so the file's name can follow
    // directly.
    const std::wstring copy = std::wstring(folder) + platform::widened(GetParam().file);
    const std::wstring title = platform::widened(GetParam().title);
    // FALSE lets the copy replace one left over from an earlier run.
    ASSERT_TRUE(CopyFileW(ProgramFiles::given().program.c_str(), copy.c_str(), FALSE));
    {
        // The inner block ends the program and closes its handles before the copy is deleted.
        // Windows does not delete a file that is still running.
        const RunningProgram program(copy);
        ASSERT_TRUE(program.started());
        HWND const main = program.window(L"TForm1");
        HWND const entry = program.window(L"TApplication");
        ASSERT_NE(main, nullptr);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(desk::textOf(entry), title);
        // A side that is not a number brings up the error box, whose caption must be the same
        // title as the taskbar entry's.
        SetWindowTextW(GetDlgItem(main, 1), L"a"); // Edit1
        PostMessageW(GetDlgItem(main, 4), BM_CLICK, 0, 0); // BitBtn1
        HWND const box = program.window(L"#32770");
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(BoxWatcher::read(box).caption, title);
        // Both messages are posted to the same program in this order, so the box is answered
        // before the main window is asked to close.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        PostMessageW(main, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.exitCode(), 0U);
    }
    DeleteFileW(copy.c_str());
}

INSTANTIATE_TEST_SUITE_P(Titles, StartedFrom, testing::ValuesIn(behaviour::titleCases()));

// A text of the file's version block in Polish and code page 1250.
std::wstring versionText(const std::vector<BYTE>& block, const wchar_t* name)
{
    // VerQueryValueW copies nothing: text points into block. The characters are put into a string
    // of their own on return, so the result outlives the block.
    void* text = nullptr;
    UINT length = 0;
    // The folder's name holds the language and the code page in hexadecimal: 0415 is Polish, and
    // 04E2 is 1250.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\041504E2\\") + name;
    // A name the block does not have gives an empty string, so a missing entry fails the
    // comparison in the test instead of reading through a null pointer.
    if (VerQueryValueW(block.data(), path.c_str(), &text, &length) == FALSE || length == 0)
        return {};
    return static_cast<const wchar_t*>(text);
}

TEST_F(Program, ItsFileCarriesItsIconFormDescriptionGlyphAndVersionInPolishAndNoManifest)
{
    const std::wstring& program = ProgramFiles::given().program;
    // Loaded this way the file serves for its resources alone; none of its code runs.
    HMODULE const file
        = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(file, nullptr);
    // The language is part of each search below, so a resource stored under a different language
    // does not count as the right one.
    const WORD polish = MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT);
    const struct {
        const char* label;
        const wchar_t* name;
        const wchar_t* type;
    } resources[] = {{"the icon", L"MAINICON", MAKEINTRESOURCEW(14)}, // RT_GROUP_ICON
        {"the form", L"TFORM1", MAKEINTRESOURCEW(10)}, // RT_RCDATA
        {"the glyph", L"BBHELP", MAKEINTRESOURCEW(2)}, // RT_BITMAP
        {"the version", MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(16)}}; // RT_VERSION
    for (const auto& resource : resources)
        EXPECT_NE(FindResourceExW(file, resource.type, resource.name, polish), nullptr)
            << resource.label << " is not Polish";
    // These are the ids under which Windows itself looks for a manifest in a program or a library.
    for (const int manifest : {1, 2, 3})
        EXPECT_EQ(
            FindResourceW(file, MAKEINTRESOURCEW(manifest), MAKEINTRESOURCEW(24)), nullptr); // RT_MANIFEST
    FreeLibrary(file);

    // The size is 0 if the file has no version block, so the vector is empty and the next check
    // stops the test.
    std::vector<BYTE> block(GetFileVersionInfoSizeW(program.c_str(), nullptr));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    EXPECT_EQ(versionText(block, L"FileDescription"), L"Kalkulator pojemności akwarium");
    EXPECT_EQ(versionText(block, L"LegalCopyright"), L"© 2003 Dulcimo");
    EXPECT_EQ(versionText(block, L"CompanyName"), L"Dulcimo");
    EXPECT_EQ(versionText(block, L"ProductName"), L"Tirelon");
}

// The missing form is an error like any other: a box with the program's title, here its file's
// name, then the error's sentence and one OK button. Answering it ends the program with 0 and not
// with a code for failure.
TEST_F(Program, WithoutItsFormDescriptionItSaysSoLikeAnyErrorAndEndsWithZero)
{
    ASSERT_FALSE(ProgramFiles::given().withoutForm.empty()) << "no --program-without-form=FILE given";
    const RunningProgram program(ProgramFiles::given().withoutForm);
    HWND const box = program.window(L"#32770");
    ASSERT_NE(box, nullptr);
    const BoxWatcher::Box shown = BoxWatcher::read(box);
    EXPECT_EQ(shown.caption, L"program_without_form");
    EXPECT_EQ(shown.text, L"Resource TFORM1 not found.");
    EXPECT_EQ(shown.buttons, std::vector<std::wstring>{L"OK"});
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(program.exitCode(), 0U);
}

} // namespace
