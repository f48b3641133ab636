// The English documents: the export templates rendered over small print tables and exported to
// PDF from the template preview, the English invoice over the job's print tables, the dispatch
// note's lines from packing lists (fixtures in place of the packing lists of the firm) and the
// order confirmation's variables.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/data/Table.h"
#include "platform/ui/TestDriver.h"
#include "printing/EnglishDocuments.h"
#include "printing/ExportTemplates.h"
#include "printing/tests/LayoutFixture.h"
#include "printing/tests/PostedDocumentFixture.h"
#include "reporting/TPreviewFR_form.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace printing::layouttest {
namespace english_documents_test {

// Header values of n items joined by "@@", item i set where given.
std::string Items(int n, std::map<int, std::string> set = {}) {
    // Items are counted from 0 and n items take n - 1 separators: Items(3, {{1, "x"}}) gives
    // "@@x@@". A key of n or more is never reached and is dropped silently, so n must exceed the
    // highest position used.
    std::string s;
    for (int i = 0; i < n; ++i) {
        if (i)
            s += "@@";
        // The count test keeps operator[] from adding blank entries to the map for positions that
        // were not given.
        s += set.count(i) ? set[i] : "";
    }
    return s;
}

std::string Var(const TemplateVariables& v, const std::string& name) {
    // The first entry of that name wins. A missing name gives "<unset>", which a test can tell
    // apart from a variable that is present but blank.
    for (const auto& [n, value] : v)
        if (n == name)
            return value;
    return "<unset>";
}

// The fixture keeps two kinds of preview apart: templates_, pages_ and pdfText_ belong to the
// export template window, while the inherited previews_ and preview_ are what the tests read for
// the English invoice.
class EnglishDocuments : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        common::CurrentSession().Nastr_4_802_700_5 = "BGN";
    }
    void TearDown() override {
        // Settings switched on by the tests are blanked here so that none carries over to the next
        // one. A test that sets another setting has to add it to this list.
        for (auto [a, b, c, d] : std::initializer_list<std::array<int, 4>>{
                 {1, 703, 789, 960}, {1, 703, 789, 969}, {1, 703, 789, 4037}, {4, 702, 755, 99}})
            common::SetNastr(a, b, c, d, "");
        LayoutTest::TearDown();
    }

    // The head with the fields the English documents read, and the rows.
    const PrintJobTables& EnglishJob(const std::vector<PrintRow>& rows,
                                     std::map<std::string, std::string> set = {}) {
        // Builds one head record and the given rows, then lets job_ own the print tables made from
        // them. The returned reference holds only until the next call, which replaces job_.
        data::MemTable h, r;
        // Values are written by field name further down, so a name passed in set must also stand
        // in this list.
        for (const char* f :
             {"WidDoc", "NoDoc",   "DateDoc", "DataDost",     "Nm1",       "Addr1",     "DanN1",
              "Nm2",    "Addr2",   "DanN2",   "Bank1",        "BankCode1", "BankCode2", "NoCustK",
              "PONo",   "Creator", "SrokPl",  "PoluchilAddr", "Info",      "KolBrutto", "BrPaleti"})
            h.AddFieldDef(f, data::FieldType::String, 120);
        h.CreateDataSet();
        h.Append();
        std::map<std::string, std::string> values = {
            {"NoDoc", "0000000042"},
            {"DateDoc", "15.12.2026"},
            {"DataDost", "10.12.2026"},
            {"Nm1", "Müller GmbH"},
            {"Addr1", "Hauptstraße 1"},
            {"DanN1", "DE123456789"},
            {"DanN2", "BG200000000"},
            {"NoCustK", "77"},
            {"PONo", "4500!12"},
            {"Creator", "Мария Иванова"},
            {"SrokPl", "30 дни"},
            {"PoluchilAddr", "Lager 5"},
            {"BankCode2", "UNCRBGSF/BG80UNCR70001520000001"}};
        // The caller's values go over the defaults: {"PONo", "4500"} replaces "4500!12", and the
        // remaining defaults stay.
        for (const auto& [k, v] : set)
            values[k] = v;
        for (const auto& [k, v] : values)
            h.FieldByName(k).SetValue(v);
        h.Post();
        MakeRows(r, rows);
        job_ = std::make_unique<PrintJobTables>(common::WorkSession(), h, r, false);
        return *job_;
    }

    // The template shown over the job's tables, its pages kept and written as PDF from the
    // template preview; false when it did not show.
    bool Render(std::string_view text, const TemplateVariables& vars,
                data::MemTable* dispatch = nullptr) {
        // These tables live only until Render returns. That is enough because the preview is
        // modal: its handler stores the pages and the PDF text before ShowExportTemplate comes
        // back.
        data::Table head(common::WorkSession()), rows(common::WorkSession());
        head.SetDatabaseName("Temp");
        head.SetTableName(job_->HeadTable());
        head.Open();
        rows.SetDatabaseName("Temp");
        rows.SetTableName(job_->RowsTable());
        rows.Open();
        // The handler must be in place before the template is shown, since it is what closes the
        // window.
        WatchTemplate();
        report::LayoutDataSets sets{{"HeadTB", &head}, {"RPrn", &rows}};
        // A dispatch note binds its own lines as DBDisp in place of the job's rows; the head stays
        // the job's.
        if (dispatch)
            sets = {{"HeadTB", &head}, {"DBDisp", dispatch}};
        return ShowExportTemplate(text, sets, vars);
    }
    // The next template preview: its pages kept, its PDF read back, then closed.
    void WatchTemplate() {
        // One call serves one preview, so a test that expects two registers it twice. templates_
        // counts the previews and also numbers the files, giving template1.pdf and then
        // template2.pdf.
        driver_.OnModal("PreviewFR_form", [this](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            // The shared pointer keeps the pages alive after the click below has closed the form
            // that showed them.
            pages_ = w.frxPreview1.Model().Pages();
            const std::string pdf = dir_.File("template" + std::to_string(++templates_) + ".pdf");
            ASSERT_TRUE(w.ExportTo(reporting::TPreviewFR_form::Export::Pdf, pdf));
            pdfText_ = reporttest::PdfText(pdf);
            driver_.Click(w.BitBtn1);
        });
    }
    std::vector<std::string> Shown(const std::string& name, int page = 0) {
        // Pages are counted from 0. Without a preview the result is an empty list, so a comparison
        // fails with a message instead of reading through a null pointer.
        return pages_ ? Texts(*pages_, page, name) : std::vector<std::string>{};
    }
    // Searches the text of the latest template preview only; after two previews the first one's
    // text is gone.
    bool InPdf(const std::string& what) const { return pdfText_.find(what) != std::string::npos; }
    // The packing list P1 of customer 77, posted as document 615 with two packed rows.
    void PostPackingList();

    static PrintRow Row(int type, std::string id, std::string text, double kol = 1,
                        std::string dost = {}) {
        // Price and value stay at PrintRow's defaults, which print as 10.00000 and 10.00. The
        // value does not follow the quantity: 1234.5 pieces still show 10.00 EUR. The tests use
        // type 22 for goods, 23 for a service and 24 for a text row.
        PrintRow p;
        p.RowType = type;
        p.Id = std::move(id);
        p.Text = std::move(text);
        p.Kol1 = kol;
        p.DostKod = std::move(dost);
        return p;
    }

    std::shared_ptr<report::PreparedPages> pages_;
    std::string pdfText_;
    int templates_ = 0;
};

