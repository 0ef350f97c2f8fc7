// Tirelon: how many litres of water a rectangular aquarium holds.
#include "ui/Uni.h"

#include "application/TApplication.h"

int main(int, char** argv)
{
    // Arguments are ignored: the program takes none.
    const auto application = platform::TApplication::create(argv[0]);
    TForm1 Form1(*application);
    return application->run(Form1);
}
