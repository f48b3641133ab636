// The automatic download of the application server's version at login: the package is fetched
// from the update server, checked against its Ed25519 signature and its sizes, and unpacked as
// NewVer.Exe beside the executable for the start-up to put in place.
#pragma once
#include <cstdint>
#include <string>

namespace app {

class TLogoForm;

struct PackageCheck {
    bool Ok = false;
    std::string Message; // why the package was refused
};

// Checks dir/NewVer.zip: its size against packedSize, its signature (128 hexadecimal digits)
// against publicKey (64), then unpacks its NewVer.exe as dir/NewVer.Exe and compares that with
// unpackedSize. NewVer.zip is deleted in every case; NewVer.Exe remains only when all checks
// passed.
PackageCheck CheckAndUnpackPackage(const std::string& dir, std::int64_t packedSize,
                                   std::int64_t unpackedSize, const std::string& signature,
                                   const std::string& publicKey);

// The login's automatic update for the executable exePath: downloads the version SrvVer of the
// form. On success the connection is closed, UpdateInstalled set and the form closed with Cancel;
// otherwise the user is told why, the connection is pointed at the application server again
// and the form is shown again.
void RunAutoUpdate(TLogoForm& form, const std::string& exePath);

// Installs RunAutoUpdate for exePath as the login's updater.
void InstallUpdater(const std::string& exePath);

} // namespace app
