// The real pelva-server run by a benchmark: its data folder made as on a first start, the
// program started on a free port of 127.0.0.1, its memory read from /proc, and workstations
// logged into the demo firm.
#pragma once
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "admin/posting/FirmSeed.h"
#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/data/Session.h"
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
inline long Threads(pid_t pid) {
    return Status(pid, "Threads");
}
inline void ResetPeak(pid_t pid) {
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}
// The descriptors the process holds now.
inline int Descriptors(pid_t pid) {
    int n = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        ++n;
    return n;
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

// How the program is started: where its output goes (appended; dir/server.out unless given) and
// the limit of its descriptors (none unless given; `HardLimit` lowers the hard limit as well).
struct StartOptions {
    std::string Output;
    rlim_t DescriptorLimit = 0;
    bool HardLimit = false;
};

// The program on dir, listening on 127.0.0.1:port.
inline pid_t StartServer(const char* binary, const std::string& dir, int port,
                         const std::string& adminPassword, const StartOptions& options = {}) {
    const std::string output = options.Output.empty() ? dir + "/server.out" : options.Output;
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (options.DescriptorLimit != 0) {
            rlimit r{};
            ::getrlimit(RLIMIT_NOFILE, &r);
            r.rlim_cur = options.DescriptorLimit;
            if (options.HardLimit)
                r.rlim_max = options.DescriptorLimit;
            ::setrlimit(RLIMIT_NOFILE, &r);
        }
        ::setenv("PELVA_ADMIN_PASSWORD", adminPassword.c_str(), 1);
        const std::string listen = "127.0.0.1:" + std::to_string(port);
        const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::execl(binary, "pelva-server", "--data", dir.c_str(), "--listen", listen.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}
inline pid_t StartServer(const std::string& binary, const std::string& dir, int port,
                         const std::string& adminPassword, const StartOptions& options = {}) {
    return StartServer(binary.c_str(), dir, port, adminPassword, options);
}

inline void StopServer(pid_t pid) {
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
}

// The data folder as on a first start: the administrator and `Users` of the demo firm, every
// password `Password` hashed at `Cost`.
struct DataFolder {
    std::string Password;
    std::vector<int> Users;
    admin::PasswordCost Cost = admin::PasswordCost::Minimum;
    bool DemoRows = true;
    // The firm's base currency (4/802/700/5) set to BGN, as the invoices of a benchmark expect.
    bool BaseCurrencyBgn = false;
    // Rows the benchmark adds to the firm (a script), run once the firm is prepared.
    std::string Rows{};
};

inline void PrepareDataFolder(const std::string& dir, const DataFolder& f) {
    appserver::ServerOptions o;
    o.DataDir = dir;
    o.AdminPassword = f.Password;
    o.DemoRows = f.DemoRows;
    o.PasswordCost = f.Cost;
    appserver::AppServer server(o);
    server.Open();
    admin::FirmSeed seed{appserver::kDemoFirmName, {}, f.DemoRows};
    const std::string hash = admin::HashPassword(f.Password, f.Cost);
    for (const int id : f.Users) {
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
    if (f.BaseCurrencyBgn)
        server.Firms()
            .Open(appserver::kDemoFirmId)
            ->Db()
            .ExecuteScript("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND "
                           "Nomer = 700 AND VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, "
                           "Nomer, VidNastr, Nastr) VALUES (4, 802, 700, 5, 'BGN');");
    if (!f.Rows.empty())
        server.Firms().Open(appserver::kDemoFirmId)->Db().ExecuteScript(f.Rows);
}

// Users first..first+count-1.
inline std::vector<int> UserRange(int first, int count) {
    std::vector<int> users;
    for (int id = first; id < first + count; ++id)
        users.push_back(id);
    return users;
}

inline void PrepareDataFolder(const std::string& dir, const std::string& password, int first,
                              int count, admin::PasswordCost cost) {
    PrepareDataFolder(dir, DataFolder{password, UserRange(first, count), cost});
}

// The firm's folder inside a data folder.
inline std::string FirmDir(const std::string& dataDir) {
    return dataDir + "/firms/" + std::to_string(appserver::kDemoFirmId);
}

// pelva-server of this build, beside the benchmarks' folder.
inline std::string ServerOfThisBuild(const std::string& benchmark) {
    return (std::filesystem::path(benchmark).parent_path().parent_path() / "appserver" /
            "pelva-server")
        .string();
}

struct Client {
    net::RpcClient rpc;
    std::unique_ptr<TServerMethods1Client> app;
    int user = 0;
};

// UserInit and FirmaLogin of `user` from workstation `machine` into the demo firm.
inline void EnterDemoFirm(TServerMethods1Client& app, int user, int machine) {
    const std::string name = std::to_string(user);
    std::string session = std::to_string(machine), msg;
    std::int32_t lang = 0, last = 0, counter = 0, state = 0;
    std::unique_ptr<data::Stream> firms, rights;
    std::int64_t size = 0, rsize = 0;
    if (app.UserInit(name, session, lang, last, firms, size) != user)
        throw std::runtime_error("UserInit " + name);
    if (!app.FirmaLogin(appserver::kDemoFirmId, rights, rsize, counter, state, msg))
        throw std::runtime_error("FirmaLogin " + name + ": " + std::to_string(rsize) + " " + msg);
}

// The identity a workstation connects with.
inline std::string Identity(int user, int machine) {
    return std::to_string(machine) + std::string(1, '\0') + std::to_string(user);
}

// A workstation (machine id `machine`) of user `user`, logged into the demo firm.
// connectSeconds (when given) gets the time of the Connect alone.
inline std::unique_ptr<Client> Login(int port, int user, int machine, const std::string& password,
                                     int timeoutMs = 30000, double* connectSeconds = nullptr) {
    auto c = std::make_unique<Client>();
    c->user = user;
    const auto t0 = std::chrono::steady_clock::now();
    c->rpc.Connect("127.0.0.1", port, Identity(user, machine), password, timeoutMs);
    if (connectSeconds)
        *connectSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c->app = std::make_unique<TServerMethods1Client>(c->rpc);
    EnterDemoFirm(*c->app, user, machine);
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
