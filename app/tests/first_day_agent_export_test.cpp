// The agents' stock and receivables files on a fresh installation, on both roads, against a
// loopback FTP server: the seeded article bought into warehouse 1 through the purchase window,
// then 5/50/558 with "Наличност" checked uploads Nal.csv into the folder of the agent whose ini
// line lists warehouse 1, and a folder whose warehouses hold nothing gets none; an invoice to the
// seeded customer, whose group is typed into its card, paid by bank, reaches Payments.csv of
// that group's folder. The firm is what the first start seeds; the settings are those the FTP
// settings page keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "catalogs/TFmKart_Customer.h"
#include "common/Settings.h"
#include "exchange/agents/TFTP_Export.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/servers/LocalFtpServer.h"

namespace app {
namespace first_day_agent_export_test {

namespace fs = std::filesystem;

class FirstDayAgentExport : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices();
        const char* old = std::getenv("PELVA_DATA_DIR");
        kept_ = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("PELVA_DATA_DIR", dir_.Path().c_str(), 1);
    }
    void TearDown() override {
        if (kept_)
            ::setenv("PELVA_DATA_DIR", kept_->c_str(), 1);
        else
            ::unsetenv("PELVA_DATA_DIR");
        DemoFirmDay::TearDown();
    }
    void Set(int kind, const std::string& value) {
        testkit::SetFirmSetting(Server(), 5, 50, 558, kind, value);
        common::ForgetSetting(5, 50, 558, kind);
    }
    // The FTP settings of 5/50/558 and the client ini with its agents' folder lines.
    void Configure(const std::string& folders) {
        std::ofstream(dir_.File("PelvaFTP_Client.ini"), std::ios::binary) << "ftp_tls=no\r\n"
                                                                          << folders;
        Set(1, "127.0.0.1");
        Set(2, std::to_string(ftp_.Port()));
        Set(3, ftp_.Settings().User);
        Set(4, ftp_.Settings().Password);
        Set(6, "S"); // the goods' stock (without it the finished products')
    }
    // 5/50/558 with the box checked and "Старт" pressed; the window's log.
    std::string Export(ui::CheckBox exchange::TFTP_Export::*box) {
        std::string log;
        driver_.OnModal("FTP_Export", [&](ui::Form& f) {
            auto& e = dynamic_cast<exchange::TFTP_Export&>(f);
            driver_.Click(e.*box);
            driver_.Click(e.BitBtn1);
            log = core::JoinLines(e.LogMemo.Lines().Strings());
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(5, 50, 558, "Експорт към FTP");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        return log;
    }
    std::string Served(const std::string& path) {
        const auto text = core::ReadWholeFile((fs::path(ftp_.Dir()) / path).string());
        return text ? core::Cp1251ToUtf8(*text) : std::string("<none>");
    }

    reporttest::TempDir dir_;
    testkit::LocalFtpServer ftp_;
    std::optional<std::string> kept_;
};

TEST_P(FirstDayAgentExport, TheStockBoughtTodayGoesToTheAgentOfItsWarehouse) {
    EnterPurchase(driver_, today_, "1", "0000000300", "1", "10", "100", "20");
    for (const char* d : {"7/in", "8/in"})
        fs::create_directories(fs::path(ftp_.Dir()) / d);
    std::ofstream(fs::path(ftp_.Dir()) / "8/in/Nal.csv") << "old";
    Configure("get_ftp_dir_s0=7/agent1#1\r\nget_ftp_dir_s1=8/agent2#5\r\n");
    const std::string log = Export(&exchange::TFTP_Export::SendNal);
    EXPECT_NE(log.find("Loading Configurations"), std::string::npos) << log;
    const std::string stock = Served("7/in/Nal.csv");
    EXPECT_EQ(stock.rfind("1;1;", 0), 0u) << stock << Shown();
    EXPECT_NE(stock.find(";10;100;"), std::string::npos) << stock;
    EXPECT_EQ(stock.substr(stock.size() - 2), "\r\n");
    // Warehouse 5 holds nothing: its agent's old file is removed, no new one written.
    EXPECT_EQ(Served("8/in/Nal.csv"), "<none>");
}

TEST_P(FirstDayAgentExport, AnUnpaidInvoiceGoesToTheAgentsOfTheCustomersGroup) {
    driver_.OnModal("FmKart_Customer", [this](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKart_Customer&>(f);
        driver_.Click(card.btnEdit);
        driver_.SetText(card.edGrupa, "7");
        driver_.Click(card.btnOK);
        driver_.Click(card.btnExit);
    });
    OpenFeature(4, 702, 777, "Картотека клиенти");
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    const std::string number = core::Trim(Value("SELECT NDoc FROM DBSys.F_PROD").AsString());
    for (const char* d : {"7/in", "8/in"})
        fs::create_directories(fs::path(ftp_.Dir()) / d);
    Configure("get_ftp_dir_s0=7/agent1#1\r\n");
    const std::string log = Export(&exchange::TFTP_Export::PaymentCheck);
    const std::string payments = Served("7/in/Payments.csv");
    EXPECT_EQ(payments.rfind(number + ";1;Демо клиент ООД;" + today_ + ";", 0), 0u)
        << payments << "\n"
        << log << Shown();
    EXPECT_NE(payments.find(";96.00;96.00\r\n"), std::string::npos) << payments;
    EXPECT_EQ(Served("8/in/Payments.csv"), "<none>");
}

PELVA_BOTH_MODES(FirstDayAgentExport);

} // namespace first_day_agent_export_test
} // namespace app