// The same job is rendered as document 610 and as 710, so every difference in captions and fields
// comes from the DocType variable alone.
TEST_P(EnglishDocuments, OrderConfirmationCaptionsFollowTheDocumentType) {
    EnglishJob({Row(22, "1001", "Болт", 1234.5), Row(24, "", "Бележка към поръчката")});
    struct Case {
        const char* docType;
        const char* title;
        const char* code;
        bool reference;
    } cases[] = {{"610", "Order Confirmation", "Customer Code:", true},
                 {"710", "Purchase Order", "Supplyer Code:", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.docType);
        ASSERT_TRUE(
            Render(OrderConfirmTemplate(),
                   {{"DocType", c.docType}, {"CreatorName", "@@"}, {"CurrencyName", "EUR"}}));
        EXPECT_TRUE(InPdf(c.title)) << pdfText_;
        EXPECT_EQ(Shown("CustCodeCap"), std::vector<std::string>{c.code});
        // For 710 the reference and the delivery address are missing from the page altogether, not
        // printed blank, hence the check on the number of items.
        EXPECT_EQ(Shown("PORef").size(), c.reference ? 1u : 0u);
        EXPECT_EQ(Shown("DeliveryAddr").size(), c.reference ? 1u : 0u);
        if (c.reference) {
            // The exclamation mark in the head's PONo separates two parts: "4500!12" prints as
            // "4500 / 12".
            EXPECT_EQ(Shown("PORef"), std::vector<std::string>{"4500 / 12"});
        }
        // "@@" stands for the document's creator; no delivery date gives the head's term.
        EXPECT_EQ(Shown("Contact"), std::vector<std::string>{"Мария Иванова"});
        EXPECT_EQ(Shown("DeliveryDateMemo"), std::vector<std::string>{"30 дни"});
        EXPECT_EQ(Shown("DeliveryCond"), std::vector<std::string>{"Delivery:"});
        // The text row prints no value; the goods row its value with the currency.
        EXPECT_EQ(Shown("RowValue"), std::vector<std::string>{"10.00 EUR"});
        // Rows come ordered by their article code: the text row first.
        EXPECT_EQ(Shown("RowKol"), (std::vector<std::string>{"1.000", "1 234.500"}));
        EXPECT_EQ(Shown("RowPrice"), (std::vector<std::string>{"10.00000", "10.00000"}));
        // Text rows add nothing to the total (their value is not printed).
        EXPECT_EQ(Shown("TotalValue"), std::vector<std::string>{"10.00 EUR"});
    }
}

