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

// Prepares what the windows need in order to open and take input: a work year, an account and the
// production settings. The first test puts every window through one shared check, and the second
// follows a stored recipe, where loading must not count as typing.
class ProductionTypedWork : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        // The data module is reached through a global accessor, so the operation is put back to 0
        // before each test and does not depend on what ran earlier.
        DataModule()->ProdOperation = 0;
        testkit::UseWorkYear({.Year = 2024, .LastYear = 2024, .CurrencyAmounts = false});
        Exec("UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '611'");
        // These are the settings kept under 6/30/311 by the production settings window. Kind 11 is
        // its issue group, given here as an account and not as the catalogue mark "_30".
        testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "302");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 12, "611");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "611");
    }
};

TEST_P(ProductionTypedWork, EveryWindowAsksBeforeItsTypedWorkIsLost) {
    // The day lies in the work year 2024 set in SetUp.
    const std::string day = "10.03.2024";
    // Each row holds a name, a way to open the window, the field to type in, the text, and the way
    // to close it. A null field names no particular control. Kit assembly is listed twice because
    // its exit button and Esc are two separate ways out, and both must ask.
    const std::vector<testkit::TypedWorkWindow> windows{
        {"kit assembly", testkit::ShownWindow<TKomplekt_Frm>(),
         testkit::WindowField(&TKomplekt_Frm::SchData), day,
         testkit::ClickOn(&TKomplekt_Frm::ExitBtn)},
        {"kit assembly by Esc", testkit::ShownWindow<TKomplekt_Frm>(),
         testkit::WindowField(&TKomplekt_Frm::SchData), day,
         [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); }},
        {"order correction", testkit::ShownWindow<TKorekciaNaZapoved_Frm>(),
         testkit::WindowField(&TKorekciaNaZapoved_Frm::ZPNum), "77", testkit::CloseWindow},
        {"packing correction", testkit::ShownWindow<TPackEdit_Frm>(),
         testkit::WindowField(&TPackEdit_Frm::PackNum), "12",
         testkit::ClickOn(&TPackEdit_Frm::OtkazBtn)},
        {"packing order", testkit::ShownWindow<TPackingOrder_Frm>(),
         testkit::WindowField(&TPackingOrder_Frm::SchData), day, testkit::CloseWindow},
        {"production report", testkit::ShownWindow<TOPLForm>([](TOPLForm& f) {
             // The tag and OPIPF are set first, so that FormInit already runs with them.
             f.SetTag(3712);
             f.OPIPF = 1;
             f.FormInit();
         }),
         testkit::WindowField(&TOPLForm::DataE), day, testkit::ClickOn(&TOPLForm::QuitBtn)},
        {"finished goods receipt",
         testkit::ShownWindow<TZGPForm>([](TZGPForm& f) { EXPECT_TRUE(f.FormInit()); }),
         testkit::WindowField(&TZGPForm::SchDataE), day, testkit::ClickOn(&TZGPForm::QuitBtn)},
        {"production order",
         testkit::ShownWindow<TPlanForm>([](TPlanForm& f) { f.SetTag(kProductionOrderNed); }),
         testkit::WindowField(&TPlanForm::NDoc), "17", testkit::ClickOn(&TPlanForm::QuitBtn)},
        {"measurements", testkit::ShownWindow<TMeasurements_Frm>(), nullptr, "17",
         testkit::CloseWindow},
        {"quality check", testkit::ShownWindow<TQualityCheck_Frm>(), nullptr, "17",
         testkit::CloseWindow},
        {"quality marks", testkit::ShownWindow<TQualityMark_Frm>(), nullptr, "17",
         testkit::ClickOn(&TQualityMark_Frm::ExitBtn)},
        {"recipe", testkit::ShownWindow<TRecepForm>(), nullptr, "17",
         testkit::ClickOn(&TRecepForm::IzhodBtn)},
        {"material replacement", testkit::ShownWindow<TreplaceRecMat_Frm>(),
         testkit::WindowField(&TreplaceRecMat_Frm::NewMat), "M-2",
         testkit::ClickOn(&TreplaceRecMat_Frm::CancelBtn)},
        {"production contract", testkit::ShownWindow<TDogovorForm>(), nullptr, "17",
         testkit::ClickOn(&TDogovorForm::QuitBtn)},
    };
    // One rule is applied to all rows, so a new window is covered by adding a row to the table.
    for (const auto& w : windows)
        testkit::CheckTypedWorkRule(driver_, w);
}

// A stored recipe opened by its numbers is no typed work: it closes without a question until
// one of its lines is changed.
TEST_P(ProductionTypedWork, AStoredRecipeShownClosesWithoutAQuestion) {
    // One recipe with a single line is enough: its presence shows that the recipe was loaded, and
    // its deletion is the change that makes the window ask.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-10', 'Маса', '1'), "
         "('M-1', 'ПДЧ плоскост', '1');"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol, Rec_MqrkaID) "
         "VALUES ('P-10', '2', 'Маса', 5, '1');"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedID, "
         "Need_KolBrutto, Need_Otpadak, Need_MqrkaId) VALUES ('P-10', '2', 1, 1, 'M-1', 12.5, "
         "0.5, '1')");
    // Opens the recipe as a user does, by product and then by number. Each field is focused before
    // its text is set, and the last move to RecTextE takes the focus out of the number field.
    const auto open = [this] {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, "P-10");
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "2");
        driver_.Focus(f->RecTextE);
        return f;
    };
    auto f = open();
    // Guards the check below: if the recipe had not loaded, a blank window would close without a
    // question as well and prove nothing.
    ASSERT_EQ(f->Redove.size(), 1u);
    // No answer is queued for a question here; the window is expected to be gone right after the
    // click.
    driver_.Click(f->IzhodBtn);
    EXPECT_FALSE(f->Visible());

    auto g = open();
    ASSERT_EQ(g->Redove.size(), 1u);
    // The list gathers the texts of the questions from both handlers and is read after the last
    // one, so it is declared ahead of them.
    std::vector<std::string> asked;
    driver_.OnModal("*", testkit::AnswerDropWork(asked, true)); // "Изтриване на реда?"
    driver_.Click(g->DelBtn);
    ASSERT_TRUE(g->Redove.empty());
    // The second handler gives the opposite answer, refusing to drop the work, so the window must
    // stay.
    driver_.OnModal("*", testkit::AnswerDropWork(asked, false));
    driver_.Click(g->IzhodBtn);
    // The deletion question was recorded earlier in the same list, so only the last entry is
    // compared.
    EXPECT_EQ(asked.back(), testkit::kDropWorkQuestion);
    EXPECT_TRUE(g->Visible());
}

// Runs both tests in each of the two modes; a TEST_P without an instantiation would not run at
// all.
PELVA_BOTH_MODES(ProductionTypedWork);

} // namespace production_typed_work_test
} // namespace production
