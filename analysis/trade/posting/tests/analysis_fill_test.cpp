// The analysis table of purchases built by the server on both roads from documents stored
// through the real save: the lines of a purchase invoice with their monthly columns, the
// supplier's invoice of a protocol, the user's warehouses, a document whose row does not read,
// and the refused requests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "analysis/trade/posting/tests/AnalysisFillTest.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace analysis_fill_test {

namespace ir = purchases::invoice_rows;
namespace pr = purchases::protocol_rows;

// Supplier D1; article M1 counted in "бр", service U1; warehouses 2 and 12.
class PurchaseAnalysisFill : public AnalysisFillTest {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa, Sity, FDeloN) VALUES "
            "('D1', 'Доставчик 1', '', 'София', '');"
            "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', "
            "'бр.');"
            "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Koef) VALUES ('M1', "
            "'Болт', 'бр', '2.5');"
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Склад 2'), ('12', "
            "'Склад 12');");
    }

    // Invoice 725 of supplier D1 of 15.03.2024: 4 pcs of M1 at 12.50 in warehouse 12 and the
    // service U1 for 30.00, VAT 20 %.
    data::Bytes Invoice(const std::string& number, const std::string& warehouse = "12",
                        const std::string& currency = "", double rate = 1) {
        ir::HeaderWriter h;
        h.SetSchDate("15.03.2024").SetNDoc(number).SetDocDate("15.03.2024").SetRate(rate);
        h.SetValuta(currency);
        h.SetVidDoc("1").SetNDost("D1").SetDostName("Доставчик 1").SetSum(80).SetDDS(16);
        h.SetSumDDS(96).SetGSmetka("401").SetGAn1("D1").SetGAn2(number);
        ir::GoodsWriter g;
        g.SetNomer("1").SetSkld(warehouse).SetMat_Usl("M1").SetKol1Text("4").SetEdCenaText("12.5");
        g.SetSumaText("50").SetDDSText("10").SetSmetka("304").SetAn1(warehouse).SetAn2("M1");
        g.SetCenaSchText("50").SetNewBatch("OLD");
        ir::ServiceWriter s;
        s.SetNomer("2").SetMat_Usl("U1").SetKol1Text("1").SetSumaText("30").SetEdCenaText("30");
        s.SetDDSText("6").SetSmetka("602").SetUncarriedText("30");
        ir::VatLedgerWriter v;
        v.SetSchDate("15.03.2024").SetVidDoc("1").SetKind("2").SetBase(80).SetVAT(16);
        v.SetTotal(96).SetVatAccount("4531").SetSelfAssessedText("0");
        if (!currency.empty())
            v.AddVatGroup("0#80#16");
        return testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                        {2, g.TipRec(), g.Sud()},
                                        {3, s.TipRec(), s.Sud()},
                                        {4, v.TipRec(), v.Sud()}});
    }

    void Save(int ned, const data::Bytes& stream) {
        std::int64_t sar1 = 0, sar2 = 0;
        SaveAt(stream, ned, sar1, sar2);
    }

    // The table of March 2024 as the window asks for it.
    std::unique_ptr<data::MemTable> Fill(const std::string& doc = "725,9713",
                                         const std::string& from = "01.03.2024",
                                         const std::string& to = "31.03.2024") {
        return FillTable(from, to, doc, 2, false);
    }
};

