#include "components/TForm.h"

#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "messages/ErrorDisplay.h"
#include "rules/AccessKey.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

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

void TForm::applyWindowProperties() { }

void TForm::scaleForDensity()
{
    // The test platform's screen is at the density the form was designed at.
}

void TForm::arrangeTabOrder()
{
    tabOrder_.clear();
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

void TForm::bindEvents(const Handlers& handlers)
{
    for (TControl* component : tabOrder_)
        if (auto* button = dynamic_cast<TBitBtn*>(component))
            button->setClickHandler(handlerNamed(handlers, button->onClick()));
}

std::string TForm::onCreate() const
{
    return client_->propertyOr<std::string>("OnCreate", {});
}

void TForm::runGuarded(const std::function<void()>& handler)
{
    ErrorDisplay::guard(handler);
}

void TForm::showDesigned()
{
    shown_ = true;
    if (focused_ == nullptr && !tabOrder_.empty())
        focusByKeyboard(*tabOrder_.front());
}

void TForm::announce(std::string_view text)
{
    announcements_.emplace_back(text);
}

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
    const std::size_t count = tabOrder_.size();
    if (count == 0)
        return;
    const auto current = std::find(tabOrder_.begin(), tabOrder_.end(), focused_);
    std::size_t position = current == tabOrder_.end() ? (forward ? count - 1 : 0)
                                                      : static_cast<std::size_t>(current - tabOrder_.begin());
    position = forward ? (position + 1) % count : (position + count - 1) % count;
    focusByKeyboard(*tabOrder_[position]);
}

TBitBtn* TForm::buttonWithAccessKey(char key) const
{
    const std::u16string typed(1, static_cast<char16_t>(key));
    for (const auto& component : client_->components())
        if (auto* button = dynamic_cast<TBitBtn*>(component.get());
            button != nullptr && AccessKey::matches(asciiWidened(button->caption()), typed, upperCase))
            return button;
    return nullptr;
}

void TForm::press(const KeyPress& key)
{
    auto* const button = dynamic_cast<TBitBtn*>(focused_);
    auto* const box = dynamic_cast<TEdit*>(focused_);
    using Key = KeyPress::Key;
    switch (key.key) {
    case Key::Tab:
        if (!key.control)
            selectNext(!key.shift);
        return;
    case Key::Left:
    case Key::Up:
    case Key::Right:
    case Key::Down:
        // In a box the arrows move the caret.
        if (button != nullptr)
            selectNext(key.key == Key::Right || key.key == Key::Down);
        return;
    case Key::Enter:
    case Key::KeypadEnter:
        if (button != nullptr && !key.shift && !key.control && !key.alt)
            button->click();
        return;
    case Key::Space:
        if (button != nullptr)
            button->click();
        return;
    case Key::Character: {
        // With Alt, a button's access key clicks it wherever the focus is,
        // and any other key types nothing; alone, the key is a button's
        // access key on the button and text in a box.
        if (key.alt || button != nullptr) {
            if (TBitBtn* const keyed = buttonWithAccessKey(key.character);
                keyed != nullptr && (key.alt || keyed == button))
                keyed->click();
            return;
        }
        if (box != nullptr) {
            const char typed = key.shift ? static_cast<char>(std::toupper(key.character))
                                         : static_cast<char>(std::tolower(key.character));
            box->type(std::string(1, typed));
        }
        return;
    }
    case Key::Escape:
    case Key::F1:
        return;
    }
}

} // namespace platform
