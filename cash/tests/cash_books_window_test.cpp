// The cash books II of a day and of a period from their menu entries: the questions and their
// summary rows, the server's book in the layout rendered to PDF, the local mode's answers, and
// the cash count opened after the book and from the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/CashCount.h"
#include "cash/CashFeatures.h"
#include "cash/ChooseCashAccount.h"
#include "cash/LevaCashBooks.h"
#include "cash/TOpisPoKopuri_Frm.h"
#include "cash/tests/CashReportModes.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TCalendar_Frm.h"
#include "common/TDLGComboBox_Frm.h"
#include "documents/EntryWrappers.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Application.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/CashBookLines.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"

namespace cash {
namespace cash_books_window_test {

using testkit::CashLine;

// Runs the day's and the period's cash books II, the choice of the cash account and the cash count
// window, from the questions to the text of the printed page. Prepare writes the settings from
// option_, count18_ and count13_ together with an opening of 500 and lines_; derived fixtures
// change those fields in their constructors, before Prepare reads them. The helpers queue one
// answer per modal form, and the answers have to stand in the order in which the forms appear.
// Cash count windows belong to the application and not to a test, so TearDown releases them.
class CashBooksWindow : public CashReportModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        testkit::SetFirmSetting(server, 1, 707, 7073, 0, "501");
        testkit::SetFirmSetting(server, 1, 707, 7073, 1, option_);
        testkit::SetFirmSetting(server, 1, 707, 7073, 17, "True");
        testkit::SetFirmSetting(server, 1, 707, 7073, 18, count18_);
        testkit::SetFirmSetting(server, 1, 707, 7077, 13, count13_);
        auto firm = server.OpenFirm();
        firm->Db().ExecuteScript(
            "INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Касиеров');"
            "INSERT OR REPLACE INTO DBPelva.F_Struct (Id, Text_Text) VALUES (2, 'Клон Варна');"
            "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (24, 'ПКО'), (25, 'РКО');");
        // The opening of cashier 7 in branch 2, and of cashier 7 as a whole.
        testkit::AddTurnover(firm->Db(), 2012, "501", "7", "2", 0, 500, 0);
        // The lines are written once, here. A test that changes lines_ in its body comes too late
        // and has to store them itself.
        for (const CashLine& l : lines_)
            testkit::AddCashLine(firm->Db(), l);
    }
    void SetUp() override {
        CashReportModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().CurrentUserName = "Мария Иванова";
        reporting::InstallPreviewWindow();
    }
    void TearDown() override {
        // CashCounts returns a list of its own, so releasing a form does not disturb the walk over
        // the application's components. A form left behind would be found by the next test's
        // CashCounts.
        for (auto* f : CashCounts())
            f->Release();
        CashReportModes::TearDown();
    }
    // The day's lines of cashier 7 in branch 2: 300.00 received, 120.00 paid.
    static std::vector<CashLine> DayLines() {
        // Together with the opening of 500 these give 800 in all received and 680 at the close.
        return {
            {.An1 = "7",
             .An2 = "2",
             .Day = "2012-03-15",
             .Debit = 200,
             .NDoc = "9",
             .StopOp = "Продажба"},
            {.An1 = "7", .An2 = "2", .Day = "2012-03-15", .Debit = 100, .NDoc = "10"},
            {.An1 = "7",
             .An2 = "2",
             .Day = "2012-03-15",
             .Credit = 120,
             .KWidDoc = 25,
             .NDoc = "12",
             .StopOp = "Аванс"},
        };
    }