// Here the variables are filled where the previous test left them out, and each one takes the
// place of the head's value: John Smith instead of the head's creator, 20.12.2026 instead of the
// term "30 дни".
TEST_P(EnglishDocuments, OrderConfirmationVariablesOverTheLaidOutTexts) {
    EnglishJob({Row(22, "1001", "Болт")}, {{"BankCode2", "UNCRBGSF"}, {"PONo", "4500"}});
    ASSERT_TRUE(Render(OrderConfirmTemplate(), {{"DocType", "610"},
                                                {"CreatorName", "John Smith"},
                                                {"DeliveryDate", "20.12.2026"},
                                                {"UslDost", "Delivery:  FCA Sofia"},
                                                {"PriceFormat", "%2.3n"},
                                                {"IBAN", "laid out IBAN"},
                                                {"PrintType", "Kuvant"}}));
    EXPECT_EQ(Shown("Contact"), std::vector<std::string>{"John Smith"});
    EXPECT_EQ(Shown("DeliveryDateMemo"), std::vector<std::string>{"20.12.2026"});
    EXPECT_EQ(Shown("DeliveryCond"), std::vector<std::string>{"Delivery:  FCA Sofia"});
    EXPECT_EQ(Shown("PORef"), std::vector<std::string>{"4500"});
    // PriceFormat sets the decimals: with "%2.3n" the price prints as 10.000, without the variable
    // as 10.00000.
    EXPECT_EQ(Shown("RowPrice"), std::vector<std::string>{"10.000"});
    // Without "/" in BankCode2 the bank fields keep their laid-out texts.
    EXPECT_EQ(Shown("IBANMemo"), std::vector<std::string>{"laid out IBAN"});
    // The field is on the page but blank, as neither the head nor a variable supplies a BIC.
    EXPECT_EQ(Shown("BICMemo"), std::vector<std::string>{""});
    // PrintType picks the logo, and the other one must not be on the page at all.
    EXPECT_EQ(pages_->FindItems(0, "Kuvant_Logo").size(), 1u);
    EXPECT_TRUE(pages_->FindItems(0, "Dunovarta_Logo").empty());
    EXPECT_TRUE(InPdf("FCA Sofia")) << pdfText_;
    KeepPng(*pages_, "frxOrderConfirm");
}

TEST_P(EnglishDocuments, InvoiceRowsByPrintKind) {
    EnglishJob({Row(22, "1001", "Bolt", 2, "D1"), Row(23, "U1", "Service", 1, "D2"),
                Row(24, "", "Auto text"), Row(24, "", "Ръчен текст")});
    // The manual text row is marked in its lot field.
    data::Table rows(common::WorkSession());
    // Row does not fill Partida, so the mark is written straight into the job's stored rows. The
    // table is closed again before Render opens its own on the same data.
    rows.SetDatabaseName("Temp");
    rows.SetTableName(job_->RowsTable());
    rows.Open();
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.FieldByName("Text").AsString() == "Ръчен текст") {
            rows.Edit();
            rows.FieldByName("Partida").SetValue(std::string("_MANUAL"));
            rows.Post();
        }
    rows.Close();
    const TemplateVariables common = {{"DocType", "Invoice No./Date"},
                                      {"CurrencyName", "EUR"},
                                      {"KolNetto", "100 KG"},
                                      {"KolBrutto", "120 KG"},
                                      {"IBAN", ""}};
    // Each kind works on its own copy of the common variables, so the second render does not
    // inherit the first one's PrnKind.
    auto with = [&](const char* kind) {
        TemplateVariables v = common;
        v.emplace_back("PrnKind", kind);
        return v;
    };
    // Kind "R" leaves out the automatic text row and keeps the one marked _MANUAL. Goods print as
    // code, text and DostKod, "1001 Bolt D1", while the service row drops its code U1 and prints
    // "Service D2".
    ASSERT_TRUE(Render(InvoiceTemplate(), with("R")));
    EXPECT_EQ(Shown("RowText"),
              (std::vector<std::string>{"Ръчен текст", "1001 Bolt D1", "Service D2"}));
    EXPECT_EQ(Shown("RowValue").size(), 2u); // text rows show their text only
    // Only goods and services count: 2 + 1 = 3. Both text rows have the default quantity 1 and
    // would make it 5.
    EXPECT_EQ(Shown("TotalKol"), std::vector<std::string>{"3.000"});
    EXPECT_EQ(Shown("NettoMemo"), std::vector<std::string>{"100 KG"});
    EXPECT_TRUE(InPdf("Page No.: 1 / 1")) << pdfText_;
    EXPECT_TRUE(InPdf("THE GOODS ARE OF BULGARIAN ORIGIN"));
    // The head's BankCode2 is split at the slash: the part before it prints as the BIC, the part
    // after it as the IBAN.
    EXPECT_EQ(Shown("IBANMemo"), std::vector<std::string>{"BG80UNCR70001520000001"});
    EXPECT_EQ(Shown("BICMemo"), std::vector<std::string>{"UNCRBGSF"});

    // Kind "USL" prints both text rows and drops the weights and the pallets, although the same
    // weight variables are passed.
    ASSERT_TRUE(Render(InvoiceTemplate(), with("USL")));
    EXPECT_EQ(Shown("RowText"),
              (std::vector<std::string>{"Auto text", "Ръчен текст", "1001 Bolt D1", "Service D2"}));
    EXPECT_FALSE(InPdf("Net weight:")) << pdfText_;
    EXPECT_FALSE(InPdf("120 KG"));
    EXPECT_TRUE(Shown("PalletsMemo").empty());
    KeepPng(*pages_, "frxInvoice");
}

