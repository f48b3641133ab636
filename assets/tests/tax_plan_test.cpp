// The tax depreciation plan and the depreciation differences in both modes: the rows of the
// operations, the reports from their steps, and the ledger's generation of the differences
// through the fixed assets' hooks and the dialog TCorectAmort_Frm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetTaxReports.h"
#include "assets/TCorectAmort_Frm.h"
#include "assets/posting/AssetTaxPlanRows.h"
#include "assets/tests/ReportRowTexts.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/reports/closing/MonthPostingRuns.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/Output.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputBox.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/YearMonthAnswers.h"

namespace assets {
namespace tax_plan_test {

using Texts = std::vector<std::string>;

class TaxPlan : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех 1');"
             "INSERT OR IGNORE INTO DBKart.DA_Gr (Id, Text_Text) VALUES ('G1', 'Машини'), "
             "('G2', 'Сгради')");
        // The ledger reaches the fixed assets only through hooks, so they have to be registered
        // before a test calls its generation.
        RegisterAssetDepreciationDifferenceHooks();
    }
    void TearDown() override {
        // An empty set of hooks replaces the registered ones, so that they do not stay behind for
        // tests run later in the same process. It is done before the base class takes down its own
        // state.
        ledger::InstallDepreciationHooks({});
        FirmModes::TearDown();
    }
    // An asset of 2041/2413 with its tax data: tax value, accumulated tax depreciation, group.
    void Asset(const std::string& inv, const std::string& pv, double taxValue, int group,
               const std::string& otp = "", const std::string& gr = "G1") {
        // The date pv must be written year first, as 2022-01-01, because its first four characters
        // become Godina_PV. An empty otp is stored as NULL, meaning not written off. Accumulated
        // depreciation, residual value and reserve start at 0; tests that need others update the
        // row afterwards. The accounts 2413, 603 and 609 given here come back in the postings of
        // the ledger test.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
             "AmMsmetka, RazAmorSm, Gr, Data_PV, Godina_PV, Data_OTP, Broi) VALUES ('" +
             inv + "', 'Актив " + inv + "', 'Z1', 'M1', '2041', '2413', '603', '609', '" + gr +
             "', '" + pv + "', " + pv.substr(0, 4) + ", " +
             (otp.empty() ? "NULL" : "'" + otp + "'") +
             ", 1);"
             "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('" +
             inv +
             "', 10, '10@@10@@10', 1);"
             "INSERT INTO DBKart.DA_DanDanni (INV_N, PStoin, Amort, Likvid, PRezerv, Dan_Grupa) "
             "VALUES ('" +
             inv + "', " + std::to_string(taxValue) + ", 0, 0, 0, " + std::to_string(group) + ")");
    }
    void Rate(int group, double rate, int from = 2020, int to = 2024) {
        // Both ends are included: Rate(2, 30, 2022) fills 2022, 2023 and 2024. The earlier years
        // matter because the accumulated depreciation at the start of the plan's year is worked
        // out with their rates.
        for (int y = from; y <= to; ++y)
            Exec(
                "INSERT OR REPLACE INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES (" +
                std::to_string(y) + ", " + std::to_string(group) + ", 'Група', " +
                std::to_string(rate) + ")");
    }
    // The asset's value at the year's start and the accounting depreciation credited in a month.
    void Balance(const std::string& inv, double value, double depreciation, int month = 12) {
        // The month becomes part of a column name, so month 12 fills KtM12; it must lie in 1 to
        // 12. The asset's value goes in as an opening debit of 2041 and the depreciation as a
        // credit of 2413 under 2041 and the asset.
        const std::string m = std::to_string(month);
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '" +
             inv + "', 'Z1', 'M1', " + std::to_string(value) +
             ", 0);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, KtM" +
             m + ") VALUES (2024, '2413', '2041', '" + inv + "', 'Z1', 0, 0, " +
             std::to_string(depreciation) + ")");
    }
    std::unique_ptr<data::MemTable> Load(bool found, std::unique_ptr<data::Stream>& stream,
                                         std::int64_t size) {
        return reporttests::LoadRows(found, stream, size);
    }
    Texts Rows(data::MemTable* t, const Texts& fields) { return reporttests::RowTexts(t, fields); }
    // Asks for the plan at month 1 with an empty account, which leaves the accounts unfiltered. A
    // test that needs another month calls the server method itself, as the one on the reserve
    // does.
    std::unique_ptr<data::MemTable> Plan(int year, bool withoutZero = false,
                                         bool withoutWrittenOff = false) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found = common::ConnectedServer().TaxDepreciationPlan(
            year, 1, "", withoutZero, withoutWrittenOff, stream, size, idx);
        return Load(found, stream, size);
    }
    // The 0 passed after the tolerance is the correction month and means that no catch-up posting
    // is corrected.
    std::unique_ptr<data::MemTable> Differences(int year, double tolerance) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found = common::ConnectedServer().DepreciationDifferences(year, tolerance, 0,
                                                                             stream, size, idx);
        return Load(found, stream, size);
    }
    static Texts Months() {
        Texts m;
        for (int j = 1; j <= 12; ++j)
            m.push_back("m" + std::to_string(j));
        return m;
    }
    // The plan's steps: 2024, month 1, every account, both filters as offered, the print kind
    // (1-based), the confirmation.
    void AnswerPlanSteps(int kind = 1) {
        // The answers are queued in the order in which the report asks. The two equal
        // TWidDnevnikForm answers stand for the two filters, and dropping one would leave the
        // later steps out of line.
        const auto ok = driver_.PressButton("BitBtn1");
        testkit::AnswerYear(driver_, "2024");
        testkit::AnswerMonth(driver_, "1");
        driver_.OnModal("TFormAcc", ok);
        driver_.OnModal("TWidDnevnikForm", ok);
        driver_.OnModal("TWidDnevnikForm", ok);
        driver_.OnModal("TStojnKolForm", [this, kind, ok](ui::Form& f) {
            // The radio group counts from zero, so print kind 1 is item 0.
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), kind - 1);
            ok(f);
        });
        driver_.OnModal("TFormSprCr", ok);
    }
    void AnswerDifferenceSteps(const std::string& year, const std::string& tolerance) {
        testkit::AnswerYear(driver_, year);
        driver_.OnModal("InputForm", [this, tolerance](ui::Form& box) {
            // The prompt and the offered 0.10 are checked before the box is overwritten, so each
            // test that uses these steps also guards the default.
            EXPECT_EQ(static_cast<ui::TInputForm&>(box).Prompt.Caption(), "Разлики от:");
            EXPECT_EQ(static_cast<ui::TInputForm&>(box).Value.Text(), "0.10");
            driver_.SetText(*box.FindControl("Value"), tolerance);
            driver_.Click(*box.FindControl("OKBtn"));
        });
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
    // Joins the December 2024 records of set 1021 in order of NStat, each as
    // number:debit>credit/analytic=amount, for example 1:603>2413/74=100.00. With no records
    // group_concat gives null, which the callers compare as an empty text.
    std::string Set1021() {
        return Value("SELECT group_concat(NStat || ':' || SmDt || '>' || SmKt || '/' || KtAn2 || "
                     "'=' || printf('%.2f', SumDt), ' ') FROM (SELECT * FROM DBSys.MesO WHERE "
                     "Godina = 2024 AND Mesec = 12 AND NInf = '1021' ORDER BY NStat)")
            .AsString();
    }
};

