#include "look/ControlPictures.h"

namespace platform {

namespace {

constexpr char16_t firstPicture = 0x2400; // SYMBOL FOR NULL; the others follow in order
constexpr char16_t deletePicture = 0x2421;
constexpr char16_t newlinePicture = 0x2424;

char16_t pictureOf(char16_t c)
{
    if (c < 0x20)
        return char16_t(firstPicture + c);
    if (c == 0x7f)
        return deletePicture;
    if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
        return newlinePicture;
    return 0;
}

} // namespace

QString withControlPictures(const QString& text)
{
    QString shown = text; // shared until a character needs its picture
    for (qsizetype i = 0; i < text.size(); ++i)
        if (const char16_t picture = pictureOf(text.at(i).unicode()))
            shown[i] = QChar(picture);
    return shown;
}

QString withNulPictures(const QString& text)
{
    if (!text.contains(QChar(0)))
        return text; // shared, not copied
    QString told = text;
    told.replace(QChar(0), QChar(firstPicture));
    return told;
}

} // namespace platform
