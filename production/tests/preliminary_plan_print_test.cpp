// The preliminary plan's print read back from its PDF, its product lists from the sales and from
// the open orders of a period, the reservation transfer of its materials and their export, in
// both modes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "production/plans/MaterialNeedsPlan.h"
#include "production/plans/PreliminaryPlanSources.h"
#include "production/plans/TPrPlanProiz.h"
#include "production/plans/TProdPlanNivo_Frm.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"
#include "testing/StockMovements.h"
#include "testing/StoredDocumentRows.h"
#include "warehouse/transfers/TPrem_form.h"

namespace production {
namespace preliminary_plan_print_test {

namespace sr = sales::invoice_rows;

// Shared data and helpers for the window tests. Period, Code and ReadPreview do not act at once:
// they queue an answer for a modal window, so a test calls them in the order the windows will open
// and only then clicks the button that opens them.
class PlanPrint : public testkit::FirmModes {
protected:
    // The base fixture comes first, since the session and the database used below belong to the
    // firm it sets up. The work period spans all of 2024, which covers the dates the tests use,
    // and the masks fix the decimals they compare, such as 9.000 and 13.50.
    void SetUp() override {
        testkit::FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        s.QuantityMask = "0.000";
        s.AmountMask = s.PriceMask = "0.00";
        s.Nastr_1_703_788_788 = 5;
        common::SetCatalogLookup(&lookup_);
        // T-1 is made in batches of 4 from 2 S-1 and 3 M-1. S-1 has a recipe of its own (0.5 M-2),
        // which makes it a semi-product, and it has no price. P-1 takes 6 M-1 and 4 M-2 directly.
        // A has one recipe, while B and Y have two, for the cases where a recipe has to be chosen.
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('1', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES "
             "('T-1', 'Маса', '1', '303'), ('S-1', 'Плот', '1', '303'), "
             "('M-1', 'Дъска', '1', '302'), ('M-2', 'Лепило', '1', '302'), "
             "('P-1', 'Рафт', '1', '303'), ('A', 'Стол', '1', '303'), "
             "('B', 'Пейка', '1', '303'), ('Y', 'Шкаф', '1', '303');"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
             "('T-1', '1', 4, 'Маса'), ('S-1', '1', 1, 'Плот'), ('P-1', '1', 1, 'Рафт'), "
             "('A', '1', 1, 'Стол'), ('B', '1', 1, 'Пейка 1'), ('B', '2', 1, 'Пейка 2'), "
             "('Y', '1', 1, 'Шкаф 1'), ('Y', '2', 1, 'Шкаф 2');"
             "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
             "Need_KolBrutto) VALUES ('T-1', '1', 1, 1, 'S-1', 2), ('T-1', '1', 2, 1, 'M-1', 3), "
             "('S-1', '1', 1, 1, 'M-2', 0.5), ('P-1', '1', 1, 1, 'M-1', 6), "
             "('P-1', '1', 2, 1, 'M-2', 4);"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', 'M', 1, 2);"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('2', 'Основна');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', "
             "'Цех');"
             "INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES "
             "('M-1', '2', 1.5), ('M-2', '2', 2)");
    }
    // The session holds a bare pointer to lookup_, a member of this fixture, so it is cleared
    // before the fixture is destroyed.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        testkit::FirmModes::TearDown();
    }

