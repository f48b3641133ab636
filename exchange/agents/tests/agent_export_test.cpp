// The export for the mobile agents on both roads against a loopback FTP server: the customers'
// open documents (ZadaljKlienti) by group, the customers with their branches and the exported
// price lists in the agents' "in" folders as Windows-1251 files with CR LF, the password kept
// out of every file and setting; the dialog without its ini.
#include <gtest/gtest.h>

#include "admin/settings/ToolSettingsPages.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "exchange/agents/AgentConfig.h"
#include "exchange/agents/AgentExport.h"
#include "exchange/agents/TFTP_Export.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/servers/LocalFtpServer.h"

namespace exchange {
namespace agent_export_test {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

class AgentExport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        store_ = std::make_unique<core::SettingsStore>(dir_.File("registry.ini"));
        common::SetRegSettingsStore(store_.get());
        year_ = core::DecodeDate(driver_.Clock().Now()).year;
        const std::string y = std::to_string(year_);
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, Addr, BulStat,"
             " PriceList) VALUES ('1045', 'Клиент 1045', '3', 'Варна', 'ул. Морска 4', '104510451',"
             " '1'), ('1046', 'Клиент 1046', '4', 'Бургас', 'ул. Друга 1', '', '1'),"
             " ('1047', 'Клиент 1047', '3', 'Русе', 'ул. Трета 3', '', '1');"
             "INSERT OR REPLACE INTO DBKart.Podelenia (CuId, Id, Text_Text, FAddr) VALUES"
             " ('1045', '2', 'Обект 2', 'ул. Клон 2');"
             "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2');"
             // Invoice 1500 of 1045: 120.00 in February, 20.00 paid in March (still daily);
             // invoice 1600 of 1046 unpaid, 1700 of 1047 paid in full.
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2, KtM2) VALUES"
             " (" +
             y + ", '411', '1045', '1500', 120, 0), (" + y +
             ", '411', '1046', '1600', 50,"
             " 0), (" +
             y +
             ", '411', '1047', '1700', 70, 70);"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, KtM3) VALUES"
             " (" +
             y +
             ", '411', '1045', '1500', 20);"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, OtData, SrokPL) VALUES"
             " ('1500', '1045', " +
             y + ", 2, '" + y + "-02-10', '" + y +
             "-03-10');"
             "UPDATE DBKart.Prices SET ExportFl = 1 WHERE Id = '1';"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, ExportFl) VALUES"
             " ('1', 'Цени', 1), ('2', 'Други', 0);"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('100', '1', 12.5),"
             " ('101', '1', 0), ('100', '2', 9);");
        for (const char* d : {"3/in", "4/in"})
            fs::create_directories(fs::path(ftp_.Dir()) / d);
        std::ofstream(fs::path(ftp_.Dir()) / "readme.txt") << "x";
        Set(5, 50, 558, 1, "127.0.0.1");
        Set(5, 50, 558, 2, std::to_string(ftp_.Port()));
        Set(5, 50, 558, 3, ftp_.Settings().User);
        Set(5, 50, 558, 4, ftp_.Settings().Password);
    }
    void TearDown() override {
        common::SetRegSettingsStore(nullptr);
        FirmModes::TearDown();
    }
    void Set(int a, int b, int c, int d, const std::string& v) {
        testkit::SetFirmSetting(Server(), a, b, c, d, v);
        common::ForgetSetting(a, b, c, d);
    }
    std::unique_ptr<data::MemTable> Debts(int month, int kind = 4) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!common::ConnectedServer().ZadaljKlienti(year_, month, kind, "", "", 2, stream, size,
                                                     idx, 2, 2))
            return nullptr;
        std::unique_ptr<data::MemTable> rows;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
        rows->Open();
        return rows;
    }
    void Export(const AgentExportBlocks& blocks) {
        RunAgentExport(ReadAgentExportSettings({"get_ftp_dir_s1=3/agent7#1"}, "no"), blocks,
                       [this](const std::string& m) { said_.push_back(m); });
    }
    // A file on the server as the agent reads it, back in UTF-8; "" when missing.
    std::string Served(const std::string& path) {
        const auto text = core::ReadWholeFile((fs::path(ftp_.Dir()) / path).string());
        return text ? core::Cp1251ToUtf8(*text) : std::string();
    }

    reporttest::TempDir dir_;
    testkit::LocalFtpServer ftp_;
    std::unique_ptr<core::SettingsStore> store_;
    int year_ = 0;
    Texts said_;
};

