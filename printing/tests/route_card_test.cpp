// The route card: one card and stub per goods row with the product's catalogue values, the order
// number per row, and cards that print without a missing picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/LayoutPatterns.h"
#include "printing/RouteCard.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace route_card_test {

using layouttest::PrintRow;

// Runs on the shared layout fixture, with catalogue rows for two products and the program folder
// pointed at the test directory.
class RouteCard : public layouttest::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        saved_ = LogoPaths().Program;
        // The tests write Tmp.Bmp and Wrr.Bmp into dir_, so the card has to look for its pictures
        // there.
        LogoPaths().Program = dir_.File("");
        // Colour and size are stored once and referred to by code from the products. Product 1002
        // has an empty colour code, which matches no colour row.
        Exec("INSERT INTO DBKart.Color (Id, Text_Text) VALUES ('C1', 'Кафяв')");
        Exec("INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('S1', '400x300x200')");
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Text_EngText, EKV, Text_AltText, Color, "
             "\"SIZE\") VALUES ('1001', 'Кашон', 'Box', '3-слойно', 'Флексо 2 цвята', 'C1', 'S1')");
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Text_EngText, EKV, Text_AltText, Color, "
             "\"SIZE\") VALUES ('1002', 'Тава', 'Tray', '5-слойно', 'Без печат', '', 'S1')");
    }
    void TearDown() override {
        // Put back before the base fixture is taken down, so the folder setting does not outlast
        // the test.
        LogoPaths().Program = saved_;
        LayoutTest::TearDown();
    }
    // Two goods rows and a service row between them.
    std::vector<PrintRow> Order() {
        // The service row goes in at index 1, which moves the second goods row to index 2, where
        // it is renumbered 3. A card numbered by its own count would end in -2; the expected -3
        // shows that the row's number is used.
        std::vector<PrintRow> rows = Goods(2);
        PrintRow service;
        service.No = 2;
        service.RowType = 23;
        service.Id = "9001";
        service.Text = "Транспорт";
        rows.insert(rows.begin() + 1, service);
        rows[2].No = 3;
        return rows;
    }
    // Joins the texts of all pages in page order, so the checks do not depend on how many cards
    // fit on a page.
    std::vector<std::string> AllTexts(const std::string& name) {
        std::vector<std::string> out;
        for (int p = 0; p < preview_->PageCount(); ++p)
            for (const std::string& t : Texts(*preview_, p, name))
                out.push_back(t);
        return out;
    }
    // True as soon as one page has the item; it does not show that each card has its picture.
    bool HasPicture(const std::string& name) {
        for (int p = 0; p < preview_->PageCount(); ++p)
            if (!preview_->FindItems(p, name).empty())
                return true;
        return false;
    }

    std::string saved_;
};

TEST_P(RouteCard, OneCardPerGoodsRowWithTheProductsValues) {
    // Both files are written before the preview. Fimg depends on Tmp.Bmp and TImg on Wrr.Bmp, as
    // the next test shows by leaving out the first.
    WriteBmp(dir_.File("Tmp.Bmp"));
    WriteBmp(dir_.File("Wrr.Bmp"));
    const PrintJobTables& job = Job(Order());
    auto l = ui::MakeForm<TPrnMarshrutnaKarta_Frm>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(AllTexts("OrderNo"), (std::vector<std::string>{"0000000042-1", "0000000042-3"}));
    EXPECT_EQ(AllTexts("StubOrderNo"), (std::vector<std::string>{"0000000042-1", "0000000042-3"}));
    EXPECT_EQ(AllTexts("Text"), (std::vector<std::string>{"Артикул 1", "Артикул 2"}));
    EXPECT_EQ(AllTexts("EngText_H"), (std::vector<std::string>{"Box", "Tray"}));
    EXPECT_EQ(AllTexts("EKV_F"), (std::vector<std::string>{"3-слойно", "5-слойно"}));
    EXPECT_EQ(AllTexts("TextAlt_H"), (std::vector<std::string>{"Флексо 2 цвята", "Без печат"}));
    EXPECT_EQ(AllTexts("Size_F"), (std::vector<std::string>{"400x300x200", "400x300x200"}));
    // The second product has no colour code: an empty colour on card and stub.
    EXPECT_EQ(AllTexts("Color_H"), (std::vector<std::string>{"Кафяв", ""}));
    EXPECT_EQ(AllTexts("Color_F"), (std::vector<std::string>{"Кафяв", ""}));
    EXPECT_TRUE(HasPicture("Fimg"));
    EXPECT_TRUE(HasPicture("TImg"));

    // Called on the spot, so the pages are joined into one constant text and a search need not
    // know the page.
    const std::string pdf = [&] {
        std::string all;
        for (const std::string& p : PdfPages(*preview_, "route_card"))
            all += p;
        return all;
    }();
    EXPECT_NE(pdf.find("МАРШРУТНА КАРТА НА ИЗДЕЛИЕ ОТ ВЕЛПАПЕ №"), std::string::npos);
    EXPECT_NE(pdf.find("7510F0 - ОТРЯЗЪК"), std::string::npos);
    EXPECT_EQ(pdf.find("Транспорт\n"), std::string::npos);
    KeepPng(*preview_, "TPrnMarshrutnaKarta_Frm");
}

TEST_P(RouteCard, WithoutTheCardPictureBothCardsStillPrint) {
    // Only the stub's picture exists. Both order numbers must still appear, and TImg must not be
    // lost together with Fimg.
    WriteBmp(dir_.File("Wrr.Bmp"));
    const PrintJobTables& job = Job(Order());
    auto l = ui::MakeForm<TPrnMarshrutnaKarta_Frm>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(AllTexts("OrderNo"), (std::vector<std::string>{"0000000042-1", "0000000042-3"}));
    EXPECT_FALSE(HasPicture("Fimg"));
    EXPECT_TRUE(HasPicture("TImg"));
}

PELVA_BOTH_MODES(RouteCard);

} // namespace route_card_test
} // namespace printing
