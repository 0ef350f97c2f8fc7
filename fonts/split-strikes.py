"""Makes one outline font of each strike of a bitmap font.

    split-strikes.py FONT OUTPUT_DIR STEM

writes OUTPUT_DIR/STEM-<pixels>.ttf for every strike of FONT: a face of the
font's family whose style is the strike's size in pixels ("13"), and whose
glyphs are the strike's pixels as squares of 64 units in an em of 64 units
per pixel. Drawn at the strike's size, unsmoothed, it is the strike pixel
for pixel; at a whole multiple of that size, each pixel becomes a square of
whole pixels. Qt draws a bitmap strike only at its own size: at a device
pixel ratio above 1 its letters stay small and are spaced for the larger
size. One file per strike, as Qt tells outline faces of one family apart
by style, not by size. Each file allows installable embedding: the face is
free software (LGPL), and a document may carry it as freely as a package
does.
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.E_B_D_T_ import BitAlignedBitmapMixin

UNITS_PER_PIXEL = 64
# Every edge moves by this much right and down, so that at a ratio such as
# 1.5, where edges fall on pixel centres, each centre lies inside one
# pixel's square only, and a pixel of the strike is drawn one or two pixels
# wide, not two; at whole multiples the same pixels are drawn.
NUDGE = 1
# Tables copied as they are: the glyph classes and substitutions (ligatures)
# shape the text as the bitmap font's did.
SHAPING_TABLES = ("GDEF", "GSUB", "GPOS")
# The names kept from the source: copyright, version, designer, licence.
KEPT_NAMES = (0, 5, 9, 11, 13, 14)
# The OS/2 table's embedding permissions that restrict nothing.
INSTALLABLE_EMBEDDING = 0


def glyph_metrics(strike, name, glyph):
    """A glyph's metrics, from the glyph or, for images that keep them in
    the location table, from its range there."""
    metrics = getattr(glyph, "metrics", None)
    if metrics is None:
        metrics = next(table.metrics for table in strike.indexSubTables if name in table.names)
    return metrics


def bearings_and_advance(metrics):
    """Small and big metrics name them apart."""
    if hasattr(metrics, "BearingX"):
        return metrics.BearingX, metrics.BearingY, metrics.Advance
    return metrics.horiBearingX, metrics.horiBearingY, metrics.horiAdvance


def outline(glyph, metrics):
    """The glyph's set pixels as rectangles, one for each run of a row that
    the rows below it do not repeat, as tall as the rows repeating it, and
    its left edge. The fewer the contours, the less a rasterizer has to
    sort and walk for each glyph it draws; their pixels are the same."""
    bearing_x, bearing_y, _ = bearings_and_advance(metrics)
    width = metrics.width
    # Bit-aligned images run on from row to row; byte-aligned ones start each row on a byte.
    stride = width if isinstance(glyph, BitAlignedBitmapMixin) else (width + 7) // 8 * 8
    data = glyph.imageData
    # Each rectangle as its run's (start, end) and its first and last rows.
    rectangles = []
    growing = {}
    for row in range(metrics.height):
        first = row * stride
        bits = [(data[(first + x) >> 3] >> (7 - ((first + x) & 7))) & 1 for x in range(width)]
        runs = []
        x = 0
        while x < width:
            if not bits[x]:
                x += 1
                continue
            start = x
            while x < width and bits[x]:
                x += 1
            runs.append((start, x))
        below = {}
        for run in runs:
            rectangle = growing.get(run)
            if rectangle is None:
                rectangle = [run, row, row]
                rectangles.append(rectangle)
            rectangle[2] = row
            below[run] = rectangle
        growing = below
    pen = TTGlyphPen(None)
    x_min = None
    for (start, end), top_row, bottom_row in rectangles:
        left = (bearing_x + start) * UNITS_PER_PIXEL + NUDGE
        right = (bearing_x + end) * UNITS_PER_PIXEL + NUDGE
        top = (bearing_y - top_row) * UNITS_PER_PIXEL - NUDGE
        bottom = (bearing_y - bottom_row - 1) * UNITS_PER_PIXEL - NUDGE
        x_min = left if x_min is None else min(x_min, left)
        # Clockwise, as TrueType's outer contours go.
        pen.moveTo((left, bottom))
        pen.lineTo((left, top))
        pen.lineTo((right, top))
        pen.lineTo((right, bottom))
        pen.closePath()
    return pen.glyph(), x_min if x_min is not None else 0


def strike_font(source, index):
    strike = source["EBLC"].strikes[index]
    pixels = strike.bitmapSizeTable.ppemY
    line = strike.bitmapSizeTable.hori
    images = source["EBDT"].strikeData[index]
    order = source.getGlyphOrder()

    glyphs, advances, left_edges = {}, {}, {}
    for name in order:
        glyph = images.get(name)
        if glyph is None:
            glyphs[name], advances[name], left_edges[name] = TTGlyphPen(None).glyph(), 0, 0
            continue
        if hasattr(glyph, "data"):
            glyph.decompile()
        metrics = glyph_metrics(strike, name, glyph)
        glyphs[name], left_edges[name] = outline(glyph, metrics)
        advances[name] = bearings_and_advance(metrics)[2] * UNITS_PER_PIXEL

    ascent, descent = line.ascender * UNITS_PER_PIXEL, line.descender * UNITS_PER_PIXEL
    family = source["name"].getDebugName(1)
    builder = FontBuilder(pixels * UNITS_PER_PIXEL, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(source.getBestCmap())
    builder.setupGlyf(glyphs)
    # The left bearing is the outline's own left edge, as TrueType expects.
    builder.setupHorizontalMetrics({name: (advances[name], left_edges[name])
                                    for name in order})
    builder.setupHorizontalHeader(ascent=ascent, descent=descent, lineGap=0)
    builder.setupNameTable({"familyName": family, "styleName": str(pixels)})
    for record in source["name"].names:
        if record.nameID in KEPT_NAMES:
            builder.font["name"].setName(record.toUnicode(), record.nameID, record.platformID,
                                         record.platEncID, record.langID)
    os2 = source["OS/2"]
    builder.setupOS2(fsType=INSTALLABLE_EMBEDDING, sTypoAscender=ascent, sTypoDescender=descent,
                     sTypoLineGap=0, usWinAscent=ascent, usWinDescent=-descent, usWeightClass=os2.usWeightClass,
                     ulUnicodeRange1=os2.ulUnicodeRange1, ulUnicodeRange2=os2.ulUnicodeRange2,
                     ulUnicodeRange3=os2.ulUnicodeRange3, ulUnicodeRange4=os2.ulUnicodeRange4,
                     ulCodePageRange1=os2.ulCodePageRange1, ulCodePageRange2=os2.ulCodePageRange2)
    # An underline one pixel thick, one pixel below the baseline.
    builder.setupPost(underlinePosition=-UNITS_PER_PIXEL, underlineThickness=UNITS_PER_PIXEL)
    for tag in SHAPING_TABLES:
        if tag in source:
            builder.font[tag] = source[tag]
    return pixels, builder.font


def main(source_path, output_dir, stem):
    os.makedirs(output_dir, exist_ok=True)
    source = TTFont(source_path)
    for index in range(len(source["EBLC"].strikes)):
        pixels, font = strike_font(source, index)
        font.save(os.path.join(output_dir, "%s-%d.ttf" % (stem, pixels)))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