// One row per document with a debit balance: its group, the opening and the turnovers to the
// month; the fixed arguments other than the export's are refused by name.
TEST_P(AgentExport, TheCustomersOpenDocuments) {
    auto rows = Debts(3);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 2);
    ASSERT_TRUE(rows->Locate("NDoc", {data::Value("1500")}));
    EXPECT_EQ(rows->FieldByName("CGR").AsString(), "3");
    EXPECT_EQ(rows->FieldByName("NDost").AsString(), "1045");
    EXPECT_EQ(rows->FieldByName("Text_Text").AsString(), "Клиент 1045");
    EXPECT_DOUBLE_EQ(rows->FieldByName("DtNach").AsFloat() + rows->FieldByName("DtM2").AsFloat(),
                     120.0);
    EXPECT_DOUBLE_EQ(rows->FieldByName("KtNach").AsFloat() + rows->FieldByName("KtM2").AsFloat(),
                     20.0);
    EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy", rows->FieldByName("Padej").AsDateTime()),
              "10.03." + std::to_string(year_));
    // In February nothing of it was paid yet.
    rows = Debts(2);
    ASSERT_TRUE(rows && rows->Locate("NDoc", {data::Value("1500")}));
    EXPECT_DOUBLE_EQ(rows->FieldByName("KtM2").AsFloat(), 0.0);
    try {
        Debts(3, 5);
        ADD_FAILURE() << "kind 5 accepted";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("VidSpr"), std::string::npos) << e.what();
    }
}

// All four blocks: each group's receivables in its folder, the branch line in place of its
// customer, the exported list's prices above 0; the agents' code page and line ends.
TEST_P(AgentExport, TheFourFilesInTheAgentsFolders) {
    AgentExportBlocks all;
    all.Payments = all.Stock = all.PriceLists = all.Customers = true;
    Export(all);
    EXPECT_TRUE(said_.empty()) << core::JoinLines(said_);
    const std::string y = std::to_string(year_);
    EXPECT_EQ(Served("3/in/Payments.csv"),
              "1500;1045;Клиент 1045;10.02." + y + ";10.03." + y + ";1045;120.00;100.00\r\n");
    EXPECT_EQ(Served("4/in/Payments.csv").find("1045"), std::string::npos);
    EXPECT_NE(Served("4/in/Payments.csv").find("1600;1046;"), std::string::npos);
    const std::string customers = Served("3/in/Klienti.csv");
    EXPECT_NE(customers.find("Клиент 1045;104510451;Варна ул. Морска 4;1045_2;ул. Клон 2;"),
              std::string::npos)
        << customers;
    EXPECT_EQ(customers.find(";1045;"), std::string::npos);
    EXPECT_NE(customers.find(";1047;"), std::string::npos);
    EXPECT_EQ(customers.find("1046"), std::string::npos);
    EXPECT_EQ(Served("3/in/PriceLists.csv"), "1;100;12.5;\r\n");
    EXPECT_EQ(Served("4/in/PriceLists.csv"), "1;100;12.5;\r\n");
    // Windows-1251 without a mark, every line ended by CR LF, no temporary file left.
    const std::string raw =
        *core::ReadWholeFile((fs::path(ftp_.Dir()) / "3/in/Klienti.csv").string());
    EXPECT_NE(raw.find(core::Utf8ToCp1251("Клиент")), std::string::npos);
    EXPECT_EQ(core::StringReplace(raw, "\r\n", "").find('\n'), std::string::npos);
    EXPECT_FALSE(fs::exists(fs::path(ftp_.Dir()) / "3/in/Klienti.csv.upload"));
    EXPECT_FALSE(fs::exists(fs::path(ftp_.Dir()) / "readme.txt/in"));
    // The password is kept by the user's store only.
    EXPECT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 5 AND SubRab = 50 AND Nomer ="
                    " 558 AND VidNastr = 4")
                  .AsString(),
              "*");
    EXPECT_EQ(common::ReadRegSetting(admin::kFtpPasswordValue, admin::kFtpSubKey),
              ftp_.Settings().Password);
    for (const auto& e : fs::recursive_directory_iterator(ftp_.Dir())) {
        if (!e.is_regular_file())
            continue;
        EXPECT_EQ(core::ReadWholeFile(e.path().string())->find(ftp_.Settings().Password),
                  std::string::npos)
            << e.path();
    }
    // A second export reads the password from the store.
    Export(all);
    EXPECT_TRUE(said_.empty()) << core::JoinLines(said_);
}

