// Decoding of a call's arguments by their frame and the var parameters' way back.
#include "server/api/CallArgs.h"

#include <variant>

namespace server {

// Decodes a call's arguments into typed slots, lends them to the operation by reference and
// encodes the var parameters for the reply. Slot i belongs to parameter i of the frame throughout.
// The parameter's wire type fixes which alternative the slot holds, and an accessor of another
// type throws std::bad_variant_access.
struct CallArgs::Slot {
    std::variant<std::string, std::int32_t, std::int64_t, bool, double, std::uint16_t,
                 core::DateTime, core::Currency, data::Value, data::Bytes, NullRef>
        v;
};

namespace {

CallArgs::Slot Decode(wire::Type t, const net::WireValue& w) {
    using wire::Type;
    switch (t) {
    case Type::Text:
        return {wire::AsText(w)};
    case Type::Int32:
        return {wire::AsInt32(w)};
    case Type::Int64:
        return {wire::AsInt64(w)};
    case Type::Bool:
        return {wire::AsBool(w)};
    case Type::Double:
        return {wire::AsDouble(w)};
    case Type::UInt16:
        return {wire::AsUInt16(w)};
    case Type::DateTime:
        return {wire::AsDateTime(w)};
    case Type::Currency:
        return {wire::AsCurrency(w)};
    case Type::Stream:
        return {wire::AsBytes(w)};
    case Type::Variant:
        return {wire::AsVariant(w)};
    case Type::Callback:
    case Type::Object:
    case Type::DataSet:
        // These three kinds share the null reference as their slot, so Ref is the accessor for
        // them.
        break;
    }
    return {wire::AsNullRef(w)};
}

net::WireValue Encode(CallArgs::Slot& s) {
    return std::visit(
        [](auto& v) -> net::WireValue {
            using T = std::decay_t<decltype(v)>;
            // The bytes are moved out rather than copied, so a stream slot must not be used once
            // it is encoded, and PutVars should run once, after the operation is done.
            if constexpr (std::is_same_v<T, data::Bytes>)
                return wire::StreamToWire(std::move(v));
            else
                return wire::ToWire(v);
        },
        s.v);
}

} // namespace

CallArgs::CallArgs(const wire::OperationInfo& frame, const std::vector<net::WireValue>& args)
    : frame_(frame) {
    slots_.reserve(frame.Params.size());
    // The index runs by the frame, so args must hold at least one value for each of its
    // parameters.
    for (std::size_t i = 0; i < frame.Params.size(); ++i)
        slots_.push_back(Decode(frame.Params[i].WireType, args[i]));
}

// Defined here because destroying the slots needs the full Slot type, which only this file has.
CallArgs::~CallArgs() = default;

std::string& CallArgs::Text(std::size_t i) {
    return std::get<std::string>(slots_[i].v);
}
std::int32_t& CallArgs::Int32(std::size_t i) {
    return std::get<std::int32_t>(slots_[i].v);
}
std::int64_t& CallArgs::Int64(std::size_t i) {
    return std::get<std::int64_t>(slots_[i].v);
}
bool& CallArgs::Bool(std::size_t i) {
    return std::get<bool>(slots_[i].v);
}
double& CallArgs::Double(std::size_t i) {
    return std::get<double>(slots_[i].v);
}
std::uint16_t& CallArgs::UInt16(std::size_t i) {
    return std::get<std::uint16_t>(slots_[i].v);
}
core::DateTime& CallArgs::DateTime(std::size_t i) {
    return std::get<core::DateTime>(slots_[i].v);
}
core::Currency& CallArgs::Currency(std::size_t i) {
    return std::get<core::Currency>(slots_[i].v);
}
data::Value& CallArgs::Variant(std::size_t i) {
    return std::get<data::Value>(slots_[i].v);
}
data::Bytes& CallArgs::Stream(std::size_t i) {
    return std::get<data::Bytes>(slots_[i].v);
}
NullRef& CallArgs::Ref(std::size_t i) {
    return std::get<NullRef>(slots_[i].v);
}

// Sends what the operation left in the slots, in parameter order. For a text parameter and a var
// Int32 that the operation set to 7, one value is appended: 7. What reply already holds stays in
// front.
void CallArgs::PutVars(std::vector<net::WireValue>& reply) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (frame_.Params[i].Var)
            reply.push_back(Encode(slots_[i]));
}

} // namespace server