// An asset in service since 2022: the accumulated tax depreciation of 2022 (11 months) and 2023
// from the engine, then 250.00 a month.
TEST_P(TaxPlan, TheYearAfterTwoYearsOfTaxDepreciation) {
    // Depreciation starts the month after putting into service, so 2022 has 11 months. A month is
    // 10000 x 30 / 100 / 12 = 250.00; 11 x 250 + 12 x 250 = 5750.00 is accumulated by the start of
    // 2024, leaving 4250.00. The year adds 3000.00, which gives 8750.00 and 1250.00 at its end.
    Asset("71", "2022-01-01", 10000, 2);
    Rate(2, 30, 2022);
    auto t = Plan(2024);
    ASSERT_TRUE(t);
    Texts fields = {"INV_N", "NG_am_st", "NG_bal_st", "NormaInt", "Otc_st"};
    for (const auto& m : Months())
        fields.push_back(m);
    fields.insert(fields.end(), {"GObst_st", "KG_am_st", "KG_bal_st"});
    EXPECT_EQ(Rows(t.get(), fields),
              (Texts{"71|5750.00|4250.00|30.00|10000.00|250.00|250.00|250.00|250.00|250.00|250.00|"
                     "250.00|250.00|250.00|250.00|250.00|250.00|3000.00|8750.00|1250.00"}));
}

