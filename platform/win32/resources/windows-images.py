#!/usr/bin/env python3
"""Converts the program's XPM pictures into Windows resources.

    windows-images.py icon ICO PICTURE...
                                        an icon of one image a picture: each
                                        XPM a 16-colour one, "None"
                                        transparent; each PNG as it is (as
                                        Windows keeps 256 pixels)
    windows-images.py bitmap XPM BMP    a 16-colour bitmap
    windows-images.py bitmap PNG BMP    a 24-bit bitmap, for pictures drawn
                                        in more colours (as the installer's)

XPM pictures use the 16 colours of the classic palette, so a picture may
use only those.
"""
import re
import struct
import sys
import zlib

# The classic 16-colour palette, in its order.
PALETTE = [0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
           0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF]
TRANSPARENT = None


def read_xpm(path):
    """The picture as rows of colours (0xRRGGBB, or None for transparent)."""
    with open(path, encoding="ascii") as source:
        strings = re.findall(r'"([^"]*)"', source.read())
    width, height, colours, per_pixel = (int(part) for part in strings[0].split()[:4])
    table = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        value = rest[rest.index("c") + 1]
        if value.lower() == "none":
            table[key] = TRANSPARENT
        elif re.fullmatch(r"#[0-9A-Fa-f]{6}", value):
            table[key] = int(value[1:], 16)
        else:
            sys.exit("%s: colour %r is neither #RRGGBB nor None" % (path, value))
    rows = []
    for line in strings[1 + colours:1 + colours + height]:
        rows.append([table[line[i:i + per_pixel]] for i in range(0, width * per_pixel, per_pixel)])
    if len(rows) != height or any(len(row) != width for row in rows):
        sys.exit("%s: the picture is not %dx%d" % (path, width, height))
    return width, height, rows


def palette_index(colour, path):
    if colour is TRANSPARENT:
        return 0
    if colour not in PALETTE:
        sys.exit("%s: #%06X is not one of the 16 classic colours" % (path, colour))
    return PALETTE.index(colour)


def four_bit_rows(rows, path):
    """The pixels bottom row first, two to a byte, each row padded to 32 bits."""
    data = b""
    for row in reversed(rows):
        indices = [palette_index(colour, path) for colour in row] + [0]
        packed = bytes(indices[i] << 4 | indices[i + 1] for i in range(0, len(row), 2))
        data += packed + b"\0" * (-len(packed) % 4)
    return data


def mask_rows(rows):
    """One bit a pixel, set where it is transparent; bottom row first, padded to 32 bits."""
    data = b""
    for row in reversed(rows):
        bits = "".join("1" if colour is TRANSPARENT else "0" for colour in row)
        bits += "0" * (-len(bits) % 32)
        data += bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))
    return data


def palette_bytes():
    return b"".join(struct.pack("<BBBB", c & 0xFF, c >> 8 & 0xFF, c >> 16, 0) for c in PALETTE)


def info_header(width, height, size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, size, 0, 0, 16, 0)


def bitmap(path):
    width, height, rows = read_xpm(path)
    if any(colour is TRANSPARENT for row in rows for colour in row):
        sys.exit("%s: a bitmap has no transparent colour" % path)
    pixels = four_bit_rows(rows, path)
    header = info_header(width, height, len(pixels)) + palette_bytes()
    return struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) + header + pixels


def read_png(path):
    """An 8-bit RGB or RGBA PNG as rows of (red, green, blue), its
    transparency laid over white."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit("%s: not a PNG" % path)
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        chunks.setdefault(kind, []).append(data[at + 8:at + 8 + length])
        at += 12 + length
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"][0])
    if depth != 8 or colour_type not in (2, 6) or interlace:
        sys.exit("%s: only 8-bit RGB or RGBA PNG without interlacing" % path)
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(b"".join(chunks[b"IDAT"]))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                estimate = left + up - corner
                nearest = min((abs(estimate - left), 0, left), (abs(estimate - up), 1, up),
                              (abs(estimate - corner), 2, corner))[2]
                line[x] = (line[x] + nearest) & 0xFF
        rows.append([tuple((line[x + c] * (line[x + 3] if channels == 4 else 255)
                            + 255 * (255 - (line[x + 3] if channels == 4 else 255))) // 255 for c in range(3))
                     for x in range(0, stride, channels)])
        previous = line
    return width, height, rows


def true_colour_bitmap(path):
    width, height, rows = read_png(path)
    pixels = b""
    for row in reversed(rows):
        packed = b"".join(bytes((blue, green, red)) for red, green, blue in row)
        pixels += packed + b"\0" * (-len(packed) % 4)
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    return struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(pixels), 0, 0, 14 + len(header)) + header + pixels


def icon_image(path):
    """One image of an icon: its directory entry's width, height, colour
    count and bits a pixel, and its data."""
    if path.endswith(".png"):
        with open(path, "rb") as source:
            data = source.read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            sys.exit("%s: not a PNG" % path)
        width, height = struct.unpack(">II", data[16:24])
        return width, height, 0, 32, data
    width, height, rows = read_xpm(path)
    data = info_header(width, 2 * height, 0) + palette_bytes() + four_bit_rows(rows, path) + mask_rows(rows)
    return width, height, 16, 4, data


def icon(*paths):
    images = [icon_image(path) for path in paths]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for width, height, colours, bits, data in images:
        # 256 pixels are written as 0.
        directory += struct.pack("<BBBBHHII", width % 256, height % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for *_, data in images)


if __name__ == "__main__":
    if len(sys.argv) >= 4 and sys.argv[1] == "icon":
        target = sys.argv[2]
        image = icon(*sys.argv[3:])
    elif len(sys.argv) == 4 and sys.argv[1] == "bitmap":
        source, target = sys.argv[2:]
        image = true_colour_bitmap(source) if source.endswith(".png") else bitmap(source)
    else:
        sys.exit(__doc__)
    with open(target, "wb") as out:
        out.write(image)
