// The exchange rates window on both roads: a rate typed for a currency and a day is the one the
// documents' rate lookup finds; a rate without a currency, a day, a positive value or a day of
// its own is refused and the typed row kept.
#include <gtest/gtest.h>

#include "catalogs/TFormValutenKurs.h"
#include "common/ClientSession.h"
#include "ledger/AccountLookups.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace form_valuten_kurs_test {

class FormValutenKurs : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().Nastr_4_802_700_5 = "1";
        common::CurrentSession().RateMask = "0.00000";
    }
    // The window reads the rates when it is created.
    void Open() {
        form_ = ui::MakeForm<TFormValutenKurs>();
        form_->Show();
    }
    void TearDown() override {
        form_.reset();
        FirmModes::TearDown();
    }
    void ChooseCurrency(const std::string& code) {
        driver_.SetText(form_->edValuta, code);
        driver_.Focus(form_->KursGrid);
    }
    // Types a row into the grid; the focus then goes back to the currency.
    void TypeRate(const std::string& day, const std::string& rate) {
        driver_.Focus(form_->KursGrid);
        driver_.PressKey(*form_, ui::VK_INSERT);
        form_->KursGrid.SetSelectedIndex(0);
        driver_.SetText(form_->KursGrid, day);
        form_->KursGrid.SetSelectedIndex(1);
        driver_.SetText(form_->KursGrid, rate);
        driver_.Focus(form_->edValuta);
    }
    int Rates() { return static_cast<int>(Number("SELECT count(*) FROM DBKart.ValutenKurs")); }

    ui::Owned<TFormValutenKurs> form_;
};

TEST_P(FormValutenKurs, ARateTypedForTheDayIsTheOneTheDocumentsRead) {
    Exec("INSERT INTO DBKart.ValutenKurs VALUES ('3', '2012-03-05', 1.48),"
         " ('2', '2012-03-02', 1.9558);");
    Open();
    ChooseCurrency("2");
    EXPECT_EQ(form_->ValL.Caption(), "евро");
    EXPECT_EQ(form_->KursGrid.RowCount(), 1); // the dollar's rate is not shown
    TypeRate("05.03.2012", "1.95583");
    EXPECT_EQ(form_->KursGrid.RowCount(), 2);
    EXPECT_DOUBLE_EQ(Number("SELECT Kurs FROM DBKart.ValutenKurs WHERE Valuta = '2' AND "
                            "Data = '2012-03-05'"),
                     1.95583);
    double rate = 0;
    EXPECT_TRUE(ledger::GetCurrencyRate("2", rate, core::EncodeDate(2012, 3, 5)));
    EXPECT_DOUBLE_EQ(rate, 1.95583);

    ChooseCurrency("3");
    EXPECT_EQ(form_->KursGrid.RowCount(), 1);
    EXPECT_EQ(form_->KursGrid.CellText(0, 1), "1.48");
}

TEST_P(FormValutenKurs, RefusalsKeepTheTypedRow) {
    Open();
    ChooseCurrency("9");
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(form_->ActiveControl(), &form_->edValuta);

    ChooseCurrency("2");
    struct {
        const char* Day;
        const char* Rate;
        const char* Message;
    } cases[] = {
        {"05.03.2012", "0", "Невалиден курс!"},
        {"05.03.2012", "-1.2", "Невалиден курс!"},
        {"", "1.95583", "Въведете дата!"},
    };
    for (const auto& c : cases) {
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        TypeRate(c.Day, c.Rate);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Rate;
        EXPECT_EQ(form_->ActiveControl(), &form_->KursGrid) << c.Rate;
        EXPECT_EQ(form_->tbKurs.State(), data::DataSetState::Insert) << c.Rate;
        EXPECT_EQ(Rates(), 0) << c.Rate;
        driver_.PressKey(*form_, ui::VK_ESCAPE);
        EXPECT_EQ(form_->tbKurs.State(), data::DataSetState::Browse) << c.Rate;
    }
    TypeRate("05.03.2012", "1.95583");
    EXPECT_EQ(Rates(), 1);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    TypeRate("05.03.2012", "1.96");
    EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
    EXPECT_EQ(Rates(), 1);
    // the window does not close on a row it cannot store
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    form_->Close();
    EXPECT_TRUE(form_->Visible());
}

PELVA_BOTH_MODES(FormValutenKurs);

} // namespace form_valuten_kurs_test
} // namespace catalogs
