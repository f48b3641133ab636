// The production order print: the standard order with each product's recipe scaled by the
// ordered quantity, the instruction with its line breaks, and the pallet labels with their
// EAN-13 check digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/report/Output.h"
#include "production/orders/ProductionOrderSheet.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/LayoutOverlaps.h"
#include "testing/MaskedSession.h"
#include "testing/PreviewPages.h"
#include "testing/ProductionOrders.h"
#include "testing/ReportTestUtil.h"
#include "testing/StoredDocumentRows.h"

namespace production {
namespace production_order_sheet_test {

using Texts = std::vector<std::string>;

// Both EAN-13 codes start from the item and the batch joined, here 4001234567. The piece adds 01,
// the stack adds one divided by K as two digits, and a check digit closes each. In 400123456701
// the digits weighted 1, 3, 1, 3 and so on sum to 67, so 3 brings the sum to 70. The pallet code
// is the same ten characters and the quantity padded to four digits, with no check digit.
TEST(PalletBarcodes, PieceAndStackCarryTheirCheckDigitsAndThePalletItsQuantity) {
    struct Case {
        std::string Item, Batch;
        double K;
        std::string Quantity, Piece, Stack, Pallet, Message;
    };
    // Ratio 0.25 puts 04 in the stack code and ratio 0.1 puts 10. The last two rows spoil the EAN
    // body in different ways: one has a letter among its twelve characters, the other has thirteen
    // digits. In both the piece and the stack stay empty, the pallet code is still built, and the
    // message names only the piece's body although K asks for a stack too.
    const Case cases[] = {
        {"40012", "34567", 0.25, "25", "4001234567013", "4001234567044", "40012345670025", ""},
        {"40012", "34567", 0.1, "125", "4001234567013", "4001234567105", "40012345670125", ""},
        // No ratio: no stack; a quantity of one character: no pallet code.
        {"40012", "34567", 0, "5", "4001234567013", "", "", ""},
        {"4001A", "34567", 0.25, "25", "", "", "4001A345670025",
         "Невалиден код за EAN-13: 4001A3456701"},
        {"400123", "34567", 0.25, "25", "", "", "400123345670025",
         "Невалиден код за EAN-13: 4001233456701"},
    };
    for (const Case& c : cases) {
        const PalletBarcodes b = MakePalletBarcodes(c.Item, c.Batch, c.K, c.Quantity);
        EXPECT_EQ(b.Piece, c.Piece) << c.Item;
        EXPECT_EQ(b.Stack, c.Stack) << c.Item;
        EXPECT_EQ(b.Pallet, c.Pallet) << c.Item;
        EXPECT_EQ(b.Message, c.Message) << c.Item;
    }
}

// Titles and barcodes are gathered in the order the stages are returned, so a missing, extra or
// swapped stage fails the row. A barcode joins the stage's code, the product, a number and the
// order with @. For the first printing that number is the recipe; for the first slitting of A300
// it is 4, which is ReelsPerSet, while the recipe is 1.
TEST(FlexibleStages, EachProductGoesThroughItsStagesInOrder) {
    struct Case {
        const char* What;
        FlexibleLine Line;
        std::vector<std::string> Titles, Barcodes;
    };
    // The base for two other lines below, which copy it and change only what their case is about;
    // a change here therefore moves the expected barcodes of three rows.
    FlexibleLine perforated{.Product = "A300", .Recipe = "1", .Order = "120", .PackCode = "PAC01"};
    perforated.Perforation = true;
    perforated.ReelsPerSet = 4;
    // T100 has the HotFoil flag and gets a laminating stage, where A300 with the same flag gets a
    // hot-foiling one. The 7 of HfRecipe comes back as the last field of the laminating barcode.
    FlexibleLine laminate{.Product = "T100", .Recipe = "2", .Order = "121", .PackCode = "PAC02"};
    laminate.HotFoil = true;
    laminate.HfRecipe = "7";
    laminate.ReelsPerSet = 2;
    // Perforation is cleared as HotFoil is set, so the row shows the foiling route alone. The 4
    // reels per set come over in the copy: the first slitting carries 4, the foiling and the
    // second slitting carry 2.
    FlexibleLine foiled = perforated;
    foiled.Perforation = false;
    foiled.HotFoil = true;
    // Perforation is still set in this copy, so the row proves that an empty pack code alone ends
    // the route after the printing.
    FlexibleLine unpacked = perforated;
    unpacked.PackCode = "";
    // The second print takes SecondRecipe, so its code reads 9 where the first print reads 2. Both
    // laminations keep the recipe 2 in the third place and differ in the last field.
    FlexibleLine twice = laminate;
    twice.TwoLaminations = true;
    twice.SecondPrint = true;
    twice.SecondRecipe = "9";
    const Case cases[] = {
        {"perforation",
         perforated,
         {"ORDER FOR PRINTING", "ORDER FOR SLITING", "ORDER FOR PERFORATION"},
         {"PR1@A300@1@120", "SL1@A300@4@120", "LZ@A300@1@120"}},
        {"a laminate with the hot-foil flag",
         laminate,
         {"ORDER FOR PRINTING", "ORDER FOR LAMINATING 1", "ORDER FOR SLITTING"},
         {"PR1@T100@2@121", "LM1@T100@2@121@7", "SL2@T100@2@121"}},
        {"hot foiling between two slittings",
         foiled,
         {"ORDER FOR PRINTING", "ORDER FOR SLITING", "ORDER FOR HOTFOILING",
          "ORDER FOR SECOND SLITTING"},
         {"PR1@A300@1@120", "SL1@A300@4@120", "HF@A300@2@120@5", "SL2@A300@2@120"}},
        {"no packing code: printing only", unpacked, {"ORDER FOR PRINTING"}, {"PR1@A300@1@120"}},
        {"a second print and two laminations",
         twice,
         {"ORDER FOR PRINTING", "ORDER FOR SECOND PRINTING", "ORDER FOR LAMINATING 1",
          "ORDER FOR LAMINATING 2", "ORDER FOR SLITTING"},
         {"PR1@T100@2@121", "PR2@T100@9@121", "LM1@T100@2@121@7", "LM1@T100@2@121@5",
          "SL2@T100@2@121"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> titles, barcodes;
        for (const OrderStage& s : FlexibleStages(c.Line)) {
            titles.push_back(s.Title);
            barcodes.push_back(s.Barcode);
        }
        EXPECT_EQ(titles, c.Titles) << c.What;
        EXPECT_EQ(barcodes, c.Barcodes) << c.What;
    }
}

// The same line gives other captions at another stage, so each row names the stage it asks about.
// An empty text in the expected captions is a result as well: the stage leaves that caption or
// value blank.
TEST(FlexibleReelCaptions, ReelsAndSetsByProductAndStage) {
    struct Case {
        const char* What;
        FlexibleLine Line;
        ReelCard Card;
        int Stage; // index into the line's stages
        ReelCaptions Want;
    };
    // The base line: 10 reels, 4 in a set. ReelsPerSet is a number while Reels and PerSet are
    // texts, and both speak of 4 here. The copies below inherit everything they don't set, Kol and
    // Perfo included.
    FlexibleLine bags{.Product = "A300", .Recipe = "1", .Order = "120", .PackCode = "PAC01"};
    bags.Perforation = true;
    bags.Perfo = "1";
    bags.ReelsPerSet = 4;
    bags.Kol = 1000;
    bags.Items = 26;
    bags.Reels = "10";
    bags.PerSet = "4";
    // At the slitting a double reel is twice as wide, 2 x 320 = 640, and a set holds half the
    // reels, 4 / 2 = 2. The length is the card's 1000 plus 100. At the perforation, the next
    // stage, width and length are the card's own again.
    FlexibleLine doubled = bags;
    doubled.DoubleReel = true;
    FlexibleLine half = bags; // 6 / 4 = 1.5 sets: 2
    half.Reels = "6";
    // 12 reels in sets of 4 make 3 sets. The hot foiling turns them into 3 x 2 = 6 with 4 / 2 = 2
    // reels in each, while the slitting before it splits the odd 3 into 2 and 2. Perfo is still
    // "1" from the base, but with the flag off the caption says there is no perforation.
    FlexibleLine foil = bags;
    foil.Perforation = false;
    foil.HotFoil = true;
    foil.Reels = "12";
    // The sets come from the ordered quantity and not from the reels: a set of 2 reels of 300
    // takes 600, and 1000 / 600 = 1.67 prints as 2. Dividing the 12 by the 2 in a set would give
    // 6.
    FlexibleLine laminate = bags;
    laminate.Product = "T100";
    laminate.Perforation = false;
    laminate.Reels = "12";
    laminate.PerSet = "2";
    // The copy keeps the laminate's Reels of 12, yet the expected total is 4.000, which shows that
    // this product's total isn't read from Reels. It is also the only row where the card's third
    // value, the maximum length, is printed.
    FlexibleLine repeat = laminate;
    repeat.Product = "V200";
    // The card gives length, width, maximum length and unit, in that order. With pieces the total
    // prints as a whole number, "10 бр."; with kilograms it has three decimals, "12.000 кг".
    const ReelCard reel{"1000", "320", "300", "бр"};
    const ReelCard kg{"0.5", "320", "300", "кг"};
    const Case cases[] = {
        {"printing: 10 reels in sets of 4 make 3 sets (2.5 away from zero)",
         bags,
         reel,
         0,
         {"Дължина на бобина: 1000 м.", "Широчина на бобина: 320 мм.", "", "Перфорация: 1",
          "Вид пакетаж: PAC01", "Бобини за печат:", "10 бр.", "Брой сетове:", "3 бр.", "", "",
          "Бобини в сет:", "4 бр."}},
        {"1.5 sets are 2",
         half,
         reel,
         0,
         {"Дължина на бобина: 1000 м.", "Широчина на бобина: 320 мм.", "", "Перфорация: 1",
          "Вид пакетаж: PAC01", "Бобини за печат:", "6 бр.", "Брой сетове:", "2 бр.", "", "",
          "Бобини в сет:", "4 бр."}},
        {"slitting for the perforation of a double reel",
         doubled,
         reel,
         1,
         {"Дължина на бобина: 1100 м.", "Широчина на бобина: 640 мм.", "", "Перфорация: 1",
          "Вид пакетаж: PAC00LZ", "Бобини за печат:", "10 бр.", "Брой сетове:", "3 бр.", "", "",
          "Бобини в сет:", "2 бр."}},
        {"the perforation empties the sets",
         doubled,
         reel,
         2,
         {"Дължина на бобина: 1000 м.", "Широчина на бобина: 320 мм.", "", "Перфорация: 1",
          "Вид пакетаж: PAC01", "Бобини за печат:", "10 бр.", "", "", "", "", "", ""}},
        {"slitting before hot foil: an odd 3 sets are 2 long and 2 short",
         foil,
         reel,
         1,
         {"Дължина на бобина: 1000 м.", "Широчина на бобина: 320 мм.", "", "Перфорация: НЯМА",
          "Вид пакетаж: PAC00HF", "Бобини за печат:", "12 бр.", "Брой сетове / 2400", "2 бр.",
          "Брой сетове / 1200", "2 бр.", "Бобини в сет", "2 бр."}},
        {"hot foiling doubles the sets and halves the reels in them",
         foil,
         reel,
         2,
         {"Дължина на бобина: 1000 м.", "Широчина на бобина: 320 мм.", "", "Перфорация: НЯМА",
          "Вид пакетаж: PAC01", "Бобини за печат:", "12 бр.", "Роли за печат:", "6 бр.", "", "",
          "Бобини / Сет:", "2 бр."}},
        {"a laminate's 12 counted once; 1000 in sets of 2 of 300 make 2 sets",
         laminate,
         kg,
         0,
         {"Междуреперно р-ние: 0.5 м.", "Широчина на бобина: 320 мм.", "", "", "Вид пакетаж: PAC01",
          "Опаковки за печат:", "12.000 кг", "Брой сетове:", "2 бр.", "", "",
          "Бобини в сет:", "2 бр."}},
        {"a \"V\" product's packs from the quantity over the repeat distance",
         repeat,
         kg,
         1,
         {"Междуреперно р-ние: 0.5 м.", "Широчина на бобина: 320 мм.",
          "Mакс. д-на на бобината:300  м.", "", "Вид пакетаж: PAC01", "Опаковки за печат:",
          "4.000 кг", "Брой сетове:", "2 бр.", "", "", "Бобини в сет:", "2 бр."}},
    };
    for (const Case& c : cases) {
        const std::vector<OrderStage> stages = FlexibleStages(c.Line);
        // The index below isn't checked by the vector, so a route that came out shorter than the
        // row expects has to stop the test here instead of reading past the end.
        ASSERT_LT(static_cast<std::size_t>(c.Stage), stages.size()) << c.What;
        const ReelCaptions r = FlexibleReelCaptions(c.Line, c.Card, stages[c.Stage]);
        // Both captions are flattened into lists so that one comparison shows all thirteen texts
        // of a failing row. The two lists must name the fields in the same order, and a field
        // added to one has to be added to the other.
        const Texts got{r.Length,   r.Width,     r.MaxLength, r.Perforation, r.Pack,
                        r.TotalCap, r.Total,     r.SetsCap,   r.Sets,        r.Sets2Cap,
                        r.Sets2,    r.PerSetCap, r.PerSet};
        const ReelCaptions& w = c.Want;
        const Texts want{w.Length,   w.Width,     w.MaxLength, w.Perforation, w.Pack,
                         w.TotalCap, w.Total,     w.SetsCap,   w.Sets,        w.Sets2Cap,
                         w.Sets2,    w.PerSetCap, w.PerSet};
        EXPECT_EQ(got, want) << c.What;
    }
}

// The parameterised tests share this data: one material and two recipes of P-10. The member pages_
// stays empty until a preview is caught, which is why the tests assert it before they dereference
// it.
class ProductionOrderSheet : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::MaskedSession();
        // Recipe 2 of P-10 is written for 5 pieces: 12.5 of M-1; recipe 3 for none.
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text) VALUES ('K9', 'кг')");
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('M-1', 'Фолио', 'K9')");
        // The ^^ in the instruction is the stored form of a line break; the printed instruction is
        // expected to have a newline in its place.
        Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text, \"DESC\")"
             " VALUES ('P-10', '2', 5, 'Маса', 'Рязане по шаблон^^Лепене с топло лепило'),"
             " ('P-10', '3', 0, 'Празна', '')");
        Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto,"
             " Need_MqrkaId, Need_Text) VALUES ('P-10', '2', 1, 'M-1', 12.5, 'K9', 'Фолио'),"
             " ('P-10', '3', 1, 'M-1', 12.5, 'K9', 'Фолио')");
    }
    // The stored order's pages in the standard layout, chosen in the question.
    void PrintStandard(const std::vector<testkit::ProductSpec>& products) {
        // The order is always number 120, which the tests look for both as the printed number and
        // as the last field of the barcode.
        testkit::StoreProductionOrder(Server(), "120", core::EncodeDate(2026, 12, 15), products);
        testkit::SetFirmSetting(Server(), 1, 390, 3912, 110, "True");
        // The print opens its question and its preview while it runs, so both answers have to be
        // registered before the call. The cast is to a reference: if another kind of form came up
        // under this name, it would throw instead of going on with a null pointer.
        driver_.OnModal("WidDnevnikForm", [this](ui::Form& f) {
            driver_.Select(dynamic_cast<reporting::RadioChoiceForm&>(f).Group, 0);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
        // The helper that stores the order hands back no record numbers, so they are read from the
        // row of document 344 after the storing and passed on to the print.
        const auto sar = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 344").AsLargeInt();
        const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 344").AsLargeInt();
        PrintProductionOrderSheet(sar, sar2, core::EncodeDate(2026, 12, 15));
    }
    testkit::PreviewPages pages_;
};

TEST_P(ProductionOrderSheet, TheRecipeIsScaledByTheOrderedQuantityWithTheInstruction) {
    PrintStandard({{"P-10", "2", 20}});
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    // The helper returns the overlaps it finds as texts, so comparing with an empty list makes a
    // failure show what collides.
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"ЗАПОВЕД ЗА ПРОИЗВОДСТВО"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "ZNumL"), Texts{"120"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "Kol"), Texts{"20.000"});
    // 20 of a recipe for 5: four times its 12.5.
    EXPECT_EQ(testkit::PrintedRows(pages_, {"RMatId", "RMrk", "RKol"}), Texts{"M-1|кг|50.000"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "InstrM"),
              Texts{"Рязане по шаблон\nЛепене с топло лепило"});
    reporttest::TempDir dir;
    report::SavePdf(*pages_, dir.File("order.pdf"));
    const std::string text = reporttest::PdfText(dir.File("order.pdf"));
    // The text of the PDF may come back empty, and then these checks are skipped; the checks on
    // the preview pages above hold in either case.
    if (!text.empty()) {
        for (const char* part : {"ЗАПОВЕД ЗА ПРОИЗВОДСТВО", "50.000", "Рязане по шаблон"})
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        // The two lines of the instruction stay two lines.
        EXPECT_EQ(text.find("Рязане по шаблон Лепене"), std::string::npos) << text;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Recipe 3 is written for 0 pieces, so 20 / 0 would give no usable factor. The line is still
// printed, with the 12.5 of the recipe as it stands.
TEST_P(ProductionOrderSheet, ARecipeForNothingPrintsUnscaled) {
    PrintStandard({{"P-10", "3", 20}});
    ASSERT_TRUE(pages_);
    EXPECT_EQ(testkit::PrintedTexts(pages_, "RKol"), Texts{"12.500"});
}

TEST_P(ProductionOrderSheet, EachPalletIsALabelAndThePreviewAsksToGoOn) {
    // The material's code is the item and the batch joined with a dot, the same two parts that
    // stand apart in fields 1 and 2 of the stored line. Its unit, expiry date and stack unit feed
    // the label.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, StekMr, FixGodnost) VALUES"
         " ('40012.34567', 'Кутия', 'K9', 'S4', '15.12.2027')");
    // The ratio from the material's own unit to its stack unit. One divided by 0.25 is 4, which
    // gives the 04 in the stack barcode checked below.
    Exec("INSERT INTO DBKart.Mrka_Metro (\"From\", \"To\", K) VALUES ('K9', 'S4', 0.25)");
    std::vector<std::string> line(26);
    line[0] = "1";
    line[1] = "40012";
    line[2] = "34567";
    // Field 8 is the quantity on a pallet, printed as "25 кг", and field 9 asks for 3 pallets. The
    // run is stopped after the second label, so the third is never previewed.
    line[8] = "25";
    line[9] = "3";
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 344, 2026, 12, 51, 52, "2026-12-15",
                               {{4301, {"15.12.2026", "121"}}, {4302, line}});
    Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = 344");
    int continues = 0;
    driver_.OnModal("MessageForm", driver_.PressButton("No")); // no direct print
    // The catcher fills its element later, while the print runs, so the vector gets its full size
    // now; growing it afterwards could move the elements away from under the catchers.
    std::vector<testkit::PreviewPages> shown(3);
    reporting::InstallPreviewWindow();
    testkit::CatchPreviewPages(driver_, shown[0]);
    // The answers are registered in the order the windows open: label 1, "Yes", label 2, "No". The
    // index is captured by value because the handler runs after the loop has ended and its
    // variable is gone.
    for (int i = 1; i < 3; ++i) {
        driver_.OnModal("MessageForm", [&, i](ui::Form& f) {
            ++continues;
            driver_.PressButton(i == 1 ? "Yes" : "No")(f);
        });
        if (i == 1)
            testkit::CatchPreviewPages(driver_, shown[1]);
    }
    PrintProductionOrderSheet(51, 52, core::EncodeDate(2026, 12, 15));
    // Two questions for two labels: the preview asks after each one, and "No" after the second
    // ends the printing. The empty queue of answers at the end proves that every registered window
    // did open.
    EXPECT_EQ(continues, 2);
    ASSERT_TRUE(shown[0]);
    ASSERT_TRUE(shown[1]);
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "ArticleE"), Texts{"40012.34567"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "GodnoDoE"), Texts{"Годно до: 15.12.2027"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "QuantityE"), Texts{"25 кг"});
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "PalletNoE"), Texts{"Палет №: 2"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "PieceBC"), Texts{"4001234567013"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "StackBC"), Texts{"4001234567044"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ProductionOrderSheet, FlexiblePackagingPrintsEachStageWithItsBarcode) {
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 114, "True");
    // PAC00LZ has its own row because the slitting before a perforation is packed under that code
    // and not under the order's PAC01. The 500 and the 320 of A300 are the length and the width of
    // its reel.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, MEOpak, \"SIZE\") VALUES ('A300', 'Пликове',"
         " '500', '320'), ('PAC01', 'Пакетаж', '', ''), ('PAC00LZ', 'Пакетаж перфорация', '', '')");
    // The printing's cylinder is kept at a place.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, GR, Schetnapr) VALUES ('CYL-1', 'Цилиндър',"
         " 'CT', '450')");
    Exec("INSERT INTO DBKart.ExtendMat (ID, E3) VALUES ('CYL-1', 'R-12')");
    Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto,"
         " Need_Text) VALUES ('A300', '1', 1, 'CYL-1', 1, 'Цилиндър')");
    std::vector<std::string> head(16), line(26);
    head[0] = "15.12.2026";
    head[1] = "120";
    head[12] = "PAC01";
    line[1] = "A300";
    line[6] = "1";
    line[8] = "1000";
    line[9] = "1";
    // Field 14 holds the 10 reels and field 16 the 4 in a set, so the first order shows 10 / 4 =
    // 2.5 rounded to 3 sets.
    line[14] = "10";
    line[15] = "1";
    line[16] = "4";
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 344, 2026, 12, 61, 62, "2026-12-15",
                               {{4301, head}, {4302, line}});
    Exec("UPDATE DbSysD.SYS_VD_D SET SPOT = 1 WHERE NED = 344");
    std::vector<testkit::PreviewPages> shown(3);
    reporting::InstallPreviewWindow();
    for (auto& p : shown)
        testkit::CatchPreviewPages(driver_, p);
    PrintProductionOrderSheet(61, 62, core::EncodeDate(2026, 12, 15));
    // The previews are caught in the order they open, so reading them from first to last gives the
    // stages in their printed order.
    Texts titles, codes;
    for (const auto& p : shown) {
        ASSERT_TRUE(p) << driver_.LastMessage();
        for (const std::string& t : testkit::PrintedTexts(p, "TitleL"))
            titles.push_back(t);
        for (const std::string& t : testkit::PrintedTexts(p, "StageBC"))
            codes.push_back(t);
    }
    // The list stands in its own parentheses because the preprocessor splits macro arguments at
    // commas inside braces.
    EXPECT_EQ(titles, (Texts{"ORDER FOR PRINTING", "ORDER FOR SLITING", "ORDER FOR PERFORATION"}));
    EXPECT_EQ(codes, (Texts{"PR1@A300@1@120", "SL1@A300@4@120", "LZ@A300@1@120"}));
    for (const auto& p : shown)
        EXPECT_EQ(testkit::LayoutOverlaps(*p), Texts{});
    // The first order: its reels, the nine boxes and the signatures under it.
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "LengthL"), Texts{"Дължина на бобина: 500 м."});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "TotalL"), Texts{"10 бр."});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "SetsL"), Texts{"3 бр."});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "PerfoL"), Texts{"Перфорация: 1"});
    EXPECT_EQ(testkit::PrintedRows(shown[0], {"RMatId", "RPerim", "RWHPos"}),
              Texts{"CYL-1|450.000|R-12"});
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "RWHPosCap"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "RPerimCap"), Texts{"  Обиколка"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "Box9"), Texts{"9"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "SignPrepared"), Texts{" Изготвил /  Prepared by :"});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "FootSignPrepared"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(shown[0], "PerfoParam1"), Texts{});
    // The later stages: no boxes, the signatures at the foot, the control table at the
    // perforation only.
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "Box9"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "FootSignLeader"),
              Texts{"Началник смяна / Shift leader:"});
    // The card's 500 with the 100 that the slitting before a perforation adds.
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "LengthL"), Texts{"Дължина на бобина: 600 м."});
    EXPECT_EQ(testkit::PrintedTexts(shown[1], "PerfoParam1"), Texts{});
    // A list with one empty text says that the field is on the page and blank. An empty list, as
    // for the boxes above, says that it isn't printed at all.
    EXPECT_EQ(testkit::PrintedTexts(shown[2], "SetsL"), Texts{""});
    reporttest::TempDir dir;
    report::SavePdf(*shown[2], dir.File("perforation.pdf"));
    const std::string text = reporttest::PdfText(dir.File("perforation.pdf"));
    if (!text.empty()) {
        for (const char* part :
             {"ORDER FOR PERFORATION", "Параметър за контрол", "Измерено", "Оператор",
              "Porosity mean value / Въздухопропускливост [CU]", "Width of perfo-zone",
              "Distance from bobbin centre", "Дата / Date:"})
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Only the setting differs from the standard print: the same order, recipe and question go through
// PrintStandard. The title, the barcode and the measurement table change, and the scaled 50.000 of
// the material must still be in the PDF.
TEST_P(ProductionOrderSheet, InkMixingPrintsItsMeasurementTable) {
    testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "1");
    PrintStandard({{"P-10", "2", 20}});
    ASSERT_TRUE(pages_) << driver_.LastMessage();
    EXPECT_EQ(testkit::LayoutOverlaps(*pages_), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TitleL"), Texts{"ORDER FOR MIXING"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "StageBC"), Texts{"MX@P-10@2@120"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "MatId"), Texts{"P-10"});
    // The table's executor instead of the group's.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "IzpalnitelF"), Texts{});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "MixPodpis").size(), 1u);
    reporttest::TempDir dir;
    report::SavePdf(*pages_, dir.File("mixing.pdf"));
    const std::string text = reporttest::PdfText(dir.File("mixing.pdf"));
    if (!text.empty()) {
        for (const char* part :
             {"Measurement", "Standard values", "Measured values", "Density", "kg/m³",
              "ASTM D 1475", "Pigment size", "ASTM D 1210", "Solid content",
              "Viscosity, Ford Cup No.4", "ASTM D 1200", "50.000"})
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

// The parameterised tests run once for each of the two modes; the plain tests at the top need no
// firm and run once.
PELVA_BOTH_MODES(ProductionOrderSheet);

} // namespace production_order_sheet_test
} // namespace production
