// The script language's built-in functions (Abs, Left, InputBox, ...) and named constants
// (vbCrLf, vbYes, ...), each list written out in one function.
#pragma once

#include "evaluator.h"

#include <QHash>
#include <utility>
#include <vector>

namespace vb::script {

// The general built-in functions with their argument counts (the date and formatting ones are
// in their own lists; the table holds all of them).
std::vector<Builtin> builtinFunctions();
// CStr: its value is the text concatenation makes of its argument, Null aside (94).
bool isTextConversion(const Builtin& builtin);
// Chr: its value is the one character whose code its argument is, from 0 to 255.
bool isCharacterOfCode(const Builtin& builtin);
// Mid: the characters from a place in a text.
bool isCharacterScan(const Builtin& builtin);
// Left (`left`) or Right: the first or last characters of a text.
bool isTextCut(const Builtin& builtin, bool left);
// UCase (`upper`) or LCase.
bool isCaseChange(const Builtin& builtin, bool upper);
// Len: the number of characters of a text.
bool isTextLength(const Builtin& builtin);
// Trim, LTrim or RTrim: which ends of a text lose their spaces; false for any other built-in.
bool isSpaceTrim(const Builtin& builtin, bool& left, bool& right);
// The part of `text` Trim (both ends), LTrim (`left`) or RTrim (`right`) keeps.
QStringView withoutSpaces(QStringView text, bool left, bool right);
// The general named constants.
std::vector<std::pair<QString, ScriptValue>> builtinConstants();

// The two lists, looked up by name ignoring case.
class BuiltinTable {
public:
    BuiltinTable();
    BuiltinTable(const BuiltinTable&) = delete; // the index points into the list
    BuiltinTable& operator=(const BuiltinTable&) = delete;
    const Builtin* function(const QString& lowerCaseName) const;
    const ScriptValue* constant(const QString& lowerCaseName) const;

private:
    std::vector<Builtin> functions_;
    QHash<QString, const Builtin*> functionIndex_;
    QHash<QString, ScriptValue> constants_;
};

} // namespace vb::script
