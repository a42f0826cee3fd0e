#include "platform/forms/installed_faces.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace vb {

namespace {

struct StandIn {
    QLatin1StringView asked;
    QLatin1StringView installed;
};

// In reading back, the first face asked for that a stand-in draws is the one named.
constexpr StandIn StandIns[] = {
    {QLatin1StringView("Comic Sans MS"), QLatin1StringView("Comic Neue")},
    {QLatin1StringView("Arial"), QLatin1StringView("Liberation Sans")},
    {QLatin1StringView("MS Sans Serif"), QLatin1StringView("Liberation Sans")},
};

bool standInTaken(const StandIn& standIn) {
    return !QFont::substitutes(standIn.asked).isEmpty();
}

} // namespace

void useInstalledFaces() {
    // QFontDatabase needs a QGuiApplication; without one the list stays empty, so no asked face
    // counts as installed.
    const bool canList = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QStringList installed = canList ? QFontDatabase::families() : QStringList();
    for (const StandIn& standIn : StandIns) {
        if (!installed.contains(standIn.asked, Qt::CaseInsensitive))
            QFont::insertSubstitution(standIn.asked, standIn.installed);
    }
}

QString installedFace(const QString& face) {
    for (const StandIn& standIn : StandIns) {
        if (face.compare(standIn.asked, Qt::CaseInsensitive) == 0)
            return standInTaken(standIn) ? QString(standIn.installed) : face;
    }
    return face;
}

QString askedFace(const QString& family) {
    for (const StandIn& standIn : StandIns) {
        // Two asked faces share Liberation Sans: it reads back as Arial when both were
        // substituted, but as MS Sans Serif when Arial itself is installed.
        if (family.compare(standIn.installed, Qt::CaseInsensitive) == 0 && standInTaken(standIn))
            return standIn.asked;
    }
    return family;
}

} // namespace vb
