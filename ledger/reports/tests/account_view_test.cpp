// The account view: its figures from a turnover block, the path of the given levels, and the
// window and its print on both roads for a whole account, an analytic path of a quantity
// account and an account against a correspondent account; the wizard from the choice on.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include <cmath>
#include <map>

#include "ledger/reports/registers/AccountTurnoverBlocks.h"
#include "ledger/reports/registers/AccountView.h"
#include "ledger/reports/registers/AccountViewFigures.h"
#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "ledger/reports/registers/TPogledForm.h"
#include "ledger/reports/registers/TurnoverSheets.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/LargeFirm.h"
#include "testing/PreviewPages.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace account_view_test {

// Checks the account view from the bare arithmetic up to the window, its print and the wizard,
// then compares it with the turnover sheet and the register over a generated firm. Block builds
// the input of the arithmetic tests: entry n takes V[2n] for debit and V[2n + 1] for credit, with
// entry 0 as the opening and entry 3 as March. The AccountView fixture seeds a few rows whose sums
// can be done by hand, among them rows that must not be counted. Windows belong to the
// application, so both fixtures destroy them before the firm is torn down.
TurnoverBlock Block(std::initializer_list<std::pair<int, TurnoverPair>> entries) {
    TurnoverBlock b;
    for (const auto& [entry, p] : entries) {
        b.V[static_cast<std::size_t>(entry) * 2] = p.Dt;
        b.V[static_cast<std::size_t>(entry) * 2 + 1] = p.Kt;
    }
    return b;
}

TEST(AccountViewFigures, OpeningYearMonthAndNow) {
    const auto f = ComputeAccountViewFigures(
        Block({{0, {1000, 1500}}, {1, {100, 0}}, {3, {0, 50}}, {4, {999, 999}}}), 3);
    EXPECT_DOUBLE_EQ(f.Opening.Dt, 0); // 1000 / 1500 nets to the credit side
    EXPECT_DOUBLE_EQ(f.Opening.Kt, 500);
    EXPECT_DOUBLE_EQ(f.Year.Dt, 100); // April is after the month
    EXPECT_DOUBLE_EQ(f.Year.Kt, 50);
    EXPECT_DOUBLE_EQ(f.Month.Dt, 0);
    EXPECT_DOUBLE_EQ(f.Month.Kt, 50);
    EXPECT_DOUBLE_EQ(f.Now.Dt, 0);
    // The balance nets the opening and the year together: 100 debit against 500 + 50 credit leaves
    // 450 on the credit side.
    EXPECT_DOUBLE_EQ(f.Now.Kt, 450);
    // Months holds one entry for each month up to the one asked for, with January at index 0.
    ASSERT_EQ(f.Months.size(), 3u);
    EXPECT_DOUBLE_EQ(f.Months[0].Dt, 100);

    // January: the year is the month; a zero balance stands on the debit side.
    const auto jan = ComputeAccountViewFigures(Block({{0, {70, 100}}, {1, {30, 0}}}), 1);
    EXPECT_DOUBLE_EQ(jan.Year.Dt, jan.Month.Dt);
    EXPECT_EQ(jan.Months.size(), 1u);
    // The opening of 70 against 100 is 30 credit, and January's debit of 30 cancels it.
    EXPECT_DOUBLE_EQ(jan.Now.Dt, 0);
    EXPECT_DOUBLE_EQ(jan.Now.Kt, 0);
}

