// Writing and reading the setting notices of the callback channel.
#include "server/api/SettingNotices.h"

#include <charconv>
#include <system_error>

namespace server {

namespace {

// "V.S.N.K" exactly: four whole numbers.
std::optional<NoticeKey> ParseKey(std::string_view text) {
    // Builds a notice as a fixed prefix followed by its content, and parses one by testing the
    // prefix before anything else. For a setting notice the outer optional tells whether the text
    // is such a notice at all, while the inner ones tell whether its key and value were there, so
    // an unreadable key still reports that some setting changed.
    NoticeKey key{};
    const char* p = text.data();
    const char* end = p + text.size();
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (i > 0) {
            if (p == end || *p != '.')
                return std::nullopt;
            ++p;
        }
        // Accepts a minus sign but no plus or blank, and fails beyond 32 bits: "1.-2.3.4" is read,
        // "1..3.4" stops at the second number.
        auto [next, ec] = std::from_chars(p, end, key[i]);
        if (ec != std::errc() || next == p)
            return std::nullopt;
        p = next;
    }
    // Refuses a tail, such as the ".5" of "1.2.3.4.5".
    if (p != end)
        return std::nullopt;
    return key;
}

} // namespace

std::string SettingNotice(const NoticeKey& key) {
    return std::string(kSettingNoticePrefix) + std::to_string(key[0]) + "." +
           std::to_string(key[1]) + "." + std::to_string(key[2]) + "." + std::to_string(key[3]);
}

std::string SettingNotice(const NoticeKey& key, const std::string& value) {
    return SettingNotice(key) + "=" + value;
}

std::optional<ParsedSettingNotice> ParseSettingNotice(std::string_view text) {
    // substr shortens itself to the text, so a text shorter than the prefix compares unequal and
    // does not throw.
    if (text.substr(0, kSettingNoticePrefix.size()) != kSettingNoticePrefix)
        return std::nullopt;
    const std::string_view rest = text.substr(kSettingNoticePrefix.size());
    const std::size_t eq = rest.find('=');
    ParsedSettingNotice out;
    out.Key = ParseKey(rest.substr(0, eq));
    if (eq != std::string_view::npos)
        out.Value = std::string(rest.substr(eq + 1));
    return out;
}

std::string CatalogueNotice(const std::string& table) {
    return std::string(kCatalogueNoticePrefix) + table;
}

std::optional<std::string> ParseCatalogueNotice(std::string_view text) {
    if (text.substr(0, kCatalogueNoticePrefix.size()) != kCatalogueNoticePrefix)
        return std::nullopt;
    return std::string(text.substr(kCatalogueNoticePrefix.size()));
}

} // namespace server
