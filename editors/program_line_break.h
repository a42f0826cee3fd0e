// The line break of the workbench's texts, its program files and listings: carriage return
// and line feed, as the files have always been written.
#pragma once

#include <QString>

inline const QString CrLf = QStringLiteral("\r\n");
