// Finding the printing library the first time a printer needs it.
#include "platform/graphics/print_device.h"

#include "platform/files/program_module.h"

namespace vb {

std::unique_ptr<PrintDevice> newPrintDevice(QString& failure) {
    // Looked for once: a library that could not be loaded is not looked for at every print.
    static QString loadFailure;
    static const auto entry =
        reinterpret_cast<decltype(&korvane_new_print_device)>(programModuleFunction(
            QStringLiteral("korvane_printing"), "korvane_new_print_device", loadFailure));
    if (entry == nullptr) {
        failure = loadFailure;
        return nullptr;
    }
    return std::unique_ptr<PrintDevice>(entry());
}

} // namespace vb
