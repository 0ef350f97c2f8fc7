#pragma once

#include "calc/DecimalSeparator.h"
#include "rules/FormHandlers.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

// What the form and the program need of a platform, and nothing more: each
// platform provides these classes in namespace platform, and the form checks
// them here when it is built, so that a platform that drifts fails to build
// with the member it lacks named. Texts are UTF-8 throughout.
namespace ui {

// A box the calculation reads.
template <class Edit>
concept EditBox = requires(const Edit& box)
{
    {
        box.Text()
        } -> std::convertible_to<std::string>;
};

// A label the calculation writes, and whose words a screen reader hears.
template <class Label>
concept Caption = requires(Label& label, const Label& shown, std::string_view text)
{
    label.setCaption(text);
    {
        shown.Caption()
        } -> std::convertible_to<std::string>;
};

// The form binds a button's click and shows a frame only through its
// description (the generated setupUi()); the form calls nothing of theirs.
template <class Component>
concept DescribedComponent = std::is_class_v<Component>;

// The window class TForm1 derives from: the client its description is set
// up on, and a notice to screen readers.
template <class Form>
concept Window = requires(Form& form, std::string_view text)
{
    {
        form.client()
        } -> std::convertible_to<const void*>;
    form.announce(text);
};

// loadForm() is for the derived form only, so it is asked for as a derived
// class sees it.
template <class Form> struct LoadingForm : Form {
    static constexpr bool loads = requires(LoadingForm & form, const platform::Handlers& handlers)
    {
        form.loadForm(handlers);
    };
};

template <class Form>
concept LoadsAForm = LoadingForm<Form>::loads;

// The application object: made once from the program's path, it runs the
// main window's message loop and gives the exit code, shows the zero
// message and gives the locale's separator.
template <class Application, class Form>
concept ApplicationObject = requires(Application& application, Form& form, char* path, std::string_view text)
{
    {
        Application::create(path)
        } -> std::same_as<std::unique_ptr<Application>>;
    {
        Application::instance()
        } -> std::convertible_to<Application*>;
    {
        application.run(form)
        } -> std::same_as<int>;
    application.showMessage(text, text);
    {
        application.decimalSeparator()
        } -> std::same_as<calc::DecimalSeparator>;
};

template <class Form, class Label, class Edit, class Button, class Bevel, class Application>
concept FormPlatform = Window<Form> && LoadsAForm<Form> && Caption<Label> && EditBox<
    Edit> && DescribedComponent<Button> && DescribedComponent<Bevel> && ApplicationObject<Application, Form>;

} // namespace ui