TEST_P(EnglishDocuments, InvoiceOverTwoPagesCarriesTheCompactCaption) {
    std::vector<PrintRow> rows;
    // Forty goods rows are enough to spill onto a second page, which the ASSERT_GE below confirms
    // before page index 1 is read.
    for (int i = 1; i <= 40; ++i)
        rows.push_back(Row(22, std::to_string(1000 + i), "Article " + std::to_string(i)));
    EnglishJob(rows);
    ASSERT_TRUE(Render(InvoiceTemplate(), {{"DocType", "Invoice No./Date"}, {"PrnKind", "R"}}));
    ASSERT_GE(pages_->PageCount(), 2);
    EXPECT_EQ(Shown("DocTypeMemo", 0), std::vector<std::string>{"Invoice No./Date"});
    EXPECT_TRUE(Shown("CompactCaption", 0).empty());
    EXPECT_TRUE(Shown("DocTypeMemo", 1).empty());
    // The compact caption joins the DocType variable with the head's NoDoc and DateDoc. Index 1 is
    // the second page, printed as "2 / ".
    EXPECT_EQ(Shown("CompactCaption", 1),
              std::vector<std::string>{"Invoice No./Date 0000000042 / 15.12.2026"});
    EXPECT_TRUE(InPdf("Page No.: 2 / " + std::to_string(pages_->PageCount()))) << pdfText_;
}

// Two packing lists of the customer, and one that is not his.
struct PackListFixture {
    std::vector<std::string> asked;
    // The lookup lambda writes to asked through this, so the fixture object must outlive the
    // source it returns.
    DispatchSource Source() {
        DispatchSource s;
        s.FindPackList = [this](const std::string& n,
                                const std::string& c) -> std::optional<PackListRef> {
            // Recorded before the checks, so lookups that find nothing are seen too, as "X9/77".
            asked.push_back(n + "/" + c);
            if (c != "77" || (n != "P1" && n != "P2"))
                return std::nullopt;
            // Sar1 tells the two lists apart, 11 for P1 and 12 for P2, and PackedRows chooses its
            // rows by it.
            return PackListRef{"2026-12-10", n == "P1" ? 11 : 12, 1};
        };
        s.PackedRows = [](const PackListRef& l) {
            // Line 2 net, 3 gross, 7 quantity, 8 article, 9 position, 13 order, 18 internal
            // order, 29 the article's name.
            auto sud = [](const char* order, const char* pos, const char* net) {
                // Thirty items are the least that can hold position 29, the last one used.
                return Items(30, {{2, net},
                                  {3, "12.5"},
                                  {7, "40"},
                                  {8, "A1"},
                                  {9, pos},
                                  {13, order},
                                  {18, "Z-9"},
                                  {29, "Bolts M8"}});
            };
            // P1 gives its PO-B row first, so the test can see that the lines are sorted and not
            // merely copied in reading order.
            if (l.Sar1 == 11)
                return std::vector<std::string>{sud("PO-B", "1", "10"), sud("PO-A", "2", "11")};
            return std::vector<std::string>{sud("PO-A", "1", "9")};
        };
        s.UnitName = [](const std::string& a) { return a == "A1" ? "pcs" : ""; };
        return s;
    }
};

