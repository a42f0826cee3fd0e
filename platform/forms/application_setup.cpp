// Process-wide settings: locale and font substitutions.
#include "platform/forms/application_setup.h"

#include "platform/forms/focus_ring.h"
#include "platform/forms/icon_keeping_style.h"
#include "platform/forms/installed_faces.h"
#include "platform/forms/program_style.h"

#include <QApplication>
#include <QLocale>
#include <clocale>
#include <cstdlib>

namespace vb {

void configureApplication() {
    // Numbers are always read and written with "." whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());

    useInstalledFaces();

    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        // The application owns the style.
        QApplication::setStyle(new ProgramStyle(new IconKeepingStyle));
        FollowKeyboardFocus();
    }
}

bool hasUsableDisplay() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace vb
