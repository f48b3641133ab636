// The service contract card on both roads: the amount under both discount kinds and their
// limits, the save of the contract with its lines, and its start and stop through the dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TFormHelp.h"
#include "contracts/TFmKart_UslDog.h"
#include "contracts/TUslDog_SS.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace contracts {
namespace service_contract_card_test {

class ServiceContractCard : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Usl (Id, Text_Text, prDDS) VALUES ('5', 'Поддръжка', 20)");
        s.FirmExec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text) VALUES "
                   "('О''1', '2', 'Склад Бургас'), ('О', '3', 'Склад Варна'), "
                   "('1', '4', 'Склад Русе')");
    }
    // Types a cell of the current line as the user does.
    void Cell(TFmKart_UslDog& card, int column, const std::string& text) {
        card.DBGrid1.SetSelectedIndex(column);
        driver_.SetText(card.DBGrid1, text);
    }
    void Leave(ui::Edit& edit, const std::string& text, ui::Control& next) {
        driver_.Focus(edit);
        driver_.SetText(edit, text);
        driver_.Focus(next);
    }
    // Answers the start or stop dialog with the date.
    void AnswerRunDialog(const std::string& date) {
        driver_.OnModal("UslDog_SS", [this, date](ui::Form& f) {
            auto& d = static_cast<TUslDog_SS&>(f);
            driver_.SetText(d.OtDate, date);
            driver_.Click(d.OkBtn);
        });
    }
    std::string RunState() {
        return Value("SELECT ACTIVEN || ' ' || COALESCE(DATA_PREKRT, '-') || ' ' || FAKT_DO || "
                     "' ' || DATA_FRA FROM DBSys.DOGU_ACTIVNI WHERE ID_DOGU_KART = '31'")
            .AsString();
    }
};

TEST_P(ServiceContractCard, TheAmountFollowsTheDiscountAndTheContractIsStartedAndStopped) {
    auto card = ui::MakeForm<TFmKart_UslDog>();
    card->Show();
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "1");
    driver_.SetText(card->Num, "31");
    driver_.SetText(card->DataE, "01.03.2024");
    driver_.SetText(card->KlientE, "1");
    driver_.SetText(card->FaktKlE, "1");
    driver_.SetText(card->NachPlE, "1");
    driver_.SetText(card->NaprE, "2");
    Leave(card->PeriodE, "2", card->MeecE);
    Cell(*card, 1, "5");
    Cell(*card, 3, "3");
    Cell(*card, 4, "20");
    ASSERT_TRUE(card->DBGrid1.PostRow());
    EXPECT_EQ(card->DBGrid1.CellText(0, 2), "Поддръжка");
    // A price that is no number is refused and stays in its cell.
    Cell(*card, 4, "2x");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(card->DBGrid1.PostRow());
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    EXPECT_EQ(card->MT_DogUsl.FieldByName("CENA").AsString(), "2x");
    Cell(*card, 4, "20");
    ASSERT_TRUE(card->DBGrid1.PostRow());
    Leave(card->OtstPrE, "12", card->DopInfoE);
    EXPECT_EQ(card->SumaE.Text(), "105.60");

    driver_.Select(card->RGOtstMes, 1);
    EXPECT_EQ(card->Label12.Caption(), "Бр. месеци");
    Leave(card->OtstPrE, "1", card->DopInfoE);
    EXPECT_EQ(card->SumaE.Text(), "60.00");

    driver_.Select(card->RGOtstMes, 0);
    Leave(card->OtstPrE, "100", card->DopInfoE);
    EXPECT_EQ(card->OtstPrE.Text(), "0");
    EXPECT_EQ(card->SumaE.Text(), "120.00");

    Leave(card->BroqchE, "3", card->DopInfoE);
    EXPECT_EQ(card->BroqchE.Text(), "1");

    driver_.Click(card->btnOK);
    EXPECT_EQ(Number("SELECT SUMA FROM DBSys.DOGU_KART WHERE ID = '31'"), 120);
    EXPECT_EQ(
        Value("SELECT count(*) FROM DBSys.DOGU_KARTUSL WHERE ID_DOGU_KART = '31'").AsInteger(), 1);
    EXPECT_TRUE(card->BitBtn1.Enabled());
    EXPECT_FALSE(card->BitBtn3.Enabled());

    AnswerRunDialog("01.04.2024");
    driver_.Click(card->BitBtn1);
    EXPECT_EQ(RunState(), "1 - 2024-03-31 2000-01-01");
    EXPECT_FALSE(card->BitBtn1.Enabled());
    EXPECT_TRUE(card->BitBtn3.Enabled());

    AnswerRunDialog("30.09.2024");
    driver_.Click(card->BitBtn3);
    EXPECT_EQ(RunState(), "0 2024-09-30 2024-03-31 2000-01-01");
    EXPECT_TRUE(card->BitBtn1.Enabled());
}

