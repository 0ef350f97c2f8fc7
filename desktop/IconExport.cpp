// Writes a picture of the program's icon as a PNG of its own size, for the
// desktop's icon theme: IconExport PICTURE.xpm OUTPUT.png.
#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE.xpm OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]), "XPM");
    if (icon.isNull()) {
        std::fprintf(stderr, "%s: %s is not a picture\n", argv[0], argv[1]);
        return 1;
    }
    return icon.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
