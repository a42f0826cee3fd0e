// The programming pane's text.
#include "editors/program_pane.h"

#include "editors/sample_programs.h"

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
