// The ledger's consistency checks on both roads: unbalanced documents, the dates of the arrays,
// the turnover check with the accounts it records, the general-ledger check's print, and the
// checks' progress windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "ledger/reports/closing/LedgerChecks.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ShownMessages.h"
#include "testing/YearMonthAnswers.h"

namespace ledger {
namespace ledger_checks_test {

// Fixture that writes journal lines and postings straight into the archive tables, queues the
// answers to the forms a check will open, and then reads the result from the work session's Temp
// tables or from the caught preview. Answers must be queued before the check is called, since its
// forms run inside that call.
class LedgerChecks : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Two decimals are what the expected texts such as "0.05" and "12.00" rest on.
        common::CurrentSession().AmountMask = "0.00";
    }
    // One journal line of the archive (its account, corresponding account and sums).
    void Line(int ned, std::int64_t sar1, int nstat, const char* account, const char* korsm,
              double dt, double kt, int month = 3, double koldt = 0, double kolkt = 0) {
        // The values are bound in column order, not in the order of the parameters: sar1 goes in
        // three times (as NDoc, SAR1 and SAR2, hence "10 - 10" in print) and korsm comes last. The
        // date stays 2012-03-15 whatever the month, so a line's month is told by Mesec.
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DbSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, NDoc, DataSch, "
            "SAR1, SAR2, SARN, NStat, SumDt, SumKt, KolDt, KolKt, KorSm) VALUES (?, 2012, ?, ?, "
            "?, ?, '2012-03-15', ?, ?, 1, ?, ?, ?, ?, ?, ?)",
            {account, month, ++lineNo_, ned, std::to_string(sar1), sar1, sar1, nstat, dt, kt, koldt,
             kolkt, korsm});
    }
    // The document kind 888, the month and the accounts 411 and 702 are fixed; red sets RedKt,
    // which marks the credit as a red entry.
    void Posting(std::int64_t sar1, int nstat, double dt, double kt, bool red = false) {
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DbSysA.SYS_VS_A (Godina, Mesec, NED, SAR1, SAR2, SARN, NStat, DtSm, "
            "SumDt, KtSm, SumKt, RedKt) VALUES (2012, 3, 888, ?, ?, 1, ?, '411', ?, '702', ?, ?)",
            {sar1, sar1, nstat, dt, kt, red ? 1 : 0});
    }
    // Reads one value from the session where the checks leave their Temp tables, so it shows the
    // state after the latest build.
    data::Value Work(const std::string& sql) { return common::WorkSession().Db().QueryValue(sql); }
    // Answers one message box; queue it once for each message expected.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    std::vector<std::string> Texts() const { return testkit::MessageTexts(driver_); }
    // Answers a radio choice with its 0-based item.
    void Choose(int item) {
        // Several questions come up under this same form name, so the calls must follow the order
        // in which the check asks them.
        driver_.OnModal("TWidDnevnikForm", [this, item](ui::Form& f) {
            driver_.Select(*f.FindControl("RedRG"), item);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Year(const char* y) { testkit::AnswerYear(driver_, y); }
    // The confirming button is passed in because it differs: BitBtn1 on the from and to forms,
    // OkBtn on TFormMes.
    void Month(const char* form, const char* m, const char* ok) {
        driver_.OnModal(form, [this, m, ok](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), m);
            driver_.Click(*f.FindControl(ok));
        });
    }
    void Account(const char* a) {
        driver_.OnModal("TFormAcc", [this, a](ui::Form& f) {
            driver_.SetText(*f.FindControl("Acc"), a);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Queues one capture, so each check that prints needs its own call.
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    // Collects the items page by page, which keeps them in print order. The pointers are not
    // owned: use them before another preview replaces pages_.
    std::vector<const report::PageItem*> Items(const std::string& name) {
        std::vector<const report::PageItem*> out;
        // With no preview caught the list is empty, so an expected empty result proves something
        // only next to a check that finds items.
        if (!pages_)
            return out;
        for (int p = 0; p < pages_->PageCount(); ++p)
            for (const report::PageItem* it : pages_->FindItems(p, name))
                out.push_back(it);
        return out;
    }
    std::vector<std::string> Printed(const std::string& name) {
        std::vector<std::string> out;
        for (const auto* it : Items(name))
            out.push_back(it->Text);
        return out;
    }
    testkit::PreviewPages pages_;
    // Raised before each insert, so the lines of a test are numbered 1, 2, 3 and so on in "No".
    int lineNo_ = 0;
};

TEST_P(LedgerChecks, UnbalancedDocumentsAreListedWithTheirPostings) {
    Line(888, 10, 1, "411", "702", 250, 0); // debit 250.00 against credit 249.95
    Line(888, 10, 2, "702", "411", 0, 249.95);
    // The posting has 250 on both sides while the journal's credit is 249.95, so the fault lies
    // between the journal's own lines.
    Posting(10, 1, 250, 250);
    Line(888, 11, 1, "411", "702", 100, 0); // three lines, balanced
    Line(888, 11, 2, "702", "411", 0, 50);
    Line(888, 11, 3, "702", "411", 0, 50);
    Line(888, 12, 1, "411", "702", 70, 0); // agrees with itself and its postings
    Line(888, 12, 2, "702", "411", 0, 70);
    Posting(12, 1, 70, 70);

    // The answers follow the order of the questions: the year, which documents to show, then how
    // to show them.
    Year("2012");
    Choose(0); // "Всички"
    Choose(0); // "Разпечатка"
    CatchPreview();
    CheckUnbalancedDocuments("Проверка за небалансирани документи", 0, true);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // 250 - 249.95 is not exactly 0.05 in binary floating point, so the comparison needs a
    // tolerance.
    EXPECT_NEAR(Work("SELECT Dif FROM Temp.BadDocs WHERE Sar1 = 10").AsFloat(), 0.05, 1e-9);
    EXPECT_DOUBLE_EQ(Work("SELECT VD FROM Temp.BadDocs WHERE Sar1 = 10").AsFloat(), 250);
    EXPECT_DOUBLE_EQ(Work("SELECT VK FROM Temp.BadDocs WHERE Sar1 = 10").AsFloat(), 250);
    EXPECT_EQ(Work("SELECT VC FROM Temp.BadDocs WHERE Sar1 = 10").AsInteger(), 1);
    // Documents 11 and 12 both balance (100 against 50 + 50, 70 against 70), so a difference in
    // sums can't tell them apart; NStat is 1 for the one that is printed and 2 for the one that is
    // not.
    EXPECT_EQ(Work("SELECT NStat FROM Temp.BadDocs WHERE Sar1 = 11").AsInteger(), 1);
    EXPECT_EQ(Work("SELECT NStat FROM Temp.BadDocs WHERE Sar1 = 12").AsInteger(), 2);
    // The print lists the difference and the odd document, not the one that agrees.
    EXPECT_EQ(Printed("DArh"), (std::vector<std::string>{"10 - 10", "11 - 11"}));
    // Document 11 is listed with a difference of 0.00, so the print does not select by the
    // difference alone.
    EXPECT_EQ(Printed("DDif"), (std::vector<std::string>{"0.05", "0.00"}));
    EXPECT_EQ(Printed("QRL"), (std::vector<std::string>{"За 2012 година"}));
    EXPECT_EQ(Printed("PerCap"), (std::vector<std::string>{"Проверка за небалансирани документи"}));

    // Only differences: the balanced documents are not even kept.
    BuildBadDocs(common::WorkSession(), 2012, true, "0.00");
    // Document 11 is dropped here as well, although the print above listed it.
    EXPECT_EQ(Work("SELECT group_concat(Sar1) FROM Temp.BadDocs").AsString(), "10");
    // Without a question, all documents are kept.
    CheckUnbalancedDocuments("", 2012, false);
    // Three rows after a build that left one show that the table is made anew and not added to.
    EXPECT_EQ(Work("SELECT count(*) FROM Temp.BadDocs").AsInteger(), 3);
    // Holds for the whole test so far: neither the printed check nor the one without a question
    // raised a message.
    EXPECT_EQ(driver_.Messages().size(), 0u);

    // A year without faults.
    Year("2011");
    Choose(1);
    Choose(0);
    Ok();
    CheckUnbalancedDocuments("Проверка за небалансирани документи", 0, true);
    EXPECT_EQ(driver_.LastMessage(), "Няма повредени записи!");
}

TEST_P(LedgerChecks, ArrayDatesReportBadRowsAndCloseEveryKind) {
    // Three kinds of date: one that the calendar doesn't have, a NULL and an empty text. The
    // expected messages name the first alone, so a missing last date counts as correct.
    Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, FDate, LDate) VALUES (2012, '411', "
         "'31.02.2012', '2012-03-01'), (2012, '501', '2012-03-01', NULL), (2012, '502', "
         "'2012-03-01', '')");
    // Six boxes come up: one closing message for each of the five kinds of array, and one for the
    // bad row of account 411.
    for (int i = 0; i < 6; ++i)
        Ok();
    CheckArrayDates();
    // The whole list is compared, so the order counts too: the bad row is reported before the
    // closing message of its own array.
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Проверката на VD масивите приключи!",
                           "Проверката на MST масивите приключи!",
                           "Некоректна дата при проверка на AMS масивите !\r\n Година: 2012  "
                           "Сметка: 411 Масив:A\r\n31.02.2012 - 2012-03-01",
                           "Проверката на AMS масивите приключи!",
                           "Проверката на AMK масивите приключи!",
                           "Проверката на GK масивите приключи!",
                       }));
}