TEST_P(PurchaseAnalysisFill, InvoiceLinesCarryTheirValuesAndMonth) {
    Save(725, Invoice("725"));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_EQ(Text(*t, "ID_Mat"), "M1");
    EXPECT_EQ(Text(*t, "ImeMat"), "Болт");
    EXPECT_EQ(Text(*t, "ID_Sklad"), "12");
    EXPECT_EQ(Text(*t, "ImeSklad"), "Склад 12");
    EXPECT_EQ(Text(*t, "Mqrka"), "бр.");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 50.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), 10.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RStoinost"), 60.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RKol"), 4);
    EXPECT_DOUBLE_EQ(Number(*t, "Kol2"), 10); // 4 × the article's 2.5
    EXPECT_DOUBLE_EQ(Number(*t, "Kurs"), 1);
    EXPECT_EQ(t->FieldByName("NED").AsInteger(), 725);
    EXPECT_EQ(Text(*t, "No_Dok"), "725");
    EXPECT_EQ(Text(*t, "ID_Klient"), "D1");
    EXPECT_EQ(Text(*t, "GR_Klient"), "-1");
    EXPECT_EQ(Text(*t, "Name_Gr_Klient"), "Без група");
    EXPECT_EQ(Text(*t, "FDeloN"), "Празно");
    EXPECT_EQ(Text(*t, "NPl"), "Празно");
    EXPECT_EQ(Text(*t, "RSmetka"), "304");
    EXPECT_EQ(Text(*t, "RAn5"), "0");
    EXPECT_DOUBLE_EQ(Number(*t, "Obshto"), 96.00);
    EXPECT_DOUBLE_EQ(Number(*t, "M3_2024"), 60.00);
    EXPECT_DOUBLE_EQ(Number(*t, "DM3_2024"), 50.00);
    EXPECT_DOUBLE_EQ(Number(*t, "KM3_2024"), 4);
    // Nothing paid: the whole total is left, on the document's first line only.
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 96.00);
    t->Next();
    EXPECT_EQ(Text(*t, "ID_Sklad"), "-1");
    EXPECT_EQ(Text(*t, "ImeSklad"), "Услуги");
    EXPECT_EQ(Text(*t, "ID_Mat"), "U1");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 30.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), 6.00);
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 0);
    EXPECT_DOUBLE_EQ(Number(*t, "OstatykPl"), 96.00);
    EXPECT_DOUBLE_EQ(Number(*t, "M3_2024"), 36.00);
}

TEST_P(PurchaseAnalysisFill, PaidOnTheSupplierAndWhatIsLeftInLeva) {
    // The payables of formula 3 by supplier and document; 40.00 paid on invoice 725 by the
    // debit of the supplier's account.
    Server().FirmExec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (3, '401:1,2')");
    Save(725, Invoice("725"));
    const testkit::PostingSide supplier{"401", "40", {"D1", "725", "", "", ""}};
    const testkit::PostingSide bank{"503", "40", {"", "", "", "", ""}};
    Save(ledger::kManualPostingNed,
         testkit::DocumentStream(testkit::ManualPostingDocument({{supplier, bank}}, "20.03.2024")));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_DOUBLE_EQ(Number(*t, "Plateno"), 40.00);
    EXPECT_DOUBLE_EQ(Number(*t, "OstatykPl"), 56.00);
    EXPECT_DOUBLE_EQ(Number(*t, "RPlateno"), 40.00);
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 56.00);
    t->Next();
    EXPECT_DOUBLE_EQ(Number(*t, "RPlateno"), 0);
    EXPECT_DOUBLE_EQ(Number(*t, "Plateno"), 40.00);
}

TEST_P(PurchaseAnalysisFill, WhatIsLeftOfAForeignInvoiceIsInLeva) {
    Save(725, Invoice("725", "12", "EUR", 1.95583));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 2);
    t->First();
    EXPECT_DOUBLE_EQ(Number(*t, "Kurs"), 1.95583);
    EXPECT_EQ(Text(*t, "Vid_Valuta"), "EUR");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 50.00); // in the document's currency
    // 96.00 EUR at 1.95583 is 187.75968 leva, rounded up to the cent.
    EXPECT_DOUBLE_EQ(Number(*t, "OstatykPl"), 187.76);
    EXPECT_NEAR(Number(*t, "M3_2024"), 60 * 1.95583, 1e-9);
    EXPECT_NEAR(Number(*t, "DM3_2024"), 50 * 1.95583, 1e-9);
}

