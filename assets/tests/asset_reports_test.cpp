// The fixed-asset reports in both modes: the inventory book's rows and its layout from the steps,
// the summary plans over the chosen year's balances, the assets whose depreciation ends in the
// month, the inventory list, and the balance entries of information 1234.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AssetReports.h"
#include "assets/tests/ReportRowTexts.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/Output.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TRazrezInfoForm.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/YearMonthAnswers.h"

namespace assets {
namespace asset_reports_test {

using Texts = std::vector<std::string>;

// The helpers fall into two groups: Asset and Balance fill the card and the ledger, the others
// call the server and turn its rows into texts. Tests give the card and the ledger different
// places or values on purpose, to show which of the two a report reads.
class AssetReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        // The working year stays 2024, so a plan asked for 2025 shows that the year argument
        // counts and not the session.
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        // Rows already present under these keys are kept. The names come back in the printed group
        // headings, such as "МОЛ: M7 - Иван Иванов".
        Exec("INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('Z1', 'Цех 1'), "
             "('Z2', 'Цех 2');"
             "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('M7', 'Иван Иванов'), "
             "('M8', 'Петър Петров');"
             "INSERT OR IGNORE INTO DBKart.DA_Gr (Id, Text_Text) VALUES ('G1', 'Машини'), "
             "('G2', 'Инструменти');");
    }
    // An asset in service with its rates.
    void Asset(const std::string& inv, const std::string& name, const std::string& unit,
               const std::string& person, const std::string& group, const std::string& pv, int srok,
               const std::string& rates, const std::string& otp = "") {
        // The year of putting into service is cut from the first four characters of the date, so
        // pv must be written as yyyy-mm-dd. An empty otp is stored as NULL, an asset still held.
        // The rates are one text with "@@" between the years. The accounts are fixed: 2041 for the
        // value and 2413 for the depreciation.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, Gr, "
             "Data_PV, Godina_PV, Data_OTP, Broi, DanNormaID) VALUES ('" +
             inv + "', '" + name + "', '" + unit + "', '" + person + "', '2041', '2413', '" +
             group + "', '" + pv + "', " + pv.substr(0, 4) + ", " +
             (otp.empty() ? "NULL" : "'" + otp + "'") +
             ", 1, NULL);"
             "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('" +
             inv + "', " + std::to_string(srok) + ", '" + rates + "', 1)");
    }
    // The value and the depreciation of an asset in a year: the opening and a month's turnover.
    void Balance(int year, const std::string& inv, const std::string& unit,
                 const std::string& person, double value, double depreciation,
                 double marchDepreciation = 0) {
        // Writes two ledger rows whose keys are laid out differently: under 2041 the asset is An1,
        // followed by unit and person; under 2413 An1 is the value account, An2 the asset and An3
        // the unit, with no person. Value opens on the debit side and depreciation on the credit
        // side. With 1900 and 100 the depreciation is 1900.00 up to February and 2000.00 from
        // March.
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, KtM3) "
             "VALUES (" +
             std::to_string(year) + ", '2041', '" + inv + "', '" + unit + "', '" + person + "', " +
             std::to_string(value) + ", 0, 0), (" + std::to_string(year) + ", '2413', '2041', '" +
             inv + "', '" + unit + "', 0, " + std::to_string(depreciation) + ", " +
             std::to_string(marchDepreciation) + ")");
    }
    std::unique_ptr<data::MemTable> Load(bool found, std::unique_ptr<data::Stream>& stream,
                                         std::int64_t size) {
        return reporttests::LoadRows(found, stream, size);
    }
    // Gives one text per row with the fields joined by "|", so an expected list checks the values
    // and the order of the rows together.
    Texts Rows(data::MemTable* t, const Texts& fields) { return reporttests::RowTexts(t, fields); }
    // Year, month, sNul and unit vary between the tests; the other filters stay empty. The result
    // keeps the order in which the server returned the rows.
    Texts Book(int year, int month, int sNul, const std::string& unit = "") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found = common::ConnectedServer().InventarnaKniga(
            year, month, sNul, 1, "", "", "", "", "", "", unit, "", stream, size, idx);
        auto t = Load(found, stream, size);
        return Rows(t.get(), {"INV_N", "Zveno", "Mol", "PStoin", "Nabr_amort", "Ostat", "Norma"});
    }
    // Returns the table and not texts, because the tests read different columns of the same plan.
    // The kind is the report's number, 372 or 373.
    std::unique_ptr<data::MemTable> Plan(int year, int kind) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found =
            common::ConnectedServer().SummaryDepreciationPlan(year, kind, stream, size, idx);
        return Load(found, stream, size);
    }
    // Mes_st is the amount of the asked month and Obsto the depreciation after it, so 1150.00 and
    // 50.00 give 1200.00.
    Texts Ending(int year, int month) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found =
            common::ConnectedServer().DepreciationEndingRows(year, month, stream, size, idx);
        auto t = Load(found, stream, size);
        return Rows(t.get(), {"I_N", "Otch", "Natrup", "Mes_st", "Obsto"});
    }
    std::string Records1234() {
        // Puts the stored entries of March 2024 into one line, each as number:group
        // debit=sum>credit=sum, ordered by NStat. With no entries group_concat gives NULL, which
        // the tests read as an empty text.
        return Value("SELECT group_concat(r, ' | ') FROM (SELECT NStat || ':' || GroupInf || ' ' "
                     "|| SmDt || '/' || DtAn1 || '/' || DtAn2 || '/' || DtAn3 || '=' || "
                     "printf('%.2f', SumDt) || '>' || SmKt || '/' || KtAn1 || '/' || KtAn2 || "
                     "'/' || KtAn3 || '=' || printf('%.2f', SumKt) AS r FROM DBSys.MesO WHERE "
                     "Godina = 2024 AND Mesec = 3 AND NInf = '1234' ORDER BY NStat)")
            .AsString();
    }
};

