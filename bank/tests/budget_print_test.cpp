// The budget print on both roads: the five dialogs, the captions by language and currency, whole
// numbers, the rows in the grid's order, and "Изход" closing the summary window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "bank/BudgetPrint.h"
#include "bank/tests/BudgetModes.h"
#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Controls.h"
#include "reporting/TSpravkaInfoForm.h"

namespace bank {
namespace budget_print_test {

// The defaults describe a Bulgarian print in the base currency with two decimals. The tests fill
// the struct by position, so reordering the members would silently change what those calls mean.
struct Answers {
    int Lang = 0; // item of the language list, 0-based
    std::string Currency = "1", Rate = "1";
    int Rounding = 1; // 0 whole numbers, 1 two decimals
    bool ExitAtMonth = false;
};

// Prints the budget through its dialogs and catches the prepared pages in printed_ instead of
// showing a preview. SetUp installs the catcher and seeds one year, Print answers the dialogs, and
// Texts reads named items from the first page.
class BudgetPrint : public BudgetModes {
protected:
    void SetUp() override {
        BudgetModes::SetUp();
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { printed_ = source.Prepared(); });
        // Section 2 is inserted before section 1, so the order expected in the print can't come
        // from the order of insertion. The element's amounts have fractions, to make rounding
        // visible.
        Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM, OZN, BG_NAME, "
             "ENG_NAME, BUJSUM, BJ_M3) VALUES "
             "(2024, 2000000, 0, 2000000, 0, 0, 2000000, 'R2', 'Разходи', 'Costs', 0, 0),"
             "(2024, 1000000, 0, 1000000, 0, 0, 1000000, 'R1', 'Приходи', 'Income', 0, 0),"
             "(2024, 1010000, 1, 1000000, 1010000, 0, 1010000, 'G1', 'Продажби', '', 0, 0),"
             "(2024, 1010001, 3, 1000000, 1010000, 1010000, 1010001, 'E1', 'Стоки', '', "
             "1234.01, 100.5);"
             "UPDATE DBSys.BUJLang SET BUJET = 'Budget', Firma = 'Firm Ltd' WHERE ID = 1");
    }
    void TearDown() override {
        // The factory holds a pointer to this fixture, so it must be removed before the fixture
        // goes away.
        report::SetPreviewWindowFactory(nullptr);
        BudgetModes::TearDown();
    }
    void Print(const Answers& a) {
        // Forgets the pages of an earlier print, so a null afterwards means that this one prepared
        // nothing.
        printed_.reset();
        driver_.OnModal("TFormGod", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2024");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormMes", [this, a](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), "3");
            driver_.Click(*f.FindControl(a.ExitAtMonth ? "ExitBtn" : "OkBtn"));
        });
        // After "Изход" at the month the other three dialogs must not open. Queuing answers for
        // them would fail the check for pending answers below.
        if (!a.ExitAtMonth) {
            driver_.OnModal("TStojnKolForm", [this, a](ui::Form& f) {
                driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), a.Lang);
                driver_.Click(*f.FindControl("BitBtn1"));
            });
            driver_.OnModal("TVidValutaForm", [this, a](ui::Form& f) {
                driver_.SetText(*f.FindControl("VidValutaE"), a.Currency);
                // Moves out of the currency field first, so anything tied to leaving it happens
                // before the rate is typed, not on top of it.
                driver_.Focus(*f.FindControl("Vk"));
                driver_.SetText(*f.FindControl("Vk"), a.Rate);
                driver_.Click(*f.FindControl("OkBtn"));
            });
            driver_.OnModal("TWidDnevnikForm", [this, a](ui::Form& f) {
                driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), a.Rounding);
                driver_.Click(*f.FindControl("BitBtn1"));
            });
        }
        PrintBudgetReport("Изпълнение на бюджета");
        // No answer left over proves that each expected dialog did open. The check after it holds
        // on both paths: the summary window is gone whether the print ran or was left.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    }
    // Needs printed_ to be set, so the tests assert that first. Index 2 in the results is the
    // element E1, the third row printed.
    std::vector<std::string> Texts(const std::string& name) {
        std::vector<std::string> out;
        for (const auto* i : printed_->FindItems(0, name))
            out.push_back(i->Text);
        return out;
    }
    std::shared_ptr<report::PreparedPages> printed_;
};

TEST_P(BudgetPrint, BulgarianInTheBaseCurrency) {
    Print({});
    ASSERT_NE(printed_, nullptr);
    EXPECT_EQ(Texts("SCap"), std::vector<std::string>{"Бюджет  Март 2024"});
    EXPECT_TRUE(Texts("ValCap").empty());
    EXPECT_EQ(Texts("Arh"), std::vector<std::string>{"Изпълнение на бюджета"});
    EXPECT_EQ(Texts("OZNFld"), (std::vector<std::string>{"R1", "G1", "E1", "R2"}));
    EXPECT_EQ(Texts("LangFld")[2], "Стоки");
    EXPECT_EQ(Texts("MbujFld")[2], "100.50");
}

TEST_P(BudgetPrint, ForeignCurrencyLanguageAndWholeNumbers) {
    Print({1, "2", "1.95583", 0});
    ASSERT_NE(printed_, nullptr);
    const auto val = Texts("ValCap");
    ASSERT_EQ(val.size(), 1u);
    EXPECT_NE(val[0].find("/BGN=1.95583)"), std::string::npos) << val[0];
    EXPECT_EQ(Texts("SCap"), std::vector<std::string>{"Budget March 2024"});
    EXPECT_EQ(Texts("Title"), std::vector<std::string>{"Firm Ltd"});
    EXPECT_EQ(Texts("LangFld")[0], "Income");
    // 100.5 / 1.95583 = 51.38... rounded up to 52; 1234.01 / 1.95583 to 631.
    EXPECT_EQ(Texts("MbujFld")[2], "52");
    // Printing also stores the converted amount in the table: 1234.01 / 1.95583 = 630.94, kept as
    // 631 because whole numbers were chosen.
    EXPECT_EQ(Number("SELECT RBUJSUM FROM DBSys.BUJET WHERE ID = 1010001"), 631);
}

TEST_P(BudgetPrint, ExitClosesTheSummaryAndPrintsNothing) {
    // The values before the last are the defaults, spelled out because the struct is filled by
    // position; true leaves at the month dialog.
    Print({0, "1", "1", 1, true});
    EXPECT_EQ(printed_, nullptr);
}

PELVA_BOTH_MODES(BudgetPrint);

} // namespace budget_print_test
} // namespace bank
