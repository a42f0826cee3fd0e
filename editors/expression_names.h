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

// An expression the editor could not work out (0: the values it is worked out from), and why.
struct FailedExpression {
    int expression = 0;
    QString reason;
};

// The message for the expressions that failed, in order: one is named with its reason ("Please
// re-check your entry for Expression No. 3.\n\nDivision by zero."); several are named together,
// then each with its own reason ("Please re-check your entries for Expressions No. 1 and 3.\n\n
// Expression No. 1. Name not known: 'foo'. ...\n\nExpression No. 3. Expected end of
// statement.").
QString RecheckMessage(const QList<FailedExpression>& failures);