// Full inventory numbers: two assets that share their first ten characters stay apart; the
// value and location come from the ledger at the month's end; SNul 2 keeps the worn-out ones.
TEST_P(AssetReports, TheInventoryBookTakesTheMonthsBalancesByTheFullKeys) {
    Asset("1234567890A", "Преса А", "Z1", "M7", "G1", "2023-02-01", 5, "20@@20@@20@@20@@20");
    Asset("1234567890B", "Преса Б", "Z1", "M7", "G1", "2023-02-01", 5, "20@@20@@20@@20@@20");
    // At 25 % over four years this asset reaches its full value in March through the turnover
    // given below, which makes it the worn-out one.
    Asset("72", "Фреза", "Z2", "M8", "G2", "2022-01-15", 4, "25@@25@@25@@25");
    // Written off on the last day of March: it is missing from March's book although the ledger
    // still carries its 900.00.
    Asset("73", "Кран", "Z1", "M7", "G1", "2022-01-15", 4, "25", "2024-03-31");
    // The opening 100.00 and March's 10.00 make 110.00, which leaves 390.00 of 500.00.
    Balance(2024, "1234567890A", "Z1", "M7", 500, 100, 10);
    Balance(2024, "1234567890B", "Z2", "M8", 700, 0); // moved to Z2/M8 in the ledger
    Balance(2024, "72", "Z2", "M8", 2000, 1900, 100);
    Balance(2024, "73", "Z1", "M7", 900, 0);
    // With sNul 1 the worn-out "72" stays in the list beside the assets that still have a value.
    EXPECT_EQ(Book(2024, 3, 1), (Texts{"1234567890A|Z1|M7|500.00|110.00|390.00|20.00",
                                       "1234567890B|Z2|M8|700.00|0.00|700.00|20.00",
                                       "72|Z2|M8|2000.00|2000.00|0.00|25.00"}));
    // February must not take in March's turnover: 1900.00 is depreciated and 100.00 is left.
    EXPECT_EQ(Book(2024, 2, 1)[2], "72|Z2|M8|2000.00|1900.00|100.00|25.00");
    EXPECT_EQ(Book(2024, 3, 2), (Texts{"72|Z2|M8|2000.00|2000.00|0.00|25.00"}));
    // The unit filter looks at the ledger's place. The card of "1234567890B" says Z1, yet it is
    // found under Z2.
    EXPECT_EQ(Book(2024, 3, 1, "Z2"), (Texts{"1234567890B|Z2|M8|700.00|0.00|700.00|20.00",
                                             "72|Z2|M8|2000.00|2000.00|0.00|25.00"}));
}

// 372 reads the balances of the chosen year, not the working one: "61" put into service on
// 15.02.2024 at 3600.00 and 20 %, with 600.00 of depreciation opening 2025.
TEST_P(AssetReports, TheSummaryPlanUsesTheBalancesOfTheChosenYear) {
    Asset("61", "Машина", "Z1", "M7", "G1", "2024-02-15", 5, "20@@20@@20@@20@@20");
    Balance(2024, "61", "Z1", "M7", 3600, 0);
    // The 600.00 equals ten months of 60.00, March to December 2024, so the two years agree with
    // each other.
    Balance(2025, "61", "Z1", "M7", 3600, 600);
    auto t = Plan(2025, 372);
    ASSERT_TRUE(t);
    // 20 % of 3600.00 is 720.00 a year and 60.00 a month. The opening 600.00 grows to 1320.00, and
    // 2280.00 remains.
    EXPECT_EQ(Rows(t.get(), {"INV_N", "Otc_st", "NG_am_st", "Norma", "m1", "m12", "GObst_st",
                             "KG_am_st", "KG_bal_st"}),
              (Texts{"61|3600.00|600.00|20.00|60.00|60.00|720.00|1320.00|2280.00"}));
    // In 2024, the year of putting into service: nothing in February, full months after.
    t = Plan(2024, 372);
    // Ten full months make 600.00, so the closing value is 3600.00 less 600.00, which is 3000.00.
    ASSERT_TRUE(t);
    EXPECT_EQ(Rows(t.get(), {"m2", "m3", "GObst_st", "KG_bal_st"}),
              (Texts{"0.00|60.00|600.00|3000.00"}));
}

