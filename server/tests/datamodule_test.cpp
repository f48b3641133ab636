// The connection data module's creation: the ini file beside the executable and the
// workstation identifier kept in the settings store.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Application.h"
#include "server/TDataSnapClient_Frm.h"

namespace datamodule_test {

namespace fs = std::filesystem;

// Constructs TDataSnapClient_Frm from an executable path and a settings store, then checks the
// state the constructor leaves behind. Tests that need an ini file write it before constructing
// the module, since they read its fields straight afterwards with no load call between. Connection
// entries end up in ClientSQLCon.Params, the others in plain fields, and the workstation number
// goes through the settings store. The module under test is reached through a global lookup only
// while a session holding it is in scope.
class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. The dot in the last folder's name
        // matters: the ini name has to come from the executable's file name, so a dot further up
        // the path must not be taken for an extension.
        dir = fs::temp_directory_path() /
              ("pelva_dm_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()) /
              "My.Dir";
        fs::create_directories(dir);
        exe = (dir / "Pelva.exe").string();
        settings = std::make_unique<core::SettingsStore>((dir / "registry.ini").string());
    }
    // Removes the parent, because dir is the inner My.Dir folder and deleting that alone would
    // leave the per-test folder behind.
    void TearDown() override { fs::remove_all(dir.parent_path()); }
    void WriteIni(const std::string& text) {
        core::WriteFileAtomically((dir / "Pelva.ini").string(), text);
    }

    fs::path dir;
    std::string exe;
    std::unique_ptr<core::SettingsStore> settings;
};

TEST_F(DataModuleTest, IniEntriesBecomeParametersInOrder) {
    WriteIni("[Pelva]\r\nAppServerPort=211\r\nBackUpPort=212\r\nAppServerHost=srv1\r\n"
             "BackUpHost=srv2\r\nAppServerName=Централен\r\nProdOperation=3\r\nMachineID=2\r\n"
             "WareHouse_From=10\r\nWareHouse_To=20\r\nAppServerList=a;b\r\n");
    TDataSnapClient_Frm dm(nullptr, exe, *settings);
    EXPECT_EQ(dm.IniFileName(), (dir / "Pelva.ini").string());
    EXPECT_TRUE(dm.IniFound);
    // The whole list is compared, so order counts and an extra entry fails. The order is the
    // module's own: the ini gives the ports before the hosts, yet HostName and BackUpHostName come
    // first here.
    EXPECT_EQ(dm.ClientSQLCon.Params.Strings(),
              (std::vector<std::string>{"DriverUnit=Data.DBXDataSnap",
                                        "CommunicationProtocol=tcp/ip", "HostName=srv1",
                                        "BackUpHostName=srv2", "Port=211", "BackUpPort=212",
                                        "DatasnapContext=datasnap/", "BufferKBSize=64"}));
    EXPECT_EQ(dm.AppServerName, "Централен");
    EXPECT_EQ(dm.ProdOperation, 3);
    // The ini's MachineID lands in ProdMachineNo. It is separate from the MachineID value in the
    // settings store, which goes with LocalMachineID.
    EXPECT_EQ(dm.ProdMachineNo, 2);
    EXPECT_EQ(dm.WareHouseFrom, "10");
    EXPECT_EQ(dm.WareHouseTo, "20");
}

TEST_F(DataModuleTest, NoBackupHostAndNumbersThatAreNotNumbers) {
    WriteIni("AppServerHost=127.0.0.1\nAppServerPort=211\nProdOperation=абв\nMachineID=\n");
    TDataSnapClient_Frm dm(nullptr, exe, *settings);
    EXPECT_TRUE(dm.IniFound);
    EXPECT_FALSE(dm.ClientSQLCon.HasParam("BackUpHostName"));
    EXPECT_FALSE(dm.ClientSQLCon.HasParam("BackUpPort"));
    EXPECT_EQ(dm.ClientSQLCon.ParamValue("HostName"), "127.0.0.1");
    // Parameter names are matched without regard to case: the entry is stored as Port.
    EXPECT_EQ(dm.ClientSQLCon.ParamValue("port"), "211");
    EXPECT_EQ(dm.ProdOperation, 0);
    EXPECT_EQ(dm.ProdMachineNo, 0);
    EXPECT_EQ(dm.WareHouseFrom, "");
}

TEST_F(DataModuleTest, WithoutIniTheWorkstationStaysLocal) {
    TDataSnapClient_Frm dm(nullptr, exe, *settings);
    EXPECT_FALSE(dm.IniFound);
    EXPECT_FALSE(dm.ClientSQLCon.HasParam("HostName"));
    EXPECT_FALSE(dm.ClientSQLCon.HasParam("DatasnapContext"));
    EXPECT_FALSE(dm.AppServer);
}

TEST_F(DataModuleTest, TheModuleIsReachedOnlyThroughTheInstalledSession) {
    WriteIni("AppServerHost=srv1\n");
    auto dm = std::make_unique<TDataSnapClient_Frm>(nullptr, exe, *settings);
    EXPECT_EQ(DataModule(), nullptr); // creating a module installs nothing
    EXPECT_TRUE(LocalMode());
    {
        DataModuleSession session;
        // The session gets a plain pointer and does not own the module, so the test can free the
        // module while the session is still installed.
        session.DataModule = dm.get();
        ui::SessionScope scope(session);
        EXPECT_EQ(DataModule(), dm.get());
        EXPECT_FALSE(LocalMode()); // the ini names a server
        dm.reset();
        EXPECT_EQ(DataModule(), nullptr); // a freed module is not reached
        EXPECT_TRUE(LocalMode());
    }
    EXPECT_EQ(DataModule(), nullptr);
}

TEST_F(DataModuleTest, TlsEntriesOfTheIni) {
    WriteIni(
        "AppServerHost=srv1\nAppServerPort=211\nAppServerTLS=1\nAppServerCACert=/etc/ca.pem\n");
    TDataSnapClient_Frm dm(nullptr, exe, *settings);
    EXPECT_EQ(dm.ClientSQLCon.ParamValue("TLS"), "1");
    EXPECT_EQ(dm.ClientSQLCon.ParamValue("TLSCACert"), "/etc/ca.pem");
    EXPECT_FALSE(dm.ClientSQLCon.HasParam("TLSServerName"));
}

TEST_F(DataModuleTest, MachineIdentifierIsStableAndKeptInTheSettingsStore) {
    std::string first;
    {
        TDataSnapClient_Frm dm(nullptr, exe, *settings);
        first = dm.LocalMachineID;
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(settings->ReadString("Pelva", "MachineID"), first);

    // Overwrites the stored number to show that it is not the source: the next module arrives at
    // the first value again and writes it back over 123.
    settings->WriteString("Pelva", "MachineID", "123");
    TDataSnapClient_Frm again(nullptr, exe, *settings);
    EXPECT_EQ(again.LocalMachineID, first);
    EXPECT_EQ(settings->ReadString("Pelva", "MachineID"), first);

    EXPECT_EQ(MachineIDFromText("a1b2c3"), MachineIDFromText("a1b2c3"));
    EXPECT_NE(MachineIDFromText("a1b2c3"), MachineIDFromText("a1b2c4"));
    // The bound is 2 to the 31st, so the number fits a non-negative 32-bit integer, even for empty
    // text.
    for (const char* t : {"", "x", "0123456789abcdef0123456789abcdef"})
        EXPECT_LT(MachineIDFromText(t), 0x80000000u);
}

} // namespace datamodule_test
