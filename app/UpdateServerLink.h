// The maker's update server as the workstation reaches it: its address, account and the public
// key of its packages come from the user's settings (nothing of them is built into the program),
// and the data module's connection is pointed at it for the duration of a call.
#pragma once
#include <string>

class TSQLConnection;

namespace app {

// Registry values UpdateServerHost, UpdateServerPort ("55508" when empty), UpdateServerUser,
// UpdateServerPassword and UpdatePublicKey (the packages' Ed25519 key, 64 hexadecimal digits).
struct UpdateServerSettings {
    std::string Host;
    std::string Port;
    std::string User;
    std::string Password;
    std::string PublicKey;
};
UpdateServerSettings ReadUpdateServerSettings();

// Writes HostName, Port, DSAuthenticationUser and DSAuthenticationPassword; the other lines
// stay as they are.
void PointAtUpdateServer(TSQLConnection& con, const UpdateServerSettings& s);

// The four connection parameters as they were, to put back after a failed download.
struct ConnectionParams {
    std::string HostName, Port, User, Password;
};
ConnectionParams SaveConnectionParams(const TSQLConnection& con);
void RestoreConnectionParams(TSQLConnection& con, const ConnectionParams& p);

} // namespace app
