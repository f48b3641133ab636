// The agents' FTP exchange on both roads against a loopback FTP server: the folders of the client
// ini, the new customer, the merge that keeps every agent's document, the sales import, the cash
// receipt of a payment file, the archive, the second run and a file whose size the server
// misstates; the configuration's passwords moved out of the file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "exchange/agents/AgentConfig.h"
#include "exchange/agents/AgentExchange.h"
#include "exchange/agents/AgentPayments.h"
#include "exchange/agents/TFTPImport_Frm.h"
#include "exchange/conversion/ConversionFeatures.h"
#include "exchange/textimport/SalesImport.h"
#include "exchange/textimport/TextImport.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/servers/LocalFtpServer.h"

namespace exchange {
namespace agent_exchange_test {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// A sales line of the text import: number;type;warehouse;date;code;name;VAT;price;quantity;...;
// customer;;;;payment;currency.
std::string Sale(const std::string& n, const std::string& customer, const std::string& qty) {
    // Fields 0 to 16: the exchange's counter digit becomes field 17.
    return n + ";S;1;05.06.2019;100;Име;20;10.00;" + qty + ";;;;;;" + customer + ";;";
}

// A line of the customer's invoice file that kind 4 converts (34 columns): number, customer's
// name, date, ..., customer, ..., article's name, quantity, price, ..., article.
std::string InvoiceFileLine(const std::string& n, const std::string& qty) {
    std::vector<std::string> f(34);
    f[0] = n;
    f[1] = "Клиент 1045";
    f[2] = "05.06.2019";
    f[7] = "2";
    f[11] = "1045";
    f[16] = "Стока 100";
    f[17] = qty;
    f[18] = "10.00";
    f[21] = "0";
    f[23] = "100";
    f[25] = "1";
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i)
        line += (i ? ";" : "") + f[i];
    return line;
}

void Write(const fs::path& path, const std::string& utf8) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << core::Utf8ToCp1251(utf8);
}

bool Has(const Texts& log, const std::string& text) {
    for (const std::string& l : log)
        if (l.find(text) != std::string::npos)
            return true;
    return false;
}

class AgentExchangeRun : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        store_ = std::make_unique<core::SettingsStore>(dir_.File("registry.ini"));
        common::SetRegSettingsStore(store_.get());
        RegisterTextImportHandler(3, SalesInvoiceHandler());
        Set(262, 0, 1, 8, ";");
        Set(262, 0, 3, 12, "1"); // the standard kind
        Set(262, 0, 3, 5, "1");  // renumbered by the counters
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, Addr) VALUES"
             " ('1045', 'Клиент 1045', '3', 'Варна', 'ул. Морска 4'),"
             " ('1046', 'Клиент 1046', '4', 'Бургас', 'ул. Друга 1');"
             "INSERT OR REPLACE INTO DBKart.Podelenia (CuId, Id, Text_Text, FAddr) VALUES"
             " ('1045', '2', 'Обект 2', 'ул. Клон 2');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka304, Smetka304_pr)"
             " VALUES ('100', 'Стока 100', 'бр', '304', '702');"
             "INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('A12', 'Агент 12');"
             // The receipts' default credit account, by customer and invoice.
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Status, MS_Levels, MS_L1,"
             " MS_L2) VALUES ('4111', 'Клиенти по фактури', 1, 2, 'KL', 'DOC');");
        for (const char* d : {"dl", "conv", "arh"})
            fs::create_directories(dir_.File(d));
        const fs::path root = ftp_.Dir();
        Write(root / "3/agent7/sales_1.csv", Sale("15", "1045_2", "2"));
        Write(root / "3/agent7/newcusts_1.csv",
              "2001;Бакалия Роза;;;Русе, ул. Борисова 5;Русе, ул. Борисова 5;BG2001;2001;Роза;"
              "0888;0899;roza@example.bg;;Роза Петрова");
        Write(root / "4/agent9/sales_2.csv", Sale("15", "1045", "3"));
        Write(root / "4/agent9/paytrans_A12_0503.txt",
              "300;1045_2;Клиент 1045;05.06.2019;12.50;;15");
        WriteIni({});
    }
    void TearDown() override {
        common::SetRegSettingsStore(nullptr);
        FirmModes::TearDown();
    }
    void Set(int a, int b, int c, int d, const std::string& v) {
        testkit::SetFirmSetting(Server(), a, b, c, d, v);
        common::ForgetSetting(a, b, c, d);
    }
    // The client ini with the loopback server (or the server on that port) and the two agents'
    // folders, plus extra lines.
    void WriteIni(const Texts& extra, int port = 0) {
        std::string text =
            "ftp_server=127.0.0.1\r\nftp_port=" + std::to_string(port ? port : ftp_.Port()) +
            "\r\nftp_user=" + ftp_.Settings().User + "\r\nftp_pass=" + ftp_.Settings().Password +
            "\r\nftp_tls=no\r\ndownload_dir=" + dir_.File("dl/") +
            "\r\nconvert_dir1=" + dir_.File("conv/") + "\r\narchive_dir=" + dir_.File("arh/") +
            "\r\nget_ftp_dir_s1=3/agent7#north\r\nget_ftp_dir_s2=4/agent9\r\n";
        for (const std::string& l : extra)
            text += l + "\r\n";
        std::ofstream(dir_.File(kAgentIniName), std::ios::binary) << text;
    }
    // One run with every box checked but the deletion; the log.
    Texts Run(AgentExchangeOptions o = Everything()) {
        const AgentConfig config = LoadAgentConfig(dir_.Path());
        Texts log = config.Log;
        AgentExchange run(config, o, [&log](const std::string& l) { log.push_back(l); });
        run.Run();
        merged_ = run.MergedFile();
        return log;
    }
    static AgentExchangeOptions Everything() {
        AgentExchangeOptions o;
        o.ImportCB = o.ImpPayments = o.ImpSales = o.ImpNewCust = true;
        return o;
    }
    std::string Column(const std::string& sql) {
        const data::Value v = Value(sql);
        return v.IsNull() ? std::string() : v.AsString();
    }

    reporttest::TempDir dir_;
    testkit::LocalFtpServer ftp_;
    std::unique_ptr<core::SettingsStore> store_;
    std::string merged_;
};

