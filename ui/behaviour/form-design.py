#!/usr/bin/env python3
"""Writes the form's design as the behaviour table reads it: the window's
title, place and outer size, and each component, in the form's order, with
its class, bounds, text, own font height and hint, all as Uni.ui gives them.

    form-design.py FORM.ui SOURCE
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    # Bytes outside printable ASCII as octal escapes, which end after three
    # digits, so that no compiler reads the source's encoding.
    return '"%s"' % "".join(chr(byte) if 0x20 <= byte < 0x7F and chr(byte) not in '"\\?' else "\\%03o" % byte
                            for byte in (text or "").encode("utf-8"))


def number(widget, name):
    found = widget.find("property[@name='%s']/number" % name)
    return int(found.text) if found is not None else 0


def component(widget):
    rect = widget.find("property[@name='geometry']/rect")
    bounds = ", ".join(rect.find(part).text for part in ("x", "y", "width", "height"))
    text = widget.find("property[@name='text']/string")
    hint = widget.find("property[@name='Hint']/string")
    shows = widget.find("property[@name='ShowHint']/bool")
    return '    {"%s", "%s", {%s}, %s, %d, %s, %s},' % (
        widget.get("name"), widget.get("class").rsplit("::", 1)[-1], bounds,
        literal(text.text if text is not None else ""), number(widget, "FontHeight"),
        literal(hint.text if hint is not None else ""), "true" if shows is not None and shows.text == "true" else "false")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    form_file, source_file = sys.argv[1:]
    window = ElementTree.parse(form_file).getroot().find("widget")
    title = window.find("property[@name='windowTitle']/string").text
    frame = ", ".join(str(number(window, name)) for name in ("Left", "Top", "Width", "Height"))
    lines = ["// Made from %s by form-design.py; do not edit." % form_file.rsplit("/", 1)[-1],
             '#include "behaviour/FormDesign.h"', "", "#include <array>", "", "namespace behaviour {", "",
             "namespace {", "", "const std::array components{"]
    lines += [component(child).replace("    {", "    ComponentDesign{", 1) for child in window.findall("widget")]
    lines += ["};", "", "} // namespace", "",
              "const FormDesign& formDesign()", "{",
              "    static const FormDesign design{%s, {%s}, components};" % (literal(title), frame),
              "    return design;", "}", "", "} // namespace behaviour", ""]
    with open(source_file, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines))