    // Receives goods into warehouse 1 on account 302. The value is the total and not a unit price:
    // 10 pieces for 12.5 give an average of 1.25. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void Stock(const std::string& code, double kol, double value) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "1", code}, {"401", "", ""},
                                               value, kol, "10.03.2024", &why))
            << why;
    }
    // The window with the plan's date, warehouse and price list, the default recipe in force.
    ui::Owned<TPrPlanProiz> Window(const std::string& warehouse, const std::string& prices) {
        // An empty warehouse or price list is a case of its own: the transfer then asks for the
        // warehouse, and the print has no price list line.
        auto f = ui::MakeForm<TPrPlanProiz>();
        f->Show();
        driver_.SetText(f->DataE, "14.03.2024");
        driver_.SetText(f->NZvenoE1, warehouse);
        driver_.SetText(f->PrList, prices);
        // T-1's row names a recipe for T-1 only. The default recipe 1 covers S-1 below it, and the
        // tests expect M-2 to appear in the needs through it.
        f->ActivDefRec.SetChecked(true);
        driver_.SetText(f->DefRec, "1");
        return f;
    }
    // Fills the grid's current row, so a second product needs an Append first or it would
    // overwrite the one before. Focus leaves the grid at the end, before the test presses a
    // button.
    void Product(TPrPlanProiz& f, const std::string& code, const std::string& recipe,
                 const std::string& kol) {
        driver_.Focus(f.DBGrid1);
        f.DBGrid1.SetSelectedIndex(0);
        driver_.SetText(f.DBGrid1, code);
        f.DBGrid1.SetSelectedIndex(2);
        driver_.SetText(f.DBGrid1, recipe);
        f.DBGrid1.SetSelectedIndex(4);
        driver_.SetText(f.DBGrid1, kol);
        driver_.Focus(f.DataE);
    }
    // The printed text of the next preview, the codes printed red and the stock filter line.
    void ReadPreview(std::string& text, std::vector<std::string>& red, std::string& filter) {
        // The handler writes through references when the preview opens, so the caller's variables
        // must live until the print click returns. Red codes are appended, not replaced; a caller
        // that reads twice clears the list in between.
        driver_.OnModal("PreviewFR_form", [this, &text, &red, &filter](ui::Form& form) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(form);
            const std::string pdf = dir_.File("plan.pdf");
            ASSERT_TRUE(w.ExportTo(reporting::TPreviewFR_form::Export::Pdf, pdf));
            text = reporttest::PdfText(pdf);
            // Extracted PDF text carries no colour, so the report is prepared again and its items
            // are read directly for the font colour of each code.
            auto pages = w.Layout()->GetReport().Prepare();
            for (int i = 0; i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
                    if (item.Name == "IDR" && item.Font.FontColor == ui::clRed)
                        red.push_back(item.Text);
                    else if (item.Name == "SklCap")
                        filter = item.Text;
            w.Close();
        });
    }
    // Joins each row as code/recipe/quantity, for example "A/1/7; ". The recipe number is read
    // from the field named Cust, and two slashes in a row mean that no recipe is set.
    std::string Rows(const TPrPlanProiz& f) {
        std::string s;
        for (int r = 0; r < f.DBGrid1.RowCount(); ++r)
            s += f.DBGrid1.FieldTextAt(r, "ID") + "/" + f.DBGrid1.FieldTextAt(r, "Cust") + "/" +
                 f.DBGrid1.FieldTextAt(r, "Kol") + "; ";
        return s;
    }
    // Answers one opening of the period window; a second run of the same button needs a second
    // call.
    void Period(const std::string& from, const std::string& to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The form, field and button names are captured as plain pointers and read later, so they must
    // outlive the call, as string literals do. The code itself is copied.
    void Code(const char* form, const char* field, const std::string& code,
              const char* button = "BitBtn1") {
        driver_.OnModal(form, [this, field, code, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), code);
            driver_.Click(*f.FindControl(button));
        });
    }
    // Writes a stored sale straight into the firm's database, with a header row and one goods row
    // per line. Each line is priced at 10 with a fifth on top: 7 pieces give 70 and 14. The 789
    // here matches the setting made by the test that reads the sales.
    void Sale(std::int64_t sar, const std::vector<std::pair<std::string, double>>& lines) {
        sr::HeaderWriter h;
        h.SetSchDate("10.05.2024").SetENDoc(std::to_string(1000 + sar)).SetCustId("41");
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
        for (const auto& [code, kol] : lines) {
            sr::GoodsWriter g;
            g.SetSkld("1").SetMat_Usl(code).SetKol1(kol).SetSuma(kol * 10).SetDDS(kol * 2);
            g.SetEdCena(10).SetOrdinal("1");
            rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
        }
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2024, 5, sar, sar, "2024-05-10",
                                   rows);
    }

    // Must outlive the session's pointer to it, which TearDown clears.
    common::CatalogLookupImpl lookup_;
    reporttest::TempDir dir_;
};

