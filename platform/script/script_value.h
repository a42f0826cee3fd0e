// A value of the script language (its Variant): Empty, Null, Boolean, Integer, Long, Single,
// Double, Date, String, an object reference or an array. Copying is cheap: texts and arrays
// are shared until one copy changes.
#pragma once

#include <QString>

#include <memory>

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
    Date, // days since 30 December 1899, the fraction being the time of day
    String,
    Object, // an object the host added, or Nothing
    Array,
};

class ScriptValue {
public:
    ScriptValue() noexcept : double_(0) {}
    ScriptValue(const ScriptValue& other);
    ScriptValue(ScriptValue&& other) noexcept;
    ScriptValue& operator=(const ScriptValue& other);
    ScriptValue& operator=(ScriptValue&& other) noexcept;
    ~ScriptValue() { release(); }

    static ScriptValue null();
    static ScriptValue boolean(bool value);
    static ScriptValue integer(qint16 value);
    static ScriptValue longInteger(qint32 value);
    static ScriptValue single(float value);
    static ScriptValue real(double value);
    static ScriptValue date(double serial);
    static ScriptValue text(const QString& value);
    static ScriptValue text(QString&& value);
    // A null pointer is the language's Nothing.
    static ScriptValue object(std::shared_ptr<ScriptObject> value);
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
    double doubleValue() const { return double_; } // Double and Date
    const QString& stringValue() const { return string_; }
    QString& mutableString() { return string_; }
    const std::shared_ptr<ScriptObject>& objectValue() const { return object_; }
    const std::shared_ptr<ScriptArray>& arrayValue() const { return array_; }
    // The array, copied first when another value shares it.
    ScriptArray& mutableArray();

    // A fixed-size array declared with bounds (Dim a(5)) refuses ReDim. Copies are never fixed.
    bool isFixedArray() const { return fixedArray_; }
    void setFixedArray(bool fixed) { fixedArray_ = fixed; }

    // The text concatenation makes of the value: numbers with up to 15 significant digits,
    // "True"/"False", "" for Empty and Null. Arrays and objects raise Type mismatch (13).
    QString toText() const;
    // The number of the value, reading texts as numbers; Type mismatch (13) when it is none.
    double toDouble() const;

private:
    void release() noexcept;
    void copyFrom(const ScriptValue& other);
    void moveFrom(ScriptValue& other) noexcept;

    ScriptType type_ = ScriptType::Empty;
    bool fixedArray_ = false;
    union {
        bool boolean_;
        qint16 integer_;
        qint32 long_;
        float single_;
        double double_;
        QString string_;
        std::shared_ptr<ScriptObject> object_;
        std::shared_ptr<ScriptArray> array_;
    };
};

} // namespace vb
