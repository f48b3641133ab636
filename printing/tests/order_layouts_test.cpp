// The layouts of customer orders and protocols over the print tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/OrderLayouts.h"
#include "printing/tests/LayoutFixture.h"

namespace printing {
namespace order_layouts_test {

using layouttest::PrintRow;

// Layouts that read the print tables get their extra columns by ALTER TABLE, which has to happen
// before OpenPrintTables.
class OrderLayouts : public layouttest::LayoutTest {
protected:
    // Rows with the shortage column of the orders.
    const PrintJobTables& OrderJob(std::vector<PrintRow> rows) {
        // The tables that Job makes have no Razl column, so it is added here. Row 1 gets 1 x 0.5 =
        // 0.50 and row 2 gets 1.00.
        const PrintJobTables& job = Job(rows);
        auto& db = common::WorkSession().Db();
        db.Execute("ALTER TABLE temp.\"" + job.RowsTable() + "\" ADD COLUMN Razl REAL");
        db.Execute("UPDATE temp.\"" + job.RowsTable() + "\" SET Razl = No * 0.5");
        return job;
    }
    // Joins all pages of the current preview, so a text is found whichever page it is on. preview_
    // must be set.
    std::string PdfText(const std::string& name) {
        std::string all;
        for (const std::string& p : PdfPages(*preview_, name))
            all += p;
        return all;
    }
};

// Occurrences of what in text.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" occurs
    // twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST_P(OrderLayouts, TheZuqOrderPrintsItsRowsAndTotals) {
    std::vector<PrintRow> rows = Goods(2);
    // The first row keeps the sum of 10 that Goods gives it, so the rows add up to 40.00 and the
    // total is 40 x 1.2 = 48.00. The discount total of 3 comes from this row alone.
    rows[1].Suma = 30;
    rows[1].SumBezDDS = 30;
    rows[1].Ots = 3;
    const PrintJobTables& job = OrderJob(rows);
    auto l = ui::MakeForm<TZUQZaiavka>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    ASSERT_EQ(preview_->PageCount(), 1);
    EXPECT_EQ(Texts(*preview_, 0, "Text"), (std::vector<std::string>{"Артикул 1", "Артикул 2"}));
    EXPECT_EQ(Texts(*preview_, 0, "Razl"), (std::vector<std::string>{"0.50", "1.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "sum"), std::vector<std::string>{"40.00"});
    EXPECT_EQ(Texts(*preview_, 0, "Total"), std::vector<std::string>{"48.00"});
    EXPECT_EQ(Texts(*preview_, 0, "OtsTotal"), std::vector<std::string>{"3"});
    // The 120 differs from both row totals, so this field does not show a sum of the rows.
    EXPECT_EQ(Texts(*preview_, 0, "HAll"), std::vector<std::string>{"120"});
    const std::string pdf = PdfText("zuq");
    for (const char* t :
         {"ПОЛУЧАТЕЛ", "ИЗПЪЛНИТЕЛ", "ЕИК по БУЛСТАТ", "Недостиг", "Клиент ООД", "СУМА ЗА ПЛАЩАНЕ"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;
    KeepPng(*preview_, "TZUQZaiavka");
}

TEST_P(OrderLayouts, TheCurrencyProtocolPrintsTheSameTotalsAsItsPreview) {
    std::vector<PrintRow> rows = Goods(3);
    // The second row keeps quantity 1 and sum 10, so the totals are 2 + 1 + 1.5 = 4.50 and 25.5 +
    // 10 + 100 = 135.50.
    rows[0].Kol1 = 2;
    rows[0].Suma = 25.5;
    rows[2].Kol1 = 1.5;
    rows[2].Suma = 100;
    const PrintJobTables& job = Job(rows);
    auto l = ui::MakeForm<TFmprotValRep>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    // The totals are looked for on the last page, wherever the rows end.
    const int last = preview_->PageCount() - 1;
    EXPECT_EQ(Texts(*preview_, 0, "Nom"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Texts(*preview_, last, "KolSUm"), std::vector<std::string>{"4.50"});
    EXPECT_EQ(Texts(*preview_, last, "SumCap"), std::vector<std::string>{"135.50"});
    // The print is a second run over the same rows.
    const auto printed = l->QRep.Prepare();
    EXPECT_EQ(Texts(*printed, printed->PageCount() - 1, "KolSUm"),
              std::vector<std::string>{"4.50"});
    EXPECT_EQ(Texts(*printed, printed->PageCount() - 1, "SumCap"),
              std::vector<std::string>{"135.50"});
    EXPECT_DOUBLE_EQ(l->SUM, 135.5);
}

TEST_P(OrderLayouts, TheSabreluOrderShowsTheUnitWeightWhenAsked) {
    // Only the first product, 1001, gets a catalogue entry with a weight.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Teglo) VALUES ('1001', 'Кашон', '0.75')");
    const PrintJobTables& job = OrderJob(Goods(2));
    auto& db = common::WorkSession().Db();
    // The row number makes the values differ by row: ALT1 and D1 for the first, ALT2 and D2 for
    // the second.
    db.Execute("UPDATE temp.\"" + job.RowsTable() +
               "\" SET DostKod = 'ALT' || No, "
               "Partida = 'D' || No");
    for (bool weight : {false, true}) {
        SCOPED_TRACE(weight);
        auto l = ui::MakeForm<TSabreluZaiavka>();
        // Set before the tables are opened, on a new form for each pass, so the first pass leaves
        // nothing behind for the second.
        l->ShowTegloFl = weight;
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_EQ(Texts(*preview_, 0, "DostKod"), (std::vector<std::string>{"ALT1", "ALT2"}));
        EXPECT_EQ(Texts(*preview_, 0, "Partida"), (std::vector<std::string>{"D1", "D2"}));
        // The sum adds the rows, 10 + 10, whereas All shows 120.00, which is not their sum.
        EXPECT_EQ(Texts(*preview_, 0, "sum"), std::vector<std::string>{"20.00"});
        EXPECT_EQ(Texts(*preview_, 0, "All"), std::vector<std::string>{"120.00"});
        EXPECT_TRUE(preview_->FindItems(0, "Total").empty());
        // The second product is not in the catalogue: it keeps the weight shown before.
        EXPECT_EQ(Texts(*preview_, 0, "Teglo"),
                  weight ? (std::vector<std::string>{"0.75", "0.75"}) : std::vector<std::string>{});
    }
}

TEST_P(OrderLayouts, TheNuskInvoicePrintsBothUnitsAndTheDocumentDiscount) {
    std::vector<PrintRow> rows = Goods(2);
    // The factor printed is the first quantity over the second: 12 / 2 = 6.00 here, and 1 / 1 =
    // 1.00 in the row left as it was.
    rows[0].Kol1 = 12;
    rows[0].Kol2 = 2;
    rows[0].Ots = 1.5;
    rows[1].Ots = 0.5;
    const PrintJobTables& job = Job(rows);
    auto& db = common::WorkSession().Db();
    // The head table lacks these two columns. PONo is there already, so it is only updated.
    for (const char* col : {"SrNum TEXT", "OtsPrc REAL"})
        db.Execute("ALTER TABLE temp.\"" + job.HeadTable() + "\" ADD COLUMN " + col);
    db.Execute("UPDATE temp.\"" + job.HeadTable() +
               "\" SET OtsPrc = 5, SrNum = 'СР-7', "
               "PONo = 'П-31'");
    auto l = ui::MakeForm<TNuskFaktFm>();
    l->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "koef"), (std::vector<std::string>{"6.00", "1.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "Kol2"), (std::vector<std::string>{"2.00", "1.00"}));
    EXPECT_EQ(Texts(*preview_, 0, "BezOts"), std::vector<std::string>{"20.00"});
    // The percentage is read from the head and not worked out: the row discounts, 1.5 + 0.5 = 2.00
    // on 20.00, would make 10 percent.
    EXPECT_EQ(Texts(*preview_, 0, "DocOtsPrc"), std::vector<std::string>{"5.00"});
    EXPECT_EQ(Texts(*preview_, 0, "OtsSt"), std::vector<std::string>{"2.00"});
    EXPECT_EQ(Texts(*preview_, 0, "SrNum"), std::vector<std::string>{"СР-7"});
    EXPECT_EQ(Texts(*preview_, 0, "PoNO"), std::vector<std::string>{"П-31"});
    EXPECT_TRUE(preview_->FindItems(0, "UnitsNote").empty());
}

TEST_P(OrderLayouts, TheEInvoiceProtocolListsTheExportedInvoicesAndTheirSum) {
    auto l = ui::MakeForm<TPrnEFakturaProt_Frm>();
    // This layout has no print tables. CreateRows has to come first, as the loop below appends
    // straight to RCDS.
    l->CreateRows();
    struct Exported {
        const char* No;
        const char* Client;
        double Sum;
    };
    int n = 0;
    for (const Exported& x :
         {Exported{"0000000101", "Алфа ООД", 1234.5}, Exported{"0000000102", "Бета ЕООД", 10}}) {
        l->RCDS.Append();
        // n is raised before use, so the rows are numbered 1 and 2.
        l->RCDS.FieldByName("Rnum").SetValue(++n);
        l->RCDS.FieldByName("NFakt").SetValue(std::string(x.No));
        l->RCDS.FieldByName("OtData").SetValue(std::string("01.12.2026"));
        l->RCDS.FieldByName("CustID").SetValue(std::string("100"));
        l->RCDS.FieldByName("CustName").SetValue(std::string(x.Client));
        l->RCDS.FieldByName("Suma").SetValue(x.Sum);
        l->RCDS.FieldByName("ExpDate").SetValue(std::string("15.12.2026"));
        l->RCDS.Post();
    }
    // Captions are set by the caller before the preview; the rows do not carry this number.
    l->PrNom.SetCaption("7");
    ASSERT_TRUE(l->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "CustName"), (std::vector<std::string>{"Алфа ООД", "Бета ЕООД"}));
    EXPECT_EQ(Texts(*preview_, 0, "Suma"), (std::vector<std::string>{"1 234.50", "10.00"}));
    // 1234.5 + 10 = 1244.5, printed with a space between the thousands.
    EXPECT_EQ(Texts(*preview_, 0, "SumTotal"), std::vector<std::string>{"1 244.50"});
    const std::string pdf = PdfText("eprot");
    for (const char* t : {"Номер фактура", "Име на клиента", "Съставител:"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;
}

TEST_P(OrderLayouts, TheProtocolsNumberTheirRows) {
    const PrintJobTables& job = Job(Goods(3));
    auto ext = ui::MakeForm<TProtExtendFrm>();
    ext->OpenPrintTables(job.HeadTable(), job.RowsTable());
    ASSERT_TRUE(ext->PreviewDocument());
    // The numbers 1 to 3 are given to the rows in the order they print.
    EXPECT_EQ(Texts(*preview_, 0, "Nom"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Texts(*preview_, 0, "Nm1"), std::vector<std::string>{"Клиент ООД"});
    const std::string pdf = PdfText("prot_extend");
    for (const char* t : {"Фабр. №", "Гар. карта №", "Банков код / банкова сметка"})
        EXPECT_NE(pdf.find(t), std::string::npos) << t;

    auto beck = ui::MakeForm<TFmprotBeck>();
    // This form is filled through its own data sets and not from the print tables, so the head and
    // the row fields have to be set up here.
    MakeHead(beck->CDSHead);
    data::MemTable& r = beck->CDSRow;
    for (const char* f : {"Id", "Text", "Mrka", "protocol"})
        r.AddFieldDef(f, data::FieldType::String, 60);
    for (const char* f : {"Kol", "EdCena", "Suma"})
        r.AddFieldDef(f, data::FieldType::Float);
    // The fields are defined first; the set is then created from them and can take rows.
    r.CreateDataSet();
    for (int i = 1; i <= 2; ++i) {
        r.Append();
        r.FieldByName("Id").SetValue(std::to_string(i));
        r.FieldByName("Text").SetValue("Услуга " + std::to_string(i));
        r.FieldByName("protocol").SetValue("П" + std::to_string(i));
        // The quantities are 1.5 and 3 and the sums 10 and 20, which gives the totals 4.5 and 30.
        // These print without trailing zeros. EdCena is left without a value.
        r.FieldByName("Kol").SetValue(1.5 * i);
        r.FieldByName("Suma").SetValue(10.0 * i);
        r.Post();
    }
    ASSERT_TRUE(beck->PreviewDocument());
    EXPECT_EQ(Texts(*preview_, 0, "Rnom"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Texts(*preview_, 0, "protocol"), (std::vector<std::string>{"П1", "П2"}));
    EXPECT_EQ(Texts(*preview_, 0, "KolTotal"), std::vector<std::string>{"4.5"});
    EXPECT_EQ(Texts(*preview_, 0, "SumTotal"), std::vector<std::string>{"30"});
    EXPECT_NE(PdfText("prot_beck").find("BIC / IBAN"), std::string::npos);
}

TEST_P(OrderLayouts, ThePackingListRepeatsItsTitleOnlyWithANewPagePerPackage) {
    const PrintJobTables& job = Job(Goods(4));
    auto& db = common::WorkSession().Db();
    // The column is only added; its value stays null in the head.
    db.Execute("ALTER TABLE temp.\"" + job.HeadTable() + "\" ADD COLUMN NoDocK TEXT");
    // Rows 1 and 2 go into package P1, rows 3 and 4 into P2, so there is one change of package.
    db.Execute("UPDATE temp.\"" + job.RowsTable() +
               "\" SET SKod = CASE WHEN No < 3 THEN 'P1' "
               "ELSE 'P2' END");
    for (bool newPage : {false, true}) {
        SCOPED_TRACE(newPage);
        auto l = ui::MakeForm<TPrn_PackList>();
        l->OpenPrintTables(job.HeadTable(), job.RowsTable());
        // Set after the tables are opened and before the preview, which is where the page breaks
        // are decided.
        l->PackNum.SetForceNewPage(newPage);
        ASSERT_TRUE(l->PreviewDocument());
        EXPECT_EQ(Texts(*preview_, 0, "SKod").front(), "P1");
        const auto pages = PdfPages(*preview_, newPage ? "pack_pages" : "pack");
        if (!newPage) {
            std::string all;
            for (const std::string& p : pages)
                all += p;
            // Without a new page per package both packages share one page, and the title stands
            // once although there are two groups.
            EXPECT_EQ(Count(all, "Опаковачен списък"), 1);
            EXPECT_EQ(preview_->PageCount(), 1);
        } else {
            // Two packages give two pages. The count is checked page by page, because a total of 2
            // could also mean both titles on one page.
            ASSERT_EQ(pages.size(), 2u);
            for (const std::string& p : pages)
                EXPECT_EQ(Count(p, "Опаковачен списък"), 1);
            EXPECT_NE(pages[1].find("P2"), std::string::npos);
        }
    }
}

PELVA_BOTH_MODES(OrderLayouts);

} // namespace order_layouts_test
} // namespace printing
