// Reading and writing program files.
#include "editors/program_file.h"

#include "platform/files/bounded_file.h"
#include "platform/values/windows1252.h"

#include <QDir>
#include <QStringDecoder>
#include <algorithm>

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

// Every line end as the workbench writes it, CR LF, whether the file used CR LF, LF or CR.
QString withProgramLineEnds(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            result += CrLf;
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            result += CrLf;
        } else {
            result += c;
        }
    }
    return result;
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
    if (bytes->size() > LongestProgramFile)
        return QStringLiteral("The program is larger than the %1 bytes a program file may hold.")
            .arg(LongestProgramFile);
    return vb::writeWholeFile(path, *bytes);
}

std::optional<QString> ReadProgramFile(const QString& path, QString& failure) {
    const std::optional<QByteArray> bytes = vb::readBoundedFile(path, LongestProgramFile, failure);
    if (!bytes)
        return std::nullopt;
    const std::optional<QString> text = ProgramFileText(*bytes);
    if (!text) {
        failure =
            QStringLiteral("\"%1\" is not a program text.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    return UnquoteProgram(*text);
}

std::optional<QString> ProgramFileText(const QByteArray& bytes) {
    // Text holds no control characters but tabs and line ends; anything else is a picture,
    // a document or some other kind of file.
    for (const char byte : bytes) {
        const unsigned char c = static_cast<unsigned char>(byte);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != 0x1A) || c == 0x7F)
            return std::nullopt;
    }
    QString text;
    // A text written by an editor that saves UTF-8 reads as it was written; the workbench's
    // own files are Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii) {
        text = utf8.decode(bytes);
        if (utf8.hasError())
            text = vb::decodeWindows1252(bytes);
        else if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    } else {
        text = QString::fromLatin1(bytes);
    }
    return withProgramLineEnds(text);
}
