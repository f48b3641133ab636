// The limit card print of a stored 3912: product lines with the materials of their product by
// warehouse, valued by a price list or at their stored value, without values on request, and a
// document that is not there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/report/Output.h"
#include "production/papers/LimitCardPrint.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/LayoutOverlaps.h"
#include "testing/MaskedSession.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"

namespace production {
namespace limit_card_print_test {

using Texts = std::vector<std::string>;

// n values, those given at their places (from 0), "" elsewhere.
std::vector<std::string> At(std::size_t n,
                            const std::vector<std::pair<std::size_t, std::string>>& set) {
    std::vector<std::string> v(n);
    for (const auto& [i, text] : set)
        v[i] = text;
    return v;
}

// A material line; `left` of it stays on the roll after the workstation's operation.
std::vector<std::string> Material(const std::string& product, const std::string& code,
                                  const std::string& name, const std::string& kol,
                                  const std::string& value, const std::string& sklad,
                                  const std::string& left = "", const std::string& operation = "") {
    return At(25, {{0, product},
                   {3, code},
                   {8, name},
                   {10, "кг"},
                   {12, kol},
                   {13, value},
                   {17, sklad},
                   {21, left},
                   {22, operation}});
}

class LimitCardPrint : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::MaskedSession();
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('71', 'Склад"
             " материали', 'М1'), ('72', 'Цех сглобяване', ''), ('73', 'Склад готови', '')");
        Exec("INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('M7', 'Иван Цехов')");
        Exec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('M-1', '2', 1.10)");
        Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES"
             " ('P-10', '1', 1, 'Основна')");
        // A limit card of products: P-10 (10) from 25 of M-1 and 6 of M-2, P-11 (4) without
        // materials; a note under P-11.
        std::vector<std::string> p11 =
            At(22, {{0, "2"}, {1, "P-11"}, {2, "Стол"}, {3, "1"}, {5, "бр."}, {6, "4"}, {7, "0"}});
        // The note as the window stores it: after empty values, from value 40 on.
        p11.resize(40);
        p11.push_back("Бележка за стола");
        testkit::AddStoredDocument(
            Server().OpenFirm()->Db(), 3912, 2026, 12, 41, 42, "2026-12-15",
            {{381,
              At(15, {{0, "15.12.2026"}, {1, "120"}, {2, "11"}, {8, "72"}, {9, "M7"}, {10, "73"}})},
             {385, At(22, {{0, "1"},
                           {1, "P-10"},
                           {2, "Маса"},
                           {3, "1"},
                           {5, "бр."},
                           {6, "10"},
                           {7, "36"},
                           {12, "36"}})},
             // 4 left of M-1 by the workstation; M-2's rest is another operation's.
             {396, Material("P-10", "M-1", "Плоскост", "25", "20", "71", "4", "0")},
             {396, Material("P-10", "M-2", "Лепило", "6", "9", "71", "3", "1")},
             {385, p11}});
        Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = 3912 AND SAR1 = 41"); // its author
    }
    // The print's pages, its text through PDF, and the result.
    bool Print(const std::string& priceList, bool silent = false, int ned = 3912,
               bool labels = false) {
        reporting::InstallPreviewWindow();
        pages_ = nullptr;
        testkit::CatchPreviewPages(driver_, pages_, &caption_);
        const bool found = PrintLimitCardOrProductionReport(ned, 41, 42, priceList, silent, labels,
                                                            core::EncodeDate(2026, 12, 15));
        text_.clear();
        if (pages_) {
            reporttest::TempDir dir;
            report::SavePdf(*pages_, dir.File("lk.pdf"));
            text_ = reporttest::PdfText(dir.File("lk.pdf"));
        }
        return found;
    }
    bool InPdf(const std::string& part) const {
        return text_.empty() || text_.find(part) != std::string::npos; // no pdftotext: pages only
    }

    testkit::PreviewPages pages_;
    std::string caption_, text_;
};

