// The cash book of account 501 on both roads: the refused paths, the opening from the month
// before and the month's lines before the day, a negative opening, each line listed once, and
// the work table KasKn with its padded numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cash/AccountCashBook.h"
#include "cash/tests/CashReportModes.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/data/Session.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "testing/CashBookLines.h"
#include "testing/ReportTestUtil.h"

namespace cash {
namespace account_cash_book_test {

using testkit::CashLine;

// Builds the cash book of account 501 for 15.03.2012 over a small seeded firm and checks the
// return value and message, the rows left in Temp.KasKn and the text of the previewed report.
// Prepare writes the catalogs, last month's turnover and the lines; SetUp fixes the amount mask
// and answers the preview by storing its text in texts_ and closing it. A derived fixture changes
// the opening through opening_, which has to be set in the constructor because Prepare reads it.
class AccountCashBook : public CashReportModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        auto firm = server.OpenFirm();
        firm->Db().ExecuteScript(
            "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (24, 'ПКО'), (25, 'РКО');"
            // The cashiers are the first analytic level of 501.
            "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES ('90', 'Касиери', 2, "
            "'Mol');"
            "UPDATE DBPelva.MS SET MS_L1 = '90' WHERE Ms_id = '501';"
            "INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иван Касиеров');");
        // February gets nothing on the debit side and opening_ on the credit side, so it reaches
        // the day as the balance carried into March: 0 leaves only the 5.00 of 10 March, 25 gives
        // 5 - 25 = -20.
        testkit::AddTurnover(firm->Db(), 2012, "501", "7", "", 2, 0, opening_);
        // The rows pull in different directions: 10 March may count only in the opening, 14 has no
        // amount but must still be listed, 13 carries the Archive flag, and the 1000 of cashier 8
        // would spoil the totals if the path did not filter it out.
        for (const CashLine& l : std::vector<CashLine>{
                 {.An1 = "7", .Day = "2012-03-10", .Debit = 5, .NDoc = "1"}, // before the day
                 {.An1 = "7",
                 .Day = "2012-03-15",
                 .Debit = 100,
                 .NDoc = "12",
                 .StopOp = "Продажба",
                 .TextSt = "в брой",
                 .KorSm = "702",
                 .KorAn1 = "3"},
                 {.An1 = "7",
                 .Day = "2012-03-15",
                 .Credit = 40,
                 .KWidDoc = 25,
                 .NDoc = "13",
                 .Archive = true},
                 {.An1 = "7", .Day = "2012-03-15", .KWidDoc = 25, .NDoc = "14"}, // both sides 0
                 {.An1 = "8", .Day = "2012-03-15", .Debit = 1000, .NDoc = "15"},
             })
            testkit::AddCashLine(firm->Db(), l);
    }
    void SetUp() override {
        CashReportModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().WorkYear = 2012;
        reporting::InstallPreviewWindow();
        // The text is taken while the preview is still open, then Escape ends the modal form so
        // that BuildCashBook can return. A book that is refused never gets here and leaves texts_
        // empty.
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            // A preview without a prepared report adds nothing, so the tests' check for exactly
            // one text fails instead of reading a null report.
            if (p.QR && p.QR->Prepared()) {
                texts_.push_back(Squeezed(PrintedText(*p.QR->Prepared(), dir_.File("book.pdf"))));
            }
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Whether b comes after a in the text.
    static bool After(const std::string& text, const std::string& a, const std::string& b) {
        const auto at = text.find(a);
        // The search for b begins past the end of the first a, so an earlier or overlapping b does
        // not count; a missing a gives false.
        return at != std::string::npos && text.find(b, at + a.size()) != std::string::npos;
    }
    // NDoc|receipt|payment of the work table's rows.
    static std::vector<std::string> WorkRows() {
        std::vector<std::string> out;
        // The order makes the result independent of how the rows were inserted: 100.00 received
        // comes first, then 40.00 paid, then the row with both sides 0. NDoc is read untrimmed so
        // that its padding can be checked.
        auto st = common::WorkSession().Db().Prepare(
            "SELECT NDoc, Prihod, Razhod FROM Temp.KasKn ORDER BY Prihod DESC, Razhod DESC");
        while (st.Step())
            out.push_back(st.ColumnText(0) + "|" + core::FormatFloat("0.00", st.ColumnDouble(1)) +
                          "|" + core::FormatFloat("0.00", st.ColumnDouble(2)));
        return out;
    }

    double opening_ = 0;
    std::vector<std::string> texts_;
};

TEST_P(AccountCashBook, OnlyAccount501WithAtMostOneLevel) {
    struct Case {
        std::string path, message;
    } cases[] = {
        {"411", "Справка КАСОВА КНИГА може да се иска само за 501 сметка."},
        {"501/7/1", "Не може да се иска касова книга за повече от две нива или е въведен "
                    "некоректен израз за сметка."},
    };
    // The answer is queued before the call because the message is modal: 411 fails on the account,
    // 501/7/1 on its second level below the account.
    for (const auto& c : cases) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(BuildCashBook(c.path, core::StrToDate("15.03.2012")));
        EXPECT_EQ(driver_.LastMessage(), c.message);
    }
    EXPECT_TRUE(texts_.empty());
    EXPECT_EQ(ui::ProgressForm(), nullptr); // closed before the message
}

