// The currency credit-transfer order on both roads: the amount put in "##.00" with its words in
// the order's currency, refused amounts, the customer pick list, and the bilingual form's boxes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bank/BankFeatures.h"
#include "bank/TPlatejnoCreditVal_Frm.h"
#include "bank/TPrnPlatejnoCreditVal_frm.h"
#include "features/FeatureRegistry.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace bank {
namespace currency_order_window_test {

// Opens the currency transfer order through the feature registry, types into it with the test
// driver and checks both its fields and the pages its print button prepares. SetUp registers the
// bank forms and replaces the preview window with a callback that stores the prepared pages in
// printed_. A test therefore opens the window, fills it, clicks Printbtn and only then reads the
// form through Boxes or FindItems.
class CurrencyOrderWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        RegisterBankFeatures();
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { printed_ = source.Prepared(); });
    }
    void TearDown() override {
        // The installed callback captures this fixture; left in place, a later preview would write
        // into a destroyed object.
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }
    TPlatejnoCreditVal_Frm& Open() {
        const auto* factory = features::FindFeatureForm("TPlatejnoCreditVal_Frm");
        EXPECT_NE(factory, nullptr);
        features::FeatureCall call;
        auto& f = dynamic_cast<TPlatejnoCreditVal_Frm&>((*factory)(&ui::App(), call));
        f.Show();
        return f;
    }
    void TypeAmount(TPlatejnoCreditVal_Frm& f, const std::string& text) {
        driver_.SetText(f.Suma, text);
        // The exit handler is called directly, so the amount is processed without moving the
        // focus.
        f.SumaExit();
    }
    // The characters of the boxes first..last of a row, "_" for an empty box.
    std::string Boxes(int row, int first, int last) {
        std::string out;
        for (int c = first; c <= last; ++c) {
            // The column is padded to two digits: row 1, column 7 is "R107" and row 10, column 7
            // is "R1007".
            const std::string name =
                "R" + std::to_string(row) + (c < 10 ? "0" : "") + std::to_string(c);
            const auto items = printed_->FindItems(0, name);
            // A missing item and an empty one both give "_", so later characters keep their
            // positions.
            out += items.empty() || items[0]->Text.empty() ? "_" : items[0]->Text;
        }
        return out;
    }
    std::shared_ptr<report::PreparedPages> printed_;
};

TEST_P(CurrencyOrderWindow, TheAmountTakesTwoDecimalsAndItsWordsInTheOrdersCurrency) {
    auto& f = Open();
    EXPECT_EQ(f.GetFormStyle(), ui::FormStyle::Normal);
    EXPECT_EQ(f.Slovom.Text(), "");
    TypeAmount(f, "1234.5");
    EXPECT_EQ(f.Suma.Text(), "1234.50");
    EXPECT_EQ(f.Slovom.Text(), "Хиляда двеста тридесет и четири лева и 50 стотинки");
    driver_.SetText(f.Valuta, "USD");
    // A space between thousands and a decimal comma give the same amount as "1234.5".
    TypeAmount(f, "1 234,5");
    EXPECT_EQ(f.Suma.Text(), "1234.50");
    EXPECT_EQ(f.Slovom.Text(), "Хиляда двеста тридесет и четири щатски долара и 50 цента");
    // "##.00" has no compulsory digit before the point, so no leading zero appears.
    TypeAmount(f, "0.5");
    EXPECT_EQ(f.Suma.Text(), ".50");

    // Refused amounts leave the text and the words as they were.
    driver_.SetText(f.Slovom, "думи");
    for (const char* typed : {"0", "-5", "1.2.3", "12,34,5"}) {
        SCOPED_TRACE(typed);
        // The answer is queued first because the message opens, and must be closed, inside
        // TypeAmount.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        TypeAmount(f, typed);
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!");
        EXPECT_EQ(f.Suma.Text(), typed);
        EXPECT_EQ(f.Slovom.Text(), "думи");
        EXPECT_EQ(f.ActiveControl(), &f.Suma);
    }
}

TEST_P(CurrencyOrderWindow, ThePrintFillsTheBoxesAndMarksOfTheForm) {
    // Both names contain a comma, so a value split there would fail the checks after the pick.
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, banka, bankCode) VALUES"
         " ('40', 'Gamma, GmbH', 'Deutsche Bank, AG', 'DE89370400440532013000')");
    auto& f = Open();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "ID", offered, data::Value("40"));
    f.PlateteNaDblClick();
    EXPECT_EQ(f.PlateteNa.Text(), "Gamma, GmbH");
    EXPECT_EQ(f.ImeBankaPol.Text(), "Deutsche Bank, AG");
    EXPECT_EQ(f.SmPol.Text(), "DE89370400440532013000");

    driver_.SetText(f.BSM, "BG80BNBG96611020345678");
    driver_.SetText(f.Bkod, "BNBGBGSF");
    driver_.SetText(f.Valuta, "EUR");
    TypeAmount(f, "1234.5");
    driver_.Click(f.CheckBox1);
    driver_.Click(f.CheckBox4);
    driver_.Click(f.P_4l);
    driver_.SetText(f.Nom_BNB, "12345678901");
    driver_.Click(f.Printbtn);
    ASSERT_NE(printed_, nullptr);
    EXPECT_EQ(Boxes(1, 7, 28), "BG80BNBG96611020345678");
    EXPECT_EQ(Boxes(1, 29, 36), "BNBGBGSF");
    EXPECT_EQ(Boxes(2, 19, 21), "EUR");
    // Fifteen boxes take 1234.50 without its point: six digits on the right, nine crosses before
    // them.
    EXPECT_EQ(Boxes(2, 22, 36), "xxxxxxxxx123450");
    // The 22 characters start at the left and leave the last two of 24 boxes empty.
    EXPECT_EQ(Boxes(7, 1, 24), "DE89370400440532013000__");
    // Eleven characters were typed for ten boxes; the eleventh is not printed.
    EXPECT_EQ(Boxes(17, 27, 36), "1234567890");
    EXPECT_EQ(Boxes(10, 1, 4), "v__v");
    EXPECT_EQ(Boxes(14, 1, 4), "___v");
    EXPECT_EQ(printed_->FindItems(0, "R8").at(0)->Text, "Gamma, GmbH");
    EXPECT_EQ(printed_->FindItems(0, "R3").at(0)->Text,
              "Хиляда двеста тридесет и четири евро и 50 евроцента");
}

TEST_P(CurrencyOrderWindow, AnEmptyWindowPrintsOnlyTheCrossedAmountBoxes) {
    auto& f = Open();
    driver_.Click(f.Printbtn);
    ASSERT_NE(printed_, nullptr);
    // With no amount all fifteen boxes are crossed, and no zeros are printed.
    EXPECT_EQ(Boxes(2, 22, 36), std::string(15, 'x'));
    EXPECT_EQ(Boxes(1, 7, 36), std::string(30, '_'));
    EXPECT_EQ(printed_->FindItems(0, "R4").at(0)->Text, "");
}

PELVA_BOTH_MODES(CurrencyOrderWindow);

} // namespace currency_order_window_test
} // namespace bank
