// The documents of both XML import files through their windows on both roads: a recipe saved as
// 333 and refused the second time, an inventory's shortage valued at the book price and posted
// out of stock, its reversal by a second file (and a refused reversal that imports nothing), the
// same documents from the second file, quiet mode, and the inputs that are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "common/TFormNumber.h"
#include "exchange/CatalogueExport.h"
#include "exchange/xmlimport/DocumentPipeline.h"
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"
#include "exchange/xmlimport/XmlDocumentRun.h"
#include "exchange/xmlimport/tests/XmlImportFixture.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "production/recipes/RecipeLines.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"

namespace exchange {
namespace xml_document_import_test {

using namespace xml_import_fixture;

// The head holds, among others, the article P1, the number 5, the name, the quantity 1 and the
// DOC_ID R77. In the rows the second value is the material and the fourth its quantity.
const Doc kRecipe{"P1;5;Рецепта 5;1;0;7;R77", {"1;M1;x;2.5", "1;M2;x;1"}};
// After the date and the number 9 come the store, the kind of stock and storno, which is 0 or the
// number of the inventory to reverse. s1 is the counted quantity of S1; S2 is always counted at 4,
// the quantity most tests receive, so that it makes no difference.
Doc Inventory9(const std::string& storno = "0", const std::string& s1 = "7") {
    return {"30.04.2024;9;1;1;" + storno + ";7;I99", {"S1;a;1;" + s1, "S2;b;1;4"}};
}

class XmlDocumentImport : public XmlImportFixture {};

// The first run stores the recipe and the second sends the identical file. Article and number
// together are already taken, so the second is refused, logged and shown, and the stored count
// stays at 1.
TEST_P(XmlDocumentImport, ARecipeIsSavedAsItsDocumentAndRefusedTheSecondTime) {
    const std::string log = RunA(File(Recipes({kRecipe})));
    EXPECT_NE(log.find("DocNom:5;DocId:R77;P1;OK;Тип:333"), std::string::npos) << log;
    ASSERT_EQ(Stored(333), 1);
    const auto rows = Rows(333);
    ASSERT_EQ(rows.size(), 3u);
    // Stored rows are compared by their beginning: the line's kind, then its columns joined by
    // "@@". The rest of the row is left open.
    EXPECT_EQ(rows[0].rfind("37:P1@@бр.@@5@@Рецепта 5@@1@@", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("38:2@@1@@M1@@Материал 1@@1@@бр.@@2.5@@@@@@@@@@+@@P1@@5@@false", 0), 0u)
        << rows[1];
    EXPECT_EQ(rows[2].rfind("38:3@@1@@M2@@Материал 2@@2@@кг@@1@@", 0), 0u) << rows[2];
    // The recipe as its window loads it.
    const auto stored = production::LoadStoredRecipe("P1", "5");
    ASSERT_TRUE(stored.Head.has_value());
    EXPECT_EQ(stored.Head->RecName, "Рецепта 5");
    EXPECT_EQ(stored.Head->Kol, 1);
    EXPECT_EQ(stored.Head->MrId, "бр.");
    ASSERT_EQ(stored.Lines.size(), 2u);
    EXPECT_EQ(stored.Lines[0].NeedID + " " + stored.Lines[0].Name + " " +
                  core::FloatToStr(stored.Lines[0].Kol) + " " + stored.Lines[0].MrId,
              "M1 Материал 1 2.5 1");
    EXPECT_EQ(stored.Lines[1].NeedID + " " + core::FloatToStr(stored.Lines[1].Kol), "M2 1");

    const std::string again = RunA(File(Recipes({kRecipe})), false, 1);
    EXPECT_NE(again.find("DocNom:5;DocId:R77;P1;ErrCode:100;(Документ с този номер вече "
                         "съществува!)"),
              std::string::npos)
        << again;
    EXPECT_EQ(Boxes().back(), "Грешка при имортиране на документ рецепта номер: 5 за "
                              "изделие:P1\r\n(Документ с този номер вече съществува!)\r\n"
                              "Документа няма да бъде импортиран!");
    EXPECT_EQ(Stored(333), 1);
    // Two runs give two pairs; the refused one also ends with the lock running.
    EXPECT_EQ(timer_, (std::vector<bool>{false, true, false, true}));
}

// S1 is received as 10 pieces for 50, a book price of 5. Counted at 7 it is short by 3, worth 3 *
// 5 = 15, which leaves 7.000 / 35.00.
TEST_P(XmlDocumentImport, AnInventoryPostsItsShortageAtTheBookPrice) {
    Receive("S1", 50, 10);
    Receive("S2", 20, 4);
    const std::string log = RunA(File(Inventories({Inventory9()})));
    EXPECT_NE(log.find("DocNom:9;DocId:I99;30.04.2024;OK;Тип:313"), std::string::npos) << log;
    const auto rows = Rows(313);
    ASSERT_EQ(rows.size(), 2u); // S2 counted at its book quantity has no line
    EXPECT_EQ(rows[0].rfind("3131:30.04.2024@@9@@30.04.2024@@1@@Централен@@1@@", 0), 0u);
    // The line carries the count 7, the book quantity 10, the accounts 609 and 304 in the order of
    // a shortage, and further on the value 15 and the difference 3.
    EXPECT_EQ(rows[1].rfind("3132:S1@@a@@бр.@@7@@10@@609@@304@@1@@S1@@@@@@@@1@@S1@@@@@@@@15@@50@@"
                            "False@@@@3@@",
                            0),
              0u)
        << rows[1];
    EXPECT_EQ(StockOf("S1"), "7.000 / 35.00");
    EXPECT_EQ(StockOf("S2"), "4.000 / 20.00");
}

// Counted at 12 against 10, S1 has a surplus of 2 at the book price of 5, so 10 is added and the
// stock becomes 12.000 / 60.00.
TEST_P(XmlDocumentImport, ASurplusPostsIntoStockFromTheDifferenceAccount) {
    Receive("S1", 50, 10);
    Receive("S2", 20, 4);
    RunA(File(Inventories({Inventory9("0", "12")})));
    const auto rows = Rows(313);
    ASSERT_EQ(rows.size(), 2u);
    // The same two accounts as for a shortage, in the opposite order.
    EXPECT_NE(rows[1].find("@@12@@10@@304@@609@@"), std::string::npos) << rows[1];
    EXPECT_EQ(StockOf("S1"), "12.000 / 60.00");
}

// The reversal gives back the first shortage, from 7 / 35 to 10 / 50, and the new count of 8 then
// takes out 2 pieces worth 10, which leaves 8 / 40.
TEST_P(XmlDocumentImport, AReversingInventoryReplacesTheFirstUnlessTheServerRefuses) {
    Receive("S1", 50, 10);
    Receive("S2", 20, 4);
    RunA(File(Inventories({Inventory9()})));
    ASSERT_EQ(Stored(313), 1);
    // The second file reverses the first inventory and counts S1 at 8.
    const std::string log = RunA(File(Inventories({Inventory9("9", "8")})));
    EXPECT_NE(log.find("DocNom:9;DocId:I99;30.04.2024;OK"), std::string::npos) << log;
    // The stock alone would not prove the reversal: a surplus of 1 on the unreversed 7 / 35 also
    // ends at 8 / 40. These two counts show that one inventory is now marked as reversed and one
    // stands.
    EXPECT_EQ(Stored(313, " AND BelStorno = 1"), 1);
    EXPECT_EQ(Stored(313, " AND BelStorno = 0"), 1);
    EXPECT_EQ(StockOf("S1"), "8.000 / 40.00");

    // With the period closed the server refuses the reversal: nothing more is imported.
    Exec("INSERT INTO DBSys.DDSFINISH (God, Mes, Data, Sar1, Sar2) VALUES (2024, 4, "
         "'2024-05-05', 1, 1)");
    // The inventory is dated 30.04.2024, inside the closed month. The reversal comes first, so its
    // refusal also stops the new count of 6, and the stock stays at 8.
    const std::string refused = RunA(File(Inventories({Inventory9("9", "6")})), false, 1);
    EXPECT_NE(refused.find("DocNom:9;DocId:I99;30.04.2024;ErrCode:0;Сторнирането на "
                           "документ 9 е отказано: документът е в приключен период по ДДС"),
              std::string::npos)
        << refused;
    EXPECT_EQ(Stored(313), 3);
    EXPECT_EQ(StockOf("S1"), "8.000 / 40.00");
}

TEST_P(XmlDocumentImport, TheSecondFileGivesTheSameDocuments) {
    Receive("S1", 50, 10);
    Receive("S2", 20, 4);
    // Recipes and inventories go in one file, and a single run stores both kinds.
    RunA(File(Recipes({kRecipe}) + Inventories({Inventory9()})));
    const auto recipe = Rows(333), inventory = Rows(313);
    // The same content in the second file, under new numbers.
    Doc recipe6 = kRecipe, inventory10 = Inventory9();
    // New numbers are needed, since the first file's recipe would otherwise be refused as already
    // existing.
    recipe6.Head = "P1;6;Рецепта 5;1;0;7;R77";
    inventory10.Head = "30.04.2024;10;1;1;0;7;I99";
    // The first inventory left 7 / 35.00. With the book quantity and price restored, the second
    // one meets the same shortage of 3 worth 15, so its line can be compared unchanged.
    Receive("S1", 15, 3); // back to 10 / 50.00
    const std::string log = RunB(File(Recipes({recipe6}) + Inventories({inventory10})));
    EXPECT_NE(log.find("DocNom:10;DocId:I99;30.04.2024;OK"), std::string::npos) << log;
    auto again = Rows(333);
    ASSERT_EQ(again.size(), recipe.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        std::string expected = recipe[i];
        // The number is replaced only where it fills a whole column, and once in a row, so
        // "Рецепта 5" and the quantity 2.5 keep their 5.
        for (const auto& [from, to] : {std::pair<std::string, std::string>{"@@5@@", "@@6@@"}})
            if (const auto at = expected.find(from); at != std::string::npos)
                expected.replace(at, from.size(), to);
        EXPECT_EQ(again[i], expected);
    }
    auto counted = Rows(313);
    ASSERT_EQ(counted.size(), inventory.size());
    // Row 0 holds the inventory's number, which differs by design, so only the line of S1 is
    // compared.
    EXPECT_EQ(counted[1], inventory[1]);
}

// One unknown material refuses the recipe as a whole: its two good lines are not stored either.
TEST_P(XmlDocumentImport, QuietModeOnlyLogsAnUnknownMaterial) {
    Doc recipe = kRecipe;
    recipe.Rows.push_back("1;NOPE;x;3");
    const std::string log = RunA(File(Recipes({recipe})), true);
    EXPECT_EQ(Boxes().size(), 1u); // the quiet-mode question only
    EXPECT_NE(log.find("DocNom:5;DocId:R77;P1;ErrCode:550;(Невалиден код материал!)"),
              std::string::npos)
        << log;
    EXPECT_EQ(Stored(333), 0);
}

// Inventories that are refused whole, each with its log line; nothing is saved.
TEST_P(XmlDocumentImport, RefusedInventoriesSaveNothing) {
    Receive("S1", 50, 10);
    struct Case {
        Doc Document;
        std::string Logged;
    };
    // The cases vary the kind of stock (7), the store (9), the rows (none), a quantity ("1,2,3"),
    // the original to reverse (no inventory 9 is stored here), the article code, and a kind of
    // stock of 0, which passes the check that 7 fails but leaves S1 without an account. Row
    // numbers in the messages count the head as 1, so the first line is row 2.
    const Case cases[] = {
        {{"30.04.2024;21;1;7;0;7;I1", {"S1;a;1;7"}}, "ErrCode:500;(Невалиден вид наличност: 7)"},
        {{"30.04.2024;22;9;1;0;7;I2", {"S1;a;1;7"}}, "ErrCode:500;(Невалиден номер на склад!)"},
        {{"30.04.2024;23;1;1;0;7;I3", {}}, "ErrCode:300;(Документа е празен - не съдържа редове)"},
        {{"30.04.2024;24;1;1;0;7;I4", {"S1;a;1;1,2,3"}},
         "ErrCode:0;(Ред 2: невалидно количество \"1,2,3\")"},
        {{"30.04.2024;25;1;1;9;7;I5", {"S1;a;1;7"}},
         "ErrCode:200;(СТОРНО!Не е открит оригинала за сторниране!)"},
        {{"30.04.2024;26;1;1;0;7;I6", {"NOPE;a;1;7"}}, "ErrCode:550;(Ред 2: несъществуващ код"},
        {{"30.04.2024;27;1;0;0;7;I7", {"S1;a;1;7"}},
         "ErrCode:510;(Липсваща счет. сметка за "
         "арт.:S1)"},
    };
    // Each case runs in a file of its own and in quiet mode, so a refusal opens no box that would
    // need an answer.
    for (const Case& c : cases) {
        const std::string log = RunA(File(Inventories({c.Document})), true);
        EXPECT_NE(log.find(c.Logged), std::string::npos) << c.Document.Head << "\n" << log;
    }
    EXPECT_EQ(Stored(313), 0);
}

// Nothing is received, so S1 has no book price to value the count with. The user is asked even in
// quiet mode; "abc" and "0" are not taken and the question returns until 2.5 is given. The value
// is then 4 * 2.5 = 10.
TEST_P(XmlDocumentImport, AnArticleWithoutBookStockTakesThePriceTheUserGives) {
    const auto answers = [this] {
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        for (const char* typed : {"abc", "0", "2.5"})
            driver_.OnModal("FormNumber", [typed](ui::Form& f) {
                // The cast to a reference throws if another form opens under this name, so the
                // price cannot be typed into the wrong window.
                dynamic_cast<common::TFormNumber&>(f).NomT.SetText(typed);
                f.SetModalResult(ui::mrOk);
            });
    };
    RunA(File(Inventories({{"30.04.2024;31;1;1;0;7;I8", {"S1;a;1;4"}}})), true, 0, answers);
    // With no answers left over, all three prices were asked for; had "abc" or "0" been accepted,
    // later answers would still be waiting.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const auto rows = Rows(313);
    ASSERT_EQ(rows.size(), 2u);
    // The book quantity is 0, so the whole count is a surplus and the accounts stand in that
    // order.
    EXPECT_EQ(rows[1].rfind("3132:S1@@a@@бр.@@4@@0@@304@@609@@", 0), 0u) << rows[1];
    EXPECT_NE(rows[1].find("@@10@@10@@False@@"), std::string::npos) << rows[1];
    EXPECT_EQ(StockOf("S1"), "4.000 / 10.00");
}

// The count of 10 equals the books, so there is no difference to post. The inventory is still
// stored, unlike one that arrives without rows, which is refused.
TEST_P(XmlDocumentImport, AnInventoryCountedAtTheBooksIsSavedWithItsHeaderAlone) {
    Receive("S1", 50, 10);
    RunA(File(Inventories({{"30.04.2024;41;1;1;0;7;I9", {"S1;a;1;10"}}})));
    EXPECT_EQ(Rows(313).size(), 1u);
}

// A document of more lines than the import takes is refused before its lines are read.
TEST_P(XmlDocumentImport, TooManyLinesAreRefusedUnread) {
    Doc huge = Inventory9();
    // One line above the limit, and each with a quantity that cannot be read. Had the lines been
    // read first, the log would name the bad quantity of row 2 instead of the number of rows.
    huge.Rows.assign(kMaxXmlDocumentRows + 1, "S1;a;1;1,2,3");
    const std::string log = RunA(File(Inventories({huge})), true);
    EXPECT_NE(log.find("DocNom:9;DocId:I99;30.04.2024;ErrCode:300;(Твърде много редове: " +
                       std::to_string(kMaxXmlDocumentRows + 1) + ")"),
              std::string::npos)
        << log;
    EXPECT_EQ(Stored(313), 0);
}

// A kind element of many lines reads the card table of materials once: the same outcome.
TEST_P(XmlDocumentImport, ManyLinesAreCountedAgainstTheCardTableReadOnce) {
    Receive("S1", 50, 10);
    Receive("S2", 20, 4);
    Doc big = Inventory9();
    big.Rows.insert(big.Rows.end(), kXmlArticlesReadWhole, "S2;b;1;4");
    big.Rows.push_back("NOPE;c;1;1");
    Doc small = Inventory9();
    small.Head = "30.04.2024;10;1;1;0;7;I10";
    // Both inventories are in one file with the small one first: it is stored, and the later
    // refusal of the big one does not undo it.
    const std::string log = RunA(File(Inventories({small, big})), true);
    EXPECT_NE(log.find("DocNom:10;DocId:I10;30.04.2024;OK"), std::string::npos) << log;
    // The unknown code is the last line, and the head counts as row 1, so its row is the number of
    // lines plus one.
    EXPECT_NE(log.find("DocNom:9;DocId:I99;30.04.2024;ErrCode:550;(Ред " +
                       std::to_string(big.Rows.size() + 1) + ": несъществуващ код NOPE)"),
              std::string::npos)
        << log;
    EXPECT_EQ(Stored(313), 1);
    // The head and the shortage of S1, both from the small inventory; nothing of the big one is
    // stored.
    EXPECT_EQ(Rows(313).size(), 2u);
}

PELVA_BOTH_MODES(XmlDocumentImport);

} // namespace xml_document_import_test
} // namespace exchange