TEST_P(LedgerChecks, TurnoverCheckNeedsTheDayProcessedAndRecordsDisagreeingAccounts) {
    // In state 800 the check stops at its message, so no year or month is queued for this first
    // call.
    Exec("UPDATE DBSys.DayState SET State = '800'");
    Ok();
    CheckTurnoversConsistency();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Стратирайте всекиденвните обработки!"});

    Exec("UPDATE DBSys.DayState SET State = '809'");
    // The journal has a quantity of 12 and a sum of 50 on the debit of 304. The check is run by
    // quantity, so 12 is what must be compared.
    Line(301, 20, 1, "304", "401", 50, 0, 3, 12, 0);
    Line(301, 20, 1, "401", "304", 0, 50, 3, 0, 0);
    // The 10 in month 3 lies within the chosen months 2 to 4 and is the figure set against the
    // journal's 12.
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, BelK, DtM3) VALUES (2012, '304', "
         "'01', 0, 10)");
    // If month 5 were counted too, the analytic side would print 109.00 and not 10.00.
    Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, BelK, DtM5) VALUES (2012, '304', "
         "'02', 0, 99)"); // outside the months
    Year("2012");
    Month("TFormMesFrom", "2", "BitBtn1");
    Month("TFormMesTo", "1", "BitBtn1"); // below the first: asked again
    Month("TFormMesTo", "4", "BitBtn1");
    // Keeps out the second journal line, which is booked on 401.
    Account("304");
    Choose(0); // "Количество"
    Choose(0); // "Всички"
    CatchPreview();
    CheckTurnoversConsistency();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Printed("DSmetka"), std::vector<std::string>{"304"}); // the account only
    const auto cells = Items("DHdt");
    // Stops the test here if the row is missing, since cells[0] is read next.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->Text, "12.00");
    EXPECT_EQ(cells[0]->Font.FontColor, ui::clRed);
    EXPECT_EQ(Printed("DAnDt"), std::vector<std::string>{"10.00"});
    EXPECT_TRUE(Printed("DObDt").empty()); // no trial balance for quantities
    // The record holds the range of months in two columns: 2 in Mesec and 4 in Sar1, which is no
    // archive number here.
    EXPECT_EQ(Work("SELECT Smetka || ',' || Godina || ',' || Mesec || ',' || Sar1 || ',' || VAL "
                   "FROM Temp.DemagedSM")
                  .AsString(),
              "304,2012,2,4,1");
}

