// The older production report (3811) with its materials by group and the receipt of finished
// goods (3818) on the warehouse receipt, from stored documents; a missing document says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AmountInWords.h"
#include "platform/core/DateTime.h"
#include "production/papers/ProductionPaperPrints.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/LayoutOverlaps.h"
#include "testing/MaskedSession.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace production {
namespace production_paper_prints_test {

using Texts = std::vector<std::string>;

// Makes a stored record of n fields, all empty but the listed ones, so a test names just the
// positions it relies on. The positions count from 0 and aren't checked, so each must be below n.
std::vector<std::string> Vals(std::size_t n,
                              const std::vector<std::pair<std::size_t, std::string>>& set) {
    std::vector<std::string> v(n);
    for (const auto& [i, text] : set)
        v[i] = text;
    return v;
}

class ProductionPaperPrints : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::MaskedSession();
        // Names for the codes in the stored documents. The prints show these names, so the
        // expected texts depend on them; a row that is already there under the same code is kept.
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('81', 'Склад М'),"
             " ('82', 'Цех 2'), ('83', 'Склад ГП')");
        Exec("INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('P7', 'Петър Предалов'),"
             " ('P8', 'Стоян Приелов')");
        Exec("INSERT OR IGNORE INTO DBKart.MatGr (Id, Text_Text) VALUES ('G1', 'Плоскости'),"
             " ('G2', 'Лепила')");
    }
    // The same number serves as both record numbers of the document, which is why the tests pass
    // it twice to the print. Year, month and day are fixed at 15 December 2026 and the calls must
    // match them.
    void Store(int ned, std::int64_t sar, const std::vector<testkit::StoredRow>& rows) {
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), ned, 2026, 12, sar, sar, "2026-12-15",
                                   rows);
        Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = " + std::to_string(ned));
    }
    // Call it before each print: the preview is caught while the print runs, so pages_ is to be
    // read after that. Clearing it first keeps a second print in the same test from passing on the
    // pages of the first.
    testkit::PreviewPages Catch() {
        reporting::InstallPreviewWindow();
        pages_ = nullptr;
        testkit::CatchPreviewPages(driver_, pages_, &caption_);
        return pages_;
    }
    testkit::PreviewPages pages_;
    std::string caption_;
};

// The materials are stored with group G2 before G1 and are expected the other way round, so the
// order on paper comes from the group and not from the storing. The quantities print as stored, 20
// and 25 for M-1, and aren't multiplied by the product's 10.
TEST_P(ProductionPaperPrints, TheOlderReportListsEachProductsMaterialsByGroup) {
    Store(3811, 71,
          {{381,
            Vals(15, {{0, "15.12.2026"}, {1, "77"}, {2, "11"}, {6, "81"}, {8, "82"}, {10, "83"}})},
           {385, Vals(22, {{0, "1"}, {1, "P-10"}, {2, "Маса"}, {3, "1"}, {5, "бр."}, {6, "10"}})},
           {386, Vals(17, {{0, "P-10"},
                           {1, "1"},
                           {2, "1"},
                           {3, "M-2"},
                           {4, "G2"},
                           {8, "Лепило"},
                           {10, "кг"},
                           {11, "1"},
                           {12, "1.5"}})},
           {386, Vals(17, {{0, "P-10"},
                           {1, "1"},
                           {2, "2"},
                           {3, "M-1"},
                           {4, "G1"},
                           {8, "Плоскост"},
                           {10, "бр."},
                           {11, "20"},
                           {12, "25"}})}});
    Catch();
    PrintProductionReportOPSP(2026, 12, 3811, 71, 71);
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"Отчет за ОП - изделие"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "NDocL"), Texts{"77"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "IzdelieE"), Texts{"P-10 - Маса"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GrupaE"),
              (Texts{"Група: G1 - Плоскости", "Група: G2 - Лепила"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NMaterial", "KolRec", "KolVlojeno"}),
              (Texts{"M-1|20.000|25.000", "M-2|1.000|1.500"}));
}

// The line stores the price 8 before the amount 3, and 3 x 8 = 24 is the stored value. Code 82 in
// the head becomes the name of the workshop, and P8 the name of the person who receives.
TEST_P(ProductionPaperPrints, TheReceiptOfFinishedGoodsNamesItsKindAndTotalsInWords) {
    Store(
        3818, 72,
        {{388, Vals(12, {{0, "15.12.2026"},
                         {1, "88"},
                         {2, "15.12.2026"},
                         {3, "82"},
                         {4, "P7"},
                         {5, "83"},
                         {6, "P8"},
                         {8, "10"}})},
         {389,
          Vals(22,
               {{0, "1"}, {1, "P-10"}, {2, "Маса"}, {4, "бр."}, {5, "8"}, {6, "3"}, {7, "24"}})}});
    Catch();
    PrintFinishedGoodsReceiptNote(3818, 72, 72, core::EncodeDate(2026, 12, 15));
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SRKindL"), Texts{"за заприхождаване на ГП - ОП"});
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NoMat", "AmountE", "PriceE", "ValueE"}),
              Texts{"P-10|3.000|8.00|24.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PrNameSkl"), Texts{"Цех 2"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SklMOL"), Texts{"Стоян Приелов"});
    // The expected words come from the function itself, so the test checks that the right total
    // reaches the page and leaves the wording to that function.
    std::string words;
    common::AmountInWords("24.00", "1", words);
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SlovL"), Texts{words});
    // Without values neither the prices nor the values print.
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 108, "True");
    Catch();
    PrintFinishedGoodsReceiptNote(3818, 72, 72, core::EncodeDate(2026, 12, 15));
    ASSERT_TRUE(pages_);
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ValueE"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PriceE"), Texts{});
}

// Nothing is stored and no preview is awaited, so each print has to stop at its message. The count
// of 2 proves that the second print spoke up as well, since the last message alone could still be
// the first one's.
TEST_P(ProductionPaperPrints, AMissingDocumentIsReported) {
    PrintProductionReportOPSP(2026, 12, 3812, 5, 5);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ, извикан за отпечатване.");
    PrintFinishedGoodsReceiptNote(3818, 5, 5, core::EncodeDate(2026, 12, 15));
    EXPECT_EQ(driver_.Messages().size(), 2u);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Both modes run every test of this fixture, which has to hold whichever of them the firm is
// opened in.
PELVA_BOTH_MODES(ProductionPaperPrints);

} // namespace production_paper_prints_test
} // namespace production
