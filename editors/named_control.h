// A new control with its name set, as the editors make their controls; most editors also give
// it the Arial 8-point font of their keypads and fields.
#pragma once

#include <QString>

template <typename T>
T* named(T* control, const QString& name) {
    control->SetName(name);
    return control;
}

template <typename T>
T* namedInEditorFont(T* control, const QString& name) {
    named(control, name);
    control->SetFontName(QStringLiteral("Arial"));
    control->SetFontSize(8);
    return control;
}
