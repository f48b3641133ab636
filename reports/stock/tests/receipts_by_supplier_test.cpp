// The receipts from suppliers through their windows on both roads: the date and supplier groups
// of "Подробна по дати", the grand total alone of "Обобщена", a period out of order and unknown
// codes asked again, Back to the step before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/ReceiptsBySupplier.h"
#include "reports/stock/TS9SForm725.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace stock {
namespace receipts_by_supplier_test {

// Drives the receipts report in two ways. Direct tests fill the daily array with Receipt, then
// Print builds the rows and prepares the layout for given parameters. Window tests first queue
// answers with Period, Code, Radio and ConfirmAndPreview and only then call the report, because
// the queued handlers run while its windows are open. Both ways end in Keep, which copies the
// printed items into printed_, and Texts reads them back by item name.
class ReceiptsBySupplier : public testkit::FirmModes {
protected:
    void SetUp() override {
        // This override hides the base SetUp, so it has to be called here, before the session and
        // the tables are touched.
        FirmModes::SetUp();
        auto& s = Ws().Session();
        // The expected texts depend on these masks: a sum of 120 is compared as "120.00".
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        // Warehouse 7, article Z and supplier 99 must stay out of these tables, since the window
        // test uses them as unknown codes.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
        // Sklad 1 and Mat 2 match the places Receipt uses on account 302: the warehouse in An1,
        // the article in An2.
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', 'M', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент'), "
             "('D', 'Дъски')");
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Петров ЕООД'), "
             "('16', 'Метал АД')");
    }
    // The receiving line of a purchase (303) into warehouse 1 from the supplier.
    void Receipt(const std::string& article, const std::string& supplier, const std::string& day,
                 double qty, double sum, int no) {
        // Year 2013 and month 3 are fixed, so day has to be a March 2013 date to agree with them.
        // The number goes into No, NDoc and SAR1, so a different one for each call keeps the
        // receipts separate documents. The quantity comes before the sum in the arguments, but
        // SumDt before KolDt in the statement.
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, "
             "DataSch, SAR1, SAR2, SARN, NStat, SumDt, KolDt, KorSm, KorAn1) VALUES ('302', '1', "
             "'" +
             article + "', 2013, 3, " + std::to_string(no) + ", 303, '" + std::to_string(no) +
             "', '" + day + "', " + std::to_string(no) + ", 1, 1, 1, " + std::to_string(sum) +
             ", " + std::to_string(qty) + ", '401', '" + supplier + "')");
    }
    // Kind counts from 1: 3 groups by date and supplier, 2 by supplier alone, 1 prints the lines
    // with no groups. Supplier, warehouse and article are left at their defaults.
    ReceiptsParams March(int kind) const {
        ReceiptsParams p;
        p.From = core::EncodeDate(2013, 3, 1);
        p.To = core::EncodeDate(2013, 3, 31);
        p.Kind = kind;
        return p;
    }
    void Print(const ReceiptsParams& p) {
        // Cleared before the build because a failed ASSERT leaves only this method and the test
        // goes on; it must not then read the texts of the run before.
        printed_.clear();
        auto rows = BuildReceiptsBySupplierRows(p);
        ASSERT_TRUE(rows) << driver_.LastMessage();
        auto layout = MakeReceiptsBySupplierLayout(p, *rows);
        const auto pages = layout->QuickRep1.Prepare();
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
        Keep(*pages);
    }
    // Takes copies of names and texts, so they can be read after the pages or the preview window
    // are gone. Items stay in page order, which the expected lists rely on.
    void Keep(const report::PreparedPages& pages) {
        printed_.clear();
        for (int i = 0; i < pages.PageCount(); ++i)
            for (const report::PageItem& item : pages.Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
    }
    // An item that did not print gives an empty list, which is how the tests check that a group is
    // absent.
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }
    void Code(const char* dialog, const char* field, const std::string& text,
              const char* button = "BitBtn1") {
        // The handler runs later, inside the report call, so the text is captured by value. The
        // field and button names are captured as bare pointers and should be string literals.
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
    }
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Radio(const char* dialog, int item) {
        driver_.OnModal(dialog, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            // item counts from 1 as the clerk sees the choices, while the group's index counts
            // from 0: item 3 selects index 2.
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void ConfirmAndPreview() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            // The pages are read while the preview is still open, before Escape closes it.
            Keep(*p.QR->Prepared());
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    std::vector<std::string> summary_;
    std::string caption_;
    std::vector<std::pair<std::string, std::string>> printed_;
};

TEST_P(ReceiptsBySupplier, ByDatesTheDateAndSupplierGroupsSummaryOnlyTheGrandTotal) {
    Receipt("C", "15", "2013-03-05", 12, 120, 1);
    Receipt("D", "16", "2013-03-05", 2, 30, 2);
    Receipt("C", "15", "2013-03-09", 1, 10, 3);
    // Supplier 15 delivered on two dates and so prints under each: 120 and 30 make 150 for 05.03,
    // 10 stands alone for 09.03, and the total is 160.
    Print(March(3));
    EXPECT_EQ(Texts("DataT"), (std::vector<std::string>{"05.03.2013", "09.03.2013"}));
    EXPECT_EQ(Texts("DostExpr"),
              (std::vector<std::string>{"15 - Петров ЕООД", "16 - Метал АД", "15 - Петров ЕООД"}));
    EXPECT_EQ(Texts("FtValue"), (std::vector<std::string>{"120.00", "30.00", "10.00"}));
    EXPECT_EQ(Texts("FDataValue"), (std::vector<std::string>{"150.00", "10.00"}));
    EXPECT_EQ(Texts("SumValue"), std::vector<std::string>{"160.00"});
    EXPECT_EQ(Texts("PerCap"), std::vector<std::string>{"За периода 01.03.2013 - 31.03.2013"});

    // Without dates both deliveries of supplier 15 fall into one group, 120 + 10 = 130.
    Print(March(2));
    EXPECT_TRUE(Texts("DataT").empty());
    EXPECT_EQ(Texts("FtValue"), (std::vector<std::string>{"130.00", "30.00"}));

    Print(March(1));
    EXPECT_TRUE(Texts("DataT").empty());
    EXPECT_TRUE(Texts("DostExpr").empty());
    EXPECT_TRUE(Texts("FtValue").empty());
    // The three receipts still print as lines; only the group heads and group totals are gone.
    EXPECT_EQ(Texts("Value").size(), 3u);
    EXPECT_EQ(Texts("SumValue"), std::vector<std::string>{"160.00"});
}

// 725 as a clerk answers it: a period out of order, an unknown supplier, warehouse and article
// each asked again, Back from the article to the warehouse; "Подробна по дати" previewed.
TEST_P(ReceiptsBySupplier, ThroughItsWindowsBadAnswersAskedAgain) {
    Receipt("C", "15", "2013-03-05", 12, 120, 1);
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "31.03.2013");
        driver_.SetText(*f.FindControl("Fin"), "01.03.2013");
        // A refused period leaves the window open, so the same handler corrects it and confirms
        // again. The supplier window below works the same way.
        driver_.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
        driver_.SetText(*f.FindControl("Start"), "01.03.2013");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2013");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TNDostForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "99");
        driver_.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката на контрагентите!");
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    // An unknown warehouse or article instead needs the message answered and a second answer for a
    // window of the same name, so the answers are queued in the order the windows come up.
    Code("TSkladForm", "NSkladE", "7");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TSkladForm", "NSkladE", "1");
    Code("TMaterialForm", "Edit1", "Z");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TMaterialForm", "Edit1", "", "BackBtn");
    // After Back the warehouse is left empty, which is accepted without a message.
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "C");
    Radio("TStojnKolForm", 3);
    ConfirmAndPreview();
    ReportReceiptsBySupplier("(3-312-725). Приход на материали от доставчици");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    const auto messages = driver_.Messages();
    // One message for each refused answer: period, supplier, warehouse, article. The first two
    // were checked in their handlers, so only the last two are compared here.
    ASSERT_EQ(messages.size(), 4u);
    EXPECT_EQ(messages[2].Text, "Няма такъв склад в картотеката!");
    EXPECT_EQ(messages[3].Text, "Няма такъв материал в картотеката!");
    EXPECT_EQ(summary_, (std::vector<std::string>{"от дата:=01.03.2013", "до дата:=31.03.2013",
                                                  "Доставчик=Петров ЕООД"}));
    EXPECT_EQ(caption_, "ПРИХОД НА МАТЕРИАЛИ ОТ ДОСТАВЧИЦИ");
    EXPECT_EQ(Texts("DataT"), std::vector<std::string>{"05.03.2013"});
    EXPECT_EQ(Texts("DostExpr"), std::vector<std::string>{"15 - Петров ЕООД"});
    EXPECT_EQ(Texts("SumValue"), std::vector<std::string>{"120.00"});
}

