// Field types: their names, which are numeric, and the conversion of a value to the type a field
// stores.
#include "platform/data/FieldDefs.h"

#include <cstdint>
#include <limits>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"

namespace data {

// Tells which field types are numeric, names them, and turns a Value into the form that a field of
// a given type stores. In ConvertToFieldType null passes through first, then the text and binary
// types are settled, and only the remaining types go through the empty-text check and the number,
// boolean and date cases. IntInRange guards the integer types narrower than 64 bits. No state is
// kept between calls.
bool IsNumericFieldType(FieldType t) {
    switch (t) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
    case FieldType::Float:
    case FieldType::Currency:
        return true;
    default:
        return false;
    }
}

const char* FieldTypeName(FieldType t) {
    switch (t) {
    case FieldType::Unknown:
        return "Unknown";
    case FieldType::String:
        return "String";
    case FieldType::Memo:
        return "Memo";
    case FieldType::Blob:
        return "Blob";
    case FieldType::Graphic:
        return "Graphic";
    case FieldType::SmallInt:
        return "SmallInt";
    case FieldType::Integer:
        return "Integer";
    case FieldType::Word:
        return "Word";
    case FieldType::LargeInt:
        return "LargeInt";
    case FieldType::AutoInc:
        return "AutoInc";
    case FieldType::Boolean:
        return "Boolean";
    case FieldType::Float:
        return "Float";
    case FieldType::Currency:
        return "Currency";
    case FieldType::Date:
        return "Date";
    case FieldType::Time:
        return "Time";
    case FieldType::DateTime:
        return "DateTime";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer. The
    // switch has no default, so a compiler can point out an enumerator without a name.
    return "Unknown";
}

namespace {

// The kind is tested first because std::get throws when the variant holds another type. A text of
// blanks does not count as empty.
bool IsEmptyText(const Value& v) {
    return v.kind() == Value::Kind::Text && std::get<std::string>(v.variant()).empty();
}

// Both bounds are allowed: for SmallInt 32767 passes and 32768 throws. A value that is already an
// integer comes back as it is, and any other kind is replaced by the integer it was read as.
Value IntInRange(const Value& v, std::int64_t lo, std::int64_t hi) {
    const std::int64_t i = v.AsLargeInt();
    if (i < lo || i > hi)
        throw core::ConversionError("Стойността " + core::IntToStr(i) +
                                    " е извън допустимите граници " + core::IntToStr(lo) + ".." +
                                    core::IntToStr(hi));
    if (v.kind() == Value::Kind::Int)
        return v;
    return Value(i);
}

} // namespace

Value ConvertToFieldType(FieldType type, const Value& v) {
    // Null stays null for every type. Whether the field is required is not looked at here.
    if (v.IsNull())
        return v;
    const Value::Kind k = v.kind();
    switch (type) {
    case FieldType::Unknown:
        return v;
    // Text types return before the empty-text check, so "" stays "" in a String field but becomes
    // null in an Integer field.
    case FieldType::String:
    case FieldType::Memo:
        return k == Value::Kind::Text ? v : Value(v.AsString());
    case FieldType::Blob:
    case FieldType::Graphic:
        return k == Value::Kind::Bytes ? v : Value(v.AsBytes());
    default:
        break;
    }
    if (IsEmptyText(v))
        return Value();
    switch (type) {
    case FieldType::SmallInt:
        return IntInRange(v, -32768, 32767);
    case FieldType::Word:
        return IntInRange(v, 0, 65535);
    case FieldType::Integer:
        return IntInRange(v, std::numeric_limits<std::int32_t>::min(),
                          std::numeric_limits<std::int32_t>::max());
    // No range check is needed, since the field takes the whole 64-bit range.
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return k == Value::Kind::Int ? v : Value(v.AsLargeInt());
    case FieldType::Boolean:
        return k == Value::Kind::Bool ? v : Value(v.AsBoolean());
    case FieldType::Float:
        return k == Value::Kind::Float ? v : Value(v.AsFloat());
    case FieldType::Currency:
        return k == Value::Kind::Currency ? v : Value(v.AsCurrency());
    // Date and Time have no shortcut for a value that is already a DateTime, because its other
    // half still has to be cut off.
    case FieldType::Date:
        return Value(core::DateOf(v.AsDateTime()));
    case FieldType::Time:
        return Value(core::TimeOf(v.AsDateTime()));
    case FieldType::DateTime:
        return k == Value::Kind::DateTime ? v : Value(v.AsDateTime());
    default:
        return v;
    }
}

} // namespace data
