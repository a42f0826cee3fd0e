// Reading and writing program files.
#include "editors/program_file.h"

#include "platform/values/windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace {

constexpr QChar Quote = QLatin1Char('"');
const QString CrLf = QStringLiteral("\r\n");

// Longer files are no programs the workbench wrote or could edit.
constexpr qint64 LongestProgramFile = 16 * 1024 * 1024;

QString withoutSurroundingSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text.at(first) == QLatin1Char(' '))
        ++first;
    while (end > first && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(first, end - first);
}

} // namespace

QString QuoteProgram(const QString& text) {
    return Quote + text + Quote + CrLf;
}

QString UnquoteProgram(const QString& fileText) {
    QString text = withoutSurroundingSpaces(fileText);
    if (text.startsWith(Quote))
        text.remove(0, 1);
    if (text.endsWith(Quote + CrLf))
        text.chop(3);
    else if (text.endsWith(Quote))
        text.chop(1);
    return text;
}

std::optional<QString> WriteProgramFile(const QString& path, const QString& text) {
    if (const std::optional<QChar> missing = vb::firstCharacterOutsideWindows1252(text)) {
        const QString code =
            QString::number(missing->unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
        return QStringLiteral("The character %1 (U+%2) cannot be written to a program file.")
            .arg(*missing, code);
    }
    const std::optional<QByteArray> bytes = vb::encodeWindows1252(QuoteProgram(text));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> ReadProgramFile(const QString& path, QString& failure) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = file.errorString();
        return std::nullopt;
    }
    if (file.size() > LongestProgramFile) {
        failure = QStringLiteral("The file is too large to be a program.");
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        failure = file.errorString();
        return std::nullopt;
    }
    return UnquoteProgram(vb::decodeWindows1252(bytes));
}
