// The encoding of a file's text told by the file, decoded to UTF-8, and mixed or broken text
// refused naming its line.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/core/TextDecoding.h"

namespace core {
namespace text_decoding_test {

const std::string kText = "Код;Име\r\n1;Болт М8 „Ек“\r\n";

// A literal with its NUL bytes.
template <std::size_t N> std::string Bytes(const char (&s)[N]) {
    return std::string(s, N - 1);
}

// kText as UTF-16 of the given byte order, with its mark.
std::string Utf16(const std::string& utf8, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = static_cast<unsigned char>(utf8[i]);
        int len = 1;
        if (c >= 0xF0) {
            c &= 0x07;
            len = 4;
        } else if (c >= 0xE0) {
            c &= 0x0F;
            len = 3;
        } else if (c >= 0xC0) {
            c &= 0x1F;
            len = 2;
        }
        for (int k = 1; k < len; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(len);
        std::u16string units;
        if (c >= 0x10000)
            units = {static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)),
                     static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF))};
        else
            units = {static_cast<char16_t>(c)};
        for (char16_t u : units) {
            const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
            out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
        }
    }
    return out;
}

TEST(TextDecoding, EachEncodingTheFileTellsGivesTheSameLetters) {
    const struct {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {kText, TextEncoding::Utf8},
        {"\xEF\xBB\xBF" + kText, TextEncoding::Utf8},
        {Utf16(kText, false), TextEncoding::Utf16LE},
        {Utf16(kText, true), TextEncoding::Utf16BE},
        {Utf8ToCp1251(kText), TextEncoding::Windows1251},
    };
    for (const auto& c : cases) {
        const DecodedText d = DecodeFileText(c.bytes);
        EXPECT_EQ(d.Text, kText);
        EXPECT_EQ(d.Encoding, c.encoding);
    }
    EXPECT_EQ(DecodeFileText(Utf16("𝄞", false)).Text, "𝄞");
    // Windows-1251 capitals before a closing quote happen to form UTF-8 pairs ("Н“"); the rest of
    // the text still tells the encoding.
    const std::string names = "123;ЕТ „ИВАН“;София\r\n124;„ЗОРА“ ООД;Варна\r\n";
    const DecodedText cp = DecodeFileText(Utf8ToCp1251(names));
    EXPECT_EQ(cp.Encoding, TextEncoding::Windows1251);
    EXPECT_EQ(cp.Text, names);
    EXPECT_EQ(DecodeFileText("").Text, "");
}

TEST(TextDecoding, MixedOrBrokenTextIsRefusedWithItsLine) {
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        // UTF-8 lines with one line of Windows-1251 pasted in.
        {"Име;Град\nБолт;София\n" + Utf8ToCp1251("Гайка;Пловдив") + "\nШайба;Варна\n",
         "Текстът на ред 3 не е UTF-8 като останалия файл (смесени кодировки)"},
        // A mark that promises UTF-8.
        {"\xEF\xBB\xBF"
         "a\nb\n" +
             Utf8ToCp1251("Гайка"),
         "Текстът на ред 3 не е UTF-8 като останалия файл (смесени кодировки)"},
        {Bytes("\xFF\xFE"
               "a\0\n\0\x00\xDC"),
         "Невалиден текст UTF-16 на ред 2"},
        {Bytes("\xFF\xFE"
               "a\0\n\0b"),
         "Невалиден текст UTF-16 на ред 2"},
        {Bytes("a\nb\0c"),
         "Файлът съдържа нулев знак на ред 2: не е текстов файл или е UTF-16 без означение в "
         "началото"},
        {"\xC1\xEE\xEB\xF2\n\x98", "Байт 0x98 на ред 2 няма съответствие в кодовата таблица "
                                   "Windows-1251"},
    };
    for (const auto& c : cases) {
        try {
            (void)DecodeFileText(c.bytes);
            ADD_FAILURE() << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

} // namespace text_decoding_test
} // namespace core
