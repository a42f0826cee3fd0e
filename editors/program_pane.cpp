// The programming pane's text.
#include "editors/program_pane.h"

#include "editors/sample_programs.h"

#include <QLocale>
#include <algorithm>

// Edits the pane's text as plain strings and judges whether it needs saving or is too long. Carets
// are clamped to the text, and StatementInserted finds the caret's row by its CR LF breaks before
// choosing where the statement goes.
QString InsertedAtCaret(const QString& text, int caret, const QString& inserted) {
    const qsizetype at = std::clamp<qsizetype>(caret, 0, text.size());
    return text.left(at) + inserted + text.mid(at);
}

PaneInsertion StatementInserted(const QString& text, int caret, const QString& statement) {
    const QString crLf = QStringLiteral("\r\n");
    const qsizetype at = std::clamp<qsizetype>(caret, 0, text.size());
    // The break must end at or before the caret, hence the search from two characters back; a
    // caret below 2 has none, and a negative start would make Qt count from the end.
    const qsizetype previousEnd = at >= crLf.size() ? text.lastIndexOf(crLf, at - crLf.size()) : -1;
    const qsizetype rowStart = previousEnd < 0 ? 0 : previousEnd + crLf.size();
    qsizetype rowEnd = text.indexOf(crLf, at);
    if (rowEnd < 0)
        rowEnd = text.size();
    if (QStringView(text).sliced(rowStart, rowEnd - rowStart).trimmed().isEmpty())
        return {InsertedAtCaret(text, static_cast<int>(at), statement),
                static_cast<int>(at + statement.size())};
    // The row's break is added or already there, so the statement's own would leave a blank row.
    QString row = statement;
    if (row.endsWith(crLf))
        row.chop(crLf.size());
    if (at == rowStart)
        return {text.left(rowStart) + row + crLf + text.mid(rowStart),
                static_cast<int>(rowStart + row.size())};
    // "A=1" with the caret at 2 and statement "B" gives "A=1", CR LF, "B", caret at 6.
    return {text.left(rowEnd) + crLf + row + text.mid(rowEnd),
            static_cast<int>(rowEnd + crLf.size() + row.size())};
}

bool SaveQuestionNeeded(const QString& paneText) {
    if (paneText.isEmpty())
        return false;
    for (int index = 1; index <= SampleCount; ++index) {
        // The comparison is exact: one changed blank in a sample brings the question.
        if (paneText == SampleProgram(index))
            return false;
    }
    return true;
}

std::optional<QString> ProgramTooLong(const QString& paneText) {
    if (paneText.size() <= LongestProgramText)
        return std::nullopt;
    const QLocale english(QLocale::English);
    return QStringLiteral("The program is %1 characters long; the workbench holds programs of up "
                          "to %2 characters.")
        .arg(english.toString(paneText.size()), english.toString(LongestProgramText));
}
