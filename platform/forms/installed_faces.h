// The faces the windows ask for by name, and the installed faces that stand in for them.
#pragma once

#include <QString>

namespace vb {

// Where a face the windows ask for ("Comic Sans MS", "Arial", "MS Sans Serif") is not
// installed, makes its stand-in the face it is drawn in. Call once, after the
// QGuiApplication exists and the font configuration has been read; without a
// QGuiApplication the installed faces cannot be listed and every stand-in is taken.
void useInstalledFaces();

// The face to ask the font system for in place of `face`: its stand-in where one was taken,
// else `face` itself. A font that names a face the system lacks is matched by searching
// every installed font again for each size and style, about 2.5 million instructions each,
// so fonts name the installed face.
QString installedFace(const QString& face);

// The face a window asked for, read back from the face its font names: the asked name for a
// taken stand-in ("Comic Neue" reads "Comic Sans MS"), else `family`.
QString askedFace(const QString& family);

} // namespace vb
