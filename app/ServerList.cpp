// The application-server list of the ini file's AppServerList entry.
#include "app/ServerList.h"

#include "platform/core/Ini.h"
#include "platform/core/Text.h"

namespace app {

// Cuts server list text into addresses and names and writes the chosen server to the ini file.
// Positions count from 1 and Pos gives 0 when nothing is found, which the cutting relies on. The
// parsers check no host or port; they return the pieces as found.
ServerListEntry ParseServerListEntry(const std::string& entry) {
    ServerListEntry e;
    // For "a:1/b:2 Main" the blank is at 8 and the slash at 4, giving "a:1", backup "b:2" and name
    // "Main".
    const int blank = core::Pos(" ", entry);
    const std::string address = core::Copy(entry, 1, blank - 1);
    e.SrvName = core::Copy(entry, blank + 1, 100);
    const int slash = core::Pos("/", address);
    if (slash > 0) {
        e.SrvAddres = core::Copy(address, 1, slash - 1);
        e.BackUp = core::Copy(address, slash + 1, 500);
    } else {
        e.SrvAddres = address;
    }
    return e;
}

std::vector<ServerListEntry> ParseServerList(const std::string& list) {
    std::vector<ServerListEntry> out;
    for (const auto& entry : core::Split(list, ';'))
        if (!entry.empty()) // a trailing ";" adds no row
            out.push_back(ParseServerListEntry(entry));
    return out;
}

ServerAddress SplitServerAddress(const std::string& address) {
    const int colon = core::Pos(":", address);
    if (colon == 0)
        return {address, {}};
    // The cap cuts without complaint: "h:123456" gives port "12345".
    return {core::Copy(address, 1, colon - 1), core::Copy(address, colon + 1, 5)};
}

void WriteServerChoice(const std::string& iniPath, const ServerAddress& address,
                       const ServerAddress& backup, const std::string& name) {
    if (iniPath.empty())
        return;
    core::IniFile ini(iniPath);
    if (!ini.Exists())
        return;
    ini.Set("AppServerHost", address.Host);
    ini.Set("AppServerPort", address.Port);
    // The empty pair goes in before the values are set, so that both lines get their fixed place;
    // InsertAt counts from 0.
    if (!ini.HasName("BackUpHost")) {
        ini.InsertAt(2, "BackUpHost", "");
        ini.InsertAt(3, "BackUpPort", "");
    }
    ini.Set("BackUpHost", backup.Host);
    ini.Set("BackUpPort", backup.Port);
    ini.Set("AppServerName", name);
    ini.Save();
}

} // namespace app