// A skipped level becomes a star only when a deeper code follows, and empty levels at the end are
// dropped. Without the star, 411/15/7 would read as code 7 on the second level. Blanks around a
// code are trimmed.
TEST(AccountViewFigures, PathKeepsEachCodeAtItsLevel) {
    const struct {
        std::array<std::string, 5> An;
        const char* Path;
    } cases[] = {
        {{"15", "", "", "", ""}, "411/15"},
        {{"15", "", "7", "", ""}, "411/15/*/7"},
        {{" 1 ", "2", "3", "4", "5"}, "411/1/2/3/4/5"},
        {{"", "", "", "", ""}, "411"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccountViewPath("411", c.An), c.Path);
}

class AccountView : public testkit::FirmModes {
protected:
    // Several rows are there to be left out: the 7000 of 2011, the 999 against 501, and for 304
    // the row whose 7 stands on the second level, with its 4000 in amounts and 900 in quantities.
    // Each is large enough to show at once in a figure that wrongly includes it.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2012;
        // The expected captions depend on these masks: an amount reads 500.00, while a whole
        // quantity reads 10 without decimals.
        s.AmountMask = "0.00";
        s.QuantityMask = "0.###";
        // 411: the opening and January in the archive, March still in the daily array.
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, DtM1) VALUES"
             " (2012, '411', 0, 500, 100), (2011, '411', 0, 7000, 0);"
             "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, KtM3) VALUES (2012, '411', 0, 50);"
             "INSERT INTO DbSysD.S_GK_D (Godina, Smetka, KorSm, BelS, DtM3) VALUES"
             " (2012, '411', '702', 0, 80), (2012, '411', '501', 0, 999);"
             // 304 in quantities with three levels.
             "INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
             " ('20', 'Обект', 1);"
             "INSERT OR REPLACE INTO DBPelva.MAN (MAN_id, MAN_zid, MAN_Text) VALUES"
             " ('20', '3', 'Цех');"
             "UPDATE DBPelva.MS SET MS_KolYN = 1, MS_Levels = 3, MS_L1 = '20', MS_L2 = '20',"
             " MS_L3 = '20' WHERE Ms_id = '304';"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, DtM2) VALUES"
             " (2012, '304', '3', '5', '7', 200, 30), (2012, '304', '3', '7', '', 4000, 0);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtNach, KtM2) VALUES"
             " (2012, '304', '3', '5', '7', 10, 4), (2012, '304', '3', '7', '', 900, 0);");
    }
    void TearDown() override {
        // Each round searches again, since destroying a window changes the application's list. A
        // window left open would be found by OpenView in the next test.
        while (TPogledForm* f = OpenView())
            ui::App().DestroyComponent(f);
        FirmModes::TearDown();
    }
    // The newest view window the application holds.
    static TPogledForm* OpenView() {
        TPogledForm* view = nullptr;
        // The scan goes on after a match, so the one with the highest index wins. With no window
        // open the result is null, which ends the loop in TearDown.
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* v = dynamic_cast<TPogledForm*>(ui::App().Components(i)))
                view = v;
        return view;
    }
    static std::vector<std::string> Lines(const ui::Memo& m) { return m.Lines().Strings(); }
    // Has to be called before the click that prints, because the preview is modal and its pages
    // are taken while it is shown. Printed reads what the last catch stored.
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    std::vector<std::string> Printed(const std::string& name) {
        return testkit::PrintedTexts(pages_, name);
    }
    testkit::PreviewPages pages_;
};

TEST_P(AccountView, WholeAccountFromBothArraysOfTheYear) {
    TPogledForm* f = BuildAccountView(2012, 3, "411", "", {});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SmetkaL.Caption(), "411 Клиенти");
    EXPECT_EQ(f->DtNach.Caption(), "500.00");
    EXPECT_EQ(f->KtNach.Caption(), "0.00");
    // January's 100 comes from S_OV_A and March's 50 from S_OV_D, so a view that read just one of
    // the tables would fail on one of these two lines.
    EXPECT_EQ(f->ObGodDt.Caption(), "100.00");
    EXPECT_EQ(f->ObGodKt.Caption(), "50.00");
    EXPECT_EQ(f->ObMesDt.Caption(), "0.00");
    EXPECT_EQ(f->ObMesKt.Caption(), "50.00");
    // 500 at the opening plus 100 debit less 50 credit.
    EXPECT_EQ(f->SaldoDt.Caption(), "550.00");
    EXPECT_EQ(f->SaldoKt.Caption(), "0.00");
    EXPECT_EQ(Lines(f->DtMemo), (std::vector<std::string>{"100.00", "0.00", "0.00"}));
    EXPECT_EQ(Lines(f->KtMemo), (std::vector<std::string>{"0.00", "0.00", "50.00"}));
    EXPECT_FALSE(f->KPanel.Visible()); // a whole account shows no quantities
    // One row for each month from January to March, including February, which has no turnover.
    EXPECT_EQ(f->Pogled.RecordCount(), 3);
    EXPECT_TRUE(f->Visible());

    // A past year reads that year's rows.
    TPogledForm* past = BuildAccountView(2011, 12, "411", "", {});
    ASSERT_NE(past, nullptr);
    EXPECT_EQ(past->DtNach.Caption(), "7000.00");
    // 2011 has an opening and no turnovers, so the balance in December is still the opening.
    EXPECT_EQ(past->SaldoDt.Caption(), "7000.00");
}

