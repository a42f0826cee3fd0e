// Breaking comment lines for the printed listing.
#include "editors/program_listing.h"

#include "editors/whole_characters.h"

namespace {

QString withoutTrailingBlanks(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

QStringList BreakCommentLine(const QString& line, int width) {
    QStringList pieces;
    if (width < 2)
        return {withoutTrailingBlanks(line)};
    QString rest = withoutTrailingBlanks(line);
    while (rest.size() >= width) {
        const qsizetype space = rest.lastIndexOf(QLatin1Char(' '), width - 2);
        if (space < 0) {
            // A word too long for the line is broken between two of its characters.
            CharacterBoundaries characters(rest);
            qsizetype cut = characters.atOrBefore(width - 1);
            if (cut == 0)
                cut = characters.after(0);
            pieces.append(rest.left(cut));
            rest = rest.mid(cut);
        } else {
            pieces.append(withoutTrailingBlanks(rest.left(space)));
            rest = rest.mid(space + 1);
        }
    }
    pieces.append(rest);
    return pieces;
}
