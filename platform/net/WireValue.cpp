// Names of the wire value kinds for messages.
#include "platform/net/WireValue.h"

namespace net {

// Gives a string literal, so the pointer stays valid for the whole run and is not freed by the
// caller.
const char* KindName(WireValue::Kind kind) {
    switch (kind) {
    case WireValue::Kind::Null:
        return "null";
    case WireValue::Kind::Text:
        return "text";
    case WireValue::Kind::Int32:
        return "int32";
    case WireValue::Kind::Int64:
        return "int64";
    case WireValue::Kind::Bool:
        return "bool";
    case WireValue::Kind::Double:
        return "double";
    case WireValue::Kind::UInt16:
        return "uint16";
    case WireValue::Kind::Currency:
        return "currency";
    case WireValue::Kind::DateTime:
        return "date-time";
    case WireValue::Kind::Bytes:
        return "stream";
    }
    // Reached only by a number cast to Kind that matches no enumerator; the switch has no default
    // case to catch it.
    return "?";
}

} // namespace net