// The worked case: the folder lines, the new customer, both documents 15 merged and logged, the
// cash receipt, the archive; the server keeps its files.
TEST_P(AgentExchangeRun, TheAgentsFilesImported) {
    const Texts log = Run();
    EXPECT_TRUE(Has(log, "FTP Connected")) << core::JoinLines(log);
    EXPECT_TRUE(Has(log, "Browsing dir: /3/agent7"));
    EXPECT_TRUE(Has(log, "Browsing dir: /4/agent9"));
    EXPECT_TRUE(Has(log, "Imported NewCust:'2001' - 'Бакалия Роза'"));
    EXPECT_EQ(Column("SELECT Sity || '|' || Addr || '|' || PriceList || '|' || SrokPL || '|' || "
                     "Grupa || '|' || NachPL FROM DBKart.Klienty WHERE Id = '2001'"),
              "Русе|ул. Борисова 5|10|1|3|1");
    EXPECT_TRUE(Has(log, "Duplicate document number 15 from sales_2.csv"));
    const auto merged = core::ReadWholeFile(merged_);
    ASSERT_TRUE(merged);
    EXPECT_EQ(core::Cp1251ToUtf8(*merged),
              Sale("15", "1045_2", "2") + ";#1\r\n" + Sale("15", "1045", "3") + ";#2\r\n");
    EXPECT_TRUE(Has(log, "Sales Import Done!"));
    // Two invoices, each keeping its agent's number with the counter digit.
    EXPECT_EQ(Column("SELECT group_concat(ExtNom, ',') FROM (SELECT ExtNom FROM DBSys.F_PROD "
                     "ORDER BY ExtNom)"),
              "15#1,15#2");
    // The receipt of the payment file.
    EXPECT_TRUE(Has(log, "Imported: NED:7073 NDoc:300"));
    EXPECT_EQ(Column("SELECT group_concat(DtSm || '/' || DtAN1 || ' ' || KtSm || '/' || KtAN1 ||"
                     " '/' || KtAN2 || ' ' || printf('%.2f', SumDt), ';') FROM DbSysD.SYS_VS_D"
                     " WHERE NED = 7073"),
              "501/A12 4111/1045/15 12.50");
    // The sales files archived, the server's files kept.
    EXPECT_TRUE(fs::exists(dir_.File("arh/sales_1.csv")));
    EXPECT_FALSE(fs::exists(dir_.File("dl/sales_1.csv")));
    EXPECT_TRUE(fs::exists(fs::path(ftp_.Dir()) / "3/agent7/sales_1.csv"));
    EXPECT_TRUE(fs::exists(fs::path(ftp_.Dir()) / "4/agent9/paytrans_A12_0503.txt"));
}

