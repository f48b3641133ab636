// print_Fakt_Metro on both roads: the head with the invoice, the chain's order data and the
// customer, the body in the chain's units, and the answers that give no print data.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace printing {
namespace metro_print_data_test {

namespace ir = sales::invoice_rows;

// Asks the server for the Metro print of a stored sales invoice and checks the two tables that
// come back. Save puts one invoice straight into the daily tables, Print fetches head and body
// through the workstation's proxy, and the tests compare fields. The catalogue rows laid down in
// Prepare decide the expected units and quantities, so a change there changes the expectations as
// well. The case of the missing right stores the invoice first and logs in anew afterwards, since
// Print asks as whoever is logged in.
class MetroPrintData : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // A clerk with every right but the sales invoices' (1/703/789).
        server.AddUser(12, "Служител", "x1234");
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 1 AND "
                        "Spotr_L2 = 703 AND Spotr_L3 = 789");
        // Each article leads to a different conversion from base unit 1: article 100 has no StekMr
        // and ends in unit 2 of its Plus2, 101 and 102 go to their StekMr, 3 and 4. The closing
        // UPDATE adds no rows, it gives the chain rows already there a Zip that tells their Id, so
        // Zip1 must read z1 and Zip4 z4.
        server.FirmExec(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Sity) VALUES ('15', 'Метро', 'Русе');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, AltNum, FirstMr, StekMr, Plus2) VALUES "
            "('100', 'Кафе', 'M-100', '1', '', '2'), ('101', 'Чай', 'M-101', '1', '3', ''),"
            " ('102', 'Захар', '', '1', '4', '');"
            "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
            "('1', 'брой', 'бр.'), ('2', 'стек', 'стек'), ('3', 'кашон', 'каш.');"
            "INSERT INTO DBKart.Mrka_metro (\"From\", \"To\", K) VALUES ('1', '2', 0.3),"
            " ('1', '3', 0), ('1', '4', 'abc');"
            "UPDATE DBKart.tbMetro SET Zip = 'z' || Id;");
    }

    // The invoice straight into the daily array as 501-502.
    bool Save(std::int64_t& sar1, std::int64_t& sar2, const std::string& refInvoice) {
        sar1 = 501;
        sar2 = 502;
        std::vector<std::pair<int, std::string>> rows;
        ir::HeaderWriter h;
        h.SetSchDate("15.12.2026");
        h.SetSdel("1");
        h.SetWidDoc("1");
        h.SetENDoc("77");
        h.SetDocDate("15.12.2026");
        h.SetTaxEventDate("10.12.2026");
        h.SetNachPl("1");
        h.SetGSmetka("411");
        h.SetGAn1("15");
        h.SetCustId("15");
        h.SetCustName("Метро");
        // The totals fit the three goods lines below: 3 x 9 = 27, VAT 3 x 1.8 = 5.4, together
        // 32.4.
        h.SetSumText("27");
        h.SetDDSText("5.4");
        h.SetSumDDSText("32.4");
        h.SetRefInvoice(refInvoice);
        h.SetRefDate("01.12.2026");
        rows.emplace_back(ir::kHeader, h.Sud());
        const char* ids[] = {"100", "101", "102"};
        // The three lines differ in article and ordinal only, so differences in the printed
        // quantity, price and unit come from the catalogue and not from the invoice.
        for (int i = 0; i < 3; ++i) {
            ir::GoodsWriter g;
            g.SetSkld("1");
            g.SetMat_Usl(ids[i]);
            g.SetMrka1("1");
            g.SetKol1Text("10");
            g.SetEdCenaText("0.9");
            g.SetSumaText("9");
            g.SetDDSText("1.8");
            g.SetSmetka("304");
            g.SetAn1("1");
            g.SetAn2(ids[i]);
            g.SetSmetka_Pr("702");
            g.SetOrdinal(std::to_string(i + 1));
            rows.emplace_back(ir::kGoods, g.Sud());
        }
        ir::TextWriter t;
        t.SetText("Текст");
        t.SetOrdinal("4");
        rows.emplace_back(ir::kText, t.Sud());
        auto firm = Server().OpenFirm();
        firm->Db().Execute("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, "
                           "DataDoc, DataSch, SPOT) VALUES (2026, 12, 789, ?, ?, '77', "
                           "'2026-12-15', '2026-12-15', 1)",
                           {sar1, sar2});
        // Row numbers start at 1 in the order of the vector: the header is 1, the goods 2 to 4,
        // the text 5. The year, month, type and both archive numbers repeat those of the document
        // record above, which ties the rows to it.
        std::int64_t n = 0;
        for (const auto& [kind, sud] : rows)
            firm->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, "
                               "SARN, BelR, SUD) VALUES (2026, 12, 789, ?, ?, ?, ?, ?)",
                               {sar1, sar2, ++n, static_cast<std::int64_t>(kind), sud});
        return true;
    }

    bool Print(std::int64_t sar1, std::int64_t sar2, bool original, data::MemTable& head,
               data::MemTable& body) {
        std::unique_ptr<data::Stream> hs, bs;
        std::int64_t hSize = 0, bSize = 0;
        // A refusal returns before the streams are decoded, so head and body stay as the caller
        // passed them.
        if (!Ws().Proxy().print_Fakt_Metro("15.12.2026", sar1, sar2, original, 0, hs, bs, hSize,
                                           bSize))
            return false;
        std::unique_ptr<data::MemTable> h, b;
        EXPECT_TRUE(data::StreamToClientDataSet(hs, h, hSize, 0, true) && h);
        EXPECT_TRUE(data::StreamToClientDataSet(bs, b, bSize, 0, true) && b);
        head.CopyDataSet(*h, true);
        body.CopyDataSet(*b, true);
        // The tests read the current record, and the body is walked with Next alone, so both
        // tables have to stand at their first record.
        head.First();
        body.First();
        return true;
    }
};

