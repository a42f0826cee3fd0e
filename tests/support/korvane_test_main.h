// The main() of every widget test: a QApplication set up as the program sets itself up.
#pragma once

#include "platform/forms/application_setup.h"
#include "platform/forms/timer.h"

#include <QApplication>
#include <QTest>

// Expands to a main() that creates the QApplication before anything else, since widgets cannot
// exist without one, and constructs the test object only after the set-up calls, so its members
// may be widgets. The exit code is what qExec returns: 0 when the tests pass, nonzero otherwise.
#define KORVANE_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char* argv[]) {                                                             \
        QApplication app(argc, argv);                                                              \
        vb::configureApplication();                                                                \
        vb::Timer::SetWallClockTicks(false);                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
