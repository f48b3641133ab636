// The sales price reports on both roads: the non-zero prices by kind with the price list's
// currency (3140), one kind's list by group (3141) asking the kind again until one is given; the
// filters bound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/prices/SalesPriceReports.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ScopedSession.h"

namespace trade {
namespace sales_price_reports_test {

using Texts = std::vector<std::string>;

// Fixture with two price lists in different currencies and three articles in two groups. The
// reports are tested at two depths on the same data: their row functions directly, and the whole
// dialogue up to the printed pages.
class SalesPriceReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().PriceMask = "0.00";
        // The global lookup now points at a member of this fixture, so TearDown has to clear it
        // before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
        Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES"
             " ('1', 'Дребно', '1'), ('2', 'Едро', '2');"
             "INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('G1', 'Кабели'),"
             " ('G2', 'Осветление');"
             "INSERT OR REPLACE INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES"
             " ('G1', 'S1', 'Медни'), ('G1', 'S2', 'Алуминиеви');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, GrCh, GrChCh) VALUES"
             " ('E', 'Ел. кабел', 'G1', 'S1', ''), ('A', 'Ал. кабел', 'G1', 'S2', ''),"
             " ('F', 'Фасунга', 'G2', '', '');"
             // F has no price (0) in list 1.
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES"
             " ('E', '1', 12), ('A', '1', 9.5), ('F', '1', 0), ('E', '2', 5), ('F', '2', 3)");
    }
    // The pointer is cleared while lookup_ still exists; left set, it would dangle into the next
    // test.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Takes the table over and frees it on return. Columns come out in the order of fs, so the
    // expected texts depend on that order and not on the query's.
    static Texts Lines(std::unique_ptr<data::MemTable> t, std::initializer_list<const char*> fs) {
        if (!t)
            return {"no rows"};
        Texts out;
        for (t->First(); !t->Eof(); t->Next()) {
            std::string line;
            // The bar is left out while the line is still empty, so the first field should be one
            // that is filled. Later empty fields keep their bars, as in "F|3|G2|Осветление||".
            for (const char* f : fs)
                line += (line.empty() ? "" : "|") + t->FieldByName(f).AsString();
            out.push_back(line);
        }
        return out;
    }
    // Scripts one answer to a dialogue: fill one edit, then press BitBtn1. A null edit leaves the
    // dialogue as it opened. The handler runs later, so text is captured by copy, while edit is
    // kept as a pointer and must outlive the call, as a literal does.
    void Ok(const char* form, const char* edit, const std::string& text) {
        driver_.OnModal(form, [this, edit, text](ui::Form& f) {
            if (edit != nullptr)
                driver_.SetText(*f.FindControl(edit), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(SalesPriceReports, NonZeroPricesByKindWithTheCurrency) {
    // With auto the braces become an initializer_list, the type Lines takes; its array lives as
    // long as this variable.
    const auto fields = {"Id", "IdMat", "Price", "Val", "SText"};
    // Rows are ordered by list and then article, so A precedes E although E was inserted first. F
    // is missing from list 1, where its price is 0, and present in list 2 with 3.
    EXPECT_EQ(Lines(SalesPriceRows("", ""), fields),
              (Texts{"1|A|9.5|1|лв.", "1|E|12|1|лв.", "2|E|5|2|EUR", "2|F|3|2|EUR"}));
    EXPECT_EQ(Lines(SalesPriceRows("1", "E"), fields), (Texts{"1|E|12|1|лв."}));
    // Naming the article does not bring its zero price back.
    EXPECT_EQ(Lines(SalesPriceRows("1", "F"), fields), Texts{});
    EXPECT_EQ(Lines(SalesPriceRows("1' OR '1'='1", ""), fields), Texts{});
}

TEST_P(SalesPriceReports, GroupedListOfOneKind) {
    const auto fields = {"idmat", "price", "gr", "GrName", "grch", "SGRName"};
    PriceGroupFilter f;
    f.Kind = "1";
    // The order follows group and subgroup, not the article code: E of S1 stands before A of S2.
    // G2 does not appear, because F, its one article, has price 0 in this list.
    EXPECT_EQ(Lines(PriceListGroupRows(f), fields),
              (Texts{"E|12|G1|Кабели|S1|Медни", "A|9.5|G1|Кабели|S2|Алуминиеви"}));
    f.Group = "G1";
    f.Subgroup = "S2";
    EXPECT_EQ(Lines(PriceListGroupRows(f), fields), (Texts{"A|9.5|G1|Кабели|S2|Алуминиеви"}));
    f.Kind = "2";
    f.Group = "G2";
    // The filter object is reused, so the subgroup has to be emptied; S2 left in it would exclude
    // F, which has no subgroup.
    f.Subgroup = "";
    // F keeps its row with an empty subgroup code and name, so the subgroup's name must not be
    // required for a row to appear.
    EXPECT_EQ(Lines(PriceListGroupRows(f), fields), (Texts{"F|3|G2|Осветление||"}));
}

TEST_P(SalesPriceReports, AllKindsPrintEachKindAsItsGroup) {
    std::shared_ptr<report::PreparedPages> pages;
    reporting::InstallPreviewWindow();
    // The handler fills pages when the preview opens during the print call, so it is set up
    // beforehand; the shared pointer keeps the pages for the checks after it.
    testkit::CatchPreviewPages(driver_, pages);
    // An empty kind stands for all kinds here, unlike in the report by groups, where it is asked
    // again.
    Ok("TFVidCena", "Edit", "");
    Ok("TMaterialForm", nullptr, "");
    Ok("TFormSprCr", nullptr, "");
    PrintSalesPricesByPriceList("Справка за продажните цени");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages) << driver_.LastMessage();
    // Each kind's heading is printed once, above its own articles.
    EXPECT_EQ(testkit::PrintedTexts(pages, "cena"), (Texts{"1 - Дребно", "2 - Едро"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Valuta").front(), "1 - лв.");
    // E is priced in both lists and so is printed twice, 12.00 under list 1 and 5.00 under list 2.
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText1"), (Texts{"A", "E", "E", "F"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText3"), (Texts{"9.50", "12.00", "5.00", "3.00"}));
    // The window with the chosen criteria must be gone once the report ends.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

TEST_P(SalesPriceReports, ByGroupsAsksTheKindAgainUntilOneIsGiven) {
    std::shared_ptr<report::PreparedPages> pages;
    reporting::InstallPreviewWindow();
    testkit::CatchPreviewPages(driver_, pages);
    // Two answers for the same dialogue, used in turn. Were the empty one accepted, the second
    // would stay unused and the check of PendingAnswers would fail.
    Ok("TFVidCena", "Edit", "");
    Ok("TFVidCena", "Edit", "1");
    Ok("TFGrupa1", "NIzpE", "G1");
    // No subgroup takes the whole group, hence both S1 and S2 articles in the result.
    Ok("TFGrupa2", "NIzpE", "");
    Ok("TFormSprCr", nullptr, "");
    PrintPriceListByGroups("Ценова листа по групи");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_EQ(testkit::PrintedTexts(pages, "PriceList"), Texts{"По ценова листа № 1 - Дребно"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "GrText"), Texts{"Група G1 - Кабели"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "ColText1"), (Texts{"E", "A"}));
}

TEST_P(SalesPriceReports, NoPricesWarnsAndPrintsNothing) {
    // An unscripted preview would fail the run.
    Ok("TFVidCena", "Edit", "1");
    // F costs 0 in list 1, so these criteria leave no row to print.
    Ok("TMaterialForm", "Edit1", "F");
    Ok("TFormSprCr", nullptr, "");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    PrintSalesPricesByPriceList("Справка за продажните цени");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

// Fills the two report forms by hand with oversized values and checks that no printed boxes
// overlap. It needs no firm database, hence plain TEST outside the fixture.
TEST(SalesPriceLayouts, LongValuesStayInTheirBoxes) {
    testkit::ScopedSession session;
    session.PriceMask = "#,##0.00";
    const std::string kLong(120, 'W');
    auto a = ui::MakeOwned<TQSprPrices>();
    // AppendRecord gives its values by position, so the fields must be defined in the same order
    // as the values below: two texts, the price, four texts.
    for (const char* n : {"Id", "IdMat"})
        a->RCDS.AddFieldDef(n, data::FieldType::String, 200);
    a->RCDS.AddFieldDef("Price", data::FieldType::Float);
    for (const char* n : {"Text_Text", "Val", "SText", "PrcName"})
        a->RCDS.AddFieldDef(n, data::FieldType::String, 200);
    a->RCDS.CreateDataSet();
    // i / 20 changes the end of Id at rows 20 and 40, which makes three groups of 20 rows, so
    // group headings are laid out too.
    for (int i = 0; i < 60; ++i)
        a->RCDS.AppendRecord(
            {kLong + std::to_string(i / 20), kLong, -123456789012.99, kLong, kLong, kLong, kLong});
    // Appending leaves the cursor at the end; the report starts from the first record.
    a->RCDS.First();
    auto pages = a->R833.Prepare();
    // At least one page break must occur, otherwise the layout of a following page would go
    // unchecked.
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});

    auto b = ui::MakeOwned<TCanorazpis>();
    for (const char* n : {"idmat", "id"})
        b->RCDS.AddFieldDef(n, data::FieldType::String, 200);
    b->RCDS.AddFieldDef("price", data::FieldType::Float);
    for (const char* n : {"Text_text", "gr", "grch", "GrChCh", "GrName", "SGRName"})
        b->RCDS.AddFieldDef(n, data::FieldType::String, 200);
    b->RCDS.CreateDataSet();
    // Here the counter is added to the fifth value, gr, so the groups change with the article
    // group.
    for (int i = 0; i < 60; ++i)
        b->RCDS.AppendRecord({kLong, kLong, -123456789012.99, kLong, kLong + std::to_string(i / 20),
                              kLong, kLong, kLong, kLong});
    // No query or dialogue runs here, so the heading gets its long text directly.
    b->PriceList.SetCaption(kLong);
    b->RCDS.First();
    pages = b->R833.Prepare();
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

PELVA_BOTH_MODES(SalesPriceReports);

} // namespace sales_price_reports_test
} // namespace trade
