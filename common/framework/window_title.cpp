// Window titles.
#include "common/framework/window_title.h"

namespace {

// Whether the stop that ends the text ends a sentence, not an abbreviation ("etc.", "d.c.") or
// an ellipsis.
bool endsInSentenceStop(const QString& text) {
    if (!text.endsWith(QLatin1Char('.')))
        return false;
    const QString lastWord = text.section(QLatin1Char(' '), -1);
    return lastWord.count(QLatin1Char('.')) == 1 && lastWord != QLatin1String("etc.");
}

} // namespace

QString WindowTitle(const QString& topic, const QString& heading) {
    QString shown = heading.simplified();
    if (endsInSentenceStop(shown))
        shown.chop(1);
    return topic.simplified() + QStringLiteral(": ") + shown;
}
