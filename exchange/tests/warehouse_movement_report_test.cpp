// The movement card by account group through its windows on both roads: the steps and their
// summary rows, the card's lines and period, the entry-date period with its times, an unknown
// warehouse asked again, and the kind without accounts or without lines said in words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/WarehouseMovementReport.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace warehouse_movement_report_test {

// Runs the whole report through its dialogs and checks what was asked, summarised and printed.
// SetUp stores one receipt and one issue; the helpers queue an answer for each window in the order
// in which the report opens them, and RunWarehouseMovementReport then uses them up. The answers to
// the confirmation and the preview also collect data, into summary_ and printed_, which the tests
// compare after the run. An answer still pending at the end means that a window was never opened.
class WarehouseMovementReport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        // The masks fix the number of decimals, so the expected quantities can be written out
        // exactly, such as "10.000".
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('S1', 'Стока едно')");
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад')");
        Line("DbSysA.S_MST_A", 1, "2025-03-03", "2025-03-03", "09:00:00", 10, 0);
        // The two dates differ on purpose: this issue is accounted on 10 March but entered on 1
        // March at 07:59. It belongs to March by accounting date, yet falls one minute before a
        // period of entry dates that begins at 08:00.
        Line("DbSysD.S_MST_D", 2, "2025-03-10", "2025-03-01", "07:59:00", 0, 4);
    }
    // The account is always 304, the warehouse 1, the article S1 and the month March 2025. The
    // number also serves as document number and SAR1, so give each line its own; the sums are
    // twice the quantities, 10 giving 20.
    void Line(const char* table, int no, const std::string& dataSch, const std::string& dataW,
              const std::string& timeW, double kolDt, double kolKt) {
        const std::string n = std::to_string(no);
        Exec(std::string("INSERT INTO ") + table +
             " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, DataW, TimeW, SAR1, "
             "SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt) VALUES ('304', '1', 'S1', 2025, 3, " +
             n + ", 888, '" + n + "', '" + dataSch + "', '" + dataW + "', '" + timeW + "', " + n +
             ", 1, 1, 1, " + std::to_string(kolDt) + ", " + std::to_string(kolDt * 2) + ", " +
             std::to_string(kolKt) + ", " + std::to_string(kolKt * 2) + ")");
    }
    void Grouping(bool byEntryDate) {
        driver_.OnModal("TFormDateGrp", [this, byEntryDate](ui::Form& f) {
            driver_.Click(*f.FindControl(byEntryDate ? "DataIn" : "DateS"));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The answer runs later, after this helper has returned, so the text is captured by value. The
    // field name is kept only as a pointer, which is enough because callers pass literals.
    void Code(const char* dialog, const char* field, const std::string& text) {
        driver_.OnModal(dialog, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Items are counted from 1 and the radio group from 0: Kind(2) selects index 1, which the
    // summary shows as "Стоки".
    void Kind(int item) {
        driver_.OnModal("TMatOrStokaForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            // The summary has to be read while the confirmation is open; after the run there is no
            // report info window left to read.
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void ConfirmAndPreview() {
        Confirm();
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            // Names and texts are copied into strings page by page, so they can be compared after
            // the preview has closed.
            const report::PreparedPages& pages = *p.QR->Prepared();
            for (int i = 0; i < pages.PageCount(); ++i)
                for (const report::PageItem& item : pages.Page(i)->Items)
                    printed_.emplace_back(item.Name, item.Text);
            // Without this key the modal preview would stay open and the report call would not
            // return.
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Keeps the printing order. An item printed without text still counts as an empty string, so
    // {"10.000", ""} means two lines with the second cell blank, while a name that was not printed
    // gives an empty list.
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }
    std::vector<std::string> summary_;
    std::vector<std::pair<std::string, std::string>> printed_;
};

// Goods of warehouse 1 in March by accounting date: the archive's receipt and the day's issue,
// in date order; an unknown warehouse is asked again.
TEST_P(WarehouseMovementReport, GoodsOfAWarehouseInMarch) {
    Grouping(false);
    Period("01.03.2025", "31.03.2025");
    Kind(2);
    // 77 is not in the card file: the message needs its own answer, and the warehouse window opens
    // again for the second code.
    Code("TSkladForm", "NSkladE", "77");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TSkladForm", "NSkladE", "1");
    // An empty code sets no limit by material, and the summary then has no row for it.
    Code("TMaterialForm", "Edit1", "");
    ConfirmAndPreview();
    RunWarehouseMovementReport("(3-312-706). Движение на материални запаси");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.Messages().front().Text, "Няма такъв склад в картотеката!");
    EXPECT_EQ(summary_, (std::vector<std::string>{"от дата:=01.03.2025", "до дата:=31.03.2025",
                                                  "Справка по=Стоки", "Склад=1"}));
    EXPECT_EQ(Texts("TitleL"),
              std::vector<std::string>{"КАРТА ЗА ДВИЖЕНИЕТО НА МАТЕРИАЛНИ ЗАПАСИ"});
    EXPECT_EQ(Texts("PerCap"), std::vector<std::string>{"За периода:01.03.2025 - 31.03.2025"});
    EXPECT_EQ(Texts("ColText2"), (std::vector<std::string>{"03.03.2025", "10.03.2025"}));
    // Column 7 holds receipts and column 12 issues, so each of the two lines fills one of them and
    // leaves the other blank.
    EXPECT_EQ(Texts("ColText7"), (std::vector<std::string>{"10.000", ""}));
    EXPECT_EQ(Texts("ColText12"), (std::vector<std::string>{"", "4.000"}));
}

// By entry date from 08:00 on the first: the issue entered at 07:59 that day is left out; the
// summary rows and the period carry the times.
TEST_P(WarehouseMovementReport, ByEntryDateTheTimesCount) {
    Grouping(true);
    // Grouping by entry date opens a different period window, one with hours beside the dates, so
    // Period cannot answer it.
    driver_.OnModal("TPeriodEx_Frm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2025");
        driver_.SetText(*f.FindControl("STH"), "08:00");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2025");
        driver_.SetText(*f.FindControl("STHE"), "17:00");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Kind(2);
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "S1");
    ConfirmAndPreview();
    RunWarehouseMovementReport("(3-312-706). Движение на материални запаси");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"от дата:=01.03.2025 08:00:00",
                                                  "до дата:=31.03.2025 17:00:00",
                                                  "Справка по=Стоки", "Материал=S1"}));
    EXPECT_EQ(Texts("PerCap"),
              std::vector<std::string>{"За периода:01.03.2025 08:00:00 - 31.03.2025 17:00:00"});
    // Only the receipt entered on 3 March at 09:00 remains.
    EXPECT_EQ(Texts("ColText2"), std::vector<std::string>{"03.03.2025"});
}

// Finished products without an account in the descriptions, and materials without lines: each
// said, no card.
TEST_P(WarehouseMovementReport, NoAccountsOrNoLinesSaid) {
    // Takes the accounts away from kind 3 only. Kind 1 still has accounts, but both stored lines
    // are on 304, which is reported under kind 2, so it fails later and with another message.
    Exec("DELETE FROM DBKont.ForGroup30 WHERE Kind = 'GP'");
    // The texts are compared exactly, including the two spaces in "Няма  данни".
    for (const auto& [kind, said] :
         {std::pair{3, "Няма сметки за вида в ForGroup30"}, std::pair{1, "Няма  данни"}}) {
        Grouping(false);
        Period("01.03.2025", "31.03.2025");
        Kind(kind);
        Code("TSkladForm", "NSkladE", "");
        Code("TMaterialForm", "Edit1", "");
        // No preview answer is queued here, since neither case gets as far as the card.
        Confirm();
        RunWarehouseMovementReport("(3-312-706). Движение на материални запаси");
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(driver_.LastMessage(), said);
        EXPECT_TRUE(printed_.empty());
    }
}

// Instantiates the suite; TEST_P bodies do not run without it.
PELVA_BOTH_MODES(WarehouseMovementReport);

} // namespace warehouse_movement_report_test
} // namespace exchange
