// The editors' constants.
#include "editors/editor_constants.h"

#include <array>

namespace {

// pi to the four figures the editors' worked examples use, and the degrees in a radian (r): a
// value in radians times r is in degrees. `shown` is the panel's text of the value.
struct EditorConstant {
    const char* name;
    const char* value;
    const char* shown;
};

constexpr std::array<EditorConstant, 2> Constants = {{
    {"pi", "3.142", "3.142"},
    {"r", "57.3", "57.30"},
}};

} // namespace

QStringList EditorConstantNames() {
    QStringList names;
    for (const EditorConstant& constant : Constants)
        names.append(QString::fromLatin1(constant.name));
    return names;
}

QStringList EditorConstantStatements() {
    QStringList statements;
    for (const EditorConstant& constant : Constants)
        statements.append(QString::fromLatin1(constant.name) + QStringLiteral(" = ") +
                          QString::fromLatin1(constant.value));
    return statements;
}

QString EditorConstantsCaption() {
    QStringList parts;
    for (const EditorConstant& constant : Constants)
        parts.append(QString::fromLatin1(constant.name) + QStringLiteral(" = ") +
                     QString::fromLatin1(constant.shown));
    return parts.join(QStringLiteral(" : "));
}