TEST_P(LedgerChecks, GeneralLedgerCheckMarksMissingAndDifferingPairs) {
    // Pair 411/702 has 500 in month 2 on both sides and must agree, while 411/501 has 200 in the
    // journal and no row in the ledger.
    Line(888, 30, 1, "411", "702", 500, 0, 2);
    Line(888, 31, 1, "411", "501", 0, 200, 4);
    Line(888, 32, 1, "411", "702", 0, 0, 5); // after the month
    Exec("INSERT INTO DbSysA.S_GK_A (Godina, Smetka, KorSm, BelS, DtM2) VALUES (2012, '411', "
         "'702', 0, 500)");
    // An answer is used up once given, so the whole set is queued again for each run; filter is
    // the item chosen in the last question.
    const auto ask = [&](int filter) {
        Year("2012");
        driver_.OnModal("TFormMes", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), "4");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        Account("");
        Choose(filter);
        CatchPreview();
        CheckGeneralLedgerConsistency("Проверка на главната книга");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    };
    ask(0);
    // The rows come out by corresponding account and not in the order stored, so index 0 below is
    // 501 and index 1 is 702.
    EXPECT_EQ(Printed("Dkorsm"), (std::vector<std::string>{"501", "702"}));
    const auto debit = Items("Ddt"), ledger = Items("Ddtm1");
    ASSERT_EQ(debit.size(), 2u);
    EXPECT_EQ(debit[0]->Font.FontColor, ui::clRed);   // 411/501: not in the ledger
    EXPECT_EQ(debit[1]->Font.FontColor, ui::clBlack); // 411/702 agrees
    ASSERT_EQ(ledger.size(), 2u);
    // A pair that the ledger lacks prints an empty cell, which sets it apart from a pair with a
    // zero turnover.
    EXPECT_EQ(ledger[0]->Text, "");
    EXPECT_EQ(ledger[1]->Text, "500.00");
    EXPECT_EQ(Printed("GodCap"), std::vector<std::string>{"Към 4.2012г."});
    EXPECT_EQ(Printed("SprCap"), std::vector<std::string>{"Проверка на главната книга"});
    EXPECT_EQ(Printed("SmFoot"), std::vector<std::string>{"Общо за сметка:411"});

    ask(1); // "Само разлики"
    // The agreeing 702 is gone, yet the account's total line still prints.
    EXPECT_EQ(Printed("Dkorsm"), std::vector<std::string>{"501"});
    EXPECT_EQ(Printed("SmFoot"), std::vector<std::string>{"Общо за сметка:411"});
}