TEST_P(AccountView, CorrespondentViewShowsTheTurnoversBetweenTheTwo) {
    TPogledForm* f = BuildAccountView(2012, 3, "411", "702", {});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->AN1.Caption(), "Кор. сметка: 702 Приходи от продажби на стоки");
    // The row against 702 alone. Without the filter on the correspondent account the 999 against
    // 501 would be added and give 1079.00.
    EXPECT_EQ(f->ObMesDt.Caption(), "80.00");
    EXPECT_EQ(f->ObMesKt.Caption(), "0.00");
    EXPECT_EQ(f->ObGodDt.Caption(), "80.00");
    // 411 itself opens with 500, but that balance belongs to the whole account and not to its
    // turnovers with 702.
    EXPECT_EQ(f->DtNach.Caption(), "0.00");
    EXPECT_FALSE(f->KPanel.Visible()); // 702 against 304 would not show quantities either
    // 304 does keep quantities, so here it is the correspondent account that hides the panel.
    TPogledForm* q = BuildAccountView(2012, 3, "304", "411", {});
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->KPanel.Visible());
}

TEST_P(AccountView, AnalyticPathOfAQuantityAccount) {
    // Levels 1 and 3 without 2: only the rows whose third level is 7.
    TPogledForm* f = BuildAccountView(2012, 2, "304", "", {"3", "", "7", "", ""});
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->AN1.Caption(), "Обект: 3 - Цех");
    EXPECT_EQ(f->AN2.Caption(), "");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the name of code 7 open.
    EXPECT_EQ(f->AN3.Caption().rfind("Обект: 7 - ", 0), 0u) << f->AN3.Caption();
    // Just the row 3/5/7 counts. Matching the code 7 on any level would bring in the row 3/7 and
    // give 4200.00.
    EXPECT_EQ(f->DtNach.Caption(), "200.00");
    EXPECT_EQ(f->ObMesDt.Caption(), "30.00");
    EXPECT_EQ(f->SaldoDt.Caption(), "230.00");
    ASSERT_TRUE(f->KPanel.Visible());
    EXPECT_TRUE(f->KMPanel.Visible());
    EXPECT_EQ(f->DtNachK.Caption(), "10");
    EXPECT_EQ(f->ObMesKtK.Caption(), "4");
    // 10 at the opening less the 4 credited in February. Quantities come from S_AMK_A, amounts
    // from S_AMS_A.
    EXPECT_EQ(f->SaldoDtK.Caption(), "6");
    EXPECT_EQ(Lines(f->KtMemoK), (std::vector<std::string>{"0", "4"}));

    // The same account without codes is a whole account: no quantities.
    TPogledForm* whole = BuildAccountView(2012, 2, "304", "", {});
    ASSERT_NE(whole, nullptr);
    EXPECT_FALSE(whole->KPanel.Visible());
}

