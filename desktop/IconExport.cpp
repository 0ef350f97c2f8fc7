// Writes the window icon as a PNG of the given size, for the desktop's icon
// theme: IconExport SIZE OUTPUT.png. Larger sizes keep the pixels square.
#include "Tirelon.xpm"

#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const int size = std::atoi(argv[1]);
    const QImage icon
        = QImage(tirelonIconXpm).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return icon.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
