// The issue-request data of stored sales documents through Print_Iskane_Prodajba on both roads:
// a sales invoice from two warehouses saved through the server, the goods lines of 788 and 729,
// and the requests that give no data.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "printing/posting/SalesPrintData.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/SavedDocuments.h"

namespace printing {
namespace sales_issue_request_test {

namespace ir = sales::invoice_rows;

// One head or row record as field name → text.
using Record = std::map<std::string, std::string>;

// Checks the two tables the server gives for an issue request: one head record per warehouse and
// one record per goods line. Documents get in either by a save through the server or by Seed and
// plain SQL, which write the stored rows themselves. Request then makes the call, decodes both
// streams and turns the tables into lists of Record, so that the tests compare plain text maps
// instead of moving a table cursor. The archive numbers filled in by the save, or chosen for the
// seeded rows, are what links the storing step to the request.
struct IssueData {
    bool Found = false;
    std::vector<Record> Head, Rows;
};

// Reads the table from its first record to the end and leaves its cursor there. Every field is
// taken under its own name, so a comparison of a whole Record also notices a field that was added
// or dropped.
std::vector<Record> Records(data::MemTable& t) {
    std::vector<Record> out;
    for (t.First(); !t.Eof(); t.Next()) {
        Record r;
        for (int i = 0; i < t.FieldCount(); ++i)
            r[t.Fields(i).FieldName()] = t.Fields(i).AsString();
        out.push_back(std::move(r));
    }
    return out;
}

class SalesIssueRequestData : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The MOL of each warehouse is what the head must show as PrMol, and the short unit name
        // TextS_Text is what the rows must show as Mesure. The two keepers differ so that a mix-up
        // between warehouses is noticed.
        server.FirmExec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
                        "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('100', 'Болт М8'), ('101', "
                        "'Гайка М8');"
                        "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
                        "('1', 'брой', 'бр.'), ('2', 'кашон', 'каш.');"
                        "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text, DDSRejim) VALUES "
                        "(1, 'Фактура', '1');"
                        "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES "
                        "('1', 'Централен', 'Петър Складов'), ('2', 'Южен', 'Гео Южнов');");
    }

    IssueData Request(int ned, std::int64_t sar1, std::int64_t sar2,
                      const std::string& date = "14.03.2024") {
        IssueData d;
        std::unique_ptr<data::Stream> rpf, rpfp;
        std::int64_t size1 = 0, size2 = 0, idx1 = 0, idx2 = 0;
        // The call takes 32-bit archive numbers while the tests keep them in 64 bits, so the
        // numbers used here have to fit the smaller type.
        d.Found = Ws().Proxy().Print_Iskane_Prodajba(date, ned, static_cast<std::int32_t>(sar1),
                                                     static_cast<std::int32_t>(sar2), rpf, rpfp,
                                                     size1, size2, idx1, idx2);
        // A refusal must carry no data at all: both streams are either null or of size 0. The
        // result then has Found false and empty lists.
        if (!d.Found) {
            EXPECT_TRUE(!rpf || rpf->Size() == 0);
            EXPECT_TRUE(!rpfp || rpfp->Size() == 0);
            return d;
        }
        std::unique_ptr<data::MemoryStream> h, r;
        // Each stream is decoded with the size and index that the same call returned for it. The
        // pairs must not be swapped: size1 and idx1 belong to the head, size2 and idx2 to the
        // rows.
        EXPECT_TRUE(data::StreamToMemory(rpf, h, 3, size1, idx1) && h);
        EXPECT_TRUE(data::StreamToMemory(rpfp, r, 3, size2, idx2) && r);
        data::MemTable head, rows;
        data::LoadDataSetFromBytes(h->Data(), head);
        data::LoadDataSetFromBytes(r->Data(), rows);
        d.Head = Records(head);
        d.Rows = Records(rows);
        return d;
    }

    static ir::GoodsWriter GoodsLine(const std::string& skl, const std::string& mat,
                                     const std::string& kol, const std::string& price,
                                     const std::string& sum, const std::string& dds) {
        // The warehouse and the article are repeated as the analytic values An1 and An2 of both
        // accounts, 304 and 702, so a line stays consistent when a test picks another warehouse.
        // Only the first unit is set, so the quantity is in base units.
        ir::GoodsWriter g;
        g.SetSkld(skl);
        g.SetMat_Usl(mat);
        g.SetMrka1("1");
        g.SetKol1Text(kol);
        g.SetEdCenaText(price);
        g.SetSumaText(sum);
        g.SetDDSText(dds);
        g.SetSmetka("304");
        g.SetAn1(skl);
        g.SetAn2(mat);
        g.SetSmetka_Pr("702");
        g.SetAn1_Pr(skl);
        g.SetAn2_Pr(mat);
        g.SetCenaSchText("5");
        return g;
    }

    // A 789 of customer 15: warehouse 1 gives article 100 (10 at 12.00) and article 101 (1 at
    // 10.00), warehouse 2 article 101 (3 at 10.00), with a text line between them; from order
    // "PO-77", loaded in "Варна, пристанище".
    bool SaveTwoWarehouseSale(std::int64_t& sar1, std::int64_t& sar2) {
        std::vector<testkit::ScreenRow> rows;
        auto add = [&](const data::RowWriter& row) {
            rows.push_back({static_cast<std::int64_t>(rows.size() + 1), row.TipRec(), row.Sud()});
        };
        ir::HeaderWriter h;
        h.SetSchDate("15.03.2024");
        h.SetSdel("1");
        // The accounting date is the 15th and the document date the 14th, so the test can tell
        // which of the two the head prints.
        h.SetWidDoc("1");
        h.SetENDoc("101");
        h.SetDocDate("14.03.2024");
        h.SetNachPl("1");
        h.SetValuta("BGN");
        h.SetRateText("1");
        h.SetGSmetka("411");
        h.SetGAn1("15");
        h.SetCustId("15");
        h.SetCustName("Алфа ООД");
        h.SetCustMol("Иван Алфов");
        h.SetCustReceiver("Мария Получова");
        // The sums are those of the three goods lines: 120 + 30 + 10 = 160, VAT 24 + 6 + 2 = 32,
        // together 192. The VAT row further down repeats them and has to change along with them.
        h.SetSumText("160");
        h.SetDDSText("32");
        h.SetSumDDSText("192");
        h.SetSourceNumber("PO-77");
        h.SetDealPlace("Варна, пристанище");
        h.SetVuskelFlag("0");
        add(h);
        add(GoodsLine("1", "100", "10", "12", "120", "24"));
        ir::TextWriter t;
        t.SetText("Доставка до склада");
        add(t);
        // Warehouse 2 comes between the two lines of warehouse 1. That shows a head record is made
        // per warehouse and not per run of neighbouring lines, and that article 101 is not merged
        // across warehouses.
        add(GoodsLine("2", "101", "3", "10", "30", "6"));
        add(GoodsLine("1", "101", "1", "10", "10", "2"));
        ir::VatLedgerWriter v;
        v.SetSchDate("15.03.2024");
        v.SetOne("1");
        v.SetENDoc("101");
        v.SetBaseText("160");
        v.SetVATText("32");
        v.SetTotalText("192");
        v.SetVatAccount("4532");
        // The second and third parts of the group are the base and the VAT, and must agree with
        // the two sums set just above.
        v.AddVatGroup("5#160#32");
        add(v);
        return testkit::SaveThroughSobra(Ws().Proxy(), 789, testkit::DocumentStream(rows), sar1,
                                         sar2);
    }

    // A document of type ned written straight into the daily array: its head and the rows.
    void Seed(int ned, std::int64_t sar1, const std::vector<std::pair<int, std::string>>& rows) {
        // The second archive number is fixed at 1, so a request for a seeded document passes 1 as
        // sar2. Year 2024 and month 3 agree with the default date of Request.
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
             "(2024, 3, " +
             std::to_string(ned) + ", " + std::to_string(sar1) + ", 1, '7', '2024-03-15')");
        auto db = Server().OpenFirm();
        // Incremented before use, so the first row is stored as number 1.
        int no = 0;
        for (const auto& [kind, sud] : rows)
            db->Db().Execute("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, "
                             "BelR, SUD) VALUES (2024, 3, ?, ?, 1, ?, ?, ?)",
                             {ned, sar1, ++no, kind, sud});
    }
};

