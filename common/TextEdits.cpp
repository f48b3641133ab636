// Small text edits.
#include "common/TextEdits.h"

#include "platform/core/Text.h"

namespace common {

void MakeBlanks(int count, std::string& s) {
    s.assign(count > 0 ? static_cast<size_t>(count) : 0, ' ');
}

std::string MakeBlanks(int count) {
    std::string s;
    MakeBlanks(count, s);
    return s;
}

void RemoveChar(std::string_view s, char32_t ch, std::string& res) {
    std::u32string text = core::ToU32(s);
    std::erase(text, ch);
    res = core::FromU32(text);
}

void RemoveAllSpaces(std::string_view S, std::string& Res) {
    RemoveChar(S, U' ', Res);
}

std::string RemoveAllSpaces(std::string_view S) {
    std::string res;
    RemoveAllSpaces(S, res);
    return res;
}

void JoinWithDashes(int a, int b, int c, std::string& res) {
    res = std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
}

} // namespace common
