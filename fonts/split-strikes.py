"""Splits a bitmap font with several strikes into one font file per strike.

    split-strikes.py FONT OUTPUT_DIR STEM

writes OUTPUT_DIR/STEM-<pixels>.ttf for every strike of FONT. Qt registers only
the first pixel size of a face with several strikes; a file per strike lets it
pick each. Each file allows installable embedding: the face is free software
(LGPL), and a document may carry it as freely as a package does.
"""
import copy
import os
import sys

from fontTools.ttLib import TTFont

# The OS/2 table's embedding permissions that restrict nothing.
INSTALLABLE_EMBEDDING = 0


def strike_sizes(font):
    return [strike.bitmapSizeTable.ppemY for strike in font["EBLC"].strikes]


def keep_only_strike(font, index):
    """Drops every strike but one from the bitmap location and data tables."""
    locations, data = font["EBLC"], font["EBDT"]
    locations.strikes = [locations.strikes[index]]
    data.strikeData = [data.strikeData[index]]
    # Scaled strikes name the strikes dropped here; nothing needs them.
    if "EBSC" in font:
        del font["EBSC"]


def main(source, output_dir, stem):
    os.makedirs(output_dir, exist_ok=True)
    sizes = strike_sizes(TTFont(source))
    for index, pixels in enumerate(sizes):
        font = TTFont(source)
        keep_only_strike(font, index)
        font["OS/2"].fsType = INSTALLABLE_EMBEDDING
        font.save(os.path.join(output_dir, "%s-%d.ttf" % (stem, pixels)))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
