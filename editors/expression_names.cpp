// The names an editor's expression uses.
#include "editors/expression_names.h"

#include "platform/script/builtins.h"
#include "platform/script/lexer.h"
#include "platform/script/script_error.h"

#include <vector>

namespace {

using vb::script::Keyword;
using vb::script::Token;
using vb::script::TokenKind;

// Built on the first call and shared by all later lookups.
const vb::script::BuiltinTable& builtins() {
    static const vb::script::BuiltinTable table;
    return table;
}

bool isEngineName(const QString& name) {
    const QString key = name.toLower();
    return builtins().function(key) != nullptr || builtins().constant(key) != nullptr;
}

} // namespace

// Gives each name once, in order of first appearance. Text that the lexer rejects gives an empty
// list, so UnknownNames finds nothing to report in it either.
QStringList NamesRead(const QString& expression) {
    std::vector<Token> tokens;
    try {
        tokens = vb::script::tokenize(expression);
    } catch (const vb::ScriptError&) {
        return {};
    }
    QStringList names;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind != TokenKind::Identifier || token.keyword != Keyword::None)
            continue;
        // A name after a dot or before a left parenthesis is passed over: "pi * sin(x) + a.b"
        // gives pi, x and a. An undefined name written as a call is therefore not reported as
        // unknown.
        const bool member = i > 0 && tokens[i - 1].kind == TokenKind::Dot;
        const bool called = i + 1 < tokens.size() && tokens[i + 1].kind == TokenKind::LeftParen;
        if (member || called)
            continue;
        // Case is ignored and the first spelling kept, so "X + x" gives just X.
        if (!names.contains(token.text, Qt::CaseInsensitive))
            names.append(token.text);
    }
    return names;
}

// Names the engine defines itself count as known, so callers need list only their own variables
// and constants.
QStringList UnknownNames(const QString& expression, const QStringList& known) {
    QStringList unknown;
    for (const QString& name : NamesRead(expression)) {
        if (!known.contains(name, Qt::CaseInsensitive) && !isEngineName(name))
            unknown.append(name);
    }
    return unknown;
}

// Three names a, b, c become "a, b and c"; one name stands alone and an empty list gives empty
// text.
QString JoinedNames(const QStringList& names) {
    if (names.size() <= 1)
        return names.join(QString());
    return names.mid(0, names.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           names.last();
}

QString UnknownNamesReason(const QStringList& unknown) {
    QStringList quoted;
    for (const QString& name : unknown)
        quoted.append(QLatin1Char('\'') + name + QLatin1Char('\''));
    return (unknown.size() == 1 ? QStringLiteral("Name not known: ")
                                : QStringLiteral("Names not known: ")) +
           JoinedNames(quoted) + QLatin1Char('.');
}

// No failures give an empty message. A lone failure numbered 0 is worded without a number, for an
// editor with a single expression; with several failures every number is printed, so each must be
// a real one.
QString RecheckMessage(const QList<FailedExpression>& failures) {
    if (failures.isEmpty())
        return {};
    const QString paragraph = QStringLiteral("\n\n");
    if (failures.size() == 1) {
        const FailedExpression& failure = failures.first();
        QString message = QStringLiteral("Please re-check your entry for Expression");
        if (failure.expression > 0)
            message += QStringLiteral(" No. %1").arg(failure.expression);
        if (!failure.reason.isEmpty())
            message += QLatin1Char('.') + paragraph + failure.reason;
        return message;
    }
    // Failures 1 and 3 open the message with "Expressions No. 1 and 3.", then each gets its own
    // paragraph, with its reason if it has one.
    QStringList numbers;
    for (const FailedExpression& failure : failures)
        numbers.append(QString::number(failure.expression));
    QString message = QStringLiteral("Please re-check your entries for Expressions No. ") +
                      JoinedNames(numbers) + QLatin1Char('.');
    for (const FailedExpression& failure : failures) {
        message += paragraph + QStringLiteral("Expression No. %1.").arg(failure.expression);
        if (!failure.reason.isEmpty())
            message += QLatin1Char(' ') + failure.reason;
    }
    return message;
}
