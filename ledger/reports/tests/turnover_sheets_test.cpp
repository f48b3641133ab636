// The account turnover blocks, the turnover sheets and the general ledger of a month, read
// through the server's operations in both modes and shown in their layouts.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/AccountPaths.h"
#include "ledger/reports/registers/AccountTurnoverBlocks.h"
#include "ledger/reports/registers/GeneralLedgerReport.h"
#include "ledger/reports/registers/TurnoverSheets.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"
#include "reporting/TPreview_form.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace turnover_sheets_test {

// One preview as the window received it.
struct Shown {
    std::string Caption;
    // Shared ownership, because the form that produced the pages is closed before the test looks
    // at them. Null when the preview came up without a report.
    std::shared_ptr<report::PreparedPages> Pages;
    // The parameters the preview form carried, copied before it closes. They stay 0 unless the
    // report sets them; the year-to-date sheet of April 2012 gives 834, 2012 and 4.
    int SAPExp = 0;
    int EGod = 0, EMes = 0;
};

// Runs every sheet against one small set of accounts in 2012, so the expected figures of the tests
// below can be worked out from the rows inserted in SetUp. A change to those rows moves the
// figures in most tests.
class TurnoverSheets : public testkit::FirmModes {
protected:
    // The base goes first, since the session fields and the inserts build on what it prepares. The
    // mask fixes the printed form of amounts, so 1150 is compared as "1150.00".
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        // Expected again at the foot of the printed sheet, beside the chief accountant's label.
        common::CurrentSession().FirmData["fschet_text"] = "Мария Петрова";
        // 411: opening 1000 Dt, February 300 Dt, April 200 Kt, and 50 Dt of April still in
        // the daily array; 401 only an April credit; 998 an account of kind 3.
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, DtM2, KtM4) VALUES "
             "(2012, '411', 0, 1000, 300, 200), (2012, '998', 0, 10, 0, 0)");
        // Only the April credit is given; the amounts left out count as zero, so this account
        // closes on the credit side with 700.
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, KtM4) VALUES (2012, '401', 0, "
             "700)");
        // Kept apart from the archive row of 411: the day columns take this 50 alone, the month
        // and year columns add it to the archive's figures.
        Exec("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM4) VALUES (2012, '411', 0, 50)");
        // Kind 3 is among the kinds left out of the reports, so 998 with its 10 Dt shows whether
        // the filter was applied: it would raise the debit total from 1150 to 1160.
        Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Vid) VALUES ('998', 'Задбалансова', 3)");
    }

    // Answers the preview window: keeps its caption and pages and closes it.
    void CatchPreview() {
        // Each call queues the answer to one preview, so it must come before the report is run,
        // and once for each report a test shows.
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            shown_.push_back(
                {f.Caption(), p.QR ? p.QR->Prepared() : nullptr, p.SAPExp, p.EGod, p.EMes});
            // Escape comes last: the caption, pages and parameters must be read while the form is
            // still there.
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    using FirmModes::Value;
    void InstallPreview() { reporting::InstallPreviewWindow(); }
    // The page spool is set through a free function and not held by the fixture, so it is reset
    // here to keep one test's spool from reaching the next.
    void TearDown() override {
        report::SetPageSpool(nullptr);
        FirmModes::TearDown();
    }
    // Gives one entry for each printing of the named control, in print order. Comparing with a
    // one-element vector therefore also proves that the control was printed once.
    static std::vector<std::string> Texts(const report::PreparedPages& pages,
                                          const std::string& name) {
        return testkit::PrintedTexts(pages, name);
    }
    // Goes through a real PDF file and reads its text back, so it sees headings and labels
    // whatever control printed them. The file name is fixed: a second call in the same test
    // overwrites the first file.
    std::string PdfText(const report::PreparedPages& pages) {
        const std::string pdf = dir_.File("sheet.pdf");
        report::SavePdf(pages, pdf);
        return reporttest::PdfText(pdf);
    }
    // Leaves the cursor on the account it found, and some tests go on to read other fields of that
    // row directly. A missing account is recorded as a failure, but the read still goes ahead,
    // because a function that returns a value cannot use ASSERT_TRUE.
    static double Cell(data::MemTable& rows, const std::string& sm, const std::string& field) {
        EXPECT_TRUE(rows.Locate("Sm", {data::Value(sm)})) << sm;
        return rows.FieldByName(field).AsFloat();
    }

    // In the order the windows were shown, one entry for each preview answered.
    std::vector<Shown> shown_;
    reporttest::TempDir dir_;
};