// Written off on 20.05: four months and no accumulated depreciation at the end; "Без
// отписаните" drops only the asset written off in an earlier year.
TEST_P(TaxPlan, AWriteOffEndsTheMonthsAndTheFilterKeepsTheYearsWriteOffs) {
    Asset("72", "2020-01-01", 12000, 3, "2024-05-20");
    Asset("75", "2020-01-01", 12000, 3, "2023-06-30");
    // At 10 % a month is 12000 x 10 / 100 / 12 = 100.00. Asset 72 leaves in May, a month that no
    // longer counts, so January to April give 400.00.
    Rate(3, 10);
    Balance("72", 12000, 0);
    auto t = Plan(2024);
    Texts fields = {"INV_N"};
    for (const auto& m : Months())
        fields.push_back(m);
    fields.insert(fields.end(), {"GObst_st", "KG_am_st", "KG_bal_st"});
    EXPECT_EQ(Rows(t.get(), fields),
              (Texts{"72|100.00|100.00|100.00|100.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                     "400.00|0.00|12000.00",
                     "75|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                     "0.00"}));
    // Without the filter asset 75 still has a row, filled with zeros; with it only 72 is left,
    // because its write-off falls in the plan's own year.
    EXPECT_EQ(Rows(Plan(2024, false, true).get(), {"INV_N"}), (Texts{"72"}));
}

// An increase of 2400.00 in July on 8000.00 at 15 %: from July 15 × 10400 / 100 / 12 = 130.00,
// the tax-depreciable value with it and the increase's text on the row.
TEST_P(TaxPlan, AnIncreaseRaisesTheMonthlyAmountFromItsMonth) {
    Asset("76", "2022-01-01", 8000, 4);
    // January to June stay at 8000 x 15 / 100 / 12 = 100.00. Otc_st is one figure for the whole
    // row and already shows 10400.00, though the increase comes only in July.
    Rate(4, 15, 2022);
    Exec("INSERT INTO DBKart.DA_Dobavki (Godina, Inv_N, M7, Dap_DSC) VALUES (2024, '76', 2400, "
         "'07.2024 реконструкция')");
    auto t = Plan(2024);
    Texts fields = {"Otc_st"};
    for (const auto& m : Months())
        fields.push_back(m);
    fields.push_back("DAP_DSC");
    EXPECT_EQ(Rows(t.get(), fields),
              (Texts{"10400.00|100.00|100.00|100.00|100.00|100.00|100.00|130.00|130.00|130.00|"
                     "130.00|130.00|130.00|07.2024 реконструкция"}));
}

// Put into service in the year: nothing up to its month, then capped at the value.
TEST_P(TaxPlan, TheYearOfPuttingIntoServiceStartsAfterItsMonthAndStopsAtTheValue) {
    Asset("77", "2024-09-15", 300, 2);
    // Only the rate of 2024 is needed, as no earlier year has depreciation to accumulate. A month
    // is 300 x 100 / 100 / 12 = 25.00 and October to December count, which makes 75.00. PStoin
    // reads 0.00 because the asset was not yet in service when the year began.
    Rate(2, 100, 2024, 2024);
    auto t = Plan(2024);
    Texts fields = {"PStoin", "NG_am_st"};
    for (const auto& m : Months())
        fields.push_back(m);
    fields.push_back("GObst_st");
    EXPECT_EQ(Rows(t.get(), fields),
              (Texts{"0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|25.00|25.00|25.00|"
                     "75.00"}));
    // The smaller value shows the rounding: 40 / 12 is 3.333 and comes out as 3.34. The year is
    // the sum of the rounded months, 3 x 3.34 = 10.02, and not a rounding of 10.00.
    Exec("UPDATE DBKart.DA_DanDanni SET PStoin = 40 WHERE INV_N = '77'");
    t = Plan(2024);
    EXPECT_EQ(Rows(t.get(), {"m10", "m11", "m12", "GObst_st"}), (Texts{"3.34|3.34|3.34|10.02"}));
    // With a residual value of 35 only 40 - 35 = 5.00 may be depreciated. The monthly amount is
    // still worked out from the full 40, so October takes 3.34, November the remaining 1.66 and
    // December nothing.
    Exec("UPDATE DBKart.DA_DanDanni SET Likvid = 35 WHERE INV_N = '77'");
    t = Plan(2024);
    EXPECT_EQ(Rows(t.get(), {"m10", "m11", "m12", "GObst_st"}), (Texts{"3.34|1.66|0.00|5.00"}));
}

// The revaluation reserve: minus the reserve account's balance under the balance account and
// the asset, at the month asked, or at the write-off's month of the year.
TEST_P(TaxPlan, TheReserveIsReadAtTheMonthAskedOrAtTheWriteOff) {
    Asset("71", "2022-01-01", 10000, 2);
    Asset("72", "2022-01-01", 10000, 2, "2024-05-20");
    Rate(2, 30, 2022);
    // The update has no condition and reaches the assets already inserted, so it has to follow
    // both Asset calls.
    Exec("UPDATE DBKart.DA_Main SET RezSmetka = '122'");
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, KtM3) VALUES "
         "(2024, '122', '2041', '71', 'Z1', 0, 500, 100), (2024, '122', '2041', '72', 'Z1', 0, "
         "300, 50)");
    // Calls the server directly because Plan always asks for month 1, and here the month is what
    // changes.
    const auto reserve = [&](int month) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found = common::ConnectedServer().TaxDepreciationPlan(2024, month, "", false,
                                                                         false, stream, size, idx);
        return Rows(Load(found, stream, size).get(), {"INV_N", "PRSmetka", "PRezerv"});
    };
    // Asset 71 shows its opening 500.00 at month 1 and 500 + 100 = 600.00 at month 4, once the
    // credit of March is in. Asset 72 is read at its write-off in May whichever month is asked, so
    // it shows 300 + 50 = 350.00 both times.
    EXPECT_EQ(reserve(1), (Texts{"71|122|500.00", "72|122|350.00"}));
    EXPECT_EQ(reserve(4), (Texts{"71|122|600.00", "72|122|350.00"}));
}

