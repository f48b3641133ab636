// The print data of stored sales documents through Print_OtsFakt on both roads: a sales invoice
// and a customer order saved through the server, a document found in the daily array before the
// archive, and the documents that give no print data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "printing/posting/SalesPrintData.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace printing {
namespace sales_print_data_test {

namespace ir = sales::invoice_rows;
namespace pr = sales::proforma_rows;

// Stores sales documents and checks all that the print call answers for them: the single values,
// the head record and the lines. Invoice and Order build a document as rows of kind and text, Save
// sends them through the server and fills in the archive numbers, and Print asks with these
// numbers and unpacks the answer into a PrintData. Documents of the other families, and those
// placed in a given array, are written by SQL instead. A test reads lines through Row, which moves
// the one cursor of the table, so a line has to be read to its end before the next is fetched.
struct Rows {
    std::vector<std::pair<std::int64_t, std::string>> kinds; // TipRec, SUD
    void Add(int tipRec, const std::string& sud) { kinds.emplace_back(tipRec, sud); }
};

// Gives the rows their numbers from 1 in the order they were added, which is also the order the
// printed lines are expected in.
data::Bytes Stream(const Rows& d) {
    std::vector<testkit::ScreenRow> rows;
    std::int64_t no = 0;
    for (const auto& [kind, sud] : d.kinds)
        rows.push_back({++no, kind, sud});
    return testkit::DocumentStream(rows);
}

// What Print_OtsFakt answers.
struct PrintData {
    // Stays false for a refused print. The tables are then not loaded, so a test has to check it
    // before it reads Head or Rows.
    bool Found = false;
    std::int32_t NoEkrD = 0, VBroi = 0;
    std::string UsrNom, SendMailAddres, SendMailSubject, SData, PfVidVal, DocCounter, PoFakt, FData,
        OLDZDL, CustCountry, HoldHeadSt, DDSRejim, PredalSt;
    bool CustInvoiceFL = false;
    double VKurs = 0;
    core::Currency ObSum1;
    data::MemTable Head, Rows;
    std::int64_t HeadSize = 0, RowsSize = 0;

