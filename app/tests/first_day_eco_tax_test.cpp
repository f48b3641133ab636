// The eco-tax catalogues on a fresh installation, on both roads: waste kinds entered in 4/1000/1011
// and a packaging of two of them in 4/1000/1012, then 3/1100/1110 from its menu row prints the
// packaging with its components and taxes. The firm is what the first start seeds; the test adds
// no rows of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/TFMekopakN.h"
#include "catalogs/TMekotax.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "testing/PreviewPages.h"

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
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(FirstDayEcoTax, AnEnteredPackagingIsListedWithItsComponents) {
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

    testkit::CatchPreviewPages(driver_, pages_);
    OpenFeature(3, 1100, 1110, "Екотакси по търговски опаковки");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PackL"), Texts{"Код опаковка: PK  Бутилка"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"ColText1", "ColText2", "ColText3", "ColText7"}),
              (Texts{"1|ST|Стъкло|0.04", "2|HA|Хартия|0.06"}))
        << Shown();
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayEcoTax);

} // namespace first_day_eco_tax_test
} // namespace app
