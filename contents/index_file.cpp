// Reading and writing the topic-index file's free-format fields.
#include "contents/index_file.h"

#include "platform/values/windows1252.h"

#include <QBuffer>
#include <QIODevice>

namespace contents {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Reads the fields of a device one byte at a time, so that reading stops after the last
// field wanted without loading the rest of the file.
class FieldReader {
public:
    explicit FieldReader(QIODevice& device)
        : device_(device) {}

    // The next field, or nothing at the end of the input.
    std::optional<QString> next() {
        skipBlanks();
        char c = 0;
        if (device_.peek(&c, 1) != 1)
            return std::nullopt;
        if (c == '"') {
            device_.skip(1);
            return quotedField();
        }
        return unquotedField();
    }

private:
    void skipBlanks() {
        char c = 0;
        while (device_.peek(&c, 1) == 1 && isBlank(c))
            device_.skip(1);
    }

    // Consumes a line end that has been read: CR LF counts as one.
    void finishLineEnd(char c) {
        char following = 0;
        if (c == '\r' && device_.peek(&following, 1) == 1 && following == '\n')
            device_.skip(1);
    }

    // Characters past a field's bound are read and dropped, so that a file without field
    // ends cannot grow a field without end.
    void append(QString& text, char c) {
        if (text.size() < MaxIndexFieldLength)
            text.append(vb::windows1252ToUnicode(static_cast<unsigned char>(c)));
        else
            truncated_ = true;
    }

    QString unquotedField() {
        QString text;
        char c = 0;
        while (device_.getChar(&c)) {
            if (c == ',')
                break;
            if (isLineEnd(c)) {
                finishLineEnd(c);
                break;
            }
            append(text, c);
        }
        while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
        return text;
    }

    QString quotedField() {
        QString text;
        char c = 0;
        while (device_.getChar(&c)) {
            if (c == '"') {
                skipToDelimiter();
                return text;
            }
            if (isLineEnd(c)) {
                finishLineEnd(c);
                return text;
            }
            append(text, c);
        }
        return text;
    }

    // Drops what follows a closing quote up to and with the next comma or line end.
    void skipToDelimiter() {
        char c = 0;
        while (device_.getChar(&c)) {
            if (c == ',')
                return;
            if (isLineEnd(c)) {
                finishLineEnd(c);
                return;
            }
        }
    }

public:
    bool truncated() const { return truncated_; }

private:
    QIODevice& device_;
    bool truncated_ = false;
};

bool needsQuotes(const QString& field) {
    if (field.contains(u','))
        return true;
    if (field.isEmpty())
        return false;
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    return blank(field.front()) || blank(field.back());
}

} // namespace

QStringList readIndexFields(QIODevice& device, int maxFields, bool* truncated) {
    QStringList fields;
    FieldReader reader(device);
    while (fields.size() < maxFields) {
        std::optional<QString> field = reader.next();
        if (!field)
            break;
        fields.append(std::move(*field));
    }
    if (truncated)
        *truncated = reader.truncated();
    return fields;
}

QStringList parseIndexFields(QByteArrayView bytes, int maxFields, bool* truncated) {
    QByteArray data = bytes.toByteArray();
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readIndexFields(buffer, maxFields, truncated);
}

std::optional<QByteArray> writeIndexFields(const QStringList& fields) {
    QByteArray file;
    for (const QString& field : fields) {
        if (field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r'))
            return std::nullopt;
        const std::optional<QByteArray> bytes = vb::encodeWindows1252(field);
        if (!bytes)
            return std::nullopt;
        if (needsQuotes(field))
            file += '"' + *bytes + '"';
        else
            file += *bytes;
        file += "\r\n";
    }
    return file;
}

} // namespace contents
