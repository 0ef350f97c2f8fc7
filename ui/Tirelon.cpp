// Tirelon: how many litres of water a rectangular aquarium holds.
#include "Tirelon.xpm"
#include "Uni.h"

#include <platform/FontConfigWarmUp.h>
#include <platform/TApplication.h>

#include <QPixmap>

int main(int argc, char** argv)
{
    platform::TApplication::prepareEnvironment();
    platform::FontConfigWarmUp fontConfig;
    platform::TApplication application(argc, argv);
    fontConfig.wait();
    application.setWindowIcon(QPixmap(tirelonIconXpm));
    TForm1 Form1;
    return application.run(Form1);
}
