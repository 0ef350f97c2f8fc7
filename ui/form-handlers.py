#!/usr/bin/env python3
"""Writes the header that binds a form's events to its class's handlers.

A form description names its handlers (OnCreate, OnClick, ...); the header
maps each name to a call of the method of that name, so that a name the
class lacks fails to compile.

    form-handlers.py FORM.ui HEADER
"""
import sys
import xml.etree.ElementTree as ElementTree


def handler_names(form):
    names = []
    for prop in ElementTree.parse(form).iter("property"):
        value = prop.find("string")
        if prop.get("name", "").startswith("On") and value is not None and value.text:
            if value.text not in names:
                names.append(value.text)
    return names


def header(form, names):
    bindings = "".join('        {"%s", [&form] { form.%s(); }},\n' % (name, name) for name in names)
    return ("// Made from %s by form-handlers.py; do not edit.\n"
            "#pragma once\n\n"
            '#include "components/TForm.h"\n\n'
            "template <class Form> platform::Handlers handlersOf(Form& form)\n"
            "{\n"
            "    return {\n%s    };\n"
            "}\n") % (form.rsplit("/", 1)[-1], bindings)


if __name__ == "__main__":
    form_file, header_file = sys.argv[1], sys.argv[2]
    text = header(form_file, handler_names(form_file))
    with open(header_file, "w", encoding="utf-8") as out:
        out.write(text)