TEST_P(SalesIssueRequestData, OneHeadRowPerWarehouseAndItsRows) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(SaveTwoWarehouseSale(sar1, sar2));
    const IssueData d = Request(789, sar1, sar2);
    ASSERT_TRUE(d.Found);
    // Warehouses in the order they first appear, each with its own keeper.
    ASSERT_EQ(d.Head.size(), 2u);
    // The values both head records have in common. Date is the document date, and Firma joins the
    // customer's number and name with a dash.
    const Record shared = {{"PoZaiavka", "PO-77"},      {"MiastoSD", "Варна, пристанище"},
                           {"NomDoc", "101"},           {"Date", "14.03.2024"},
                           {"PolNameZve", "Алфа ООД"},  {"PolMol", "Иван Алфов"},
                           {"KrPol", "Мария Получова"}, {"Firma", "15 - Алфа ООД"}};
    const std::pair<std::string, std::string> warehouses[] = {{"1", "Петър Складов"},
                                                              {"2", "Гео Южнов"}};
    for (std::size_t i = 0; i < 2; ++i) {
        // Starts from a copy of the shared values, so the whole record is compared and not just
        // the two fields that differ per warehouse.
        Record want = shared;
        want["PrNoSkl"] = warehouses[i].first;
        want["PrMol"] = warehouses[i].second;
        EXPECT_EQ(d.Head[i], want) << i;
    }
    // The goods lines only, each with its warehouse and its stored row number.
    using Line = std::tuple<std::string, std::string, std::string, std::string, std::string, double,
                            double, double>;
    std::vector<Line> lines;
    for (const Record& r : d.Rows) {
        // Amount, Price and Value are compared as numbers, so the way the table writes them as
        // text, such as 12 or 12.00, does not matter. The conversion throws on empty text, which
        // fails the test as well.
        lines.emplace_back(r.at("PrNoSkl"), r.at("SarN"), r.at("NoMat"), r.at("NameMat"),
                           r.at("Mesure"), std::stod(r.at("Amount")), std::stod(r.at("Price")),
                           std::stod(r.at("Value")));
        for (const char* f : {"Res1", "Res2", "Res3", "Res4", "Res5"})
            EXPECT_EQ(r.at(f), "") << f;
    }
    // The stored order is kept: the second line of warehouse 1 comes last and is not moved up to
    // the first. SarN skips 3 because the text row holds that number.
    const std::vector<Line> want = {{"1", "2", "100", "Болт М8", "бр.", 10, 12, 120},
                                    {"2", "4", "101", "Гайка М8", "бр.", 3, 10, 30},
                                    {"1", "5", "101", "Гайка М8", "бр.", 1, 10, 10}};
    EXPECT_EQ(lines, want);
}

