// The customs declaration (736) on both roads: posted purchase documents added with their value
// and goods, the duty spread by value and by the groups' rates, the refused saves and the
// records, postings and protocol marks of a stored declaration.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "purchases/CustomsDeclarationGoods.h"
#include "purchases/TMit_Dekfm.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/DocumentWindowModes.h"
#include "testing/MainWindowMessages.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace purchases {
namespace customs_declaration_window_test {

namespace ir = invoice_rows;

// A record's type with its values in stored order. The tests read the values by index from zero,
// so a change in the layout of a record shows up here.
struct Row {
    std::int64_t TipRec;
    std::vector<std::string> Values;
};

class CustomsDeclarationWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.FirstYear = 2012, .LastYear = 2014, .Quantity = ""});
        // The suppliers differ in Strana: 20 is foreign and its invoices can be declared, 21 is
        // Bulgarian and its invoices are refused. Goods 100 and 101 get rates of 10 % and 20 %
        // through their groups, and group Z has a rate of 0 for the test in which the rates yield
        // nothing.
        Exec("INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
             "(2013, 5, '2013-05-01', '2013-05-31');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity, Addr, DanN, Strana) VALUES "
             "('15', 'Митница Варна', 'Варна', 'Пристанище', 'BG15', 'BG'),"
             "('20', 'Acme Inc', 'New York', '5th Ave', '', 'US'),"
             "('21', 'Доставчик ООД', 'Русе', '', 'BG21', 'BG');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, MitoP) VALUES "
             "('100', 'Стока А', 'G10'), ('101', 'Стока Б', 'G20'), ('102', 'Стока В', '');"
             "INSERT INTO DBKart.MtnProc (Vid, MitoP, Procent) VALUES (2, 'G10', 10), "
             "(2, 'G20', 20), (2, 'Z', 0);"
             // The declarations here carry the duty and the import VAT only.
             "DELETE FROM DBKart.Mtnt WHERE Fl_Razpred = 0");
    }
    ui::Owned<TMit_Dekfm> Open() {
        auto f = ui::MakeForm<TMit_Dekfm>();
        f->Show();
        return f;
    }
    // Purchase invoice `number` of supplier `supplier`, 15.05.2013, in EUR at 1.95583: goods 100
    // (2 pieces) on 304/1/100 for 1000.00 and VAT 200.00; with `servicesOnly` a service of
    // 1000.00 (2 at 500.00) without VAT.
    std::string SaveInvoice(const std::string& supplier, const std::string& number,
                            bool servicesOnly = false) {
        // Stores the invoice through the server, because the window reads a document's value and
        // goods from what was posted. The caller chooses the supplier and the number, and both go
        // into the account path 401 as well.
        ir::HeaderWriter h;
        h.SetSchDate("15.05.2013").SetNDoc(number).SetDocDate("15.05.2013").SetValuta("EUR");
        const double vat = servicesOnly ? 0 : 200;
        h.SetRate(1.95583).SetVidDoc("1").SetNDost(supplier).SetSum(1000).SetDDS(vat);
        h.SetSumDDS(1000 + vat).SetGSmetka("401").SetGAn1(supplier).SetGAn2(number);
        std::vector<testkit::ScreenRow> rows = {{1, h.TipRec(), h.Sud()}};
        if (servicesOnly) {
            ir::ServiceWriter s;
            s.SetNomer("1").SetMat_Usl("7").SetKol1Text("2").SetSumaText("1000").SetEdCenaText(
                "500");
            // Account 602 lies outside the stock accounts, so an invoice with this row alone has
            // no goods for a declaration.
            s.SetSmetka("602").SetUncarriedText("1000");
            rows.push_back({2, s.TipRec(), s.Sud()});
        } else {
            ir::GoodsWriter g;
            g.SetNomer("1").SetSkld("1").SetMat_Usl("100").SetKol1Text("2").SetSumaText("1000");
            g.SetSmetka("304").SetAn1("1").SetAn2("100").SetCenaSchText("1000").SetNewBatch("OLD");
            rows.push_back({2, g.TipRec(), g.Sud()});
        }
        ir::VatLedgerWriter v;
        v.SetSchDate("15.05.2013").SetVidDoc("1").SetKind("2").SetBase(1000).SetVAT(vat);
        v.SetTotal(1000 + vat).SetVatAccount("4531").SetSelfAssessedText("0");
        // Cast to int so that the group reads "0#1000#200"; std::to_string on the double would
        // write 200.000000.
        v.AddVatGroup("0#1000#" + std::to_string(static_cast<int>(vat)));
        rows.push_back({3, v.TipRec(), v.Sud()});
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 725, testkit::DocumentStream(rows),
                                              sar1, sar2, &why))
            << why;
        return why;
    }
    // Puts a line straight into the window's goods, as if it came from invoice INV-1 of supplier
    // 20. These match the defaults of AddDocument, so the line belongs to that document. The duty
    // starts at 0 and is filled by the distribution.
    static void AddGoods(TMit_Dekfm& f, const std::string& material, double value) {
        auto& g = *f.Goods();
        g.Append();
        g.FieldByName("VidDoc").SetAsInteger(725);
        g.FieldByName("Ndoc").SetAsString("INV-1");
        g.FieldByName("Ndost").SetAsString("20");
        g.FieldByName("DtSm").SetAsString("304");
        g.FieldByName("DtAN1").SetAsString("1");
        g.FieldByName("DtAN2").SetAsString(material);
        g.FieldByName("SumDt").SetAsFloat(value);
        g.FieldByName("KolDt").SetAsFloat(1);
        g.FieldByName("Mito").SetAsFloat(0);
        g.Post();
    }
    static void AddDocument(TMit_Dekfm& f, const std::string& number, int vid,
                            const std::string& supplier = "20") {
        auto& d = *f.Documents();
        d.Append();
        d.FieldByName("NDOC").SetAsString(number);
        d.FieldByName("NDost").SetAsString(supplier);
        // The same value for every document added this way; it equals the 300 + 100 of goods that
        // Ready puts in.
        d.FieldByName("SUMA").SetAsFloat(400);
        d.FieldByName("VID").SetAsInteger(vid);
        d.Post();
    }
    // Sets the cost row `id` (the template's "1" duty, "2" import VAT).
    static void SetCost(TMit_Dekfm& f, const std::string& id, double amount,
                        const std::string& who = "15") {
        auto& c = *f.Costs();
        // A failed ASSERT leaves this helper but not the test that called it, so later failures in
        // the same test may follow from a missing cost row.
        ASSERT_TRUE(c.Locate("Id", {data::Value(id)}, {}));
        c.Edit();
        // A cost row without a counterparty counts as unfilled and blocks the save. This is why
        // tests call SetCost even for a row whose amount stays 0.
        c.FieldByName("Kontrag").SetAsString(who);
        c.FieldByName("Suma").SetAsFloat(amount);
        c.Post();
    }
    // Adds a cost row beyond the template's two. The kind decides its role. In the tests below
    // kind 1 is a further duty that is spread over the goods, kind 2 writes no record, and kind 4
    // gives a new total value for the goods.
    static void AddCost(TMit_Dekfm& f, const std::string& id, int kind, double amount) {
        auto& c = *f.Costs();
        c.Append();
        c.FieldByName("Id").SetAsString(id);
        c.FieldByName("Fl_Razpred").SetAsInteger(kind);
        c.FieldByName("Smetka").SetAsString("401");
        c.FieldByName("Kontrag").SetAsString("15");
        c.FieldByName("Suma").SetAsFloat(amount);
        c.FieldByName("FlDDS").SetAsBoolean(false);
        c.Post();
    }
    // Lists the duty per goods line in table order. It moves the table's cursor to the end, so a
    // caller that depends on the current line has to position it again.
    static std::vector<double> Duties(TMit_Dekfm& f) {
        std::vector<double> out;
        auto& g = *f.Goods();
        for (g.First(); !g.Eof(); g.Next())
            out.push_back(g.FieldByName("Mito").AsFloat());
        return out;
    }
    static std::vector<Row> Records(TMit_Dekfm& f) {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
        // Builds the records from the window's present state without saving, so the distribution
        // has to be done first if the duties are to be right.
        f.BuildRecords(*records);
        std::vector<Row> out;
        for (records->First(); !records->Eof(); records->Next())
            out.push_back({records->FieldByName("TipRec").AsLargeInt(),
                           data::SudValues(records->FieldByName("SUD").AsString())});
        return out;
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    // A declaration of 10.05.2013 ready to save: goods 300.00 and 100.00 of one document.
    ui::Owned<TMit_Dekfm> Ready() {
        auto f = Open();
        // Both dates fall in May 2013, the one VAT period that SetUp creates.
        driver_.SetText(f->DataSch, "20.05.2013");
        // The number becomes the last level of the supplier account, as in 401/15/MD-7.
        driver_.SetText(f->Edit2, "MD-7");
        driver_.SetText(f->DataDoc, "20.05.2013");
        AddDocument(*f, "INV-1", 725);
        AddGoods(*f, "100", 300);
        AddGoods(*f, "101", 100);
        // The costs are left as the template gives them, without a counterparty. A test that saves
        // has to fill both rows first.
        return f;
    }
};