// "Без нулева аморт. стойуност" drops an asset of an earlier year fully depreciated for tax.
TEST_P(TaxPlan, TheZeroFilterDropsTheFullyDepreciated) {
    Asset("71", "2022-01-01", 10000, 2);
    Asset("78", "2015-01-01", 1000, 2);
    // The accumulated amount now equals the tax value of 1000, so nothing is left to depreciate:
    // the year gives 0.00 and the filter can drop the asset.
    Exec("UPDATE DBKart.DA_DanDanni SET Amort = 1000 WHERE INV_N = '78'");
    Rate(2, 30, 2022);
    EXPECT_EQ(Rows(Plan(2024).get(), {"INV_N", "Otc_st", "NG_am_st", "GObst_st"}),
              (Texts{"71|10000.00|5750.00|3000.00", "78|1000.00|1000.00|0.00"}));
    EXPECT_EQ(Rows(Plan(2024, true).get(), {"INV_N"}), (Texts{"71"}));
}

// With setting 4.901.779.4 the real date of putting into service counts: an asset carried on
// the register from March 2024 but in use since January 2023 depreciates all of 2024.
TEST_P(TaxPlan, TheRealDateOfPuttingIntoServiceCountsWithItsSetting) {
    Asset("79", "2024-03-01", 1200, 2);
    Exec("UPDATE DBKart.DA_DanDanni SET RealDatePV = '2023-01-01' WHERE INV_N = '79'");
    Rate(2, 30, 2023);
    const Texts fields = {"DataPV", "NG_am_st", "m1", "m3", "m4", "m12", "GObst_st", "OtchST_KG"};
    // By the register date the months run from April: 9 x 30.00 = 270.00, with 1200 x 30 / 100 /
    // 12 = 30.00 a month and nothing accumulated before.
    EXPECT_EQ(Rows(Plan(2024).get(), fields),
              (Texts{"01.03.2024|0.00|0.00|0.00|30.00|30.00|270.00|0.00"}));
    // Here the setting is switched on with '1', while the test of the tax data window writes
    // 'True'; both texts have to count as on.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, "
         "901, 779, 4, '1')");
    // By the real date 2023 has 11 months, 330.00, and 2024 all twelve, 360.00. DataPV still
    // prints the register's date, so the column alone does not tell which date was used.
    EXPECT_EQ(Rows(Plan(2024).get(), fields),
              (Texts{"01.03.2024|330.00|30.00|30.00|30.00|30.00|360.00|1200.00"}));
}