TEST_P(EnglishDocuments, DispatchNoteLinesFromThePackingLists) {
    PackListFixture fx;
    data::MemTable lines;
    // The numbers are separated by semicolons and a blank after one is dropped: " P2" is asked for
    // as "P2". X9 is not found and adds no line, but the lists before it still count.
    FillDispatchLines(lines, "P1; P2;X9", "77", fx.Source());
    EXPECT_EQ(fx.asked, (std::vector<std::string>{"P1/77", "P2/77", "X9/77"}));
    std::vector<std::string> got;
    for (lines.First(); !lines.Eof(); lines.Next())
        got.push_back(
            lines.FieldByName("PONum").AsString() + " " + lines.FieldByName("PackNom").AsString() +
            " " + lines.FieldByName("MatName").AsString() + " " +
            lines.FieldByName("MrName").AsString() + " " + lines.FieldByName("Netto").AsString());
    // PONum is the order, a dash and the position. The lines are ordered by it across the lists,
    // so the line of P2, "PO-A-1", comes before both lines of P1.
    EXPECT_EQ(got, (std::vector<std::string>{"PO-A-1 P2 A1 - Bolts M8 pcs 9",
                                             "PO-A-2 P1 A1 - Bolts M8 pcs 11",
                                             "PO-B-1 P1 A1 - Bolts M8 pcs 10"}));
    EnglishJob({Row(22, "1001", "Bolt")});
    ASSERT_TRUE(Render(DispatchTemplate(),
                       {{"DocType", "Dispatch note"}, {"CreatorName", "John Smith"}}, &lines));
    EXPECT_EQ(Shown("PONum"), (std::vector<std::string>{"PO-A-1", "PO-A-2", "PO-B-1"}));
    // The net weights of the lines: 9 + 11 + 10 = 30.
    EXPECT_EQ(Shown("TotalNetto"), std::vector<std::string>{"30.00"});
    // Each line counts as one pallet, whatever its quantity of 40.
    EXPECT_EQ(Shown("TotalPalet"), std::vector<std::string>{"3"});
    EXPECT_TRUE(InPdf("Dispatched by: John Smith")) << pdfText_;
    EXPECT_TRUE(InPdf("Dispatch note"));
    KeepPng(*pages_, "frxDispatch");
}

// A pallet row as the packing-list window writes it (its values by name, each line ended by CR
// LF) gives the dispatch line of those values.
TEST_P(EnglishDocuments, DispatchNoteReadsThePalletRowByItsNames) {
    namespace pl = warehouse::packing_list_rows;
    DispatchSource s;
    s.FindPackList = [](const std::string&, const std::string&) -> std::optional<PackListRef> {
        return PackListRef{"2026-12-10", 11, 1};
    };
    s.PackedRows = [](const PackListRef&) {
        // No item positions appear here: the writer places the values by name, so the test fails
        // if the writer and FillDispatchLines stop agreeing on where a value is kept.
        pl::PalletWriter w;
        w.SetPID("1").SetNetoText("10.5").SetBrutoText("12").SetKolText("40").SetMatId("A1.7");
        w.SetCallOff("3").SetPMIOrder("PO-9").SetCFOAnalysis("Z-4").SetMatName("Bolts M8");
        return std::vector<std::string>{w.Sud()};
    };
    s.UnitName = [](const std::string& a) { return a == "A1.7" ? "pcs" : ""; };
    data::MemTable lines;
    FillDispatchLines(lines, "P1", "77", s);
    lines.First();
    // The reads below need a current record, so an empty result stops the test here.
    ASSERT_FALSE(lines.Eof());
    // The call-off takes the place of the position: order PO-9 with call-off 3 gives "PO-9-3".
    EXPECT_EQ(lines.FieldByName("PONum").AsString(), "PO-9-3");
    // The article code is kept whole, with its ".7", both in the name and in the lookup of the
    // unit.
    EXPECT_EQ(lines.FieldByName("MatName").AsString(), "A1.7 - Bolts M8");
    EXPECT_EQ(lines.FieldByName("ZNum").AsString(), "Z-4");
    EXPECT_EQ(lines.FieldByName("MrName").AsString(), "pcs");
    EXPECT_EQ(lines.FieldByName("BBCount").AsFloat(), 40);
    EXPECT_EQ(lines.FieldByName("Netto").AsFloat(), 10.5);
    EXPECT_EQ(lines.FieldByName("Brutto").AsFloat(), 12);
}

TEST_P(EnglishDocuments, PackingListsAreFoundByBoundNumberAndCustomer) {
    Exec("CREATE TABLE IF NOT EXISTS DBPelva.F_PackList (NDoc VARCHAR(20), Cust INTEGER, DData "
         "DATE, "
         "Sar1 INTEGER, Sar2 INTEGER, ZNum VARCHAR(20))");
    // The number P1 exists for customers 77 and 78, so only a search by both can return Sar1 11
    // and not 21.
    Exec("INSERT INTO DBPelva.F_PackList VALUES ('P1', 77, '2026-12-10', 11, 1, 'Z1'), "
         "('P1', 78, '2026-12-11', 21, 1, 'Z2')");
    const DispatchSource s = ServerDispatchSource();
    const auto found = s.FindPackList("P1", "77");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Sar1, 11);
    // The whole string is compared as one list number and matches none. Pasted into the SQL text,
    // its quotes would end the literal and the rest would be read as a condition.
    EXPECT_FALSE(s.FindPackList("P1') OR ('1'='1", "77"));
    EXPECT_FALSE(s.FindPackList("P2", "77"));
    // A packing list not posted gives no rows.
    EXPECT_TRUE(s.PackedRows(*found).empty());
}

