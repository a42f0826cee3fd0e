// The program's optional parts (charts, printing, the web), each a library of its own that is
// loaded the first time it is needed, so that starting the program maps none of them.
#pragma once

#include <QString>

namespace vb {

// The function `symbol` of the program's library `name` (libNAME.so). The library is looked
// for beside the executable in `programDir`, then in the program's installed library folder
// (DIR/lib/korvane for a program in DIR/bin, the same layout in a build tree), and last among
// the libraries the process already has (a test that links it). A loaded library stays loaded.
// Nothing, with `failure` saying what is missing and where it was looked for, when no library
// has the function.
using ModuleFunction = void (*)();
ModuleFunction programModuleFunction(const QString& programDir, const QString& name,
                                     const char* symbol, QString& failure);

// The same for the running program.
ModuleFunction programModuleFunction(const QString& name, const char* symbol, QString& failure);

} // namespace vb
