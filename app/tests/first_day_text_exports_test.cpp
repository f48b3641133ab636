// The text exports on a fresh installation, on both roads: a cash service invoice entered through
// its window on the seeded firm, then from their menu rows the Ajur file of today (5/50/563)
// holds its cash-payment record, the register's repair pass (2/810/820) names its payment way, and
// the turnover file of this month (5/50/566) holds the nets of the cash and revenue accounts. The
// firm is what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "common/CodePages.h"
#include "common/NumberHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_text_exports_test {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class FirstDayTextExports : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        dir_ = core::TempRoot() + "/first-day-text-exports-" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        DemoFirmDay::TearDown();
    }
    void Save(const std::string& path) {
        driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
            return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
        });
    }
    std::string dir_;
};

TEST_P(FirstDayTextExports, AnEnteredCashInvoiceInTheExportsAndTheRepairPass) {
    EnterInvoice(driver_, today_, {"1", "1", {{false, "1", "", "80"}}}, false);
    const std::string number = Value("SELECT NDoc FROM DBSys.F_PROD").AsString();
    ASSERT_FALSE(number.empty()) << Shown();
    const auto ok = driver_.PressButton("BitBtn1");

    const std::string ajur = dir_ + "/ajur.txt";
    driver_.OnModal("TFormPeriodi", [this, ok](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), today_);
        driver_.SetText(*f.FindControl("Fin"), today_);
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", ok); // "Всички"
    driver_.OnModal("TWidDnevnikForm", ok);
    Save(ajur);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OpenFeature(5, 50, 563, "Експорт на продажби към Ажур");
    EXPECT_EQ(driver_.LastMessage(), "Експортирането на данните завърши успешно!") << Shown();
    std::string padded;
    common::PadStr(number, "0", 10, true, padded);
    const std::string bytes = ReadFile(ajur);
    const std::string head = common::ToAnsiCodePage("СВОП@@" + padded + "#" + today_ + "#");
    EXPECT_EQ(bytes.substr(0, head.size()), head) << bytes;
    EXPECT_NE(bytes.find("@@96#0#0#0#0#0.000#0.000@@\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find(common::ToAnsiCodePage("ДДСПР@@" + padded)), std::string::npos);

    EXPECT_EQ(Value("SELECT NachPl FROM DBSys.F_PROD").AsString(), ""); // not kept by the save
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OpenFeature(2, 810, 820, "Попълване на вид документ и начин на плащане в продажбите");
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши") << Shown();
    EXPECT_EQ(Value("SELECT CAST(NED AS TEXT) || '|' || NachPl FROM DBSys.F_PROD").AsString(),
              "789|В брой");

    const core::DateParts now = core::DecodeDate(testkit::Today());
    const std::string turnovers = dir_ + "/expenses.txt";
    driver_.OnModal("TFormGod", [this, now](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), std::to_string(now.year));
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormMesTo", [this, now](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), std::to_string(now.month));
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TInputForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Value"), "703,501");
        driver_.Click(*f.FindControl("OKBtn"));
    });
    Save(turnovers);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OpenFeature(5, 50, 566, "Експорт на оборотите по разходи");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    const std::string month = (now.month < 10 ? "0" : "") + std::to_string(now.month);
    const std::string lines = ReadFile(turnovers);
    EXPECT_EQ(driver_.LastMessage(), "Експортирането на данните завърши успешно. ");
    // The cash account's debit and the revenue account's credit; the customer's 411 is settled.
    const std::string period = month + "/" + std::to_string(now.year) + ";";
    EXPECT_EQ(lines.rfind(period + "501;", 0), 0u) << lines;
    EXPECT_NE(lines.find(";96\r\n" + period + "703;"), std::string::npos) << lines;
    EXPECT_EQ(lines.substr(lines.size() - 6), ";-80\r\n") << lines;
}

PELVA_BOTH_MODES(FirstDayTextExports);

} // namespace first_day_text_exports_test
} // namespace app
