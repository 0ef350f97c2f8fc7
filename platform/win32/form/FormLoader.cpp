/*
 * Turns a parsed form description into a configured FormClient. The window's class name and
 * properties are applied first, then each component is created and given its properties, and
 * references between components are checked last. Each property name is matched by the setter for
 * its class, which hands unknown names on to the setter of the more general class. A name or class
 * that nothing recognises ends the load with EReadError.
 */
#include "form/FormLoader.h"

#include "components/TBevel.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TLabel.h"
#include "form/FormResource.h"
#include "form/FormText.h"

namespace platform {

namespace {

// Each class's properties, as the description names them; false for a
// name the class does not have.

bool setWindowProperty(FormClient& window, std::string_view name, const PropertyValue& value)
{
    if (name == "Caption")
        window.setCaption(value.asText());
    else if (name == "Left")
        window.setLeft(value.asInteger());
    else if (name == "Top")
        window.setTop(value.asInteger());
    else if (name == "Width")
        window.setWidth(value.asInteger());
    else if (name == "Height")
        window.setHeight(value.asInteger());
    else if (name == "BorderIcons")
        window.setBorderIcons(value.asText());
    else if (name == "FontName")
        window.setFontName(value.asText());
    else if (name == "FontHeight")
        window.setFontHeight(value.asInteger());
    else if (name == "PixelsPerInch")
        window.setPixelsPerInch(value.asInteger());
    else if (name == "TextHeight")
        window.setTextHeight(value.asInteger());
    else if (name == "OnCreate")
        window.setOnCreate(value.asText());
    else
        return false;
    return true;
}

bool setControlProperty(TControl& control, std::string_view name, const PropertyValue& value)
{
    if (name == "Left")
        control.setLeft(value.asInteger());
    else if (name == "Top")
        control.setTop(value.asInteger());
    else if (name == "Width")
        control.setWidth(value.asInteger());
    else if (name == "Height")
        control.setHeight(value.asInteger());
    else if (name == "FontName")
        control.setFontName(value.asText());
    else if (name == "FontHeight")
        control.setFontHeight(value.asInteger());
    else if (name == "FontColor")
        control.setFontColor(value.asColour());
    else
        return false;
    return true;
}

// Tries the names that only windowed components have, then falls back on the common ones. For a
// button, "Left" passes from setButtonProperty through here to setControlProperty; a name unknown
// there too returns false all the way back.
bool setWinControlProperty(TWinControl& control, std::string_view name, const PropertyValue& value)
{
    if (name == "TabOrder")
        control.setTabOrder(value.asInteger());
    else if (name == "Hint")
        control.setHint(value.asText());
    else if (name == "ShowHint")
        control.setShowHint(value.asBoolean());
    else
        return setControlProperty(control, name, value);
    return true;
}

bool setLabelProperty(TLabel& label, std::string_view name, const PropertyValue& value)
{
    if (name == "Caption")
        label.setCaption(value.asText());
    else if (name == "FocusControl")
        label.setFocusControl(value.asName());
    else
        return setControlProperty(label, name, value);
    return true;
}

bool setEditProperty(TEdit& edit, std::string_view name, const PropertyValue& value)
{
    if (name == "Text")
        edit.setText(value.asText());
    else
        return setWinControlProperty(edit, name, value);
    return true;
}

bool setButtonProperty(TBitBtn& button, std::string_view name, const PropertyValue& value)
{
    if (name == "Caption")
        button.setCaption(value.asText());
    else if (name == "Kind")
        button.setKind(value.asText());
    else if (name == "OnClick")
        button.setOnClick(value.asText());
    else
        return setWinControlProperty(button, name, value);
    return true;
}

// Applies the properties in the description's order, so a name given twice is set twice and the
// later value is applied last. It stops at the first unknown name, with the properties before it
// already applied.
template <class Object, class Setter>
void setProperties(Object& object, const FormObject& read, Setter setter)
{
    for (const auto& [name, value] : read.properties)
        if (!setter(object, name, value))
            throw EReadError("Property " + read.className + "." + name + " does not exist");
}

void addComponent(FormClient& client, const FormObject& read)
{
    // Only the window may hold components, so the description is at most two levels deep.
    if (!read.children.empty())
        throw EReadError("A " + read.className + " holds no components");
    // Names must be unique because components are later looked up by name alone, as for
    // FocusControl and in component().
    if (client.findComponent(read.name) != nullptr)
        throw EReadError("A component named " + read.name + " already exists");
    // The class chooses the setter and so the names accepted: TabOrder is valid for a TEdit, but
    // for a TBevel, which goes straight to setControlProperty, it raises "Property TBevel.TabOrder
    // does not exist". Each component joins the client before its properties are read, so it is
    // already there if one of them fails. A new component class needs a branch here.
    if (read.className == "TLabel")
        setProperties(client.add<TLabel>(read.name), read, setLabelProperty);
    else if (read.className == "TEdit")
        setProperties(client.add<TEdit>(read.name), read, setEditProperty);
    else if (read.className == "TBitBtn")
        setProperties(client.add<TBitBtn>(read.name), read, setButtonProperty);
    else if (read.className == "TBevel")
        setProperties(client.add<TBevel>(read.name), read, setControlProperty);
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
    // The whole text is parsed before the client is touched, so a failure to parse leaves the
    // client as it was; a later failure leaves it partly set up.
    const FormObject window = FormText::parse(descriptionText);
    client.setClassName(window.className);
    setProperties(client, window, setWindowProperty);
    for (const FormObject& component : window.children)
        addComponent(client, component);
    // Checked only once all components exist, because a label may come before the component it
    // names. An empty FocusControl is allowed and means that the label names none.
    for (const auto& component : client.components())
        if (const auto* label = dynamic_cast<const TLabel*>(component.get()); label != nullptr
            && !label->focusControl().empty() && client.findComponent(label->focusControl()) == nullptr)
            throw EReadError(
                "Invalid property value: " + label->name() + ".FocusControl = " + label->focusControl());
}

} // namespace platform
