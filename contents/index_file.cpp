// Reading and writing the topic-index file's free-format fields.
#include "contents/index_file.h"

#include "platform/values/windows1252.h"

#include <QIODevice>

namespace contents {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// Where the field reader takes its bytes from: a device, read one byte at a time so that
// reading stops after the last field wanted without loading the rest of the file.
class DeviceBytes {
public:
    explicit DeviceBytes(QIODevice& device)
        : device_(device) {}
    bool peek(char& c) { return device_.peek(&c, 1) == 1; }
    bool get(char& c) { return device_.getChar(&c); }
    void skip() { device_.skip(1); }

private:
    QIODevice& device_;
};

// Bytes in memory: read in place, without a device's calls for every byte.
class MemoryBytes {
public:
    explicit MemoryBytes(QByteArrayView bytes)
        : next_(bytes.data())
        , end_(bytes.data() + bytes.size()) {}
    bool peek(char& c) const {
        if (next_ == end_)
            return false;
        c = *next_;
        return true;
    }
    bool get(char& c) {
        if (!peek(c))
            return false;
        ++next_;
        return true;
    }
    void skip() { ++next_; }

private:
    const char* next_;
    const char* end_;
};

// Reads the fields one byte at a time from a source of bytes (DeviceBytes, MemoryBytes).
template <typename Bytes>
class FieldReader {
public:
    explicit FieldReader(Bytes bytes)
        : bytes_(bytes) {}

    // The next field, or nothing at the end of the input.
    std::optional<QString> next() {
        skipBlanks();
        char c = 0;
        if (!bytes_.peek(c))
            return std::nullopt;
        if (c == '"') {
            bytes_.skip();
            return quotedField();
        }
        return unquotedField();
    }

    bool truncated() const { return truncated_; }

private:
    void skipBlanks() {
        char c = 0;
        while (bytes_.peek(c) && isBlank(c))
            bytes_.skip();
    }

    // Consumes a line end that has been read: CR LF counts as one.
    void finishLineEnd(char c) {
        char following = 0;
        if (c == '\r' && bytes_.peek(following) && following == '\n')
            bytes_.skip();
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
        while (bytes_.get(c)) {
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
        while (bytes_.get(c)) {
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
        while (bytes_.get(c)) {
            if (c == ',')
                return;
            if (isLineEnd(c)) {
                finishLineEnd(c);
                return;
            }
        }
    }

    Bytes bytes_;
    bool truncated_ = false;
};

template <typename Bytes>
QStringList readFields(Bytes bytes, int maxFields, bool* truncated) {
    QStringList fields;
    FieldReader<Bytes> reader(bytes);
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
    return readFields(DeviceBytes(device), maxFields, truncated);
}

QStringList parseIndexFields(QByteArrayView bytes, int maxFields, bool* truncated) {
    return readFields(MemoryBytes(bytes), maxFields, truncated);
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
