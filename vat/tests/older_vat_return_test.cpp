// The older VAT return (years up to 2006) on both roads: its cells from the working ledgers, the
// closed period's cells or the warning, the year's payable and refundable month by month, and
// the editor's cells as the build leaves them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/DataSetHelpers.h"
#include "exchange/TDriveSelForm.h"
#include "platform/data/Table.h"
#include "platform/ui/InputBox.h"
#include "reporting/TFormData.h"
#include "testing/FirmModes.h"
#include "testing/FolderWindowAnswers.h"
#include "vat/OlderVatFiles.h"
#include "vat/OlderVatReturn.h"
#include "vat/OlderVatReturnEditor.h"
#include "vat/OlderVatReturnLayout.h"
#include "vat/OlderWorkLedgers.h"

namespace vat {
namespace older_vat_return_test {

using Cells = std::map<std::string, double>;

class OlderVatReturnTest : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Ws().Session().AmountMask = "0.00";
    }
    // A row of the older ledger: wreg 1 sales, 2 purchases; wsd the column it goes to.
    void Row(int period, int wreg, int wsd, double ob, double paz, double dds) {
        const std::string no = std::to_string(++no_);
        Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, NDoc, DataDoc, WSd, OBSum,"
             " PazSum, DDSSum) VALUES (2006, " +
             std::to_string(period) + ", " + std::to_string(wreg) + ", " + no + ", '" + no +
             "', '2006-05-10', " + std::to_string(wsd) + ", " + std::to_string(ob) + ", " +
             std::to_string(paz) + ", " + std::to_string(dds) + ")");
    }
    // May 2006: sales 500 with 100 VAT, export 300, exempt 200; purchases with full credit 40
    // and partial credit 10.
    void May2006() {
        Row(5, 1, 1, 600, 500, 100);
        Row(5, 1, 2, 300, 300, 0);
        Row(5, 1, 3, 200, 200, 0);
        Row(5, 2, 14, 240, 200, 40);
        Row(5, 2, 17, 60, 50, 10);
    }
    // The editor's cells after the build; the editor is left with "Изход".
    Cells Build(int period, const std::vector<std::string>& cells) {
        Cells seen;
        driver_.OnModal(period == kWholeYear ? "FmSprGodDDSFm" : "FmSprDDSFm", [&](ui::Form& f) {
            auto& e = dynamic_cast<OlderVatReturnEditor&>(f);
            for (const std::string& c : cells)
                seen[c] = e.Table->FieldByName(c).AsFloat();
            driver_.Click(e.BitBtn2);
        });
        BuildVatReturnBefore2007(2006, period, "01.05.2006", false, "31.05.2006");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        return seen;
    }
    int no_ = 0;
};

TEST_P(OlderVatReturnTest, MayNotClosedWarnsAndLeavesTheClosedCellsZero) {
    May2006();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    const Cells seen =
        Build(5, {"K_01", "K_02", "K_03", "K_24", "K_30", "K_40", "K_50", "K_60", "K_71", "K_72"});
    EXPECT_EQ(driver_.Messages().at(0).Text, "Внимание този период не е приключен !!!");
    const Cells expected = {{"K_01", 500}, {"K_02", 300}, {"K_03", 200}, {"K_24", 0.8},
                            {"K_30", 100}, {"K_40", 48},  {"K_50", 52},  {"K_60", 0},
                            {"K_71", 0},   {"K_72", 0}};
    for (const auto& [cell, value] : expected)
        EXPECT_NEAR(seen.at(cell), value, 1e-9) << cell;
}

TEST_P(OlderVatReturnTest, ClosedPeriodGivesTheOffsetAndThePaidCells) {
    May2006();
    for (const auto& [sales, k72] : {std::pair{1000.0, 300.0}, std::pair{700.0, 0.0}}) {
        Exec("INSERT OR REPLACE INTO DBSys.DDSFINISH (God, Mes, Pokupki, Prodajbi, PrSum) VALUES"
             " (2006, 5, 600, " +
             std::to_string(sales) + ", 100)");
        const Cells seen = Build(5, {"K_71", "K_72"});
        EXPECT_NEAR(seen.at("K_71"), 100, 1e-9) << sales;
        EXPECT_NEAR(seen.at("K_72"), k72, 1e-9) << sales;
    }
    EXPECT_TRUE(driver_.Messages().empty());
}

