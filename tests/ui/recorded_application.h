// main() for tests that need the program's own application object: its error display and the
// window's boxes both go to one recorder, which the test object receives.
#pragma once

#include "app/application.h"
#include "tests/ui/recording_message_boxes.h"

#include <QTest>

#define PL_RECORDED_APPLICATION_MAIN(TestClass)                                                    \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        pl::TRecordingMessageBoxes messageBoxes;                                                   \
        pl::TProgramNameOnly commandLine(argv);                                                    \
        pl::TApplication application(commandLine, messageBoxes);                                   \
        TestClass test(messageBoxes);                                                              \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