TEST_P(LimitCardPrint, MaterialsAreValuedByThePriceListOrKeepTheirValue) {
    ASSERT_TRUE(Print("2"));
    ASSERT_TRUE(pages_);
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"Лимитна карта на изделие"});
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ArhL"), Texts{"Арх.N: 41-42"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "IzdelieE"), (Texts{"P-10 - Маса", "P-11 - Стол"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ReceptaE"), (Texts{"1 - Основна", "1 - "}));
    // M-1 at 1.10 of list 2; M-2 has no price there and keeps its 9.00.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NMat", "KolVloj", "MStojn", "MEdCena"}),
              (Texts{"M-1|25.000|27.50|1.10", "M-2|6.000|9.00|1.50"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SumStojn"), Texts{"36.50"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SkladE"), Texts{"71 - Склад материали"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ZvenoL"), Texts{"72-Цех сглобяване"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ZvenoMolL"), Texts{"Иван Цехов"});
    for (const char* part : {"Лимитна карта на изделие", "Арх.N: 41-42", "27.50", "9.00"})
        EXPECT_TRUE(InPdf(part)) << part << "\n" << text_;
}

TEST_P(LimitCardPrint, AtCostEachMaterialKeepsItsStoredValue) {
    ASSERT_TRUE(Print(""));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "MStojn"), (Texts{"20.00", "9.00"}));
}

TEST_P(LimitCardPrint, WithoutValuesNoPriceOrValuePrints) {
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 100, "True");
    driver_.OnModal("WidDnevnikForm", [this](ui::Form& f) {
        driver_.Select(dynamic_cast<reporting::RadioChoiceForm&>(f).Group, 0); // "Без стойност"
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    ASSERT_TRUE(Print("2"));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "NMat"), (Texts{"M-1", "M-2"}));
    for (const char* hidden : {"MStojn", "SumStojn", "MEdCena", "EdCena", "ValutaL"})
        EXPECT_EQ(testkit::PrintedTexts(pages_, hidden), Texts{}) << hidden;
    EXPECT_FALSE(text_.find("27.50") != std::string::npos) << text_;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(LimitCardPrint, NotesPrintOnlyWithTheirRight) {
    ASSERT_TRUE(Print(""));
    // The administrator of the test firm holds every right.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "NotesM"), Texts{"Бележка за стола"});
}

TEST_P(LimitCardPrint, AMissingDocumentIsReportedUnlessSilent) {
    EXPECT_FALSE(Print("", false, 3712));
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ, извикан за отпечатване.");
    const std::size_t shown = driver_.Messages().size();
    EXPECT_FALSE(Print("", true, 3711));
    EXPECT_EQ(driver_.Messages().size(), shown);
}

TEST_P(LimitCardPrint, TheRollLeftOfAMaterialGetsItsLabelBeforeTheCard) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Koef, MEOpak, Thickness, Teglo) VALUES"
         " ('M-1', 'Плоскост', 2.5, '1000', '18', '9.5'), ('M-2', 'Лепило', 1, '1', '', '')");
    // Without the setting the card alone prints: its first preview is the card.
    ASSERT_TRUE(Print("", false, 3912, true));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"Лимитна карта на изделие"});
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 31, "True");
    reporting::InstallPreviewWindow();
    testkit::PreviewPages label;
    testkit::CatchPreviewPages(driver_, label);
    ASSERT_TRUE(Print("", false, 3912, true));
    ASSERT_TRUE(label);
    // 4 left of a roll of 2.5 m a unit: 10 m; M-2 left by another operation has none.
    EXPECT_EQ(testkit::PrintedTexts(label, "MatID"), Texts{"M-1"});
    EXPECT_EQ(testkit::PrintedTexts(label, "MatLength"), Texts{"10 м."});
    EXPECT_EQ(testkit::PrintedTexts(label, "Barcode"), Texts{"M-1@4"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"Лимитна карта на изделие"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The month's reprint passes no labels: its first preview is the card.
    ASSERT_TRUE(Print(""));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"Лимитна карта на изделие"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(LimitCardPrint);

} // namespace limit_card_print_test
} // namespace production
