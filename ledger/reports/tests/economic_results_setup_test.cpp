// The setup of the economic results by unit (4/802/831, 832) on both roads: the setup table
// named by the setting and refused when the name is no plain table name, each formula memo
// checked under its own field name when it is left, and the change of the setup written before
// its success is shown.
#include <gtest/gtest.h>

#include <string>

#include "common/Settings.h"
#include "ledger/reports/statements/StatementDefinitionForms.h"
#include "platform/ui/InputBox.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace economic_results_setup_test {

class EconomicResultsSetup : public testkit::FirmModes {
protected:
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Answer(const std::string& text) {
        driver_.OnModal("TInputForm", [this, text](ui::Form& f) {
            auto& box = dynamic_cast<ui::TInputForm&>(f);
            box.Value.SetText(text);
            driver_.Click(box.OKBtn);
        });
    }
    static void Leave(ui::Memo& memo) { memo.OnExit(memo); }
};

TEST_P(EconomicResultsSetup, ANameThatIsNoTableNameOpensNoGrid) {
    common::SetNastrLocalTable(4, 802, 831, 1, "OtchF; DROP");
    auto f = ui::MakeForm<TBuildIkRezForm>();
    EXPECT_EQ(f->Caption(), "Създаване на СПРАВКА за икономическите резултати за звено");
    Ok();
    f->FormShow();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Невалидно име на таблица за настройка!");
    EXPECT_EQ(f->TBNameL.Caption(), "Текуща настройка: OtchF; DROP");
    EXPECT_FALSE(f->Table1.Active());
    EXPECT_EQ(f->DBCtrlGrid1.GetDataSet(), nullptr);
}

TEST_P(EconomicResultsSetup, EachFormulaIsCheckedWhenItsOwnMemoIsLeft) {
    common::SetNastrLocalTable(4, 802, 832, 1, "OtchF");
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme, RTekG, PIme, PTekG) VALUES (1, 'Продажби', '702',"
         " 'Материали', '601')");
    auto f = ui::MakeForm<TBuildIkRezForm>();
    f->IRVid = 832;
    f->FormShow();
    ASSERT_EQ(f->Table1.RecordCount(), 1) << driver_.LastMessage();
    EXPECT_EQ(f->TBNameL.Caption(), "Текуща настройка: OtchF");
    // A faulty expense formula is not reported when the income memo is left.
    driver_.SetText(f->PTekGDBM, "6O1");
    Leave(f->RTekGDBM);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    driver_.SetText(f->PTekGDBM, "601");
    driver_.SetText(f->RTekGDBM, "7O2");
    Ok();
    Leave(f->RTekGDBM);
    EXPECT_EQ(driver_.LastMessage().rfind("Грешка във 1 елемент на поле 'ПРИХОД'", 0), 0u)
        << driver_.LastMessage();
    driver_.SetText(f->PTekGDBM, "6O1");
    Ok();
    Leave(f->PTekGDBM);
    EXPECT_EQ(driver_.LastMessage().rfind("Грешка във 1 елемент на поле 'РАЗХОД'", 0), 0u)
        << driver_.LastMessage();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(EconomicResultsSetup, AChangedSetupIsWrittenThenReopened) {
    common::SetNastrLocalTable(4, 802, 831, 1, "OtchF");
    auto f = ui::MakeForm<TBuildIkRezForm>();
    f->FormShow();
    ASSERT_TRUE(f->Table1.Active()) << driver_.LastMessage();
    // A name that is no table name is refused and nothing is written.
    Answer("Otch F");
    Ok();
    driver_.Click(f->ChTbB);
    EXPECT_EQ(driver_.LastMessage(), "Невалидно име на таблица за настройка!");
    EXPECT_EQ(common::GetNastrLocal(4, 802, 831, 1), "OtchF");
    // A good one is stored, confirmed, and the grid reopens on it.
    Answer("OtchNew");
    Ok();
    Ok();
    driver_.Click(f->ChTbB);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(common::GetNastrLocal(4, 802, 831, 1), "OtchNew");
    ASSERT_GE(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.Messages()[driver_.Messages().size() - 2].Text,
              "Промяната е извършена успешно!");
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата OtchNew");
    EXPECT_EQ(f->TBNameL.Caption(), "Текуща настройка: OtchNew");
}

PELVA_BOTH_MODES(EconomicResultsSetup);

} // namespace economic_results_setup_test
} // namespace ledger
