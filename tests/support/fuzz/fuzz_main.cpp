// libFuzzer's entry points for a fuzz target that defines fuzz_entry.h.
#include "tests/support/fuzz/fuzz_entry.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// Qt's warnings about what the offscreen platform cannot do (raise a window, size hints)
// would be printed for every input; critical and fatal messages are still shown.
void dropRoutineMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

void fuzzCheck(bool holds, const char* promise) {
    if (holds)
        return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(dropRoutineMessages);
    prepareFuzzTarget();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runFuzzInput(data, size);
    return 0;
}