// Pins the layout of the block: index 0 is the opening debit, and month m has its debit at 2m and
// its credit at 2m + 1. March is therefore 6 and 7, April's debit 8.
TEST_P(TurnoverSheets, BlocksOfAnAccountSplitByArray) {
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, KtM3) VALUES "
         "(2012, '503', 0, 800, 150)");
    Exec("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM3) VALUES (2012, '503', 0, 40)");
    TurnoverBlock daily, archive, total;
    ASSERT_TRUE(GetAccountTurnovers(2012, "503", daily, archive, total));
    // The March debit of 40 was put only in the daily table; the opening and the March credit come
    // from the archive, and the total block adds the two index by index.
    EXPECT_DOUBLE_EQ(daily.V[6], 40);
    EXPECT_DOUBLE_EQ(archive.V[0], 800);
    EXPECT_DOUBLE_EQ(archive.V[7], 150);
    EXPECT_DOUBLE_EQ(total.V[0], 800);
    EXPECT_DOUBLE_EQ(total.V[6], 40);
    EXPECT_DOUBLE_EQ(total.V[7], 150);
    // 800 opening + 40 debit - 150 credit = 690, a debit balance given as a positive number.
    EXPECT_DOUBLE_EQ(TurnoverSaldoToMonth(total, 3), 690);
    // The account's only credit is in March, outside months 1 to 2.
    EXPECT_DOUBLE_EQ(SumTurnoverCredits(total, 1, 2), 0);
    // A month below the range gives 0 and not the opening balance of 800.
    EXPECT_DOUBLE_EQ(TurnoverSaldoToMonth(total, -1), 0);
    // An account without rows: three zero blocks, and still an answer.
    ASSERT_TRUE(GetAccountTurnovers(2012, "999", daily, archive, total));
    // The whole array is compared, and the blocks still held the figures of 503 before the call,
    // so this also shows that old contents are cleared.
    EXPECT_EQ(total.V, TurnoverBlock{}.V);
}

// Follows 411 through all the columns of a month sheet. The same figures reach the totals and
// group lines in the report tests.
TEST_P(TurnoverSheets, MonthRowsOfTheSheet) {
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(BuildTurnoverSheet(rows, 2012, 4, 4, 0, "", 0));
    // Leaving out account kinds is a step of its own after the build; the caller makes it when the
    // rows are to match the printed sheet.
    RemoveExcludedAccountKinds(*rows);
    // Balance at the start of April: 1000 opening + 300 of February.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "SNMDt"), 1300);
    // Balance at the start of the day: 1300 less the archive's April credit of 200. The 50 of the
    // daily array is not in it yet.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "SNDayDt"), 1100);
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObDayDt"), 50);
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObDayKt"), 0);
    // The month's turnover is archive plus day: 0 + 50 on the debit side, 200 + 0 on the credit
    // side.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObNMDt"), 50);
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObNMKt"), 200);
    // Turnover since January: 300 + 50. The opening 1000 is a balance and is not counted as
    // turnover.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObYDt"), 350);
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObYKt"), 200);
    // Day opening plus the day's turnover: 1100 + 50 = 1150.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "SEDayDt"), 1150);
    // A balance stands on one side only, and the other side is a plain 0, not a negative amount.
    EXPECT_DOUBLE_EQ(Cell(*rows, "401", "SEDayDt"), 0);
    EXPECT_DOUBLE_EQ(Cell(*rows, "401", "SEDayKt"), 700);
    EXPECT_FALSE(rows->Locate("Sm", {data::Value("998")}));
    EXPECT_EQ(rows->RecordCount(), 2);
    // The account filter is a bound LIKE pattern.
    ASSERT_TRUE(BuildTurnoverSheet(rows, 2012, 4, 4, 0, "41%", 0));
    EXPECT_EQ(rows->RecordCount(), 1);
    // The quotes and the OR stay part of the pattern, which matches no account code. Finding
    // nothing is still a successful build with an empty table.
    ASSERT_TRUE(BuildTurnoverSheet(rows, 2012, 4, 4, 0, "' OR 1=1 --", 0));
    EXPECT_EQ(rows->RecordCount(), 0);
}

