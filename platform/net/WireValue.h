// A value as it travels in a server call: null or one of the operations' plain types. Shared by
// the transport and the generated proxies and dispatch.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace net {

using WireBytes = std::vector<std::uint8_t>;

class WireValue {
public:
    // The order of the alternatives; Kind() returns one of these.
    enum class Kind { Null, Text, Int32, Int64, Bool, Double, UInt16, Currency, DateTime, Bytes };

    WireValue() = default;
    WireValue(std::nullptr_t) {}
    WireValue(std::string v) : v_(std::move(v)) {}
    WireValue(const char* v) : v_(std::string(v)) {}
    WireValue(std::int32_t v) : v_(v) {}
    WireValue(std::int64_t v) : v_(v) {}
    WireValue(bool v) : v_(v) {}
    WireValue(double v) : v_(v) {}
    WireValue(std::uint16_t v) : v_(v) {}
    WireValue(core::Currency v) : v_(v) {}
    WireValue(core::DateTime v) : v_(v) {}
    WireValue(WireBytes v) : v_(std::move(v)) {}

    Kind GetKind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return v_.index() == 0; }

    // The value of the given alternative; nullptr when the value holds another kind.
    template <class T> const T* Get() const { return std::get_if<T>(&v_); }
    template <class T> T* Get() { return std::get_if<T>(&v_); }

    friend bool operator==(const WireValue& a, const WireValue& b) { return a.v_ == b.v_; }

    const auto& variant() const { return v_; }
    auto& variant() { return v_; }

private:
    std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool, double,
                 std::uint16_t, core::Currency, core::DateTime, WireBytes>
        v_;
};

// "null", "text", "int32", ... as the operation lists name them (bytes: "stream").
const char* KindName(WireValue::Kind kind);

} // namespace net
