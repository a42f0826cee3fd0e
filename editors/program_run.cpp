// What RUN tells the user about a program.
#include "editors/program_run.h"

#include "editors/program_line_break.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {

// A line that opens the main procedure: "Sub Main", as START becomes or as written.
bool opensMain(const QString& scriptCode) {
    // MultilineOption lets ^ match at the start of each line, so a main procedure is found even
    // below comments or other procedures. The closing \b turns down longer names such as "Sub
    // Mainly".
    static const QRegularExpression MainLine(
        QStringLiteral(R"(^[ \t]*((public|private)[ \t]+)?sub[ \t]+main\b)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::MultilineOption);
    return MainLine.match(scriptCode).hasMatch();
}

// An empty text counts as blank, since the loop then meets no character that speaks against it.
bool isBlank(const QString& text) {
    for (const QChar character : text) {
        if (!character.isSpace())
            return false;
    }
    return true;
}

// Rows are line breaks plus one: an empty pane has 1 row, and a text that ends in a break has an
// empty last row that counts too.
int rowCount(const QString& paneText) {
    return static_cast<int>(paneText.count(CrLf)) + 1;
}

// True for a program in the teaching language that has START but no FINISH line.
bool finishMissing(const QString& paneText) {
    if (paneText.contains(QStringLiteral("Main()")))
        return false; // the script language itself: no START or FINISH
    return paneText.contains(QStringLiteral("START")) &&
           !paneText.contains(QStringLiteral("FINISH"));
}

} // namespace

// The converted code decides whether there is a main procedure; the pane's own text only chooses
// the wording, by language. The blank test comes first, or an empty pane would be told that START
// is missing.
std::optional<QString> NothingToRunMessage(const QString& paneText, const QString& scriptCode) {
    if (isBlank(paneText))
        return QStringLiteral("There is no program to run: the programming pane is empty.");
    if (opensMain(scriptCode))
        return std::nullopt;
    if (paneText.contains(QStringLiteral("Main()")))
        return QStringLiteral("The program has no Sub Main(), so there is nothing to run. A "
                              "program in VBScript begins with Sub Main() and ends with End Sub.");
    return QStringLiteral("The program has no START line, so there is nothing to run. The main "
                          "program begins with START and ends with FINISH.");
}

int ErrorRow(const QString& paneText, const vb::ScriptErrorInfo& error) {
    if (error.Line <= 0)
        return 0;
    return std::min(error.Line, rowCount(paneText));
}

QString ErrorReport(const QString& paneText, const vb::ScriptErrorInfo& error) {
    // This case precedes the general one because it replaces both the engine's description and its
    // row: the missing line belongs at the end, wherever the engine stopped.
    if (error.Number == static_cast<int>(vb::ScriptErrorNumber::ExpectedEnd) &&
        finishMissing(paneText))
        return QStringLiteral("Expected FINISH at the end of the main program") + CrLf +
               QStringLiteral("In Row ") + QString::number(rowCount(paneText));
    const int row = ErrorRow(paneText, error);
    if (row == 0)
        return error.Description;
    QString text = error.Description + CrLf + QStringLiteral("In Row ") + QString::number(row);
    if (paneText.contains(QStringLiteral("()")))
        text += QStringLiteral(", column ") + QString::number(ErrorColumn(paneText, error));
    return text;
}

int ErrorColumn(const QString& paneText, const vb::ScriptErrorInfo& error) {
    // Only a quoted name that closes the description counts, and the capture leaves its quotation
    // marks out.
    static const QRegularExpression QuotedName(QStringLiteral("'([^']+)'$"));
    const QRegularExpressionMatch quoted = QuotedName.match(error.Description);
    const int row = ErrorRow(paneText, error);
    if (!quoted.hasMatch() || row == 0)
        return error.Column;
    const PaneRow found = RowOfPane(paneText, row);
    const QString rowText = paneText.mid(found.start, found.length);
    // The name goes into a pattern below, so characters with a meaning there must be escaped to
    // match as themselves.
    const QString escaped = QRegularExpression::escape(quoted.captured(1));
    const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    // A procedure that is not defined fails where it is called: the name followed by "(" where
    // the row has one ("X = Foo + Foo()" fails at the second Foo), else its first place.
    if (error.Number == static_cast<int>(vb::ScriptErrorNumber::SubOrFunctionNotDefined)) {
        // In "X = Foo + Foo()" the first Foo has no bracket after it, so the match starts at
        // offset 10 and the column is 11.
        const QRegularExpression called(QStringLiteral("\\b%1[ \\t]*\\(").arg(escaped), options);
        if (const QRegularExpressionMatch at = called.match(rowText); at.hasMatch())
            return static_cast<int>(at.capturedStart()) + 1;
    }
    // Word boundaries keep "Foo" from being found inside "Food". A row that does not hold the name
    // leaves the engine's column standing.
    const QRegularExpression name(QStringLiteral("\\b%1\\b").arg(escaped), options);
    const QRegularExpressionMatch at = name.match(rowText);
    return at.hasMatch() ? static_cast<int>(at.capturedStart()) + 1 : error.Column;
}

// Steps from break to break and stops when they run out, which is how a row past the end becomes
// the last one. For row 2 of "AB", CR LF, "CDE" the result is start 4 and length 3; the break
// itself is not counted.
PaneRow RowOfPane(const QString& paneText, int row) {
    qsizetype start = 0;
    for (int r = 1; r < row; ++r) {
        const qsizetype next = paneText.indexOf(CrLf, start);
        if (next < 0)
            break;
        start = next + CrLf.size();
    }
    qsizetype end = paneText.indexOf(CrLf, start);
    if (end < 0)
        end = paneText.size();
    return {static_cast<int>(start), static_cast<int>(end - start)};
}