TEST_P(EnglishDocuments, DispatchNoteOverAPostedPackingList) {
    // The list is stored with four rows, of which the two of type 21 become lines; types 20 and 22
    // are passed over. The unit comes from the catalogue: article A1 has FirstMr BR, whose English
    // name is "pcs".
    PostPackingList();
    data::MemTable lines;
    FillDispatchLines(lines, "P1", "77", ServerDispatchSource());
    std::vector<std::string> got;
    for (lines.First(); !lines.Eof(); lines.Next())
        got.push_back(lines.FieldByName("PONum").AsString() + " " +
                      lines.FieldByName("MrName").AsString());
    EXPECT_EQ(got, (std::vector<std::string>{"PO-7-1 pcs", "PO-7-2 pcs"}));
}

TEST_P(EnglishDocuments, DispatchNoteAfterTheExportInvoiceOnYes) {
    PostPackingList();
    // With this setting on, the export invoice template follows the English invoice, and after it
    // comes the question about the dispatch note.
    common::SetNastr(1, 703, 789, 4037, "1");
    const PrintJobTables& job = EnglishJob({Row(22, "1001", "Bolt")});
    SalesPrintHeader h;
    h.NoEkrD = 789;
    h.PfVidVal = "EUR";
    h.CustInvoiceFL = true;
    // Item 77 names the packing lists. P9 does not exist and adds nothing, so only the two lines
    // of P1 are expected. Item 71 is the text looked for in the PDF at the end.
    h.HoldHeadSt = Items(80, {{2, "1"}, {71, "CA1234"}, {74, "1"}, {77, "P1;P9"}});
    // The handlers are registered in the order the windows come: export invoice, question,
    // dispatch note.
    WatchTemplate();
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    WatchTemplate();
    ASSERT_TRUE(EnglishInvoiceCheck(job.Suffix(), h));
    // Two previews were shown, so the checks below read the second one, the dispatch note.
    EXPECT_EQ(templates_, 2);
    EXPECT_EQ(Shown("PONum"), (std::vector<std::string>{"PO-7-1", "PO-7-2"}));
    EXPECT_TRUE(InPdf("Dispatch note")) << pdfText_;
    EXPECT_TRUE(InPdf("CA1234"));
}

void EnglishDocuments::PostPackingList() {
    // The date, Sar1 11 and Sar2 1 of this record must match the document stored at the end, as
    // they are what leads from the list's number to its rows. A test calls this once, because
    // adding the catalogue column a second time fails.
    Exec("CREATE TABLE IF NOT EXISTS DBPelva.F_PackList (NDoc VARCHAR(20), Cust INTEGER, "
         "DData DATE, Sar1 INTEGER, Sar2 INTEGER, ZNum VARCHAR(20))");
    Exec("INSERT INTO DBPelva.F_PackList VALUES ('P1', 77, '2026-12-10', 11, 1, 'Z1')");
    // The English unit name of the catalogue, as a fixture column.
    Exec("ALTER TABLE DBKart.Mrka ADD COLUMN TextEng_Text VARCHAR(40)");
    Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextEng_Text) "
         "VALUES ('BR', 'брой', 'pcs')");
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('A1', 'Болт', 'BR')");
    using postedtest::StoredRow;
    auto packed = [](const char* pos) {
        // Both packed rows are alike except for the position, which is what makes PO-7-1 and
        // PO-7-2 distinct.
        return postedtest::Values(30, {{2, "10"},
                                       {3, "12"},
                                       {7, "40"},
                                       {8, "A1"},
                                       {9, pos},
                                       {13, "PO-7"},
                                       {18, "Z1"},
                                       {29, "Bolts"}});
    };
    postedtest::StoreDocument(Server(), {2026,
                                         12,
                                         615,
                                         11,
                                         1,
                                         "2026-12-10",
                                         false,
                                         {StoredRow{20, "head"}, StoredRow{21, packed("1")},
                                          StoredRow{22, "other"}, StoredRow{21, packed("2")}}});
}

// The first two cases have the customer's flag and a foreign country, so it is the currency alone,
// BGN or blank, that stops the invoice. The last case turns this round: EUR without either of the
// two.
TEST_P(EnglishDocuments, EnglishInvoiceOnlyForForeignCurrency) {
    common::SetNastr(1, 703, 789, 960, "1");
    const PrintJobTables& job = EnglishJob({Row(22, "1001", "Болт")});
    SalesPrintHeader h;
    h.NoEkrD = 789;
    h.PfVidVal = "BGN";
    h.CustInvoiceFL = true;
    h.CustCountry = "DE";
    // The refusal is tested both by the result and by the preview count, so an invoice that is
    // shown but reported as false would fail too.
    EXPECT_FALSE(EnglishInvoiceCheck(job.Suffix(), h));
    h.PfVidVal = "";
    EXPECT_FALSE(EnglishInvoiceCheck(job.Suffix(), h));
    EXPECT_EQ(previews_, 0);
    // A foreign currency without the customer's flag and without a foreign country: none.
    h.PfVidVal = "EUR";
    h.CustInvoiceFL = false;
    h.CustCountry = "BG";
    EXPECT_FALSE(EnglishInvoiceCheck(job.Suffix(), h));
    EXPECT_EQ(previews_, 0);
}