TEST_P(PurchaseAnalysisFill, PreFilterBatchesPaymentWayAndTheWritersList) {
    Server().FirmExec("INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text) VALUES ('2', "
                      "'По банка');"
                      "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('D2', "
                      "'Доставчик 2', 'G1')");
    Save(725, Invoice("725"));
    // Invoice 726 of supplier D2 paid by bank, its article written with a batch.
    {
        ir::HeaderWriter h;
        h.SetSchDate("16.03.2024").SetNDoc("726").SetDocDate("16.03.2024").SetRate(1);
        h.SetVidDoc("1").SetNDost("D2").SetSum(50).SetDDS(10).SetSumDDS(60);
        h.SetGSmetka("401").SetGAn1("D2").SetGAn2("726").SetVidPL("2");
        ir::GoodsWriter g;
        g.SetNomer("1").SetSkld("12").SetMat_Usl("M1.B7").SetKol1Text("4").SetSumaText("50");
        g.SetDDSText("10").SetSmetka("304").SetAn1("12").SetAn2("M1.B7").SetCenaSchText("50");
        g.SetNewBatch("OLD");
        ir::VatLedgerWriter v;
        v.SetSchDate("16.03.2024").SetVidDoc("1").SetKind("2").SetBase(50).SetVAT(10);
        v.SetTotal(60).SetVatAccount("4531").SetSelfAssessedText("0");
        Save(725,
             testkit::DocumentStream(
                 {{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}, {3, v.TipRec(), v.Sud()}}));
    }
    AnalysisFillRequest r;
    r.From = core::EncodeDate(2024, 3, 1);
    r.To = core::EncodeDate(2024, 3, 31);
    r.Vid = 2;
    r.Partidi = true;
    struct Case {
        int filterIdx;
        const char* value;
        std::size_t rows;
    };
    // Partner D2, partner group G1, and the group word no partner has.
    for (const Case& c : {Case{0, "D2", 1}, Case{1, "G1", 1}, Case{2, "G1", 0}, Case{-1, "", 3}}) {
        r.FilterIdx = c.filterIdx;
        r.FilterValue = c.value;
        EXPECT_EQ(FillSalesAnalysisTable(*Server().OpenFirm(), r).Table->RecordCount(), c.rows)
            << c.filterIdx << " " << c.value;
    }
    r.FilterIdx = 0;
    r.FilterValue = "D2";
    auto t = FillSalesAnalysisTable(*Server().OpenFirm(), r).Table;
    t->First();
    EXPECT_EQ(Text(*t, "ID_Mat"), "M1"); // without its batch
    EXPECT_EQ(Text(*t, "ImeMat"), "");   // looked up as written: no card "M1.B7"
    EXPECT_EQ(Text(*t, "N_Gr"), "Без гр.");
    EXPECT_EQ(Text(*t, "NPl"), "По банка");
    EXPECT_EQ(Text(*t, "GR_Klient"), "G1");
    // A writer's list that does not name the user who wrote the documents (1 is no prefix of 12).
    r.FilterIdx = -2;
    r.Users.On = true;
    r.Users.Codes = {"12"};
    EXPECT_EQ(FillSalesAnalysisTable(*Server().OpenFirm(), r).Table->RecordCount(), 0);
    r.Users.Codes = {"12", "1"};
    EXPECT_EQ(FillSalesAnalysisTable(*Server().OpenFirm(), r).Table->RecordCount(), 3);
}

TEST_P(PurchaseAnalysisFill, ProtocolLinesCarryTheSuppliersInvoice) {
    pr::HeaderWriter h;
    h.SetSchDate("06.03.2024").SetENDoc("P-1").SetDocDate("06.03.2024").SetValuta("1");
    h.SetRate(1).SetNDost("D1").SetDostName("Доставчик 1").SetSum(50).SetDDS(10).SetSumDDS(60);
    h.SetVOPFL("True").SetVopNFakt("0000123").SetVopFaktData("05.03.2024");
    pr::GoodsWriter g(pr::kReceived);
    g.SetSkld("2").SetMat_Usl("M1").SetMrka1("бр").SetKol1Text("4").SetEdCenaText("12.5");
    g.SetSumaText("50").SetDDSText("10").SetSmetka("304").SetAn1("2").SetAn2("M1");
    Save(9713, testkit::DocumentStream({{1, h.TipRec(), h.Sud()}, {2, g.TipRec(), g.Sud()}}));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 1);
    t->First();
    EXPECT_EQ(Text(*t, "VopNFakt"), "0000123");
    EXPECT_EQ(t->FieldByName("VopFaktData").AsDateTime().value, core::EncodeDate(2024, 3, 5).value);
    EXPECT_EQ(t->FieldByName("Vid_Dok").AsInteger(), 9);
    EXPECT_EQ(t->FieldByName("NED").AsInteger(), 9713);
    EXPECT_EQ(Text(*t, "FDeloN"), ""); // a protocol keeps the supplier's empty value
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 50.00);
}

