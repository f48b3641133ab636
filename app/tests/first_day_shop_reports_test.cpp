// The shop's reports after its first documents on a fresh installation, on both roads, through the
// windows only: after the delivery of five pieces of the seed's material 1 and the sales report of
// two, 3/314/315 lists the three left for the current month, 2/891/897 revalues them and writes
// the month's set of kind 1070, which 1/805/838 books once the kind is entered in 4/801/833;
// 3/314/322 lists the delivery and the sales report and 3/314/320 reprints the report by its
// number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/ShopFirstDay.h"
#include "catalogs/CodeListCards.h"
#include "common/FirmDetails.h"
#include "reporting/RadioChoiceForms.h"
#include "shop/TfmMAG_Preoc.h"
#include "testing/PreviewPages.h"
#include "testing/YearMonthAnswers.h"

namespace app {
namespace first_day_shop_reports_test {

class FirstDayShopReports : public ShopFirstDay {
protected:
    void SetUp() override {
        ShopFirstDay::SetUp();
        common::ReadFirmData(common::CurrentSession()); // as the main window's start does
        const auto day = core::DecodeDate(testkit::Today());
        year_ = std::to_string(day.year);
        month_ = std::to_string(day.month);
    }
    // A code typed into the program's code dialog.
    void Code(const char* dialog, const std::string& code) {
        driver_.OnModal(dialog, [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl(f.FindControl("OkBtn") ? "OkBtn" : "BitBtn1"));
        });
    }
    void Confirm() { driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1")); }
    void Day(const std::string& day) {
        driver_.OnModal("TFormData", [this, day](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), day);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // Kind 1070 entered in "Видове месечна информация".
    void NewMonthlyKind() {
        driver_.OnModal("*", [this](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::NamedCard&>(f);
            driver_.Click(card.btnNew);
            driver_.SetText(card.Num, "1070");
            driver_.SetText(card.edName, "Преоценка на стоки в магазин");
            driver_.Click(card.btnOK);
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 801, 833, "Видове месечна информация");
    }
    // 3/314/322 for the shop over today, the choice by its place in "Вид на справката".
    void ReportCash(const std::string& shopCode, int choice, testkit::PreviewPages& pages) {
        Code("TUniBoxForm", shopCode);
        driver_.OnModal("StojnKolForm", [this, choice](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, choice);
            driver_.Click(r.BitBtn1);
        });
        driver_.OnModal("FormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), today_);
            driver_.SetText(*f.FindControl("Fin"), today_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Confirm();
        std::string caption;
        testkit::CatchPreviewPages(driver_, pages, &caption);
        OpenFeature(3, 314, 322, "322. Отчетени парични средства");
        EXPECT_EQ(caption, "ОТЧЕТЕНИ ПАРИЧНИ СРЕДСТВА") << Shown();
    }
    std::string Set1070() {
        return Value("SELECT group_concat(NStat || ' ' || SmDt || '/' || DtAn1 || '/' || DtAn2 || "
                     "' > ' || SmKt || '/' || KtAn1 || '/' || KtAn2 || ' = ' || printf('%.2f', "
                     "SumDt), '; ') FROM DBSys.MesO WHERE NInf = '1070' AND Godina = ? AND "
                     "Mesec = ?",
                     {data::Value(std::stoi(year_)), data::Value(std::stoi(month_))})
            .AsString();
    }
    static bool Printed(const testkit::PreviewPages& pages, const std::string& text) {
        for (int p = 0; pages && p < pages->PageCount(); ++p)
            for (const auto& item : pages->Page(p)->Items)
                if (item.Text.find(text) != std::string::npos)
                    return true;
        return false;
    }

    std::string year_, month_;
};

TEST_P(FirstDayShopReports, TheStockIsListedRevaluedBookedAndTheCashReported) {
    const std::string shopCode = ShopWithGoods();
    ReportSale(shopCode);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();

    // 3/314/315: the three pieces left at 14.40 (the seed's prices in four decimals).
    {
        testkit::AnswerYearAndMonth(driver_, year_, month_);
        Code("TUniBoxForm", shopCode);
        Confirm();
        testkit::PreviewPages pages;
        std::string caption;
        testkit::CatchPreviewPages(driver_, pages, &caption);
        OpenFeature(3, 314, 315, "315. Наличност на стоки в магазин");
        ASSERT_TRUE(pages) << Shown();
        EXPECT_EQ(caption, "НАЛИЧНОСТ В МАГАЗИН");
        EXPECT_EQ(testkit::PrintedRows(pages, {"NoMat", "PriceExpr", "Amount", "Value"}),
                  std::vector<std::string>{"1|14.4000|3.000|43.20"})
            << Shown();
        EXPECT_EQ(testkit::PrintedTexts(pages, "HolderExpr"),
                  std::vector<std::string>{"Магазин " + shopCode + " - Магазин Център"});
    }

    // 2/891/897: the new price 16.00 gives 1.60 a piece, 4.80 in all, 0.80 of it VAT.
    Day(today_);
    Code("TUniBoxForm", shopCode);
    driver_.OnModal("fmMAG_Preoc", [this](ui::Form& form) {
        auto& f = dynamic_cast<shop::TfmMAG_Preoc&>(form);
        ASSERT_EQ(f.Temp.RecordCount(), 1);
        f.Temp.First();
        EXPECT_EQ(f.Temp.FieldByName("NoMat").AsString(), "1");
        f.Temp.Edit();
        f.Temp.FieldByName("Nova").SetAsFloat(16);
        f.Temp.Post();
        EXPECT_DOUBLE_EQ(f.Temp.FieldByName("Razlika").AsFloat(), 1.6);
        // "Ведомост": under the firm's name, the title with the date.
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        driver_.Click(f.BitBtn2);
        ASSERT_TRUE(pages) << Shown();
        EXPECT_EQ(
            testkit::PrintedRows(pages, {"FirmL", "QRLabel1", "QRLabel2", "QRLabel3"}),
            std::vector<std::string>{
                Value("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_Text'").AsString() +
                "|Преоценка на материални запаси|За дата:|" + today_});
        EXPECT_EQ(testkit::PrintedRows(pages, {"Cell0", "Cell2", "Cell3", "Cell5", "Cell6"}),
                  std::vector<std::string>{"1|3.000|14.4000|16.0000|1.6000"});
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn1);
    });
    OpenFeature(2, 891, 897, "Преоценка на стоките в магазина");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    EXPECT_EQ(Set1070(), "1 3042/" + shopCode + "/1 > 378/" + shopCode + "/1 = 4.00; 2 3042/" +
                             shopCode + "/1 > 4532/" + shopCode + "/1 = 0.80")
        << Shown();

    // 1/805/838 books the set once its kind is in the catalogue.
    NewMonthlyKind();
    ASSERT_EQ(Value("SELECT Text_Text FROM DBKart.MesOKart WHERE ID = 1070").AsString(),
              "Преоценка на стоки в магазин")
        << Shown();
    Day(today_);
    testkit::AnswerYearAndMonth(driver_, year_, month_);
    Code("TUniBoxForm", "1070");
    Confirm();
    testkit::AnswerAfterSave(driver_);
    OpenFeature(1, 805, 838, "Месечни данни за осчетоводяване");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Sum("SELECT SUM(SumDt) FROM DbSysD.SYS_VS_D WHERE Ned = 838 AND DtSm = '3042' AND "
                  "DtAn1 = ? AND DtAn2 = '1'",
                  {shopCode}),
              4.8)
        << Shown();
    EXPECT_EQ(Sum("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE Ned = 838 AND KtSm = '378'"), 4);
    EXPECT_EQ(Sum("SELECT SUM(SumKt) FROM DbSysD.SYS_VS_D WHERE Ned = 838 AND KtSm = '4532'"), 0.8);

    // 3/314/322: the delivery's sale value as income, the report's cash as expense.
    {
        testkit::PreviewPages pages;
        ReportCash(shopCode, 0, pages);
        ASSERT_TRUE(pages) << Shown();
        EXPECT_EQ(testkit::PrintedRows(pages, {"Data", "Prihod", "Razhod"}),
                  (std::vector<std::string>{today_ + "|72.00|0.00", today_ + "|0.00|28.80"}));
        EXPECT_EQ(testkit::PrintedRows(pages, {"SumPrihod", "SumRazhod"}),
                  std::vector<std::string>{"72.00|28.80"});
    }

    // 3/314/320: the sales report by the number its register keeps.
    {
        const std::string number =
            Value("SELECT NoIsk FROM DBSys.MMagazinOTC").AsString(); // listed in the dialog
        ASSERT_FALSE(number.empty());
        Code("TUniABoxForm", number);
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        OpenFeature(3, 314, 320, "320. Повторен печат на отчет");
        ASSERT_TRUE(pages) << Shown();
        EXPECT_EQ(testkit::PrintedTexts(pages, "MAGlabel"),
                  std::vector<std::string>{shopCode + " - Магазин Център"});
        EXPECT_TRUE(Printed(pages, "28.80")) << Shown();
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
}

// A delivery from another shop (source 2, rows of kind 3063) is income of the receiving shop at
// its sale value, and not of the shop that gave the goods.
TEST_P(FirstDayShopReports, ADeliveryFromAnotherShopIsIncomeOfTheReceivingShop) {
    const std::string first = ShopWithGoods();
    NewSourceCode("2", "От магазин");
    const std::string second = NewShop("Магазин Юг");
    ASSERT_FALSE(second.empty()) << Shown();
    Deliver(second, "2", first);
    ASSERT_EQ(Value("SELECT COUNT(*) FROM DBSys.MMagazin").AsLargeInt(), 2) << Shown();
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DbSysD.SYS_VR_D WHERE NED = 306 AND BelR = 3063").AsLargeInt(),
        1);
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    for (const auto& [shopCode, income] : {std::pair{second, "72.00"}, std::pair{first, "72.00"}}) {
        testkit::PreviewPages pages;
        ReportCash(shopCode, 1, pages); // "Приход"
        ASSERT_TRUE(pages) << Shown();
        EXPECT_EQ(testkit::PrintedRows(pages, {"Prihod", "Razhod"}),
                  std::vector<std::string>{std::string(income) + "|0.00"})
            << shopCode;
        EXPECT_EQ(testkit::PrintedTexts(pages, "MolExpr").size(), 1u) << shopCode;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
}

PELVA_BOTH_MODES(FirstDayShopReports);

} // namespace first_day_shop_reports_test
} // namespace app