    // Both helpers read the current record of Head, on which Print leaves the table.
    std::string H(const char* f) { return Head.FieldByName(f).AsString(); }
    double HN(const char* f) { return Head.FieldByName(f).AsFloat(); }
    // Row n (1-based, stream order).
    data::MemTable& Row(int n) {
        Rows.First();
        for (int i = 1; i < n; ++i)
            Rows.Next();
        return Rows;
    }
};

// The amounts of the invoice's goods and service lines, header and VAT record.
struct Amounts {
    // The amounts have to agree with each other: 120 + 30 = 150, and with the VAT of 30 that makes
    // 180; the group repeats base and VAT. A test that replaces them lists all six in this order.
    // Invoice keeps the VAT of its two lines at 24 and 6 whatever is passed here.
    std::string goods = "120", service = "30", sum = "150", vat = "30", total = "180",
                group = "5#150#30";
};

// Supplies the catalogues, the two sample documents and the save and print calls for the tests
// below. The expected texts in the tests are the ones stored in Prepare, so the two have to be
// changed together.
class SalesPrintData : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // A clerk with every right but the sales invoices' (1/703/789).
        server.AddUser(12, "Служител", "x1234");
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 1 AND "
                        "Spotr_L2 = 703 AND Spotr_L3 = 789");
        // The setting is deleted before it is inserted, so that a row already there does not
        // remain beside the new one. The UPDATE statements change existing rows only: the firm's
        // fields and the VAT bases 10 and 0 must already be in the database. Both bases get a
        // text, so an empty basis on a printed line cannot come from an empty catalogue.
        server.FirmExec(
            "DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND "
            "VidNastr = 5; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
            "VALUES (4, 802, 700, 5, 'BGN');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Strana, InvoiceFl, EMail) VALUES "
            "('15', 'Алфа ООД', 'DE', 1, 'office@alfa.example');"
            "INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text) VALUES ('DE', 'Германия');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, AltNum, KodMItnica) VALUES "
            "('100', 'Болт М8', 'B-8', '73181568');"
            "INSERT INTO DBKart.Usl (Id, Text_Text) VALUES ('200', 'Монтаж');"
            "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
            "('1', 'брой', 'бр.'), ('2', 'кашон', 'каш.'), ('3', 'час', 'ч.');"
            "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('1', 'В брой');"
            "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text, DDSRejim) VALUES "
            "(1, 'Фактура', '1');"
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES "
            "('1', 'Централен', 'Петър Складов');"
            "UPDATE DBPelva.Firma SET ST_Value = 'Пелва ЕООД' WHERE ST_Name = 'F_Text';"
            "UPDATE DBPelva.Firma SET ST_Value = 'София' WHERE ST_Name = 'City';"
            "UPDATE DBPelva.Firma SET ST_Value = 'ул. Роза 1' WHERE ST_Name = 'FAddr_text';"
            "UPDATE DBPelva.Firma SET ST_Value = '123456789' WHERE ST_Name = 'F_BULSTAT';"
            "UPDATE DBKart.DDSOsnovanie SET Osnowanie = 'чл. 45 от ЗДДС' WHERE Id = '10';"
            "UPDATE DBKart.DDSOsnovanie SET Osnowanie = 'чл. 66 от ЗДДС' WHERE Id = '0';");
    }

    // Stored through SOBRA: its archive numbers.
    bool Save(int ned, const Rows& d, std::int64_t& sar1, std::int64_t& sar2) {
        // The save fills in sar1 and sar2, which are the only link from the stored document to the
        // later Print.
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, Stream(d), sar1, sar2);
    }

    // Prints as whoever is logged in. A prnType of 1 gives the original and 0 the copy, and lang
    // "2" asks for the English names.
    std::unique_ptr<PrintData> Print(std::int64_t sar1, std::int64_t sar2, int prnType = 1,
                                     const std::string& date = "14.03.2024",
                                     const std::string& lang = "1") {
        auto holder = std::make_unique<PrintData>();
        PrintData& p = *holder;
        std::unique_ptr<data::Stream> rpf, rpfp;
        std::int64_t idx1 = 0, idx2 = 0;
        // The single values are written straight into the fields of p, while the two tables arrive
        // as streams with a size and an index each and need decoding.
        p.Found = Ws().Proxy().Print_OtsFakt(
            date, static_cast<std::int32_t>(sar1), static_cast<std::int32_t>(sar2), prnType,
            p.NoEkrD, p.UsrNom, p.SendMailAddres, p.SendMailSubject, p.SData, p.PfVidVal,
            p.DocCounter, p.PoFakt, p.FData, p.OLDZDL, p.CustCountry, p.HoldHeadSt, p.DDSRejim,
            p.PredalSt, p.CustInvoiceFL, p.VKurs, p.ObSum1, p.VBroi, lang, 0, rpf, rpfp, p.HeadSize,
            p.RowsSize, idx1, idx2);
        if (p.Found) {
            std::unique_ptr<data::MemoryStream> h, r;
            // Head and lines are decoded with their own size and index, so the two sets must not
            // be mixed.
            EXPECT_TRUE(data::StreamToMemory(rpf, h, 3, p.HeadSize, idx1) && h);
            EXPECT_TRUE(data::StreamToMemory(rpfp, r, 3, p.RowsSize, idx2) && r);
            data::LoadDataSetFromBytes(h->Data(), p.Head);
            data::LoadDataSetFromBytes(r->Data(), p.Rows);
            // H and HN read the current record. Rows needs no such step, because Row positions it
            // on each call.
            p.Head.First();
        } else {
            // A refused print may leave the streams null or empty, but it must not deliver bytes.
            EXPECT_TRUE(!rpf || rpf->Size() == 0);
            EXPECT_TRUE(!rpfp || rpfp->Size() == 0);
        }
        return holder;
    }

    // A 789 of customer 15 in euro: 10 boxes of article 100 sold in the second unit (2 boxes
    // at 60.00 after a 10 % discount, from order 77), a service of 30.00 and a text line; the
    // head with its counter, credit reference, old debt, fiscal kind and VAT regime.
    // The goods line comes from order `order` ("" for none).
    static Rows Invoice(const std::string& order = "77", const Amounts& a = {}) {
        Rows d;
        ir::HeaderWriter h;
        // Four different dates are stored: accounting on the 15th, document on the 14th, tax event
        // on the 13th and payment due on the 21st. A printed date that comes from the wrong field
        // therefore shows up.
        h.SetSchDate("15.03.2024");
        h.SetSdel("1");
        h.SetWidDoc("1");
        h.SetENDoc("101");
        h.SetDocDate("14.03.2024");
        h.SetNachPl("1");
        // The amounts are in euro. The rate turns them into the leva figures of the head: 1000.21
        // x 1.95583 = 1956.24 in the ledger test.
        h.SetValuta("EUR");
        h.SetRateText("1.95583");
        h.SetGSmetka("411");
        h.SetGAn1("15");
        h.SetGAn2("101");
        h.SetCustId("15");
        h.SetCustName("Алфа ООД");
        h.SetCustCity("Варна");
        h.SetCustAddr("бул. Мира 3");
        h.SetCustPhone("052 111");
        h.SetCustVatNo("BG111");
        h.SetCustBulstat("111");
        h.SetCustMol("Иван Алфов");
        h.SetCustReceiver("Мария");
        h.SetDostBank("Банка ДСК");
        h.SetDostBankAccount("BG80STSA");
        h.SetDostMol("Пенка Пелвова");
        // The three sums come from the parameter and go into the VAT row at the end too, so header
        // and ledger row agree for whatever amounts a test chooses.
        h.SetSumText(a.sum);
        h.SetDDSText(a.vat);
        h.SetSumDDSText(a.total);
        h.SetDueDate("21.03.2024");
        h.SetTaxEventDate("13.03.2024");
        h.SetDealPlace("Варна");
        h.SetCounter("1");
        h.SetRefInvoice("12");
        h.SetRefDate("01.02.2024");
        h.SetCustDebt("45.5");
        h.SetFiscalFakt("2");
        h.SetDDSRejim("2");
        h.SetVuskelFlag("0");
        d.Add(ir::kHeader, h.Sud());

        ir::GoodsWriter g;
        g.SetSkld("1");
        g.SetMat_Usl("100");
        g.SetNoPart("P-5");
        g.SetMrka1("1");
        g.SetMrka2("2");
        // One quantity in both units: 10 pieces at 12 and 2 boxes at 60 are each worth 120, with 5
        // pieces to a box. The flag set further down makes the box the unit that is printed.
        g.SetKol1Text("10");
        g.SetKol2Text("2");
        g.SetEdCenaText("12");
        g.SetSumaText(a.goods);
        g.SetDDSText("24");
        g.SetSmetka("304");
        g.SetAn1("1");
        g.SetAn2("100");
        g.SetSmetka_Pr("702");
        g.SetAn1_Pr("1");
        g.SetAn2_Pr("100");
        g.SetCenaSchText("5");
        g.SetOrdinal("1");
        g.SetSecMqrkaFlagText("1");
        g.SetKol2AgainText("2");
        g.SetEdCenaAgainText("60");
        g.SetKoefText("5");
        g.SetOtsGrp("G1");
        g.SetOtsSumPrcText("10");
        // The discount is taken from the value before it: 120 / 0.9 = 133.33, of which 10 % is
        // 13.33, leaving the 120 of the line.
        g.SetOtsStoinostText("13.33");
        // Decides whether the printed rows have a UID field: with an order number they do, with an
        // empty one they do not.
        g.SetNZ(order);
        g.SetDanOsnovaText("120");
        g.SetDDSPrcText("20");
        d.Add(ir::kGoods, g.Sud());

        // No VAT rate is set on the service, only its amounts: 1.5 x 20 = 30 with VAT 6. The print
        // has to work out the 20 % from these.
        ir::ServiceWriter s;
        s.SetMat_Usl("200");
        s.SetMrka1("3");
        s.SetKol1Text("1.5");
        s.SetEdCenaText("20");
        s.SetSumaText(a.service);
        s.SetDDSText("6");
        s.SetSmetka("703");
        s.SetAn1("1");
        s.SetAn2("200");
        s.SetOrdinal("2");
        d.Add(ir::kService, s.Sud());

        ir::TextWriter t;
        t.SetText("Доставка до склада");
        t.SetOrdinal("3");
        d.Add(ir::kText, t.Sud());

        // Repeats date, number and sums of the header. It is stored with the document but must not
        // appear among the printed lines.
        ir::VatLedgerWriter v;
        v.SetSchDate("15.03.2024");
        v.SetOne("1");
        v.SetENDoc("101");
        v.SetBaseText(a.sum);
        v.SetVATText(a.vat);
        v.SetTotalText(a.total);
        v.SetVatAccount("4532");
        v.AddVatGroup(a.group);
        d.Add(ir::kVatLedger, v.Sud());
        return d;
    }

    // A customer order 610 of customer 15: one goods line of order 610-9 and a text line.
    static Rows Order() {
        // Neither row gets an ordinal, so the print has to number them itself. The amounts fit the
        // single goods line: 20 x 10 = 200, with VAT 40 makes 240. The head has no VAT regime
        // either, which leaves it to the document kind.
        Rows d;
        pr::HeaderWriter h;
        h.SetSchDate("15.03.2024");
        h.SetWidDoc("1");
        h.SetENDoc("9");
        h.SetDocDate("14.03.2024");
        h.SetNachPl("3");
        h.SetValuta("BGN");
        h.SetRateText("1");
        h.SetCustId("15");
        h.SetCustName("Алфа ООД");
        h.SetSumText("200");
        h.SetDDSText("40");
        h.SetSumDDSText("240");
        h.SetOrderShown("1");
        h.SetOrderNumber("PO-77");
        h.SetHash53("#");
        d.Add(pr::kHeader, h.Sud());
        pr::GoodsWriter g;
        g.SetSkld("1");
        g.SetMat_Usl("100");
        g.SetMrka1("1");
        g.SetKol1Text("20");
        g.SetEdCenaText("10");
        g.SetSumaText("200");
        g.SetDDSText("40");
        g.SetSmetka("304");
        // The line names its order as type and number, 610-9, and the same text must come back as
        // ZNum.
        g.SetNZ("610-9");
        g.SetOtsGrp("G2");
        d.Add(pr::kGoods, g.Sud());
        pr::TextWriter t;
        t.SetText("Срок 5 дни");
        d.Add(pr::kText, t.Sud());
        return d;
    }
};

