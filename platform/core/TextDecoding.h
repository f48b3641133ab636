// The text of a file from outside brought to UTF-8: its encoding told by the file itself (UTF-8
// with or without its byte-order mark, UTF-16 by its mark, Windows-1251 otherwise), and text that
// is none of these refused naming the line.
#pragma once
#include <string>

namespace core {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Windows1251 };

struct DecodedText {
    std::string Text; // valid UTF-8, without the byte-order mark
    TextEncoding Encoding = TextEncoding::Utf8;
};

// Decodes a file's bytes. Bytes that are valid UTF-8 are UTF-8; bytes that are mostly valid
// UTF-8 but hold other bytes too are mixed text. Throws core::Error, naming the 1-based line, for
// mixed text, a NUL character, broken UTF-16 (an odd length, an unpaired surrogate) and a byte
// that Windows-1251 does not define.
DecodedText DecodeFileText(std::string bytes);

} // namespace core