TEST_P(CustomsDeclarationWindow, PostedDocumentsGiveTheirValueAndGoods) {
    // The invoice has to be posted before the window looks for it.
    SaveInvoice("20", "INV-1");
    auto f = Open();
    ASSERT_NE(f->Documents(), nullptr);
    EXPECT_EQ(f->Costs()->RecordCount(), 2);
    ASSERT_TRUE(f->AddInvoice("20", "INV-1"));
    auto& d = *f->Documents();
    ASSERT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(d.FieldByName("NDOC").AsString(), "INV-1");
    // The invoice total with its VAT, in leva: 1200 × 1.95583 = 2346.996. The tolerance covers the
    // rounding to 2347.00.
    EXPECT_NEAR(d.FieldByName("SUMA").AsFloat(), 2347.00, 0.005);
    auto& g = *f->Goods();
    ASSERT_EQ(g.RecordCount(), 1);
    EXPECT_EQ(g.FieldByName("DtSm").AsString(), "304");
    EXPECT_EQ(g.FieldByName("DtAN2").AsString(), "100");
    EXPECT_EQ(g.FieldByName("NameMat").AsString(), "Стока А");
    // The rate comes from the material's group: article 100 is in G10, whose Procent is 10.
    EXPECT_EQ(g.FieldByName("MatMitoProc").AsString(), "10");
    EXPECT_TRUE(f->DocumentsChanged());

    // The press of OK has to be queued before the call that shows the message, here and before the
    // other refusals.
    Ok();
    f->AddInvoice("20", "INV-1");
    EXPECT_EQ(driver_.LastMessage(), "Документът вече е добавен!");
    // Adding the same invoice twice would declare its goods twice, so neither table may grow.
    EXPECT_EQ(d.RecordCount(), 1);
    EXPECT_EQ(g.RecordCount(), 1);

    // An invoice of only services adds no document; a Bulgarian supplier's is no Invoice.
    SaveInvoice("20", "INV-2", true);
    Ok();
    // The call returns true although nothing was added: the invoice was found and had no goods. A
    // caller that needs to know whether a document was added must not go by this value.
    EXPECT_TRUE(f->AddInvoice("20", "INV-2"));
    EXPECT_EQ(driver_.LastMessage(), "С фактура №INV-2 няма закупени материали или стоки!");
    EXPECT_EQ(d.RecordCount(), 1);
    SaveInvoice("21", "BG-1");
    Ok();
    // The invoice is stored and has goods; what rules it out is the supplier's country.
    EXPECT_FALSE(f->AddInvoice("21", "BG-1"));
    EXPECT_EQ(driver_.LastMessage(), "Въведената фактура не е Invoice");
    Ok();
    EXPECT_FALSE(f->AddInvoice("20", "NONE"));
    EXPECT_EQ(driver_.LastMessage(), "Няма такава Invoice фактура");

    // Removing the document removes its goods.
    d.First();
    // The button removes the current document, so the cursor is put on one first. The goods taken
    // from it must go too, or they would still receive a share of the duty.
    f->BitBtn4Click();
    EXPECT_EQ(d.RecordCount(), 0);
    EXPECT_EQ(g.RecordCount(), 0);
}

