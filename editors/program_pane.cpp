// The programming pane's text.
#include "editors/program_pane.h"

#include "editors/sample_programs.h"

#include <QLocale>
#include <algorithm>

QString InsertedAtCaret(const QString& text, int caret, const QString& inserted) {
    const qsizetype at = std::clamp<qsizetype>(caret, 0, text.size());
    return text.left(at) + inserted + text.mid(at);
}

bool SaveQuestionNeeded(const QString& paneText) {
    if (paneText.isEmpty() || paneText == ProgrammingPaneStart)
        return false;
    for (int index = 1; index <= SampleCount; ++index) {
        if (paneText.compare(SampleProgram(index), Qt::CaseInsensitive) == 0)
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