TEST_P(ServiceContractCard, AStartWithoutADateSaysSoAndWritesNothing) {
    Exec("INSERT INTO DBSys.DOGU_KART (ID, DATA, KLIENT, FAKTKL, PERIOD) VALUES ('31', "
         "'2024-03-01', '1', '1', 3)");
    auto card = ui::MakeForm<TFmKart_UslDog>();
    card->Show();
    driver_.OnModal("UslDog_SS", [this](ui::Form& f) {
        auto& d = static_cast<TUslDog_SS&>(f);
        driver_.Click(d.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Въведете коректна дата!");
        driver_.Click(d.CancelBtn);
    });
    driver_.Click(card->BitBtn1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.DOGU_ACTIVNI").AsInteger(), 0);
}

TEST_P(ServiceContractCard, TheReportListsTheRunningContractsOnly) {
    Exec("INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Сервиз');"
         "INSERT INTO DBSys.DOGU_KART (ID, DATA, KLIENT, TEXT_TEXT, FAKTKL, PERIOD, SUMA, "
         "ID_ZVENO) VALUES ('31', '2024-03-01', '1', 'Обект едно', '1', 3, 60, '7'), ('32', "
         "'2024-03-01', '1', 'Обект две', '1', 3, 90, '7'), ('33', '2024-03-01', '1', 'Обект "
         "три', '1', 3, 75, '7');"
         "INSERT INTO DBSys.DOGU_ACTIVNI (ID_DOGU_KART, ACTIVEN, FAKT_DO) VALUES ('31', 1, "
         "'2024-03-31'), ('32', 0, '2024-03-31')");
    std::shared_ptr<report::PreparedPages> pages;
    report::SetPreviewWindowFactory(
        [&](ui::Component&, report::PageSource& source) { pages = source.Prepared(); });
    auto card = ui::MakeForm<TFmKart_UslDog>();
    card->Show();
    driver_.Click(card->btnRep);
    report::SetPreviewWindowFactory(nullptr);
    ASSERT_NE(pages, nullptr);
    const std::string text = pages->PageText(0);
    EXPECT_NE(text.find("Договори по услуги"), std::string::npos);
    EXPECT_NE(text.find("Обект едно"), std::string::npos);
    EXPECT_NE(text.find("Сервиз"), std::string::npos);
    EXPECT_NE(text.find("60.00"), std::string::npos);
    EXPECT_EQ(text.find("Обект две"), std::string::npos);
    EXPECT_EQ(text.find("Обект три"), std::string::npos);
}

// F10 opens the pick list of a code field while the card is edited, and of a line's service
// code in the grid; elsewhere in the grid it does nothing.
TEST_P(ServiceContractCard, F10OpensThePickListsOfTheCodes) {
    auto card = ui::MakeForm<TFmKart_UslDog>();
    card->Show();
    std::vector<std::string> captions;
    driver_.Focus(card->KlientE);
    driver_.PressKey(*card, ui::VK_F10);
    EXPECT_TRUE(captions.empty());
    driver_.Click(card->btnNew);
    const auto pick = [&](ui::Form& f) {
        captions.push_back(dynamic_cast<common::TFormHelp&>(f).WinName);
        f.SetModalResult(ui::mrCancel);
    };
    driver_.OnModal("FormHelp", pick);
    driver_.Focus(card->KlientE);
    driver_.PressKey(*card, ui::VK_F10);
    driver_.Focus(card->DBGrid1);
    card->DBGrid1.SetSelectedIndex(3);
    driver_.PressKey(*card, ui::VK_F10);
    driver_.OnModal("FormHelp", pick);
    card->DBGrid1.SetSelectedIndex(1);
    driver_.PressKey(*card, ui::VK_F10);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"777 - Картотека Контрагенти", "766. Картотека - Услуги"}));
}

// The invoiced customer's code goes into the subdivisions' filter as one text, apostrophe and all.
TEST_P(ServiceContractCard, TheSubdivisionsOfACustomerCodeWithAnApostrophe) {
    auto card = ui::MakeForm<TFmKart_UslDog>();
    card->Show();
    driver_.Click(card->btnNew);
    driver_.SetText(card->FaktKlE, "О'1");
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "KF", offered, data::Value("2"));
    driver_.DblClick(card->FaktPodE);
    EXPECT_EQ(offered, std::vector<std::string>{"2"});
    EXPECT_EQ(card->FaktPodE.Text(), "2");
}

PELVA_BOTH_MODES(ServiceContractCard);

} // namespace service_contract_card_test
} // namespace contracts
