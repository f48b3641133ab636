// Recognising and decoding the encoding of a file's text: byte-order marks, UTF-8 validity, and
// Windows-1251 for the rest.
#include "platform/core/TextDecoding.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace core {

namespace {

// The length of the valid UTF-8 sequence at i (a lead byte at or above 0x80), 0 when there is
// none: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const auto cont = [&](std::size_t k) { return i + k < s.size() && (b(k) & 0xC0) == 0x80; };
    const unsigned char lead = b(0);
    // The leads 0xC0 and 0xC1 could only spell characters below 0x80 in two bytes, so they are
    // left out here and end at the last return 0, as do lone continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF)
        return cont(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (!cont(1) || !cont(2))
            return 0;
        // After 0xE0 a second byte below 0xA0 would be an overlong form of a character under
        // U+0800; after 0xED one above 0x9F would give a surrogate.
        if ((lead == 0xE0 && b(1) < 0xA0) || (lead == 0xED && b(1) > 0x9F))
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (!cont(1) || !cont(2) || !cont(3))
            return 0;
        // The same limits for four bytes: below 0x90 after 0xF0 is overlong, above 0x8F after 0xF4
        // passes U+10FFFF.
        if ((lead == 0xF0 && b(1) < 0x90) || (lead == 0xF4 && b(1) > 0x8F))
            return 0;
        return 4;
    }
    return 0;
}

// The 1-based line of a byte offset: line feeds before it, plus one.
std::size_t LineOf(std::string_view s, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset && i < s.size(); ++i)
        if (s[i] == '\n')
            ++line;
    return line;
}

[[noreturn]] void NulRefused(std::size_t line) {
    throw Error("Файлът съдържа нулев знак на ред " + std::to_string(line) +
                ": не е текстов файл или е UTF-16 без означение в началото");
}

// Takes the text after its byte-order mark. Line feeds are counted while decoding, so a refusal
// names the line reached so far.
DecodedText Utf16(std::string_view s, bool bigEndian) {
    DecodedText d;
    d.Encoding = bigEndian ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
    d.Text.reserve(s.size());
    std::size_t line = 1;
    const auto unit = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    const auto broken = [&]() {
        throw Error("Невалиден текст UTF-16 на ред " + std::to_string(line));
    };
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        char32_t c = unit(i);
        if (c == 0)
            NulRefused(line);
        // A low surrogate met here has no high one before it, since a proper pair is consumed
        // whole below.
        if (c >= 0xDC00 && c <= 0xDFFF)
            broken();
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i + 3 >= s.size())
                broken();
            const char16_t low = unit(i + 2);
            if (low < 0xDC00 || low > 0xDFFF)
                broken();
            // Each surrogate carries ten bits: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
            // U+1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            i += 2;
        }
        if (c == '\n')
            ++line;
        d.Text += CharToUtf8(c);
    }
    if (s.size() % 2 != 0) // half a unit at the end
        broken();
    return d;
}

} // namespace

DecodedText DecodeFileText(std::string bytes) {
    // The view looks into bytes, so bytes is changed or moved only on the path that returns
    // without reading s again.
    std::string_view s = bytes;
    if (s.size() >= 2 && s[0] == '\xFF' && s[1] == '\xFE')
        return Utf16(s.substr(2), false);
    if (s.size() >= 2 && s[0] == '\xFE' && s[1] == '\xFF')
        return Utf16(s.substr(2), true);
    const bool bom = s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF";
    if (bom)
        s.remove_prefix(3);

    // Valid multi-byte sequences against bytes that start none.
    std::size_t valid = 0, invalid = 0, firstInvalid = s.size();
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0)
            NulRefused(LineOf(s, i));
        if (b < 0x80) {
            ++i;
            continue;
        }
        const std::size_t len = Utf8SequenceAt(s, i);
        if (len > 0) {
            ++valid;
            i += len;
        } else {
            // Only the first bad byte is remembered, for the line in the message; the scan steps
            // one byte on and tries again from there.
            if (invalid++ == 0)
                firstInvalid = i;
            ++i;
        }
    }

    DecodedText d;
    // Plain ASCII leaves both counts at zero and so comes out as UTF-8.
    if (invalid == 0) {
        if (bom)
            bytes.erase(0, 3);
        d.Text = std::move(bytes);
        return d;
    }
    // Two valid sequences and one stray byte are refused as mixed. The Windows-1251 bytes 0xC4
    // 0xE0 form no sequence, giving 0 valid against 2 invalid, and go on to be converted. A UTF-8
    // mark rules that conversion out whatever the counts.
    if (bom || valid >= invalid)
        throw Error("Текстът на ред " + std::to_string(LineOf(s, firstInvalid)) +
                    " не е UTF-8 като останалия файл (смесени кодировки)");
    d.Encoding = TextEncoding::Windows1251;
    try {
        d.Text = Cp1251ToUtf8(s);
    } catch (const ConversionError&) {
        // The byte Windows-1251 leaves undefined, found again for its line.
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == '\x98')
                throw Error("Байт 0x98 на ред " + std::to_string(LineOf(s, i)) +
                            " няма съответствие в кодовата таблица Windows-1251");
        throw;
    }
    return d;
}

} // namespace core