// The same server files again: the import's and the receipts' duplicate checks refuse them.
TEST_P(AgentExchangeRun, ASecondRunPostsNothingTwice) {
    Run();
    const auto invoices = Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger();
    const Texts log = Run();
    EXPECT_TRUE(Has(log, "SKIPPED: 15")) << core::JoinLines(log);
    EXPECT_TRUE(Has(log, "SKIPPED PKO: 300  (ArhNo: "));
    EXPECT_TRUE(Has(log, "NewCust skipped:'2001' - 'Бакалия Роза'"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), invoices);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.PKOLv").AsInteger(), 1);
}

// Without the import nothing is archived or posted; the merged file waits in its folder.
TEST_P(AgentExchangeRun, WithoutTheImportTheFilesStay) {
    AgentExchangeOptions o = Everything();
    o.ImportCB = false;
    const Texts log = Run(o);
    EXPECT_TRUE(Has(log, "Imported NewCust:'2001'")) << core::JoinLines(log);
    EXPECT_FALSE(Has(log, "Start Importing Sales"));
    EXPECT_FALSE(Has(log, "Start Importing Payments"));
    EXPECT_TRUE(fs::exists(merged_));
    EXPECT_TRUE(fs::exists(dir_.File("dl/sales_1.csv")));
    EXPECT_FALSE(fs::exists(dir_.File("arh/sales_1.csv")));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.PKOLv").AsInteger(), 0);
}

// With the deletion on, the files whose import ran leave the server; a file of a counter digit
// outside 0..2 is neither merged nor deleted.
TEST_P(AgentExchangeRun, OnlyImportedFilesLeaveTheServer) {
    WriteIni({"get_ftp_dir_x7=5/agent5"});
    Write(fs::path(ftp_.Dir()) / "5/agent5/sales_5.csv", Sale("77", "1045", "1"));
    AgentExchangeOptions o = Everything();
    o.DontDelFromFTP = false;
    const Texts log = Run(o);
    EXPECT_TRUE(Has(log, "Некоректно определен брояч: 7 (sales_5.csv)")) << core::JoinLines(log);
    const fs::path root = ftp_.Dir();
    EXPECT_FALSE(fs::exists(root / "3/agent7/sales_1.csv"));
    EXPECT_FALSE(fs::exists(root / "4/agent9/paytrans_A12_0503.txt"));
    EXPECT_FALSE(fs::exists(root / "3/agent7/newcusts_1.csv"));
    EXPECT_TRUE(fs::exists(root / "5/agent5/sales_5.csv"));
    EXPECT_TRUE(fs::exists(dir_.File("dl/sales_5.csv")));
    EXPECT_EQ(core::ReadWholeFile(merged_)->find(";77;"), std::string::npos);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD WHERE ExtNom = '77'").AsInteger(), 0);
}

// A listed name that is not a plain base name is never joined to the download folder.
TEST_P(AgentExchangeRun, ANameWithAPathIsRefused) {
    std::ofstream(fs::path(ftp_.Dir()) / "3/agent7/sales_..csv") << "x";
    const Texts log = Run();
    EXPECT_TRUE(Has(log, "Пропуснат файл с невалидно име: sales_..csv")) << core::JoinLines(log);
    EXPECT_FALSE(fs::exists(dir_.File("dl/sales_..csv")));
}

