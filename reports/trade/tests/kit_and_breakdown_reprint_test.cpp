// The kit assembly printed from the router, the reprint of a breakdown by its number and the
// preliminary breakdown of a recipe, on both roads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/Report.h"
#include "printing/BreakdownPrints.h"
#include "printing/PostedDocumentRouter.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/production/BreakdownReprints.h"
#include "reports/trade/production/KitAssemblyPrint.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace kit_and_breakdown_reprint_test {

using Texts = std::vector<std::string>;

// Covers the prints that break an article into its components or assemble it from them, along with
// the reading of typed numbers they depend on. The fixture holds an article KIT with recipe R1 and
// catches each preview in pages_ while counting it in previews_. Tests store a document or queue
// dialog answers, call the print, then read the printed items by name. Answers have to be queued
// before the call, since the dialogs open inside it, and the count tells a refused print from one
// that was shown.
TEST(TypedNumbers, OnlyWholeNumbersInTheSystemsFormat) {
    // Whole means that the entire text must read as a number: fractions and surrounding spaces
    // pass.
    EXPECT_EQ(TypedNumber("2.5"), 2.5);
    EXPECT_EQ(TypedNumber(" 10 "), 10);
    // Each is refused for its own reason: trailing characters, no text, no digits, a value too
    // large for a double, a second decimal point.
    for (const char* bad : {"2,5x", "", "abc", "1e999", "2.5.1"})
        EXPECT_FALSE(TypedNumber(bad)) << bad;
}

