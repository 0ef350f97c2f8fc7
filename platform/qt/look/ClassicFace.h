#pragma once

#include <QFont>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The classic interface face, the bitmap "MS Sans Serif" that comes with
// the program as one outline face per strike, its glyphs the strike's
// pixels as squares, and how a request for a character height maps onto
// its strikes and their whole multiples.
class ClassicFace {
public:
    static constexpr char family[] = "MS Sans Serif";

    // The files of the strikes in the program's font folder, found from
    // the program's own file, so before there is an application object too.
    static std::vector<std::string> strikeFiles();

    // Registers those strikes that the font configuration does not already
    // hold; a strike that is missing is drawn in the stand-in instead. Call
    // once the font configuration is read.
    static void load();

    // The face for a character height in pixels, or nothing where this
    // face lacks the strike the classic face would draw it in.
    static std::optional<QFont> at(int characterHeight);

    // The cell height, which is also the text height, of the strike the
    // classic font mapper picks for a character height: the largest whose
    // character height does not exceed it, or the smallest, a strike
    // counting at every whole multiple of its size too.
    static int cellFor(int characterHeight);
};

} // namespace platform
