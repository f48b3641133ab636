// The eco-tax catalogues on a fresh installation, on both roads: waste kinds entered in 4/1000/1011
// and a packaging of two of them in 4/1000/1012, then 3/1100/1110 from its menu row prints the
// packaging with its components and taxes; a finished product of that packaging entered in its
// card, received into stock and sold through the windows is declared by 2/810/991 and printed by
// 3/1100/1113. The firm is what the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/ReceiptEntry.h"
#include "catalogs/TFMekopakN.h"
#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TMekotax.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_eco_tax_test {

using Texts = std::vector<std::string>;

class FirstDayEcoTax : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices();
        reporting::InstallPreviewWindow();
    }
    void EnterWasteKind(catalogs::TMekotax& f, const std::string& code, const std::string& name,
                        const std::string& rate) {
        driver_.Click(f.btnNew);
        driver_.SetText(f.Num, code);
        driver_.SetText(f.edText, name);
        driver_.SetText(f.edMjarka, "кг");
        driver_.SetText(f.edEkTak1, rate);
        driver_.Click(f.btnOK);
        EXPECT_FALSE(f.Fl) << Shown();
    }
    void EnterComponent(catalogs::TFMekopakN& f, const std::string& waste, const std::string& name,
                        const std::string& tax) {
        driver_.Click(f.btnNew);
        driver_.SetText(f.edOtpadak, waste);
        driver_.SetText(f.edIme, name);
        driver_.SetText(f.edOEkotax, "0.1");
        driver_.SetText(f.edKol, "0.2");
        driver_.SetText(f.edSt, tax);
        driver_.Click(f.btnOK);
        EXPECT_FALSE(f.Fl) << Shown();
    }
    // The waste kinds ST and HA and the packaging PK of a bottle (0.04 a pack) and a label
    // (0.06).
    void EnterPackaging() {
        OpenFeature(4, 1000, 1011, "Екотакса");
        auto* kinds = Opened<catalogs::TMekotax>();
        ASSERT_NE(kinds, nullptr) << Shown();
        EnterWasteKind(*kinds, "ST", "Стъкло", "0.2");
        EnterWasteKind(*kinds, "HA", "Хартия", "0.3");
        kinds->Close();
        driver_.ProcessMessages();

        OpenFeature(4, 1000, 1012, "Екотакса - опаковки");
        auto* packs = Opened<catalogs::TFMekopakN>();
        ASSERT_NE(packs, nullptr) << Shown();
        driver_.SetText(packs->Num0, "PK");
        packs->Num0Exit();
        EnterComponent(*packs, "ST", "Бутилка", "0.04");
        EnterComponent(*packs, "HA", "Етикет", "0.06");
        packs->Close();
        driver_.ProcessMessages();
    }
    // A finished product packed in PK, entered in the materials card (4/702/755); its code.
    std::string EnterProduct() {
        std::string code;
        driver_.OnModal("FmKart_Mat", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_Mat&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            driver_.SetText(card.edName, "Сок в бутилка");
            driver_.SetText(card.edFirstMr, "1");
            driver_.SetText(card.edPrDDS, "20");
            driver_.SetText(card.edSmetka303, "303");
            driver_.SetText(card.edSmetka303_pr, "701");
            driver_.SetText(card.edVidTo, "PK");
            driver_.Click(card.btnOK);
            EXPECT_EQ(card.PostResult, 0) << Shown();
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, 755, "Картотека материали и стоки");
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        return code;
    }
    // The period step of a report answered with today.
    void AnswerToday() {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), today_);
            driver_.SetText(*f.FindControl("Fin"), today_);
            driver_.PressButton("BitBtn1")(f);
        });
    }
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDayEcoTax, AnEnteredPackagingIsListedWithItsComponents) {
    EnterPackaging();
    ASSERT_FALSE(HasFatalFailure());
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 1100, 1110, "Екотакси по търговски опаковки");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PackL"), Texts{"Код опаковка: PK  Бутилка"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText3", "ColText7"}),
              (Texts{"1|ST|Стъкло|0.04", "2|HA|Хартия|0.06"}))
        << Shown();
    ui::App().ProcessMessages();
}

// 5 of the product sold on an invoice: 991 for today declares 5 at 0.10, 0.50 in all, and 1113
// prints that row.
TEST_P(FirstDayEcoTax, TheSoldProductsPackagingIsDeclaredAndPrinted) {
    EnterPackaging();
    const std::string product = EnterProduct();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(product.empty()) << Shown();
    const std::string yesterday = core::DateToStr(core::DateTime(testkit::Today().value - 1));
    EnterReceipt(driver_,
                 {yesterday, "1", "1", "0000000102", ReceiptKind::Products, product, "8", "40"});
    ASSERT_FALSE(HasFatalFailure());
    EnterInvoice(driver_, today_, {"1", "2", {{true, product, "5", "12", "btnGP"}}}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();

    AnswerToday();
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    OpenFeature(2, 810, 991, "Подготовка на данни за декларацията за опаковки");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();

    AnswerToday();
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 1100, 1113, "Декларация за опаковките");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    const common::ClientSession& s = common::CurrentSession();
    const std::string five =
        core::FormatFloat(s.QuantityMask.empty() ? "0.000" : s.QuantityMask, 5);
    const std::string tax = core::FormatFloat(s.AmountMask.empty() ? "0.00" : s.AmountMask, 0.5);
    const Texts rows = testkit::PrintedRows(pages_, {"ColText1", "ColText4", "ColText5"});
    EXPECT_EQ(rows, Texts{"1|" + five + "|" + tax}) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSuma"), Texts{tax});
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayEcoTax);

} // namespace first_day_eco_tax_test
} // namespace app
