/*
 * Asks a shown form the questions of a screen reader and checks the names, roles, values, places
 * and alerts it answers with. The fixture's static helpers wrap the COM calls: a test fetches an
 * object for a window, asks it by child number, and releases it itself. Painted labels are asked
 * through the form's client object, while the boxes and the button are also reached through their
 * own windows. The derived fixture adds an event hook whose callback runs while the test handles
 * messages, so its tests pump until an alert has been collected.
 */
#include "Desk.h"
#include "ShownForm.h"

#include "text/WideText.h"

#include <oleacc.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// What a screen reader asks through Microsoft Active Accessibility, asked
// the same way from the program's own thread.
class Accessibility : public ShownForm {
protected:
    // COM is entered on the thread that runs the tests. The derived fixture inherits this pair, so
    // it runs for that suite too, and each CoInitialize keeps its own CoUninitialize.
    static void SetUpTestSuite() { CoInitialize(nullptr); }
    static void TearDownTestSuite() { CoUninitialize(); }

    // The result code is dropped: on failure the pointer stays null, which is why callers assert
    // on it first. The caller owns the reference and must release it.
    static IAccessible* objectOf(HWND window, LONG part = OBJID_CLIENT)
    {
        void* object = nullptr;
        AccessibleObjectFromWindow(window, static_cast<DWORD>(part), IID_IAccessible, &object);
        return static_cast<IAccessible*>(object);
    }

    // Active Accessibility takes a child as a VT_I4 variant. CHILDID_SELF, which is 0, asks about
    // the object itself; numbers from 1 ask about its simple elements.
    static VARIANT child(LONG number)
    {
        VARIANT variant{};
        variant.vt = VT_I4;
        variant.lVal = number;
        return variant;
    }

    // Takes ownership of the string and frees it, so the caller must not use it again. A null BSTR
    // is a valid empty string, both here and for SysFreeString.
    static std::wstring taken(BSTR text)
    {
        std::wstring taken = text != nullptr ? std::wstring(text, SysStringLen(text)) : std::wstring();
        SysFreeString(text);
        return taken;
    }

    // A failed call leaves the name null, so it reads as an empty string and shows up in the
    // comparison.
    static std::wstring nameOf(IAccessible& object, LONG number = CHILDID_SELF)
    {
        BSTR name = nullptr;
        object.get_accName(child(number), &name);
        return taken(name);
    }

    // Gives 0, which is no ROLE_SYSTEM constant, when the call fails or the role does not come as
    // a number.
    static LONG roleOf(IAccessible& object, LONG number = CHILDID_SELF)
    {
        VARIANT role{};
        object.get_accRole(child(number), &role);
        return role.vt == VT_I4 ? role.lVal : 0;
    }
};

TEST_F(Accessibility, TheWindowsClientHoldsEveryLabelBoxAndTheButtonInTheFormsOrder)
{
    IAccessible* const client = objectOf(window());
    ASSERT_NE(client, nullptr);
    LONG count = 0;
    client->get_accChildCount(&count);
    ASSERT_EQ(count, 17); // 13 labels, 3 boxes, the button; the frame says nothing
    std::vector<VARIANT> children(static_cast<std::size_t>(count));
    LONG obtained = 0;
    // S_OK means that as many children came as were asked for; fewer would give S_FALSE.
    ASSERT_EQ(AccessibleChildren(client, 0, count, children.data(), &obtained), S_OK);
    ASSERT_EQ(obtained, count);
    std::vector<std::wstring> names;
    std::vector<LONG> roles;
    for (VARIANT& each : children) {
        // A number is a simple element without an object of its own, so its parent is asked about
        // it. Otherwise the child comes as an object, which is asked about itself.
        if (each.vt == VT_I4) {
            names.push_back(nameOf(*client, each.lVal));
            roles.push_back(roleOf(*client, each.lVal));
        } else {
            ASSERT_EQ(each.vt, VT_DISPATCH);
            IAccessible* object = nullptr;
            // QueryInterface adds a reference of its own, so the one that came with the variant
            // can be given up at once, before the assertion that could leave the test.
            each.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&object));
            each.pdispVal->Release();
            ASSERT_NE(object, nullptr);
            names.push_back(nameOf(*object));
            roles.push_back(roleOf(*object));
            object->Release();
        }
    }
    // The labels come first, then the three boxes and the button. The side names stand here twice
    // because each box answers with the name of its label.
    const std::vector<std::wstring> expectedNames{L"Podaj długość, szerokość i wysokość akwarium w cm",
        L"Program oblicza ile litrów wody może pomieścić akwarium o podanych wymiarach", L"Akwarium mieści: ",
        L"?", L"litrów wody", L"Autor - Dulcimo 2003", L"www.dulcimo.example", L"szerokość", L"dłogość",
        L"wysokość", L"cm", L"cm", L"cm", L"dłogość", L"szerokość", L"wysokość", L"OBLICZ !"};
    EXPECT_EQ(names, expectedNames);
    // Thirteen labels, three boxes and one button make the 17 children counted above, in the same
    // order as the names.
    std::vector<LONG> expectedRoles(13, ROLE_SYSTEM_STATICTEXT);
    expectedRoles.insert(
        expectedRoles.end(), {ROLE_SYSTEM_TEXT, ROLE_SYSTEM_TEXT, ROLE_SYSTEM_TEXT, ROLE_SYSTEM_PUSHBUTTON});
    EXPECT_EQ(roles, expectedRoles);
    client->Release();
}