TEST_P(SalesPrintData, InvoiceHeaderValuesAndHeadRow) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(789, Invoice(), sar1, sar2));
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    EXPECT_EQ(p->NoEkrD, 789);
    // The documents are saved and printed under the default login, so the user number is taken
    // from there and not written out.
    EXPECT_EQ(p->UsrNom, std::to_string(testkit::Login{}.User));
    EXPECT_EQ(p->SendMailAddres, "office@alfa.example");
    // The subject is the month and year of the invoice; orders and proforma invoices must leave it
    // empty.
    EXPECT_EQ(p->SendMailSubject, "03.2024");
    EXPECT_EQ(p->SData, "15.03.2024");
    EXPECT_EQ(p->PfVidVal, "EUR");
    EXPECT_EQ(p->DocCounter, "1");
    EXPECT_EQ(p->PoFakt, "12");
    EXPECT_EQ(p->FData, "01.02.2024");
    EXPECT_EQ(p->OLDZDL, "45.5");
    EXPECT_EQ(p->CustCountry, "DE");
    EXPECT_EQ(p->DDSRejim, "2");
    EXPECT_EQ(p->PredalSt, "1");
    EXPECT_TRUE(p->CustInvoiceFL);
    EXPECT_DOUBLE_EQ(p->VKurs, 1.95583);
    // The total with VAT in the document's currency, 150 + 30 = 180 euro, not converted to leva.
    EXPECT_EQ(p->ObSum1, core::Currency::FromDouble(180));
    EXPECT_EQ(p->VBroi, 1);
    // The head row's 81 values, items counted from 0: 16 the customer, 69 the fiscal kind.
    std::vector<std::string> items;
    // Splits the text at each @@ and keeps empty items, so the index of an item is its position in
    // the head row. At the last item find returns npos, and substr with that huge length simply
    // takes the rest of the string.
    for (std::size_t at = 0;;) {
        const std::size_t next = p->HoldHeadSt.find("@@", at);
        items.push_back(p->HoldHeadSt.substr(at, next - at));
        if (next == std::string::npos)
            break;
        at = next + 2;
    }
    ASSERT_GE(items.size(), 80u);
    EXPECT_EQ(items[16], "15");
    EXPECT_EQ(items[69], "2");
    EXPECT_EQ(items[80], "0");

    ASSERT_EQ(p->Head.RecordCount(), 1);
    // Several fields are put together or looked up. NoDoc is the number filled with zeros to ten
    // digits while NoDocK stays 101, Addr1 joins city and street, and DataDost is the tax event
    // date. CuCountry, NachPl and Predal are names from the catalogues for the codes DE and 1 and
    // for warehouse 1.
    const std::vector<std::pair<const char*, std::string>> head = {
        {"WidDoc", "ФАКТУРА"},
        {"WidDocK", "1"},
        {"NoDoc", "0000000101"},
        {"NoDocK", "101"},
        {"DateDoc", "14.03.2024"},
        {"DataDost", "13.03.2024"},
        {"ARH", std::to_string(sar1) + "-" + std::to_string(sar2)},
        {"Info", "ОРИГИНАЛ"},
        {"Nm1", "Алфа ООД"},
        {"Addr1", "Варна, бул. Мира 3"},
        {"DanN1", "BG111"},
        {"Bulstat1", "111"},
        {"MOL1", "Иван Алфов"},
        {"Nm2", "Пелва ЕООД"},
        {"Addr2", "София, ул. Роза 1"},
        {"Bulstat2", "123456789"},
        {"MOL2", "Пенка Пелвова"},
        {"Bank2", "Банка ДСК"},
        {"BankCode2", "BG80STSA"},
        {"CuCountry", "Германия"},
        {"Tel1", "052 111"},
        {"NoCustK", "15"},
        {"Poluchil", "Мария"},
        {"Predal", "Петър Складов"},
        {"MiastoSd", "Варна"},
        {"NachPl", "В брой"},
        {"SrokPl", "21.03.2024"},
        {"An2", "101"},
    };
    // The field name is added to the message, as all the entries fail on the same source line.
    for (const auto& [field, value] : head)
        EXPECT_EQ(p->H(field), value) << field;
    EXPECT_DOUBLE_EQ(p->HN("Suma"), 150);
    EXPECT_DOUBLE_EQ(p->HN("DDS"), 30);
    EXPECT_DOUBLE_EQ(p->HN("All"), 180);
    EXPECT_FALSE(p->H("Creator").empty());
    // A copy is marked as one.
    EXPECT_EQ(Print(sar1, sar2, 0)->H("Info"), "КОПИЕ");
}