// A line of the wrong structure or amount is logged and left out; the next line is posted, on
// the accounts of the settings.
TEST_P(AgentExchangeRun, BadPaymentLinesLeftOut) {
    Set(262, 0, 2, 2, "411");
    const std::string path = dir_.File("paytrans_A12_x.txt");
    Write(path, "301;1045;Клиент;05.06.2019;5.00\r\n"
                "302;1045;Клиент;05.06.2019;12,5,0;;15\r\n"
                "303;1045;Клиент;05.06.2019;abc;;15\r\n"
                "304;1045_2;Клиент;05.06.2019;7.25;;15\r\n");
    Texts log;
    EXPECT_FALSE(Import_TextPKO(path, [&log](const std::string& l) { log.push_back(l); }));
    ASSERT_EQ(log.size(), 4u) << core::JoinLines(log);
    EXPECT_EQ(log[0], "Нарушена структура на ред 1");
    EXPECT_EQ(log[1], "Невалидна сума в ред 2: 12,5,0");
    EXPECT_EQ(log[2], "Невалидна сума в ред 3: abc");
    EXPECT_EQ(log[3].rfind("Imported: NED:7073 NDoc:304   Arh:", 0), 0u) << log[3];
    EXPECT_EQ(Column("SELECT group_concat(DtSm || '/' || DtAN1 || ' ' || KtSm || '/' || KtAN1 ||"
                     " ' ' || printf('%.2f', SumDt), ';') FROM DbSysD.SYS_VS_D WHERE NED = 7073"),
              "501/A12 411/1045 7.25");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.PKOLv WHERE Suma > 1000").AsInteger(), 0);
    EXPECT_TRUE(Import_TextPKO(dir_.File("missing.txt"), [](const std::string&) {}));
}

// The window as it opens: its captions, the boxes' first states and the configuration's log; a
// run started by its button with the import checked; without the ini the button stays off.
TEST_P(AgentExchangeRun, TheWindowRunsTheExchange) {
    const char* old = std::getenv("PELVA_DATA_DIR");
    const std::string kept = old ? old : "";
    setenv("PELVA_DATA_DIR", dir_.Path().c_str(), 1);
    Texts captions, log;
    std::vector<bool> states;
    bool enabled = false;
    driver_.OnModal("FTPImport_Frm", [&](ui::Form& f) {
        auto& w = static_cast<TFTPImport_Frm&>(f);
        captions = {w.Caption(),           w.ImportBtn.Caption(),   w.DontDelFromFTP.Caption(),
                    w.ImportCB.Caption(),  w.ImpPayments.Caption(), w.ImpSales.Caption(),
                    w.ImpNewCust.Caption()};
        states = {w.DontDelFromFTP.Checked(), w.ImportCB.Checked(), w.ImpPayments.Checked(),
                  w.ImpSales.Checked(), w.ImpNewCust.Checked()};
        driver_.Click(w.ImportCB);
        driver_.Click(w.ImpPayments);
        driver_.Click(w.ImportBtn);
        for (int i = 0; i < w.LogMemo.Lines().Count(); ++i)
            log.push_back(w.LogMemo.Lines()[i]);
        f.Close();
    });
    ShowFtpImport();
    fs::remove(dir_.File(kAgentIniName));
    driver_.OnModal("FTPImport_Frm", [&](ui::Form& f) {
        auto& w = static_cast<TFTPImport_Frm&>(f);
        enabled = w.ImportBtn.Enabled();
        log.push_back(w.LogMemo.Lines()[0]);
        f.Close();
    });
    ShowFtpImport();
    if (old)
        setenv("PELVA_DATA_DIR", kept.c_str(), 1);
    else
        unsetenv("PELVA_DATA_DIR");
    EXPECT_EQ(captions, (Texts{"FTPImport_Frm", "StartImport", "Dont Delete Files from FTP",
                               "Proceed with Import", "Include Payments", "Include Sales",
                               "Include NewCusts"}));
    EXPECT_EQ(states, (std::vector<bool>{true, false, false, true, false}));
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], core::FormatDateTime("dd.mm.yyyy hh:nn:ss", driver_.Clock().Now()) +
                          "  Loading Configurations");
    EXPECT_TRUE(Has(log, "  Imported: NED:7073 NDoc:300")) << core::JoinLines(log);
    EXPECT_FALSE(Has(log, "Imported NewCust")); // not checked
    EXPECT_EQ(log.back().substr(19), "  Configuration file not found!!!");
    EXPECT_FALSE(enabled);
}