    // The summary's rows as "caption=value".
    static std::vector<std::string> Rows() {
        std::vector<std::string> out;
        // No summary window gives an empty list, so a comparison with expected rows fails cleanly
        // instead of using a null form.
        reporting::TSpravkaInfoForm* f = reporting::ReportInfoWindow();
        if (!f)
            return out;
        for (int r = 0; r < f->InfoSG.RowCount(); ++r)
            out.push_back(f->InfoSG.Cells(0, r) + "=" + f->InfoSG.Cells(1, r));
        return out;
    }
    void Code(const std::string& label, const std::string& code, const char* button = "OkBtn") {
        driver_.OnModal("TUniABoxForm", [this, label, code, button](ui::Form& f) {
            // Cashier and branch are asked by the same form, so its label is the proof of which
            // question has come up.
            EXPECT_EQ(f.FindControl("KindL")->Caption(), label);
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl(button));
        });
    }
    void Day(const std::string& day) {
        driver_.OnModal("TFormData", [this, day](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), day);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Ok(const char* form) {
        driver_.OnModal(form, [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    }
    void CatchPreview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            // The caption is stored even when no report is prepared, so captions_ tells whether a
            // preview opened and texts_ whether it had pages. The text is kept as printed; tests
            // squeeze it before comparing.
            captions_.push_back(f.Caption());
            if (p.QR && p.QR->Prepared()) {
                texts_.push_back(PrintedText(*p.QR->Prepared(), dir_.File("book.pdf")));
            }
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    static std::vector<TOpisPoKopuri_Frm*> CashCounts() {
        std::vector<TOpisPoKopuri_Frm*> out;
        // Looks through the application's components, which finds windows opened by the code under
        // test as well as those created by the test.
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<TOpisPoKopuri_Frm*>(ui::App().Components(i)))
                out.push_back(f);
        return out;
    }
    static int Occurrences(const std::string& text, const std::string& what) {
        int n = 0;
        // The search moves on by one character, so overlapping matches would be counted too.
        for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
            ++n;
        return n;
    }

    // Option "2" makes the day's book ask for a cashier and then a branch.
    std::string option_ = "2", count18_ = "True", count13_ = "";
    std::vector<CashLine> lines_ = DayLines();
    std::vector<std::string> captions_, texts_;
};

TEST_P(CashBooksWindow, DayBookBackAtTheBranchAsksTheCashierAgainThenBuildsTheBook) {
    // The answers follow the dialog's path: cashier, branch with Back, cashier again, branch, day,
    // and the two choices before the preview. One question more or less would meet the wrong form.
    Code("Касиер:", "7");
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("KindL")->Caption(), "Клон:");
        // The summary lists what has been answered so far, so the cashier is there while the
        // branch is being asked.
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Сметка каса:=501", "Касиер=7"}));
        driver_.Click(*f.FindControl("BackBtn"));
    });
    driver_.OnModal("TUniABoxForm", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("KindL")->Caption(), "Касиер:");
        // The cashier is the first question, so there is nowhere to go back to; its earlier answer
        // is also gone from the summary.
        EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Сметка каса:=501"}));
        driver_.SetText(*f.FindControl("Edit1"), "7");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    Code("Клон:", "2");
    Day("15.03.2012");
    driver_.OnModal("WidDnevnikForm", [this](ui::Form& f) {
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Сметка каса:=501", "Касиер=7", "Клон=2",
                                                    "за дата: =15.03.2012"}));
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
        EXPECT_EQ(Rows().back(), "Документи =Без сторна");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    CatchPreview();
    documents::CallAskCashBookDay("360. Касова книга II", 3, 350, 360);
    // Every queued form did appear. The next line checks that the summary window does not outlive
    // the questions.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    ASSERT_EQ(captions_, std::vector<std::string>{"360. Касова книга II"});
    ASSERT_EQ(texts_.size(), 1u);
    const std::string text = Squeezed(texts_[0]);
    EXPECT_NE(text.find("Касова книга за 15.03.2012"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в началото на деня: 500.00 0.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Обороти за деня: 300.00 120.00"), std::string::npos) << text;
    // 500.00 at the start plus 300.00 received; less the 120.00 paid this leaves the 680.00 below.
    EXPECT_NE(text.find("Общо приход: 800.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в края на деня: 680.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Касиер: 7 - Иван Касиеров"), std::string::npos) << text;
    EXPECT_NE(text.find("Клон: 2 - Клон Варна"), std::string::npos) << text;
    EXPECT_NE(text.find("РКО 12 15.03.2012 Аванс 0.00 120.00"), std::string::npos) << text;
}

class UnknownCashOption : public CashBooksWindow {
protected:
    // Set in the constructor because the setting is written from option_ before the test body
    // runs.
    UnknownCashOption() { option_ = "5"; }
};

TEST_P(UnknownCashOption, DayBookRefusesItBeforeAnyQuestion) {
    // Queued although no preview is expected: captions_ staying empty then proves that none
    // opened. No question has an answer here, as the refusal has to come first.
    CatchPreview();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    documents::CallAskCashBookDay("360. Касова книга II", 3, 350, 360);
    EXPECT_EQ(driver_.LastMessage(), "Незаложена настройка за сметка каса! (Настройки: 4/802/881 "
                                     "Настройка на системата, страница \"Каса II\")");
    EXPECT_TRUE(captions_.empty());
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(CashBooksWindow, DayBookClosingFollowsTheSideOfTheOpening) {
    // An opening of 50.00 on the payment side, the same turnovers: 300 - 50 - 120.
    Server().FirmExec("UPDATE DbSysA.S_AMS_A SET DtNach = 0, KtNach = 50 WHERE An2 = '2'");
    CatchPreview();
    // Calls the printing directly, without the questions, for cashier 7 in branch 2.
    ASSERT_TRUE(PrintCashBookDay("501", "7", "2", true, core::StrToDate("15.03.2012"), 2));
    ASSERT_EQ(texts_.size(), 1u);
    const std::string text = Squeezed(texts_[0]);
    EXPECT_NE(text.find("Наличност в началото на деня: 0.00 50.00"), std::string::npos) << text;
    // The opening on the payment side is subtracted: 300.00 - 50.00 - 120.00 = 130.00. Adding it
    // regardless of its side would give 230.00.
    EXPECT_NE(text.find("Наличност в края на деня: 130.00"), std::string::npos) << text;
}

TEST_P(CashBooksWindow, PeriodBookByDaysPrintsEachDayFromThePreviousDaysClose) {
    lines_ = {
        {.An1 = "7", .Day = "2012-03-10", .Debit = 100, .NDoc = "1"},
        {.An1 = "7", .Day = "2012-03-10", .Credit = 30, .KWidDoc = 25, .NDoc = "2"},
        {.An1 = "7", .Day = "2012-03-11", .Debit = 50, .NDoc = "3"},
        {.An1 = "7", .Day = "2012-03-12", .Credit = 20, .KWidDoc = 25, .NDoc = "4"},
    };
    // The fixture has already stored the lines of 15 March, so they are removed before those of
    // the three days are written.
    Server().FirmExec("DELETE FROM DbSysD.S_MST_D");
    {
        // The block closes the firm opened for writing before the book is built.
        auto firm = Server().OpenFirm();
        for (const CashLine& l : lines_)
            testkit::AddCashLine(firm->Db(), l);
    }
    CatchPreview();
    // The empty branch takes cashier 7 as a whole, so the opening of 500 kept under branch 2 is
    // included.
    ASSERT_TRUE(PrintCashBookPeriod("501", "7", "", 4, core::StrToDate("10.03.2012"),
                                    core::StrToDate("12.03.2012"), 1));
    ASSERT_EQ(captions_, std::vector<std::string>{"370. Касова книга II за период"});
    ASSERT_EQ(texts_.size(), 1u);
    const std::string text = Squeezed(texts_[0]);
    EXPECT_EQ(Occurrences(text, "Салдо в началото на деня :"), 3) << text;
    // Each day opens with the close before it: 500 + 100 - 30 = 570, then 570 + 50 = 620, and 620
    // - 20 = 600 at the end of the period.
    EXPECT_NE(text.find("10.03.2012 Салдо в началото на деня : 500.00"), std::string::npos) << text;
    EXPECT_NE(text.find("11.03.2012 Салдо в началото на деня : 570.00"), std::string::npos) << text;
    EXPECT_NE(text.find("12.03.2012 Салдо в началото на деня : 620.00"), std::string::npos) << text;
    EXPECT_EQ(Occurrences(text, "Обороти за деня "), 3) << text;
    EXPECT_NE(text.find("Обороти за деня 100.00 30.00"), std::string::npos) << text;
    // In this order a day shows its opening and its turnovers, without the documents behind them.
    EXPECT_EQ(text.find("ПКО"), std::string::npos) << text; // no document rows
    EXPECT_NE(text.find("Каса за периода: 10.03.2012 - 12.03.2012"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в края на периода: 600.00"), std::string::npos) << text;
}

TEST_P(CashBooksWindow, PeriodOrdersOfferTheFifthOnlyWithItsSetting) {
    // Without kind 1 the book is for the account as a whole, so neither cashier nor branch is
    // asked and the period comes first. Without kind 17 the list has four orders.
    Server().FirmExec("DELETE FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 707 AND Nomer = "
                      "7073 AND VidNastr IN (1, 17)");
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        EXPECT_EQ(Rows(), (std::vector<std::string>{"Сметка каса:=501", "=синтетична"}));
        driver_.SetText(*f.FindControl("Start"), "10.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "12.03.2012");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    // Starts at 0, so the test also fails if the list of orders never opens.
    std::size_t items = 0;
    driver_.OnModal("StojnKolForm", [this, &items](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        items = static_cast<std::size_t>(r.Group.Items().Count());
        // The second button gives the question up; no preview is queued, and the summary has to be
        // gone afterwards.
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    AskCashBookPeriod("370. Касова книга II за период");
    EXPECT_EQ(items, 4u);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(CashBooksWindow, CashCountAddsItsPagesAndClearsOnlyTheActiveOne) {
    // The application owns the form, so a reference is enough here and TearDown releases it.
    auto& f = ui::CreateForm<TOpisPoKopuri_Frm>(ui::App());
    f.Show();
    EXPECT_EQ(f.Panel1.Caption(), "КАСОВ ОПИС");
    EXPECT_EQ(f.PageControl1.PageCount(), 3);
    // 3 coins of "1 лв." and 2 banknotes of 10 $.
    f.CashCDS.Locate("MCap", {data::Value("1 лв.")});
    // The count is changed by editing and posting the record; the post computes the row's value, 3
    // x 1 = 3.00, and renews the total in the caption.
    f.CashCDS.Edit();
    f.CashCDS.FieldByName("MKol").SetValue(3);
    f.CashCDS.Post();
    EXPECT_DOUBLE_EQ(f.CashCDS.FieldByName("MValue").AsFloat(), 3.0);
    EXPECT_EQ(f.SCap.Caption(), "Обща сума: 3.00 лв.");
    // The caption follows the active page, so after the switch it shows dollars: 2 x 10 = 20.00.
    f.PageControl1.UserSelectPage(1);
    f.DolarCDS.Locate("BNominal", {data::Value(10)});
    f.DolarCDS.Edit();
    f.DolarCDS.FieldByName("BKol").SetValue(2);
    f.DolarCDS.Post();
    EXPECT_EQ(f.SCap.Caption(), "Обща сума: 20.00 $");
    // Clears the page in view. The leva are checked through MSum while their page is hidden, and
    // again by the caption after switching back.
    driver_.Click(f.BitBtn2);
    EXPECT_EQ(f.SCap.Caption(), "Обща сума: 0.00 $");
    EXPECT_DOUBLE_EQ(TOpisPoKopuri_Frm::MSum(f.CashCDS), 3.0);
    f.PageControl1.UserSelectPage(0);
    EXPECT_EQ(f.SCap.Caption(), "Обща сума: 3.00 лв.");

    // A count typed into the grid is posted by Enter; Enter again moves to the next row.
    f.CashCDS.First();
    driver_.Focus(f.GRD);
    // Column 1 of the first row is the count of 1 leva banknotes, so typing 4 raises the total
    // from 3.00 to 7.00.
    f.GRD.SetSelectedIndex(1);
    f.GRD.UserSetText("4");
    driver_.PressKey(f, ui::VK_RETURN);
    EXPECT_FALSE(f.CashCDS.Editing());
    EXPECT_EQ(f.SCap.Caption(), "Обща сума: 7.00 лв.");
    // The first Enter ended the edit and stayed on the row; with nothing being edited, the second
    // one moves down.
    driver_.PressKey(f, ui::VK_RETURN);
    EXPECT_EQ(f.CashCDS.RecNo(), 2);
    // "+" in the date field writes today's date (05.06.2019 on the test clock).
    driver_.Focus(f.Bdate);
    // The field is emptied first, so the date found afterwards can only come from the "+".
    driver_.SetText(f.Bdate, "");
    driver_.TypeText(f, "+");
    EXPECT_EQ(f.Bdate.Text(), "05.06.2019");
}

// The grids' footer rows carry the captions and the totals of their pages; the captions are
// shaded and centred (right in the footer), the footer totals green; the date's double click
// opens the date picker.
TEST_P(CashBooksWindow, CashCountFootersCellsAndDatePicker) {
    auto& f = ui::CreateForm<TOpisPoKopuri_Frm>(ui::App());
    f.Show();
    // Entering the grid with its first count empty puts the cursor on that count.
    f.CashCDS.Last();
    // The cursor was put on the last row, so finding it on row 1 shows that entering the grid
    // moved it.
    driver_.Focus(f.GRD);
    EXPECT_EQ(f.CashCDS.RecNo(), 1);
    EXPECT_EQ(f.GRD.SelectedIndex(), 1);
    // Cells and footers are addressed by the position among the shown columns, so it is looked up
    // by field name; -1 means the column is not shown.
    const auto column = [](ui::DBGrid& g, const std::string& field) {
        const auto shown = g.ShownColumns();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].FieldName == field)
                return static_cast<int>(i);
        return -1;
    };
    // One record holds a banknote and a coin side by side. The row of 20 leva also carries the 20
    // stotinki: 2 x 20 = 40.00 and 3 x 0.20 = 0.60, each in its own footer.
    f.CashCDS.Locate("BNominal", {data::Value(20)});
    f.CashCDS.Edit();
    f.CashCDS.FieldByName("BKol").SetValue(2);
    f.CashCDS.FieldByName("MKol").SetValue(3); // 3 x 20 ст.
    f.CashCDS.Post();
    EXPECT_EQ(f.GRD.FooterText(column(f.GRD, "BCap")), "Сума в банкноти:");
    EXPECT_EQ(f.GRD.FooterText(column(f.GRD, "BValue")), "40.00 лв.");
    EXPECT_EQ(f.GRD.FooterText(column(f.GRD, "MCap")), "Сума в монети:");
    EXPECT_EQ(f.GRD.FooterText(column(f.GRD, "MValue")), "0.60 лв.");
    EXPECT_EQ(f.GRD_Euro.FooterText(column(f.GRD_Euro, "BValue")), "0.00 €");
    EXPECT_EQ(f.GRD_Dolar.FooterText(column(f.GRD_Dolar, "BCap")), "Сума в банкноти:");

    const ui::DBGridCellStyle caption = f.GRD.CellStyle(0, column(f.GRD, "MCap"));
    EXPECT_EQ(caption.Alignment, ui::TextAlignment::Center);
    EXPECT_TRUE(caption.Bold);
    EXPECT_EQ(caption.BackColor, ui::Color{0xF0CAA6});
    EXPECT_EQ(f.GRD.FooterStyle(column(f.GRD, "BCap")).Alignment, ui::TextAlignment::Right);
    EXPECT_EQ(f.GRD.CellStyle(0, column(f.GRD, "BKol")).FontSize, 12);
    EXPECT_EQ(f.GRD_Euro.FooterStyle(column(f.GRD_Euro, "BValue")).FontColor, ui::clGreen);
    // The green belongs to the footer's total; the value cells above it keep the default colour.
    EXPECT_EQ(f.GRD.CellStyle(0, column(f.GRD, "BValue")).FontColor, ui::clDefault);
    EXPECT_EQ(f.GRD.CellStyle(2, column(f.GRD, "Blank")).BackColor, ui::Color{0xF0CAA6});

    driver_.OnModal("Calendar_Frm", [this](ui::Form& c) {
        auto& calendar = static_cast<common::TCalendar_Frm&>(c).Calendar;
        // The day differs from the 05.06.2019 of the test clock, so the result cannot be today's
        // date filled in by default.
        driver_.SelectDay(calendar, core::StrToDate("03.06.2019"));
        driver_.SelectDay(calendar, core::StrToDate("03.06.2019"));
    });
    driver_.DblClick(f.Bdate);
    EXPECT_EQ(f.Bdate.Text(), "03.06.2019");
}

TEST_P(CashBooksWindow, CashCountPrintsTheForeignPagesOnlyWithTheirTotals) {
    auto& f = ui::CreateForm<TOpisPoKopuri_Frm>(ui::App());
    f.Show();
    f.CashCDS.First();
    f.CashCDS.Edit();
    f.CashCDS.FieldByName("BKol").SetValue(4); // 4 x 1 лв.
    f.CashCDS.Post();
    std::vector<int> pages;
    driver_.OnModal("Preview_form", [&](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreview_form&>(p);
        // A missing report is recorded as -1, which keeps it apart from any real page count.
        const auto prepared = w.QR ? w.QR->Prepared() : nullptr;
        pages.push_back(prepared ? prepared->PageCount() : -1);
        if (prepared) {
            texts_.push_back(Squeezed(PrintedText(*prepared, dir_.File("count.pdf"))));
        }
        driver_.PressKey(p, ui::VK_ESCAPE);
    });
    driver_.Click(f.PrintBtn);
    // One euro banknote is enough to bring its page into print. The dollars stay at zero and are
    // left out, so the second printing has two pages.
    f.EuroCDS.First();
    f.EuroCDS.Edit();
    f.EuroCDS.FieldByName("BKol").SetValue(1);
    f.EuroCDS.Post();
    driver_.OnModal("Preview_form", [&](ui::Form& p) {
        auto& w = dynamic_cast<reporting::TPreview_form&>(p);
        // With a foreign page the preview receives its report in QRCR instead of QR, so this
        // answer looks there.
        const auto prepared = w.QRCR ? w.QRCR->Prepared() : nullptr;
        pages.push_back(prepared ? prepared->PageCount() : -1);
        driver_.PressKey(p, ui::VK_ESCAPE);
    });
    driver_.Click(f.PrintBtn);
    EXPECT_EQ(pages, (std::vector<int>{1, 2}));
    ASSERT_FALSE(texts_.empty());
    EXPECT_NE(texts_[0].find("Касов опис лева"), std::string::npos) << texts_[0];
    EXPECT_NE(texts_[0].find("Обща сума: 4.00 лв."), std::string::npos) << texts_[0];
    EXPECT_NE(texts_[0].find("Съставител: Мария Иванова"), std::string::npos) << texts_[0];
}

// Turns the foreign pages off and has the day's book open a cash count. Both come from settings
// written by Prepare, so the fields are set in the constructor.
class CashCountWithoutForeignMoney : public CashBooksWindow {
protected:
    CashCountWithoutForeignMoney() {
        count18_ = "";
        count13_ = "True";
    }
};

TEST_P(CashCountWithoutForeignMoney, OnlyTheLevaPageAndTheBooksDayAndCloseInTheHeader) {
    auto& f = ui::CreateForm<TOpisPoKopuri_Frm>(ui::App());
    f.Show();
    ASSERT_EQ(f.PageControl1.PageCount(), 1);
    EXPECT_EQ(f.PageControl1.Pages(0)->Caption(), "Лева");
    CatchPreview();
    ASSERT_TRUE(PrintCashBookDay("501", "7", "2", true, core::StrToDate("15.03.2012"), 2));
    TOpisPoKopuri_Frm* opened = nullptr;
    // Two windows exist now: the one created above and the one opened by the book. The first is
    // passed over to reach the second.
    for (auto* c : CashCounts())
        if (c != &f)
            opened = c;
    ASSERT_NE(opened, nullptr);
    // The header takes the book's date and its close, 500 + 300 - 120 = 680.00, so the count can
    // be compared with the book.
    EXPECT_EQ(opened->Panel1.Caption(), "КАСОВ ОПИС за 15.03.2012  Салдо:680.00");
    EXPECT_EQ(opened->Bdate.Text(), "15.03.2012");
}

TEST_P(CashBooksWindow, CashAccountIsTheSettingOrTheOneChosenFromItsList) {
    // A starting value that is no account shows that the call writes its result in every case
    // checked.
    std::string account = "x";
    ChooseCashAccount(account); // 1/707/7073/10 off: the setting as it is
    EXPECT_EQ(account, "501");

    testkit::SetFirmSetting(Server(), 1, 707, 7073, 10, "True");
    // The blank after the comma has to be dropped: the second choice gives "503", not " 503".
    testkit::SetFirmSetting(Server(), 1, 707, 7073, 0, "501, 503");
    std::vector<std::string> offered;
    driver_.OnModal("DLGComboBox_Frm", [&](ui::Form& f) {
        auto& dlg = static_cast<common::TDLGComboBox_Frm&>(f);
        EXPECT_EQ(f.Caption(), "Избор на сметка !");
        for (int i = 0; i < dlg.CBox.Items().Count(); ++i)
            offered.push_back(dlg.CBox.Items()[i]);
        dlg.CBox.SetItemIndex(1);
        dlg.OkBtn.Click();
    });
    ChooseCashAccount(account);
    EXPECT_EQ(account, "503");
    ASSERT_EQ(offered.size(), 2u);
    // Finding the text at position 0 means the entry begins with the account's number, followed by
    // more text after the dash.
    EXPECT_EQ(offered[0].rfind("501 - ", 0), 0u) << offered[0];
    driver_.OnModal("DLGComboBox_Frm", [](ui::Form& f) {
        static_cast<common::TDLGComboBox_Frm&>(f).CancelBtn.Click();
    });
    ChooseCashAccount(account);
    // Cancelling empties the variable and does not keep the 503 chosen before, so a caller can
    // tell that no account was picked.
    EXPECT_EQ(account, "");

    testkit::SetFirmSetting(Server(), 1, 707, 7073, 0, "503");
    ChooseCashAccount(account); // one account: no choice
    EXPECT_EQ(account, "503");

    // The choice off over a list: its first account, never the list itself.
    testkit::SetFirmSetting(Server(), 1, 707, 7073, 10, "False");
    testkit::SetFirmSetting(Server(), 1, 707, 7073, 0, "501,502");
    ChooseCashAccount(account);
    EXPECT_EQ(account, "501");
    // Two dialogs were queued and both were used, so the single account and the switched-off
    // choice asked nothing.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Each fixture is instantiated by itself; the derived ones do not inherit the runs of
// CashBooksWindow.
PELVA_BOTH_MODES(CashBooksWindow);
PELVA_BOTH_MODES(CashCountWithoutForeignMoney);
PELVA_BOTH_MODES(UnknownCashOption);

} // namespace cash_books_window_test
} // namespace cash