TEST_F(Accessibility, EachBoxIsNamedByItsLabelWithItsWholeTextAsValueAndItsHint)
{
    // Digits, spaces and a letter beyond ASCII show that the value is the text as typed, not a
    // number read from it.
    edit(2).setText("12 ż 3");
    const std::vector<std::pair<int, std::wstring>> boxes{
        {1, L"dłogość"}, {2, L"szerokość"}, {3, L"wysokość"}};
    for (const auto& [number, name] : boxes) {
        IAccessible* const box = objectOf(edit(number).handle());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(nameOf(*box), name);
        BSTR value = nullptr;
        box->get_accValue(child(CHILDID_SELF), &value);
        EXPECT_EQ(taken(value), platform::widened(edit(number).Text()));
        BSTR description = nullptr;
        box->get_accDescription(child(CHILDID_SELF), &description);
        EXPECT_EQ(taken(description), L"TYLKO CYFRY!");
        box->Release();
    }
}

TEST_F(Accessibility, TheButtonGivesItsAccessKey)
{
    // The local variable hides the fixture's method of the same name, hence the explicit this.
    IAccessible* const button = objectOf(this->button().handle());
    ASSERT_NE(button, nullptr);
    BSTR shortcut = nullptr;
    button->get_accKeyboardShortcut(child(CHILDID_SELF), &shortcut);
    EXPECT_EQ(taken(shortcut), L"Alt+O");
    button->Release();
}

TEST_F(Accessibility, ALabelIsFoundWhereItIsAndTheResultAboveItsFrame)
{
    IAccessible* const client = objectOf(window());
    ASSERT_NE(client, nullptr);
    RECT place = label(4).placeOnClient();
    // Hit tests and locations are in screen coordinates. Both corners are mapped, as two points,
    // from the client area to the screen.
    MapWindowPoints(window(), nullptr, reinterpret_cast<POINT*>(&place), 2);
    VARIANT found{};
    // Two pixels inside the label's corner, where the frame lies too: the label has to win.
    client->accHitTest(place.left + 2, place.top + 2, &found);
    // The label comes back as a child number, so its name and place are asked of the client object
    // with that number.
    ASSERT_EQ(found.vt, VT_I4);
    EXPECT_EQ(nameOf(*client, found.lVal), L"?");
    LONG left = 0;
    LONG top = 0;
    LONG width = 0;
    LONG height = 0;
    // The location comes as a corner with width and height, while the rectangle holds right and
    // bottom edges, hence the subtractions below.
    client->accLocation(&left, &top, &width, &height, found);
    EXPECT_EQ(left, place.left);
    EXPECT_EQ(top, place.top);
    EXPECT_EQ(width, place.right - place.left);
    EXPECT_EQ(height, place.bottom - place.top);
    client->Release();
}

