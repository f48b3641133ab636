// Conversions between the operations' C++ types and wire values, and the checks of arguments
// and replies against an operation's frame.
#include "server/api/WireArgs.h"

#include <cstring>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "server/api/ServerErrors.h"

namespace server {

// The bare operation name is kept beside the message, so a catcher need not cut it out of the
// text.
NotImplementedError::NotImplementedError(const std::string& operation)
    : core::Error("Операцията " + operation + " не е реализирана на сървъра"),
      operation_(operation) {}

namespace wire {

using net::WireValue;
using Kind = WireValue::Kind;

// The switch has no default, which lets a compiler warn when a new Type gets no word here. A value
// outside the enumeration gives "?".
const char* TypeWord(Type t) {
    switch (t) {
    case Type::Text:
        return "text";
    case Type::Int32:
        return "int32";
    case Type::Int64:
        return "int64";
    case Type::Bool:
        return "bool";
    case Type::Double:
        return "double";
    case Type::UInt16:
        return "uint16";
    case Type::DateTime:
        return "date-time";
    case Type::Currency:
        return "currency";
    case Type::Stream:
        return "stream";
    case Type::Callback:
        return "callback";
    case Type::Object:
        return "object";
    case Type::Variant:
        return "variant";
    case Type::DataSet:
        return "dataset";
    }
    return "?";
}

// The separator goes before every parameter but the first, so an operation without parameters
// gives "Name()". The result's type is read only when HasResult is set, since Result has no
// meaning otherwise.
std::string Signature(const OperationInfo& op) {
    std::string s = op.Name;
    s += '(';
    for (std::size_t i = 0; i < op.Params.size(); ++i) {
        if (i)
            s += "; ";
        if (op.Params[i].Var)
            s += "var ";
        s += op.Params[i].Name;
        s += ": ";
        s += TypeWord(op.Params[i].WireType);
    }
    s += ')';
    if (op.HasResult) {
        s += ": ";
        s += TypeWord(op.Result);
    }
    if (op.ReadOnly)
        s += " [read]";
    return s;
}

// The kinds must match exactly and nothing is widened: an Int32 value does not fit an Int64
// parameter. The As... readers below count on this, because they too ask for one exact type.
bool Fits(Type t, const WireValue& v) {
    Kind k = v.GetKind();
    switch (t) {
    case Type::Text:
        return k == Kind::Text;
    case Type::Int32:
        return k == Kind::Int32;
    case Type::Int64:
        return k == Kind::Int64;
    case Type::Bool:
        return k == Kind::Bool;
    case Type::Double:
        return k == Kind::Double;
    case Type::UInt16:
        return k == Kind::UInt16;
    case Type::DateTime:
        return k == Kind::DateTime;
    case Type::Currency:
        return k == Kind::Currency;
    // Null is accepted because StreamToWire sends empty bytes, and DataSetToWire a missing table,
    // as null.
    case Type::Stream:
    case Type::DataSet:
        return k == Kind::Bytes || k == Kind::Null;
    // These never carry content, which is why AsNullRef can ignore its argument.
    case Type::Callback:
    case Type::Object:
        return k == Kind::Null;
    case Type::Variant:
        return true;
    }
    return false;
}

namespace {
std::string Where(const OperationInfo& op) {
    return std::string(op.ClassName) + "." + op.Name;
}
} // namespace

void CheckArgs(const OperationInfo& op, const std::vector<WireValue>& args) {
    // The count is checked first because the loop below uses one index for both the arguments and
    // the parameters.
    if (args.size() != op.Params.size())
        throw BadCallError("Операцията " + Where(op) + " очаква " +
                           std::to_string(op.Params.size()) + " аргумента, получени са " +
                           std::to_string(args.size()));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const ParamInfo& p = op.Params[i];
        if (!Fits(p.WireType, args[i]))
            throw BadCallError("Операцията " + Where(op) + ": параметърът " + p.Name +
                               " трябва да е " + TypeWord(p.WireType) + ", получено е " +
                               net::KindName(args[i].GetKind()));
    }
}

// A reply holds the var parameters in declared order and then the result. With two var parameters
// and a result, three values are expected: positions 0 and 1 for the parameters and 2 for the
// result.
void CheckReply(const OperationInfo& op, const std::vector<WireValue>& reply) {
    if (static_cast<int>(reply.size()) != op.ReplyCount())
        throw ProtocolError("Неочакван отговор на сървъра за " + Where(op) + ": " +
                            std::to_string(reply.size()) + " стойности вместо " +
                            std::to_string(op.ReplyCount()));
    std::size_t at = 0;
    // The lambda shares the position at by reference and moves it on after each value that fits.
    // The calls below must therefore keep the reply's order, and parameters without Var must not
    // take a position.
    auto check = [&](Type t, const char* name) {
        if (!Fits(t, reply[at]))
            throw ProtocolError("Неочакван отговор на сървъра за " + Where(op) + ": " + name +
                                " трябва да е " + TypeWord(t) + ", получено е " +
                                net::KindName(reply[at].GetKind()));
        ++at;
    };
    for (const ParamInfo& p : op.Params)
        if (p.Var)
            check(p.WireType, p.Name);
    if (op.HasResult)
        check(op.Result, "резултатът");
}

// Get gives a null pointer when the value holds another type, so this reader and those below
// return an empty or zero default instead of throwing. A wrong kind is reported only by CheckArgs
// or CheckReply, which must run first.
std::string AsText(const WireValue& v) {
    const std::string* s = v.Get<std::string>();
    return s ? *s : std::string();
}
std::int32_t AsInt32(const WireValue& v) {
    const std::int32_t* p = v.Get<std::int32_t>();
    return p ? *p : 0;
}
std::int64_t AsInt64(const WireValue& v) {
    const std::int64_t* p = v.Get<std::int64_t>();
    return p ? *p : 0;
}
bool AsBool(const WireValue& v) {
    const bool* p = v.Get<bool>();
    return p ? *p : false;
}
double AsDouble(const WireValue& v) {
    const double* p = v.Get<double>();
    return p ? *p : 0.0;
}
std::uint16_t AsUInt16(const WireValue& v) {
    const std::uint16_t* p = v.Get<std::uint16_t>();
    return p ? *p : std::uint16_t{0};
}
core::DateTime AsDateTime(const WireValue& v) {
    const core::DateTime* p = v.Get<core::DateTime>();
    return p ? *p : core::DateTime{};
}
core::Currency AsCurrency(const WireValue& v) {
    const core::Currency* p = v.Get<core::Currency>();
    return p ? *p : core::Currency{};
}
data::Bytes AsBytes(const WireValue& v) {
    const net::WireBytes* p = v.Get<net::WireBytes>();
    return p ? *p : data::Bytes{};
}
// Unlike AsBytes this empties the wire value rather than copying a large buffer, so the same value
// must not be read again afterwards.
data::Bytes TakeBytes(WireValue& v) {
    net::WireBytes* p = v.Get<net::WireBytes>();
    return p ? std::move(*p) : data::Bytes{};
}

// The pointers are used without a null test because the kind already tells which type is held.
// Int32 and UInt16 are widened to 64 bits, so the narrower width is not kept in the result.
data::Value AsVariant(const WireValue& v) {
    switch (v.GetKind()) {
    case Kind::Null:
        return data::Value();
    case Kind::Text:
        return data::Value(*v.Get<std::string>());
    case Kind::Int32:
        return data::Value(static_cast<std::int64_t>(*v.Get<std::int32_t>()));
    case Kind::Int64:
        return data::Value(*v.Get<std::int64_t>());
    case Kind::Bool:
        return data::Value(*v.Get<bool>());
    case Kind::Double:
        return data::Value(*v.Get<double>());
    case Kind::UInt16:
        return data::Value(static_cast<std::int64_t>(*v.Get<std::uint16_t>()));
    case Kind::Currency:
        return data::Value(*v.Get<core::Currency>());
    case Kind::DateTime:
        return data::Value(*v.Get<core::DateTime>());
    case Kind::Bytes:
        return data::Value(*v.Get<net::WireBytes>());
    }
    return data::Value();
}

NullRef AsNullRef(const WireValue&) {
    return NullRef{};
}

WireValue ToWire(const data::Value& v) {
    return std::visit(
        [](const auto& x) -> WireValue {
            using T = std::decay_t<decltype(x)>;
            // The branch must be chosen at compile time: each alternative instantiates this
            // lambda, and the monostate, an unset value, has to become a wire null rather than be
            // passed on to WireValue.
            if constexpr (std::is_same_v<T, std::monostate>)
                return WireValue();
            else
                return WireValue(x);
        },
        v.variant());
}

WireValue StreamToWire(data::Bytes&& bytes) {
    if (bytes.empty())
        return WireValue();
    return WireValue(std::move(bytes));
}

WireValue StreamToWire(const data::Bytes& bytes) {
    if (bytes.empty())
        return WireValue();
    return WireValue(bytes);
}

WireValue DataSetToWire(const data::MemTable* table) {
    // Only a missing table becomes null; a table without records is still saved, so the receiver
    // gets its fields.
    if (!table)
        return WireValue();
    return WireValue(data::SaveDataSetToBytes(*table));
}

WireValue StreamToWire(const std::unique_ptr<data::Stream>& stream) {
    if (!stream)
        return WireValue();
    // A memory stream's bytes are taken directly, without touching its position. An empty one goes
    // out as empty bytes here, not as null, and WireToStream gives no stream for either.
    if (auto* mem = dynamic_cast<const data::MemoryStream*>(stream.get()))
        return WireValue(mem->Data());
    data::Bytes bytes;
    // The size only reserves memory; how much is sent depends on what Read delivers.
    std::int64_t size = stream->Size();
    if (size > 0)
        bytes.reserve(static_cast<std::size_t>(size));
    stream->Rewind();
    std::uint8_t buffer[65536];
    // A Read may give less than the buffer, so only n bytes are appended each time. For 100000
    // bytes full reads would give 65536, then 34464, then 0, which ends the loop.
    for (;;) {
        std::int64_t n = stream->Read(buffer, sizeof buffer);
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    // The stream is left at its start, not at the position the caller had.
    stream->Rewind();
    return WireValue(std::move(bytes));
}

std::unique_ptr<data::Stream> WireToStream(WireValue& v) {
    net::WireBytes* p = v.Get<net::WireBytes>();
    // The bytes are moved into the new stream below, so v must not be used for them again.
    if (!p || p->empty())
        return nullptr;
    return std::make_unique<data::MemoryStream>(std::move(*p));
}

std::unique_ptr<data::MemTable> WireToDataSet(const WireValue& v) {
    const net::WireBytes* p = v.Get<net::WireBytes>();
    // Only null means no dataset. Empty bytes, unlike in WireToStream, still go to the loader.
    if (!p)
        return nullptr;
    auto table = std::make_unique<data::MemTable>();
    data::LoadDataSetFromBytes(*p, *table);
    return table;
}

} // namespace wire
} // namespace server
