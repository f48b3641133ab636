// Field forms of the VAT files and their code-page conversion.
#include "vat/VatFileFields.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Text.h"

namespace vat {

// Turns texts, amounts and dates into the fixed-width fields of a record. A text is first
// converted to a single-byte code page, so that from then on one byte is one character and widths
// can be counted in bytes. VatRecord appends the fields to one buffer in call order, padding each
// with blanks. The converters report failure as nullopt, which VatRecord turns into a VatFileError
// naming the record and the field.
std::string ZeroPadding(std::string_view Text, int Width) {
    const int len = core::Length(Text);
    return len >= Width ? std::string(Text) : std::string(Width - len, '0') + std::string(Text);
}

std::string FormatVatFileDate(core::DateTime Date) {
    // The blank form is ten characters long, like a written date, so the fields after it keep
    // their columns.
    if (Date.value == 0)
        return "  /  /    ";
    const core::DateParts p = core::DecodeDate(Date);
    // Within these ranges each division below yields a single digit; a year of 12345 would give 12
    // for the first one and a character that is no digit.
    if (p.day >= 1 && p.day <= 31 && p.month >= 1 && p.month <= 12 && p.year >= 0 &&
        p.year <= 9999) {
        char d[10] = {static_cast<char>('0' + p.day / 10),
                      static_cast<char>('0' + p.day % 10),
                      '/',
                      static_cast<char>('0' + p.month / 10),
                      static_cast<char>('0' + p.month % 10),
                      '/',
                      static_cast<char>('0' + p.year / 1000),
                      static_cast<char>('0' + p.year / 100 % 10),
                      static_cast<char>('0' + p.year / 10 % 10),
                      static_cast<char>('0' + p.year % 10)};
        // The array has no terminating zero, so its length is passed.
        return std::string(d, sizeof d);
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", p.day, p.month, p.year);
    return buf;
}

std::optional<std::string> ToMikBytes(std::string_view Text) {
    std::string out;
    // The 64 letters are consecutive in Unicode: А gives 128, я gives 191. Ё and ё lie outside
    // that run and are refused.
    for (char32_t c : core::ToU32(Text)) {
        if (c >= 0x20 && c < 0x7F)
            out += static_cast<char>(c);
        else if (c >= U'А' && c <= U'я')
            out += static_cast<char>(128 + (c - U'А'));
        else
            return std::nullopt;
    }
    return out;
}

std::optional<std::string> ToAnsiBytes(std::string_view Text) {
    // Control characters are single bytes in UTF-8; a text of printable ASCII is its own bytes.
    bool ascii = true;
    for (const char ch : Text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F)
            return std::nullopt;
        // The loop goes on after the first non-ASCII byte, because a control character may still
        // follow.
        ascii = ascii && b < 0x80;
    }
    if (ascii)
        return std::string(Text);
    try {
        return core::Utf8ToCp1251(Text);
    } catch (const core::ConversionError&) {
        return std::nullopt;
    }
}

std::string VatFileAmountText(double Value) {
    // Halves round away from zero: -0.125 becomes -13 cents, written "-0.13".
    const double cents = std::round(Value * 100);
    // Below 2^53 the cents are a whole number held exactly, and "%.2f" of cents / 100 writes
    // them with the point before the last two digits.
    if (std::fabs(cents) < 1e15) {
        auto n = static_cast<long long>(cents);
        // Filled from the end backwards. At most 15 digits, the point and a sign make 17
        // characters, so 24 are enough.
        char buf[24];
        char* p = buf + sizeof buf;
        // Taken from the whole cents, so -0.004 gives "0.00" without a sign.
        const bool negative = n < 0;
        unsigned long long u = negative ? 0ULL - static_cast<unsigned long long>(n)
                                        : static_cast<unsigned long long>(n);
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
        *--p = '.';
        // Runs at least once, so 5 cents become "0.05" and not ".05".
        do {
            *--p = static_cast<char>('0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (negative)
            *--p = '-';
        return std::string(p, static_cast<std::size_t>(buf + sizeof buf - p));
    }
    double r = cents / 100;
    if (r == 0)
        r = 0; // no "-0.00"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    return buf;
}

std::string VatRecord::Mik(std::string_view Value, std::string_view Field) const {
    // Follows the record's code page, so despite its name the method also returns Windows-1251
    // bytes.
    const auto convert = page_ == VatCodePage::Mik ? ToMikBytes : ToAnsiBytes;
    if (auto bytes = convert(Value))
        return std::move(*bytes);
    std::string bad;
    // Converts again one character at a time to find the first that fails; a control character is
    // shown by its number.
    for (char32_t c : core::ToU32(Value))
        if (!convert(core::CharToUtf8(c))) {
            bad = c < 0x20 ? "код " + std::to_string(static_cast<int>(c)) : core::CharToUtf8(c);
            break;
        }
    throw VatFileError(where_ + ": " + std::string(Field) + " '" + std::string(Value) +
                       "' съдържа знак без код в " +
                       (page_ == VatCodePage::Mik ? "MIK" : "Windows-1251") + ": '" + bad + "'");
}

void VatRecord::TooLong(std::string_view Value, int Width, std::string_view Field) const {
    throw VatFileError(where_ + ": " + std::string(Field) + " '" + std::string(Value) +
                       "' е по-дълъг от " + std::to_string(Width) + " знака");
}

void VatRecord::Put(std::string_view bytes, int Width, Align A) {
    // The bytes must already fit: the subtraction is unsigned and would wrap to a huge padding.
    // Each caller cuts or refuses first.
    const std::size_t pad = static_cast<std::size_t>(Width) - bytes.size();
    if (A == Align::Right)
        bytes_.append(pad, ' ');
    bytes_ += bytes;
    if (A == Align::Left)
        bytes_.append(pad, ' ');
}

namespace {

// Printable ASCII is its own byte in both code pages.
bool PrintableAscii(std::string_view Text) {
    for (const char ch : Text) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b >= 0x7F)
            return false;
    }
    return true;
}

// The Windows-1251 bytes of a text of printable ASCII and the letters А..я, appended to out;
// false, with out unfinished, on any other character.
bool AppendPlainAnsi(std::string_view Text, std::string& out) {
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto b = static_cast<unsigned char>(Text[i]);
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
            continue;
        }
        if (i + 1 >= Text.size())
            return false;
        const auto c = static_cast<unsigned char>(Text[i + 1]);
        // Two UTF-8 bytes become one: А (D0 90) gives C0, п (D0 BF) gives EF, and р (D1 80)
        // continues with F0.
        if (b == 0xD0 && c >= 0x90 && c <= 0xBF) // U+0410..U+043F
            out += static_cast<char>(0xC0 + (c - 0x90));
        else if (b == 0xD1 && c >= 0x80 && c <= 0x8F) // U+0440..U+044F
            out += static_cast<char>(0xF0 + (c - 0x80));
        else
            return false;
        ++i;
    }
    return true;
}

} // namespace

