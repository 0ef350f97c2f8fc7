#!/usr/bin/env python3
"""Writes a source that checks a form's properties against the form's vocabulary.

Each property the form gives a component becomes a compile-time check
against FormVocabulary, whose message names the component and the
property, so that a misspelt or unknown one fails to build on every
platform.

    form-properties.py FORM.ui SOURCE
"""
import sys
import xml.etree.ElementTree as ElementTree

KINDS = {"number": "Integer", "string": "Text", "bool": "Boolean", "cstring": "Component", "color": "Colour",
         "rect": "Bounds"}


def checks(root):
    lines = []
    for widget in root.iter("widget"):
        cls = widget.get("class").rsplit("::", 1)[-1]
        for prop in widget.findall("property"):
            name = prop.get("name")
            kind = KINDS.get(list(prop)[0].tag, list(prop)[0].tag)
            lines.append('static_assert(platform::FormVocabulary::has("%s", "%s", Kind::%s),\n'
                         '    "%s (%s) has no property %s of this kind");' % (cls, name, kind, widget.get("name"), cls,
                                                                                name))
    return lines


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    form_file, source_file = sys.argv[1:]
    lines = ["// Made from %s by form-properties.py; do not edit." % form_file.rsplit("/", 1)[-1],
             '#include "runtime/FormVocabulary.h"', "", "using Kind = platform::FormVocabulary::Kind;", ""]
    lines += checks(ElementTree.parse(form_file).getroot())
    with open(source_file, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