TEST_P(TurnoverSheets, SheetIsPreviewedWithItsTitleAndPath) {
    InstallPreview();
    CatchPreview();
    RunTurnoverReport(833, 2012, 4, 0, "", 0, 1);
    ASSERT_EQ(shown_.size(), 1u);
    // The window caption is the bare title; the number and path are printed on the page itself.
    EXPECT_EQ(shown_[0].Caption, "Оборотна ведомост");
    ASSERT_TRUE(shown_[0].Pages);
    const std::string text = PdfText(*shown_[0].Pages);
    for (const char* s : {"ОБОРОТНА ВЕДОМОСТ", "(3-308)№833 Оборотна ведомост", "ОБЩО",
                          "ГЛАВЕН СЧЕТОВОДИТЕЛ:", "Мария Петрова"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    // The debit total is that of 411 alone: 401 closes in credit and 998 is left out by its kind.
    EXPECT_EQ(Texts(*shown_[0].Pages, "SumSEDayDt"), std::vector<std::string>{"1150.00"});
}

// The arguments differ from those of 833 only in the report number, so it is the number that
// brings the English layout here. The window caption, the total's label and the accountant's line
// stay Bulgarian.
TEST_P(TurnoverSheets, EnglishSheetKeepsTheBulgarianTotal) {
    InstallPreview();
    CatchPreview();
    RunTurnoverReport(8833, 2012, 4, 0, "", 0, 1);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "Оборотна ведомост");
    const std::string text = PdfText(*shown_[0].Pages);
    for (const char* s : {"REGISTER OF TURNOVER", "(3-888)№8833 Register of turnover", "ОБЩО",
                          "ГЛАВЕН СЧЕТОВОДИТЕЛ:", "Day closing balance"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

// Accounts 411 (1150 Dt) and 401 (700 Kt) share the first digit, which makes one group at level 1.
// A group line nets its balances, while its turnovers and the grand total are added side by side.
TEST_P(TurnoverSheets, GroupLinesNetTheirBalancesAndTheTotalSumsPlainly) {
    InstallPreview();
    CatchPreview();
    RunTurnoverReport(832, 2012, 4, 1, "", 0, 1);
    ASSERT_EQ(shown_.size(), 1u);
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(Texts(pages, "Gr"), std::vector<std::string>{"4"});
    // 1150 - 700 = 450 on the debit side, which leaves 0.00 on the credit side.
    EXPECT_EQ(Texts(pages, "GSEDayDt"), std::vector<std::string>{"450.00"});
    EXPECT_EQ(Texts(pages, "GSEDayKt"), std::vector<std::string>{"0.00"});
    // Turnovers are not netted: 200 of 411 plus 700 of 401.
    EXPECT_EQ(Texts(pages, "GObNMKt"), std::vector<std::string>{"900.00"});
    // The total adds the accounts' balances and not the netted group lines, so both 1150 and 700
    // remain.
    EXPECT_EQ(Texts(pages, "SumSEDayDt"), std::vector<std::string>{"1150.00"});
    EXPECT_EQ(Texts(pages, "SumSEDayKt"), std::vector<std::string>{"700.00"});
    EXPECT_TRUE(Texts(pages, "Sm").empty()); // no account lines
}

// The period sheet reuses the month sheet's fields with other meanings, and the printed labels
// change with them. Code that reads these fields must know which sheet filled them.
TEST_P(TurnoverSheets, PeriodSheetAndAReversedPeriod) {
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(BuildTurnoverSheet(rows, 2012, 2, 3, 0, "", 0));
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObNMDt"), 1000); // the balance at the start
    // Only February's 300 falls in the period; the April credit of 200 and the April debit of 50
    // stay outside.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObYDt"), 300);
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObYKt"), 0);
    // Opening 1000 + 300 turnover gives the balance at the end of March.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "SEDayDt"), 1300);
    // Read from the row of 411, where the last lookup left the cursor. A period has no opening
    // balance of the day, so the field is null and not 0.
    EXPECT_TRUE(rows->FieldByName("SNDayDt").IsNull());

    InstallPreview();
    CatchPreview();
    RunTurnoverSheetForPeriod(2012, 2, 3);
    ASSERT_EQ(shown_.size(), 1u);
    // Here the caption itself carries the path and number, unlike the caption of the month sheet.
    EXPECT_EQ(shown_[0].Caption, "(3-308)№836 ОБОРОТНА ВЕДОМОСТ ЗА ПЕРИОД");
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(Texts(pages, "ObNML"), std::vector<std::string>{"Салдо в началото на периода"});
    EXPECT_EQ(Texts(pages, "ObYL"), std::vector<std::string>{"Обороти за периода"});
    EXPECT_EQ(Texts(pages, "SEDayL"), std::vector<std::string>{"Салдо в края на периода"});
    const std::string text = PdfText(pages);
    for (const char* s : {"ОБОРОТНА ВЕДОМОСТ ЗА ПЕРИОД", "От месец:", "До месец:"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

// The last argument, 2, selects the English headings, and the 1 before it the extended format. The
// window caption stays Bulgarian all the same.
TEST_P(TurnoverSheets, ExtendedYearToDateSheetTakesTheLanguageHeadings) {
    InstallPreview();
    CatchPreview();
    RunTurnoverReport(834, 2012, 4, 0, "", 1, 2);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "Оборотна ведомост - от началото на годината");
    EXPECT_EQ(shown_[0].SAPExp, 834);
    // Folds year and month into one number: 2012 * 100 + 4.
    EXPECT_EQ(shown_[0].EGod * 100 + shown_[0].EMes, 201204);
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(Texts(pages, "QRL"),
              std::vector<std::string>{"TURNOVER SHEET FROM THE BEGINNING OF THE YEAR"});
    EXPECT_EQ(Texts(pages, "SNYL"), std::vector<std::string>{"Opening balance of the year"});
    EXPECT_EQ(Texts(pages, "SEDayL"), std::vector<std::string>{"Current balance"});
    // The extended format shows each account's name.
    EXPECT_FALSE(Texts(pages, "Text").empty());
}

// No rows were inserted for 2013, so the report ends in a message naming the month and year
// instead of a preview.
TEST_P(TurnoverSheets, EmptyMonthShowsTheNoDataMessage) {
    InstallPreview();
    RunTurnoverReport(833, 2013, 1, 0, "", 0, 1);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за Януари 2013 година");
    EXPECT_TRUE(shown_.empty());
}

// The month, the year and the language are each checked. The build functions turn a refusal into a
// message box and a false answer, while the direct call to the server throws.
TEST_P(TurnoverSheets, RefusedRequestsAreReported) {
    std::unique_ptr<data::MemTable> rows;
    // Each refusal opens one message box, so its OK has to be queued before the call that causes
    // it.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildTurnoverSheet(rows, 2012, 13, 13, 0, "", 0));
    EXPECT_NE(driver_.LastMessage().find("Невалиден месец"), std::string::npos)
        << driver_.LastMessage();
    // The table exists and is empty after a refusal too, so a caller may look at it without
    // testing for null.
    EXPECT_EQ(rows->RecordCount(), 0);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildTurnoverSheet(rows, 0, 4, 4, 0, "", 0));
    EXPECT_NE(driver_.LastMessage().find("Невалидна година"), std::string::npos);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildTurnoverSheet(rows, 2012, 4, 4, 0, "", 7));
    EXPECT_NE(driver_.LastMessage().find("Непознат език"), std::string::npos);
    // A cut-off that is no date is refused by the general ledger's operation.
    std::unique_ptr<data::Stream> gk, ov;
    std::int64_t gkSize = 0, ovSize = 0;
    EXPECT_THROW(common::ConnectedServer().GlavnaKniga("31.02.2012", "411", gk, ov, gkSize, ovSize),
                 core::Error);
}

// The archive and the day hold rows for this year, yet the sheet is empty: it reads the copies
// alone and does not fall back to the live tables. Having no copies counts as success.
TEST_P(TurnoverSheets, YesterdaySheetWithoutCopiesIsEmpty) {
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(BuildYesterdayTurnoverSheet(rows, 2012, 4));
    EXPECT_EQ(rows->RecordCount(), 0);
}

// The day's processing keeps copies of the turnover tables; documents added after them are not
// in the yesterday sheet.
TEST_P(TurnoverSheets, YesterdaySheetReadsTheCopiesOfTheDay) {
    // Replaces whatever state the firm had, so that the two processing steps start from a known
    // point and end at 809.
    Exec("DELETE FROM DBSys.DayState");
    Exec("INSERT INTO DBSys.DayState (State) VALUES ('800')");
    ASSERT_TRUE(common::ConnectedServer().NatrupDayToArh(true)); // the copies of the archive
    ASSERT_TRUE(common::ConnectedServer().NatrupDayToArh(true)); // the day into the archive
    ASSERT_EQ(Value("SELECT State FROM DBSys.DayState").AsString(), "809");
    // Entered after the copies were made, so it appears in today's daily block but not in
    // yesterday's figures.
    Exec("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM4) VALUES (2012, '411', 0, 25)");
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(BuildYesterdayTurnoverSheet(rows, 2012, 4));
    // The day column still shows the 50 that has since gone into the archive, and the closing
    // balance is the 1150 of before the processing.
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "ObDayDt"), 50);
    EXPECT_DOUBLE_EQ(Cell(*rows, "411", "SEDayDt"), 1150);
    EXPECT_TRUE(rows->FieldByName("Text").IsNull()); // no names, no kind test
    EXPECT_TRUE(rows->Locate("Sm", {data::Value("998")}));
    TurnoverBlock daily, archive, total;
    EXPECT_TRUE(GetAccountTurnoversYesterday(2012, "411", daily, archive, total));
    // Index 8 is the April debit, and yesterday's block agrees with yesterday's sheet.
    EXPECT_DOUBLE_EQ(daily.V[8], 50);
    ASSERT_TRUE(GetAccountTurnovers(2012, "411", daily, archive, total));
    // After the processing the live daily table holds only the new 25, and the earlier 50 has
    // moved to the archive block.
    EXPECT_DOUBLE_EQ(daily.V[8], 25);
    EXPECT_DOUBLE_EQ(archive.V[8], 50);
    // The report rounds, leaves out kinds 2 to 4 and shows its own title.
    InstallPreview();
    CatchPreview();
    RunTurnoverReport(831, 2012, 4, 0, "", 0, 1);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "Оборотна ведомост - вчера");
    // The bare rows contained 998 as well; the report drops it and lists the rest in account
    // order.
    EXPECT_EQ(Texts(*shown_[0].Pages, "Sm"), (std::vector<std::string>{"401", "411"}));
    EXPECT_NE(PdfText(*shown_[0].Pages).find("(3-311)№831 Оборотна ведомост - вчера"),
              std::string::npos);
}

// Account 411 against two corresponding accounts: 702 has 450 in the archive and 50 in the day,
// 501 only a credit of 200. The lists below follow the order 501, 702.
TEST_P(TurnoverSheets, GeneralLedgerOfAMonth) {
    Exec("INSERT INTO DbSysA.S_GK_A (Godina, Smetka, KorSm, BelS, DtM4, KtM4) VALUES "
         "(2012, '411', '702', 0, 450, 0), (2012, '411', '501', 0, 0, 200)");
    Exec("INSERT INTO DbSysD.S_GK_D (Godina, Smetka, KorSm, BelS, DtM4) VALUES "
         "(2012, '411', '702', 0, 50)");
    InstallPreview();
    CatchPreview();
    BuildGeneralLedgerReport(2012, 4, "411");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "Главна книга");
    const auto& pages = *shown_[0].Pages;
    EXPECT_EQ(Texts(pages, "SmK"), (std::vector<std::string>{"501", "702"}));
    EXPECT_EQ(Texts(pages, "ObDayDt"), (std::vector<std::string>{"0.00", "50.00"}));
    // For 702 the month adds both tables: 450 + 50 = 500.
    EXPECT_EQ(Texts(pages, "ObMDt"), (std::vector<std::string>{"0.00", "500.00"}));
    EXPECT_EQ(Texts(pages, "ObMKt"), (std::vector<std::string>{"200.00", "0.00"}));
    const std::string text = PdfText(pages);
    // A ledger of a month prints the balance at its end and leaves out the line for the start of
    // the day.
    EXPECT_NE(text.find("Салдо в края на месеца:"), std::string::npos);
    EXPECT_EQ(text.find("Салдо в началото на деня:"), std::string::npos);
    EXPECT_NE(text.find("(3-308)№835 Главна книга"), std::string::npos);
}