TEST_P(CustomsDeclarationWindow, ProtocolsProcessedOrUnknownAreRefused) {
    // The mark Mit = 'True' is what a saved declaration leaves on a protocol. T-1 is therefore
    // known but used up, while T-9 and P-9 do not exist at all.
    Exec("INSERT INTO DBSys.MPreVnos (NoIsk, Year, Month, ArhNo1, ArhNo2, Mit) VALUES "
         "('T-1', 2013, 5, 1, 1, 'True')");
    auto f = Open();
    Ok(3);
    EXPECT_FALSE(f->AddImportProtocol("T-1"));
    EXPECT_EQ(driver_.LastMessage(), "Протокол №T-1 e вече обработен!");
    EXPECT_FALSE(f->AddImportProtocol("T-9"));
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв протокол");
    EXPECT_FALSE(f->AddPurchaseProtocol("20", "P-9"));
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв протокол");
    // None of the three refusals may leave a half-added document behind.
    EXPECT_EQ(f->Documents()->RecordCount(), 0);
}

TEST_P(CustomsDeclarationWindow, ReturnsAndLinesOffTheStockAccountsAddNoGoods) {
    auto f = Open();
    // A table of postings made by hand, with the fields the test needs, so the rules for picking
    // goods are checked without a stored document.
    data::MemTable postings;
    for (const char* name : {"SARN", "DtSm", "DtAN1", "DtAN2"})
        postings.AddFieldDef(name, data::FieldType::String, 20);
    postings.AddFieldDef("SumDt", data::FieldType::Float);
    postings.AddFieldDef("KolDt", data::FieldType::Float);
    postings.CreateDataSet();
    // One line per rule, with SARN set against the document's Sar2 of 9. They are plain goods, a
    // return (negative quantity), an account that is not stock, a stock line of the document's own
    // number, and the same on 30155. The invoice keeps the first line; a purchase protocol adds
    // the third and the fourth; a temporary-import protocol adds the fifth as well.
    const struct {
        const char* Sarn;
        const char* Account;
        double Qty;
    } lines[] = {
        {"2", "304", 2}, {"3", "304", -1}, {"4", "602", 1}, {"9", "304", 1}, {"9", "30155", 1}};
    for (const auto& l : lines) {
        postings.Append();
        postings.FieldByName("SARN").SetAsString(l.Sarn);
        postings.FieldByName("DtSm").SetAsString(l.Account);
        postings.FieldByName("DtAN2").SetAsString("100");
        postings.FieldByName("SumDt").SetAsFloat(10);
        postings.FieldByName("KolDt").SetAsFloat(l.Qty);
        postings.Post();
    }
    // An invoice: 30x/40x lines not of the document's Sar2 (9), no return.
    EXPECT_EQ(FillGoodsFromPostings(*f->Goods(), {725, "A", "20", 9}, postings, ""), 1);
    // A purchase protocol: the other lines too, except those on 30155 of its Sar2.
    EXPECT_EQ(FillGoodsFromPostings(*f->Goods(), {9713, "P", "20", 9}, postings, ""), 3);
    // A temporary-import protocol: every line but the return.
    EXPECT_EQ(FillGoodsFromPostings(*f->Goods(), {309, "T", "PROT", 9}, postings, ""), 4);
}

