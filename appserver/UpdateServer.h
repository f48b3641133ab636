// The update server's operations (TUpdateServerMethods1): new versions are packages
// UPDATES/<version>/NewVer.zip, each holding the program as NewVer.exe, with the package's
// detached Ed25519 signature beside it in NewVer.zip.sig (64 bytes).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "server/api/TUpdateServerMethods1Base.h"

namespace appserver {

class ServerLog;

// Digits in one to six parts separated by points ("5.0.12.045").
bool IsVersionText(std::string_view text);
// Compares part by part as numbers (a missing part is 0): -1, 0 or 1. Not a version text sorts
// before every version.
int CompareVersions(std::string_view a, std::string_view b);

struct VersionPackage {
    std::string Version;
    std::string Path; // of NewVer.zip
    core::DateTime Date;
};
// The package of the newest version in the directory; nullopt when there is none.
std::optional<VersionPackage> NewestPackage(const std::string& updatesDir);
// The package of exactly that version (checked as a version text, so no other path is reached).
std::optional<VersionPackage> FindPackage(const std::string& updatesDir, std::string_view version);
// The unpacked size of NewVer.exe in the archive; nullopt when the archive cannot be read or
// has no such entry.
std::optional<std::int64_t> UnpackedProgramSize(const std::string& zipPath);

// The address of a transport peer text: "ipv4:10.0.0.5:40123" -> "10.0.0.5",
// "ipv6:[::1]:40123" -> "::1".
std::string PeerAddress(const std::string& peer);

class TUpdateServerMethods1 : public server::TUpdateServerMethods1Base {
public:
    TUpdateServerMethods1(std::string updatesDir, ServerLog& log);

    // "NEWVER@<version>@<dd.MM.yyyy>" when the directory holds a version newer than OldVer,
    // else "NOUPDATE".
    std::string CheckForUpdate_New(const server::CallContext& ctx, const std::string& Vat,
                                   const std::string& Name, const std::string& IdentText,
                                   const std::string& OldVer, const std::string& Dir,
                                   const std::string& PCName) override;
    // The package of version NeedVer with its size and the unpacked size of the program.
    bool DownloadVerssion(const server::CallContext& ctx, const std::string& ServerIP,
                          const std::string& UserId, const std::string& UserName,
                          const std::string& NeedVer, data::Bytes& RStream, std::int64_t& RSize,
                          std::int64_t& OrgSize) override;
    std::string GetRealIP(const server::CallContext& ctx) override;
    // The signature of version NeedVer's package as 128 hexadecimal digits; false when the
    // version or its signature file is missing or not 64 bytes.
    bool GetVersionSignature(const server::CallContext& ctx, const std::string& NeedVer,
                             std::string& Signature) override;

private:
    std::string dir_;
    ServerLog& log_;
};

} // namespace appserver
