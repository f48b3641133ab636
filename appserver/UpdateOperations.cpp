// The update server's operations (TUpdateServerMethods1) over the packages of the server's
// update folder.
#include "appserver/AppServer.h"
#include "appserver/Operations.h"
#include "appserver/UpdateServer.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "server/api/TUpdateServerMethods1Ops.h"

namespace appserver {

namespace {

// Answers a workstation's update calls: whether a newer package exists, the package itself, its
// signature, and the address the server sees the caller under. The calls that need a package take
// the folder from the server's options through UpdatesDir and leave the lookup to NewestPackage or
// FindPackage. No result is kept here between calls, so the folder is looked at afresh each time.
const std::string& UpdatesDir(server::FirmSession& firm) {
    return ServerOf(firm).Options().UpdatesDir;
}

std::string CheckForUpdate_New(const server::CallContext& ctx, server::FirmSession& firm,
                               const std::string& Vat, const std::string& Name,
                               const std::string& IdentText, const std::string& OldVer,
                               const std::string& Dir, const std::string& PCName) {
    (void)IdentText;
    firm.Log("UpdateCheck", PeerAddress(ctx.Peer) + " " + PCName + " [" + Name + " " + Vat + "] " +
                                OldVer + " " + Dir);
    const auto newest = NewestPackage(UpdatesDir(firm));
    if (newest && CompareVersions(newest->Version, OldVer) > 0)
        return "NEWVER@" + newest->Version + "@" + core::FormatDateTime("dd.mm.yyyy", newest->Date);
    return "NOUPDATE";
}

bool DownloadVerssion(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::string& ServerIP, const std::string& UserId,
                      const std::string& UserName, const std::string& NeedVer, data::Bytes& RStream,
                      std::int64_t& RSize, std::int64_t& OrgSize) {
    (void)ServerIP;
    (void)UserId;
    (void)UserName;
    // The outputs are emptied first, so a refused download leaves no earlier values in them.
    RStream.clear();
    RSize = 0;
    OrgSize = 0;
    const auto package = FindPackage(UpdatesDir(firm), NeedVer);
    // Each step runs only when the one before gave a value. A zip without the program inside thus
    // counts as a missing version and is not read into memory.
    const auto unpacked = package ? UnpackedProgramSize(package->Path) : std::nullopt;
    const auto content = unpacked ? core::ReadWholeFile(package->Path) : std::nullopt;
    firm.Log("UpdateDownload",
             PeerAddress(ctx.Peer) + " " + NeedVer + (content ? "" : " - няма такава версия"));
    if (!content)
        return false;
    RStream.assign(content->begin(), content->end());
    // RSize is the length of the zip as sent, OrgSize that of the program once unpacked.
    RSize = static_cast<std::int64_t>(RStream.size());
    OrgSize = *unpacked;
    return true;
}

std::string GetRealIP(const server::CallContext& ctx, server::FirmSession&) {
    return PeerAddress(ctx.Peer);
}

bool GetVersionSignature(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::string& NeedVer, std::string& Signature) {
    Signature.clear();
    const auto package = FindPackage(UpdatesDir(firm), NeedVer);
    const auto sig = package ? core::ReadWholeFile(package->Path + ".sig") : std::nullopt;
    // The file must hold the raw signature alone: one with a line end added has 65 bytes and is
    // refused.
    if (!sig || sig->size() != 64) {
        firm.Log("UpdateSignature", PeerAddress(ctx.Peer) + " " + NeedVer + " - няма подпис");
        return false;
    }
    static const char* hex = "0123456789abcdef";
    // Unsigned bytes keep both indexes in 0..15: byte 0xA7 gives "a7", and 64 bytes become 128
    // digits.
    for (unsigned char c : *sig) {
        Signature += hex[c >> 4];
        Signature += hex[c & 15];
    }
    return true;
}

} // namespace

void RegisterUpdateOperations(server::TUpdateServerMethods1Registry& registry) {
    namespace op = server::TUpdateServerMethods1Ops;
    registry.Register<op::CheckForUpdate_New>(&CheckForUpdate_New);
    registry.Register<op::DownloadVerssion>(&DownloadVerssion);
    registry.Register<op::GetRealIP>(&GetRealIP);
    registry.Register<op::GetVersionSignature>(&GetVersionSignature);
}

} // namespace appserver
