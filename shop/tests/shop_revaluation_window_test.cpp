// The revaluation of the goods in a shop (2/891/897) through its window on both roads: shop 7 on
// 30.04.2024, G12 from 12.00 to 13.50 gives the net on the markup account and 20/120 on the VAT
// account; the question for a row without a new price; the fillings; the statement; a date
// outside the working period and a negative price refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/TestDriver.h"
#include "shop/ShopFeatures.h"
#include "shop/TfmMAG_Preoc.h"
#include "shop/posting/ShopRevaluation.h"
#include "shop/posting/ShopStock.h"
#include "shop/tests/ShopStockFixture.h"
#include "testing/PreviewPages.h"

namespace shop {
namespace shop_revaluation_window_test {

class ShopRevaluationWindow : public ShopStockFixture {
protected:
    void SetUp() override {
        ShopStockFixture::SetUp();
        RegisterShopFeatures();
    }
    // 2/891/897 from its row, the date and shop 7, the window handled by `body`.
    void Run(const std::string& date, std::function<void(TfmMAG_Preoc&)> body) {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(2, 891, 897);
        ASSERT_NE(row, nullptr);
        Answer("TFormData", "kasData", date);
        Answer("TUniBoxForm", "Edit1", "7");
        driver_.OnModal("fmMAG_Preoc",
                        [body](ui::Form& f) { body(dynamic_cast<TfmMAG_Preoc&>(f)); });
        features::FeatureCall call;
        call.Args.emplace_back(std::string("Преоценка на стоките в магазина"));
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    void Type(const std::vector<std::string>& texts) {
        for (const std::string& text : texts)
            driver_.OnModal("InputForm", [this, text](ui::Form& box) {
                driver_.SetText(*box.FindControl("Value"), text);
                driver_.Click(*box.FindControl("OKBtn"));
            });
    }
    static void SetPrice(TfmMAG_Preoc& f, const std::string& no, double price) {
        ASSERT_TRUE(f.Temp.Locate("NoMat", {data::Value(no)}, {}));
        f.Temp.Edit();
        f.Temp.FieldByName("Nova").SetAsFloat(price);
        f.Temp.Post();
    }
    static std::string Prices(TfmMAG_Preoc& f) {
        std::string out;
        for (f.Temp.First(); !f.Temp.Eof(); f.Temp.Next())
            out += f.Temp.FieldByName("NoMat").AsString() + "=" +
                   core::FormatFloat("0.00", f.Temp.FieldByName("Nova").AsFloat()) + " ";
        return out;
    }
    std::string Set1070() {
        return Value("SELECT group_concat(Godina || '/' || Mesec || ' ' || NStat || ' ' || "
                     "StopOp || ': ' || SmDt || '/' || DtAn1 || '/' || DtAn2 || ' > ' || SmKt || "
                     "'/' || KtAn1 || '/' || KtAn2 || ' = ' || printf('%.2f', SumDt), '; ') FROM "
                     "DBSys.MesO WHERE NInf = '1070'")
            .AsString();
    }
};

TEST_P(ShopRevaluationWindow, ANewPriceBooksTheNetOnTheMarkupAndTheVatPart) {
    SetAccounts(1);
    Stock();
    Run("30.04.2024", [this](TfmMAG_Preoc& f) {
        EXPECT_EQ(f.Caption(), "Преоценка на стоките в магазина");
        EXPECT_EQ(f.DateL.Caption(), "30.04.2024");
        ASSERT_EQ(f.Temp.RecordCount(), 2);
        SetPrice(f, "G12", 13.5);
        EXPECT_DOUBLE_EQ(f.Temp.FieldByName("Amount").AsFloat(), 8);
        EXPECT_DOUBLE_EQ(f.Temp.FieldByName("Price").AsFloat(), 12);
        EXPECT_DOUBLE_EQ(f.Temp.FieldByName("Razlika").AsFloat(), 1.5);
        EXPECT_DOUBLE_EQ(f.Temp.FieldByName("ProcDDS").AsFloat(), 20);
        // G13 has no new price: "No" stops without records, "All" goes on.
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "На №G13 не е зададена нова стойност и няма да бъде "
                                         "преоценен!\r\nЖелеате ли да продължи генерирането?");
        EXPECT_EQ(Set1070(), "");
        driver_.OnModal("MessageForm", driver_.PressButton("All"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(f.ModalResult(), ui::mrOk);
    });
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    EXPECT_EQ(Set1070(), "2024/4 1 Преоценка: 3042/7/G12 > 378/7/G12 = 10.00; "
                         "2024/4 2 ДДС: 3042/7/G12 > 4532/7/G12 = 2.00");

    // A second run asks before it replaces the month's set; a decrease gives negative sums.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    Run("30.04.2024", [this](TfmMAG_Preoc& f) {
        SetPrice(f, "G12", 10.5);
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn1);
    });
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Set1070(), "2024/4 1 Преоценка: 3042/7/G12 > 378/7/G12 = -10.00; "
                         "2024/4 2 ДДС: 3042/7/G12 > 4532/7/G12 = -2.00");
}

TEST_P(ShopRevaluationWindow, TheFillingsAndTheStatement) {
    SetAccounts(1);
    Stock();
    testkit::PreviewPages pages;
    std::string caption;
    Run("30.04.2024", [&](TfmMAG_Preoc& f) {
        // Without a new price there is nothing to show.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn2);
        EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
        // No marked row: the question, then every row; a text that is no number is asked again
        // and a negative price refused.
        Type({"abc", "-1", "14"});
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.Click(f.SpeedButton1);
        EXPECT_EQ(Prices(f), "G12=14.00 G13=14.00 ");
        // By group, and by a text in the name.
        Type({"5", "15"});
        driver_.Click(f.SpeedButton2);
        EXPECT_EQ(Prices(f), "G12=15.00 G13=15.00 ");
        Type({"g13", "2"});
        driver_.Click(f.SpeedButton4);
        EXPECT_EQ(Prices(f), "G12=15.00 G13=2.00 ");
        testkit::CatchPreviewPages(driver_, pages, &caption);
        driver_.Click(f.BitBtn2);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, "Преоценка на стоки в магазин");
    EXPECT_EQ(testkit::PrintedRows(pages, {"QRLabel1", "QRLabel2", "QRLabel3"}),
              std::vector<std::string>{"Преоценка на материални запаси|За дата:|30.04.2024"});
    EXPECT_EQ(testkit::PrintedRows(pages, {"Cell0", "Cell2", "Cell3", "Cell5", "Cell6"}),
              (std::vector<std::string>{"G12|8.000|12.00|15.00|3.00", "G13|0.000|0.00|2.00|2.00"}));
    EXPECT_EQ(Set1070(), "");
}

TEST_P(ShopRevaluationWindow, ADateOutsideTheWorkingPeriodAndTheLayoutByMolAreRefused) {
    SetAccounts(4);
    Answer("TFormData", "kasData", "30.04.2023");
    driver_.OnModal("TFormData", driver_.PressButton("BitBtn2"));
    StartShopRevaluation("Преоценка");
    EXPECT_EQ(driver_.LastMessage(), "Неразрешен счетоводен период");
    Answer("TFormData", "kasData", "30.04.2024");
    StartShopRevaluation("Преоценка");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), kShopStockByMolRefused);
}

PELVA_BOTH_MODES(ShopRevaluationWindow);

} // namespace shop_revaluation_window_test
} // namespace shop