// A service and a fixed asset received by protocol: the service under "Услуги", the asset under
// "ДА" with its name from the assets' register; a user held to warehouse 2 sees neither.
TEST_P(PurchaseAnalysisFill, ProtocolServiceAndAssetStandUnderTheirPseudoWarehouses) {
    Server().FirmExec("INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('A1', 'Стругова машина')");
    pr::HeaderWriter h;
    h.SetSchDate("06.03.2024").SetENDoc("P-2").SetDocDate("06.03.2024").SetValuta("1");
    h.SetRate(1).SetNDost("D1").SetDostName("Доставчик 1").SetSum(180).SetDDS(36).SetSumDDS(216);
    pr::GoodsWriter g(pr::kReceived);
    g.SetSkld("2").SetMat_Usl("M1").SetMrka1("бр").SetKol1Text("4").SetEdCenaText("12.5");
    g.SetSumaText("50").SetDDSText("10").SetSmetka("304").SetAn1("2").SetAn2("M1");
    pr::ServiceWriter s(pr::kService);
    s.SetNomer("2").SetMat_Usl("U1").SetKol1Text("1").SetSumaText("30").SetEdCenaText("30");
    s.SetDDSText("6").SetSmetka("602");
    pr::ServiceWriter a(pr::kAsset);
    a.SetNomer("3").SetMat_Usl("A1").SetKol1Text("1").SetSumaText("100").SetEdCenaText("100");
    a.SetDDSText("20").SetSmetka("204");
    Save(9713, testkit::DocumentStream({{1, h.TipRec(), h.Sud()},
                                        {2, g.TipRec(), g.Sud()},
                                        {3, s.TipRec(), s.Sud()},
                                        {4, a.TipRec(), a.Sud()}}));
    auto t = Fill();
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 3);
    t->First();
    t->Next();
    EXPECT_EQ(Text(*t, "ID_Sklad"), "-1");
    EXPECT_EQ(Text(*t, "ImeSklad"), "Услуги");
    EXPECT_EQ(Text(*t, "ID_Mat"), "U1");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 30);
    EXPECT_EQ(Text(*t, "RSmetka"), "602");
    t->Next();
    EXPECT_EQ(Text(*t, "ID_Sklad"), "-2");
    EXPECT_EQ(Text(*t, "ImeSklad"), "ДА");
    EXPECT_EQ(Text(*t, "ImeMat"), "Стругова машина");
    EXPECT_DOUBLE_EQ(Number(*t, "REd_Cena"), 100);
    EXPECT_DOUBLE_EQ(Number(*t, "RDDS"), 20);
    EXPECT_DOUBLE_EQ(Number(*t, "Pechalba"), 0);
    EXPECT_EQ(Text(*t, "RSmetka"), "204");

    AnalysisFillRequest r;
    r.From = core::EncodeDate(2024, 3, 1);
    r.To = core::EncodeDate(2024, 3, 31);
    r.Vid = 2;
    r.Warehouses.On = true;
    r.Warehouses.Codes = {"2"};
    const AnalysisFill held = FillSalesAnalysisTable(*Server().OpenFirm(), r);
    ASSERT_EQ(held.Table->RecordCount(), 1);
    held.Table->First();
    EXPECT_EQ(held.Table->FieldByName("ID_Sklad").AsString(), "2");
}