TEST_P(MetroPrintData, HeadAndBodyOfAStoredInvoice) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(sar1, sar2, "12"));
    data::MemTable head, body;
    ASSERT_TRUE(Print(sar1, sar2, true, head, body));
    auto H = [&](const char* f) { return head.FieldByName(f).AsString(); };
    EXPECT_EQ(H("Info"), "ОРИГИНАЛ");
    EXPECT_EQ(H("Nm1"), "Метро");
    EXPECT_EQ(H("NoCustK"), "15");
    EXPECT_EQ(H("City1"), "Русе");
    EXPECT_EQ(H("Zip1"), "z1");
    EXPECT_EQ(H("Zip4"), "z4");
    EXPECT_EQ(H("Text1"), "Номер на поръчка");
    // The date is the tax event date of the header, 10.12.2026, not the document date of
    // 15.12.2026.
    EXPECT_EQ(H("DataDanS"), "10.12.2026");
    EXPECT_EQ(H("Kr_PoFakt"), "12");
    EXPECT_EQ(H("Kr_Data"), "01.12.2026");
    // The text row is no line; K 0.3 rounds 3 up, K 0 gives 0, K "abc" counts as 1.
    ASSERT_EQ(body.RecordCount(), 3);
    // The base line is 10 at 0.9, worth 9. With K 0.3 it becomes 10 x 0.3 = 3 at a price of 3,
    // still worth 9. With K 0 the quantity is 0 and the price must be 0 too, not the result of a
    // division by zero. With K counted as 1 the line keeps 10 at 0.9.
    struct Line {
        const char *id, *code, *me;
        double kol, price;
    } lines[] = {{"100", "M-100", "стек", 3, 3},
                 {"101", "M-101", "каш.", 0, 0},
                 {"102", "", "4", 10, 0.9}}; // a unit without a name shows its code
    // Expected lines and body records advance together, so this also checks that the body keeps
    // the stored row order.
    for (const Line& l : lines) {
        EXPECT_EQ(body.FieldByName("Id").AsString(), l.id);
        EXPECT_EQ(body.FieldByName("Code_Metro").AsString(), l.code) << l.id;
        EXPECT_EQ(body.FieldByName("ME").AsString(), l.me) << l.id;
        EXPECT_DOUBLE_EQ(body.FieldByName("Kol_Metro").AsFloat(), l.kol) << l.id;
        EXPECT_NEAR(body.FieldByName("EdCena_Metro").AsFloat(), l.price, 1e-9) << l.id;
        body.Next();
    }
}

TEST_P(MetroPrintData, ACopyAndAnInvoiceWithoutReference) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(sar1, sar2, ""));
    data::MemTable head, body;
    ASSERT_TRUE(Print(sar1, sar2, false, head, body));
    // The flag passed as false alone turns the mark to the copy's. The reference date is still
    // stored here, yet the missing reference number must leave Kr_PoFakt empty.
    EXPECT_EQ(head.FieldByName("Info").AsString(), "КОПИЕ");
    EXPECT_EQ(head.FieldByName("Kr_PoFakt").AsString(), "");
}

TEST_P(MetroPrintData, NoSuchInvoiceGivesNoData) {
    data::MemTable head, body;
    EXPECT_FALSE(Print(999, 999, true, head, body));
}

// The invoice is found by its archive numbers alone; a user without the invoices' right gets
// nothing of it.
TEST_P(MetroPrintData, NoDataForAUserWithoutTheInvoicesRight) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(sar1, sar2, "12"));
    Relogin({12, "x1234"});
    data::MemTable head, body;
    EXPECT_FALSE(Print(sar1, sar2, true, head, body));
}

// Tests written with TEST_P run only for the parameters their suite is instantiated with, so
// without this line none of the cases above would run.
PELVA_BOTH_MODES(MetroPrintData);

} // namespace metro_print_data_test
} // namespace printing
