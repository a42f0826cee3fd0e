// The constants the equation, algebra and graph editors give their expressions: one definition,
// so that pi is the same number in every editor and the panels show what the engines use.
#pragma once

#include <QString>
#include <QStringList>

// The constants' names as an expression writes them: "pi" and "r".
QStringList EditorConstantNames();

// The statements that give an editor's engine the constants ("pi = 3.142", "r = 57.3").
QStringList EditorConstantStatements();

// The panel that shows them: "pi = 3.142 : r = 57.30".
QString EditorConstantsCaption();