// In the second case the service is taken off before the conversion: (100 - 30) × 2 = 140.
// Converting first and then taking off 30 would give 170.
TEST_P(CustomsDeclarationWindow, AnInvoiceValueIsInLevaWithoutServicesAndAssets) {
    const struct {
        const char* Rate;
        double Total, Service, Asset, Value;
    } cases[] = {{"0", 100, 0, 0, 100},  // rate 0 counts as 1
                 {"2", 100, 30, 0, 140}, // services by their value
                 {"1", 50, 0, 50, 50},   // only assets: their own value
                 {"1", 80, 80, 0, 0}};   // only services: nothing
    for (const auto& c : cases) {
        std::unique_ptr<data::MemoryStream> stream;
        std::unique_ptr<data::MemTable> set;
        ASSERT_TRUE(data::CreateDocumentRecordSet(set, stream));
        ir::HeaderWriter h;
        // The rate is given as text, so that the "0" of the first case reaches the record as it
        // would be stored.
        h.SetRateText(c.Rate).SetSumDDS(c.Total);
        set->AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
        // The row is left out when its amount is 0, so the cases also cover documents that have no
        // such row at all.
        if (c.Service != 0) {
            ir::ServiceWriter w;
            w.SetSuma(c.Service).SetEdCena(1);
            set->AppendRecord({std::int64_t{2}, w.TipRec(), w.Sud()});
        }
        if (c.Asset != 0) {
            ir::AssetWriter w;
            w.SetSuma(c.Asset);
            set->AppendRecord({std::int64_t{3}, w.TipRec(), w.Sud()});
        }
        // A single value of type 725 is passed, the purchase invoice; the case's rate and total
        // are printed to tell the failures apart.
        EXPECT_DOUBLE_EQ(DeclarationDocumentValue(725, *set), c.Value) << c.Rate << " " << c.Total;
    }
}

