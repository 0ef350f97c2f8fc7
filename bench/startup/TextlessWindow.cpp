// The floor for start-up: a Qt Widgets window of the program's place and
// size that shows no text, and so loads no font.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(566, 118, 424, 318);
    window.show();
    return application.exec();
}
