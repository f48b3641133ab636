// The contract reports on a fresh installation, on both roads: a contract entered in the
// contracts card (4/702/793), a contract report built in the contract designer (3/955/9555) with
// a label cell and a formula over it, the contract's value typed in "Данни за договора"
// (3/955/9556), then the contract viewer (3/955/9557) shows the formula's result from the
// contract's date. The firm is what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/CodeListCards.h"
#include "designer/TLabel_Dog.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "reporting/TUniBoxForm.h"

namespace app {
namespace first_day_contract_reports_test {

class FirstDayContractReports : public DemoFirmDay {
protected:
    // The next report question answered with the number, or cancelled without one.
    void AnswerReport(const std::string& number) {
        driver_.OnModal("UniBoxForm", [this, number](ui::Form& f) {
            if (number.empty())
                return driver_.PressKey(f, ui::VK_ESCAPE);
            auto& box = dynamic_cast<reporting::TUniBoxForm&>(f);
            box.Edit1.SetText(number);
            driver_.Click(box.BitBtn1);
        });
    }
    void AnswerContract(const std::string& contract) {
        driver_.OnModal("TUniABoxForm", [this, contract](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), contract);
            driver_.PressButton("OkBtn")(f);
        });
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    void EnterContract() {
        int refused = -1;
        driver_.OnModal("FmKart_Dogovori", [this, &refused](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_Dogovori&>(f);
            driver_.Click(card.btnNew);
            driver_.SetText(card.Num, "D-17");
            driver_.SetText(card.edName, "Сграда А");
            driver_.SetText(card.edKlient, "1");
            driver_.SetText(card.edData, "01.02.2023");
            driver_.Click(card.btnOK);
            refused = card.PostResult;
            driver_.Click(card.btnExit);
        });
        OpenFeature(4, 702, 793, "Договори");
        ASSERT_EQ(refused, 0) << Shown();
    }
    void DesignReport() {
        AnswerReport(""); // a new report
        OpenFeature(3, 955, 9555, "Дизайнер на справки по договори");
        auto* w = Opened<designer::TNast_GS>();
        ASSERT_NE(w, nullptr) << Shown();
        w->AdvStringGrid1.UserSelectCell(2, 3);
        w->RichEdit1.SetText("Стойност по договор");
        driver_.Click(w->SpeedButton17);
        w->AdvStringGrid1.UserSelectCell(3, 3);
        w->RichEdit1.SetText("2:3*1.2");
        driver_.Click(w->SpeedButton16);
        Ok(); // "Задайте номер на справката!"
        driver_.OnModal("GSF_Danni", [this](ui::Form& f) { // the new report's number and name
            driver_.SetText(*f.FindControl("Edit1"), "500");
            driver_.Focus(*f.FindControl("Edit2"));
            driver_.SetText(*f.FindControl("Edit2"), "По договор");
            driver_.Click(*f.FindControl("Button1"));
        });
        Ok();
        driver_.Click(w->B_Save);

        EXPECT_EQ(driver_.LastMessage(), "Данните са записани.") << Shown();
        w->Close();
    }
};

TEST_P(FirstDayContractReports, TheContractsValueGivesItsReportFromTheContractsDate) {
    EnterContract();
    ASSERT_EQ(Value("SELECT Data FROM DBKart.Dogovori WHERE Id = 'D-17'").AsString(), "2023-02-01");
    DesignReport();
    ASSERT_EQ(Value("SELECT VidInfo FROM DBStruct.GS_Spravka WHERE ID = 500").AsLargeInt(), 10)
        << Shown();

    AnswerReport("500");
    AnswerContract("D-17");
    OpenFeature(3, 955, 9556, "Данни за договора");
    auto* data = Opened<designer::TLabel_Dog>();
    ASSERT_NE(data, nullptr) << Shown();
    EXPECT_EQ(data->L_Obekt.Caption(), "Сграда А");
    EXPECT_EQ(data->L_Data.Caption(), "01.02.2023");
    EXPECT_EQ(data->L_Klient.Caption(), "Демо клиент ООД");
    EXPECT_FALSE(data->AdvStringGrid1.UserEditCell(3, 3, "5"));
    EXPECT_TRUE(data->AdvStringGrid1.UserEditCell(2, 3, "1000"));
    Ok();
    driver_.Click(data->B_Save);
    EXPECT_EQ(driver_.LastMessage(), "Данните са записани.");
    data->Close();

    AnswerReport("500");
    AnswerContract("D-17");
    OpenFeature(3, 955, 9557, "Справки по договори");
    auto* viewer = Opened<designer::TSpravka_GS>();
    ASSERT_NE(viewer, nullptr) << Shown();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(core::DateToStr(viewer->DataB), "01.02.2023");
    EXPECT_EQ(viewer->L_Klient.Caption(), "Демо клиент ООД");
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(3, 3), "1200");
    viewer->Close();
}

PELVA_BOTH_MODES(FirstDayContractReports);

} // namespace first_day_contract_reports_test
} // namespace app
