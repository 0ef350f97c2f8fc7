#include "form/FormLoader.h"

#include "components/TBevel.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "components/TWinControl.h"
#include "form/FormResource.h"
#include "form/FormText.h"
#include "runtime/FormVocabulary.h"

namespace platform {

namespace {

using Meaning = FormVocabulary::Meaning;

// The property the description names, as the form's vocabulary knows it
// for the class; a name the class does not have is refused.
const FormVocabulary::Property& propertyOf(
    std::string_view vocabularyClass, const FormObject& read, std::string_view name)
{
    const FormVocabulary::Property* property = FormVocabulary::find(vocabularyClass, name);
    if (property == nullptr)
        throw EReadError("Property " + read.className + "." + std::string(name) + " does not exist");
    return *property;
}

void setWindowProperties(FormClient& window, const FormObject& read)
{
    for (const auto& [name, value] : read.properties) {
        switch (propertyOf("FormClient", read, name).meaning) {
        case Meaning::Title:
            window.setCaption(value.asText());
            break;
        case Meaning::Left:
            window.setLeft(value.asInteger());
            break;
        case Meaning::Top:
            window.setTop(value.asInteger());
            break;
        case Meaning::Width:
            window.setWidth(value.asInteger());
            break;
        case Meaning::Height:
            window.setHeight(value.asInteger());
            break;
        case Meaning::BorderIcons:
            window.setBorderIcons(value.asText());
            break;
        case Meaning::FontName:
            window.setFontName(value.asText());
            break;
        case Meaning::FontHeight:
            window.setFontHeight(value.asInteger());
            break;
        case Meaning::PixelsPerInch:
            window.setPixelsPerInch(value.asInteger());
            break;
        case Meaning::TextHeight:
            window.setTextHeight(value.asInteger());
            break;
        case Meaning::OnCreate:
            window.setOnCreate(value.asText());
            break;
        default: // the vocabulary gives the window no other
            break;
        }
    }
}

// A component's bounds, which the description writes as its geometry's
// four parts, and its place in the tab order, which the description adds
// from the form's tab stops.
bool setPlacement(TControl& component, std::string_view name, const PropertyValue& value)
{
    if (name == "Left")
        component.setLeft(value.asInteger());
    else if (name == "Top")
        component.setTop(value.asInteger());
    else if (name == "Width")
        component.setWidth(value.asInteger());
    else if (name == "Height")
        component.setHeight(value.asInteger());
    else if (auto* control = dynamic_cast<TWinControl*>(&component); control != nullptr && name == "TabOrder")
        control->setTabOrder(value.asInteger());
    else
        return false;
    return true;
}

// The vocabulary gives each property only to the classes it names, so the
// component is of the class each meaning is set on.
void setComponentProperty(TControl& component, Meaning meaning, const PropertyValue& value)
{
    switch (meaning) {
    case Meaning::Text:
        if (auto* label = dynamic_cast<TLabel*>(&component))
            label->setCaption(value.asText());
        else if (auto* edit = dynamic_cast<TEdit*>(&component))
            edit->setText(value.asText());
        else
            dynamic_cast<TBitBtn&>(component).setCaption(value.asText());
        break;
    case Meaning::FocusControl:
        dynamic_cast<TLabel&>(component).setFocusControl(value.asName());
        break;
    case Meaning::FontName:
        component.setFontName(value.asText());
        break;
    case Meaning::FontHeight:
        component.setFontHeight(value.asInteger());
        break;
    case Meaning::FontColor:
        component.setFontColor(value.asColour());
        break;
    case Meaning::Hint:
        dynamic_cast<TWinControl&>(component).setHint(value.asText());
        break;
    case Meaning::ShowHint:
        dynamic_cast<TWinControl&>(component).setShowHint(value.asBoolean());
        break;
    case Meaning::ButtonKind:
        dynamic_cast<TBitBtn&>(component).setKind(value.asText());
        break;
    case Meaning::OnClick:
        dynamic_cast<TBitBtn&>(component).setOnClick(value.asText());
        break;
    default: // the window's own
        break;
    }
}

void setComponentProperties(TControl& component, const FormObject& read)
{
    for (const auto& [name, value] : read.properties)
        if (!setPlacement(component, name, value))
            setComponentProperty(component, propertyOf(read.className, read, name).meaning, value);
}

void addComponent(FormClient& client, const FormObject& read)
{
    if (!read.children.empty())
        throw EReadError("A " + read.className + " holds no components");
    if (client.findComponent(read.name) != nullptr)
        throw EReadError("A component named " + read.name + " already exists");
    if (read.className == "TLabel")
        setComponentProperties(client.add<TLabel>(read.name), read);
    else if (read.className == "TEdit")
        setComponentProperties(client.add<TEdit>(read.name), read);
    else if (read.className == "TBitBtn")
        setComponentProperties(client.add<TBitBtn>(read.name), read);
    else if (read.className == "TBevel")
        setComponentProperties(client.add<TBevel>(read.name), read);
    else
        throw EReadError("Class " + read.className + " not found");
}

} // namespace

// The client is kept by reference for component() to search, so it must outlive the loader.
FormLoader::FormLoader(FormClient& client, std::string_view resourceName)
    : client_(client)
{
    load(client, FormResource::text(resourceName));
}

void FormLoader::load(FormClient& client, std::string_view descriptionText)
{
    const FormObject window = FormText::parse(descriptionText);
    client.setClassName(window.className);
    setWindowProperties(client, window);
    for (const FormObject& component : window.children)
        addComponent(client, component);
    for (const auto& component : client.components())
        if (const auto* label = dynamic_cast<const TLabel*>(component.get()); label != nullptr
            && !label->focusControl().empty() && client.findComponent(label->focusControl()) == nullptr)
            throw EReadError(
                "Invalid property value: " + label->name() + ".buddy = " + label->focusControl());
}

} // namespace platform
