// The cost-price calculation and the standard times as norms from their menu rows: the steps
// under the summary window, the question before a stored month is replaced, the messages.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/OffsettingDocument.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "production/costs/MonthlyPostingRuns.h"
#include "production/costs/ProductCostRuns.h"
#include "production/costs/TMesRUF.h"
#include "reporting/TFormData.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/PreviewPages.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace product_cost_runs_test {

using testkit::PostingSide;

// Runs the month's cost calculation, the transfer of standard times and the posting and printing
// of monthly data as a user would, then checks the tables, the last message and the summary
// window. Each test seeds rows or posts documents, queues the answers to the coming dialogs and
// only then starts the menu row, because the run opens its dialogs before it returns. A final
// count of zero pending answers shows that each expected dialog did appear. The last test presses
// a window's own button instead of going through the menu.
std::vector<std::string> Path(const std::string& a1, const std::string& a2 = "0",
                              const std::string& a3 = "0") {
    // An account path has five levels, and those not given are "0": Path("99", "5", "P-10") is 99,
    // 5, P-10, 0, 0.
    return {a1, a2, a3, "0", "0"};
}

class ProductCostRunsWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        // March 2024 is the month of the posted documents, the seeded rows and the dialog answers
        // alike; they have to be changed together.
        common::CurrentSession().WorkMonth = 3;
        // StartFromMenu finds a procedure only by its registered target name, so registration has
        // to come before any run.
        RegisterProductCostRuns();
        RegisterMonthlyPostingRuns();
        RegisterMonthlyPostingReport();
        // These two settings hold accounts 611 and 303, the ones that Produced posts to.
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
             " VALUES (6, 30, 311, 12, '611')");
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr)"
             " VALUES (6, 30, 311, 15, '303')");
        // The calculation item takes its amount from D611/1, which fits the debit of 611 under
        // level 1 in Produced. A cost posted under another first level would not match it.
        Exec("INSERT INTO DBKart.StatCalc (ID, Text, KodPol, VzemaSeOt) VALUES"
             " (1, 'Материали', '0', 'D611/1')");
    }
    void TearDown() override {
        // The targets and the print hook are reached through free functions, not through the
        // fixture, so they would outlast the test if not taken back here.
        features::UnregisterFeatureTarget("RunProductCostCalculationLocal");
        features::UnregisterFeatureTarget("TransferStandardTimesToNorms");
        features::UnregisterFeatureTarget("PostMonthlyPostingData");
        features::UnregisterFeatureTarget("RunMonthlyPostingDataReport");
        ledger::SetMonthlyPostingPrint({});
        // Several tests end with the summary window still open, and the next one expects to start
        // without it.
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    void Post(const PostingSide& dt, const PostingSide& kt) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        // Saves a document of one row through the server, as an entry by hand would be. ASSERT
        // leaves only this helper, not the calling test, so after a failed save the test goes on
        // and its later checks fail as well.
        ASSERT_TRUE(testkit::SaveThroughSobra(
            common::ConnectedServer(), ledger::kOffsettingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, "15.03.2024")), sar1,
            sar2, &why))
            << why;
    }
    void Produced() {
        // The first posting brings P-10 into 303 from 611, which makes it a produced item of the
        // month. The second puts a cost of 120 on 611 under level 1 for the same item. The
        // calculation stores 120.00, so the 400 of the first posting is no part of the cost.
        Post({"303", "400", Path("P-10")}, {"611", "400", Path("99", "5", "P-10"), "40"});
        Post({"611", "120", Path("1", "5", "P-10")}, {"601", "120", Path("0")});
    }
    void StartFromMenu(int menu3, int menu1 = 2, int menu2 = 360) {
        // Going through the built-in table checks the menu row as well as the procedure: a row
        // whose target name differs from the registered one stops at the second ASSERT.
        const features::FeatureRow* row =
            features::FeatureTable::Builtin().Find(menu1, menu2, menu3);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    void AnswerMonth() {
        // Queued in the order the dialogs open: year, month, then the button of the summary window
        // that starts the work.
        testkit::AnswerYearAndMonth(driver_, "2024", "3");
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
    std::string Stored() {
        // With no rows group_concat gives NULL, which reads as an empty text, so "" means that
        // nothing is stored for the month.
        return Value("SELECT group_concat(IzdelieID || ' ' || printf('%.2f', Obshto), ', ') FROM"
                     " DBProd.SebStC WHERE Godina = 2024 AND Mesec = 3")
            .AsString();
    }
};

TEST_P(ProductCostRunsWindow, TheMonthIsCalculatedAndReplacedAfterTheQuestion) {
    Produced();
    AnswerMonth();
    // No answer to a question is queued, since nothing is stored yet and the run goes straight to
    // its closing message.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(363);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши!");
    EXPECT_EQ(Stored(), "P-10 120.00");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);

    // No keeps the stored month and the summary window.
    Post({"611", "10", Path("1", "5", "P-10")}, {"601", "10", Path("0")});
    AnswerMonth();
    // The extra 10 would raise the cost to 130, so a stored value still at 120.00 proves that No
    // left the old row alone. No closing message is expected on this way out.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    StartFromMenu(363);
    EXPECT_EQ(Stored(), "P-10 120.00");
    EXPECT_NE(reporting::ReportInfoWindow(), nullptr);

    // Yes replaces it; the question is asked once.
    AnswerMonth();
    // The question comes before the closing message. This time 120 + 10 is stored as one row of
    // 130.00, not as a second row beside the old one.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(363);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши!");
    EXPECT_EQ(Stored(), "P-10 130.00");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductCostRunsWindow, AMonthWithoutProductsSaysSoAndStoresNothing) {
    // A month outside 1-12 stays in its step.
    testkit::AnswerYear(driver_, "2024");
    // This answer is for the refusal of month 13, which pops up while the TFormMes handler below
    // is still running. The MessageForm answer queued later is for the closing message.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "13");
        driver_.Click(*f.FindControl("OkBtn"));
        // mrNone means the month window has not closed, so the same handler can correct the month
        // to 3 and go on.
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(363);
    EXPECT_EQ(driver_.LastMessage(), "Няма произведени изделия.");
    EXPECT_EQ(Stored(), "");
    EXPECT_NE(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductCostRunsWindow, StandardTimesAreTransferredForAnItemOfTheAccount) {
    Exec("INSERT INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно производство')");
    Exec("INSERT INTO DBProd.SmStatCalc (Smetka, Stat_ID, Text) VALUES ('611', 2, 'Труд')");
    // P-11 has a time of 0 and still gets a norm row, as the expected P-11=0.0 shows.
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Normovreme) VALUES"
         " ('P-10', '1', 1.5), ('P-11', '1', 0)");
    // Two windows of the same class ask for the account and then the item. The handlers run later,
    // inside StartFromMenu, so each has to hold its own copy of code; a reference would dangle by
    // then.
    for (const char* code : {"611", "2"})
        driver_.OnModal("TUniBoxForm", [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(390);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // The inner SELECT sorts the rows so that the joined text comes out in product order.
    EXPECT_EQ(Value("SELECT group_concat(NIzdelie || '=' || Koef, ' ') FROM (SELECT * FROM"
                    " DBProd.NormiRN WHERE Smetka = '611' AND StatCalc = 2 ORDER BY NIzdelie)")
                  .AsString(),
              "P-10=1.5 P-11=0.0");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);

    // An item of no such account: the server refuses and writes nothing.
    for (const char* code : {"611", "9"})
        driver_.OnModal("TUniBoxForm", [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(390);
    EXPECT_EQ(driver_.LastMessage(), "Възникна грешка при  обработката!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBProd.NormiRN WHERE StatCalc = 9"), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductCostRunsWindow, TheMonthlyDataArePostedOnceFromTheMenu) {
    Exec("INSERT INTO DBKart.MesOKart (ID, Text_Text) VALUES (1333, 'Себестойност')");
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, StopOp, SmDt, DtAn1,"
         " DtAn2, DtAn3, DtAn4, DtAn5, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, SumKt)"
         " VALUES (2024, 3, '1333', '1', 1, 'От себестойност', '303', '3', 'P-10', '0', '0', '0',"
         " 80, '611', '99', '5', 'P-10', '0', '0', 80)");
    // Answers are used up by a run, so this whole set is queued again for the second attempt.
    const auto answer = [this] {
        driver_.OnModal("TFormData", [this](ui::Form& f) {
            auto& d = static_cast<reporting::TFormData&>(f);
            driver_.SetText(d.kasData, "31.03.2024");
            driver_.Click(d.BitBtn1);
        });
        testkit::AnswerYearAndMonth(driver_, "2024", "3");
        driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "1333");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    };
    answer();
    // Only the first run saves a document, so only it needs the answers to what follows a save.
    testkit::AnswerAfterSave(driver_);
    StartFromMenu(838, 1, 805);
    // The document number is kept because the refusal of the second run has to name this very
    // document.
    const std::string doc =
        Value("SELECT SAR1 || '-' || SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 838").AsString();
    ASSERT_FALSE(doc.empty());
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DbSysD.S_MST_D WHERE NED = 838"), 80);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    answer();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(838, 1, 805);
    EXPECT_EQ(driver_.LastMessage(),
              "Данните за Март 2024, информация 1333 вече са осчетоводени с документ " + doc + "!");
    // One document after two runs: the refusal came before anything was written.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 838"), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductCostRunsWindow, TheMonthlyDataPrintByGroupWithTheirSums) {
    Exec("INSERT INTO DBKart.MesOKart (ID, Text_Text) VALUES (1333, 'Себестойност')");
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextGroup, SmDt, DtAn1,"
         " SumDt, SmKt, KtAn1, SumKt) VALUES (2024, 3, '1333', '1', 1, 'Допълв.съществ.стат.в"
         " dt303', '303', '3', 80, '611', '99', 80), (2024, 3, '1333', '1', 2, 'Допълв.съществ."
         "стат.в dt303', '303', '3', 20.5, '611', '99', 20.5)");
    const auto answer = [this](const char* month) {
        testkit::AnswerYearAndMonth(driver_, "2024", month);
        driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "1333");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    };
    answer("3");
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    StartFromMenu(630, 3, 305);
    ASSERT_TRUE(pages);
    // Two rows share the information code and the group, yet the code is printed once, while each
    // row prints its own sum. The group total is 80 + 20.5 = 100.50.
    EXPECT_EQ(testkit::PrintedTexts(pages, "NInfFld"), std::vector<std::string>{"1333"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "SumDtFld"),
              (std::vector<std::string>{"80.00", "20.50"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupTotal"), std::vector<std::string>{"100.50"});
    // No rows exist for April, so the run ends with a message instead of a preview.
    answer("4");
    StartFromMenu(630, 3, 305);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductCostRunsWindow, TheBalanceTransferWindowPrintsItsMonthlyData) {
    // Here 2025 is the information code, not a year; the row belongs to March 2024, as typed into
    // the window below.
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SumDt, SmKt, SumKt)"
         " VALUES (2024, 3, '2025', '1', 1, '121', 12.5, '122', 12.5)");
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    auto f = ui::MakeForm<ledger::TfmChangeSmetki>();
    driver_.SetText(f->GodinaE, "2024");
    driver_.SetText(f->MesecE, "3");
    driver_.Click(f->ReportBtn);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "NInfFld"), std::vector<std::string>{"2025"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "GroupTotal"), std::vector<std::string>{"12.50"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Tests written with TEST_P run only through an instantiation, so without this line none of the
// above would be executed.
PELVA_BOTH_MODES(ProductCostRunsWindow);

} // namespace product_cost_runs_test
} // namespace production