TEST_P(EnglishDocuments, ForeignCustomerGetsArticleCodesUnasked) {
    // The row's own text is "Болт", so "Bolt" on the page proves that the catalogue's English text
    // is used. Its KodMItnica is filled to show that the article code 1001 is printed instead.
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Text_EngText, KodMItnica, Teglo) "
         "VALUES ('1001', 'Болт', 'Bolt', '73181590', '0.5')");
    const PrintJobTables& job = EnglishJob({Row(22, "1001", "Болт", 4)});
    SalesPrintHeader h;
    h.NoEkrD = 789;
    h.PfVidVal = "EUR";
    h.VKurs = 1.95583;
    h.CustInvoiceFL = true;
    h.HoldHeadSt = Items(40, {{4, "15.12.2026"}, {33, "15.12.2026"}});
    // No dialog is answered: a print-kind question would fail the test.
    ASSERT_TRUE(EnglishInvoiceCheck(job.Suffix(), h));
    ASSERT_EQ(previews_, 1);
    EXPECT_EQ(Texts(*preview_, 0, "SKod"), std::vector<std::string>{"1001"});
    EXPECT_EQ(Texts(*preview_, 0, "Text"), std::vector<std::string>{"Bolt"});
    // Quantity 4 times the catalogue's Teglo of 0.5 gives 2.00.
    EXPECT_EQ(Texts(*preview_, 0, "Kol2"), std::vector<std::string>{"2.00"});
    EXPECT_EQ(Texts(*preview_, 0, "Columns_H2"), std::vector<std::string>{"ART. CODE"});
    // The due date is the document's date: no payment line.
    EXPECT_EQ(Texts(*preview_, 0, "Payment"), std::vector<std::string>{""});
    KeepPng(*preview_, "EnglishInvoice");
}

TEST_P(EnglishDocuments, WithoutTheBankBlockTheWeightsFollowTheTotals) {
    // This setting removes the bank block. The gross weight must still be printed, and exactly
    // once.
    common::SetNastr(1, 703, 789, 969, "1");
    const PrintJobTables& job = EnglishJob({Row(22, "1001", "Болт")});
    SalesPrintHeader h;
    h.NoEkrD = 789;
    h.PfVidVal = "EUR";
    h.CustInvoiceFL = true;
    ASSERT_TRUE(EnglishInvoiceCheck(job.Suffix(), h));
    common::SetNastr(1, 703, 789, 969, "");
    ASSERT_EQ(previews_, 1);
    EXPECT_TRUE(Texts(*preview_, 0, "PaymentInstr").empty());
    EXPECT_EQ(Texts(*preview_, 0, "GrossWeight").size(), 1u);
}

