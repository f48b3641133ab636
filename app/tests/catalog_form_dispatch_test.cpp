// The catalogue windows with more than a plain card as the dispatcher opens them on both roads:
// the groups window with its Tag before its caption and outside the MDI area, the grounds of
// the purchases in their own table, and each dialog's and window's way, caption and Tag.
#include <gtest/gtest.h>

#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "catalogs/TDDSOsnovanie_Frm.h"
#include "catalogs/TFormMatGr.h"
#include "catalogs/TFormPrice.h"
#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace app {
namespace catalog_form_dispatch_test {

// Opens catalogue features through OpenFeature and checks what each one shows: class, caption,
// Tag, table, and whether it is modal. A dialog is examined from inside a handler queued on
// driver_ beforehand, because the opening call does not come back until the dialog ends. A window
// that stays open is looked up afterwards through Window(), then closed, and the messages are
// processed before the test expects it gone. SetUp registers the built features first, so that the
// dispatcher has targets to open.
class CatalogFormDispatch : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        // The session outlives a single test, so a card key left by an earlier one is dropped
        // here.
        common::CurrentSession().LastCardKey.clear();
        RegisterBuiltFeatures();
    }
    // The application's window of the class opened last; nullptr when none.
    ui::Form* Window(const std::string& cls) {
        ui::Form* found = nullptr;
        // The scan runs to the end instead of stopping at the first match, so with several windows
        // of one class the one with the highest index is returned.
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<ui::Form*>(ui::App().Components(i)))
                if (f->ClassName() == cls)
                    found = f;
        return found;
    }

    ui::TestDriver driver_;
};

TEST_P(CatalogFormDispatch, TheGroupsWindowHasItsTagBeforeItsCaption) {
    // The four rows share one window class, so the first table is what tells them apart: 790 must
    // land on Cust_grup and 792 on MatGr.
    const struct {
        int Menu2, Feature;
        const char* FirstTable;
    } cases[] = {
        {701, 790, "Cust_grup"},
        {701, 792, "MatGr"},
        {701, 794, "USL_Grp"},
        {901, 774, "DA_Gr"},
    };
    for (const auto& c : cases) {
        const std::string caption = std::to_string(c.Feature) + ". Групи";
        OpenFeature(4, c.Menu2, c.Feature, caption);
        auto* form = dynamic_cast<catalogs::TFormMatGr*>(Window("TFormMatGr"));
        // A fatal check, since the lines below dereference the pointer; a missing window ends the
        // whole test, not just this case.
        ASSERT_NE(form, nullptr) << c.Feature;
        // Tag() alone would pass in either order. TagAtCaption() holds the Tag as it was when the
        // caption arrived, so for 790 it equals 790 only if the Tag was set first.
        EXPECT_EQ(form->TagAtCaption(), c.Feature);
        EXPECT_EQ(form->Tag(), c.Feature);
        EXPECT_EQ(form->Caption(), caption);
        EXPECT_TRUE(form->Visible());
        EXPECT_FALSE(form->Modal());
        EXPECT_NE(form->GetFormStyle(), ui::FormStyle::MDIChild);
        EXPECT_EQ(form->tbGr.TableName(), c.FirstTable);
        form->Close();
        driver_.ProcessMessages();
        EXPECT_EQ(Window("TFormMatGr"), nullptr) << c.Feature;
    }
}