// The rates and the increases are read once for the build, not per asset.
TEST_P(TaxPlan, TheRatesAndIncreasesAreReadOnce) {
    // Several assets are needed for the count to mean anything: with a single one, reading per
    // asset and reading once would both give 2.
    for (int i = 0; i < 5; ++i)
        Asset("8" + std::to_string(i), "2022-01-01", 1000, 2);
    Rate(2, 30, 2022);
    auto db = Server().OpenFirm();
    int reads = 0;
    // The rows are built directly on the firm's database, without the server method, because the
    // counter of reads is a parameter of this function.
    auto t = TaxDepreciationPlanRows(*db, {2024, 1, "", false, false}, &reads);
    EXPECT_EQ(t->RecordCount(), 5);
    EXPECT_EQ(reads, 2);
}

// A year without group rates is refused with the report's message, shown with the error icon.
TEST_P(TaxPlan, AYearWithoutRatesIsRefused) {
    Asset("71", "2022-01-01", 10000, 2);
    // The rates stop at 2023, so the year of the plan itself has none.
    Rate(2, 30, 2022, 2023);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // The refusal is checked twice: here as the exception that leaves the server method, and below
    // as the message that the report makes of it.
    try {
        common::ConnectedServer().TaxDepreciationPlan(2024, 1, "", false, false, stream, size, idx);
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Не са заредени Данъчни проценти за 2024 година"),
                  std::string::npos)
            << e.what();
    }
    AnswerPlanSteps();
    // This answer stands after the plan's steps because the refusal comes only when the rows are
    // built. No pending answers afterwards means that each step was asked and the message shown.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunTaxDepreciationPlanReport("383. Данъчен амортизационен план", 0, 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_NE(driver_.LastMessage().find("Не са заредени Данъчни проценти за 2024 година"),
              std::string::npos)
        << driver_.LastMessage();
    // The information window must be gone after a refusal as well, or it would stay over the
    // program.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The plan from its steps, by account, with the increase column of a year after 2007.
