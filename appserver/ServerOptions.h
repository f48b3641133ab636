// How pelva-server is started: the data directory, the listen address, TLS, the updates
// directory (command line), and the settings kept in the data directory's pelva-server.ini.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "admin/posting/PasswordHash.h"

namespace appserver {

// The port of the workstations' ini examples.
constexpr int kDefaultPort = 211;

struct ServerOptions {
    std::string DataDir;
    std::string ListenHost = "127.0.0.1";
    int ListenPort = kDefaultPort; // 0: the system picks one
    std::string TlsCert;
    std::string TlsKey;
    bool Insecure = false;  // plain TCP on an address that is not loopback
    std::string UpdatesDir; // "<version>/NewVer.zip" packages; empty: no updates
    bool DemoRows = false;  // the demo firm of the first start gets a customer, an article...
    // From pelva-server.ini of the data directory.
    std::string BackupHost;        // BackUpHost; sent to the workstations with the version
    std::string BackupPort;        // BackUpPort
    bool ExtSessionTime = false;   // ExtSessionTime=1: workstations may lengthen their session
    int SessionIdleSeconds = 3600; // SessionTimeout: a session idle this long is ended
    // SessionIdleNoChannel: a session without an open callback channel (never opened, or
    // broken because the workstation died) ends after this many seconds without a call.
    int SessionIdleNoChannelSeconds = 120;

    // Limits of what comes from outside (pelva-server.ini keys in brackets).
    std::size_t MaxConnectBytes = 4096;         // [MaxConnectBytes] before authentication
    int MaxMessageBytes = 256 * 1024 * 1024;    // [MaxMessageBytes] a message afterwards
    std::uint64_t MaxStreamBytes = 64ull << 20; // [MaxStreamBytes] a data set stream, raw
    std::uint64_t MaxStreamRows = 500000;       // [MaxStreamRows] rows of a data set stream
    std::uint64_t MaxStreamCells = 10000000;    // [MaxStreamCells] rows times fields
    std::uint64_t MaxCallMemory = 64ull << 20;  // [MaxCallMemory] streams decoded by one call
    // The one memory budget of the whole server: what every call reads, decodes, builds and
    // sends, and every password check, taken before it is allocated. 0: DefaultMemoryBudget of
    // the machine. [MemoryBudgetMB], in megabytes.
    std::uint64_t MemoryBudget = 0;
    // How long a call waits for the budget before it is refused. [MemoryWait]
    int MemoryWaitSeconds = 5;
    int StatementSeconds = 60; // [StatementSeconds] a call's statements
    // A part of a reply sent in parts that the workstation does not take within this time ends
    // the call. [PartSendSeconds]
    int PartSendSeconds = 60;
    int MaxValueBytes = 64 << 20; // [MaxValueBytes] one text or blob value
    int MaxSessions = 500;        // [MaxSessions] sessions in total
    int MaxSessionsPerUser = 6;   // [MaxSessionsPerUser]
    // Calls of one session running at once; as many more wait up to SessionCallWait seconds for
    // one of them to end, the others are refused at once. [MaxSessionCalls]
    int MaxSessionCalls = 4;
    int SessionCallWaitSeconds = 2;      // [SessionCallWait]
    int MaxCallbacks = 500;              // [MaxCallbacks] open callback streams
    int MaxCallbacksPerUser = 6;         // [MaxCallbacksPerUser]
    int MaxThreads = 1024;               // [MaxThreads] transport threads
    std::size_t MaxSettingBytes = 65536; // [MaxSettingBytes] one setting's text
    // Login attempts: a failure counts per user and per address; from the DelayAfter-th failure
    // on each attempt waits (1 s, doubling up to LoginMaxDelay), after LockAfter failures the
    // user or address is locked for LoginLockSeconds.
    int LoginDelayAfter = 5;      // [LoginDelayAfter]
    int LoginLockAfter = 10;      // [LoginLockAfter] (an address: ten times as many)
    int LoginMaxDelaySeconds = 8; // [LoginMaxDelay]
    int LoginLockSeconds = 900;   // [LoginLockSeconds]
    // Password checks run at once; 0: from the memory budget (LoginChecksFor). [LoginChecks]
    int LoginChecks = 0;
    // Password checks waiting for their turn; beyond them a login is refused at once with
    // "Сървърът е зает, опитайте отново", and so is one that waited LoginWait seconds.
    int LoginQueue = 64;       // [LoginQueue]
    int LoginWaitSeconds = 10; // [LoginWait]
    // Connections kept open per firm between calls.
    int FirmPoolIdle = 16; // [FirmPoolIdle]
    // Connections of all firms open at once; 0: as many as the descriptor limit leaves room for.
    int FirmConnections = 0; // [FirmConnections]
    // Writes wait for the disk. Tests turn it off for their temporary folders.
    bool SyncWrites = true;
    // The administrator's password on the first start (PELVA_ADMIN_PASSWORD); empty: generated.
    std::string AdminPassword;
    admin::PasswordCost PasswordCost = admin::PasswordCost::Interactive;
};

// The result of reading the command line: options, or a request for help, or an error text.
struct CommandLine {
    ServerOptions Options;
    bool Help = false;
    bool Check = false;             // --check: the integrity check of every file, then exit
    bool SetUpdatePassword = false; // --set-update-password: read from standard input
    std::string Error;
};

// Reads --data DIR, --listen HOST:PORT (or HOST, or :PORT), --tls-cert F, --tls-key F,
// --updates DIR, --insecure, --check, --set-update-password and --help. --data is required
// unless --help is given.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// Says the descriptor limit in force.
std::string HelpText();

// The memory budget of a server on this machine: a quarter of its memory (or of its control
// group's limit), at least 1 GiB (half the machine when that is less) and at most 8 GiB.
std::uint64_t DefaultMemoryBudget(std::uint64_t machineMemory);
// The budget in force: the option, or the default of the machine.
std::uint64_t MemoryBudgetOf(const ServerOptions& options);
// The password checks run at once: the option, or one for each 512 MiB of the budget, from 1
// to 4 (and not more than the processors).
int LoginChecksFor(const ServerOptions& options);

// Takes BackUpHost, BackUpPort, ExtSessionTime, SessionTimeout and the limits above from
// DataDir/pelva-server.ini when the file exists; a limit that is not a number above 0 keeps
// its default.
void ReadDataDirSettings(ServerOptions& options);

} // namespace appserver
