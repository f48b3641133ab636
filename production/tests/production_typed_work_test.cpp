// The production windows on both roads keep to the close rule of the document windows: typed
// work asks before the window goes, "Не" keeps it with the work, "Да" lets it go, and an
// untouched window closes without a question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Keys.h"
#include "production/contracts/TDogovorForm.h"
#include "production/kits/TKomplekt_Frm.h"
#include "production/orders/TKorekciaNaZapoved_Frm.h"
#include "production/packing/TPackEdit_Frm.h"
#include "production/packing/TPackingOrder_Frm.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TZGPForm.h"
#include "production/plans/TPlanForm.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/quality/TMeasurements_Frm.h"
#include "production/quality/TQualityCheck_Frm.h"
#include "production/quality/TQualityMark_Frm.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TreplaceRecMat_Frm.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmSettings.h"
#include "testing/TypedWorkCases.h"
#include "testing/WorkYear.h"

namespace production {
namespace production_typed_work_test {

class ProductionTypedWork : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        DataModule()->ProdOperation = 0;
        testkit::UseWorkYear({.Year = 2024, .LastYear = 2024, .CurrencyAmounts = false});
        Exec("UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '611'");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "302");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 12, "611");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "611");
    }

    // The window made and shown as its menu row shows it.
    template <class W> static std::function<ui::Owned<ui::Form>()> Shown(int tag = 0) {
        return [tag]() -> ui::Owned<ui::Form> {
            auto f = ui::MakeForm<W>();
            if (tag != 0)
                f->SetTag(tag);
            f->Show();
            return f;
        };
    }
    template <class W, class C> static std::function<ui::Control&(ui::Form&)> Field(C W::*c) {
        return [c](ui::Form& f) -> ui::Control& { return dynamic_cast<W&>(f).*c; };
    }
    template <class W, class B> static std::function<void(ui::Form&)> Button(B W::*b) {
        return [b](ui::Form& f) { (dynamic_cast<W&>(f).*b).Click(); };
    }
    static void Closed(ui::Form& f) { f.Close(); }
};

TEST_P(ProductionTypedWork, EveryWindowAsksBeforeItsTypedWorkIsLost) {
    const std::string day = "10.03.2024";
    const std::vector<testkit::TypedWorkWindow> windows{
        {"kit assembly", Shown<TKomplekt_Frm>(), Field(&TKomplekt_Frm::SchData),
         day, Button(&TKomplekt_Frm::ExitBtn)},
        {"kit assembly by Esc", Shown<TKomplekt_Frm>(),
         Field(&TKomplekt_Frm::SchData), day,
         [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); }},
        {"order correction", Shown<TKorekciaNaZapoved_Frm>(),
         Field(&TKorekciaNaZapoved_Frm::ZPNum), "77", Closed},
        {"packing correction", Shown<TPackEdit_Frm>(),
         Field(&TPackEdit_Frm::PackNum), "12", Button(&TPackEdit_Frm::OtkazBtn)},
        {"packing order", Shown<TPackingOrder_Frm>(),
         Field(&TPackingOrder_Frm::SchData), day, Closed},
        {"production report",
         [] {
             auto f = ui::MakeForm<TOPLForm>();
             f->SetTag(3712);
             f->OPIPF = 1;
             f->FormInit();
             f->Show();
             return ui::Owned<ui::Form>(f.release());
         },
         Field(&TOPLForm::DataE), day, Button(&TOPLForm::QuitBtn)},
        {"finished goods receipt",
         [] {
             auto f = ui::MakeForm<TZGPForm>();
             EXPECT_TRUE(f->FormInit());
             f->Show();
             return ui::Owned<ui::Form>(f.release());
         },
         Field(&TZGPForm::SchDataE), day, Button(&TZGPForm::QuitBtn)},
        {"production order", Shown<TPlanForm>(kProductionOrderNed),
         Field(&TPlanForm::NDoc), "17", Button(&TPlanForm::QuitBtn)},
        {"measurements", Shown<TMeasurements_Frm>(),
         nullptr, "17", Closed},
        {"quality check", Shown<TQualityCheck_Frm>(),
         nullptr, "17", Closed},
        {"quality marks", Shown<TQualityMark_Frm>(),
         nullptr, "17",
         Button(&TQualityMark_Frm::ExitBtn)},
        {"recipe", Shown<TRecepForm>(), nullptr, "17",
         Button(&TRecepForm::IzhodBtn)},
        {"material replacement", Shown<TreplaceRecMat_Frm>(),
         Field(&TreplaceRecMat_Frm::NewMat), "M-2",
         Button(&TreplaceRecMat_Frm::CancelBtn)},
        {"production contract", Shown<TDogovorForm>(),
         nullptr, "17",
         Button(&TDogovorForm::QuitBtn)},
    };
    for (const auto& w : windows)
        testkit::CheckTypedWorkRule(driver_, w);
}

PELVA_BOTH_MODES(ProductionTypedWork);

} // namespace production_typed_work_test
} // namespace production