// 12 T-1 are 3 batches of 4: 9 M-1 and 6 S-1, and those 6 S-1 take 3 M-2. Only M-1 has stock, 4
// pieces, so all three codes come out short.
TEST_P(PlanPrint, ThePrintCarriesTheListsTheShortagesInRedAndTheFiltersAsTyped) {
    Stock("M-1", 4, 5);
    auto f = Window("1", "2");
    Product(*f, "T-1", "1", "12");
    std::string text, filter;
    std::vector<std::string> red;
    ReadPreview(text, red, filter);
    driver_.Click(f->PrintBtn);
    // The test never presses IzdBtn, so finding it disabled shows that the print ran the
    // calculation itself.
    ASSERT_FALSE(f->IzdBtn.Enabled()) << driver_.LastMessage();
    EXPECT_EQ(filter, "Филтри за наличностите -  материални складове(1)");
    // M-2 and S-1 are short as well (no stock); a covered need would print black.
    EXPECT_EQ(red, (std::vector<std::string>{"M-1", "M-2", "S-1"}));
    // Without the tool the extracted text is empty and the text checks would fail for no real
    // reason. The skip leaves the test here, so the second plan below is not run either; the
    // filter and the red codes are already checked.
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* t : {"Предварителен план за производство",
                          "за призводството на:", "По ценова листа №2 - Основна",
                          "материални складове(1)", "Необходими материали", "Общо за материали",
                          "В това число полуфабрикати", "Общо за полуфабрикати", "Стр."})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    // The product, then M-1: 9 needed, 4 in stock, 5 short worth 7.50.
    EXPECT_NE(text.find("T-1"), std::string::npos);
    // The position matters as well as the presence: the product list has to come before the
    // materials heading.
    EXPECT_LT(text.find("T-1"), text.find("Необходими материали"));
    const std::size_t m1 = text.find("M-1");
    ASSERT_NE(m1, std::string::npos);
    // Cuts out M-1's own line, so that a figure from another row or a total cannot satisfy the
    // check. At 1.50 each, the 9 needed cost 13.50.
    const std::string line = text.substr(m1, text.find('\n', m1) - m1);
    for (const char* t : {"Дъска", "9.000", "13.50", "4.000", "5.000", "7.50"})
        EXPECT_NE(line.find(t), std::string::npos) << t << " in " << line;

    // A plan without semi-products prints no semi-product group; a warehouse name with quotes
    // prints as typed.
    auto g = Window("Склад 'A'", "");
    // P-1 uses only M-1 and M-2, which have no recipes, so the semi-product headings must be
    // missing.
    Product(*g, "P-1", "1", "1");
    // ReadPreview only appends, so the first plan's codes are dropped here.
    red.clear();
    ReadPreview(text, red, filter);
    driver_.Click(g->PrintBtn);
    EXPECT_EQ(filter, "Филтри за наличностите -  материални складове(Склад 'A')");
    EXPECT_EQ(text.find("полуфабрикати"), std::string::npos) << text;
    EXPECT_EQ(text.find("По ценова листа"), std::string::npos);
}

