#pragma once

#include "calc/DecimalSeparator.h"
#include "rules/FormHandlers.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

// What the form and the program need of a platform, and nothing more, with
// the exact types they use: each platform provides these classes in
// namespace platform, so that a platform that drifts fails to build with
// the member it lacks named. Texts are UTF-8 throughout.
namespace ui {

// Each member is asked for by a concept named after it, so that both
// compilers name the member where a platform drifts.

// A box the calculation reads.
template <class Edit>
concept TextIsAString = requires(const Edit& box)
{
    {
        box.Text()
        } -> std::same_as<std::string>;
};

template <class Edit>
concept EditBox = TextIsAString<Edit>;

// A label the calculation writes, and whose words a screen reader hears.
template <class Label>
concept Caption = requires(Label& label, const Label& shown, std::string_view text)
{
    {
        label.setCaption(text)
        } -> std::same_as<void>;
    {
        shown.Caption()
        } -> std::same_as<std::string>;
};

// What the form's description is set up on: the generated setupUi() takes
// the form's client itself.
template <class Description, class Client>
concept DescriptionOn = requires(Description& description, Client* client)
{
    description.setupUi(client);
};

// The window class TForm1 derives from: the client its description is set
// up on, and a notice to screen readers.
template <class Form, class Client>
concept ClientIsTheDescriptions = requires(const Form& made)
{
    {
        made.client()
        } -> std::same_as<Client*>;
};

template <class Form>
concept Announces = requires(Form& form, std::string_view text)
{
    {
        form.announce(text)
        } -> std::same_as<void>;
};

template <class Form, class Client>
concept Window = ClientIsTheDescriptions<Form, Client> && Announces<Form>;

// loadForm() is for the derived form only, so it is asked for as a derived
// class sees it: once the description is set up, it loads the form with
// the handlers its events bind to, by name.
template <class Form> struct LoadingForm : Form {
    static constexpr bool loadFormTakesTheHandlers
        = std::same_as<decltype(&LoadingForm::loadForm), void (Form::*)(const platform::Handlers&)>;
};

template <class Form>
concept LoadsAForm = LoadingForm<Form>::loadFormTakesTheHandlers;

// The application object: made once from the program's path, it runs the
// main window's message loop and gives the exit code, shows the zero
// message and gives the locale's separator. The form is handed it.
template <class Application, class Form>
concept CreatesAndRuns = requires(Application& application, Form& form, char* path)
{
    {
        Application::create(path)
        } -> std::same_as<std::unique_ptr<Application>>;
    {
        application.run(form)
        } -> std::same_as<int>;
};

template <class Application>
concept ShowMessageTakesTwoTexts = std::same_as<decltype(&Application::showMessage),
    void (Application::*)(std::string_view, std::string_view)>;

template <class Application>
concept DecimalSeparatorChangesNothing
    = std::same_as<decltype(&Application::decimalSeparator), calc::DecimalSeparator (Application::*)() const>;

template <class Application, class Form>
concept ApplicationObject = CreatesAndRuns<Application,
    Form> && ShowMessageTakesTwoTexts<Application> && DecimalSeparatorChangesNothing<Application>;

template <class Form, class Client, class Label, class Edit, class Application>
concept FormPlatform = Window<Form,
    Client> && LoadsAForm<Form> && Caption<Label> && EditBox<Edit> && ApplicationObject<Application, Form>;

} // namespace ui
