// The names an editor's expression uses, read with the script engine's own lexer: which of
// them the editor does not know (a name the engine would take as an empty variable, worth 0),
// and which it reads at all (the algebra editor's R1 to R8).
#pragma once

#include <QString>
#include <QStringList>

// The names the expression reads as values, each once, in the order written, as written:
// not the names of calls ("Sqr(" or an array's "k("), which the engine checks itself, nor a
// member after a dot, nor the language's keywords (Mod, And, True, ...). Nothing for a text
// the lexer refuses: the engine reports that text's own error.
QStringList NamesRead(const QString& expression);

// The names of NamesRead that are neither among `known` (compared ignoring case) nor the
// engine's own functions and constants (Rnd, Date, vbCrLf, ...).
QStringList UnknownNames(const QString& expression, const QStringList& known);

// "a", "a and b", "a, b and c".
QString JoinedNames(const QStringList& names);

// The sentence that names the unknown names: "Name not known: 'ab'." or "Names not known:
// 'ab' and 'foo'."
QString UnknownNamesReason(const QStringList& unknown);