TEST_P(PlanPrint, SalesOfAPeriodFillTheProductsByCodeWithTheirOnlyRecipe) {
    common::SetNastr(1, 313, 3139, 1, "789");
    // The part after the dot is cut off and the quantities are added: 2 of A.1 and 5 of A.2 become
    // 7 of A. B, sold without a suffix, keeps its code.
    Sale(11, {{"A.1", 2}, {"A.2", 5}});
    Sale(12, {{"B", 1}});
    auto f = Window("1", "");
    // Typed in only to show that loading the sales replaces the list and does not add to it.
    Product(*f, "P-1", "1", "3");
    Period("01.05.2024", "31.05.2024");
    driver_.Click(f->SalesBtn);
    // The typed product goes; B has two recipes and keeps none for the user to choose.
    EXPECT_EQ(Rows(*f), "A/1/7; B//1; ") << driver_.LastMessage();
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "RecName"), "Стол");

    // A sold article without a recipe is kept only when the user says so.
    Exec("DELETE FROM DBProd.Recepti WHERE IzdelieID = 'A'");
    // The first period answer was used up by the first click, so the second run needs its own.
    // With A's only recipe deleted, the question about keeping it appears and is answered No.
    Period("01.05.2024", "31.05.2024");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->SalesBtn);
    EXPECT_EQ(driver_.LastMessage(), "За A Стол няма рецепта. Желаете ли да остане в списъка?");
    EXPECT_EQ(Rows(*f), "B//1; ");
}

TEST_P(PlanPrint, OpenOrdersAddWhatIsStillToDeliverForTheLastCustomerChosen) {
    // Open quantity is ordered less delivered: in Z1, X gives 12 - 12 = 0 and Y gives 9 - 2 = 7.
    // Z2 leaves 3 Y for customer 42. Z3 falls in June, outside the period asked for, so its 50
    // would show at once if the dates were ignored.
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('41', 'Алфа'), ('42', 'Бета');"
         "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust) VALUES ('Z1', '2024-05-03', '41'), "
         "('Z2', '2024-05-20', '42'), ('Z3', '2024-06-02', '42');"
         "INSERT INTO DBSys.ZaiaveniKol (NDoc, St, ZKol, DKol) VALUES ('Z1', 'X', 12, 12), "
         "('Z1', 'Y', 9, 2), ('Z2', 'Y', 3, 0), ('Z3', 'Y', 50, 0)");
    auto f = Window("1", "");
    // The windows come in this order: period, customer, material. The material is left empty,
    // which does not keep Y out of the list.
    Period("01.05.2024", "31.05.2024");
    Code("TNDostForm", "NIzpE", "41");
    Code("TMaterialForm", "Edit1", "");
    driver_.Click(f->OrdersBtn);
    // X is delivered; Y, new, takes its first recipe.
    EXPECT_EQ(Rows(*f), "Y/1/7; ") << driver_.LastMessage();

    // Back from the material to the customer: only the customer answered then counts; a product
    // already listed adds its open quantity and keeps its recipe.
    auto g = Window("1", "");
    Product(*g, "P-1", "1", "5");
    // Opens a new row; without it Y would be typed over P-1.
    g->MTb1.Append();
    Product(*g, "Y", "2", "1");
    Period("01.05.2024", "31.05.2024");
    Code("TNDostForm", "NIzpE", "41");
    // BackBtn returns to the customer window, so both the customer and the material are answered a
    // second time.
    Code("TMaterialForm", "Edit1", "", "BackBtn");
    Code("TNDostForm", "NIzpE", "42");
    Code("TMaterialForm", "Edit1", "");
    driver_.Click(g->OrdersBtn);
    // Y had 1 and gains customer 42's 3, giving 4 with its recipe 2 kept. Had customer 41 counted
    // too, it would be 11. P-1 is in no order and stays at 5.
    EXPECT_EQ(Rows(*g), "P-1/1/5; Y/2/4; ") << driver_.LastMessage();

    // Exit at the material step leaves the list as it was.
    Period("01.05.2024", "31.05.2024");
    Code("TNDostForm", "NIzpE", "");
    Code("TMaterialForm", "Edit1", "", "BitBtn2");
    driver_.Click(g->OrdersBtn);
    EXPECT_EQ(Rows(*g), "P-1/1/5; Y/2/4; ");
}

