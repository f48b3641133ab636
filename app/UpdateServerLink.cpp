// The update server's connection parameters from the settings.
#include "app/UpdateServerLink.h"

#include "common/Settings.h"
#include "platform/core/Text.h"
#include "server/TSQLConnection.h"

namespace app {

UpdateServerSettings ReadUpdateServerSettings() {
    UpdateServerSettings s;
    s.Host = core::Trim(common::ReadRegSetting("UpdateServerHost"));
    s.Port = core::Trim(common::ReadRegSetting("UpdateServerPort"));
    if (s.Port.empty())
        s.Port = "55508";
    s.User = common::ReadRegSetting("UpdateServerUser");
    s.Password = common::ReadRegSetting("UpdateServerPassword");
    s.PublicKey = core::Trim(common::ReadRegSetting("UpdatePublicKey"));
    return s;
}

void PointAtUpdateServer(TSQLConnection& con, const UpdateServerSettings& s) {
    con.SetParamValue("HostName", s.Host);
    con.SetParamValue("Port", s.Port);
    con.SetParamValue("DSAuthenticationUser", s.User);
    con.SetParamValue("DSAuthenticationPassword", s.Password);
}

ConnectionParams SaveConnectionParams(const TSQLConnection& con) {
    return {con.ParamValue("HostName"), con.ParamValue("Port"),
            con.ParamValue("DSAuthenticationUser"), con.ParamValue("DSAuthenticationPassword")};
}

void RestoreConnectionParams(TSQLConnection& con, const ConnectionParams& p) {
    con.SetParamValue("HostName", p.HostName);
    con.SetParamValue("Port", p.Port);
    con.SetParamValue("DSAuthenticationUser", p.User);
    con.SetParamValue("DSAuthenticationPassword", p.Password);
}

} // namespace app
