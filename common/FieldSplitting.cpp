// Field splitting through string-list lines and repeated replacement.
#include "common/FieldSplitting.h"

#include <vector>

#include "platform/core/Text.h"
#include "platform/ui/StringList.h"

namespace common {

namespace {

std::vector<std::string> Fields(std::string_view S, char32_t Sep) {
    if (S.empty())
        return {};
    const std::string sep = core::CharToUtf8(Sep);
    std::string text(S);
    if (text.ends_with(sep))
        text += ' ';
    return core::SplitLines(core::StringReplace(text, sep, "\r\n"));
}

} // namespace

void SplitToStrings(ui::StringList& List, std::string_view S, char32_t Sep) {
    List.Assign(Fields(S, Sep));
}

int CountFields(std::string_view S, char32_t Sep) {
    return static_cast<int>(Fields(S, Sep).size());
}

void GetField(std::string_view S, int Index, char32_t Sep, std::string& Res) {
    const auto fields = Fields(S, Sep);
    Res = Index >= 0 && Index < static_cast<int>(fields.size()) ? fields[Index] : std::string();
}

void ReplaceAll(std::string_view S, std::string_view Find, std::string_view Repl,
                std::string& Res) {
    if (Find.empty()) {
        Res.assign(S);
        return;
    }
    if (Repl.find(Find) != std::string_view::npos) {
        Res = core::StringReplace(S, Find, Repl);
        return;
    }
    std::string text(S);
    for (std::size_t at = text.find(Find); at != std::string::npos; at = text.find(Find))
        text.replace(at, Find.size(), Repl);
    Res = std::move(text);
}

} // namespace common