// Needs no firm or window, so it is a plain test. With splitting on, the cut is at the last dot
// (A.B.Z3 gives A.B), and only a suffix starting with Z names a recipe: B.7 loses its suffix but
// gets none. With splitting off, the article stays whole.
TEST(PlanOrderProduct, SplitArticlesNameTheProductAndItsRecipe) {
    const struct {
        const char* Article;
        bool Split;
        const char* Code;
        const char* Recipe;
    } cases[] = {{"B.Z12", true, "B", "12"},
                 {"B.7", true, "B", ""},
                 {"B", true, "B", ""},
                 {"B.Z12", false, "B.Z12", ""},
                 {"A.B.Z3", true, "A.B", "3"}};
    for (const auto& c : cases) {
        // Declared inside the loop, so each case starts with empty results and cannot pass on what
        // the case before left.
        std::string code, recipe;
        PlanOrderProduct(c.Article, c.Split, code, recipe);
        EXPECT_EQ(code + "|" + recipe, std::string(c.Code) + "|" + c.Recipe) << c.Article;
    }
}

// P-1 needs 6 M-1 and 4 M-2. M-1 is covered, at 12.5 / 10 = 1.25 each; M-2 has just 1 in stock,
// worth 2, so its line can only move that one.
TEST_P(PlanPrint, TheTransferTakesTheNeedOrWhatTheStockHoldsAtItsAveragePrice) {
    Stock("M-1", 10, 12.5);
    Stock("M-2", 1, 2);
    auto f = Window("", "");
    // Nothing calculated: nothing to move.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->TransferBtn);
    EXPECT_EQ(driver_.LastMessage(), "Липсват материали за преместване!");

    Product(*f, "P-1", "1", "1");
    driver_.Click(f->IzdBtn);
    // The empty materials warehouse is asked; M-2's shortage answered Yes.
    driver_.OnModal("InputForm", [this](ui::Form& box) {
        // Stands in for the warehouse left empty in the plan window; the transfer window must then
        // show 1 as the source.
        driver_.SetText(*box.FindControl("Value"), "1");
        driver_.Click(*box.FindControl("OKBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f->TransferBtn);
    EXPECT_EQ(driver_.LastMessage(), "Недостиг на материали!\r\nМатериал:M-2 - Лепило\r\n"
                                     "Наличното кол-во:1.000\r\nНеобходимо кол-во:4.000\r\n"
                                     "Желаете ли да намалите количеството до наличното?");
    warehouse::TPrem_form* t = nullptr;
    // The transfer window is not modal, so no handler catches it. It is looked up among the plan
    // window's components and stays open beside it for the checks below.
    for (int i = 0; i < f->ComponentCount() && !t; ++i)
        t = dynamic_cast<warehouse::TPrem_form*>(f->Components(i));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Tag(), 301);
    EXPECT_EQ(t->DataSch.Text(), "14.03.2024");
    EXPECT_EQ(t->FromSKL.Text(), "1");
    std::string lines;
    // Each line is built as material, quantity, value and AN1. M-1 moves its full need, 6 × 1.25 =
    // 7.50, and M-2 the reduced 1 at 2.00.
    for (t->TempCDS->First(); !t->TempCDS->Eof(); t->TempCDS->Next())
        lines += t->TempCDS->FieldByName("MatNo").AsString() + " " +
                 core::FormatFloat("0.000", t->TempCDS->FieldByName("Amount").AsFloat()) + " " +
                 core::FormatFloat("0.00", t->TempCDS->FieldByName("Value").AsFloat()) + " " +
                 t->TempCDS->FieldByName("AN1").AsString() + "; ";
    EXPECT_EQ(lines, "M-1 6.000 7.50 1; M-2 1.000 2.00 1; ");

    // A material without stock offers a replacement: Yes opens the line entry.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES ('M-3', 'Винт', '1', "
         "'302');"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
         "('Q-1', '1', 1, 'Кутия');"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
         "Need_KolBrutto) VALUES ('Q-1', '1', 1, 1, 'M-3', 2)");
    // A fresh window, so that P-1 and its calculated needs play no part. Q-1 needs 2 M-3, of which
    // there is no stock.
    auto g = Window("1", "");
    Product(*g, "Q-1", "1", "1");
    driver_.Click(g->IzdBtn);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    // Set only from inside the handler, so it proves that the line entry window really opened.
    // Escape then closes it without entering a replacement.
    bool entry = false;
    driver_.OnModal("PremFormRed", [&](ui::Form& form) {
        entry = true;
        driver_.PressKey(form, ui::VK_ESCAPE);
    });
    driver_.Click(g->TransferBtn);
    EXPECT_TRUE(entry);
    EXPECT_NE(driver_.LastMessage().find("Желаете ли да замените този материал ?"),
              std::string::npos);
}

// T-1 gives two material rows, M-1 and M-2; the semi-product S-1 is not among the rows of DBGrid2,
// so the sheet must hold 1 + 2 = 3 rows.
TEST_P(PlanPrint, TheExportHasOneHeaderRowAndOneRowPerMaterial) {
    auto f = Window("1", "2");
    Product(*f, "T-1", "1", "12");
    driver_.Click(f->IzdBtn);
    ASSERT_EQ(f->DBGrid2.RowCount(), 2);
    const std::string path = dir_.File("plan.xlsx");
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    // Answers the question about opening the finished file, which would otherwise start another
    // program during the test.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->ExportBtn);
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel ?");
    // An xlsx file is a zip archive: the rows are in the sheet's XML, while the cell texts are
    // looked for in the shared strings.
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    EXPECT_NE(reporttest::ZipEntry(path, "xl/workbook.xml").find("Пелва - Предварителен план"),
              std::string::npos);
    std::size_t rows = 0;
    // Counts the opening tags of rows; the space after the name keeps out longer tag names that
    // begin the same way.
    for (std::size_t at = sheet.find("<row "); at != std::string::npos;
         at = sheet.find("<row ", at + 1))
        ++rows;
    EXPECT_EQ(rows, 3u);
    for (const char* t : {"№ Материал", "Необходимо кол-во", "Ст. недостиг", "Дъска", "Лепило"})
        EXPECT_NE(strings.find(t), std::string::npos) << t;
}

// A wholly empty list is valid, but once there is a comma each side must hold something. Spaces
// around an item are accepted, while an item made only of spaces, as in "1, ,2", counts as empty.
TEST(NeedsWarehouseList, AnEmptyItemBetweenCommasIsRefused) {
    for (const char* ok : {"", "1", "1,2", " 1 , 2 "})
        EXPECT_TRUE(NeedsWarehouseListValid(ok)) << ok;
    for (const char* bad : {"1,,2", "1,", ",1", ",", "1, ,2"})
        EXPECT_FALSE(NeedsWarehouseListValid(bad)) << bad;
}

// The procedure runs as one chain of modal windows, so every answer is queued before it starts.
// Answers for the same window are used in the order given: the refused value first, then the one
// that lets the chain go on.
TEST_P(PlanPrint, TheNeedsPlanRefusesABadWarehouseListAndPrintsTheNeedsAgainstStock) {
    Stock("M-1", 4, 5);
    const auto ok = driver_.PressButton("BitBtn1");
    Code("TMaterialForm", "Edit1", "T-1");
    Code("TUniBoxForm", "Edit1", "1");
    // A quantity that is no positive number is asked again.
    Code("TFormNumber", "NomT", "-3", "OkBtn");
    Code("TFormNumber", "NomT", "8", "OkBtn");
    Code("TFormData", "kasData", "14.03.2024");
    // The first list has an empty item and is refused, so the same window comes again for "1,2".
    // The third answer, left empty, serves a further InputForm; the printed filter names only 1,2.
    Code("InputForm", "Value", "1,,2", "OKBtn");
    Code("InputForm", "Value", "1,2", "OKBtn");
    Code("InputForm", "Value", "", "OKBtn");
    Code("TFVidCena", "Edit", "2");
    driver_.OnModal("TStojnKolForm", ok);
    // Level 1 offers S-1 (2 a batch of 4, for 8: 4); its recipe chosen.
    driver_.OnModal("ProdPlanNivo_Frm", [this](ui::Form& form) {
        auto& e = static_cast<TProdPlanNivo_Frm&>(form);
        EXPECT_EQ(e.Pan.Caption(), "Полуфабрикати на 1-во ниво");
        EXPECT_EQ(e.RCap.Caption(), "(За 8 брой  T-1 - Маса)");
        // Recipe 1 for S-1 is what brings M-2 into the needs: 4 S-1 at 0.5 each make 2.
        driver_.SetText(e.DefRec, "1");
        driver_.Click(e.NextBtn);
    });
    reporting::InstallPreviewWindow();
    // The three catches are filled in the order the previews open: quantities, values, then
    // semi-products.
    testkit::PreviewPages recap, valued, semis;
    testkit::CatchPreviewPages(driver_, recap);
    testkit::CatchPreviewPages(driver_, valued);
    testkit::CatchPreviewPages(driver_, semis);
    const features::FeatureRow* row = features::FeatureTable::Builtin().Find(3, 333, 3330);
    ASSERT_NE(row, nullptr);
    // Registration has to come before the lookup by the row's target, or no procedure would be
    // found.
    RegisterMaterialNeedsPlan();
    const auto* run = features::FindFeatureProcedure(row->Target);
    ASSERT_NE(run, nullptr);
    features::FeatureCall call;
    call.Row = row;
    (*run)(call);
    // Nothing left in the queue means that each window expected above did open, the repeated
    // questions included.
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // LastMessage gives just one text, while the two refusals come at different steps, so all the
    // messages are searched.
    std::vector<std::string> shown;
    for (const auto& m : driver_.Messages())
        shown.push_back(m.Text);
    for (const char* t : {"Некоректно въведено количество!", "Некоректно въведени складове!!!"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), t), shown.end()) << t;
    // Stops here if a preview was not caught, since the checks below dereference all three.
    ASSERT_TRUE(recap && valued && semis) << driver_.LastMessage();
    for (const auto* pages : {&recap, &valued, &semis})
        EXPECT_EQ(testkit::LayoutOverlaps(**pages), std::vector<std::string>{});
    EXPECT_EQ(testkit::PrintedTexts(recap, "KolL"),
              std::vector<std::string>{"За произвеждането на 8 брой   T-1 - Маса"});
    EXPECT_EQ(testkit::PrintedTexts(recap, "FiltL"),
              std::vector<std::string>{"Филтри за наличностите -  материални складове(1,2)"});
    // M-1: 3 a batch of 4, for 8: 6, 4 in stock, 2 short; M-2 from S-1: 0.5 × 4.
    EXPECT_EQ(testkit::PrintedRows(recap, {"ID", "Kol", "NalMat", "Nedost"}),
              (std::vector<std::string>{"M-1|6.000|4.000|2.000", "M-2|2.000|0.000|2.000",
                                        "S-1|4.000|0.000|4.000"}));
    EXPECT_EQ(testkit::PrintedTexts(recap, "KindL"),
              (std::vector<std::string>{"Необходими материали", "В това число полуфабрикати"}));
    EXPECT_EQ(testkit::PrintedTexts(valued, "FiltL"),
              std::vector<std::string>{"По ценова листа №2 - Основна"});
    // The quantities times list 2's prices: M-1 6 × 1.50 = 9.00 with 2 short at 3.00, and M-2 2 ×
    // 2.00 = 4.00, all of it short. S-1 has no price in the list, so both its values are 0.00.
    EXPECT_EQ(testkit::PrintedRows(valued, {"ID", "Stoinost", "StNed"}),
              (std::vector<std::string>{"M-1|9.00|3.00", "M-2|4.00|4.00", "S-1|0.00|0.00"}));
    EXPECT_EQ(testkit::PrintedTexts(valued, "TotalL"),
              (std::vector<std::string>{"Общо за материали", "Общо за полуфабрикати"}));
    EXPECT_EQ(testkit::PrintedRows(semis, {"ID", "Recepta", "NKol"}),
              std::vector<std::string>{"S-1|1 - Плот|4.000"});
}

// Runs the TEST_P cases in both modes; the plain TEST cases above take no mode and run once.
PELVA_BOTH_MODES(PlanPrint);

} // namespace preliminary_plan_print_test
} // namespace production
