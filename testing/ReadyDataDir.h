// Ready data directories for test servers: the first start (the administrator, the demo firm,
// every migration of the executable) is made once per test executable, build and day, kept
// under $PELVA_TEST_FIXTURES (CTest sets it in the build folder; else under the temporary
// root), and copied into each test's own directory. A test pays for a file copy, not for
// creating and migrating the firm's databases, and sees only its own writes.
#pragma once
#include <string>

#include "appserver/ServerOptions.h"

namespace testkit {

// Fills options.DataDir, which must not exist yet, with a copy of the ready directory made for
// the options that decide what a first start writes (the administrator's password and its
// hashing cost, the demo rows), making it first when there is none. False, with nothing
// written, when the options ask for a generated password: that server starts from nothing.
bool CopyReadyDataDir(const appserver::ServerOptions& options);

// The options of a test's own server over dataDir: loopback on a port the system picks, the
// administrator's password hashed at the least cost, writes not waiting for the disk.
appserver::ServerOptions TestServerOptions(const std::string& dataDir,
                                           const std::string& adminPassword);

// The folder that holds the ready directories.
std::string ReadyDataDirsRoot();

} // namespace testkit
