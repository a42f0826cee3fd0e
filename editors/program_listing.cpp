// Breaking comment lines for the printed listing.
#include "editors/program_listing.h"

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
            pieces.append(rest.left(width - 1));
            rest = rest.mid(width - 1);
        } else {
            pieces.append(withoutTrailingBlanks(rest.left(space)));
            rest = rest.mid(space + 1);
        }
    }
    pieces.append(rest);
    return pieces;
}