TEST_P(CustomsDeclarationWindow, TheCostRowsAreTheTemplatesOnly) {
    auto f = Ready();
    auto& c = *f->Costs();
    driver_.Focus(f->DBCtrlGrid1);
    ASSERT_EQ(f->ActiveControl(), &f->DBCtrlGrid1);
    // Starts from the last row, since Down and Enter at the end are the keys with which a grid
    // would append a new one.
    c.Last();
    for (const int key : {ui::VK_DOWN, ui::VK_INSERT, ui::VK_RETURN})
        f->PressKey(key);
    // Ctrl+Delete is tried as well, as a template row must not be removed any more than a new one
    // added.
    f->PressKey(ui::VK_DELETE, ui::ssCtrl);
    EXPECT_EQ(c.RecordCount(), 2);
    // F10 on the counterparty opens the list of counterparties.
    c.First();
    // Column 3 is the counterparty, the column in which F10 opens the list and from which Enter
    // moves on to the amount.
    f->DBCtrlGrid1.SetSelectedIndex(3);
    // The name "*" stands for whichever modal window opens. It is cancelled, so the row stays as
    // it was, and the empty queue afterwards proves that a list did open.
    driver_.OnModal("*", [](ui::Form& list) { list.SetModalResult(ui::mrCancel); });
    f->PressKey(ui::VK_F10);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Enter on the counterparty goes to the amount.
    f->PressKey(ui::VK_RETURN);
    EXPECT_EQ(
        f->DBCtrlGrid1.ShownColumns()[static_cast<std::size_t>(f->DBCtrlGrid1.SelectedIndex())]
            .FieldName,
        "Suma");
}

TEST_P(CustomsDeclarationWindow, LettersOnTheAddButtonChooseTheDocumentKind) {
    auto f = Ready();
    // The letters work while the add button has the focus, so the focus is checked before they are
    // typed.
    driver_.Focus(f->BitBtn3);
    ASSERT_EQ(f->ActiveControl(), &f->BitBtn3);
    f->TypeChar(U'W');
    EXPECT_EQ(f->matOrStok.ItemIndex(), 1);
    // Typed after W, so that index 0 is a real change back and not the value the control may have
    // started with. One letter is upper case and the other lower case.
    f->TypeChar(U'f');
    EXPECT_EQ(f->matOrStok.ItemIndex(), 0);
}

