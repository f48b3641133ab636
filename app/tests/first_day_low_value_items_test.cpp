// The low-value items' stock (3/312/7120) on a fresh installation, on both roads, entered through
// the windows only: an account kept by person and item with its quantity (4/802/804), named of
// kind "MMP" in the description of the group 30 accounts (6/75/730), a new person (4/702/788)
// and item (4/702/755), three perforators put on the person by a manual posting (1/805/888);
// the report at today lists them under that person.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TFormnom.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/ManualPostingEntry.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TFmKart.h"
#include "ledger/reports/postings/Tform888.h"
#include "ledger/reports/registers/TForm804a.h"
#include "platform/ui/Application.h"
#include "testing/PickLists.h"
#include "testing/PreviewPages.h"

namespace app {
namespace first_day_low_value_items_test {

using Texts = std::vector<std::string>;

constexpr const char* kAccount = "3028";

class FirstDayLowValueItems : public DemoFirmDay {
protected:
    // A new account kept by person and item, with its quantity on the item's level.
    void NewLowValueAccount() {
        driver_.OnModal("Form804a", [this](ui::Form& f) {
            auto& chart = dynamic_cast<ledger::TForm804a&>(f);
            driver_.Click(chart.sbnew);
            driver_.SetText(chart.DBSm, kAccount);
            driver_.SetText(chart.Smtext, "Малотрайни предмети в употреба");
            for (const char* level : {"MOL", "MAT"}) {
                std::vector<std::string> offered;
                testkit::AnswerPickList(driver_, "MA_Id", offered, data::Value(level));
                driver_.Click(chart.btnAn);
            }
            driver_.Click(chart.KolYN);
            driver_.SetText(chart.KolEdit, "2");
            driver_.Click(chart.btnRec);
            EXPECT_FALSE(chart.AccP.Visible()) << Shown();
            driver_.Click(chart.BitBtn2); // "Изход"
        });
        OpenFeature(4, 802, 804, "Сметкоплан");
    }
    // The account of kind "MMP", its person on level 1 and its item on level 2.
    void DescribeAsLowValue() {
        driver_.OnModal("Formnom", [](ui::Form& f) {
            auto& editor = static_cast<TFormnom&>(f);
            editor.tbNom.Append();
            editor.tbNom.FieldByName("Smetka").SetAsString(kAccount);
            editor.tbNom.FieldByName("Kind").SetAsString("MMP");
            editor.tbNom.FieldByName("Sklad").SetAsInteger(1);
            editor.tbNom.FieldByName("Mat").SetAsInteger(2);
            editor.tbNom.Post();
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(6, 75, 730, "Описание на сметките от група 30");
    }
    std::string NewPerson(const std::string& name) {
        std::string code;
        driver_.OnModal("FmKart_MOL", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_MOL&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            driver_.SetText(card.edName, name);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
        });
        OpenFeature(4, 702, 788, "788. Картотека - Материално-отговорни лица");
        return code;
    }
    std::string NewItem(const std::string& name) {
        std::string code;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            auto* edit = card.FindControlAs<ui::Edit>("edName");
            ASSERT_NE(edit, nullptr);
            driver_.SetText(*edit, name);
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, 755, "Картотека материали и стоки");
        return code;
    }
    // Dt the account / person / item with the quantity, Kt 501 (cash), for the value.
    void PutOnPerson(const std::string& person, const std::string& item,
                     const std::string& quantity, const std::string& value) {
        ledger::Tform888* posting = OpenManualPosting(driver_, today_);
        ASSERT_NE(posting, nullptr) << Shown();
        StartManualPosting(driver_, *posting, "Перфоратори в употреба", "15", today_);
        AddManualPostingLines(
            driver_, *posting,
            {{kAccount, {person, item}, quantity, value}, {"501", {}, "", value}});
        SaveManualPosting(driver_, *posting, Shown());
    }
};

TEST_P(FirstDayLowValueItems, ThePerforatorsUnderTheirPerson) {
    NewLowValueAccount();
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    DescribeAsLowValue();
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    const std::string person = NewPerson("Иван Петров");
    const std::string item = NewItem("Перфоратор");
    ASSERT_FALSE(person.empty()) << Shown();
    ASSERT_FALSE(item.empty()) << Shown();
    PutOnPerson(person, item, "3", "120");

    driver_.OnModal("TFormData", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("kasData"), today_);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TMolForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    OpenFeature(3, 312, 7120, "Наличности ММП");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_TRUE(pages) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "SkladExpr"), Texts{"№" + person + " - Иван Петров"});
    // In the firm's masks: quantities with three decimals, prices with four.
    EXPECT_EQ(testkit::PrintedRows(pages, {"NoMat", "MatName", "Amount", "PriceExpr", "Value"}),
              Texts{item + "|Перфоратор|3.000|40.0000|120.00"});
}

PELVA_BOTH_MODES(FirstDayLowValueItems);

} // namespace first_day_low_value_items_test
} // namespace app