// The second invoice and the invoice with typed totals: the quantity, price and value of the
// stored line, in the base unit, and no order or loading place from their shorter heads.
TEST_P(SalesIssueRequestData, GoodsLinesOf788And729) {
    for (const auto& [ned, sar1, goodsSize] :
         {std::tuple<int, std::int64_t, std::size_t>{788, 80, 31}, {729, 82, 25}}) {
        // Names the document type in the message of a failure, since both types run through the
        // same checks.
        SCOPED_TRACE(ned);
        // The shorter head of the family, with the values all sales heads share.
        std::vector<std::string> h(ned == 788 ? 42 : 40);
        // Field positions count from 1 and the vector from 0, hence the subtraction.
        h[ir::HeaderRow::Field::ENDoc.Pos - 1] = "7";
        h[ir::HeaderRow::Field::CustId.Pos - 1] = "15";
        h[ir::HeaderRow::Field::CustName.Pos - 1] = "Алфа ООД";
        std::string head;
        // Joins the values with @@ between them and none in front of the first. Empty values keep
        // their separators, so later values stay at their positions.
        for (std::size_t i = 0; i < h.size(); ++i)
            head += (i ? "@@" : "") + h[i];
        std::vector<std::string> g(goodsSize);
        g[ir::GoodsRow::Field::Skld.Pos - 1] = "2";
        g[ir::GoodsRow::Field::Mat_Usl.Pos - 1] = "100";
        g[ir::GoodsRow::Field::Mrka1.Pos - 1] = "1";
        g[ir::GoodsRow::Field::Mrka2.Pos - 1] = "2";
        // The same value in two units: 10 x 12.5 = 125 in the first, 2 x 62.5 = 125 in the second.
        // The request must answer with 10 at 12.5, also where the second-unit flag is set.
        g[ir::GoodsRow::Field::Kol1.Pos - 1] = "10";
        g[ir::GoodsRow::Field::Kol2.Pos - 1] = "2";
        g[ir::GoodsRow::Field::EdCena.Pos - 1] = "12.5";
        g[ir::GoodsRow::Field::Suma.Pos - 1] = "125";
        // Set for 788 only: these fields lie beyond the 25 values of the 729 row, so writing them
        // there would go past the end of the vector.
        if (ned == 788) {
            g[ir::GoodsRow::Field::SecMqrkaFlag.Pos - 1] = "1";
            g[ir::GoodsRow::Field::Kol2Again.Pos - 1] = "2";
            g[ir::GoodsRow::Field::EdCenaAgain.Pos - 1] = "62.5";
        }
        std::string sud;
        for (std::size_t i = 0; i < g.size(); ++i)
            sud += (i ? "@@" : "") + g[i];
        Seed(ned, sar1, {{ir::kHeader, head}, {ir::kGoods, sud}});
        const IssueData d = Request(ned, sar1, 1);
        ASSERT_TRUE(d.Found);
        ASSERT_EQ(d.Head.size(), 1u);
        EXPECT_EQ(d.Head[0].at("PrNoSkl"), "2");
        EXPECT_EQ(d.Head[0].at("PoZaiavka"), "");
        EXPECT_EQ(d.Head[0].at("MiastoSD"), "");
        EXPECT_EQ(d.Head[0].at("NomDoc"), "7");
        ASSERT_EQ(d.Rows.size(), 1u);
        EXPECT_EQ(d.Rows[0].at("Mesure"), "бр.");
        EXPECT_DOUBLE_EQ(std::stod(d.Rows[0].at("Amount")), 10);
        EXPECT_DOUBLE_EQ(std::stod(d.Rows[0].at("Price")), 12.5);
        EXPECT_DOUBLE_EQ(std::stod(d.Rows[0].at("Value")), 125);
    }
}