TEST_P(CustomsDeclarationWindow, TheDutySpreadByValueAndByRates) {
    auto f = Ready();
    SetCost(*f, "1", 40);
    // The argument 200 spreads the duty by value: 40 × 300 / 400 = 30 and 40 × 100 / 400 = 10. The
    // argument 100 used below spreads it by the rates of the groups.
    f->SpeedButton5Click(200);
    EXPECT_EQ(Duties(*f), (std::vector<double>{30, 10}));
    EXPECT_TRUE(f->Distributed());
    EXPECT_EQ(f->TotalMito.Caption(), "40.00");
    // By rates 10 % and 20 %: 30.00 and 20.00, the largest takes -10.00.
    f->SpeedButton5Click(100);
    // The second distribution replaces the first and does not add to it. The rates give 30 + 20 =
    // 50, and the 10 above the declared 40 is taken from the larger line.
    EXPECT_EQ(Duties(*f), (std::vector<double>{20, 20}));
    EXPECT_TRUE(f->Distributed());
    // A completed distribution also clears the mark for changed documents, which would otherwise
    // block the save.
    EXPECT_FALSE(f->DocumentsChanged());
}

TEST_P(CustomsDeclarationWindow, RatesOfNothingRefuseTheDistributionAndTheSave) {
    // Group Z has a rate of 0, so the rates give no duty at all while 40 is declared. There is no
    // proportion to scale by, and the distribution has to be refused.
    Exec("UPDATE DBKart.Mat SET MitoP = 'Z' WHERE Id IN ('100', '101')");
    auto f = Ready();
    SetCost(*f, "1", 40);
    // The amount is 0, but the call fills the counterparty, so the save gets past the check for
    // unfilled fields and reaches the one for a missing distribution.
    SetCost(*f, "2", 0);
    Ok();
    f->SpeedButton5Click(100);
    EXPECT_EQ(driver_.LastMessage(), "Разпределеното мито по норматив e 0. Общото мито e 40. Не "
                                     "може да се извърши разпределение.");
    EXPECT_FALSE(f->Distributed());
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма извършено разпределение!");
    // A material without a group stops the distribution naming it.
    Exec("UPDATE DBKart.Mat SET MitoP = '' WHERE Id = '101'");
    Ok();
    // The window was open before the group was removed, so this shows that the groups are looked
    // up at the time of the distribution.
    f->SpeedButton5Click(100);
    EXPECT_EQ(driver_.LastMessage(), "За стока № 101 не е посочена група за митническа такса! "
                                     "Корeгирайте в картотеката на стоките и опитайте пак!");
    EXPECT_FALSE(f->Distributed());
}

// Mends one cause at a time and saves again, which fixes the order of the checks: the document's
// date, unfilled costs, missing documents, then a distribution that is out of date. A check moved
// to another place would change the message that the user sees first.
TEST_P(CustomsDeclarationWindow, RefusedSavesSayWhyAndKeepTheWindow) {
    auto f = Open();
    driver_.SetText(f->DataSch, "20.05.2013");
    driver_.SetText(f->Edit2, "MD-7");
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Липсва дата на документа!");
    driver_.SetText(f->DataDoc, "20.05.2013");
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
    SetCost(*f, "1", 40);
    SetCost(*f, "2", 0);
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени документи!");
    AddDocument(*f, "INV-1", 725);
    AddGoods(*f, "100", 300);
    // Makes the distribution valid, so that the invoice added next is the one thing that spoils
    // it.
    f->SpeedButton5Click(200);
    // A document added after the distribution asks for another.
    SaveInvoice("20", "INV-9");
    f->AddInvoice("20", "INV-9");
    Ok(2);
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Разпределете митото отново: документите са променени след "
                                     "последното разпределение!");
    // Restricted to type 736, because the invoice stored a few steps earlier is a document in the
    // same table.
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 736").AsLargeInt(), 0);
    // The window stays open after a refusal, so what was entered is not lost.
    EXPECT_TRUE(f->Visible());
}

