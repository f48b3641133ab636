// The currency cash book on both roads: the settings it needs before anything is asked, and
// the book of one day and of a period rendered to PDF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cash/CashFeatures.h"
#include "cash/CurrencyCashBook.h"
#include "cash/tests/CashReportModes.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/EntryWrappers.h"
#include "platform/core/Format.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "reporting/TPreview_form.h"
#include "testing/CashBookLines.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"

namespace cash {
namespace currency_cash_book_test {

using testkit::CashLine;

// Captures what the user would have seen: a preview handler reads the printed pages into strings,
// so the cases check captions and text, with the settings and cash lines coming from Prepare.
class CurrencyCashBook : public CashReportModes {
protected:
    // Item 1 of setting 707/7072 holds the cash account and item 0 the option. The settings cases
    // overwrite the same two items later.
    void Prepare(testkit::TestServer& server) override {
        testkit::SetFirmSetting(server, 1, 707, 7072, 1, account_);
        testkit::SetFirmSetting(server, 1, 707, 7072, 0, option_);
        auto firm = server.OpenFirm();
        // The quantities drive the expected figures: 1000 come in on 1 March, 50 in and 250 out on
        // the 15th, 10 out on the 16th. So the 15th opens with 1000 and closes with 1000 + 50 -
        // 250 = 800, and the 16th closes with 790.
        for (const CashLine& l : std::vector<CashLine>{
                 {.Account = "502",
                  .An1 = "2",
                  .Day = "2012-03-01",
                  .Debit = 195,
                  .QtyDebit = 1000},
                 {.Account = "502",
                 .An1 = "2",
                 .Day = "2012-03-15",
                 .Debit = 97.5,
                 .NDoc = "3",
                 .StopOp = "Обмяна",
                 .KorSm = "411",
                 .KorAn1 = "15",
                 .QtyDebit = 50},
                 {.Account = "502",
                 .An1 = "2",
                 .Day = "2012-03-15",
                 .Credit = 487.5,
                 .KWidDoc = 25,
                 .NDoc = "4",
                 .StopOp = "Плащане",
                 .QtyCredit = 250},
                 {.Account = "502",
                 .An1 = "2",
                 .Day = "2012-03-16",
                 .Credit = 19.5,
                 .KWidDoc = 25,
                 .NDoc = "5",
                 .QtyCredit = 10},
             })
            testkit::AddCashLine(firm->Db(), l);
    }
    void SetUp() override {
        CashReportModes::SetUp();
        // Three decimals here are the reason the expected texts read 1000.000 and 50.000.
        common::CurrentSession().QuantityMask = "0.000";
        reporting::InstallPreviewWindow();
        // The caption is recorded before the pages are looked at, so a preview without prepared
        // pages still leaves a caption but no text. That is why the cases check the size of texts_
        // before reading texts_[0].
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            captions_.push_back(f.Caption());
            if (p.QR && p.QR->Prepared()) {
                texts_.push_back(
                    Squeezed(PrintedText(*p.QR->Prepared(), dir_.File("currency.pdf"))));
            }
            // Closes the modal preview; the book builder gets control back only after that.
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }

    std::string account_ = "502", option_ = "1";
    std::vector<std::string> captions_, texts_;
};

TEST_P(CurrencyCashBook, OneDayKeepsTheDayCaptionsAndPrintsKindsAndEmptyZeroCells) {
    // One day is the same date twice with the last argument true; the period case passes two dates
    // and false.
    ASSERT_TRUE(BuildCurrencyCashBook("2", "", "", core::StrToDate("15.03.2012"),
                                      core::StrToDate("15.03.2012"), true));
    ASSERT_EQ(captions_, std::vector<std::string>{"Валутна касова книга"});
    ASSERT_EQ(texts_.size(), 1u);
    const std::string& text = texts_[0];
    EXPECT_NE(text.find("Валутна каса за: 15.03.2012"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в началото на деня: 1000.000 0.000"), std::string::npos) << text;
    // The corresponding account prints with all five levels, empty ones included: 411 with only
    // the first level 15 becomes 411/15////.
    EXPECT_NE(text.find("ПКО 3 15.03.2012 Обмяна 50.000 411/15////"), std::string::npos) << text;
    // The payment's receipt cell is empty: 250 follows the text directly.
    EXPECT_NE(text.find("РКО 4 15.03.2012 Плащане 250.000"), std::string::npos) << text;
    EXPECT_NE(text.find("Обороти за деня: 50.000 250.000"), std::string::npos) << text;
    // The closing figure leaves out the 10 paid on the 16th, which shows that the end date bounds
    // the rows.
    EXPECT_NE(text.find("Наличност в края на деня: 800.000"), std::string::npos) << text;
}

TEST_P(CurrencyCashBook, PeriodRelabelsTheCaptions) {
    ASSERT_TRUE(BuildCurrencyCashBook("2", "", "", core::StrToDate("15.03.2012"),
                                      core::StrToDate("16.03.2012"), false));
    ASSERT_EQ(texts_.size(), 1u);
    const std::string& text = texts_[0];
    EXPECT_NE(text.find("Валутна каса от 15.03.2012 до 16.03.2012"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в началото на периода 1000.000"), std::string::npos) << text;
    // Turnover covers both days: 250 + 10 = 260 paid against 50 received, and 1000 + 50 - 260
    // gives the 790 below.
    EXPECT_NE(text.find("Oбороти за периода 50.000 260.000"), std::string::npos) << text;
    EXPECT_NE(text.find("Наличност в края на периода 790.000"), std::string::npos) << text;
}

class CurrencyCashBookSettings : public CurrencyCashBook {};

// A missing account, a missing option and an option outside the accepted values each have their
// own message.
TEST_P(CurrencyCashBookSettings, MissingOrWrongSettingsEndBeforeAnyQuestion) {
    struct Case {
        std::string account, option, message;
    } cases[] = {
        {"", "1", "Не е зададена сметка за валутна каса!"},
        {"502", "", "Не е зададена настройка за валутната каса!"},
        {"502", "4", "Грешна настройка на валутна каса!"},
    };
    for (const auto& c : cases) {
        testkit::SetFirmSetting(Server(), 1, 707, 7072, 1, c.account);
        testkit::SetFirmSetting(Server(), 1, 707, 7072, 0, c.option);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        documents::CallPrintCurrencyCashBook("361. Валутна касова книга", 3, 350, 361);
        EXPECT_EQ(driver_.LastMessage(), c.message);
        // The one answer left is the preview handler queued by SetUp. A message that never
        // appeared would leave its own answer too and make the count 2.
        EXPECT_EQ(driver_.PendingAnswers(), 1) << c.message; // the preview was never asked
    }
    EXPECT_TRUE(captions_.empty());
}

PELVA_BOTH_MODES(CurrencyCashBook);
// A parameterized suite runs only when it is instantiated under its own name, so the derived
// fixture needs this line besides its parent's.
PELVA_BOTH_MODES(CurrencyCashBookSettings);

} // namespace currency_cash_book_test
} // namespace cash