VatRecord& VatRecord::Text(std::string_view Value, int Width, Align A, std::string_view Field) {
    if (PrintableAscii(Value)) {
        Put(Value.substr(0, static_cast<std::size_t>(Width)), Width, A);
        return *this;
    }
    // Must be emptied, since AppendPlainAnsi appends and may have left a partial text after a
    // failure.
    text_.clear();
    // False is not yet a refusal: the full conversion below decides. The cut comes after
    // conversion, as cutting UTF-8 could split a letter.
    if (page_ == VatCodePage::Ansi && AppendPlainAnsi(Value, text_)) {
        const std::string_view bytes(text_);
        Put(bytes.substr(0, static_cast<std::size_t>(Width)), Width, A);
        return *this;
    }
    std::string bytes = Mik(Value, Field); // one byte a character
    if (static_cast<int>(bytes.size()) > Width)
        bytes.resize(Width);
    Put(bytes, Width, A);
    return *this;
}

VatRecord& VatRecord::Value(std::string_view Value, int Width, Align A, std::string_view Field) {
    if (PrintableAscii(Value)) {
        if (Value.size() > static_cast<std::size_t>(Width))
            TooLong(Value, Width, Field);
        Put(Value, Width, A);
        return *this;
    }
    const std::string bytes = Mik(Value, Field);
    if (static_cast<int>(bytes.size()) > Width)
        TooLong(Value, Width, Field);
    Put(bytes, Width, A);
    return *this;
}

VatRecord& VatRecord::Free(std::string_view Value, std::string_view Field) {
    bytes_ += Mik(Value, Field);
    return *this;
}

VatRecord& VatRecord::Amount(double Value, std::string_view Field, int Width) {
    // Stops infinity and NaN, which would otherwise be formatted as words.
    if (!std::isfinite(Value))
        throw VatFileError(where_ + ": " + std::string(Field) + " не е число");
    const std::string text = VatFileAmountText(Value); // digits, "-" and "." only
    if (text.size() > static_cast<std::size_t>(Width))
        TooLong(text, Width, Field);
    Put(text, Width, Align::Right);
    return *this;
}

VatRecord& VatRecord::Date(core::DateTime Value) {
    bytes_ += FormatVatFileDate(Value);
    return *this;
}

VatRecord& VatRecord::Kind(int Value, std::string_view Field) {
    // 5 becomes "05"; 100 keeps three characters and is refused by the width check.
    const std::string text =
        Value < 0 ? std::to_string(Value) : ZeroPadding(std::to_string(Value), 2);
    // The parameter hides the method of the same name, hence this->.
    return this->Value(text, 2, Align::Left, Field);
}

VatRecord& VatRecord::Blanks(int Count) {
    bytes_.append(Count, ' ');
    return *this;
}

} // namespace vat