TEST_P(SalesIssueRequestData, NoDataForMissingOrOtherDocuments) {
    EXPECT_FALSE(Request(789, 4242, 4243).Found);
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(SaveTwoWarehouseSale(sar1, sar2));
    // The stored sale under another type, a type without an issue request, a date that is none.
    EXPECT_FALSE(Request(788, sar1, sar2).Found);
    EXPECT_FALSE(Request(610, sar1, sar2).Found);
    EXPECT_FALSE(Request(789, sar1, sar2, "31.02.2024").Found);
    // The same numbers with the right type and a real date do give data, which shows that the
    // refusals above came from the changed argument and not from a failed save.
    EXPECT_TRUE(Request(789, sar1, sar2).Found);
}

// A sale of more rows than a print takes gives no data.
TEST_P(SalesIssueRequestData, TooManyRowsGiveNoData) {
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
         "(2024, 3, 729, 70, 71, '1', '2024-03-15')");
    // The recursive query makes rows 1 to kMaxPrintRows + 1, one more than allowed. They are all
    // text rows, so the limit counts stored rows and not just goods lines.
    Exec("INSERT INTO DbSysD.SYS_VR_D (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) "
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(kMaxPrintRows + 1) + ") SELECT 2024, 3, 729, 70, 71, i, 24, 'ред' FROM n");
    EXPECT_FALSE(Request(729, 70, 71).Found);
    // Removes the one row above the limit. Exactly kMaxPrintRows rows must be accepted, so the
    // limit itself is still allowed.
    Exec("DELETE FROM DbSysD.SYS_VR_D WHERE SAR1 = 70 AND SARN > " + std::to_string(kMaxPrintRows));
    const IssueData d = Request(729, 70, 71);
    ASSERT_TRUE(d.Found);
    // Found with nothing in it: text rows give neither a warehouse for the head nor a line, and
    // that differs from a refusal.
    EXPECT_TRUE(d.Head.empty());
    EXPECT_TRUE(d.Rows.empty());
}

PELVA_BOTH_MODES(SalesIssueRequestData);

} // namespace sales_issue_request_test
} // namespace printing