// The entry of 833: Back on the month asks the year again; the preview follows the confirmation.
TEST_P(TurnoverSheets, EntryAsksYearMonthAndConfirmation) {
    InstallPreview();
    // Queues one answer to the year window. Back must be disabled there, as it is the first step
    // and has nothing to return to.
    const auto year = [this](const char* y) {
        driver_.OnModal("TFormGod", [this, y](ui::Form& f) {
            EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
            driver_.SetText(*f.FindControl("GodCB"), y);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    };
    // The answers are queued in the order the windows open: year, Back on the month, year again,
    // month, confirmation. The first year differs from the second so that the printed year shows
    // which one was used.
    year("2011");
    driver_.OnModal("TFormMes", driver_.PressButton("BackBtn"));
    year("2012");
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "4");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    CatchPreview();
    AskTurnoverSheet("Оборотна ведомост", "");
    // Nothing left in the queue proves that Back really opened the year window a second time.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].Caption, "Оборотна ведомост");
    EXPECT_EQ(Texts(*shown_[0].Pages, "Year"), std::vector<std::string>{"2012"});
}

// A first month after the last is refused and the months are asked again.
TEST_P(TurnoverSheets, PeriodEntryAsksTheMonthsAgainWhenReversed) {
    InstallPreview();
    testkit::AnswerYear(driver_, "2012");
    // Queues the pair of windows for the first and the last month of one round.
    const auto months = [this](const char* from, const char* to) {
        driver_.OnModal("TFormMesFrom", [this, from](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), from);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormMesTo", [this, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    // April to February is refused; February to March is accepted in the second round.
    months("4", "2");
    months("2", "3");
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    CatchPreview();
    AskTurnoverSheetForPeriod("Оборотна ведомост за период");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден период!");
    ASSERT_EQ(shown_.size(), 1u);
    // The last month of the second round, not the 2 of the refused one.
    EXPECT_EQ(Texts(*shown_[0].Pages, "MonDo"), std::vector<std::string>{"3"});
}

// Long accounts, names and nine-digit amounts fit their boxes in every layout.
TEST_P(TurnoverSheets, LayoutsHoldLongValues) {
    // Serves as the account, as the corresponding account and as the ledger's filter, so each code
    // column gets a long value.
    const std::string account = "41199999999999999999";
    Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text, Ms_TextGB) VALUES ('" + account +
         "', 'Клиенти по доставки и услуги с дълго наименование на сметката за проверка', "
         "'Customers')");
    // Openings and April turnovers on both sides fill the columns with large numbers; the closing
    // debit alone comes to 975,308,634.08.
    Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, KtNach, DtM4, KtM4) VALUES "
         "(2012, '" +
         account + "', 0, 987654321.99, 123456789.01, 876543210.55, 765432109.45)");
    Exec("INSERT INTO DbSysA.S_GK_A (Godina, Smetka, KorSm, BelS, DtM4, KtM4) VALUES (2012, '" +
         account + "', '" + account + "', 0, 987654321.99, 876543210.55)");
    // Thousands separators lengthen each amount further, so this mask is a harder test of the
    // boxes than the "0.00" of SetUp.
    common::CurrentSession().AmountMask = "#,##0.00";
    InstallPreview();
    for (int i = 0; i < 6; ++i)
        CatchPreview();
    RunTurnoverReport(833, 2012, 4, 0, "", 0, 1);
    RunTurnoverReport(8833, 2012, 4, 0, "", 0, 1);
    // At level 3 the long account and 411 fall into the same group, so the group line carries
    // large sums as well.
    RunTurnoverReport(832, 2012, 4, 3, "", 0, 1);
    RunTurnoverReport(834, 2012, 4, 0, "", 1, 1);
    RunTurnoverSheetForPeriod(2012, 1, 4);
    BuildGeneralLedgerReport(2012, 4, account);
    // Checked before the loop, because a report that showed no preview would otherwise go
    // unnoticed.
    ASSERT_EQ(shown_.size(), 6u);
    for (const auto& s : shown_)
        EXPECT_TRUE(report::FindTextFaults(*s.Pages).empty())
            << s.Caption << "\n"
            << report::DescribeFaults(report::FindTextFaults(*s.Pages));
}

// Needs no server, so it is a plain test outside the modes. 2012 is a leap year and 2013 is not,
// which gives 29 and 28 for February.
TEST(GeneralLedgerDates, TheCutOffIsTheLastDayOfTheMonth) {
    EXPECT_EQ(MonthEndDateText(2012, 4), "30.04.2012");
    EXPECT_EQ(MonthEndDateText(2012, 2), "29.02.2012");
    EXPECT_EQ(MonthEndDateText(2013, 2), "28.02.2013");
}

// Value-parameterised tests run only once they are instantiated; this runs the whole fixture in
// each mode.
PELVA_BOTH_MODES(TurnoverSheets);

} // namespace turnover_sheets_test
} // namespace ledger