TEST_P(AccountView, NoAccountNoWindow) {
    const auto before = ui::App().ComponentCount();
    // The answer is registered before the call, since the message is modal and the call does not
    // return until it is closed.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // An account of blanks counts as none. The component count below shows that no half-built
    // window stays with the application.
    EXPECT_EQ(BuildAccountView(2012, 3, "  ", "", {}), nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена сметка!");
    EXPECT_EQ(ui::App().ComponentCount(), before);
}

TEST_P(AccountView, PrintShowsTheWindowsFiguresAndMonths) {
    TPogledForm* f = BuildAccountView(2012, 3, "411", "", {});
    ASSERT_NE(f, nullptr);
    CatchPreview();
    driver_.Click(f->PrnBtn);
    // Stops here when no preview came up, and shows the last message as the likely reason.
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(Printed("QRL"), (std::vector<std::string>{"Погелед към сметка"}));
    EXPECT_EQ(Printed("Smetka"), (std::vector<std::string>{"Сметка: 411 Клиенти"}));
    EXPECT_EQ(Printed("Period"), (std::vector<std::string>{"Година:2012  Месец:3"}));
    EXPECT_EQ(Printed("SNG_Dt"), (std::vector<std::string>{"500.00"}));
    EXPECT_EQ(Printed("SLD_DT"), (std::vector<std::string>{"550.00"}));
    EXPECT_EQ(Printed("MOBR_KT"), (std::vector<std::string>{"50.00"}));
    EXPECT_EQ(Printed("Klon"), (std::vector<std::string>{"Януари", "Февруари", "Март"}));
    EXPECT_EQ(Printed("Sdt"), (std::vector<std::string>{"100.00", "0.00", "0.00"}));
    // The total under the month lines: 0 + 0 + 50 on the credit side.
    EXPECT_EQ(Printed("SumSKt"), (std::vector<std::string>{"50.00"}));
    EXPECT_TRUE(Printed("KSNG_Dt").empty()); // no quantities shown, none printed
    EXPECT_TRUE(Printed("KDt").empty());

    // The first window is still open, so the second print is started from the button of q itself.
    TPogledForm* q = BuildAccountView(2012, 2, "304", "", {"3", "5", "7", "", ""});
    ASSERT_NE(q, nullptr);
    // The catch is set again so that the checks below read the print of 304 and not the earlier
    // one.
    CatchPreview();
    driver_.Click(q->PrnBtn);
    EXPECT_EQ(Printed("KSNG_Dt"), (std::vector<std::string>{"10"}));
    EXPECT_EQ(Printed("KKt"), (std::vector<std::string>{"0", "4"}));
    // Level 2 has a code this time, so its name prints. The count is checked and the text left
    // open.
    EXPECT_EQ(Printed("An2Name").size(), 1u);
}

TEST_P(AccountView, WizardOfTheCorrespondentView) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TPogledChoiceForm", [this](ui::Form& f) {
        // Index 1 is the choice that makes the wizard ask for a second account.
        driver_.Select(*f.FindControl("StKolRG"), 1);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    testkit::AnswerYearAndMonth(driver_, "2012", "3");
    std::vector<std::string> labels;
    // Returns a handler that notes the question's label, types the account and presses OK. The
    // text is copied because the parameter is gone when the handler runs, while the locals taken
    // by reference last until the test ends.
    const auto account = [&](const char* text) {
        return [&, text](ui::Form& f) {
            labels.push_back(f.FindControl("SmetkaL")->Caption());
            driver_.SetText(*f.FindControl("Acc"), text);
            ok(f);
        };
    };
    std::vector<std::string> rows;
    // Two answers wait for the same form and are used in the order of registration: 411 as the
    // account, then 702 as its correspondent.
    driver_.OnModal("TFormAcc", account("411"));
    driver_.OnModal("TFormAcc", [&](ui::Form& f) {
        account("702")(f);
        // The grid is read before this handler returns to the wizard, so it lists the three
        // earlier answers and not yet 702.
        const auto& grid = reporting::ReportInfoWindow()->InfoSG;
        for (int r = 0; r < grid.RowCount(); ++r)
            rows.push_back(grid.Cells(0, r) + "=" + grid.Cells(1, r));
    });
    ShowAccountView();
    // No answer left over means that every expected dialog came up.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Поглед към", "Поглед към 411 кореспондираща със"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"Година=2012", "Месец=3", "Сметка=411"}));
    TPogledForm* view = OpenView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ObMesDt.Caption(), "80.00");

    // Leaving the choice does nothing.
    driver_.OnModal("TPogledChoiceForm", driver_.PressButton("BitBtn2"));
    ShowAccountView();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Cases written with TEST_P run only once their fixture is instantiated.
PELVA_BOTH_MODES(AccountView);

class LargeFirmAccountView : public testkit::FirmModes {
protected:
    void TearDown() override {
        // The views are collected first and destroyed afterwards, because destroying one inside
        // the index loop would shift the rest. The test destroys its views itself, so this catches
        // those left when an assertion ends it early.
        std::vector<ui::Component*> views;
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (dynamic_cast<TPogledForm*>(ui::App().Components(i)))
                views.push_back(ui::App().Components(i));
        for (ui::Component* v : views)
            ui::App().DestroyComponent(v);
        FirmModes::TearDown();
    }
};

std::int64_t Stotinki(double v) {
    // Sums of doubles differ in their last bits: 0.1 + 0.2 is not equal to 0.3, yet both give 30
    // here. Whole hundredths can be compared and added exactly.
    return std::llround(v * 100);
}

