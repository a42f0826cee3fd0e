// Where the program finds the files it ships with (the index file, the sponsor pages).
#pragma once

#include <QString>

namespace vb {

// The path of the shipped file `name` for a program whose executable is in `programDir`:
// beside the executable when it is there (a build tree), else in the installed data folder
// (DIR/share/<program> for a program in DIR/bin). When neither holds it, the path beside the
// executable, so that a missing file reads as missing there.
QString shippedFilePath(const QString& programDir, const QString& name);

// The same for the running program.
QString shippedFilePath(const QString& name);

} // namespace vb