TEST_P(CustomsDeclarationWindow, TheSaveWritesTheRecordsAndPostsDutyAndImportVat) {
    auto& s = common::CurrentSession();
    s.Nastr_4_802_700_3 = true;
    // The registration date lies well before May 2013, so the firm counts as registered for VAT
    // and the import VAT is posted. Without it the 7363 record would be missing, as the test with
    // two duty rows shows.
    s.FirmData["fddsposlreg"] = "01.01.2000";
    // The protocol starts without a mark; the save has to set it and the reversal has to clear it.
    Exec("INSERT INTO DBSys.MPreVnos (NoIsk, Year, Month, ArhNo1, ArhNo2) VALUES "
         "('T-5', 2013, 5, 1, 1)");
    auto f = Ready();
    AddDocument(*f, "T-5", 309, "PROT");
    SetCost(*f, "1", 40);
    SetCost(*f, "2", 80);
    // A third cost of kind 2 that writes no record. It stands last on purpose, so that the closing
    // mark cannot simply be put on the last cost row.
    AddCost(*f, "3", 2, 5);
    f->SpeedButton5Click(200);
    const auto rows = Records(*f);
    std::vector<std::int64_t> kinds;
    for (const auto& r : rows)
        kinds.push_back(r.TipRec);
    // The order is the header, two duty records (one per goods line) with their VAT-ledger row,
    // the import VAT with its ledger row, and one record per document. The ledger rows follow the
    // cost they belong to.
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{7361, 7362, 7362, 3, 7363, 3, 7364, 7364}));
    EXPECT_EQ(rows[0].Values, (std::vector<std::string>{"20.05.2013", "MD-7", "20.05.2013"}));
    ASSERT_EQ(rows[1].Values.size(), 13u);
    EXPECT_EQ(rows[1].Values[0], "401");
    EXPECT_EQ(rows[1].Values[1], "15");
    EXPECT_EQ(rows[1].Values[2], "MD-7");
    EXPECT_EQ(rows[1].Values[6], "304");
    EXPECT_EQ(rows[1].Values[8], "100");
    // The amount sits at index 12 in both kinds of cost record: here the first line's share of the
    // duty, and 80 for the import VAT below.
    EXPECT_EQ(rows[1].Values[12], "30");
    EXPECT_EQ(rows[4].Values[0], "4531");
    EXPECT_EQ(rows[4].Values[12], "80");
    // The last cost row writes nothing: the closing mark and list go to the last VAT-ledger row.
    EXPECT_EQ(rows[3].Values[1], "333");
    EXPECT_EQ(rows[3].Values[2], "Покупка - внос");
    EXPECT_EQ(rows[3].Values[10], "Митница Варна");
    EXPECT_EQ(rows[3].Values[11], "Варна, Пристанище");
    // Index 30 is the closing mark: 0 on the first ledger row and 1 on the last. The server writes
    // the declaration's ledger entry from the row marked 1, so two marks would enter it twice and
    // none would leave it out.
    EXPECT_EQ(rows[3].Values[30], "0");
    // The closing row has two more values after the mark, the lists of the declaration's amounts,
    // so its size is asserted before they are read.
    ASSERT_EQ(rows[5].Values.size(), 33u);
    EXPECT_EQ(rows[5].Values[13], "0");
    EXPECT_EQ(rows[5].Values[14], "80");
    EXPECT_EQ(rows[5].Values[30], "1");
    // One list entry per ledger row: the duty's 40 stands as a base without VAT, and the import
    // VAT's 80 stands as VAT without a base.
    EXPECT_EQ(rows[5].Values[31], "0#40#0");
    EXPECT_EQ(rows[5].Values[32], "0#0#80");
    // A document is recorded by its number, value, supplier and type. The type is what later tells
    // a protocol to be marked from an invoice.
    EXPECT_EQ(rows[6].Values, (std::vector<std::string>{"INV-1", "400", "20", "725"}));

    testkit::AnswerAfterSave(driver_);
    f->BitBtn1Click();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    auto firm = Server().OpenFirm();
    // The postings hold the two shares of the duty and the import VAT. The 5 of the third cost is
    // absent, in keeping with its missing record.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*firm, 736)),
              (std::vector<std::string>{"Dt 304/1/100 Kt 401/15/MD-7 30.00",
                                        "Dt 304/1/101 Kt 401/15/MD-7 10.00",
                                        "Dt 4531 Kt 401/15/MD-7 80.00"}));
    // The mark set here is the one that makes AddImportProtocol refuse a protocol as already
    // processed.
    EXPECT_EQ(Value("SELECT Mit FROM DBSys.MPreVnos WHERE NoIsk = 'T-5'").AsString(), "True");
    // One purchase-ledger row for the declaration, from its closing list.
    EXPECT_EQ(Value("SELECT count(*) || ':' || group_concat(Vid) || ':' || group_concat(NDoc) "
                    "FROM DBSys.DDSPROD_EURO")
                  .AsString(),
              "1:2:MD-7");
    // Rebuilt from the stored declaration, the purchase ledger has the same one row.
    ASSERT_TRUE(Ws().Proxy().RegenerateDDSProd_Euro(2013, 5, 2));
    // The sum shows that the import VAT of 80 is kept, and not just the number of rows. The
    // closing list stored in the document has to be enough to rebuild the ledger.
    EXPECT_EQ(Value("SELECT count(*) || ':' || group_concat(NDoc) || ':' || sum(Dost_DDS20) "
                    "FROM DBSys.DDSPROD_EURO")
                  .AsString(),
              "1:MD-7:80.0");
    // The next window is requested through a queued message, so the queue has to run before the
    // list is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 704, 736}}));
    // The reversal frees the protocol for another declaration.
    const auto& session = common::CurrentSession();
    std::int64_t sar1 = 0, sar2 = 0;
    // The session's archive numbers are those of the declaration just saved, and they choose what
    // gets reversed.
    EXPECT_TRUE(documents::MakeStorno("20.05.2013", 736, session.Sar1, session.Sar2, sar1, sar2));
    // The mark goes back to empty and not to "False", so code that tests it should compare with
    // "True".
    EXPECT_EQ(Value("SELECT Mit FROM DBSys.MPreVnos WHERE NoIsk = 'T-5'").AsString(), "");
}