TEST_P(SalesPrintData, TheHeadStatesTheLevaBaseAndVatOfTheLedger) {
    // 1000.21 EUR at 20 %: the leva base 1956.24 and its VAT 391.25, where the currency's VAT
    // 200.04 converted would be 391.24.
    std::int64_t sar1 = 0, sar2 = 0;
    // The six amounts still add up: 970.21 + 30 = 1000.21, and with VAT 200.04 that makes 1200.25.
    // They were chosen so that the two ways of rounding differ by 0.01.
    ASSERT_TRUE(Save(
        789, Invoice("77", {"970.21", "30", "1000.21", "200.04", "1200.25", "0#1000.21#200.04"}),
        sar1, sar2));
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    EXPECT_DOUBLE_EQ(p->HN("DDS"), 200.04);
    EXPECT_DOUBLE_EQ(p->HN("DanOsnLv"), 1956.24);
    EXPECT_DOUBLE_EQ(p->HN("DDSLv"), 391.25);
    // Reads the VAT that the save wrote to the sales ledger. Print and ledger must show the same
    // leva amount, not merely two close ones.
    EXPECT_DOUBLE_EQ(
        Server().OpenFirm()->Db().QueryValue("SELECT DDS20 FROM DBSys.DDSPROD_EURO").AsFloat(),
        391.25);
}