TEST_P(TaxPlan, ThePlanFromItsStepsPrintsItsLines) {
    Asset("71", "2022-01-01", 10000, 2);
    Rate(2, 30, 2022);
    AnswerPlanSteps();
    testkit::PreviewPages pages;
    std::string caption;
    // The catcher is set before the report runs, since the preview opens within that call. It
    // keeps the pages for the checks that follow and hands over the window's caption.
    testkit::CatchPreviewPages(driver_, pages, &caption);
    RunTaxDepreciationPlanReport("383. Данъчен амортизационен план", 0, 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(caption, "Данъчен амортизационен план");
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleL"), (Texts{"ДАНЪЧЕН АМОРТИЗАЦИОНЕН ПЛАН"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "YearL"), (Texts{"за 2024 г."}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Head3"),
              (Texts{"Месец и обстоятелства за корекция в ДАПл"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell0"), (Texts{"71"}));
    // One detail line is printed for the one asset, with the same 250.00 a month as in the test of
    // the rows.
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell9"), (Texts{"250.00"})); // m1
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell8"), (Texts{"30%"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1").size(), 1u);
    // The mode is part of the file name, so the picture of the second run does not replace that of
    // the first.
    report::SavePagePng(*pages, 0,
                        reporttest::OutputDir() + "/asset_tax_plan_" +
                            (Local() ? "local" : "server") + ".png");
}