// The year: a month whose VAT is below its credit adds to the refundable only; the correction
// cells start at 0; a month without sales has no coefficient.
TEST_P(OlderVatReturnTest, AnnualSumsMonthByMonth) {
    May2006();                 // payable 52
    Row(6, 2, 14, 36, 30, 30); // June: credit 30, no sales
    const Cells seen = Build(kWholeYear, {"K_51", "K_61", "K_52", "K_62", "K_24"});
    EXPECT_NEAR(seen.at("K_51"), 52, 1e-9);
    EXPECT_NEAR(seen.at("K_61"), 30, 1e-9);
    EXPECT_NEAR(seen.at("K_52"), 0, 1e-9);
    EXPECT_NEAR(seen.at("K_62"), 0, 1e-9);
    EXPECT_NEAR(seen.at("K_24"), 0.8, 1e-9);
}

TEST_P(OlderVatReturnTest, PeriodWithoutSalesHasNoCoefficient) {
    Row(5, 2, 17, 60, 50, 10);
    Row(5, 2, 14, 240, 200, 40);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    const Cells seen = Build(5, {"K_24", "K_40", "K_60"});
    EXPECT_NEAR(seen.at("K_24"), 0, 1e-9);
    EXPECT_NEAR(seen.at("K_40"), 40, 1e-9);
    EXPECT_NEAR(seen.at("K_60"), 40, 1e-9);
}

// BULSTAT mode shows one identifier; a font size that is no number keeps the layout's.
TEST_P(OlderVatReturnTest, LayoutIdentifierModeAndFontSize) {
    auto plain = std::make_unique<TFm_DDSSpr>(nullptr);
    const int size = plain->FirmName.GetFont().Size;
    plain->Prepare(false, "abc");
    EXPECT_EQ(plain->FirmName.GetFont().Size, size);
    EXPECT_TRUE(plain->DanBoxes.at(0)->Enabled());
    EXPECT_EQ(plain->DanCap.Caption(), "Номер от НДР");
    auto bulstat = std::make_unique<TFm_GodDDSSpr>(nullptr);
    bulstat->Prepare(true, "14.7");
    EXPECT_EQ(bulstat->FirmName.GetFont().Size, 14);
    EXPECT_FALSE(bulstat->DanBoxes.at(9)->Enabled());
    EXPECT_FALSE(bulstat->BulstCap.Enabled());
    EXPECT_EQ(bulstat->DanCap.Caption(), "Идентификационен номер");
    EXPECT_EQ(bulstat->DanFrame.Left(), bulstat->BulstFrame.Left());
}

// DEKLAR.TXT from the editor: the monthly editor writes the cells it shows and says so; the
// annual one writes nothing without a payment number; a cancelled directory writes nothing.
TEST_P(OlderVatReturnTest, DeclarationFileFromTheEditor) {
    May2006();
    Ws().Session().FirmData["f_text"] = "Фирма ООД";
    Ws().Session().FirmData["f_dn"] = "1234567890";
    const std::string dir = ::testing::TempDir() + "/older_return_" + std::to_string(::getpid()) +
                            (Local() ? "_l" : "_s");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    exchange::InstallDirectoryDialog();
    std::optional<std::string> chosen = dir;
    const auto payment = [&](const std::string& number) {
        driver_.OnModal("InputForm", [&, number](ui::Form& f) {
            auto& box = dynamic_cast<ui::TInputForm&>(f);
            box.Value.SetText(number);
            driver_.Click(box.OKBtn);
        });
    };
    const auto date = [&] {
        driver_.OnModal("FormData", [&](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormData&>(f);
            d.kasData.SetText("15.06.2006");
            driver_.Click(d.BitBtn1);
        });
    };
    const auto run = [&](int period, const std::function<void()>& answers) {
        if (period != kWholeYear)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.OnModal(period == kWholeYear ? "FmSprGodDDSFm" : "FmSprDDSFm", [&](ui::Form& f) {
            auto& e = dynamic_cast<OlderVatReturnEditor&>(f);
            ui::Edit& paid = e.CellEdit(period == kWholeYear ? "K_52" : "K_80");
            driver_.Focus(paid);
            driver_.SetText(paid, "7");
            driver_.Focus(e.CellEdit("K_60"));
            testkit::AnswerFolderWindow(driver_, chosen);
            answers();
            driver_.Click(e.SpeedButton1);
            driver_.Click(e.BitBtn2);
        });
        BuildVatReturnBefore2007(2006, period, "01.05.2006", false, "31.05.2006");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    };
    const std::string file = dir + "/DEKLAR.TXT";

    chosen.reset();
    run(5, [] {});
    EXPECT_FALSE(std::filesystem::exists(file));

    chosen = dir;
    run(kWholeYear, [&] { payment(""); });
    EXPECT_FALSE(std::filesystem::exists(file));

    run(5, [&] {
        payment("12");
        date();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    });
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
              OlderDeclarationFileText(ReadOlderVatFirm(), {false, 0, 0, 7, "12", "15.06.2006"}));
    std::filesystem::remove_all(dir);
}

PELVA_BOTH_MODES(OlderVatReturnTest);

} // namespace older_vat_return_test
} // namespace vat
