// The data module that owns the workstation's link to the application server: the ini file's
// server entries and workstation defaults, the workstation identifier, the connection, the
// proxies, the callback channel, and the rights and catalogue-array tables of the session.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/MemTable.h"
#include "server/DataModuleSession.h"
#include "server/TClientCallBack.h"
#include "server/TSQLConnection.h"
#include "server/TServerMethods1Client.h"
#include "server/TUpdateServerMethods1Client.h"

namespace core {
class SettingsStore;
}

class TDataSnapClient_Frm : public ui::Component {
public:
    // Runs DataModuleCreate for the running executable and the user's settings store.
    explicit TDataSnapClient_Frm(ui::Component* owner);
    // The same for a given executable path and settings store (the ini file is found from the
    // path).
    TDataSnapClient_Frm(ui::Component* owner, std::string exePath, core::SettingsStore& settings);
    ~TDataSnapClient_Frm() override;

    TSQLConnection ClientSQLCon{this, "ClientSQLCon"};
    TDSClientCallbackChannelManager DSCCBManager{this, "DSCCBManager"};

    bool IniFound = false;
    std::unique_ptr<data::MemTable> CDSPrava;
    std::unique_ptr<data::MemTable> KARTMAS;
    std::unique_ptr<TServerMethods1Client> AppServer;
    std::unique_ptr<TUpdateServerMethods1Client> UpdateServer;
    std::string AppServerName;
    std::string LocalMachineID;
    // Workstation defaults from the ini file.
    int ProdOperation = 0; // production operation kind; 0 when absent or not a number
    int ProdMachineNo = 0; // 1-based production machine (ini key MachineID); 0 when none
    std::string WareHouseFrom;
    std::string WareHouseTo;

    // The creation handler: workstation identifier, then the ini file.
    void DataModuleCreate();

    const std::string& IniFileName() const { return iniFileName_; }

private:
    std::string exePath_;
    core::SettingsStore* settings_;
    std::string iniFileName_;
};

// Whether the workstation runs in local mode: no ini file, the application server runs in this
// process. Only what the user sees differently in the two modes asks this; every operation
// takes the same road in both.
bool LocalMode();

// The workstation identifier: a non-negative number, stable on one machine, from the system's
// machine id (/etc/machine-id, else the D-Bus one), else the host name.
std::uint32_t ComputeMachineID();
// The number for a given machine text (a stable hash, below 2^31).
std::uint32_t MachineIDFromText(std::string_view text);