// Print kind 3 groups by the asset group in group order; kinds 2 and 3 print no detail line.
TEST_P(TaxPlan, ThePrintByGroupsBreaksOnTheAssetGroup) {
    // The lower inventory number gets the later group on purpose: a print left in the order of the
    // numbers would show G2 first and fail the check.
    Asset("71", "2022-01-01", 10000, 2, "", "G2");
    Asset("72", "2022-01-01", 10000, 2, "", "G1");
    Rate(2, 30, 2022);
    AnswerPlanSteps(3);
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    RunTaxDepreciationPlanReport("383", 0, 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1"),
              (Texts{"Група: G1 - Машини", "Група: G2 - Сгради"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "FooterExpr1"),
              (Texts{"Общо за група: G1 - Машини", "Общо за група: G2 - Сгради"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell0"), Texts{});

    // Kind 2 groups by the balance account. Both assets belong to 2041, so there is one heading,
    // and the total is 2 x 3000.00 = 6 000.00.
    AnswerPlanSteps(2);
    testkit::CatchPreviewPages(driver_, pages);
    RunTaxDepreciationPlanReport("383", 0, 0);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell0"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1"), (Texts{"Сметка: 2041 - Машини"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Sum21"), (Texts{"6 000.00"}));
}

// 3/370/384 and 2/894/896 have nothing to present: they ask nothing and say so.
TEST_P(TaxPlan, TheFeaturesWithoutAPresentationSaySo) {
    // The count is taken before the calls, so that the check below can prove exactly one message
    // for each of them.
    const auto shown = driver_.Messages().size();
    RunTaxDepreciationPlanReport("384. Данъчен амортизационен план - преглед", 1, 0);
    EXPECT_EQ(driver_.LastMessage(), "Справката не е налична.");
    RunTaxDepreciationPlanReport("", 0, 2008);
    EXPECT_EQ(driver_.LastMessage(), "Обработката не е налична.");
    EXPECT_EQ(driver_.Messages().size(), shown + 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Accounting 1200.00 against tax 1200.30 lies within 0.5 and prints 0.00; 900.00 against
// 1000.00 prints -100.00; the account's total sums the printed differences.
TEST_P(TaxPlan, TheDifferencesWithinTheTolerancePrintAsZero) {
    Asset("73", "2022-01-01", 12003, 5);
    Asset("74", "2022-01-01", 10000, 5);
    Rate(5, 10, 2022);
    // The tax side comes from the rate, 12003 x 10 / 100 = 1200.30 and 10000 x 10 / 100 = 1000.00;
    // the accounting side is what is credited in the ledger, 1200 and 900.
    Balance("73", 12003, 1200);
    Balance("74", 10000, 900);
    auto t = Differences(2024, 0.5);
    // Razlika is accounting less tax. For 73 that is -0.30, within 0.5 and so put to 0.00, while
    // DanAmortiz keeps its true 1200.30. For 74 it is -100.00.
    EXPECT_EQ(Rows(t.get(), {"Smetka", "Inv_N", "Otc_st", "Amortiz_st", "DanNorma", "SchNorma",
                             "DanAmortiz", "SchAmortiz", "Razlika"}),
              (Texts{"2041|73|12003.00|12003.00|10.00|10.00|1200.30|1200.00|0.00",
                     "2041|74|10000.00|10000.00|10.00|10.00|1000.00|900.00|-100.00"}));

    // The same data now go through the questions and the print, with the tolerance typed as text.
    AnswerDifferenceSteps("2024", "0.5");
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    // The year chosen in the first step is returned when the report is built; a cancelled step
    // gives 0 instead.
    EXPECT_EQ(BuildDepreciationDifferences("385. Счетоводни и данъчни амортизации", true), 2024);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(caption, "Счетоводни и данъчни амортизации");
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleL"), (Texts{"СЧЕТОВОДНИ И ДАНЪЧНИ АМОРТИЗАЦИИ"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell8"), (Texts{"0.00", "-100.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell4"), (Texts{"10.00%", "10.00%"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1"), (Texts{"Сметка: 2041"}));
    // The totals are -100.00 and not -100.30, since the difference put to zero adds nothing.
    EXPECT_EQ(testkit::PrintedTexts(pages, "FooterSum1_8"), (Texts{"-100.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Sum8"), (Texts{"-100.00"}));
    report::SavePagePng(*pages, 0,
                        reporttest::OutputDir() + "/asset_depreciation_differences_" +
                            (Local() ? "local" : "server") + ".png");
}

// A tolerance that is no number or negative is refused and asked again; a cancelled step
// returns 0 and builds nothing.
TEST_P(TaxPlan, ABadToleranceIsAskedAgainAndCancelBuildsNothing) {
    // The year is answered once only: after a bad tolerance the report returns to the tolerance
    // and not to its first step.
    testkit::AnswerYear(driver_, "2024");
    // Each bad value needs two answers, one for the box and one for the message, before the box
    // opens again. Neither the text that is no number nor the negative one may pass.
    for (const char* bad : {"абв", "-1"}) {
        driver_.OnModal("InputForm", [this, bad](ui::Form& box) {
            driver_.SetText(*box.FindControl("Value"), bad);
            driver_.Click(*box.FindControl("OKBtn"));
        });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    driver_.OnModal("InputForm", driver_.PressButton("CancelBtn"));
    EXPECT_EQ(BuildDepreciationDifferences("385", true), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The last message is still that of the bad value, so the cancelling adds none of its own.
    EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The correction month: a catch-up posting of 500 in March before 100 in April counts as three
// months (lowered by 500 - 3 x 100); a whole value credited in March counts as none. A setting
// outside 0..12 is read as 0 with a message.
TEST_P(TaxPlan, TheCorrectionMonthReplacesTheCatchUpPosting) {
    Asset("78", "2020-01-01", 2400, 5);
    Asset("79", "2020-01-01", 600, 5);
    Rate(5, 10);
    // Asset 78 has 500 in March and 100 in both April and May, 700 in all. Asset 79 has its whole
    // value of 600 credited in March and nothing after it.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, KtM3, KtM4, "
         "KtM5) VALUES (2024, '2041', '78', 'Z1', 'M1', 2400, 0, 0, 0, 0), (2024, '2413', '2041', "
         "'78', 'Z1', 0, 0, 500, 100, 100), (2024, '2041', '79', 'Z1', 'M1', 600, 0, 0, 0, 0), "
         "(2024, '2413', '2041', '79', 'Z1', 0, 0, 600, 0, 0)");
    const auto sch = [&](int ms) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found =
            common::ConnectedServer().DepreciationDifferences(2024, 0.1, ms, stream, size, idx);
        return Rows(Load(found, stream, size).get(), {"Inv_N", "SchAmortiz"});
    };
    // With correction month 0 the credits are summed as they stand.
    EXPECT_EQ(sch(0), (Texts{"78|700.00", "79|600.00"}));
    // With month 3 the 500 of asset 78 becomes three months at April's 100, so 700 - (500 - 300) =
    // 500.00. For 79 the posting equals the whole value of 600 and is left out, which gives 0.00.
    EXPECT_EQ(sch(3), (Texts{"78|500.00", "79|0.00"}));

    // The value 13 is the first one above the allowed range.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, "
         "901, 779, 3, '13')");
    AnswerDifferenceSteps("2024", "0.10");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    std::unique_ptr<data::MemTable> rows;
    // This form of the call hands the rows back and opens no preview, so no pages are caught. The
    // rows equal those of month 0, which shows that the bad setting was replaced and the report
    // carried on.
    EXPECT_EQ(BuildDepreciationDifferences("385", false, rows), 2024);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Невалидна настройка 4.901.779.3 - приема се 0.");
    EXPECT_EQ(Rows(rows.get(), {"Inv_N", "SchAmortiz"}), (Texts{"78|700.00", "79|600.00"}));
}

// Through the ledger's 2/893/895: the dialog lists only the asset with a difference, chosen;
// "Генериране на месечни данни" writes its two records, "Отказ / Изход" writes nothing.
TEST_P(TaxPlan, TheLedgersGenerationChoosesInTheDialog) {
    // Asset 73 has 12000 x 10 / 100 = 1200.00 on both sides and so must not reach the dialog.
    // Asset 74 has 900.00 against 1000.00 and is the one row expected.
    Asset("73", "2022-01-01", 12000, 5);
    Asset("74", "2022-01-01", 10000, 5);
    Rate(5, 10, 2022);
    Balance("73", 12000, 1200);
    Balance("74", 10000, 900);
    common::CurrentSession().AmountMask = "0.00";
    // Queues one whole run: the year, the tolerance, the confirmation and the dialog. The checks
    // inside the dialog are repeated in both runs, so the second must also find the row chosen
    // again.
    const auto steps = [&](bool generate) {
        AnswerDifferenceSteps("2024", "0.10");
        driver_.OnModal("CorectAmort_Frm", [this, generate](ui::Form& f) {
            auto& dlg = static_cast<TCorectAmort_Frm&>(f);
            EXPECT_EQ(dlg.DBGrid1.RowCount(), 1);
            EXPECT_EQ(dlg.DBGrid1.FieldTextAt(0, "Inv_N"), "74");
            EXPECT_TRUE(dlg.DanSchAmort.FieldByName("SFl").AsBoolean());
            EXPECT_EQ(dlg.dif.Caption(), "100.00");
            // Selecting the cell turns the tick over, so it is done twice to leave the row chosen
            // before either button is pressed.
            dlg.DBGrid1.UserSelectCell(1, 0); // unticked
            EXPECT_FALSE(dlg.DanSchAmort.FieldByName("SFl").AsBoolean());
            dlg.DBGrid1.UserSelectCell(1, 0); // and ticked again
            driver_.Click(generate ? dlg.BitBtn1 : dlg.BitBtn2);
        });
    };
    // The refused run comes first, while the set is still empty; after a generation the check
    // could not tell "wrote nothing" from "left the old records".
    steps(false);
    ledger::GenerateDepreciationDifferences();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Set1021(), "");
    steps(true);
    ledger::GenerateDepreciationDifferences();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(),
              "Генерирането приключи успешно!\r\n12.2024 Вид месечни данни 1021");
    // The accounts are those given in Asset: the first record debits 603 and credits 2413 for
    // asset 74, the second debits 609 and credits 603. Both carry the full 100.00, without the
    // sign that the report would print.
    EXPECT_EQ(Set1021(), "1:603>2413/74=100.00 2:609>603/99=100.00");
}

// The number of rows is a static calculation that needs no firm or session, so this test stands
// outside the fixture and is not repeated for the two modes. A body too low for a single row gives
// 0 and not a negative number.
TEST(TaxPlanDialog, ABodyOf200PixelsShowsFiveRows) {
    EXPECT_EQ(TCorectAmort_Frm::RowsForBody(200), 5);
    EXPECT_EQ(TCorectAmort_Frm::RowsForBody(38), 0);
}

PELVA_BOTH_MODES(TaxPlan);

} // namespace tax_plan_test
} // namespace assets