TEST_P(CustomsDeclarationWindow, ANewTotalValueRevaluesTheGoodsBeforeTheDuty) {
    auto f = Ready();
    SetCost(*f, "1", 40);
    SetCost(*f, "2", 0);
    // Kind 4 carries the new total value of the goods, 800 where the lines add up to 400.
    AddCost(*f, "4", 4, 800);
    f->SpeedButton5Click(200);
    std::vector<double> values;
    auto& g = *f->Goods();
    for (g.First(); !g.Eof(); g.Next())
        values.push_back(g.FieldByName("SumDt").AsFloat());
    // Each line keeps its share of the total: 300 × 800 / 400 = 600 and 100 × 800 / 400 = 200. The
    // proportions do not change, so the duty by value is still 30 and 10.
    EXPECT_EQ(values, (std::vector<double>{600, 200}));
    EXPECT_EQ(Duties(*f), (std::vector<double>{30, 10}));
    EXPECT_EQ(f->TotalValue.Caption(), "800.00");
}

TEST_P(CustomsDeclarationWindow, TwoDutyRowsAreEachSpreadByValueAtTheSave) {
    auto f = Ready();
    SetCost(*f, "1", 40);
    SetCost(*f, "2", 0);
    AddCost(*f, "3", 1, 20);
    // Asks for the spread by rates, which for the first duty alone gives 20 and 20 on these goods.
    // The records below show that with two duty rows this choice gives way to the spread by value.
    f->SpeedButton5Click(100);
    const auto rows = Records(*f);
    std::vector<std::string> duties;
    for (const auto& r : rows) {
        if (r.TipRec == 7362)
            duties.push_back(r.Values[12]);
        // A firm not registered for VAT posts no import VAT.
        EXPECT_NE(r.TipRec, 7363);
    }
    // The shares come cost by cost and, within a cost, goods line by goods line: 40 gives 30 and
    // 10, then 20 gives 15 and 5.
    EXPECT_EQ(duties, (std::vector<std::string>{"30", "10", "15", "5"}));
}

PELVA_BOTH_MODES(CustomsDeclarationWindow);

} // namespace customs_declaration_window_test
} // namespace purchases
