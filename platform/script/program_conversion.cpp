// The teaching language's keyword-by-substring rewrite to script code.
#include "program_conversion.h"

#include <QStringList>

namespace vb {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Spaces (and only spaces) removed from both ends.
QString trimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// The position (from 1) of `what` at or after position `from`, 0 when it is not there.
qsizetype positionOf(const QString& text, const QString& what, qsizetype from = 1) {
    return text.indexOf(what, from - 1) + 1;
}

bool holdsOperator(const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('/') || c == QLatin1Char('+') ||
            c == QLatin1Char('-') || c == QLatin1Char('='))
            return true;
    }
    return false;
}

// The last `count` characters; the whole text when it is shorter.
QString lastCharacters(const QString& text, qsizetype count) {
    return text.right(count);
}

// Outside string literals only: a "+" the student wrote inside quotes is text to show as
// written. A doubled quote inside a literal closes and opens it again, which leaves it a literal.
QString plusAsNumbers(const QString& text) {
    QString rewritten;
    rewritten.reserve(text.size());
    bool inLiteral = false;
    for (const QChar character : text) {
        if (character == QLatin1Char('"'))
            inLiteral = !inLiteral;
        if (character == QLatin1Char('+') && !inLiteral)
            rewritten += QStringLiteral(" + 0 +");
        else
            rewritten += character;
    }
    return rewritten;
}

} // namespace

QString ConvertInputLine(const QString& line) {
    const qsizetype space = positionOf(line, QStringLiteral(" "));
    if (space == 0)
        return line;
    const qsizetype comma = positionOf(line, QStringLiteral(","), space);
    if (comma == 0)
        return line;
    const QString variable = line.mid(comma);
    const QString prompt = line.mid(space, comma - space - 1);
    return variable + QStringLiteral(" = InputBox(\"") + prompt + QStringLiteral("\")");
}

QString ConvertPrintLine(const QString& line) {
    QString text = trimSpaces(line);
    const qsizetype length = text.size();
    const qsizetype space = positionOf(text, QStringLiteral(" "));
    if (holdsOperator(text) && length - 5 >= 0)
        text = lastCharacters(text, length - 5); // drops the keyword when it starts the line
    text = lastCharacters(text, length - space);
    return QStringLiteral("SHOW ") + plusAsNumbers(text);
}

QString ConvertLetLine(const QString& line) {
    QString text = trimSpaces(line);
    const QString written = text;
    const qsizetype length = text.size();
    const qsizetype space = positionOf(text, QStringLiteral(" "));
    qsizetype equals = 0;
    if (holdsOperator(text)) {
        equals = positionOf(text, QStringLiteral("="));
        text = plusAsNumbers(lastCharacters(text, length - equals));
    }
    const qsizetype nameLength = equals - 2 - space;
    if (nameLength >= 0)
        text = written.mid(4, nameLength) + QStringLiteral(" = ") + text;
    return text;
}

QString ConvertProgram(const QString& text) {
    if (text.contains(QStringLiteral("Main()")))
        return text;
    const QString program = trimSpaces(text);
    if (program.isEmpty())
        return {};
    QStringList script;
    for (const QString& line : program.split(kLineBreak)) {
        QString converted = line;
        QString working = trimSpaces(line);
        if (working.contains(QStringLiteral("START")))
            converted = QStringLiteral("Sub Main()");
        if (working.contains(QStringLiteral("FINISH")))
            converted = QStringLiteral("End Sub");
        if (working.contains(QStringLiteral("INPUT"))) {
            working = ConvertInputLine(working);
            converted = working;
        }
        if (working.contains(QStringLiteral("PRINT"))) {
            working = ConvertPrintLine(working);
            converted = working;
        }
        if (working.contains(QStringLiteral("LET"))) {
            working = ConvertLetLine(working);
            converted = working;
        }
        if (!converted.endsWith(kLineBreak))
            converted += kLineBreak;
        script.append(converted);
    }
    return script.join(QLatin1Char(' '));
}

} // namespace vb