class BreakdownPrints : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().QuantityMask = "0.00";
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().PriceMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // The handler holds this fixture's address, so TearDown has to clear the factory. It and
        // the form handler below both record the pages and raise the count, whichever way a print
        // is shown.
        report::SetPreviewWindowFactory([this](ui::Component&, report::PageSource& source) {
            pages_ = source.Prepared();
            ++previews_;
        });
        reporting::InstallPreviewWindow();
        // Cancelling closes the preview at once, so the print call returns to the test. In a test
        // that shows no preview this answer stays queued, so such a test cannot expect zero
        // pending answers.
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            // A cast to a reference throws on a form of another type instead of yielding null.
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            pages_ = p.QR ? p.QR->Prepared() : nullptr;
            ++previews_;
            f.SetModalResult(ui::mrCancel);
        });
        // One KIT takes one C1 and four C2 by recipe R1. The stores carry their keepers, 5 for
        // store 1 and 6 for store 2, which the kit print looks up.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой',"
             " 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES"
             " ('KIT', 'Комплект маса', '1'), ('C1', 'Плот', '1'), ('C2', 'Крак', '1');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, IDMol, MOL) VALUES"
             " ('1', 'Централен', '5', 'Иван Петров'), ('2', 'Цех', '6', 'Мария Иванова');"
             "INSERT OR REPLACE INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text,"
             " Rec_MqrkaID) VALUES ('KIT', 'R1', 1, 'Сглобяване', '1');"
             "INSERT OR REPLACE INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId,"
             " Need_KolBrutto, Need_Tocki) VALUES ('KIT', 'R1', 1, 'C1', 1, -30),"
             " ('KIT', 'R1', 2, 'C2', 4, -5)");
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    Texts Items(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    // The update finds the document by sar alone, so each stored document needs its own number.
    // The month and date are fixed at March 2026, and the print must ask for the same ones.
    void Store(int ned, std::int64_t sar, const std::vector<testkit::StoredRow>& rows) {
        auto firm = Server().OpenFirm();
        testkit::AddStoredDocument(firm->Db(), ned, 2026, 3, sar, sar, "2026-03-10", rows);
        // Written by user 1.
        firm->Db().Execute("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE SAR1 = ?", {sar});
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
    // Counts over the whole test and is not reset between prints.
    int previews_ = 0;
};

// The router had no print for 316; the kit's own registration gives it one.
TEST_P(BreakdownPrints, AKitAssemblyPrintsFromTheRouter) {
    const documents::DocumentKindsSetAside kinds;
    documents::RegisterDocumentKind({.Ned = 316, .Name = "документ за комплектоване"});
    InstallKitAssemblyPrint();
    // Three kits by R1: 3 tops at 30 make 90 and 3 x 4 = 12 legs at 5 make 60, together the 150.00
    // of the header. The rows hold codes only, so the names expected below come from the catalogs.
    Store(316, 41,
          {{3161, {"", "7", "10.03.2026", "1", "2", "KIT", "3", "150.00", "2", "", "", "R1"}},
           {3162, {"", "C1", "1", "", "3", "", "30", "90"}},
           {3163, {"", "C2", "1", "", "12", "", "5", "60"}}});
    printing::PrintPostedDocument(316, 1, "7", core::EncodeDate(2026, 3, 10), 41, 41);
    ASSERT_EQ(previews_, 1) << driver_.LastMessage();
    EXPECT_EQ(Items("TitleL"), Texts{"КОМПЛЕКТОВАНЕ"});
    EXPECT_EQ(Items("QRLabel2"), Texts{"Комплект: "});
    EXPECT_EQ(Items("QRLabel17"), Texts{"Комплектоване"});
    EXPECT_EQ(Items("QRL_Mat"), Texts{"KIT : Комплект маса"});
    EXPECT_EQ(Items("QRL_Recepta"), Texts{"R1 : Сглобяване"});
    EXPECT_EQ(Items("QRL_Miarka"), Texts{"бр."});
    EXPECT_EQ(Items("QRL_Skl_Pred"), Texts{"1 - Централен"});
    // The receiving store is 2, so its keeper 6 is printed, not the keeper of store 1.
    EXPECT_EQ(Items("QRL_Mol_Priel"), Texts{"6 - Мария Иванова"});
    EXPECT_EQ(Items("Kod"), (Texts{"C1", "C2"}));
    EXPECT_EQ(Items("Text"), (Texts{"Плот", "Крак"}));
    EXPECT_EQ(Items("Cena"), (Texts{"30.00", "5.00"}));
    EXPECT_EQ(Items("Suma"), (Texts{"90.00", "60.00"}));
    // The size is checked first because the next line indexes the list. Searching backwards from
    // position 0 tests only the beginning of the text, so the name after the code is left open.
    ASSERT_EQ(Items("Creator").size(), 1u);
    EXPECT_EQ(Items("Creator")[0].rfind("Съставил: 1 - ", 0), 0u) << Items("Creator")[0];
}

TEST_P(BreakdownPrints, AMissingKitAssemblySaysSo) {
    const documents::DocumentKindsSetAside kinds;
    InstallKitAssemblyPrint();
    Ok();
    // Nothing is stored under 99, so the router reaches the kit print and finds no document.
    printing::PrintPostedDocument(316, 1, "8", core::EncodeDate(2026, 3, 10), 99, 99);
    EXPECT_EQ(previews_, 0);
    EXPECT_EQ(driver_.LastMessage(), "Документът не е намерен в SYS_VR!!!");
}

// Number 5 of the register prints its breakdown; number 99 is not there.
TEST_P(BreakdownPrints, AReprintByNumber) {
    // Unlike the kit, these rows carry the names themselves. C1 has a sixth value, the unit price
    // 3 (20 x 3 = 60); C2 stops at five, so its price prints empty although 40 / 10 could be
    // worked out.
    Store(314, 51,
          {{3151, {"", "5",   "10.03.2026",    "1",  "Централен",  "", "",    "2", "Цех", "",
                   "", "KIT", "Комплект маса", "R1", "Сглобяване", "", "бр.", "",  "10",  "100"}},
           {3153, {"C1", "Плот", "1", "20", "60", "3"}},
           {3153, {"C2", "Крак", "1", "10", "40"}}});
    // The register leads from number 5 to the stored document 51; the reprint looks the typed
    // number up here.
    Exec("INSERT INTO DBSys.MRazpad (NoIsk, Godina, Mesec, Sar1, Sar2) VALUES ('5', 2026, 3, 51,"
         " 51)");
    // The number is captured by value, because the handler runs after this helper has returned.
    const auto number = [this](const std::string& n) {
        driver_.OnModal("TUniBoxForm", [this, n](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), n);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    number("5");
    ReprintBreakdownDocument("Повторен печат на документ за разпадане");
    ASSERT_EQ(previews_, 1) << driver_.LastMessage();
    EXPECT_EQ(Items("QRL_NDoc"), Texts{"5"});
    EXPECT_EQ(Items("Kod"), (Texts{"C1", "C2"}));
    // A component row of five values prints no unit price.
    EXPECT_EQ(Items("Cena"), (Texts{"3.00", ""}));
    number("99");
    Ok();
    ReprintBreakdownDocument("Повторен печат на документ за разпадане");
    // Still the one preview of number 5: the second call showed none.
    EXPECT_EQ(previews_, 1);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв номер Документ");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// KIT by R1 for 2 pieces at 1.50 a point: a typed "2,5x" is refused and asked again.
TEST_P(BreakdownPrints, APreliminaryBreakdownOfARecipe) {
    const auto ok = driver_.PressButton("BitBtn1");
    // These handlers may capture by reference, as they run inside the print call while the test's
    // locals still exist.
    driver_.OnModal("TMaterialForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "KIT");
        ok(f);
    });
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "R1");
        ok(f);
    });
    // The text is copied, since it is a parameter that is gone by the time the dialog opens.
    const auto typed = [&](const std::string& text) {
        driver_.OnModal("TFormNumber", [&, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("NomT"), text);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    };
    // The order matters, as the same form asks for both numbers: the refused quantity, its
    // message, the quantity 2 and then the price of a point.
    typed("2,5x");
    Ok();
    typed("2");
    typed("1.50");
    PrintPreliminaryBreakdown("Предварително разпадане по рецепта");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_EQ(previews_, 1) << driver_.LastMessage();
    EXPECT_EQ(Items("QRL_Mat"), Texts{"KIT : Комплект маса"});
    EXPECT_EQ(Items("QRL_Recepta"), Texts{"R1 : Сглобяване"});
    EXPECT_EQ(Items("QRL_Kol"), Texts{"2"});
    EXPECT_EQ(Items("NeedID"), (Texts{"C1", "C2"}));
    // Recipe quantity times pieces: 1 x 2 = 2.00 and 4 x 2 = 8.00.
    EXPECT_EQ(Items("KolTxt"), (Texts{"2.00", "8.00"}));
}

// R1 exists, but for KIT and not for C1. No number is queued, as the refusal comes before the
// quantity is asked.
TEST_P(BreakdownPrints, ARecipeOfAnotherArticleIsRefused) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TMaterialForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "C1");
        ok(f);
    });
    driver_.OnModal("TUniBoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "R1");
        ok(f);
    });
    Ok();
    PrintPreliminaryBreakdown("Предварително разпадане по рецепта");
    EXPECT_EQ(driver_.LastMessage(), "Некоректен номер рецепта");
    EXPECT_EQ(previews_, 0);
}

PELVA_BOTH_MODES(BreakdownPrints);

} // namespace kit_and_breakdown_reprint_test
} // namespace trade