TEST_P(SalesPrintData, InvoiceRowsGoodsServiceAndText) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(789, Invoice(), sar1, sar2));
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    // The header, VAT-ledger rows are not lines.
    ASSERT_EQ(p->Rows.RecordCount(), 3);

    // Goods sold in the second unit: Kol, EdCena and Mrka of that unit, both units kept.
    auto& g = p->Row(1);
    // Taken from the ordinal stored with the line. By row number the goods line would be 2, as the
    // header comes before it.
    EXPECT_EQ(g.FieldByName("No").AsInteger(), 1);
    EXPECT_EQ(g.FieldByName("RowType").AsInteger(), 22);
    EXPECT_EQ(g.FieldByName("Id").AsString(), "100");
    EXPECT_EQ(g.FieldByName("Text").AsString(), "Болт М8");
    EXPECT_EQ(g.FieldByName("ZNum").AsString(), "77");
    // From an order: the rows carry UID, no note in it.
    EXPECT_EQ(g.FieldByName("UID").AsString(), "");
    EXPECT_EQ(g.FieldByName("Mrka").AsString(), "каш.");
    EXPECT_EQ(g.FieldByName("Mrka1").AsString(), "бр.");
    EXPECT_EQ(g.FieldByName("Mrka2").AsString(), "каш.");
    // Kol and EdCena follow the second unit, 2 at 60, while Kol1 keeps the 10 of the first. ObSum
    // is the line with its VAT, 120 + 24 = 144.
    const std::vector<std::pair<const char*, double>> goods = {
        {"Kol", 2},         {"Kol1", 10},       {"Kol2", 2},
        {"Koef", 5},        {"EdCena", 60},     {"Suma", 120},
        {"SumBezDDS", 120}, {"OtsPrcSum", 10},  {"OtsStoinost", 13.33},
        {"ObSum", 144},     {"DanOsnova", 120}, {"DDSPrc", 20},
        {"DDSSum", 24},     {"DDS", 24},        {"Akciz", 0}};
    for (const auto& [field, value] : goods)
        EXPECT_DOUBLE_EQ(g.FieldByName(field).AsFloat(), value) << field;
    EXPECT_EQ(g.FieldByName("Partida").AsString(), "P-5");
    EXPECT_EQ(g.FieldByName("DostKod").AsString(), "B-8");
    EXPECT_EQ(g.FieldByName("SKod").AsString(), "73181568");
    EXPECT_EQ(g.FieldByName("OtsGrp").AsString(), "G1");
    // The cash receipt's head values ride on every line.
    EXPECT_EQ(g.FieldByName("Nm1").AsString(), "Алфа ООД");
    EXPECT_DOUBLE_EQ(g.FieldByName("All").AsFloat(), 180);
    // The customer's old debt, stored in the header as 45.5, is repeated on the line as a number.
    EXPECT_DOUBLE_EQ(g.FieldByName("OldZadulj").AsFloat(), 45.5);

    // The service with its rate worked out from its amounts.
    auto& s = p->Row(2);
    EXPECT_EQ(s.FieldByName("No").AsInteger(), 2);
    EXPECT_EQ(s.FieldByName("RowType").AsInteger(), 23);
    EXPECT_EQ(s.FieldByName("Id").AsString(), "200");
    EXPECT_EQ(s.FieldByName("Text").AsString(), "Монтаж");
    EXPECT_EQ(s.FieldByName("Mrka").AsString(), "ч.");
    EXPECT_DOUBLE_EQ(s.FieldByName("Kol").AsFloat(), 1.5);
    EXPECT_DOUBLE_EQ(s.FieldByName("EdCena").AsFloat(), 20);
    // Value and VAT together, 30 + 6 = 36. The rate on the next line is 6 / 30 = 20 %.
    EXPECT_DOUBLE_EQ(s.FieldByName("ObSum").AsFloat(), 36);
    EXPECT_DOUBLE_EQ(s.FieldByName("DDSPrc").AsFloat(), 20);

    // A text line has a number, a kind and its text; the article is empty and the amounts read as
    // 0.
    auto& t = p->Row(3);
    EXPECT_EQ(t.FieldByName("No").AsInteger(), 3);
    EXPECT_EQ(t.FieldByName("RowType").AsInteger(), 24);
    EXPECT_EQ(t.FieldByName("Text").AsString(), "Доставка до склада");
    EXPECT_EQ(t.FieldByName("Id").AsString(), "");
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 0);
}