TEST_P(LedgerChecks, ARedLineAgreesWithItsJournalLines) {
    // 50.00 moved from 411 to 411 (another analytic) with the credit as a red debit: the
    // journal holds +50 and -50 on the debit side.
    Line(888, 20, 1, "411", "411", 50, 0);
    // The second line is negative on the same debit side, so the journal's debit turnover is 50 -
    // 50 = 0.
    Line(888, 20, 1, "411", "411", -50, 0);
    Posting(20, 1, 50, 50, true);
    // Passing false matters: with true, a document without a difference is not kept and there
    // would be no row to read below.
    BuildBadDocs(common::WorkSession(), 2012, false, "0.00");
    EXPECT_DOUBLE_EQ(Work("SELECT SD FROM Temp.BadDocs WHERE Sar1 = 20").AsFloat(), 0);
    // The posting has to come to the same zero: its red credit of 50 is taken off the debit of 50,
    // and nothing is left for the credit side in VK.
    EXPECT_DOUBLE_EQ(Work("SELECT VD FROM Temp.BadDocs WHERE Sar1 = 20").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Work("SELECT VK FROM Temp.BadDocs WHERE Sar1 = 20").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(Work("SELECT Vdif FROM Temp.BadDocs WHERE Sar1 = 20").AsFloat(), 0);
}

TEST_P(LedgerChecks, GeneralLedgerCheckComparesBothSidesAsTheyPrint) {
    // What counts is the printed value and not a tolerance of one hundredth: 500.004 prints as
    // 500.00 and agrees, while 10.006 prints as 10.01 and is red, though it is only 0.006 away
    // from 10. Keep the cases in ascending order of korsm, as the colours are later matched by
    // index.
    const struct {
        const char* korsm;
        double journalDt, journalKt, ledgerDt, ledgerKt;
        ui::Color color;
    } cases[] = {
        {"702", 500.004, 0, 500, 0, ui::clBlack}, // below the mask's last decimal
        {"703", 0, 99.996, 0, 100, ui::clBlack},  // the same on the credit side
        {"704", 500.01, 0, 500, 0, ui::clRed},    // a difference of a stotinka
        {"705", 0, 10.006, 0, 10, ui::clRed},
    };
    // Raised before use, so the cases become documents 51 to 54, each with one line.
    std::int64_t sar1 = 50;
    for (const auto& c : cases) {
        // Month 2 matches the DtM2 and KtM2 columns filled below.
        Line(888, ++sar1, 1, "411", c.korsm, c.journalDt, c.journalKt, 2);
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DbSysA.S_GK_A (Godina, Smetka, KorSm, BelS, DtM2, KtM2) VALUES (2012, "
            "'411', ?, 0, ?, ?)",
            {c.korsm, c.ledgerDt, c.ledgerKt});
    }
    Year("2012");
    driver_.OnModal("TFormMes", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "4");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    Account("");
    // All pairs are asked for, because the filter for differences would leave out the black rows
    // whose colour is tested.
    Choose(0);
    CatchPreview();
    CheckGeneralLedgerConsistency("Проверка на главната книга");
    // Confirms that the printed order is the order of the cases before the cells are paired with
    // them.
    ASSERT_EQ(Printed("Dkorsm"), (std::vector<std::string>{"702", "703", "704", "705"}));
    // The debit cell is tested for credit cases as well: 705 differs on the credit side alone and
    // its debit cell must still be red.
    const auto cells = Items("Ddt");
    ASSERT_EQ(cells.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cells[i]->Font.FontColor, cases[i].color) << cases[i].korsm;
}

TEST_P(LedgerChecks, RepairWindowNotBuiltSaysSo) {
    // The hook is shared state, so it is cleared first and the result doesn't depend on what was
    // set before.
    RepairFormHook() = nullptr;
    Ok();
    ShowRepairForm();
    EXPECT_EQ(driver_.LastMessage(), "Поправката на данни все още не е изградена.");
    int shown = 0;
    // With a hook in place no message is expected, so no Ok is queued for the second call.
    RepairFormHook() = [&] { ++shown; };
    ShowRepairForm();
    EXPECT_EQ(shown, 1);
    // The hook refers to the local variable shown and must be gone before the test returns, or a
    // later call would write to a dead variable.
    RepairFormHook() = nullptr;
}

TEST_P(LedgerChecks, ProgressWindowIsShownAndClosedBeforeTheResult) {
    // Month 2 lies inside the ranges asked for below, so the same two lines give each printing
    // check something to show.
    Line(888, 10, 1, "411", "702", 250, 0, 2);
    Line(888, 10, 2, "702", "411", 0, 249.95, 2);
    // Without this state the turnover check would stop at its message before asking anything.
    Exec("UPDATE DBSys.DayState SET State = '809'");
    // Whether the progress window was still open when the preview or the message came up.
    auto openAtResult = std::make_shared<std::vector<bool>>();
    const auto preview = [&] {
        reporting::InstallPreviewWindow();
        driver_.OnModal("Preview_form", [this, openAtResult](ui::Form& f) {
            openAtResult->push_back(ui::ProgressForm() != nullptr);
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    };
    const auto message = [&] {
        driver_.OnModal("MessageForm", [this, openAtResult](ui::Form& f) {
            openAtResult->push_back(ui::ProgressForm() != nullptr);
            driver_.Click(*f.FindControl("OK"));
        });
    };
    // Each case pairs the answers to queue with the check that uses them. They are functions so
    // that a case queues its answers just before its own check, not all at once.
    struct Case {
        const char* what;
        std::function<void()> answers, check;
    } cases[] = {
        {"unbalanced, printed",
         [&] {
             Year("2012");
             Choose(0);
             Choose(0);
             preview();
         },
         [] { CheckUnbalancedDocuments("Проверка", 0, true); }},
        {"unbalanced, nothing found",
         [&] {
             Year("2011");
             Choose(0);
             Choose(0);
             message();
         },
         [] { CheckUnbalancedDocuments("Проверка", 0, true); }},
        {"turnovers",
         [&] {
             Year("2012");
             Month("TFormMesFrom", "1", "BitBtn1");
             Month("TFormMesTo", "4", "BitBtn1");
             Account("");
             Choose(1); // values
             Choose(0);
             preview();
         },
         [] { CheckTurnoversConsistency(); }},
        {"general ledger",
         [&] {
             Year("2012");
             Month("TFormMes", "4", "OkBtn");
             Account("");
             Choose(0);
             preview();
         },
         [] { CheckGeneralLedgerConsistency("Проверка на главната книга"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto shown = [&] {
            return std::count(driver_.ShownForms().begin(), driver_.ShownForms().end(),
                              "ProgressForm");
        };
        // The list of shown forms keeps growing from case to case, so the check's own window is
        // found by comparing counts.
        const auto before = shown();
        openAtResult->clear();
        c.answers();
        c.check();
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(shown(), before + 1);
        // A single false says two things: exactly one result window came up, and the progress
        // window had already been closed by then.
        EXPECT_EQ(*openAtResult, std::vector<bool>{false});
        EXPECT_EQ(ui::ProgressForm(), nullptr);
    }
}

// The builders get nothing but a callback to call at each stage; opening and closing the window is
// left to the caller, here the test itself.
TEST_P(LedgerChecks, BuildersStepTheWindowWithoutFillingIt) {
    Line(888, 10, 1, "411", "702", 250, 0, 2);
    data::Session& temp = common::WorkSession();
    const std::function<void(const CheckStep&)> builders[] = {
        [&](const CheckStep& s) { BuildBadDocs(temp, 2012, false, "0.00", s); },
        [&](const CheckStep& s) { BuildTurnoverCheck(temp, 2012, 1, 4, "", false, "0.00", s); },
        [&](const CheckStep& s) { BuildGeneralLedgerCheck(temp, 2012, 4, "", s); },
    };
    for (const auto& build : builders) {
        ui::ShowProgress("Подготовка на данните ...", 7);
        std::vector<int> positions;
        build([&] {
            // The window is stepped before its position is noted, so the first entry is 1. An
            // entry of -1 would mean that the window was gone in the middle of a build.
            ui::StepProgress(7, 1);
            positions.push_back(ui::ProgressForm() ? ui::ProgressForm()->PrBar.Position() : -1);
        });
        // Each stage advances the bar by one; the window stays open for the check to close.
        ASSERT_FALSE(positions.empty());
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(positions[i], static_cast<int>(i) + 1);
        EXPECT_NE(ui::ProgressForm(), nullptr);
        // Closed after each builder so that the next one starts from a new bar; otherwise its
        // positions would not begin at 1.
        ui::CloseProgress();
    }
}

PELVA_BOTH_MODES(LedgerChecks);

} // namespace ledger_checks_test
} // namespace ledger