// With the debug setting the receivables as read are left in payments.xml beside the data (its
// owner's only), their count and the root's listing said.
TEST_P(AgentExport, TheDebugSettingLeavesTheReceivablesInPaymentsXml) {
    Set(5, 50, 558, 5, "1");
    AgentExportSettings s = ReadAgentExportSettings({"get_ftp_dir_s1=3/agent7#1"}, "no");
    EXPECT_EQ(s.DebugFolder, core::DataDir());
    s.DebugFolder = dir_.Path();
    AgentExportBlocks payments;
    payments.Payments = true;
    RunAgentExport(s, payments, [this](const std::string& m) { said_.push_back(m); });
    ASSERT_FALSE(said_.empty());
    EXPECT_EQ(said_[0], "Брой редове в таблицата със задълженията: 2");
    EXPECT_EQ(said_.at(1).rfind("F2 Content\n", 0), 0u) << said_[1];
    const auto xml = core::ReadWholeFile(dir_.File("payments.xml"));
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", 0), 0u) << *xml;
    EXPECT_NE(xml->find("Клиент 1045"), std::string::npos) << *xml;
    EXPECT_NE(xml->find("1600"), std::string::npos);
    EXPECT_EQ(xml->find("1700"), std::string::npos);
    EXPECT_EQ(fs::status(dir_.File("payments.xml")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // Without the setting no file is written.
    fs::remove(dir_.File("payments.xml"));
    s.Debug = false;
    RunAgentExport(s, payments, [](const std::string&) {});
    EXPECT_FALSE(fs::exists(dir_.File("payments.xml")));
}

// The stock lines of a folder's list: by the second column, in the list's order; "GP" as "P".
TEST(AgentStockLines, ByTheFoldersValues) {
    data::MemTable stock;
    stock.AddFieldDef("Smetka", data::FieldType::String, 20);
    stock.AddFieldDef("An1", data::FieldType::String, 30);
    stock.AddFieldDef("An2", data::FieldType::String, 30);
    stock.AddFieldDef("NalKol", data::FieldType::Float);
    stock.AddFieldDef("NalSum", data::FieldType::Float);
    stock.CreateDataSet();
    const struct {
        const char *Account, *Warehouse, *Article;
        double Qty, Sum;
    } rows[] = {{"303", "1", "100", 2, 20}, {"304", "2", "101", 1.5, 9}, {"303", "3", "102", 1, 1}};
    for (const auto& r : rows) {
        stock.Append();
        stock.FieldByName("Smetka").SetAsString(r.Account);
        stock.FieldByName("An1").SetAsString(r.Warehouse);
        stock.FieldByName("An2").SetAsString(r.Article);
        stock.FieldByName("NalKol").SetAsFloat(r.Qty);
        stock.FieldByName("NalSum").SetAsFloat(r.Sum);
        stock.Post();
    }
    const std::map<std::string, std::string> kinds = {{"303", "GP"}, {"304", "M"}};
    EXPECT_EQ(StockLines(stock, {"2", "1"}, kinds), (Texts{"2;101;0;;1.5;9;M", "1;100;0;;2;20;P"}));
    EXPECT_TRUE(StockLines(stock, {"9"}, kinds).empty());
}

// The root listed by its facts: folders only, names whole.
TEST(AgentRootListing, FoldersByTheirFacts) {
    EXPECT_EQ(AgentRootFolders({"type=dir;modify=20260715100000; 3",
                                "type=file;size=3;modify=20260715100000; readme.txt",
                                "modify=20260715100000;type=dir; a long folder name of agents",
                                "type=cdir; .", "type=dir;modify=1; ..", "type=dir"}),
              (Texts{"3", "a long folder name of agents"}));
}

// No client ini: the message, and only the dialog closes.
TEST_P(AgentExport, TheDialogWithoutItsIni) {
    const char* old = std::getenv("PELVA_DATA_DIR");
    const std::string kept = old ? old : "";
    setenv("PELVA_DATA_DIR", dir_.Path().c_str(), 1);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    auto form = ui::MakeForm<TFTP_Export>();
    form->ShowModal();
    EXPECT_EQ(driver_.LastMessage(), "Configuration file not found!!!");
    EXPECT_EQ(form->Caption(), "FTP Export ");
    if (old)
        setenv("PELVA_DATA_DIR", kept.c_str(), 1);
    else
        unsetenv("PELVA_DATA_DIR");
}

PELVA_BOTH_MODES(AgentExport);

} // namespace agent_export_test
} // namespace exchange