TEST_P(PurchaseAnalysisFill, UserSeesOnlyTheWarehousesOfTheirList) {
    Save(725, Invoice("725", "12"));
    Save(725, Invoice("726", "2"));
    Server().FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '2')");
    auto t = Fill();
    ASSERT_TRUE(t);
    // Warehouse "2" is no prefix of "12"; the services are no warehouse of the list.
    ASSERT_EQ(t->RecordCount(), 1);
    t->First();
    EXPECT_EQ(Text(*t, "ID_Sklad"), "2");
    EXPECT_EQ(Text(*t, "No_Dok"), "726");
    // The document's payment goes on its first line written.
    EXPECT_DOUBLE_EQ(Number(*t, "ROstatykPl"), 96.00);
    // A user the firm names among those with full access sees every line.
    testkit::SetFirmSetting(Server(), 3, 310, 3104, 1, "True");
    testkit::SetFirmSetting(Server(), 3, 310, 3102, 102, "11,1");
    t = Fill();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 4);
}

TEST_P(PurchaseAnalysisFill, DocumentWithARowThatDoesNotReadIsLeftOut) {
    Save(725, Invoice("725"));
    Save(725, Invoice("726"));
    // The stored goods line of 726 gets a quantity that is no number.
    Server().FirmExec("UPDATE DbSysD.SYS_VR_D SET SUD = replace(SUD, '@@4@@', '@@4x@@') WHERE "
                      "BelR = 11 AND SAR1 = (SELECT max(SAR1) FROM DbSysD.SYS_VD_D)");
    auto t = Fill();
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 2);
    for (t->First(); !t->Eof(); t->Next())
        EXPECT_EQ(Text(*t, "No_Dok"), "725");
    // The build lists the document with the row, kind and value that did not read.
    AnalysisFillRequest request;
    request.From = core::EncodeDate(2024, 3, 1);
    request.To = core::EncodeDate(2024, 3, 31);
    request.Vid = 2;
    const AnalysisFill fill = FillSalesAnalysisTable(*Server().OpenFirm(), request);
    ASSERT_EQ(fill.Messages.size(), 1u);
    EXPECT_EQ(fill.Messages[0].rfind("Грешка в документ 726Арх.Nom:", 0), 0u) << fill.Messages[0];
    EXPECT_NE(fill.Messages[0].find("\"4x\" на ред 2, вид 11, стойност Kol1"), std::string::npos)
        << fill.Messages[0];
    EXPECT_NE(fill.Messages[0].find("Този документ няма да бъде включен в справката!"),
              std::string::npos);
}

TEST_P(PurchaseAnalysisFill, DocumentWithoutRowsIsListedAndTheArchivedCopyCountsOnce) {
    Save(725, Invoice("725"));
    // A head without rows, and the archive's copy of the stored invoice.
    Server().FirmExec(
        "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
        "(2024, 3, 725, 900, 1, '999', '2024-03-20');"
        "INSERT INTO DbSysA.SYS_VD_A SELECT * FROM DbSysD.SYS_VD_D WHERE NDoc = '725';"
        "INSERT INTO DbSysA.SYS_VR_A SELECT * FROM DbSysD.SYS_VR_D;");
    AnalysisFillRequest r;
    r.From = core::EncodeDate(2024, 3, 1);
    r.To = core::EncodeDate(2024, 3, 31);
    r.Vid = 2;
    const AnalysisFill fill = FillSalesAnalysisTable(*Server().OpenFirm(), r);
    EXPECT_EQ(fill.Table->RecordCount(), 2);
    ASSERT_EQ(fill.Messages.size(), 1u);
    EXPECT_EQ(fill.Messages[0], "Няма данни за документ 999Арх.Nom:900-1\n\rТози документ няма да "
                                "бъде включен в справката!");
}

TEST_P(PurchaseAnalysisFill, RefusedRequestsReturnNothing) {
    struct Case {
        const char* doc;
        const char* from;
        const char* to;
    };
    for (const Case& c :
         {Case{"725", "31.03.2024", "01.03.2024"}, Case{"725,x", "01.03.2024", "31.03.2024"},
          Case{"725) OR (1=1", "01.03.2024", "31.03.2024"},
          Case{"725", "32.03.2024", "31.03.2024"}}) {
        std::unique_ptr<data::MemTable> t;
        try {
            t = Fill(c.doc, c.from, c.to);
        } catch (const std::exception&) {
            t.reset();
        }
        EXPECT_FALSE(t) << c.doc << " " << c.from;
    }
}

PELVA_BOTH_MODES(PurchaseAnalysisFill);

} // namespace analysis_fill_test
} // namespace analysis