// Beyond the last year with balances the years between are projected with the rate as stored:
// 12.5 % of 1200.00 is 150.00 a year, not 144.00; the last month of the plan gets the rest.
TEST_P(AssetReports, TheProjectionKeepsTheRateAsStoredAndTheLastMonthTakesTheRest) {
    // Put into service in December 2023, so 2024 is a full year of twelve months at 12.50. The
    // rate has a fraction on purpose: cut to 12 it would give 144.00.
    Asset("65", "Стелаж", "Z1", "M7", "G1", "2023-12-10", 8,
          "12.5@@12.5@@12.5@@12.5@@12.5@@12.5@@"
          "12.5@@12.5");
    // Five rates of 25 % add up to more than the whole value, so what stops the depreciation here
    // is the value left and not the end of the rates.
    Asset("66", "Мотокар", "Z1", "M7", "G1", "2020-01-10", 5, "25@@25@@25@@25@@25");
    Balance(2024, "65", "Z1", "M7", 1200, 0);
    Balance(2024, "66", "Z1", "M7", 1200, 1150);
    // No balances are entered for 2025, so its opening is projected from 2024: "65" goes from 0 to
    // 150.00, and "66" from 1150.00 to its full 1200.00, after which its months are zero.
    auto t = Plan(2025, 372);
    ASSERT_TRUE(t);
    EXPECT_EQ(Rows(t.get(), {"INV_N", "NG_am_st", "Norma", "m1", "GObst_st"}),
              (Texts{"65|150.00|12.50|12.50|150.00", "66|1200.00|25.00|0.00|0.00"}));
    t = Plan(2024, 372);
    // "66" has 50.00 left at 25.00 a month: January and February use it up and March is zero.
    EXPECT_EQ(Rows(t.get(), {"INV_N", "m1", "m2", "m3", "GObst_st"}),
              (Texts{"65|12.50|12.50|12.50|150.00", "66|25.00|25.00|0.00|50.00"}));
    // 373: the year's posted depreciation, and a twelfth of it a month.
    Exec("UPDATE DbSysA.S_AMS_A SET KtM3 = 24 WHERE Smetka = '2413' AND An2 = '65'");
    // Plan 373 reads what was posted and not the rate. The update selects by An2, where a 2413 row
    // keeps the asset. The 24.00 gives 2.00 a month and leaves 1176.00; "66" has nothing posted
    // and keeps its 50.00.
    t = Plan(2024, 373);
    EXPECT_EQ(Rows(t.get(), {"INV_N", "GObst_st", "GMes_st", "KG_bal_st"}),
              (Texts{"65|24.00|2.00|1176.00", "66|0.00|0.00|50.00"}));
}

// 374: "62" with 50.00 left and 80.00 a month ends in the month; "63" with 200.00 left does not;
// in January the values are the year's opening.
TEST_P(AssetReports, TheAssetsWhoseDepreciationEndsInTheMonth) {
    // 80 % of 1200.00 is 960.00 a year, or 80.00 a month.
    Asset("62", "Компютър", "Z1", "M7", "G1", "2022-01-10", 3, "80@@80@@80");
    Asset("63", "Принтер", "Z1", "M7", "G1", "2022-01-10", 3, "80@@80@@80");
    Balance(2024, "62", "Z1", "M7", 1200, 1150);
    Balance(2024, "63", "Z1", "M7", 1200, 1000);
    // The month's amount is cut to what is left, 50.00 and not 80.00, so the total stops at the
    // value of 1200.00. No turnover is entered for January to March, hence the same figures in
    // April and in January.
    EXPECT_EQ(Ending(2024, 4), (Texts{"62|1200.00|1150.00|50.00|1200.00"}));
    EXPECT_EQ(Ending(2024, 1), (Texts{"62|1200.00|1150.00|50.00|1200.00"}));
    // An asset listed in DA_Izkl is left out of the report even though its figures still meet the
    // condition.
    Exec("INSERT INTO DBSys.DA_Izkl (INV_N) VALUES ('62')");
    EXPECT_EQ(Ending(2024, 4), Texts{});
}

