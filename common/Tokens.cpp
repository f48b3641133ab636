// Token splitting of delimited texts.
#include "common/Tokens.h"

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/StringList.h"

namespace common {

namespace {

// A separator character as its UTF-8 bytes. In valid UTF-8 an encoded character can only match
// at a character boundary, so byte searches find exactly the separator characters.
std::string Encoded(char32_t sep) {
    if (sep < 0x80)
        return std::string(1, static_cast<char>(sep));
    return core::CharToUtf8(sep);
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

} // namespace

int TokenCount(std::string_view S, char32_t Sep) {
    if (S.empty())
        return 0;
    const std::string sep = Encoded(Sep);
    int count = 0;
    for (std::size_t at = S.find(sep); at != std::string_view::npos;
         at = S.find(sep, at + sep.size()))
        ++count;
    return EndsWith(S, sep) ? count : count + 1;
}

std::string LookupToken(const std::string& Joined, std::size_t I) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < I; ++k) {
        start = Joined.find('\0', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const auto end = Joined.find('\0', start);
    return Joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string Qstr(std::string_view S, int N, char32_t Sep) {
    if (S.empty() || N < 0)
        return {};
    const std::string sep = Encoded(Sep);
    std::size_t start = 0;
    for (int count = 0; count < N; ++count) {
        const std::size_t at = S.find(sep, start);
        if (at == std::string_view::npos)
            throw core::Error(
                "Exception in function Qstr:\r\nindex out of bound: " + std::to_string(N) +
                "\r\nCurrent length: " + std::to_string(TokenCount(S, Sep)));
        start = at + sep.size();
    }
    const std::size_t end = S.find(sep, start);
    return std::string(S.substr(start, end == std::string_view::npos ? end : end - start));
}

std::string StrTokenByString(std::string_view S, std::string_view Sep, int N) {
    if (Sep.empty())
        return {};
    std::string text(S);
    text.append(Sep);
    std::size_t start = 0;
    for (int i = 0; i < N; ++i) {
        const std::size_t at = text.find(Sep, start);
        if (at == std::string::npos)
            return {};
        start = at + Sep.size();
    }
    const std::size_t end = text.find(Sep, start);
    if (end == std::string::npos)
        return {};
    return text.substr(start, end - start);
}

void SplitByCharToList(ui::StringList& List, std::string_view S, char32_t Sep,
                       std::string_view LinePrefix) {
    List.SetText(core::StringReplace(S, Encoded(Sep), "\r\n" + std::string(LinePrefix)));
}

void SplitByString(ui::StringList& List, std::string_view S, std::string_view Sep) {
    List.SetText(core::StringReplace(S, Sep, "\r\n"));
}

int SplitItemCount(std::string_view S, std::string_view Sep) {
    return static_cast<int>(core::SplitLines(core::StringReplace(S, Sep, "\r\n")).size());
}

std::string SplitItem(std::string_view S, int Index, std::string_view Sep) {
    ui::StringList list;
    SplitByString(list, S, Sep);
    return list[Index];
}

bool IsListItem(std::string_view Item, std::string_view List, char32_t Sep) {
    const std::string sep = Encoded(Sep);
    std::size_t start = 0;
    while (true) {
        const std::size_t end = List.find(sep, start);
        const std::string_view item =
            List.substr(start, end == std::string_view::npos ? end : end - start);
        if (item == Item)
            return true;
        if (end == std::string_view::npos)
            return false;
        start = end + sep.size();
    }
}

std::string TextAfterFirstDot(std::string_view S) {
    const std::size_t dot = S.find('.');
    return std::string(dot == std::string_view::npos ? S : S.substr(dot + 1));
}

std::string StripAfterLastDot(std::string_view S) {
    const std::size_t dot = S.rfind('.');
    return std::string(dot == std::string_view::npos ? S : S.substr(0, dot));
}

// Whole UTF-8 characters never match inside another character, so a byte search is exact.
std::string TextAfterLastSeparator(std::string_view S, std::string_view Sep) {
    if (Sep.empty())
        return {};
    const std::size_t at = S.rfind(Sep);
    return at == std::string_view::npos ? std::string() : std::string(S.substr(at + Sep.size()));
}

int IntAfterLastSeparator(std::string_view S, std::string_view Sep) {
    if (Sep.empty() || S.rfind(Sep) == std::string_view::npos)
        return 0;
    return core::StrToInt(TextAfterLastSeparator(S, Sep));
}

} // namespace common
