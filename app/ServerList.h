// The application-server list of the ini file's AppServerList entry: one entry's address,
// backup address and name.
#pragma once
#include <string>
#include <vector>

namespace app {

struct ServerListEntry {
    std::string SrvAddres; // host:port
    std::string BackUp;    // host:port, empty when none
    std::string SrvName;
};

// "host:port[/host:port] name": the address part ends at the first blank, the name is at most
// 100 characters after it (an entry without a blank is all name); the backup is at most 500.
ServerListEntry ParseServerListEntry(const std::string& entry);

// The entries of an AppServerList value, separated by ";".
std::vector<ServerListEntry> ParseServerList(const std::string& list);

// "host:port" split at the first ":"; the port is at most five characters.
struct ServerAddress {
    std::string Host;
    std::string Port;
};
ServerAddress SplitServerAddress(const std::string& address);

// The ini file after a server choice: AppServerHost and AppServerPort; "BackUpHost=" and
// "BackUpPort=" inserted as the third and fourth lines when the file has no BackUpHost line;
// then the backup pair and AppServerName. An empty value removes its line. Nothing happens
// when the file does not exist.
void WriteServerChoice(const std::string& iniPath, const ServerAddress& address,
                       const ServerAddress& backup, const std::string& name);

} // namespace app
