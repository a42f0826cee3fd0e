// Reading and writing program files.
#include "editors/program_file.h"

#include "editors/program_line_break.h"
#include "platform/files/bounded_file.h"
#include "platform/values/windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <unistd.h>

namespace {

constexpr QChar QuoteChar = QLatin1Char('"');
const QByteArray Utf8Mark = QByteArrayLiteral("\xEF\xBB\xBF");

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

// The control characters no program text holds: the reader takes a file with one for a
// picture, a document or some other kind of file.
bool isRefusedControl(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != 0x1A) || c == 0x7F;
}

bool isBlankOrLineEnd(char byte) {
    return byte == ' ' || byte == '\r' || byte == '\n';
}

// A file the workbench wrote: its text, blanks and line ends around it aside, starts and ends
// with a double quote.
bool isQuotedProgram(const QByteArray& bytes) {
    qsizetype first = 0;
    qsizetype end = bytes.size();
    while (first < end && isBlankOrLineEnd(bytes.at(first)))
        ++first;
    while (end > first && isBlankOrLineEnd(bytes.at(end - 1)))
        --end;
    return end - first >= 2 && bytes.at(first) == '"' && bytes.at(end - 1) == '"';
}

bool hasByteBeyondAscii(QByteArrayView bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) > 0x7F; });
}

// The UTF-8 text of the bytes, or nothing when they are not valid UTF-8.
std::optional<QString> utf8Text(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

QString characterName(char32_t code) {
    return QStringLiteral("U+%1").arg(QString::number(code, 16).toUpper().rightJustified(4, u'0'));
}

// Why the text cannot be written so that it reads back as it is, or nothing.
std::optional<QString> unwritableCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (isRefusedControl(c.unicode()))
            return QStringLiteral("The control character %1 cannot be written to a program file.")
                .arg(characterName(c.unicode()));
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return QStringLiteral("The character %1, half of a pair, cannot be written to a "
                                  "program file.")
                .arg(characterName(c.unicode()));
    }
    return std::nullopt;
}

// A save writes the new text to a temporary file beside the old one, named after it with
// ".XXXXXX" added, and then puts it in the old one's place.
constexpr qsizetype TemporaryNameExtra = 7;

// Why the temporary file cannot be named in the program's folder, or nothing. (A new file may
// be written without one, where the system writes a nameless file and names it at the end.)
std::optional<QString> temporaryNameTooLong(const QString& path) {
    const QFileInfo info(path);
    const qsizetype nameBytes = QFile::encodeName(info.fileName()).size();
    const long longest =
        ::pathconf(QFile::encodeName(info.absolutePath()).constData(), _PC_NAME_MAX);
    // A name too long in itself is refused with its own reason by the writing.
    if (longest <= 0 || nameBytes > longest || nameBytes + TemporaryNameExtra <= longest)
        return std::nullopt;
    return QStringLiteral("\"%1\" could not be written: the program is first written to a "
                          "temporary file beside it, whose name takes %2 bytes, and a name in "
                          "this folder may take at most %3. Save the program under a name at "
                          "least %4 bytes shorter.")
        .arg(QDir::toNativeSeparators(path))
        .arg(nameBytes + TemporaryNameExtra)
        .arg(longest)
        .arg(nameBytes + TemporaryNameExtra - longest);
}

} // namespace

QString QuoteProgram(const QString& text) {
    return QuoteChar + text + QuoteChar + CrLf;
}

QString UnquoteProgram(const QString& fileText) {
    const QString text = withoutSurroundingSpaces(fileText);
    QString quoted = text;
    if (quoted.endsWith(CrLf))
        quoted.chop(CrLf.size());
    if (quoted.size() >= 2 && quoted.startsWith(QuoteChar) && quoted.endsWith(QuoteChar))
        return quoted.mid(1, quoted.size() - 2);
    return text;
}

std::optional<QString> WriteProgramFile(const QString& path, const QString& text) {
    if (const std::optional<QString> unwritable = unwritableCharacter(text))
        return unwritable;
    const QString fileText = QuoteProgram(text);
    // The workbench's own code page where it holds the text; UTF-8, marked, where it does not,
    // and where the code page's bytes would read back as UTF-8 ("é€Ÿ" is the UTF-8 of 速).
    std::optional<QByteArray> bytes = vb::encodeWindows1252(fileText);
    if (bytes && hasByteBeyondAscii(*bytes) && utf8Text(*bytes))
        bytes.reset();
    if (!bytes)
        bytes = Utf8Mark + fileText.toUtf8();
    if (bytes->size() > LongestProgramFile)
        return QStringLiteral("The program is larger than the %1 bytes a program file may hold.")
            .arg(LongestProgramFile);
    const std::optional<QString> failure = vb::writeWholeFile(path, *bytes);
    // The system's own word for a temporary name that is too long is "Unknown error".
    if (failure)
        return temporaryNameTooLong(path).value_or(*failure);
    return std::nullopt;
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
    if (std::any_of(bytes.begin(), bytes.end(),
                    [](char byte) { return isRefusedControl(static_cast<unsigned char>(byte)); }))
        return std::nullopt;
    QString text;
    if (bytes.startsWith(Utf8Mark)) {
        const QByteArrayView marked = QByteArrayView(bytes).sliced(Utf8Mark.size());
        text = utf8Text(marked).value_or(vb::decodeWindows1252(marked));
    } else if (isQuotedProgram(bytes)) {
        // A quoted program without the mark: the workbench's Windows-1252, unless it holds
        // letters beyond ASCII written as valid UTF-8 (a program saved by another editor); the
        // workbench never writes Windows-1252 bytes that would read so.
        const std::optional<QString> utf8 =
            hasByteBeyondAscii(bytes) ? utf8Text(bytes) : std::nullopt;
        text = utf8 ? *utf8 : vb::decodeWindows1252(bytes);
    } else {
        // A text from another editor: UTF-8 where it is valid UTF-8.
        text = utf8Text(bytes).value_or(vb::decodeWindows1252(bytes));
    }
    return withProgramLineEnds(text);
}