// 993: "460" debit against the balance account and the depreciation account against "460",
// the set replaced when run again; refused by the chart while 460 is not in it.
TEST_P(AssetReports, TheBalanceEntriesReplaceTheMonthsSet) {
    // The opening 1400.00 and March's 100.00 below give the 1500.00 of the second entry.
    Asset("64", "Багер", "Z1", "M7", "G1", "2022-01-10", 5, "20@@20@@20@@20@@20");
    // Written off before March, so its 900.00 in the ledger must give no entry.
    Asset("67", "Камион", "Z1", "M7", "G1", "2022-01-10", 5, "20", "2024-02-28");
    Balance(2024, "64", "Z1", "M7", 4000, 1400, 100);
    Balance(2024, "67", "Z1", "M7", 900, 0);
    std::int32_t written = 0;
    std::string why;
    // The refusal can be tested only while the chart lacks 460. Whichever way this goes, 460 is in
    // the chart when the loop starts.
    if (Value("SELECT COUNT(*) FROM DBPelva.MS WHERE Ms_id = '460'").AsInteger() == 0) {
        EXPECT_FALSE(
            common::ConnectedServer().BuildAssetBalanceEntries(2024, 3, "2041", "", written, why));
        EXPECT_NE(why.find("460"), std::string::npos) << why;
        // A refused run must leave no part of the set behind.
        EXPECT_TRUE(Value("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1234'").AsInteger() == 0);
        Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('460', 'Разчети')");
    }
    // The second run shows the replacement: the count and the numbers stay at two entries, where
    // adding to the old set would give four.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(
            common::ConnectedServer().BuildAssetBalanceEntries(2024, 3, "2041", "", written, why))
            << why;
        EXPECT_EQ(written, 2);
        // The analytic keys follow the ledger's own order, so asset 64 stands first under 2041 and
        // second under 2413.
        EXPECT_EQ(Records1234(), "1:1 460/0/0/0=4000.00>2041/64/Z1/M7=4000.00 | "
                                 "2:2 2413/2041/64/Z1=1500.00>460/0/0/0=1500.00");
    }
    // An empty account is refused by the server itself, not only by the steps of the form.
    EXPECT_FALSE(common::ConnectedServer().BuildAssetBalanceEntries(2024, 3, "", "", written, why));
    EXPECT_EQ(why, "Изберете сметка!");
}

