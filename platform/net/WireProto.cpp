// Wire values to and from their message form.
#include "platform/net/WireProto.h"

#include <cstring>

#include "pelva.pb.h"

namespace net {

// The kind picks the case and the case picks T, so Get<T>() is dereferenced unchecked. That holds
// while the Kind enumerators follow the order of the variant's alternatives. A new kind needs a
// case here and one in FromProto.
void ToProto(const WireValue& v, pelva::net::Value& out) {
    using K = WireValue::Kind;
    switch (v.GetKind()) {
    case K::Null:
        out.set_null(true);
        break;
    case K::Text:
        out.set_text(*v.Get<std::string>());
        break;
    case K::Int32:
        out.set_int32(*v.Get<std::int32_t>());
        break;
    case K::Int64:
        out.set_int64(*v.Get<std::int64_t>());
        break;
    case K::Bool:
        out.set_boolean(*v.Get<bool>());
        break;
    case K::Double:
        out.set_dbl(*v.Get<double>());
        break;
    case K::UInt16:
        out.set_uint16(*v.Get<std::uint16_t>());
        break;
    case K::Currency:
        // Crosses as its Raw() value and is rebuilt by FromRaw(), with no detour through a double.
        out.set_currency(v.Get<core::Currency>()->Raw());
        break;
    case K::DateTime:
        out.set_date_time(v.Get<core::DateTime>()->value);
        break;
    case K::Bytes: {
        const WireBytes& b = *v.Get<WireBytes>();
        out.set_stream(reinterpret_cast<const char*>(b.data()), b.size());
        break;
    }
    }
}

// Consumes the message: a text is moved out and a stream cleared, so each value can be read only
// once.
WireValue FromProto(pelva::net::Value& v) {
    using P = pelva::net::Value;
    switch (v.v_case()) {
    case P::kText:
        return WireValue(std::move(*v.mutable_text()));
    case P::kInt32:
        return WireValue(static_cast<std::int32_t>(v.int32()));
    case P::kInt64:
        return WireValue(static_cast<std::int64_t>(v.int64()));
    case P::kBoolean:
        return WireValue(v.boolean());
    case P::kDbl:
        return WireValue(v.dbl());
    case P::kUint16:
        // Protobuf has no 16-bit integer, so the field can hold more than fits; only the low 16
        // bits are kept, and 65537 (0x10001) would give 1.
        return WireValue(static_cast<std::uint16_t>(v.uint16() & 0xFFFFu));
    case P::kCurrency:
        return WireValue(core::Currency::FromRaw(v.currency()));
    case P::kDateTime:
        return WireValue(core::DateTime(v.date_time()));
    case P::kStream: {
        const std::string& s = v.stream();
        WireBytes b(s.size());
        // An empty vector's data() may be null, which memcpy does not allow even for zero bytes.
        if (!s.empty())
            std::memcpy(b.data(), s.data(), s.size());
        // Must follow the copy, because s refers to this field.
        v.clear_stream();
        return WireValue(std::move(b));
    }
    // An unset value reads as null, the same as an explicit one.
    case P::kNull:
    case P::V_NOT_SET:
        break;
    }
    return WireValue();
}

// Appends to out without clearing it; the order of the values is the order of the arguments.
void ToProto(const std::vector<WireValue>& values,
             google::protobuf::RepeatedPtrField<pelva::net::Value>& out) {
    out.Reserve(static_cast<int>(values.size()));
    for (const WireValue& v : values)
        ToProto(v, *out.Add());
}

std::vector<WireValue> FromProto(google::protobuf::RepeatedPtrField<pelva::net::Value>& values) {
    std::vector<WireValue> out;
    out.reserve(values.size());
    for (pelva::net::Value& v : values)
        out.push_back(FromProto(v));
    return out;
}

} // namespace net
