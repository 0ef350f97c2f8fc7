/*
 * Plays a form's window for the tests: it loads the form, moves the focus and turns key presses
 * into clicks or typing. Loading builds the tab order from the client's components, and binding,
 * the first focus and the Tab keys all work from that list. A key press is first given its meaning
 * from the focused component and the access keys, then acted on. The tab order and the focus are
 * plain pointers to components the client owns.
 */
#include "components/TForm.h"

#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "messages/ErrorDisplay.h"
#include "rules/AccessKey.h"
#include "rules/FocusOrder.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

namespace {

// The mapping given to AccessKey::matches; characters from 0x80 up are returned unchanged, as
// std::toupper is not defined for values beyond an unsigned char.
char16_t upperCase(char16_t character)
{
    return character < 0x80 ? static_cast<char16_t>(std::toupper(character)) : character;
}

// The test platform's keys are ASCII, and so are the captions whose access
// keys they press.
std::u16string asciiWidened(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace

TForm::TForm()
    : client_(std::make_unique<FormClient>())
{
}

TForm::~TForm() = default;

void TForm::loadForm(const Handlers& handlers)
{
    load(handlers);
}

// Nothing to apply here: the window's properties stay on the client, where they can be read by
// name.
void TForm::applyWindowProperties() { }

void TForm::scaleForDensity()
{
    // The test platform's screen is at the density the form was designed at.
}

void TForm::arrangeTabOrder()
{
    // Starts afresh, so that loading again does not list components twice.
    tabOrder_.clear();
    // Names that match no component, or one that takes no focus, are passed over.
    for (const std::string& name : client_->tabStops())
        if (TControl* component = client_->findComponent(name);
            component != nullptr && component->takesFocus())
            tabOrder_.push_back(component);
    // Components without a place of their own follow, in the form's order.
    for (const auto& component : client_->components())
        if (component->takesFocus()
            && std::find(tabOrder_.begin(), tabOrder_.end(), component.get()) == tabOrder_.end())
            tabOrder_.push_back(component.get());
}

void TForm::makeComponents() { }

// Relies on arrangeTabOrder having run. Buttons take the focus, so the tab order holds those of
// the form, and labels and bevels need no look.
void TForm::bindEvents(const Handlers& handlers)
{
    for (TControl* component : tabOrder_)
        if (auto* button = dynamic_cast<TBitBtn*>(component))
            button->setClickHandler(handlerNamed(handlers, button->onClick()));
}

std::string TForm::onCreate() const
{
    // Empty where the description gives no OnCreate or gives it as something other than text.
    return client_->propertyOr<std::string>("OnCreate", {});
}

void TForm::runGuarded(const std::function<void()>& handler)
{
    ErrorDisplay::guard(handler);
}

void TForm::showDesigned()
{
    shown_ = true;
    // A focus set earlier, for instance by the OnCreate handler, is kept; otherwise the first
    // component in the tab order gets it as if by keyboard, so a box there has its text selected.
    if (focused_ == nullptr && !tabOrder_.empty())
        focusByKeyboard(*tabOrder_.front());
}

void TForm::announce(std::string_view text)
{
    announcements_.emplace_back(text);
}

// Leaves a box's selection as it is, unlike focusByKeyboard, so what is typed next is added to the
// text unless the text was already selected.
void TForm::focus(TControl& component)
{
    focused_ = &component;
}

void TForm::focusByKeyboard(TControl& component)
{
    focused_ = &component;
    if (auto* box = dynamic_cast<TEdit*>(&component))
        box->selectAll();
}

void TForm::selectNext(bool forward)
{
    // Gives end() when nothing has the focus or the focused component is not in the tab order;
    // FocusOrder::next then gets no current position. With the focus on the second of three
    // components it gets 1.
    const auto current = std::find(tabOrder_.begin(), tabOrder_.end(), focused_);
    const std::optional<std::size_t> next = FocusOrder::next(
        tabOrder_.size(), [](std::size_t) { return true; },
        current == tabOrder_.end()
            ? std::nullopt
            : std::optional<std::size_t>(static_cast<std::size_t>(current - tabOrder_.begin())),
        forward);
    // Without a next component the focus stays where it is.
    if (next)
        focusByKeyboard(*tabOrder_[*next]);
}

// Looks through the components in the form's order, so of two buttons with the same access key the
// first answers.
TBitBtn* TForm::buttonWithAccessKey(char key) const
{
    const std::u16string typed(1, static_cast<char16_t>(key));
    for (const auto& component : client_->components())
        if (auto* button = dynamic_cast<TBitBtn*>(component.get());
            button != nullptr && AccessKey::matches(asciiWidened(button->caption()), typed, upperCase))
            return button;
    return nullptr;
}

void TForm::press(KeyPress key, char character)
{
    // The cast gives null for a null focused_ as well, so a press with no focus counts as not on a
    // button.
    auto* const button = dynamic_cast<TBitBtn*>(focused_);
    // Looked up over the whole form, wherever the focus is, but for character keys alone;
    // meaningOf then decides whether the press really clicks that button.
    TBitBtn* const keyed = key.key == KeyPress::Key::Character ? buttonWithAccessKey(character) : nullptr;
    // These two facts must be filled in before meaningOf reads the key.
    key.onButton = button != nullptr;
    key.accessKey = keyed != nullptr;
    switch (meaningOf(key)) {
    case KeyMeaning::FocusNext:
    case KeyMeaning::FocusPrevious:
        selectNext(meaningOf(key) == KeyMeaning::FocusNext);
        return;
    case KeyMeaning::ClickButton:
    case KeyMeaning::PressButton: // pressed and let go at once here
        button->click();
        return;
    case KeyMeaning::ClickAccessKey:
        keyed->click();
        return;
    case KeyMeaning::ComponentsOwn:
        // A character goes into the focused box in the case shift asks for, whatever case the test
        // passed: 'A' without shift types "a". Digits stay the same. Other keys leave the box's
        // text alone.
        if (auto* const box = dynamic_cast<TEdit*>(focused_);
            box != nullptr && key.key == KeyPress::Key::Character)
            box->type(std::string(1,
                static_cast<char>(key.shift ? std::toupper(static_cast<unsigned char>(character))
                                            : std::tolower(static_cast<unsigned char>(character)))));
        return;
    case KeyMeaning::Window:
        return;
    }
}

} // namespace platform
