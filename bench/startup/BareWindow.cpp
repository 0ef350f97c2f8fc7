// The yardstick for start-up: the least a Qt Widgets program can show, one
// label in a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Tirelon"));
    label.show();
    return application.exec();
}
