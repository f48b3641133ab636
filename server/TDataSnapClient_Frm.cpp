// Creation of the connection data module: the workstation identifier kept in the settings
// store, and the ini file turned into connection parameters and workstation defaults.
#include "server/TDataSnapClient_Frm.h"

#include <unistd.h>

#include "platform/core/Format.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"

// Prepares the workstation's link to the application server and lets the rest of the program find
// it. Construction sets the fixed parameters, ties the callback channel to the connection and runs
// DataModuleCreate, which only gathers parameters and defaults and does not open the link.
// DataModule reaches the module through the application's session and gives nullptr when there is
// none, so callers must check it.
TDataSnapClient_Frm* DataModule() {
    auto* session = dynamic_cast<DataModuleSession*>(ui::App().Session());
    return session != nullptr ? session->DataModule.get() : nullptr;
}

bool LocalMode() {
    TDataSnapClient_Frm* dm = DataModule();
    if (dm == nullptr)
        return true;
    // Once a link is open or a local server is set, the connection decides, and the ini file
    // counts only before that. With an ini file present and a local server set, the answer is
    // true.
    if (dm->ClientSQLCon.Connected() || dm->ClientSQLCon.HasLocalServer())
        return dm->ClientSQLCon.IsLocal();
    return !dm->IniFound;
}

namespace {

std::string WithoutTrailingBreaks(std::string s) {
    // Without this the same identifier would give another number when its file ends in a line
    // break.
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

} // namespace

std::uint32_t MachineIDFromText(std::string_view text) {
    // FNV-1a, 64 bits, folded to 31 bits so the number is never negative as an Integer.
    std::uint64_t h = 1469598103934665603ULL;
    // Taken as unsigned, so bytes above 127 hash the same whether or not char is signed.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    // The shifts bring bits 31 to 61 and 62 to 63 down over bits 0 to 30, so the whole hash counts
    // in the result.
    return static_cast<std::uint32_t>((h ^ (h >> 31) ^ (h >> 62)) & 0x7FFFFFFFu);
}

std::uint32_t ComputeMachineID() {
    // A file that is missing, blank or fails to read leads on to the next one, and after both to
    // the host name.
    for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        try {
            if (auto text = core::ReadWholeFile(file)) {
                std::string id = WithoutTrailingBreaks(*text);
                if (!id.empty())
                    return MachineIDFromText(id);
            }
        } catch (...) {
        }
    }
    // The buffer starts as zeros and its last byte is not offered to gethostname, so a name cut
    // short still ends in a zero.
    char host[256] = {};
    if (gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    return MachineIDFromText(std::string("host:") + host);
}

TDataSnapClient_Frm::TDataSnapClient_Frm(ui::Component* owner)
    : TDataSnapClient_Frm(owner, core::ExecutablePath(), core::SettingsStore::User()) {}

TDataSnapClient_Frm::TDataSnapClient_Frm(ui::Component* owner, std::string exePath,
                                         core::SettingsStore& settings)
    : ui::Component(owner, "DataSnapClient_Frm"), exePath_(std::move(exePath)),
      settings_(&settings) {
    ClientSQLCon.ConnectionName = "DataSnapCONNECTION";
    ClientSQLCon.DriverName = "DataSnap";
    ClientSQLCon.LoginPrompt = false;
    ClientSQLCon.Params.Add("DriverUnit=Data.DBXDataSnap");
    ClientSQLCon.Params.Add("CommunicationProtocol=tcp/ip");
    DSCCBManager.SetConnection(&ClientSQLCon);
    DataModuleCreate();
}

TDataSnapClient_Frm::~TDataSnapClient_Frm() {
    // The connection is a member and is destroyed after this body, so what runs on it is released
    // first.
    DSCCBManager.CloseClientChannel();
    UpdateServer.reset();
    AppServer.reset();
}

void TDataSnapClient_Frm::DataModuleCreate() {
    // 1. The workstation identifier, kept in the settings store.
    LocalMachineID = std::to_string(ComputeMachineID());
    // The computed identifier wins over the stored one; the store is written only when the two
    // differ.
    std::optional<std::string> stored = settings_->ReadString("Pelva", "MachineID");
    if (!stored || *stored != LocalMachineID)
        settings_->WriteString("Pelva", "MachineID", LocalMachineID);

    // 2. The ini file beside the executable; the defaults it may set start empty.
    ProdOperation = 0;
    ProdMachineNo = 0;
    WareHouseFrom.clear();
    WareHouseTo.clear();
    iniFileName_ = core::IniFileNameFor(exePath_);
    core::IniFile ini(iniFileName_);
    if (!ini.Exists()) {
        IniFound = false;
        return;
    }

    // 3. Its entries in a fixed order.
    auto param = [&](std::string_view key, std::string_view paramName) {
        // A missing key adds no line, so the connection later sees that parameter as absent.
        if (auto v = ini.Find(key))
            ClientSQLCon.Params.Add(std::string(paramName) + "=" + *v);
    };
    auto number = [&](std::string_view key, int& target) {
        if (auto v = ini.Find(key))
            target = core::TryStrToInt(*v).value_or(0);
    };
    auto text = [&](std::string_view key, std::string& target) {
        if (auto v = ini.Find(key))
            target = *v;
    };
    // The second names are those TSQLConnection::Open looks up, such as HostName and Port; change
    // them on both sides together.
    param("AppServerHost", "HostName");
    param("BackUpHost", "BackUpHostName");
    param("AppServerPort", "Port");
    param("BackUpPort", "BackUpPort");
    text("AppServerName", AppServerName);
    number("ProdOperation", ProdOperation);
    // This is the production machine's number, not the workstation identifier that the settings
    // store keeps under the same key name.
    number("MachineID", ProdMachineNo);
    text("WareHouse_From", WareHouseFrom);
    text("WareHouse_To", WareHouseTo);

    // 4. Fixed parameters; transport security when the ini asks for it.
    ClientSQLCon.Params.Add("DatasnapContext=datasnap/");
    ClientSQLCon.Params.Add("BufferKBSize=64");
    // Only the exact value "1" turns TLS on; otherwise the two entries below are not read.
    if (auto v = ini.Find("AppServerTLS"); v && *v == "1") {
        ClientSQLCon.Params.Add("TLS=1");
        param("AppServerCACert", "TLSCACert");
        param("AppServerTLSName", "TLSServerName");
    }

    // 5.
    IniFound = true;
}
