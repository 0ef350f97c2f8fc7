"""The resources of a Windows program file, read as Windows finds them."""
import struct

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24


def resources(path):
    """{(type, name, language): bytes}; types and names as numbers, or as
    strings where they have names."""
    with open(path, "rb") as f:
        data = f.read()
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    # The resource table is the third data directory, after the 32- or 64-bit header.
    directories = optional + (96 if struct.unpack_from("<H", data, optional)[0] == 0x10B else 112)
    table_rva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
    for i in range(sections):
        size, address, raw_size, raw = struct.unpack_from("<8xIIII", data, optional + optional_size + 40 * i)
        if address <= table_rva < address + max(size, raw_size):
            shift = address - raw
    base = table_rva - shift

    def entries(offset):
        named, numbered = struct.unpack_from("<HH", data, base + offset + 12)
        for k in range(named + numbered):
            ident, target = struct.unpack_from("<II", data, base + offset + 16 + 8 * k)
            if ident & 0x80000000:
                at = base + (ident & 0x7FFFFFFF)
                ident = data[at + 2:at + 2 + 2 * struct.unpack_from("<H", data, at)[0]].decode("utf-16-le")
            yield ident, target & 0x7FFFFFFF

    found = {}
    for kind, names in entries(0):
        for name, languages in entries(names):
            for language, leaf in entries(languages):
                address, size = struct.unpack_from("<II", data, base + leaf)
                found[(kind, name, language)] = data[address - shift:address - shift + size]
    return found


def icon_images(found):
    """The images of the first icon group: {(width, height, bits a pixel): bytes}."""
    group = next(data for (kind, _, _), data in sorted(found.items(), key=str) if kind == RT_GROUP_ICON)
    images = {}
    for k in range(struct.unpack_from("<H", group, 4)[0]):
        width, height, _, _, _, bits, _, ident = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * k)
        image = next(data for (kind, name, _), data in found.items() if kind == RT_ICON and name == ident)
        images[(width or 256, height or 256, bits)] = image
    return images


def version_texts(block):
    """{(table, key): text} of a version resource's StringFileInfo."""
    def node(offset):
        length, value_length, kind = struct.unpack_from("<HHH", block, offset)
        end = offset + 6
        while block[end:end + 2] != b"\0\0":
            end += 2
        key = block[offset + 6:end].decode("utf-16-le")
        value = (end + 2 + 3) & ~3
        children = (value + value_length * (2 if kind == 1 else 1) + 3) & ~3
        text = block[value:offset + length].decode("utf-16-le", "replace").split("\0")[0] if kind == 1 else None
        nodes, at = [], children
        while at < offset + length:
            child = node(at)
            nodes.append(child)
            at = (at + child[3] + 3) & ~3
        return key, text, nodes, length

    _, _, children, _ = node(0)
    return {(table[0], string[0]): string[1]
            for info in children if info[0] == "StringFileInfo" for table in info[2] for string in table[2]}
