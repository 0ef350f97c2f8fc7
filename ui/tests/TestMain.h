#pragma once

#include "application/TApplication.h"

#include <QTest>

// A test main with the program's own application object.
#define TIRELON_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        const auto application = platform::TApplication::create(argv[0]);                                    \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