// Without a line from an order the rows carry no UID, so the workstation keeps their order.
// A line at 0 % carries the legal basis of its VAT basis for the VAT summary; a taxed line none,
// whatever its basis holds.
TEST_P(SalesPrintData, ZeroRateLinesCarryTheLegalBasisOfTheirVatBasis) {
    Rows d = Invoice("");
    // The first case is a taxed line with basis 0, which has a text in the catalogue, so the empty
    // result shows that the rate decides. The second is a line at 0 % with basis 10.
    struct Line {
        const char* basis;
        const char* rate;
        const char* vat;
    };
    // Lines of no amount, so that the invoice's totals still hold.
    for (const Line& l : {Line{"0", "20", "0"}, Line{"10", "0", "0"}}) {
        ir::GoodsWriter g;
        g.SetSkld("1").SetMat_Usl("100").SetMrka1("1").SetKol1Text("1").SetEdCenaText("0");
        g.SetSumaText("0").SetDDSText(l.vat).SetSmetka("304").SetAn1("1").SetAn2("100");
        g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr("100").SetCenaSchText("5");
        // Both lines share ordinal 9, so they are told apart by their place after the three rows
        // of the invoice and not by their number.
        g.SetDanOsnovaText("0").SetDDSPrcText(l.rate).SetDDSOsnovanie(l.basis).SetOrdinal("9");
        d.Add(ir::kGoods, g.Sud());
    }
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    // A refused save puts its reason into why, which is then shown with the failure.
    ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), 789, Stream(d), sar1, sar2, &why)) << why;
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    // After the invoice's goods, service and text lines.
    ASSERT_EQ(p->Rows.RecordCount(), 5);
    // Row 4 is the line at 20 % and row 5 the one at 0 %, in the order they were added above.
    EXPECT_EQ(p->Row(4).FieldByName("Osnovanie").AsString(), "");
    EXPECT_EQ(p->Row(5).FieldByName("Osnovanie").AsString(), "чл. 45 от ЗДДС");
    EXPECT_DOUBLE_EQ(p->Row(5).FieldByName("DDSPrc").AsFloat(), 0);
}

TEST_P(SalesPrintData, RowsWithoutOrdersCarryNoUid) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(789, Invoice(""), sar1, sar2));
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    // The field itself must be missing, not just empty. FindField answers null for an unknown
    // name, so the absence can be tested. With order 77 the same invoice has the field with an
    // empty value.
    EXPECT_EQ(p->Rows.FindField("UID"), nullptr);
    ASSERT_EQ(p->Rows.RecordCount(), 3);
    EXPECT_EQ(p->Row(1).FieldByName("RowType").AsInteger(), 22);
    EXPECT_EQ(p->Row(3).FieldByName("RowType").AsInteger(), 24);
}

TEST_P(SalesPrintData, CustomerOrderIsNoInvoice) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(610, Order(), sar1, sar2));
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    EXPECT_EQ(p->NoEkrD, 610);
    // Values that belong to invoices, such as the mail subject, the counter and the credited
    // invoice, must be empty for an order.
    EXPECT_EQ(p->SendMailSubject, "");
    EXPECT_EQ(p->DocCounter, "");
    EXPECT_EQ(p->PoFakt, "");
    EXPECT_EQ(p->OLDZDL, "");
    // Equals the payment way 3 stored in the order, not its count of two lines. The invoice stores
    // 1 and gets 1.
    EXPECT_EQ(p->VBroi, 3);
    EXPECT_EQ(p->ObSum1, core::Currency::FromDouble(240));
    // The number is 9 filled with zeros to ten digits, while PONo is the customer's own order
    // number, kept as typed.
    EXPECT_EQ(p->H("NoDoc"), "0000000009");
    EXPECT_EQ(p->H("PONo"), "PO-77");
    EXPECT_EQ(p->H("Info"), "");
    // The regime of the document kind when the head has none.
    EXPECT_EQ(p->DDSRejim, "1");
    ASSERT_EQ(p->Rows.RecordCount(), 2);
    auto& g = p->Row(1);
    EXPECT_EQ(g.FieldByName("ZNum").AsString(), "610-9");
    EXPECT_EQ(g.FieldByName("OtsGrp").AsString(), "G2");
    // No second unit is set on this line, so the first one is printed with its quantity of 20.
    EXPECT_EQ(g.FieldByName("Mrka").AsString(), "бр.");
    EXPECT_DOUBLE_EQ(g.FieldByName("Kol").AsFloat(), 20);
    // Lines without their own number are numbered in order.
    EXPECT_EQ(g.FieldByName("No").AsInteger(), 1);
    EXPECT_EQ(p->Row(2).FieldByName("No").AsInteger(), 2);
    EXPECT_EQ(p->Row(2).FieldByName("Text").AsString(), "Срок 5 дни");
}