// Without "ftp_tls=no" the connection asks for TLS: a plain server is not used.
// "PassiveMode=False" opens the data connections actively: a server that refuses passive ones
// serves the run; without the line the same server lists nothing.
TEST_P(AgentExchangeRun, PassiveModeFalseTakesActiveDataConnections) {
    testkit::LocalFtpServer::Options o;
    o.Data = testkit::LocalFtpServer::Options::DataMode::ActiveOnly;
    testkit::LocalFtpServer active(o);
    fs::copy(ftp_.Dir(), active.Dir(), fs::copy_options::recursive);
    WriteIni({}, active.Port());
    const Texts passive = Run();
    EXPECT_FALSE(Has(passive, "Imported NewCust:")) << core::JoinLines(passive);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), 0);
    WriteIni({"PassiveMode=False"}, active.Port());
    const Texts log = Run();
    EXPECT_FALSE(Has(log, "Entering PassiveMode")) << core::JoinLines(log);
    EXPECT_TRUE(Has(log, "Imported NewCust:'2001' - 'Бакалия Роза'")) << core::JoinLines(log);
    EXPECT_TRUE(Has(log, "Imported: NED:7073 NDoc:300"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), 2);
}

// With the standard kind off (262/0/3/12) the merged file is imported as kind 4, the one the
// conversion registers in the text import's table: the agents' invoice files converted, then
// posted as invoices.
TEST_P(AgentExchangeRun, KindFourConvertsTheMergedFileBeforeTheImport) {
    RegisterConversionTextImportKinds();
    Set(262, 0, 3, 12, "0");
    const fs::path root = ftp_.Dir();
    Write(root / "3/agent7/sales_1.csv",
          InvoiceFileLine("21", "2") + "\r\n" + InvoiceFileLine("21", "1") + "\r\n");
    Write(root / "4/agent9/sales_2.csv", InvoiceFileLine("22", "3") + "\r\n");
    const Texts log = Run();
    EXPECT_TRUE(Has(log, "Sales Import Done!")) << core::JoinLines(log);
    EXPECT_FALSE(Has(log, "не е достъпен"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), 2) << core::JoinLines(log);
    EXPECT_EQ(
        Value("SELECT COUNT(DISTINCT SAR1) FROM DbSysD.SYS_VR_D WHERE NED = 789").AsLargeInt(), 2);
    EXPECT_TRUE(fs::exists(dir_.File("arh/sales_1.csv")));
}

TEST_P(AgentExchangeRun, TlsUnlessTheIniSaysNo) {
    std::string ini = *core::ReadWholeFile(dir_.File(kAgentIniName));
    ini = core::StringReplace(ini, "ftp_tls=no\r\n", "");
    std::ofstream(dir_.File(kAgentIniName), std::ios::binary) << ini;
    const Texts log = Run();
    EXPECT_TRUE(Has(log, "CONNECTION ERROR")) << core::JoinLines(log);
    EXPECT_FALSE(Has(log, "Browsing dir"));
    EXPECT_FALSE(fs::exists(dir_.File("dl/sales_1.csv")));
}

// A server whose SIZE differs from the bytes it sends: nothing is processed, the files stay.
TEST_P(AgentExchangeRun, AFileOfAnotherSizeIsNotProcessed) {
    testkit::LocalFtpServer::Options skewed;
    skewed.SizeSkew = 3;
    testkit::LocalFtpServer server(skewed);
    Write(fs::path(server.Dir()) / "3/agent7/sales_1.csv", Sale("15", "1045_2", "2"));
    std::string ini = "ftp_server=127.0.0.1\r\nftp_port=" + std::to_string(server.Port()) +
                      "\r\nftp_user=" + skewed.User + "\r\nftp_pass=" + skewed.Password +
                      "\r\nftp_tls=no\r\ndownload_dir=" + dir_.File("dl/") +
                      "\r\nconvert_dir1=" + dir_.File("conv/") +
                      "\r\narchive_dir=" + dir_.File("arh/") +
                      "\r\nget_ftp_dir_s1=3/agent7#north\r\n";
    std::ofstream(dir_.File(kAgentIniName), std::ios::binary) << ini;
    AgentExchangeOptions o = Everything();
    o.DontDelFromFTP = false;
    const Texts log = Run(o);
    EXPECT_TRUE(Has(log, "Downloading file: sales_1.csv")) << core::JoinLines(log);
    EXPECT_FALSE(fs::exists(dir_.File("dl/sales_1.csv")));
    EXPECT_TRUE(merged_.empty());
    EXPECT_TRUE(fs::exists(fs::path(server.Dir()) / "3/agent7/sales_1.csv"));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsInteger(), 0);
}

PELVA_BOTH_MODES(AgentExchangeRun);

} // namespace agent_exchange_test
} // namespace exchange
