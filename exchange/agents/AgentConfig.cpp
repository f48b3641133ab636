// The FTP client configuration of the agents' exchange.
#include "exchange/agents/AgentConfig.h"

#include <filesystem>
#include <functional>
#include <map>

#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace exchange {

namespace {

constexpr const char* kStoredMark = "*";

std::optional<bool> BoolText(const std::string& v) {
    const std::string t = core::LowerCase(core::Trim(v));
    if (t == "true" || t == "1")
        return true;
    if (t == "false" || t == "0")
        return false;
    return std::nullopt;
}

using Apply = std::function<void(AgentConfig&, const std::string& value)>;

// The keys in the order they are applied.
const std::vector<std::pair<const char*, Apply>>& Keys() {
    static const std::vector<std::pair<const char*, Apply>> keys = {
        {"ftp_server",
         [](AgentConfig& c, const std::string& v) {
             c.Ftp.Host = core::Trim(v);
             c.Log.push_back("ftp server: " + c.Ftp.Host);
         }},
        {"ftp_port",
         [](AgentConfig& c, const std::string& v) {
             const auto port = core::TryStrToInt(core::Trim(v));
             if (!port || *port < 1 || *port > 65535) {
                 c.Log.push_back("Невалиден порт: " + v);
                 c.Usable = false;
             } else {
                 c.Ftp.Port = *port;
             }
         }},
        {"ftp_user",
         [](AgentConfig& c, const std::string& v) {
             c.Ftp.User = core::Trim(v);
             c.Log.push_back("ftp user: " + c.Ftp.User);
         }},
        {"ftp_pass", [](AgentConfig&, const std::string&) {}}, // moved into the store
        {"ftp_tls",
         [](AgentConfig& c, const std::string& v) {
             const bool plain = core::SameText(core::Trim(v), "no");
             c.Ftp.Tls = plain ? net::TlsMode::Plain : net::TlsMode::StartTls;
             c.Ftp.PlainToAnyHost = plain;
         }},
        {"convert_dir1", [](AgentConfig& c, const std::string& v) { c.ConvDir1 = v; }},
        {"convert_dir2", [](AgentConfig& c, const std::string& v) { c.ConvDir2 = v; }},
        {"convert_dir3", [](AgentConfig& c, const std::string& v) { c.ConvDir3 = v; }},
        {"download_dir", [](AgentConfig& c, const std::string& v) { c.DLDir = v; }},
        {"archive_dir", [](AgentConfig& c, const std::string& v) { c.ArhDir = v; }},
        {"data_dir_f1", [](AgentConfig& c, const std::string& v) { c.DataDirF1 = v; }},
        {"data_dir_f2", [](AgentConfig& c, const std::string& v) { c.DataDirF2 = v; }},
        {"data_dir_f3", [](AgentConfig& c, const std::string& v) { c.DataDirF3 = v; }},
        {"DebugFlag",
         [](AgentConfig& c, const std::string& v) { c.DebugFlag = BoolText(v).value_or(false); }},
        {"appsrv_addr", [](AgentConfig& c, const std::string& v) { c.AppSrv = v; }},
        {"appsrv_user", [](AgentConfig& c, const std::string& v) { c.AppSrv_User = v; }},
        {"appsrv_pass", [](AgentConfig&, const std::string&) {}}, // moved into the store
        {"appsrv_fid",
         [](AgentConfig& c, const std::string& v) {
             c.AppSrv_FID = core::TryStrToInt(core::Trim(v)).value_or(0);
         }},
        {"nal_type", [](AgentConfig& c, const std::string& v) { c.NalType = v; }},
        {"PassiveMode",
         [](AgentConfig& c, const std::string& v) {
             c.Ftp.ActiveFtpData = !BoolText(v).value_or(true);
             if (!c.Ftp.ActiveFtpData)
                 c.Log.push_back("Entering PassiveMode");
         }},
    };
    return keys;
}

// The passwords of the file moved into the store, their lines left with "*".
void MovePasswords(core::IniFile& ini) {
    bool changed = false;
    for (const auto& [key, value] : {std::pair{"ftp_pass", kAgentFtpPasswordValue},
                                     std::pair{"appsrv_pass", kAgentAppSrvPasswordValue}}) {
        const auto typed = ini.Find(key);
        if (!typed || *typed == kStoredMark)
            continue;
        StoredPassword(*typed, value);
        ini.Set(key, kStoredMark);
        changed = true;
    }
    if (changed)
        ini.Save();
}

} // namespace

std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    std::error_code ec;
    const std::string exact = core::IncludeTrailingPathDelimiter(folder) + name;
    if (core::FileExists(exact))
        return exact;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && core::SameText(entry.path().filename().string(), name))
            return entry.path().string();
    return {};
}

std::string StoredPassword(const std::string& typed, const std::string& valueName) {
    if (!typed.empty() && typed != kStoredMark)
        common::WriteRegSetting(valueName, typed, kAgentPasswordKey);
    return common::ReadRegSetting(valueName, kAgentPasswordKey);
}

AgentConfig LoadAgentConfig(const std::string& folder) {
    AgentConfig c;
    c.IniFN = FindFileNoCase(folder, kAgentIniName);
    if (c.IniFN.empty()) {
        c.Log.push_back("Configuration file not found!!!");
        return c;
    }
    c.Found = c.Usable = true;
    c.Log.push_back("Loading Configurations");
    core::IniFile ini(c.IniFN);
    MovePasswords(ini);
    std::vector<bool> taken(static_cast<std::size_t>(ini.LineCount()), false);
    for (const auto& [key, apply] : Keys()) {
        const int at = ini.IndexOfName(key);
        if (at < 0)
            continue;
        apply(c, *ini.Find(key));
        taken[static_cast<std::size_t>(at)] = true;
    }
    for (int i = 0; i < ini.LineCount(); ++i)
        if (!taken[static_cast<std::size_t>(i)])
            c.IniLst.push_back(ini.Line(i));
    c.Ftp.Password = common::ReadRegSetting(kAgentFtpPasswordValue, kAgentPasswordKey);
    if (c.Ftp.Port == 0)
        c.Ftp.Port = 21;
    return c;
}

} // namespace exchange