TEST_P(CatalogFormDispatch, DialogsOpenModallyOnTheirTablesAndAreFreed) {
    // Only 793 expects its feature number as Tag; the others stay at 0. Rows 877 and 878 open the
    // same class and differ by table alone.
    const struct {
        int Menu2, Feature;
        const char* Class;
        const char* Table;
        int Tag;
    } cases[] = {
        {801, 877, "TDDSOsnovanie_Frm", "DDSOSNOVANIE", 0},
        {801, 878, "TDDSOsnovanie_Frm", "DDSPOKUPKI_OSNOVANIE", 0},
        {701, 781, "TKart_Payment", "NACHPL", 0},
        {701, 793, "TFmKart_price", "PRICES", 793},
        {802, 801, "TFmF_Struct", "F_STRUCT", 0},
        {802, 815, "TForm815", "MA", 0},
    };
    for (const auto& c : cases) {
        const std::string caption = std::to_string(c.Feature) + ". Картотека";
        bool shown = false;
        // The handler must be queued before OpenFeature, and it may capture locals by reference
        // because it runs inside that call.
        driver_.OnModal(c.Class, [&](ui::Form& f) {
            shown = true;
            // The reference cast throws if the dialog does not derive from TFmKart, so a wrong
            // class cannot slip through.
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            EXPECT_EQ(card.CDSKart.TableName(), c.Table) << c.Feature;
            EXPECT_EQ(card.Caption(), caption);
            EXPECT_EQ(card.Tag(), c.Tag) << c.Feature;
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(4, c.Menu2, c.Feature, caption);
        // Without this flag a dialog that never opened would pass, as the checks in the handler
        // would simply not run.
        EXPECT_TRUE(shown) << c.Feature;
        EXPECT_EQ(Window(c.Class), nullptr) << c.Feature;
    }
}

TEST_P(CatalogFormDispatch, TheRatesDialogAndTheUnitsWindow) {
    bool shown = false;
    driver_.OnModal("TFormValutenKurs", [&](ui::Form& f) {
        shown = true;
        f.SetModalResult(ui::mrOk);
    });
    OpenFeature(4, 702, 796, "796. Валутни курсове");
    EXPECT_TRUE(shown);

    OpenFeature(4, 701, 791, "791. Мерни единици");
    ui::Form* units = Window("TKart_Measure");
    ASSERT_NE(units, nullptr);
    EXPECT_TRUE(units->Visible());
    // The caption comes from the dispatcher while the Tag stays 0, unlike the groups window, whose
    // Tag is the feature number.
    EXPECT_EQ(units->Tag(), 0);
    EXPECT_EQ(units->Caption(), "791. Мерни единици");
    units->Close();
    driver_.ProcessMessages();
    EXPECT_EQ(Window("TKart_Measure"), nullptr);
}

TEST_P(CatalogFormDispatch, PostingVariantsOfTheAccounts) {
    bool shown = false;
    driver_.OnModal("TFmKart_VarMSm", [&](ui::Form& f) {
        shown = true;
        EXPECT_EQ(dynamic_cast<catalogs::TFmKart&>(f).CDSKart.TableName(), "VARMSM");
        f.SetModalResult(ui::mrOk);
    });
    OpenFeature(6, 67, 777, "777. Варианти");
    EXPECT_TRUE(shown);
}

TEST_P(CatalogFormDispatch, ThePricesDialogAndThePicturesWindow) {
    bool shown = false;
    driver_.OnModal("TFormPrice", [&](ui::Form& f) {
        shown = true;
        auto& form = dynamic_cast<catalogs::TFormPrice&>(f);
        EXPECT_EQ(form.Tag(), 799);
        EXPECT_FALSE(form.UslugiFL);
        EXPECT_EQ(form.tbPrices.TableName(), "PricesMat");
        // Leaves through the form's own exit button, not by setting a modal result, so that button
        // is covered too.
        driver_.Click(form.btnExit);
    });
    OpenFeature(4, 702, 799, "799. Цени на материали и стоки");
    EXPECT_TRUE(shown);
    EXPECT_EQ(Window("TFormPrice"), nullptr);

    OpenFeature(4, 702, 7551, "7551. Изображения, схеми, снимки");
    ui::Form* pictures = Window("TKartMatPics_Frm");
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->Visible());
    EXPECT_FALSE(pictures->Modal());
    EXPECT_EQ(pictures->Tag(), 0);
    pictures->Close();
    driver_.ProcessMessages();
    EXPECT_EQ(Window("TKartMatPics_Frm"), nullptr);
}

TEST_P(CatalogFormDispatch, TheEcoTaxWindows) {
    const struct {
        int Feature;
        const char* Class;
        const char* Caption; // the window's own when the dispatcher sets none
    } cases[] = {
        {1010, "TfmKart_MPolet", "Екотакса - видове продукти"},
        {1011, "TMekotax", "Екотакса"},
        {1012, "TFMekopakN", "1012. Опаковки"},
    };
    for (const auto& c : cases) {
        // All three rows pass the same caption on purpose. 1010 and 1011 must still show their own
        // texts, which proves the argument is ignored there, while 1012 must show the one passed.
        OpenFeature(4, 1000, c.Feature, "1012. Опаковки");
        ui::Form* form = Window(c.Class);
        ASSERT_NE(form, nullptr) << c.Feature;
        EXPECT_TRUE(form->Visible()) << c.Feature;
        EXPECT_EQ(form->Caption(), c.Caption);
        EXPECT_EQ(form->Tag(), 0) << c.Feature;
        form->Close();
        driver_.ProcessMessages();
        EXPECT_EQ(Window(c.Class), nullptr) << c.Feature;
    }
}

PELVA_BOTH_MODES(CatalogFormDispatch);

} // namespace catalog_form_dispatch_test
} // namespace app
