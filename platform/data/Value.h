// A typed field value: null, Boolean, integer, float, currency, date-time, text or bytes.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

namespace data {

using Bytes = std::vector<std::uint8_t>;

class Value {
public:
    enum class Kind { Null, Bool, Int, Float, Currency, DateTime, Text, Bytes };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : v_(v) {}
    Value(int v) : v_(std::int64_t{v}) {}
    Value(std::int64_t v) : v_(v) {}
    Value(double v) : v_(v) {}
    Value(core::Currency v) : v_(v) {}
    Value(core::DateTime v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}
    Value(Bytes v) : v_(std::move(v)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool IsNull() const { return v_.index() == 0; }

    // Conversions as the platform's field accessors make them; a null gives 0, "" or False.
    // A text that does not convert throws core::ConversionError.
    bool AsBoolean() const;
    std::int32_t AsInteger() const;
    std::int64_t AsLargeInt() const;
    double AsFloat() const;
    core::Currency AsCurrency() const;
    core::DateTime AsDateTime() const;
    std::string AsString() const; // numbers with '.', dates "dd.MM.yyyy" (with time when not 0)
    Bytes AsBytes() const;

    // Exact comparison (same kind and value); numbers of different kinds compare by value.
    friend bool operator==(const Value& a, const Value& b);
    // Ordering used by indexes: null first, numbers by value, texts by core::CompareText
    // when caseInsensitive else byte order.
    static int Compare(const Value& a, const Value& b, bool caseInsensitive = false);

    const auto& variant() const { return v_; }
    // Makes the value this text, in the room of the text it holds when it holds one.
    void AssignText(std::string_view s) {
        if (auto* text = std::get_if<std::string>(&v_))
            text->assign(s);
        else
            v_ = std::string(s);
    }

private:
    std::variant<std::monostate, bool, std::int64_t, double, core::Currency, core::DateTime,
                 std::string, Bytes>
        v_;
};

} // namespace data