TEST_P(AccountCashBook, CashierDayWithEachLineOnceAndNumbersPadded) {
    ASSERT_TRUE(BuildCashBook("501/7", core::StrToDate("15.03.2012")));
    // The book is made under its progress window, gone by the time of the preview.
    EXPECT_NE(std::find(driver_.ShownForms().begin(), driver_.ShownForms().end(), "ProgressForm"),
              driver_.ShownForms().end());
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    // Eighteen spaces and two digits make a width of 20, so numbers compared as text sort by
    // value. Three rows for three lines of the day also show that none is repeated.
    EXPECT_EQ(WorkRows(), (std::vector<std::string>{
                              std::string(18, ' ') + "12|100.00|0.00",
                              std::string(18, ' ') + "13|0.00|40.00",
                              std::string(18, ' ') + "14|0.00|0.00",
                          }));
    ASSERT_EQ(texts_.size(), 1u);
    const std::string& text = texts_[0];
    EXPECT_NE(text.find("КАСА за 15.03.2012"), std::string::npos) << text;
    EXPECT_NE(text.find("Касиер: 7-Иван Касиеров"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в началото на деня: 5.00 0.00"), std::string::npos) << text;
    EXPECT_TRUE(After(text, "РКО", " 13 ")) << text;
    // Operation and text are joined by a dash, and the corresponding account keeps the slashes of
    // its empty levels after 702/3.
    EXPECT_NE(text.find("Продажба - в брой 100.00 0.00 702/3////"), std::string::npos) << text;
    EXPECT_NE(text.find("Обороти за деня: 100.00 40.00"), std::string::npos) << text;
    // 5.00 at the start plus 100.00 received less 40.00 paid.
    EXPECT_NE(text.find("Наличност в края на деня: 65.00"), std::string::npos) << text;
}

// Runs the same seeded lines as the base fixture with one changed figure, so differences in the
// book come from the opening alone.
class NegativeAccountCashBook : public AccountCashBook {
protected:
    NegativeAccountCashBook() { opening_ = 25; } // 5 received this month: -20 at the day
};

TEST_P(NegativeAccountCashBook, NegativeOpeningIsWarnedAndShownAsAPayment) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The warning does not stop the book: it still returns true and reaches the preview.
    ASSERT_TRUE(BuildCashBook("501/7", core::StrToDate("15.03.2012")));
    EXPECT_EQ(driver_.LastMessage(), "Касата е с отрицателно салдо?!?");
    ASSERT_EQ(texts_.size(), 1u);
    const std::string& text = texts_[0];
    // The -20 appears as a positive 20.00 in the payment column. The leading space keeps the tail
    // of a longer amount such as 10.00 from passing as 0.00.
    EXPECT_TRUE(After(text, "Наличност в началото на деня:", " 0.00 20.00")) << text;
    // -20.00 + 100.00 - 40.00, so the sign of the opening still counts in the close.
    EXPECT_NE(text.find("Наличност в края на деня: 40.00"), std::string::npos) << text;
}

// TEST_P cases run only for a fixture that is instantiated, so a derived fixture needs its own
// line here.
PELVA_BOTH_MODES(AccountCashBook);
PELVA_BOTH_MODES(NegativeAccountCashBook);

} // namespace account_cash_book_test
} // namespace cash
