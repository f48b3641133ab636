// The real pelva-server run by a benchmark: its data folder made as on a first start, the
// program started on a free port of 127.0.0.1, its memory read from /proc, and workstations
// logged into the demo firm.
#pragma once
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "admin/FirmSeed.h"
#include "admin/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"

namespace benchserver {

inline long Status(pid_t pid, const char* key) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key) + 1));
    return -1;
}
// The peak resident memory since the last reset, and the resident memory now.
inline double PeakMb(pid_t pid) {
    return static_cast<double>(Status(pid, "VmHWM")) / 1024.0;
}
inline double ResidentMb(pid_t pid) {
    return static_cast<double>(Status(pid, "VmRSS")) / 1024.0;
}
inline void ResetPeak(pid_t pid) {
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}

inline int FreePort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

// The program on dir, listening on 127.0.0.1:port; its output goes to dir/server.out.
inline pid_t StartServer(const char* binary, const std::string& dir, int port,
                         const std::string& adminPassword) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("PELVA_ADMIN_PASSWORD", adminPassword.c_str(), 1);
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        const int out = ::open((dir + "/server.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(binary, "pelva-server", "--data", dir.c_str(), "--listen", listen.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

inline void StopServer(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// The data folder as on a first start, with users first..first+count-1 of the demo firm beside
// the administrator, every password `password` hashed at `cost`.
inline void PrepareDataFolder(const std::string& dir, const std::string& password, int first,
                              int count, admin::PasswordCost cost) {
    appserver::ServerOptions o;
    o.DataDir = dir;
    o.AdminPassword = password;
    o.DemoRows = true;
    o.PasswordCost = cost;
    appserver::AppServer server(o);
    server.Open();
    admin::FirmSeed seed{appserver::kDemoFirmName, {}, true};
    const std::string hash = admin::HashPassword(password, cost);
    for (int id = first; id < first + count; ++id) {
        appserver::UserRecord u;
        u.Id = id;
        u.Name = "Потребител " + std::to_string(id);
        u.PassHash = hash;
        u.LastFid = appserver::kDemoFirmId;
        server.Store().AddUser(u);
        server.Store().AddFirmUser(appserver::kDemoFirmId, id);
        seed.Users.push_back({id, u.Name, "", true});
    }
    server.Firms().Prepare(appserver::kDemoFirmId, seed);
}

struct Client {
    net::RpcClient rpc;
    std::unique_ptr<TServerMethods1Client> app;
};

// A workstation (machine id `machine`) of user `user`, logged into the demo firm.
// connectSeconds (when given) gets the time of the Connect alone.
inline std::unique_ptr<Client> Login(int port, int user, int machine, const std::string& password,
                                     int timeoutMs = 30000, double* connectSeconds = nullptr) {
    auto c = std::make_unique<Client>();
    const std::string id = std::to_string(machine), name = std::to_string(user);
    const auto t0 = std::chrono::steady_clock::now();
    c->rpc.Connect("127.0.0.1", port, id + std::string(1, '\0') + name, password, timeoutMs);
    if (connectSeconds)
        *connectSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c->app = std::make_unique<TServerMethods1Client>(c->rpc);
    std::string session = id, msg;
    std::int32_t lang = 0, last = 0, counter = 0, state = 0;
    std::unique_ptr<data::Stream> firms, rights;
    std::int64_t size = 0, rsize = 0;
    if (c->app->UserInit(name, session, lang, last, firms, size) != user)
        throw std::runtime_error("UserInit " + name);
    if (!c->app->FirmaLogin(appserver::kDemoFirmId, rights, rsize, counter, state, msg))
        throw std::runtime_error("FirmaLogin " + name + ": " + std::to_string(rsize));
    return c;
}

inline bool WaitForServer(int port, const std::string& password) {
    for (int i = 0; i < 300; ++i) {
        try {
            Login(port, appserver::kAdminUserId, 4999, password)->rpc.Close();
            return true;
        } catch (...) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    return false;
}

// The lines of the server's log that contain `part`.
inline std::vector<std::string> LogLines(const std::string& dir, const std::string& part) {
    std::ifstream log(dir + "/logs/server.log");
    std::vector<std::string> out;
    for (std::string line; std::getline(log, line);)
        if (line.find(part) != std::string::npos)
            out.push_back(line);
    return out;
}

} // namespace benchserver