TEST_P(SalesPrintData, ProformaInvoiceIsTitledAsOne) {
    std::int64_t sar1 = 0, sar2 = 0;
    // The same rows as the customer order, saved under type 628. The title therefore comes from
    // the type and not from anything in the rows.
    ASSERT_TRUE(Save(628, Order(), sar1, sar2));
    auto p = Print(sar1, sar2);
    ASSERT_TRUE(p->Found);
    EXPECT_EQ(p->NoEkrD, 628);
    EXPECT_EQ(p->H("WidDoc"), "ПРОФОРМА-ФАКТУРА");
    EXPECT_EQ(p->SendMailSubject, "");
    EXPECT_EQ(p->Rows.RecordCount(), 2);
}

// Goods lines of the other families, stored as seeded rows: value 27 is the second-unit flag of
// the second invoice (788) but the direction's own value in the direction invoice (727).
TEST_P(SalesPrintData, GoodsLinesOfEachFamily) {
    struct Case {
        int Ned;
        std::int64_t Sar1;
        std::string Mrka;
        double Kol, EdCena;
    };
    // Both documents get the same values. For 788 the flag counts, so 2 boxes at 60 are expected;
    // for 727 it does not, so the line stays at 10 pieces at 12.
    const Case cases[] = {{788, 80, "каш.", 2, 60}, {727, 82, "бр.", 10, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Ned);
        // The shorter head of these families, with the values all sales heads share.
        std::vector<std::string> h(42);
        // Only the accounting date is filled in. The mail subject below has no document date to
        // use and must take its month from here.
        h[ir::HeaderRow::Field::SchDate.Pos - 1] = "15.03.2024";
        h[ir::HeaderRow::Field::ENDoc.Pos - 1] = "7";
        // The same excise amount goes into both heads, yet it is expected back for 788 alone; for
        // 727 the head must show 0.
        h[ir::HeaderRow::Field::SumAkciz.Pos - 1] = "3";
        std::vector<std::string> g(31);
        g[ir::GoodsRow::Field::Mat_Usl.Pos - 1] = "100";
        g[ir::GoodsRow::Field::Mrka1.Pos - 1] = "1";
        g[ir::GoodsRow::Field::Mrka2.Pos - 1] = "2";
        g[ir::GoodsRow::Field::Kol1.Pos - 1] = "10";
        g[ir::GoodsRow::Field::Kol2.Pos - 1] = "2";
        g[ir::GoodsRow::Field::EdCena.Pos - 1] = "12";
        g[ir::GoodsRow::Field::Suma.Pos - 1] = "120";
        g[ir::GoodsRow::Field::SecMqrkaFlag.Pos - 1] = "1";
        g[ir::GoodsRow::Field::Kol2Again.Pos - 1] = "2";
        g[ir::GoodsRow::Field::EdCenaAgain.Pos - 1] = "60";
        // Cuts the row to its first 27 values. Value 27, set to 1 above, stays as the last one and
        // must not be read as the second-unit flag.
        if (c.Ned == 727)
            g.resize(27);
        std::string sud;
        for (std::size_t i = 0; i < g.size(); ++i)
            sud += (i ? "@@" : "") + g[i];
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
             "(2024, 3, " +
             std::to_string(c.Ned) + ", " + std::to_string(c.Sar1) + ", 1, '7', '2024-03-15')");
        auto db = Server().OpenFirm();
        // Two rows make the document: the head as kind 20 and the goods line as kind 22. Only the
        // second becomes a printed line.
        for (const auto& [no, kind, text] :
             {std::tuple<int, int, std::string>{1, 20, core::JoinLines(h)}, {2, 22, sud}})
            db->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, "
                             "BelR, SUD) VALUES (2024, 3, ?, ?, 1, ?, ?, ?)",
                             {c.Ned, c.Sar1, no, kind, text});
        auto p = Print(c.Sar1, 1);
        ASSERT_TRUE(p->Found);
        EXPECT_EQ(p->NoEkrD, c.Ned);
        // Invoices both: the month of the accounting date when the head has no document date.
        EXPECT_EQ(p->SendMailSubject, "03.2024");
        ASSERT_EQ(p->Rows.RecordCount(), 1);
        auto& r = p->Row(1);
        EXPECT_EQ(r.FieldByName("Mrka").AsString(), c.Mrka);
        EXPECT_DOUBLE_EQ(r.FieldByName("Kol").AsFloat(), c.Kol);
        EXPECT_DOUBLE_EQ(r.FieldByName("EdCena").AsFloat(), c.EdCena);
        // The quantities of both units are printed in either family, whichever of them Kol shows.
        EXPECT_DOUBLE_EQ(r.FieldByName("Kol1").AsFloat(), 10);
        EXPECT_DOUBLE_EQ(r.FieldByName("Kol2").AsFloat(), 2);
        EXPECT_DOUBLE_EQ(p->HN("Akciz"), c.Ned == 788 ? 3 : 0);
    }
}

