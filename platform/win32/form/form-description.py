#!/usr/bin/env python3
"""Turns a Designer form into the Windows program's form description.

The description is a compact text that the program carries as a resource
and reads when its window is made: each component by its class and name,
in the form's order, with its properties by the form's names for them in
the classic form-file notation (integers, 'quoted' text, True/False, and
references by name). The header
has the shape uic gives it: a class Ui::<form> (Ui_<form>) with a field per
component, in the form's order, and a setupUi() that loads the description
and takes each field from it by name. The resource script names the
description as the resource the header loads: "T" and the form's class in
capitals (TFORM1 for Form1), as the classic platform names it.

    form-description.py FORM.ui HEADER DESCRIPTION RESOURCE_SCRIPT
"""
import sys
import xml.etree.ElementTree as ElementTree


class FormError(Exception):
    pass


def resource_name(form_class):
    return ("T" + form_class).upper()


def class_name(widget):
    # The form's classes are the platform's (platform::TLabel); the
    # description names them as the classic ones (TLabel).
    return widget.get("class").rsplit("::", 1)[-1]


def quoted(text):
    # Control characters stand outside the quotes as #<code>, so that each
    # property keeps to one line; a quote inside is doubled.
    pieces, run = [], ""
    for character in text:
        if ord(character) < 0x20:
            if run:
                pieces.append("'%s'" % run)
                run = ""
            pieces.append("#%d" % ord(character))
        else:
            run += "''" if character == "'" else character
    if run or not pieces:
        pieces.append("'%s'" % run)
    return "".join(pieces)


def value_of(prop):
    value = list(prop)[0]
    kind = value.tag
    if kind == "number":
        return [str(int(value.text))]
    if kind == "string":
        return [quoted(value.text or "")]
    if kind == "bool":
        return ["True" if value.text == "true" else "False"]
    if kind == "cstring":
        return [value.text]  # a component, referred to by its name
    if kind == "color":
        red, green, blue = (int(value.find(part).text) for part in ("red", "green", "blue"))
        return ["$%08X" % (blue << 16 | green << 8 | red)]  # as a COLORREF
    raise FormError("property %s: values of type <%s> are not supported" % (prop.get("name"), kind))


def properties_of(widget, is_window, tab_order):
    # Each property by the form's own name for it, which the program looks
    # up in the form's vocabulary; only a component's geometry is written
    # as its four parts, and its place in the tab order added.
    lines = []
    for prop in widget.findall("property"):
        name = prop.get("name")
        if name == "geometry":
            if is_window:
                raise FormError("the window's place and outer size are its Left, Top, Width and Height")
            rect = prop.find("rect")
            for part, classic in (("x", "Left"), ("y", "Top"), ("width", "Width"), ("height", "Height")):
                lines.append((classic, rect.find(part).text))
            continue
        lines.extend((name, value) for value in value_of(prop))
    if widget.get("name") in tab_order:
        lines.append(("TabOrder", str(tab_order.index(widget.get("name")))))
    return lines


def described(widget, depth, tab_order, is_window, form_class):
    indent = "  " * depth
    cls = "T" + form_class if is_window else class_name(widget)
    text = "%sobject %s: %s\n" % (indent, widget.get("name"), cls)
    for name, value in properties_of(widget, is_window, tab_order):
        text += "%s  %s = %s\n" % (indent, name, value)
    for child in widget.findall("widget"):
        text += described(child, depth + 1, tab_order, False, form_class)
    return text + indent + "end\n"


def components(window):
    return [(child.get("name"), class_name(child)) for child in window.iter("widget") if child is not window]


def header(form_file, form_class, window, headers):
    fields = components(window)
    includes = sorted(set(headers.values()) | {"form/FormLoader.h"})
    lines = ["// Made from %s by form-description.py; do not edit." % form_file.rsplit("/", 1)[-1],
             "#pragma once", ""]
    lines += ['#include "%s"' % include for include in includes]
    lines += ["", "class Ui_%s {" % form_class, "public:"]
    lines += ["    platform::%s* %s;" % (cls, name) for name, cls in fields]
    lines += ["",
              "    // Loads the description embedded in the program as %s." % resource_name(form_class),
              "    void setupUi(platform::%s* %s)" % (class_name(window), window.get("name")),
              "    {",
              '        const platform::FormLoader form(*%s, "%s");' % (window.get("name"), resource_name(form_class))]
    lines += ['        %s = form.component<platform::%s>("%s");' % (name, cls, name) for name, cls in fields]
    lines += ["    }", "};", "",
              "namespace Ui {", "class %s : public Ui_%s { };" % (form_class, form_class), "} // namespace Ui", ""]
    return "\n".join(lines)


def main(form_file, header_file, description_file, script_file):
    root = ElementTree.parse(form_file).getroot()
    form_class = root.findtext("class")
    window = root.find("widget")
    tab_order = [stop.text for stop in root.iter("tabstop")]
    headers = {custom.findtext("class").rsplit("::", 1)[-1]: custom.findtext("header")
               for custom in root.iter("customwidget")}
    try:
        description = described(window, 0, tab_order, True, form_class)
    except FormError as error:
        sys.exit("%s: %s" % (form_file, error))
    with open(description_file, "w", encoding="utf-8", newline="\n") as out:
        out.write(description)
    with open(header_file, "w", encoding="utf-8", newline="\n") as out:
        out.write(header(form_file, form_class, window, headers))
    with open(script_file, "w", encoding="utf-8", newline="\n") as out:
        out.write('%s RCDATA "%s"\n' % (resource_name(form_class), description_file))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
