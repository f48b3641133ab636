// The product sheet: the size steps around the article's own size, the needs per size, and the
// sheet of a model on its template on both roads.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "reporting/TPreviewFR_form.h"
#include "reports/trade/production/ProductSheet.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace product_sheet_test {

using Texts = std::vector<std::string>;
// The steps asserted below are distances between positions in this list, so its order and count
// matter: 42 stands at index 2, which gives -2, -1, 0, 1.
const std::vector<std::string> kSizes = {"38", "40", "42", "44"};

TEST(ProductSheetSteps, AroundTheOwnSize) {
    EXPECT_EQ(ProductSheetSteps(kSizes, "42"), (std::vector<int>{-2, -1, 0, 1}));
    EXPECT_EQ(ProductSheetSteps(kSizes, "38"), (std::vector<int>{0, 1, 2, 3}));
    // A size not in the list counts as standing one place past its end, at index 4, so the steps
    // run from 0-4 to 3-4 and no size gets step 0.
    EXPECT_EQ(ProductSheetSteps(kSizes, "46"), (std::vector<int>{-4, -3, -2, -1})); // missing
    EXPECT_TRUE(ProductSheetSteps({}, "42").empty());
}

TEST(ProductSheetSteps, TheNeedsOfEverySize) {
    data::MemTable t;
    // Each need moves by its last number per step: 1.5 at 42 becomes 1.5-2*0.1=1.3 at 38 and 1.6
    // at 44. Razl holds the change of a single step with its sign, so 38 shows -0.1, not -0.2.
    FillProductSheetSizes(kSizes, ProductSheetSteps(kSizes, "42"), {{"K1", "Кожа", 1.5, 0.1}}, t);
    Texts rows;
    for (t.First(); !t.Eof(); t.Next()) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "%s %.1f %.1f", t.FieldByName("Nomer").AsString().c_str(),
                      t.FieldByName("Kol").AsFloat(), t.FieldByName("Razl").AsFloat());
        rows.push_back(buf);
    }
    EXPECT_EQ(rows, (Texts{"38 1.3 -0.1", "40 1.4 -0.1", "42 1.5 0.0", "44 1.6 0.1"}));
}

class ProductSheet : public testkit::FirmModes {};

TEST_P(ProductSheet, TheModelsSheetOnItsTemplate) {
    // The recipe exists for size 38 only, while the sheet is asked for 42. The row with the dot
    // must not turn up as a further size.
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('MOD0001BLK38', 'Обувка 38'), "
         "('MOD0001BLK42', 'Обувка 42'), ('MOD0001BLK42.1', 'Партида')");
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID) VALUES ('MOD0001BLK38', '999')");
    Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_Text, "
         "Need_KolBrutto, Need_Tocki) VALUES ('MOD0001BLK38', '999', 2, 'K1', 'Кожа', 1.5, 0.1), "
         "('MOD0001BLK38', '999', 1, 'L1', 'Лепило', 0.2, 0)");
    Texts rows;
    std::string kod, name;
    driver_.OnModal("PreviewFR_form", [&](ui::Form& f) {
        auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
        // Without a layout the captured values stay empty and the checks after the print fail,
        // while the button is still pressed so that the modal window closes.
        if (w.Layout()) {
            kod = w.Layout()->Variable("Kod");
            name = w.Layout()->Variable("Name_Mat");
            rows = testkit::PrintedRows(w.Layout()->GetReport().Prepared(),
                                        {"Nomer", "IDN", "TextN", "Kol", "Razl"});
        }
        driver_.PressButton("BitBtn1")(f);
    });
    PrintProductSheet("MOD0001BLK42", "1");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(kod, "MOD0001");
    EXPECT_EQ(name, "Обувка 42");
    // Lines follow NoRed, not the order of insertion, so L1 precedes K1. The stored 1.5 is applied
    // at the requested size 42, and 38, one step below, gets 1.4.
    EXPECT_EQ(rows, (Texts{"38|L1|Лепило|0.200|0.000", "38|K1|Кожа|1.400|-0.100",
                           "42|L1|Лепило|0.200|0.000", "42|K1|Кожа|1.500|0.000"}));
}

PELVA_BOTH_MODES(ProductSheet);

} // namespace product_sheet_test
} // namespace trade
