#!/usr/bin/env python3
"""Writes the test platform's setupUi() header for a Designer form.

The header has the shape uic gives it: a class Ui::<form> (Ui_<form>) with
a field per component, in the form's order, and a setupUi() that makes
each component on the client and gives it the form's properties as they
are written there, then the tab order.

    form-setup.py FORM.ui HEADER
"""
import sys
import xml.etree.ElementTree as ElementTree


def class_name(widget):
    return widget.get("class").rsplit("::", 1)[-1]


def text_literal(text):
    # Bytes outside printable ASCII as octal escapes, which end after three
    # digits, so that no compiler reads the source's encoding.
    return 'std::string("%s")' % "".join(
        chr(byte) if 0x20 <= byte < 0x7F and chr(byte) not in '"\\?' else "\\%03o" % byte
        for byte in (text or "").encode("utf-8"))


def value_of(prop):
    value = list(prop)[0]
    kind = value.tag
    if kind == "number":
        return str(int(value.text))
    if kind == "string":
        return text_literal(value.text)
    if kind == "bool":
        return "true" if value.text == "true" else "false"
    if kind == "cstring":
        return 'platform::ComponentName{"%s"}' % value.text
    if kind == "color":
        return "platform::Colour{%s}" % ", ".join(value.find(part).text for part in ("red", "green", "blue"))
    if kind == "rect":
        return "platform::Bounds{%s}" % ", ".join(value.find(part).text for part in ("x", "y", "width", "height"))
    sys.exit("property %s: values of type <%s> are not supported" % (prop.get("name"), kind))


def header(form_file, root):
    form_class = root.findtext("class")
    window = root.find("widget")
    window_name = window.get("name")
    components = [child for child in window.iter("widget") if child is not window]
    includes = sorted({custom.findtext("header") for custom in root.iter("customwidget")})
    lines = ["// Made from %s by form-setup.py; do not edit." % form_file.rsplit("/", 1)[-1], "#pragma once", ""]
    lines += ['#include "%s"' % include for include in includes]
    lines += ["", "#include <string>", "", "class Ui_%s {" % form_class, "public:"]
    lines += ["    platform::%s* %s;" % (class_name(child), child.get("name")) for child in components]
    lines += ["", "    void setupUi(platform::%s* %s)" % (class_name(window), window_name), "    {"]
    lines += ['        %s->set("%s", %s);' % (window_name, prop.get("name"), value_of(prop))
              for prop in window.findall("property")]
    for child in components:
        name = child.get("name")
        lines.append('        %s = &%s->add<platform::%s>("%s");' % (name, window_name, class_name(child), name))
        lines += ['        %s->set("%s", %s);' % (name, prop.get("name"), value_of(prop))
                  for prop in child.findall("property")]
    stops = ", ".join('"%s"' % stop.text for stop in root.iter("tabstop"))
    lines += ["        %s->setTabStops({%s});" % (window_name, stops), "    }", "};", "",
              "namespace Ui {", "class %s : public Ui_%s { };" % (form_class, form_class), "} // namespace Ui", ""]
    return "\n".join(lines)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    form_file, header_file = sys.argv[1:]
    with open(header_file, "w", encoding="utf-8", newline="\n") as out:
        out.write(header(form_file, ElementTree.parse(form_file).getroot()))