// The inventory list: the assets held at the month's end under their location's person.
TEST_P(AssetReports, TheInventoryListGroupsByTheLocationsPerson) {
    Asset("81", "Бюро", "Z1", "M7", "G1", "2022-01-10", 5, "20");
    Asset("82", "Стол", "Z1", "M7", "G1", "2022-01-10", 5, "20");
    // The card of "81" says Z1 and M7 while the ledger says Z2 and M8; the list has to follow the
    // ledger.
    Balance(2024, "81", "Z2", "M8", 300, 50);
    Balance(2024, "82", "Z1", "M7", 100, 0);
    // A count of 0 on the card separates the two layers: the server returns it as it is, and the
    // printed list shows 1.
    Exec("UPDATE DBKart.DA_Main SET Broi = 0 WHERE INV_N = '82'");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool found = common::ConnectedServer().DAOpis(2024, 3, "", "", "", stream, size, idx);
    auto t = Load(found, stream, size);
    // Ostat carries the count in this list and not the value left: 0.00 for "82" and 1.00 for
    // "81", where 300.00 less 50.00 would be 250.00. The rows come by person, so "82" under M7
    // stands before "81" under M8.
    EXPECT_EQ(Rows(t.get(), {"INV_N", "Mol", "Zveno", "Pstoin", "Nabr_amort", "Ostat"}),
              (Texts{"82|M7|Z1|100.00|0.00|0.00", "81|M8|Z2|300.00|50.00|1.00"}));
    // The person filter also uses the ledger, since both cards name M7.
    found = common::ConnectedServer().DAOpis(2024, 3, "", "", "M8", stream, size, idx);
    t = Load(found, stream, size);
    EXPECT_EQ(Rows(t.get(), {"INV_N"}), (Texts{"81"}));

    // The list from its steps: a person's group with its name, a count of 0 printed as 1.
    const auto ok = driver_.PressButton("BitBtn1");
    // The answers are queued before the report starts, in the order in which it asks, because the
    // call below returns only after its last dialog.
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TZvenoForm", ok);
    driver_.OnModal("TMolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    testkit::PreviewPages pages;
    std::string caption;
    // Has to be set before the run, so that the preview is caught when it opens.
    testkit::CatchPreviewPages(driver_, pages, &caption);
    RunAssetInventoryListReport("375. Инвентаризационен опис на ДА");
    // Zero pending answers shows that none of the queued dialogs was skipped. The last message is
    // printed on failure, as it often tells where the steps stopped.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(caption, "ИНВЕНТАРИЗАЦИОНЕН ОПИС НА ДЪЛГОТРАЙНИТЕ АКТИВИ");
    // An assertion that stops the test, because the pages are dereferenced further down.
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1"),
              (Texts{"МОЛ: M7 - Иван Иванов", "МОЛ: M8 - Петър Петров"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell4"), (Texts{"1.00", "1.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "MonthL"), (Texts{"Към Март 2024 г."}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "SummaryLine0"), (Texts{"КОМИСИЯ"}));
    // The mode is part of the file name, so the second run does not overwrite the picture of the
    // first.
    report::SavePagePng(*pages, 0,
                        reporttest::OutputDir() + "/asset_inventory_list_" +
                            (Local() ? "local" : "server") + ".png");
}

// From the steps: levels "МОЛ" then "Група", only sums: the bands nest group outside person, no
// detail line prints, the summary numbers the levels as chosen.
TEST_P(AssetReports, TheInventoryBookFromItsStepsNestsTheBandsInTheFixedOrder) {
    // The two assets differ in both person and group, so each band prints two headings. Their
    // values left, 700.00 and 1500.00, give the grand total of 2 200.00.
    Asset("71", "Струг", "Z1", "M7", "G1", "2023-05-10", 5, "20@@20@@20@@20@@20");
    Asset("72", "Фреза", "Z2", "M8", "G2", "2022-01-15", 4, "25@@25@@25@@25");
    Balance(2024, "71", "Z1", "M7", 1000, 300);
    Balance(2024, "72", "Z2", "M8", 2000, 500);
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    driver_.OnModal("TWidDnevnikForm", ok); // all assets
    // Replaces the levels the dialog opens with by the two under test. After ExAllBtn the account
    // is no longer a level, which is why no TFormAcc answer is queued in this test.
    driver_.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& cut = static_cast<reporting::TRazrezInfoForm&>(f);
        driver_.Click(cut.ExAllBtn);
        // The levels are found by their text, since including one takes it out of SrcList and
        // moves the rest up. For the same reason the inner loop stops right after the click.
        for (const std::string level : {"МОЛ", "Група"})
            for (int i = 0; i < cut.SrcList.Items().Count(); ++i)
                if (cut.SrcList.Items()[i] == level) {
                    driver_.Select(cut.SrcList, i);
                    driver_.Click(cut.IncludeBtn);
                    break;
                }
        ok(f);
    });
    // The group is asked before the person although "МОЛ" was chosen first: the questions follow
    // the fixed order of the levels, not the order of choice.
    driver_.OnModal("TUniABoxForm", driver_.PressButton("OkBtn")); // every group
    driver_.OnModal("TMolForm", ok);                               // every person
    // The same form name serves two questions, first which assets and now which kind of report, so
    // the answers are told apart by their place in the queue alone.
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        // A cast to a reference throws if another form opens under this name, so a wrong window
        // cannot pass unnoticed.
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        driver_.Select(r.Group, 1); // only sums
        ok(f);
    });
    // The summary is read while the confirmation is open, as the rows belong to the window shown
    // beside it. The handler fills a local by reference, so that local must outlive the run.
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        if (auto* w = reporting::ReportInfoWindow())
            for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                summary.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
        ok(f);
    });
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    RunAssetInventoryBookReport("371. Инвентарна книга на ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(caption, "ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ");
    EXPECT_EQ(summary,
              (Texts{"Година=2024", "Месец=3", "Филтриране=Всички", "Ниво 1=МОЛ", "Ниво 2=Група",
                     "Група=за всички", "МОЛ=за всички лица", "Вид на справката=Само суми"}));
    ASSERT_TRUE(pages);
    // Band 2 is the group and band 6 the person, whatever their numbers in the summary: there
    // "МОЛ" is level 1 and "Група" level 2.
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr2"),
              (Texts{"ГРУПА: G1 - Машини", "ГРУПА: G2 - Инструменти"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr6"),
              (Texts{"МОЛ: M7 - Иван Иванов", "МОЛ: M8 - Петър Петров"}));
    EXPECT_TRUE(testkit::PrintedTexts(pages, "Cell0").empty()); // no detail line
    EXPECT_EQ(testkit::PrintedTexts(pages, "Sum10"), (Texts{"2 200.00"}));
    const std::string pdf = reporttest::OutputDir() + "/asset_inventory_book_" +
                            (Local() ? "local" : "server") + ".pdf";
    report::SavePdf(*pages, pdf);
    report::SavePagePng(*pages, 0,
                        reporttest::OutputDir() + "/asset_inventory_book_" +
                            (Local() ? "local" : "server") + ".png");
    const std::string text = reporttest::PdfText(pdf);
    // The text of the PDF may come back empty, and then these two checks are skipped; the page
    // checks above still hold.
    if (!text.empty()) {
        EXPECT_NE(text.find("ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ"), std::string::npos);
        EXPECT_NE(text.find("ОБЩО:"), std::string::npos);
    }
}

// An empty register: the inventory book and the inventory list end with "Няма  данни" messages.
TEST_P(AssetReports, AnEmptyRegisterGivesTheNoDataMessages) {
    const auto ok = driver_.PressButton("BitBtn1");
    // No asset is entered in this test, yet the steps still run through to the confirmation: the
    // missing data is reported only after the last question.
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TRazrezInfoForm", ok);
    // The account is asked because the levels were confirmed unchanged, and the account is among
    // those the dialog starts with.
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    RunAssetInventoryBookReport("371. Инвентарна книга на ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");

    // The queue is empty again after the first report, so the list's answers start afresh. Its
    // message is a different, shorter text, which also has two spaces.
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TZvenoForm", ok);
    driver_.OnModal("TMolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    RunAssetInventoryListReport("375. Инвентаризационен опис на ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// 376: the assets put into service and written off in the months, with the way of acquisition
// or write-off from their codes; the value before the write-off from the ledger.
TEST_P(AssetReports, TheAcquiredAndWrittenOffAssetsOfTheMonths) {
    // "31" belongs to the acquired assets by its date in March 2024 and "32" to the written-off
    // ones by its date in May.
    Asset("31", "Струг", "Z1", "M7", "G1", "2024-03-10", 5, "20");
    Asset("32", "Фреза", "Z1", "M7", "G1", "2020-01-10", 5, "20", "2024-05-20");
    Exec("INSERT OR IGNORE INTO DBKart.DA_KodPrid (ID, Ime) VALUES (91, 'Покупка');"
         "INSERT OR IGNORE INTO DBKart.DA_KodOtpis (ID, Ime) VALUES (92, 'Бракуване');"
         "UPDATE DBKart.DA_Main SET Kod_IZH = 91, PStoin = 5000, Nabr_Amort = 0 WHERE INV_N = '31';"
         "UPDATE DBKart.DA_Main SET Kod_Otpis = 92 WHERE INV_N = '32'");
    Balance(2024, "32", "Z1", "M7", 800, 300);
    // Books the write-off itself, which clears the account in May. The report must still show
    // 800.00, so reading the balance at the end of May would give the wrong value.
    Exec("UPDATE DbSysA.S_AMS_A SET KtM5 = 800 WHERE Smetka = '2041' AND An1 = '32'");
    // Kind 1 asks for the acquired assets, 2 for the written-off ones and 3 for both; from and to
    // are months of 2024.
    const auto rows = [&](int kind, int from, int to) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found = common::ConnectedServer().DAZaprih_Otpisani(kind, 2024, from, to, "", "",
                                                                       "", stream, size, idx);
        auto t = Load(found, stream, size);
        return Rows(t.get(), {"INV", "Data", "Nachin", "PStoin", "Amortiz"});
    };
    // The acquired asset has no ledger rows here, so its 5000.00 can come only from the card.
    EXPECT_EQ(rows(3, 1, 6), (Texts{"31|10.03.2024|Покупка|5000.00|0.00",
                                    "32|20.05.2024|Бракуване|800.00|300.00"}));
    EXPECT_EQ(rows(1, 1, 6), (Texts{"31|10.03.2024|Покупка|5000.00|0.00"}));
    // The period ends in April, a month before the write-off of "32".
    EXPECT_EQ(rows(2, 1, 4), Texts{});

    // From the steps: each kind a group with its count, "актив" for one.
    Asset("33", "Кран", "Z1", "M7", "G1", "2024-04-02", 5, "20");
    // The third asset makes the acquired group two, so the footer is tested in the plural, "2
    // актива", beside the singular "1 актив".
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TStojnKolForm", ok);
    testkit::AnswerYear(driver_, "2024");
    // Left at what the dialog offers, which the period line later prints as January; the last
    // month is set by hand to June.
    driver_.OnModal("TFormMesFrom", ok);
    driver_.OnModal("TFormMesTo", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "6");
        ok(f);
    });
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TZvenoForm", ok);
    driver_.OnModal("TMolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    RunAcquiredWrittenOffAssetsReport("376. Заприходени и отписани ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1"), (Texts{"Заприходени", "Отписани"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "FooterNote1"), (Texts{"2 актива", "1 актив"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "PeriodL"), (Texts{"За периода Януари - Юни 2024 г."}));
}

// 376 from its steps: a first month after the last is refused and both are asked again.
TEST_P(AssetReports, TheFirstMonthAfterTheLastIsAskedAgain) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TStojnKolForm", ok);
    testkit::AnswerYear(driver_, "2024");
    // The month text is captured by value, since the handler runs during the report, long after
    // this helper has returned. The button handler is captured by reference and lives as long as
    // the test.
    const auto month = [&](const char* form, const char* m) {
        driver_.OnModal(form, [&, m](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), m);
            ok(f);
        });
    };
    // June to March is refused, then January to June is accepted. Four month answers are used up,
    // so asking again for just one of the two would leave answers pending.
    month("TFormMesFrom", "6");
    month("TFormMesTo", "3");
    month("TFormMesFrom", "1");
    month("TFormMesTo", "6");
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TZvenoForm", ok);
    driver_.OnModal("TMolForm", ok);
    driver_.OnModal("TFormSprCr", ok);
    RunAcquiredWrittenOffAssetsReport("376. Заприходени и отписани ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден период!");
    // With the period accepted the report goes on to the end and finds no assets, so the last
    // message differs from the first.
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// 377 without zero values leaves out an asset with no depreciation in the year.
TEST_P(AssetReports, TheAccountingPlanWithoutZerosLeavesOutAssetsWithoutDepreciation) {
    Asset("91", "Сграда", "Z1", "M7", "G1", "2022-01-10", 5, "20@@20@@20@@20@@20");
    Asset("92", "Изхабена", "Z1", "M7", "G1", "2019-01-10", 5, "20@@20@@20@@20@@20");
    // 20 % of 1200.00 is 240.00, and 720.00 is still left, so the year gets the full amount.
    Balance(2024, "91", "Z1", "M7", 1200, 480);
    // Fully depreciated before the year begins: its rate would give 200.00, but with nothing left
    // the year's amount is 0.00.
    Balance(2024, "92", "Z1", "M7", 1000, 1000);
    const auto rows = [&](bool withoutZeros) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool found = common::ConnectedServer().DASchetAmortizPlan(2024, withoutZeros, false,
                                                                        "", stream, size, idx);
        auto t = Load(found, stream, size);
        return Rows(t.get(), {"BSmetka", "INV_N", "GObst_st"});
    };
    EXPECT_EQ(rows(true), (Texts{"2041|91|240.00"}));
    // The same call with zeros shows that "92" is in the register and was left out above for its
    // amount alone.
    EXPECT_EQ(rows(false), (Texts{"2041|91|240.00", "2041|92|0.00"}));
}

