// Construction, copying and release of script values.
#include "script_value.h"

#include "conversions.h"
#include "script_array.h"
#include "script_object.h"

#include <new>
#include <utility>

namespace vb {

ScriptValue::ScriptValue(const ScriptValue& other) : double_(0) { copyFrom(other); }

ScriptValue::ScriptValue(ScriptValue&& other) noexcept : double_(0) { moveFrom(other); }

ScriptValue& ScriptValue::operator=(const ScriptValue& other) {
    if (this != &other) {
        // Copy first: `other` may live inside what this value releases (an array element).
        ScriptValue copy(other);
        release();
        moveFrom(copy);
    }
    return *this;
}

ScriptValue& ScriptValue::operator=(ScriptValue&& other) noexcept {
    if (this != &other) {
        ScriptValue taken(std::move(other));
        release();
        moveFrom(taken);
    }
    return *this;
}

void ScriptValue::release() noexcept {
    switch (type_) {
    case ScriptType::String: string_.~QString(); break;
    case ScriptType::Object: object_.~shared_ptr(); break;
    case ScriptType::Array: array_.~shared_ptr(); break;
    default: break;
    }
    type_ = ScriptType::Empty;
    fixedArray_ = false;
    double_ = 0;
}

void ScriptValue::copyFrom(const ScriptValue& other) {
    switch (other.type_) {
    case ScriptType::String: new (&string_) QString(other.string_); break;
    case ScriptType::Object: new (&object_) std::shared_ptr<ScriptObject>(other.object_); break;
    case ScriptType::Array: new (&array_) std::shared_ptr<ScriptArray>(other.array_); break;
    default: double_ = other.double_; break;
    }
    type_ = other.type_;
}

void ScriptValue::moveFrom(ScriptValue& other) noexcept {
    switch (other.type_) {
    case ScriptType::String: new (&string_) QString(std::move(other.string_)); break;
    case ScriptType::Object:
        new (&object_) std::shared_ptr<ScriptObject>(std::move(other.object_));
        break;
    case ScriptType::Array: new (&array_) std::shared_ptr<ScriptArray>(std::move(other.array_)); break;
    default: double_ = other.double_; break;
    }
    type_ = other.type_;
    fixedArray_ = other.fixedArray_;
    other.release();
}

ScriptValue ScriptValue::null() {
    ScriptValue value;
    value.type_ = ScriptType::Null;
    return value;
}

ScriptValue ScriptValue::boolean(bool b) {
    ScriptValue value;
    value.type_ = ScriptType::Boolean;
    value.boolean_ = b;
    return value;
}

ScriptValue ScriptValue::integer(qint16 i) {
    ScriptValue value;
    value.type_ = ScriptType::Integer;
    value.integer_ = i;
    return value;
}

ScriptValue ScriptValue::longInteger(qint32 l) {
    ScriptValue value;
    value.type_ = ScriptType::Long;
    value.long_ = l;
    return value;
}

ScriptValue ScriptValue::single(float f) {
    ScriptValue value;
    value.type_ = ScriptType::Single;
    value.single_ = f;
    return value;
}

ScriptValue ScriptValue::real(double d) {
    ScriptValue value;
    value.type_ = ScriptType::Double;
    value.double_ = d;
    return value;
}

ScriptValue ScriptValue::date(double serial) {
    ScriptValue value;
    value.type_ = ScriptType::Date;
    value.double_ = serial;
    return value;
}

ScriptValue ScriptValue::text(const QString& s) {
    ScriptValue value;
    new (&value.string_) QString(s);
    value.type_ = ScriptType::String;
    return value;
}

ScriptValue ScriptValue::text(QString&& s) {
    ScriptValue value;
    new (&value.string_) QString(std::move(s));
    value.type_ = ScriptType::String;
    return value;
}

ScriptValue ScriptValue::object(std::shared_ptr<ScriptObject> o) {
    ScriptValue value;
    new (&value.object_) std::shared_ptr<ScriptObject>(std::move(o));
    value.type_ = ScriptType::Object;
    return value;
}

ScriptValue ScriptValue::array(std::shared_ptr<ScriptArray> a) {
    ScriptValue value;
    new (&value.array_) std::shared_ptr<ScriptArray>(std::move(a));
    value.type_ = ScriptType::Array;
    return value;
}

bool ScriptValue::hasNumericType() const {
    switch (type_) {
    case ScriptType::Empty:
    case ScriptType::Boolean:
    case ScriptType::Integer:
    case ScriptType::Long:
    case ScriptType::Single:
    case ScriptType::Double:
    case ScriptType::Date: return true;
    default: return false;
    }
}

ScriptArray& ScriptValue::mutableArray() {
    if (array_.use_count() > 1)
        array_ = std::make_shared<ScriptArray>(*array_);
    return *array_;
}

QString ScriptValue::toText() const { return script::textOf(*this); }

double ScriptValue::toDouble() const { return script::numberOf(*this); }

} // namespace vb