// With the language setting on, the language is asked after the article; Back from the kind
// returns to it; English names print.
TEST_P(ReceiptsBySupplier, NamesInTheChosenLanguage) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 703, 789, 3023, 'True')");
    Exec("UPDATE DBKart.Mat SET Text_EngText = 'Cement' WHERE Id = 'C'");
    Receipt("C", "15", "2013-03-05", 12, 120, 1);
    Period("01.03.2013", "31.03.2013");
    Code("TNDostForm", "NIzpE", "");
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "");
    // Language and kind are both asked in a TStojnKolForm, so the caption check proves that this
    // answer reached the language window.
    const auto language = [this](int item) {
        driver_.OnModal("TStojnKolForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            EXPECT_EQ(r.Group.Caption(), "Изберете език ");
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    };
    // Language 1 is confirmed, Back is pressed in the kind window, then language 2 is chosen. The
    // name "Cement" below shows that the second choice is the one that counts.
    language(1);
    driver_.OnModal("TStojnKolForm",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BackBtn")); });
    language(2);
    Radio("TStojnKolForm", 2);
    ConfirmAndPreview();
    ReportReceiptsBySupplier("Приход на материали от доставчици");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"от дата:=01.03.2013", "до дата:=31.03.2013",
                                                  "Доставчик=За всички доставчици"}));
    EXPECT_EQ(Texts("NameMat"), std::vector<std::string>{"Cement"});
    EXPECT_TRUE(Texts("DataT").empty());
    EXPECT_EQ(Texts("FtValue"), std::vector<std::string>{"120.00"});
}

// Nothing in the period: the server's answer names the criteria; nothing previewed.
TEST_P(ReceiptsBySupplier, NothingReceivedSaysSo) {
    // Queued before the build, because the message comes up during it.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildReceiptsBySupplierRows(March(3)));
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\n(отговарящи на посочените критерии)");
}

// TEST_P bodies run only once their suite is instantiated, so this line has to name the fixture.
PELVA_BOTH_MODES(ReceiptsBySupplier);

} // namespace receipts_by_supplier_test
} // namespace stock