// 993 from its steps: an empty account is asked again, the chart's refusal is shown and writes
// nothing; with 460 in the chart the set is written after the question.
TEST_P(AssetReports, TheBalanceEntriesFromTheirSteps) {
    Asset("64", "Багер", "Z1", "M7", "G1", "2022-01-10", 5, "20@@20@@20@@20@@20");
    // The 1500.00 is entered as an opening here, so the entries come out the same as with 1400.00
    // and a turnover of 100.00 in March.
    Balance(2024, "64", "Z1", "M7", 4000, 1500);
    // The chart may already hold 460, so it is removed to make the first run meet the refusal.
    Exec("DELETE FROM DBPelva.MS WHERE Ms_id = '460'");
    const auto ok = driver_.PressButton("BitBtn1");
    // Queues the answers for one run and must be called again before the next, as answers are used
    // up. The first TFormAcc is confirmed empty, its message is closed, and the second one gets
    // the account.
    const auto steps = [&] {
        testkit::AnswerYearAndMonth(driver_, "2024", "3");
        driver_.OnModal("TFormAcc", ok); // empty
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.OnModal("TFormAcc", [&](ui::Form& f) {
            driver_.SetText(*f.FindControl("Acc"), "2041");
            ok(f);
        });
        driver_.OnModal("TZvenoForm", ok);
        driver_.OnModal("TFormSprCr", ok);
    };
    steps();
    // This answer comes after the steps, for the chart's refusal; the message about the empty
    // account has its own answer inside them.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    BuildAssetTransferPostingData("");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_NE(driver_.LastMessage().find("460"), std::string::npos) << driver_.LastMessage();
    // An empty text means that no entry was stored for the month.
    EXPECT_EQ(Records1234(), "");

    Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('460', 'Разчети')");
    steps();
    BuildAssetTransferPostingData("");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Records1234(), "1:1 460/0/0/0=4000.00>2041/64/Z1/M7=4000.00 | "
                             "2:2 2413/2041/64/Z1=1500.00>460/0/0/0=1500.00");
    // The set of the month is already stored now, and this is the one run with an answer queued
    // for the question. After "yes" the count is still two and not four.
    steps();
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    BuildAssetTransferPostingData("");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.MesO WHERE NInf = '1234'").AsInteger(), 2);
}

