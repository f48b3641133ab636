// The operations' frames as data (names, parameter types and directions, result) and the
// conversions between the operations' C++ types and wire values, shared by the generated
// proxies and the generated server dispatch.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Value.h"
#include "platform/net/WireValue.h"

namespace data {
class MemTable;
class Stream;
} // namespace data

namespace server {

// A callback or object argument; the workstation always sends it as null.
struct NullRef {
    NullRef() = default;
    NullRef(std::nullptr_t) {}
};

namespace wire {

// The type words of the operation lists.
enum class Type {
    Text,
    Int32,
    Int64,
    Bool,
    Double,
    UInt16,
    DateTime,
    Currency,
    Stream,
    Callback,
    Object,
    Variant,
    DataSet
};

struct ParamInfo {
    const char* Name;
    Type WireType;
    bool Var;
};

// One operation's frame, built once per process.
struct OperationInfo {
    const char* ClassName; // "TServerMethods1", "TUpdateServerMethods1"
    const char* Name;
    std::vector<ParamInfo> Params;
    bool HasResult;
    Type Result;           // meaningful when HasResult
    int VarCount;          // number of var parameters
    bool ReadOnly = false; // reads only: may run in a read batch
    int ReplyCount() const { return VarCount + (HasResult ? 1 : 0); }
};

const char* TypeWord(Type t); // "text", "int32", ... "date-time", "dataset"
// "Name(P1: text; var P2: int32): bool" as the operation lists write it (" [read]" after an
// operation that only reads).
std::string Signature(const OperationInfo& op);

// Whether a wire value may carry a value of type t (streams and datasets also as null).
bool Fits(Type t, const net::WireValue& v);
// Server side: throws BadCallError naming the operation when the arguments do not fit.
void CheckArgs(const OperationInfo& op, const std::vector<net::WireValue>& args);
// Client side: throws ProtocolError naming the operation when the reply does not fit.
void CheckReply(const OperationInfo& op, const std::vector<net::WireValue>& reply);

// Values out of wire values already checked with CheckArgs/CheckReply.
std::string AsText(const net::WireValue& v);
std::int32_t AsInt32(const net::WireValue& v);
std::int64_t AsInt64(const net::WireValue& v);
bool AsBool(const net::WireValue& v);
double AsDouble(const net::WireValue& v);
std::uint16_t AsUInt16(const net::WireValue& v);
core::DateTime AsDateTime(const net::WireValue& v);
core::Currency AsCurrency(const net::WireValue& v);
data::Bytes AsBytes(const net::WireValue& v); // null: empty
data::Bytes TakeBytes(net::WireValue& v);     // moves the bytes out; null: empty
data::Value AsVariant(const net::WireValue& v);
NullRef AsNullRef(const net::WireValue& v);

// Wire values of the operations' C++ types.
inline net::WireValue ToWire(const std::string& v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(std::int32_t v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(std::int64_t v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(bool v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(double v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(std::uint16_t v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(core::DateTime v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(core::Currency v) {
    return net::WireValue(v);
}
inline net::WireValue ToWire(NullRef) {
    return net::WireValue();
}
net::WireValue ToWire(const data::Value& v);
// A stream's bytes; an empty stream travels as null (the receiver gets no stream).
net::WireValue StreamToWire(data::Bytes&& bytes);
net::WireValue StreamToWire(const data::Bytes& bytes);
// A dataset as the one dataset stream format; no dataset travels as null.
net::WireValue DataSetToWire(const data::MemTable* table);

// Workstation side: the whole content of a stream (from its start); null: null.
net::WireValue StreamToWire(const std::unique_ptr<data::Stream>& stream);
// A received stream: null or empty bytes give no stream, else a memory stream at position 0.
std::unique_ptr<data::Stream> WireToStream(net::WireValue& v);
// A received dataset: null gives none, else a new open table.
std::unique_ptr<data::MemTable> WireToDataSet(const net::WireValue& v);

} // namespace wire
} // namespace server
