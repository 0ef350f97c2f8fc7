// The program's window made of stock Qt widgets: the same labels, boxes,
// button and frame at the designed places, in Qt's own fonts and style.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// One label: its place in the window and its font's height, both in pixels, with the text held as
// UTF-8.
struct Text {
    QRect bounds;
    const char* text;
    int pixels;
    QColor colour;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    // Owns the widgets made with new below, which take it as their parent; declared after the
    // application, it is destroyed before it.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Tirelon - Dulcimo 2003 - www.dulcimo.example"));
    window.setGeometry(566, 118, 424, 318);

    const QColor red(255, 0, 0), purple(128, 0, 128), olive(128, 128, 0), black(0, 0, 0);
    const Text labels[] = {
        {{56, 48, 317, 16}, "Podaj długość, szerokość i wysokość akwarium w cm", 15, black},
        {{16, 16, 381, 13}, "Program oblicza ile litrów wody może pomieścić akwarium o podanych wymiarach",
            11, red},
        {{56, 192, 135, 20}, "Akwarium mieści: ", 17, purple},
        {{216, 192, 9, 20}, "?", 17, olive},
        {{296, 192, 82, 20}, "litrów wody", 17, purple},
        {{128, 232, 169, 13}, "Autor - Dulcimo 2003", 11, black},
        {{152, 256, 124, 24}, "www.dulcimo.example", 19, red},
        {{184, 96, 48, 13}, "szerokość", 11, black},
        {{96, 96, 39, 13}, "dłogość", 11, black},
        {{288, 96, 47, 13}, "wysokość", 11, black},
        {{128, 120, 14, 13}, "cm", 11, black},
        {{224, 120, 14, 13}, "cm", 11, black},
        {{320, 120, 14, 13}, "cm", 11, black},
    };
    // Made before the labels so that they stack above it: the "?" at (216, 192) lies within this
    // frame, which spans x 200 to 280 and y 184 to 216.
    auto* frame = new QFrame(&window);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(200, 184, 81, 33);
    for (const Text& text : labels) {
        auto* label = new QLabel(QString::fromUtf8(text.text), &window);
        QFont font = label->font();
        // A size in pixels, unlike one in points, does not vary with the screen's resolution.
        font.setPixelSize(text.pixels);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, text.colour);
        label->setPalette(palette);
        label->setGeometry(text.bounds);
    }
    QLineEdit* first = nullptr;
    // Each box ends 6 pixels before its "cm" label: 72 + 50 = 122, and that label starts at 128.
    for (const int left : {72, 168, 264}) {
        auto* box = new QLineEdit(QStringLiteral("0"), &window);
        box->setGeometry(left, 112, 50, 21);
        box->setToolTip(QStringLiteral("TYLKO CYFRY!"));
        if (first == nullptr)
            first = box;
    }
    // The ampersand is not shown: it makes Alt+O press the button.
    auto* button = new QPushButton(QStringLiteral("&OBLICZ !"), &window);
    button->setGeometry(168, 152, 97, 25);
    // Asked for before the window shows, the focus arrives once the window is active.
    first->setFocus();
    first->selectAll();
    window.show();
    return application.exec();
}
