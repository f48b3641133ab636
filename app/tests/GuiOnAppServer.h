// A day of the Qt first-day runs on an application server of its own: the server started on a
// free port over the test's data directory, the workstation's ini pointed at it, the day run,
// the server stopped.
#pragma once
#include <fstream>
#include <functional>
#include <string>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"

namespace app {

inline void RunOnAppServer(const std::string& dir, const std::string& password, bool demoRows,
                           const std::function<void(appserver::AppServer&)>& day) {
    appserver::ServerOptions o;
    o.DataDir = dir + "/server";
    o.ListenPort = 0;
    o.AdminPassword = password;
    o.PasswordCost = admin::PasswordCost::Minimum;
    o.DemoRows = demoRows;
    appserver::AppServer server(o);
    server.Open();
    server.Start();
    std::ofstream(dir + "/bin/pelva.ini", std::ios::binary)
        << "AppServerHost=127.0.0.1\r\nAppServerPort=" << server.Port()
        << "\r\nAppServerName=Локален сървър\r\nAppServerList=127.0.0.1:" << server.Port()
        << " Локален сървър\r\n";
    day(server);
    server.Stop();
}

} // namespace app