TEST_P(EnglishDocuments, PrintKindChosenOrLeft) {
    common::SetNastr(1, 703, 789, 960, "1");
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Text_EngText, KodMItnica) "
         "VALUES ('1001', 'Болт', 'Bolt', '73181590')");
    SalesPrintHeader h;
    h.NoEkrD = 789;
    h.PfVidVal = "EUR";
    h.CustCountry = "DE";
    // Item 4 is the invoice date and item 33 the due date: from 15.12.2026 to 14.01.2027 are 16 +
    // 14 = 30 days, the number in the payment line.
    h.HoldHeadSt = Items(40, {{4, "15.12.2026"}, {33, "14.01.2027"}});
    // A null code means the window is left without printing, while "" means an invoice printed
    // with a blank code; the two must not be merged.
    struct Case {
        int choice; // 0 "Изход"
        const char* code;
    } cases[] = {{0, nullptr}, {1, "73181590"}, {2, ""}, {3, "1001"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Each choice gets new print tables, and previews_ is set back because it would otherwise
        // add up over the cases.
        const PrintJobTables& job = EnglishJob({Row(22, "1001", "Болт")});
        previews_ = 0;
        driver_.OnModal("StojnKolForm", [this, c](ui::Form& f) {
            if (c.choice == 0) {
                driver_.Click(*f.FindControl("BitBtn2"));
                return;
            }
            // The radio buttons count from 0, so choice 1 selects index 0; choice 0 never gets
            // here.
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("StKolRG"), c.choice - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // Leaving the window makes the check return false and show nothing.
        EXPECT_EQ(EnglishInvoiceCheck(job.Suffix(), h), c.code != nullptr);
        if (!c.code) {
            EXPECT_EQ(previews_, 0);
            continue;
        }
        ASSERT_EQ(previews_, 1);
        EXPECT_EQ(Texts(*preview_, 0, "SKod"), std::vector<std::string>{c.code});
        EXPECT_EQ(Texts(*preview_, 0, "Payment"),
                  std::vector<std::string>{"PAYMENT 30 DAYS AFTER INVOICE DATE"});
    }
}

TEST_P(EnglishDocuments, ExportInvoiceAndDispatchFollowWithTheSetting) {
    common::SetNastr(1, 703, 789, 4037, "1");
    const PrintJobTables& job = EnglishJob({Row(22, "1001", "Bolt")});
    SalesPrintHeader h;
    h.NoEkrD = 628;
    h.PfVidVal = "EUR";
    h.CustInvoiceFL = true;
    // Item 74 is the number of pallets printed below. Items 4 and 33 again lie 30 days apart.
    h.HoldHeadSt = Items(80, {{2, "1"}, {4, "15.12.2026"}, {33, "14.01.2027"}, {74, "2"}});
    WatchTemplate();
    driver_.OnModal("MessageForm", driver_.PressButton("No")); // no dispatch note
    ASSERT_TRUE(EnglishInvoiceCheck(job.Suffix(), h));
    EXPECT_EQ(previews_, 1);
    // NoEkrD 628 turns both documents into proformas, the English invoice here and the export
    // template below.
    EXPECT_EQ(Texts(*preview_, 0, "QRLabel5"),
              std::vector<std::string>{"PROFORMA INVOICE No and date"});
    // The answer "No" ends the chain after the export invoice, so one template preview is counted.
    EXPECT_EQ(templates_, 1);
    EXPECT_TRUE(InPdf("Proforma Invoice No./Date")) << pdfText_;
    // The payment line joins the 30 days between the two dates with the head's SrokPl, "30 дни".
    EXPECT_TRUE(InPdf("Payment: 30 days net on the invoice date / 30 дни")) << pdfText_;
    EXPECT_TRUE(InPdf("Pallets: 2 pcs"));
}

TEST_P(EnglishDocuments, OrderConfirmationVariablesOfTheOrder) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, SrokPL) VALUES (77, 'Müller', 30)");
    SalesPrintHeader h;
    h.NoEkrD = 610;
    h.PfVidVal = "BGN";
    // Items 33 and 75 hold different dates on purpose: document 610 delivers by item 75,
    // 18.12.2026, and 710 by item 33, 20.12.2026.
    h.HoldHeadSt = Items(80, {{33, "20.12.2026"}, {64, "FCA"}, {75, "18.12.2026"}});
    // The last argument decides PrintType: 1 gives "Kuvant", 0 leaves it blank.
    TemplateVariables v = OrderConfirmationVariables(h, "77", 1);
    EXPECT_EQ(Var(v, "DeliveryDate"), "18.12.2026");
    EXPECT_EQ(Var(v, "UslDost"), "Delivery:  FCA");
    EXPECT_EQ(Var(v, "CurrencyName"), "лв.");
    EXPECT_EQ(Var(v, "CreatorName"), "@@");
    EXPECT_EQ(Var(v, "PrintType"), "Kuvant");
    EXPECT_EQ(Var(v, "DocType"), "610");
    // The days come from the customer's SrokPL in the catalogue, not from the dates in the head.
    EXPECT_EQ(Var(v, "PaymentCondition"), "30 days net from date of invoice");
    EXPECT_EQ(Var(v, "BankName"), ".");
    h.NoEkrD = 710;
    v = OrderConfirmationVariables(h, "77", 0);
    EXPECT_EQ(Var(v, "DeliveryDate"), "20.12.2026");
    EXPECT_EQ(Var(v, "PrintType"), "");
}

TEST_P(EnglishDocuments, OrderConfirmationShowsOnlyWhenTheFirmPrintsIt) {
    const PrintJobTables& job = EnglishJob({Row(22, "1001", "Bolt")});
    SalesPrintHeader h;
    h.NoEkrD = 610;
    h.HoldHeadSt = Items(80);
    // No preview handler is registered yet, as this call must return without opening a window.
    PrintOrderConfirmation(job.Suffix(), "77", h); // neither the setting nor the print type
    EXPECT_EQ(templates_, 0);
    // The setting alone is enough: the head items stay blank, yet the confirmation appears and
    // carries the Kuvant logo.
    common::SetNastr(4, 702, 755, 99, "1");
    WatchTemplate();
    PrintOrderConfirmation(job.Suffix(), "77", h);
    EXPECT_EQ(templates_, 1);
    EXPECT_TRUE(InPdf("Order Confirmation")) << pdfText_;
    EXPECT_EQ(pages_->FindItems(0, "Kuvant_Logo").size(), 1u);
}

// The cases above are TEST_P and depend on this instantiation to run; it has to name the fixture
// class exactly.
PELVA_BOTH_MODES(EnglishDocuments);

} // namespace english_documents_test
} // namespace printing::layouttest
