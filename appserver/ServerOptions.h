// How pelva-server is started: the data directory, the listen address, TLS, the updates
// directory (command line), and the settings kept in the data directory's pelva-server.ini.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "admin/PasswordHash.h"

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
    // From pelva-server.ini of the data directory.
    std::string BackupHost;        // BackUpHost; sent to the workstations with the version
    std::string BackupPort;        // BackUpPort
    bool ExtSessionTime = false;   // ExtSessionTime=1: workstations may lengthen their session
    int SessionIdleSeconds = 3600; // SessionTimeout: a session idle this long is ended
    // The administrator's password on the first start (PELVA_ADMIN_PASSWORD); empty: generated.
    std::string AdminPassword;
    admin::PasswordCost PasswordCost = admin::PasswordCost::Interactive;
};

// The result of reading the command line: options, or a request for help, or an error text.
struct CommandLine {
    ServerOptions Options;
    bool Help = false;
    std::string Error;
};

// Reads --data DIR, --listen HOST:PORT (or HOST, or :PORT), --tls-cert F, --tls-key F,
// --updates DIR, --insecure and --help. --data is required unless --help is given.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

// Takes BackUpHost, BackUpPort, ExtSessionTime and SessionTimeout from DataDir/pelva-server.ini
// when the file exists.
void ReadDataDirSettings(ServerOptions& options);

} // namespace appserver
