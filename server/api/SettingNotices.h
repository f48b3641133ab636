// The notices the server pushes on the callback channel when a firm setting (GetNastrX key) or a
// catalogue table is written, so that workstations that keep what they read stay current.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

using NoticeKey = std::array<std::int32_t, 4>; // VidRab, SubRab, Nomer, VidNastr

inline constexpr std::string_view kSettingNoticePrefix = "#SysMsg_NastrChanged:";

// "#SysMsg_NastrChanged:V.S.N.K=value"; without the value the receiver reads the key again.
std::string SettingNotice(const NoticeKey& key);
std::string SettingNotice(const NoticeKey& key, const std::string& value);

struct ParsedSettingNotice {
    std::optional<NoticeKey> Key;     // nullopt: the key was not readable
    std::optional<std::string> Value; // nullopt: read it again
};
// nullopt when text is no setting notice.
std::optional<ParsedSettingNotice> ParseSettingNotice(std::string_view text);

// The notice that a workstation wrote rows of a catalogue table ("#SysMsg_KartChanged:Klienty"),
// so that names kept from it are read again.
inline constexpr std::string_view kCatalogueNoticePrefix = "#SysMsg_KartChanged:";
std::string CatalogueNotice(const std::string& table);
// The table of a catalogue notice; nullopt when text is none.
std::optional<std::string> ParseCatalogueNotice(std::string_view text);

} // namespace server