// The same archive numbers in both arrays: the daily array is read first.
TEST_P(SalesPrintData, DailyArrayBeforeArchive) {
    // Writes the same document type and archive numbers into the array named by the letter: "A"
    // gives DbSysA.SYS_VD_A and DbSysA.SYS_VR_A. The document number is the only difference, so
    // the printed number tells which array was read.
    auto seed = [this](const char* array, const std::string& number) {
        const std::string a(array);
        ir::HeaderWriter h;
        h.SetSchDate("15.03.2024");
        h.SetENDoc(number);
        Exec("INSERT INTO DbSys" + a + ".SYS_VD_" + a +
             " (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES (2024, 3, 789, 900, 901, '" +
             number + "', '2024-03-15')");
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DbSys" + a + ".SYS_VR_" + a +
                             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES (2024, 3, "
                             "789, 900, 901, 1, 20, ?)",
                         {h.Sud()});
    };
    // The order of the steps matters. With the archive copy alone the print must show 5, which
    // proves that the archive is read at all; once the daily copy exists, 6 must win.
    seed("A", "5");
    EXPECT_EQ(Print(900, 901)->H("NoDocK"), "5");
    seed("D", "6");
    auto p = Print(900, 901);
    EXPECT_EQ(p->H("NoDocK"), "6");
    // The document has a header row only. It still prints, with an empty table of lines.
    EXPECT_EQ(p->Rows.RecordCount(), 0);
}

TEST_P(SalesPrintData, NoPrintDataForMissingOrOtherDocuments) {
    EXPECT_FALSE(Print(4242, 4243)->Found);
    // A cash order under archive numbers of its own is no sales document.
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
         "(2024, 3, 7073, 50, 51, '1', '2024-03-15')");
    EXPECT_FALSE(Print(50, 51)->Found);
    // A stored invoice asked for with a date that is none.
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(789, Invoice(), sar1, sar2));
    // The 31st of February is refused although the archive numbers are right, while the empty date
    // on the next line is accepted.
    EXPECT_FALSE(Print(sar1, sar2, 1, "31.02.2024")->Found);
    EXPECT_TRUE(Print(sar1, sar2, 1, "")->Found);
}

TEST_P(SalesPrintData, EnglishNamesWhereTheCataloguesHaveThem) {
    // Each catalogue keeps its English name in a column of its own: Text_EngText for articles,
    // Text_TextGB for payment ways.
    Exec("UPDATE DBKart.Mat SET Text_EngText = 'Bolt M8' WHERE Id = '100';"
         "UPDATE DBKart.NachPl SET Text_TextGB = 'Cash' WHERE Id = '1'");
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(789, Invoice(), sar1, sar2));
    // Language "2" is the only change from the default call; type and date are the usual ones.
    auto p = Print(sar1, sar2, 1, "14.03.2024", "2");
    ASSERT_TRUE(p->Found);
    EXPECT_EQ(p->H("NachPl"), "Cash");
    EXPECT_EQ(p->Row(1).FieldByName("Text").AsString(), "Bolt M8");
    // The service has no English name: the Bulgarian one stands.
    EXPECT_EQ(p->Row(2).FieldByName("Text").AsString(), "Монтаж");
}

// The archive numbers alone name the document: a user without the right of its type gets no
// print data of it, while a type he holds still prints.
TEST_P(SalesPrintData, NoPrintDataOfATypeTheUserHasNoRightTo) {
    std::int64_t invoice1 = 0, invoice2 = 0, order1 = 0, order2 = 0;
    ASSERT_TRUE(Save(789, Invoice(), invoice1, invoice2));
    ASSERT_TRUE(Save(610, Order(), order1, order2));
    // Both documents are stored before the login changes, so the clerk does nothing but print.
    Relogin({12, "x1234"});
    auto refused = Print(invoice1, invoice2);
    EXPECT_FALSE(refused->Found);
    // The refusal has to cover the single values too: neither the total nor the head row's text
    // may come back, not just no tables.
    EXPECT_EQ(refused->ObSum1, core::Currency());
    EXPECT_EQ(refused->HoldHeadSt, "");
    EXPECT_TRUE(Print(order1, order2)->Found);
}

// A document of more lines than a print takes gives no print data.
TEST_P(SalesPrintData, TooManyLinesGiveNoPrintData) {
    // The document record has no header row beside it, only the text rows made below. It must
    // still print once the count is within the limit.
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
         "(2024, 3, 610, 70, 71, '1', '2024-03-15')");
    // The recursive query numbers the rows from 1 to kMaxPrintRows + 1, which is one too many.
    Exec("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(kMaxPrintRows + 1) + ") SELECT 2024, 3, 610, 70, 71, i, 24, 'ред' FROM n");
    EXPECT_FALSE(Print(70, 71)->Found);
    // Deletes the last row by its number, so that exactly the permitted count is left and the
    // limit is tested from both sides.
    Exec("DELETE FROM DbSysD.SYS_VR_D WHERE SAR1 = 70 AND SARN > " + std::to_string(kMaxPrintRows));
    auto p = Print(70, 71);
    ASSERT_TRUE(p->Found);
    // Text rows are lines in this print, so all the remaining rows must appear and none may be cut
    // off.
    EXPECT_EQ(p->Rows.RecordCount(), static_cast<int>(kMaxPrintRows));
}

PELVA_BOTH_MODES(SalesPrintData);

} // namespace sales_print_data_test
} // namespace printing