// Every account's view and register turnovers of the last month agree with its trial balance
// row, and the register's debits and credits over all accounts are equal.
TEST_P(LargeFirmAccountView, ViewAndRegisterAgreeWithTheTrialBalance) {
    testkit::SeedLargeFirm(*Server().OpenFirm());
    // The generated firm also posts to 704, which the seeded chart lacks.
    Exec("INSERT OR IGNORE INTO DBPelva.MS (Ms_id, MS_Text, MS_Vid) VALUES"
         " ('704', 'Приходи от лихви', 2)");
    auto& s = common::CurrentSession();
    s.WorkYear = 2012;
    s.AmountMask = "0.00";
    s.QuantityMask = "0.###";
    constexpr int kMonth = 12;
    std::unique_ptr<data::MemTable> rows;
    // The period starts and ends in December, so the sheet's ObNM columns can be set against the
    // view's Month, and the ObY columns against its Year.
    ASSERT_TRUE(BuildTurnoverSheet(rows, 2012, kMonth, kMonth, 0, "", 0));
    // An empty sheet would pass the loop below without comparing anything.
    ASSERT_GT(rows->RecordCount(), 10);
    // Reads the row on which the sheet stands, so it is of use only inside the loop.
    const auto cents = [&](const char* f) { return Stotinki(rows->FieldByName(f).AsFloat()); };
    const auto pairCents = [](const TurnoverPair& p) {
        return std::pair{Stotinki(p.Dt), Stotinki(p.Kt)};
    };
    int accounts = 0;
    // The last day is written out for December; another kMonth needs its own.
    const core::DateTime start = core::EncodeDate(2012, kMonth, 1),
                         end = core::EncodeDate(2012, kMonth, 31);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string account = rows->FieldByName("Sm").AsString();
        SCOPED_TRACE(account);
        ++accounts;
        TPogledForm* view = BuildAccountView(2012, kMonth, account, "", {});
        ASSERT_NE(view, nullptr);
        // The figures are computed again from the turnovers, which allows a comparison in
        // hundredths; the window is checked through one caption further down.
        const AccountViewFigures f =
            ComputeAccountViewFigures(GetWholeAccountTurnovers(2012, account), kMonth);
        // The sheet keeps both sides of the opening while the view shows the net one, so 1000 and
        // 1500 have to become 0 and 500 before they are compared.
        const TurnoverPair opening = NetBalancePair(
            {rows->FieldByName("SNYDt").AsFloat(), rows->FieldByName("SNYKt").AsFloat()});
        EXPECT_EQ(pairCents(f.Opening), pairCents(opening));
        EXPECT_EQ(pairCents(f.Year), (std::pair{cents("ObYDt"), cents("ObYKt")}));
        EXPECT_EQ(pairCents(f.Month), (std::pair{cents("ObNMDt"), cents("ObNMKt")}));
        EXPECT_EQ(pairCents(f.Now), (std::pair{cents("SEDayDt"), cents("SEDayKt")}));
        EXPECT_EQ(view->SaldoDt.Caption(), core::FormatFloat("0.00", f.Now.Dt));

        // The register's turnovers are its lines in leva. Its balances come from the analytic
        // turnovers, which this firm does not open and which also hold the currency rows.
        const ChronoTotals t = ChronoRegisterTotals(account, {}, start, end);
        EXPECT_EQ(Stotinki(t.ObperDt), cents("ObNMDt"));
        EXPECT_EQ(Stotinki(t.ObperKt), cents("ObNMKt"));
        // Frees the window at once, so that they do not pile up over all the accounts.
        ui::App().DestroyComponent(view);
    }
    EXPECT_GT(accounts, 10);

    // Over every account posted to, the sheet's or not.
    std::int64_t registerDt = 0, registerKt = 0;
    std::vector<std::string> posted;
    {
        auto firm = Server().OpenFirm();
        // UNION drops duplicates, so an account found in both tables is summed once.
        auto st = firm->Db().Prepare(
            "SELECT Smetka FROM DbSysA.S_OV_A WHERE Godina = 2012 UNION SELECT Smetka FROM "
            "DbSysD.S_OV_D WHERE Godina = 2012");
        while (st.Step())
            posted.push_back(st.ColumnText(0));
    }
    for (const std::string& account : posted) {
        const ChronoTotals t = ChronoRegisterTotals(account, {}, start, end);
        registerDt += Stotinki(t.ObperDt);
        registerKt += Stotinki(t.ObperKt);
    }
    // Two sums of zero would also be equal, so the check for equality needs this one.
    EXPECT_GT(registerDt, 0);
    // In double entry each amount is debited to one account and credited to another, so the sums
    // agree only if no account is left out.
    EXPECT_EQ(registerDt, registerKt);
}

PELVA_BOTH_MODES(LargeFirmAccountView);

} // namespace account_view_test
} // namespace ledger