// 374 from its steps: the month's name in the subtitle, the account's and unit's groups.
TEST_P(AssetReports, TheEndingDepreciationFromItsSteps) {
    Asset("62", "Компютър", "Z1", "M7", "G1", "2022-01-10", 3, "80@@80@@80");
    Balance(2024, "62", "Z1", "M7", 1200, 1150);
    const auto ok = driver_.PressButton("BitBtn1");
    // A refused year has to be asked again before the month, so a full year and month answer
    // follows the message.
    testkit::AnswerYear(driver_, "1989"); // outside 1990-2100: the year is asked again
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    testkit::AnswerYearAndMonth(driver_, "2024", "4");
    driver_.OnModal("TFormSprCr", ok);
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    RunMonthlyDepreciationReport("374. ДА с приключваща амортизация през месеца");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(caption, "Изхабяващи се Дълготрайни активи");
    // The month is written in small letters with two spaces before the year, unlike the capital
    // "Март" in the inventory list.
    EXPECT_EQ(testkit::PrintedTexts(pages, "SubTitleL"), (Texts{"през месец април  2024г."}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupExpr1"), (Texts{"СМЕТКА: 2041"}));
    // The printed amount is the 50.00 that is left, not the 80.00 that the rate would give.
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell4"), (Texts{"50.00"}));
}

// With the book at putting into service set, only the grouping and the confirmation are asked;
// the card's values are shown for year and month 0.
TEST_P(AssetReports, TheBookAtPuttingIntoServiceTakesTheCardsValues) {
    Asset("71", "Струг", "Z1", "M7", "G1", "2023-05-10", 5, "20@@20@@20@@20@@20");
    // No ledger rows are entered, so 1000.00, 100.00 and the 900.00 left can come only from the
    // card. The second statement switches the setting on, and it must be in place before the
    // report starts.
    Exec("UPDATE DBKart.DA_Main SET PStoin = 1000, Nabr_Amort = 100 WHERE INV_N = '71';"
         "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(4, 901, 779, 101, 'True')");
    EXPECT_EQ(Book(0, 0, 0), (Texts{"71|Z1|M7|1000.00|100.00|900.00|20.00"}));
    const auto ok = driver_.PressButton("BitBtn1");
    // No year, month or choice of assets is queued. The account question remains, since it belongs
    // to the grouping, whose levels are left as they open.
    driver_.OnModal("TRazrezInfoForm", ok);
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TFormSprCr", ok);
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    RunAssetInventoryBookReport("371. Инвентарна книга на ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The year is printed as 0, the value the report passes when no period was asked.
    EXPECT_EQ(testkit::PrintedTexts(pages, "YearL"), (Texts{"0"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell10"), (Texts{"900.00"}));
}

// 372 from its steps: an asset whose rates cannot be read is named and the plan goes on.
TEST_P(AssetReports, TheSummaryPlanNamesAnAssetWithoutItsRateAndGoesOn) {
    Asset("61", "Машина", "Z1", "M7", "G1", "2024-02-15", 5, "20@@20@@20@@20@@20");
    // The rates hold a word where a number is expected, which makes this the asset that the plan
    // has to name.
    Asset("68", "Без норма", "Z1", "M7", "G1", "2023-02-15", 5, "двадесет");
    Balance(2024, "61", "Z1", "M7", 3600, 0);
    Balance(2024, "68", "Z1", "M7", 500, 0);
    const auto ok = driver_.PressButton("BitBtn1");
    testkit::AnswerYear(driver_, "2024");
    driver_.OnModal("TFormSprCr", ok);
    testkit::PreviewPages pages;
    std::string caption;
    testkit::CatchPreviewPages(driver_, pages, &caption);
    RunSummaryDepreciationPlan("372. Обобщен счетоводен амортизационен план");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The message is the bare inventory number.
    EXPECT_EQ(driver_.LastMessage(), "68");
    EXPECT_EQ(caption, "Обобщен амортизационен план");
    EXPECT_EQ(testkit::PrintedTexts(pages, "YearL"), (Texts{"за 2024 г."}));
    // "68" keeps its line in the plan although it has no rate.
    EXPECT_EQ(testkit::PrintedTexts(pages, "Cell0"), (Texts{"61", "68"}));
    // 600.00 is ten months of 60.00 for "61"; "68" adds nothing to the total.
    EXPECT_EQ(testkit::PrintedTexts(pages, "Sum16"), (Texts{"600.00"})); // the year's total
}

// Leaving the subgroup's dialog ends the book: no confirmation, no preview, no message.
TEST_P(AssetReports, LeavingTheSubgroupEndsTheBook) {
    const auto ok = driver_.PressButton("BitBtn1");
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& cut = static_cast<reporting::TRazrezInfoForm&>(f);
        // Index 0 is used twice, because including the first level takes it out of the list and
        // the next one moves to the top.
        driver_.Select(cut.SrcList, 0); // "Група"
        driver_.Click(cut.IncludeBtn);
        driver_.Select(cut.SrcList, 0); // "Подгрупа"
        driver_.Click(cut.IncludeBtn);
        ok(f);
    });
    // Account, group and subgroup are asked in this order. The account is there because the levels
    // the dialog opens with were kept.
    driver_.OnModal("TFormAcc", ok);
    driver_.OnModal("TUniABoxForm", driver_.PressButton("OkBtn"));
    // The group and the subgroup use the same form name, so the escape has to be queued second; in
    // first place it would leave the group's dialog instead.
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); });
    RunAssetInventoryBookReport("371. Инвентарна книга на ДА");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "");
    // No summary window may stay behind when the steps are left halfway.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// Runs the tests above in both modes, so the expected rows hold for the local and the server road
// alike.
PELVA_BOTH_MODES(AssetReports);

} // namespace asset_reports_test
} // namespace assets
