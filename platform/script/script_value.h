// A value of the script language (its Variant): Empty, Null, Boolean, Integer, Long, Single,
// Double, Date, Currency, Byte, String, an object reference or an array. Copying is cheap: texts
// and arrays are shared until one copy changes.
#pragma once

#include <QString>
#include <bit>
#include <memory>
#include <new>
#include <utility>

namespace vb {

class ScriptObject;
class ScriptArray;

enum class ScriptType : quint8 {
    Empty,
    Null,
    Boolean,
    Integer, // 16 bits
    Long,    // 32 bits
    Single,
    Double,
    Date,     // days since 30 December 1899, the fraction being the time of day
    Currency, // a whole number of ten-thousandths, in 64 bits
    Byte,     // 0 to 255
    String,
    Object, // an object the host added, or Nothing
    Array,
};

class ScriptValue {
public:
    ScriptValue() noexcept
        : bits_(0) {}
    ScriptValue(const ScriptValue& other)
        : bits_(other.bits_)
        , type_(other.type_) {
        if (holdsShared(type_))
            copyShared(other);
    }
    ScriptValue(ScriptValue&& other) noexcept
        : bits_(other.bits_)
        , type_(other.type_) {
        if (holdsShared(type_))
            moveShared(other);
    }
    ScriptValue& operator=(const ScriptValue& other) {
        if (!holdsShared(type_) && !holdsShared(other.type_)) {
            bits_ = other.bits_;
            type_ = other.type_;
            fixedArray_ = false;
            return *this;
        }
        // A text over a text, as a loop gives a variable one character after another.
        if (type_ == ScriptType::String && other.type_ == ScriptType::String) {
            string_ = other.string_;
            return *this;
        }
        assignShared(other);
        return *this;
    }
    ScriptValue& operator=(ScriptValue&& other) noexcept {
        if (!holdsShared(type_) && !holdsShared(other.type_)) {
            bits_ = other.bits_;
            type_ = other.type_;
            fixedArray_ = other.fixedArray_;
            return *this;
        }
        if (type_ == ScriptType::String && other.type_ == ScriptType::String && this != &other) {
            string_ = std::move(other.string_);
            other.string_.~QString();
            other.bits_ = 0;
            other.type_ = ScriptType::Empty;
            return *this;
        }
        // A text over a value that holds nothing shared, as a built-in's answer is kept.
        if (!holdsShared(type_) && other.type_ == ScriptType::String) {
            type_ = ScriptType::String;
            fixedArray_ = false;
            takeString(other);
            return *this;
        }
        assignShared(std::move(other));
        return *this;
    }
    // A move-assignment whose common case, neither value holding anything shared (a number
    // over a number, as most variables are given), is inlined where it is called.
    Q_ALWAYS_INLINE void moveIn(ScriptValue&& other) noexcept {
        if (!holdsShared(type_) && !holdsShared(other.type_)) {
            bits_ = other.bits_;
            type_ = other.type_;
            fixedArray_ = other.fixedArray_;
            return;
        }
        *this = std::move(other);
    }
    ~ScriptValue() {
        if (holdsShared(type_))
            release();
    }
    // Back to Empty, releasing what the value held.
    void reset() noexcept {
        if (holdsShared(type_))
            release();
        bits_ = 0;
        type_ = ScriptType::Empty;
        fixedArray_ = false;
    }

    // Makes a value that holds nothing shared a Long, in place: a running total's step.
    void setLong(qint32 value) {
        Q_ASSERT(!holdsShared(type_));
        bits_ = quint32(value);
        type_ = ScriptType::Long;
    }

    // Makes a value that holds nothing shared a plain value of the type (Boolean, Integer,
    // Long, Double) from its number's bytes, in place: an array's raw number read.
    void setPlain(ScriptType type, quint64 bits) {
        Q_ASSERT(!holdsShared(type_) && !holdsShared(type));
        bits_ = bits;
        type_ = type;
    }

    // Makes a value that holds nothing shared an Integer, in place.
    void setInteger(qint16 value) {
        Q_ASSERT(!holdsShared(type_));
        bits_ = quint16(value);
        type_ = ScriptType::Integer;
    }