// A painted label is answered by the form itself, which must refuse a
// missing out-pointer as COM expects rather than write through it.
TEST_F(Accessibility, APaintedLabelRefusesEveryMissingOutPointer)
{
    IAccessible* const client = objectOf(window());
    ASSERT_NE(client, nullptr);
    const VARIANT label = child(1);
    BSTR text = nullptr;
    LONG number = 0;
    // Each question leaves out one pointer and passes valid ones for the rest, so a refusal can
    // only be due to the missing one. The help topic and the location have several out-pointers
    // and are asked once for each.
    const std::vector<std::pair<const char*, std::function<HRESULT()>>> questions{
        {"name", [&] { return client->get_accName(label, nullptr); }},
        {"value", [&] { return client->get_accValue(label, nullptr); }},
        {"description", [&] { return client->get_accDescription(label, nullptr); }},
        {"role", [&] { return client->get_accRole(label, nullptr); }},
        {"state", [&] { return client->get_accState(label, nullptr); }},
        {"help", [&] { return client->get_accHelp(label, nullptr); }},
        {"help file", [&] { return client->get_accHelpTopic(nullptr, label, &number); }},
        {"help topic", [&] { return client->get_accHelpTopic(&text, label, nullptr); }},
        {"shortcut", [&] { return client->get_accKeyboardShortcut(label, nullptr); }},
        {"default action", [&] { return client->get_accDefaultAction(label, nullptr); }},
        {"left", [&] { return client->accLocation(nullptr, &number, &number, &number, label); }},
        {"top", [&] { return client->accLocation(&number, nullptr, &number, &number, label); }},
        {"width", [&] { return client->accLocation(&number, &number, nullptr, &number, label); }},
        {"height", [&] { return client->accLocation(&number, &number, &number, nullptr, label); }},
    };
    for (const auto& [question, ask] : questions)
        EXPECT_EQ(ask(), E_POINTER) << question;
    // The refused help topic call must not have left a string behind, as nobody would free it.
    EXPECT_EQ(text, nullptr);
    client->Release();
}

// Each result is told as it comes, with the words either side of it, and
// the focus stays where it was.
class Announcements : public Accessibility {
protected:
    void SetUp() override
    {
        Accessibility::SetUp();
        // Set before the hook exists, so that the callback finds the fixture from its first event
        // on.
        heard_ = this;
        // Out of context, events are queued and delivered to this thread while it handles
        // messages. The process id keeps out alerts of other programs.
        hook_ = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_SYSTEM_ALERT, nullptr, &Announcements::alerted,
            GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    }
    void TearDown() override
    {
        // Unhooked before the pointer is cleared, since the callback uses it unchecked.
        UnhookWinEvent(hook_);
        heard_ = nullptr;
        Accessibility::TearDown();
    }

    std::vector<std::wstring> alerts;

private:
    static void CALLBACK alerted(HWINEVENTHOOK, DWORD, HWND window, LONG part, LONG number, DWORD, DWORD)
    {
        IAccessible* object = nullptr;
        VARIANT element{};
        // An event names its source by window, object and child number. This call turns them into
        // an object and the element to ask it about.
        if (AccessibleObjectFromEvent(
                window, static_cast<DWORD>(part), static_cast<DWORD>(number), &object, &element)
            == S_OK) {
            heard_->alerts.push_back(nameOf(*object, element.lVal));
            EXPECT_EQ(roleOf(*object, element.lVal), ROLE_SYSTEM_ALERT);
            object->Release();
        }
    }

    // The hook's callback is a plain function and is handed no pointer of ours, so it reaches the
    // running test through this one.
    static Announcements* heard_;
    HWINEVENTHOOK hook_ = nullptr;
};

Announcements* Announcements::heard_ = nullptr;

TEST_F(Announcements, EachResultIsToldWithTheWordsRoundIt)
{
    // 100 × 50 × 40 is 200000 cubic centimetres, or 200 litres; the second round's single cubic
    // centimetre is 0,001.
    enterSides("100", "50", "40");
    button().click();
    desk::pumpUntil([this] { return !alerts.empty(); });
    enterSides("1", "1", "1");
    button().click();
    // The first alert is still in the list, so the second has come once there is more than one.
    desk::pumpUntil([this] { return alerts.size() > 1; });
    EXPECT_EQ(alerts,
        (std::vector<std::wstring>{
            L"Akwarium mieści: 200 litrów wody", L"Akwarium mieści: 0,001 litrów wody"}));
    EXPECT_EQ(GetFocus(), edit(1).handle());
}

} // namespace
