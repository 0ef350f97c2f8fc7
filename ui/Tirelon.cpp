// Tirelon: how many litres of water a rectangular aquarium holds.
#include "ui/Tirelon.xpm"
#include "ui/Uni.h"

#include "platform/TApplication.h"

#include <QPixmap>

int main(int, char** argv)
{
    // Arguments are ignored: the program takes none.
    const auto application = platform::TApplication::create(argv[0]);
    application->setWindowIcon(QPixmap(tirelonIconXpm));
    TForm1 Form1;
    return application->run(Form1);
}
