// The FTP client configuration of the agents' exchange, "PelvaFTP_Client.ini" in the data
// folder: its keys applied in order with their log lines, the agents' folder lines kept. The
// passwords are never kept in the file: on first use they move into the per-user settings store
// and the line keeps "*".
#pragma once
#include <string>
#include <vector>

#include "platform/net/ServerAccount.h"

namespace exchange {

inline constexpr const char* kAgentIniName = "PelvaFTP_Client.ini";
// The per-user store's key of the exchange's passwords.
inline constexpr const char* kAgentPasswordKey = "AgentFtp";
inline constexpr const char* kAgentFtpPasswordValue = "FtpPassword";
inline constexpr const char* kAgentAppSrvPasswordValue = "AppSrvPassword";

struct AgentConfig {
    bool Found = false;  // the file exists
    bool Usable = false; // found, and every value read
    std::string IniFN;
    net::ServerAccount Ftp; // "PassiveMode=False" asks for active data connections
    std::string DLDir, ConvDir1, ConvDir2, ConvDir3, ArhDir, DataDirF1, DataDirF2, DataDirF3;
    bool DebugFlag = false;
    std::string AppSrv, AppSrv_User, NalType;
    int AppSrv_FID = 0;
    std::vector<std::string> IniLst; // the lines no key took, the folder lines among them
    std::vector<std::string> Log;
};

// The file of that name in the folder, whatever the case of its name; "" when none.
std::string FindFileNoCase(const std::string& folder, const std::string& name);
// Reads the configuration of the folder (the data folder in the program).
AgentConfig LoadAgentConfig(const std::string& folder);

// A password kept in the per-user store under the value name: a typed one other than "*" is
// moved there first. "" when none is kept.
std::string StoredPassword(const std::string& typed, const std::string& valueName);

} // namespace exchange