    static ScriptValue null() { return plain(ScriptType::Null, 0); }
    // The plain values are written as one 64-bit word, so that copying one straight after
    // making it reads what was just stored in one piece.
    static ScriptValue boolean(bool value) { return plain(ScriptType::Boolean, value ? 1 : 0); }
    static ScriptValue integer(qint16 value) { return plain(ScriptType::Integer, quint16(value)); }
    static ScriptValue longInteger(qint32 value) { return plain(ScriptType::Long, quint32(value)); }
    static ScriptValue single(float value) {
        return plain(ScriptType::Single, std::bit_cast<quint32>(value));
    }
    static ScriptValue real(double value) {
        return plain(ScriptType::Double, std::bit_cast<quint64>(value));
    }
    static ScriptValue date(double serial) {
        return plain(ScriptType::Date, std::bit_cast<quint64>(serial));
    }
    static ScriptValue currency(qint64 tenThousandths) {
        return plain(ScriptType::Currency, quint64(tenThousandths));
    }
    static ScriptValue byte(quint8 value) { return plain(ScriptType::Byte, value); }
    static ScriptValue text(const QString& value);
    static ScriptValue text(QString&& value);
    // A one-character text. Characters up to 255 (Chr's range) are read from a table that
    // lives as long as the program, so making, copying and releasing one allocates nothing.
    static ScriptValue character(QChar value);
    // A copy of a part of a text, a single character made as `character` makes it.
    static ScriptValue textPart(QStringView part);
    // Makes a text value the one-character text `character` makes, in place: the text it held
    // is released and no value is made. False, having changed nothing, for a value that holds
    // no text or a character past the table.
    bool replaceTextWithCharacter(QChar value) {
        if (type_ != ScriptType::String || value.unicode() >= CharacterTableSize)
            return false;
        string_ = tableCharacter(value);
        return true;
    }
    // A null pointer is the language's Nothing.
    static ScriptValue object(std::shared_ptr<ScriptObject> value);
    // A null pointer gives an array without dimensions, as Dim a() makes.
    static ScriptValue array(std::shared_ptr<ScriptArray> value);

    ScriptType type() const { return type_; }
    bool isEmpty() const { return type_ == ScriptType::Empty; }
    bool isNull() const { return type_ == ScriptType::Null; }
    bool isString() const { return type_ == ScriptType::String; }
    bool isObject() const { return type_ == ScriptType::Object; }
    bool isArray() const { return type_ == ScriptType::Array; }
    // Empty, Boolean, Integer, Long, Single, Double or Date: usable in arithmetic as it is.
    bool hasNumericType() const;

    // The stored value; each is valid only for its own type.
    bool booleanValue() const { return boolean_; }
    qint16 integerValue() const { return integer_; }
    qint32 longValue() const { return long_; }
    float singleValue() const { return single_; }
    double doubleValue() const { return double_; }     // Double and Date
    qint64 currencyValue() const { return currency_; } // in ten-thousandths
    quint8 byteValue() const { return byte_; }
    // The bits of a value that holds nothing shared, its number in the low bytes.
    quint64 plainBits() const { return bits_; }
    const QString& stringValue() const { return string_; }
    QString& mutableString() { return string_; }
    const std::shared_ptr<ScriptObject>& objectValue() const { return object_; }
    const std::shared_ptr<ScriptArray>& arrayValue() const { return array_; }
    // The array, copied first when another value shares it.
    ScriptArray& mutableArray() {
        if (array_.use_count() > 1)
            unshareArray();
        return *array_;
    }

    // A fixed-size array declared with bounds (Dim a(5)) refuses ReDim. Copies are never fixed.
    bool isFixedArray() const { return fixedArray_; }
    void setFixedArray(bool fixed) { fixedArray_ = fixed; }

    // The text concatenation makes of the value: numbers with up to 15 significant digits,
    // "True"/"False", "" for Empty and Null. Arrays and objects raise Type mismatch (13).
    QString toText() const;
    // The number of a value, reading texts as numbers; Type mismatch (13) when it is none.
    double toDouble() const;

private:
    // The characters `character` reads from its table: codes below this.
    static constexpr char16_t CharacterTableSize = 256;
    // Each character of the table followed by a terminating zero.
    struct CharacterUnits {
        char16_t units[2 * CharacterTableSize];
    };
    static const CharacterUnits characterUnits_;
    // The table's text of one character, which counts no sharing: copying and releasing it
    // costs nothing.
    static QString tableCharacter(QChar value) {
        return QString(
            QString::DataPointer::fromRawData(&characterUnits_.units[2 * value.unicode()], 1));
    }
    void unshareArray();
    // Texts, objects and arrays are shared with other values; the rest are plain bits.
    static bool holdsShared(ScriptType type) { return type >= ScriptType::String; }
    static ScriptValue plain(ScriptType type, quint64 bits) {
        static_assert(std::endian::native == std::endian::little,
                      "the plain values are read from the low bytes of one word");
        ScriptValue result;
        result.bits_ = bits;
        result.type_ = type;
        return result;
    }
    void release() noexcept;
    // Moves the text of `other`, a String, into this value, whose type is already String
    // and which holds nothing yet; `other` is left Empty.
    void takeString(ScriptValue& other) noexcept {
        new (&string_) QString(std::move(other.string_));
        other.string_.~QString();
        other.bits_ = 0;
        other.type_ = ScriptType::Empty;
    }
    void copyShared(const ScriptValue& other);
    void moveShared(ScriptValue& other) noexcept;
    void assignShared(const ScriptValue& other);
    void assignShared(ScriptValue&& other) noexcept;

    union {
        quint64 bits_; // the plain values, copied as a whole
        bool boolean_;
        qint16 integer_;
        qint32 long_;
        float single_;
        double double_;
        qint64 currency_;
        quint8 byte_;
        QString string_;
        std::shared_ptr<ScriptObject> object_;
        std::shared_ptr<ScriptArray> array_;
    };
    ScriptType type_ = ScriptType::Empty;
    bool fixedArray_ = false;
};

} // namespace vb
