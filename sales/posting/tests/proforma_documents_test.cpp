// Offers, orders, export notes and proformas stored through the server in both modes: no
// postings, the rows as sent, the kind's register row, an order's lines, the reversal that
// takes them out, and a number the register holds refused.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/RowView.h"
#include "platform/data/Session.h"
#include "sales/posting/ProformaDocuments.h"
#include "sales/posting/ProformaRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace proforma_documents_test {

namespace pr = proforma_rows;

using Rows = postingtest::WriterRows<pr::HeaderWriter, pr::GoodsWriter, pr::TextWriter,
                                     pr::ClosingWriter, pr::CashWriter>;

// Quantity and sum are taken as text, so they go into the row exactly as written here. An order's
// stored lines show these values again: the article as St, d5 as Perfo, Skld as Skl and Smetka as
// Sm.
pr::GoodsWriter& Goods(Rows& d, const std::string& article, const char* qty, const char* sum,
                       const std::string& d5) {
    auto& g = d.Add<pr::GoodsWriter>();
    g.SetSkld("1").SetMat_Usl(article).SetKol1Text(qty).SetSumaText(sum).SetSmetka("304");
    g.SetD5(d5).SetWath("210");
    return g;
}

// Customer 15, 15.03.2024, two goods lines (2 x 100, 3 x 200) and a text line, with the cash
// and closing rows as the window sends them.
Rows Fixture(const std::string& number) {
    Rows d;
    // The order of adding gives the row numbers: header 1, goods 2 and 3, text 4, closing 5, cash
    // 6. The refusal cases pick rows by these numbers and the expected messages name them, so a
    // row added in front changes both.
    auto& h = d.Add<pr::HeaderWriter>();
    h.SetSchDate("15.03.2024").SetWidDoc("1").SetENDoc(number).SetDocDate("14.03.2024");
    h.SetValuta("EUR").SetRateText("1.95583").SetCustId("15");
    h.SetSumText("500").SetDDSText("100").SetSumDDSText("600");
    h.SetOrderShown("1").SetOrderNumber("PO-77").SetOrderDate("10.03.2024");
    // 100 and 200 are article numbers here, not prices: 2 pieces for 200 and 3 pieces for 300 make
    // the header's 500, and 100 of VAT brings it to 600.
    Goods(d, "100", "2", "200", "K-1");
    Goods(d, "200", "3", "300", "");
    d.Add<pr::TextWriter>().SetText("Доставка до склада");
    d.Add<pr::ClosingWriter>().SetENDoc(number);
    d.Add<pr::CashWriter>().SetCashSmetka("501").SetSmetka("411").SetAmountText("600");
    return d;
}

// The rows numbered from 1, as the window streams them.
data::Bytes Stream(const Rows& d) {
    std::vector<testkit::ScreenRow> rows;
    for (const auto& r : d.rows)
        std::visit(
            [&rows](const data::RowWriter& w) {
                // The size is read before the row is pushed, so the first row gets 1. Numbers come
                // from the place in the list, so after a row is erased the rest still run from 1
                // without a gap.
                rows.push_back({static_cast<std::int64_t>(rows.size() + 1), w.TipRec(), w.Sud()});
            },
            r);
    return testkit::DocumentStream(rows);
}

// Each test of this class runs once per mode, saving through the server's proxy and checking the
// result in the firm's database with plain SQL.
class ProformaDocuments : public testkit::BothModes {
protected:
    bool Save(int ned, const Rows& d, std::int64_t& sar1, std::int64_t& sar2,
              std::string* why = nullptr) {
        return testkit::SaveThroughSobra(Ws().Proxy(), ned, Stream(d), sar1, sar2, why);
    }
    std::unique_ptr<data::Session> Firm() { return Server().OpenFirm(); }
    std::int64_t Count(const std::string& sql, const std::vector<data::Value>& params = {}) {
        // The temporary session lives until the end of the full expression, so the value is
        // converted to a number before the session closes. A reference to the database kept beyond
        // this line would outlive it.
        return Firm()->Db().QueryValue(sql, params).AsLargeInt();
    }
};

// The steps build on each other: the order is stored, its number is refused a second time, a
// second order is added, and only then is the first reversed. Both keys from the first save are
// needed for the reversal.
TEST_P(ProformaDocuments, OrderKeepsItsRegisterRowAndLinesUntilReversed) {
    std::int64_t sar1 = 0, sar2 = 0;
    ASSERT_TRUE(Save(610, Fixture("201203001"), sar1, sar2));
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1}), 0);
    // All six sent rows are kept, the text, closing and cash rows included, although the document
    // makes no postings.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VR_D WHERE SAR1 = ?", {sar1}), 6);
    {
        // The session is held in a local declared before the statement, so it is destroyed after
        // it. The block ends both before the next save.
        auto db = Firm();
        auto st = db->Db().Prepare(
            "SELECT NDoc, Data, NCust, VidVal, ValKurs, osnova, dds, suma, Sar1, Sar2, PPC_Nom, "
            "PPC_Date, Godina, Mesec, Used FROM DBSys.F_Zaiavki");
        ASSERT_TRUE(st.Step());
        EXPECT_EQ(st.ColumnText(0), "201203001");
        // The register takes the document date, 14.03.2024, and not the header's SchDate of
        // 15.03.2024; the two differ in the fixture so that a mix-up shows.
        EXPECT_EQ(st.ColumnText(1), "2024-03-14");
        EXPECT_EQ(st.ColumnText(2), "15");
        EXPECT_EQ(st.ColumnText(3), "EUR");
        EXPECT_EQ(st.ColumnDouble(4), 1.95583);
        EXPECT_EQ(st.ColumnDouble(5), 500.0);
        EXPECT_EQ(st.ColumnDouble(6), 100.0);
        EXPECT_EQ(st.ColumnDouble(7), 600.0);
        EXPECT_EQ(st.ColumnInt(8), sar1);
        EXPECT_EQ(st.ColumnInt(9), sar2);
        EXPECT_EQ(st.ColumnText(10), "PO-77");
        EXPECT_EQ(st.ColumnText(11), "2024-03-10");
        EXPECT_EQ(st.ColumnInt(12), 2024);
        EXPECT_EQ(st.ColumnInt(13), 3);
        EXPECT_EQ(st.ColumnInt(14), 0);
        // A second step must find nothing: the save wrote exactly one register row.
        EXPECT_FALSE(st.Step());
    }
    {
        auto db = Firm();
        auto st = db->Db().Prepare("SELECT God, Mes, NDoc, St, ZKol, ZSt, DKol, DSt, Cust, Perfo, "
                                   "Skl, Sm FROM DBSys.ZaiaveniKol ORDER BY St");
        // Only the two goods rows become order lines; ORDER BY St fixes their order, so the table
        // can be compared row by row.
        const struct {
            const char* st;
            double kol, sum;
            const char* perfo;
        } lines[] = {{"100", 2, 200, "K-1"}, {"200", 3, 300, ""}};
        for (const auto& l : lines) {
            ASSERT_TRUE(st.Step());
            EXPECT_EQ(st.ColumnInt(0), 2024);
            EXPECT_EQ(st.ColumnInt(1), 3);
            EXPECT_EQ(st.ColumnText(2), "201203001");
            EXPECT_EQ(st.ColumnText(3), l.st);
            EXPECT_EQ(st.ColumnDouble(4), l.kol);
            EXPECT_EQ(st.ColumnDouble(5), l.sum);
            // DKol and DSt start at zero on a newly stored order, while ZKol and ZSt hold the
            // quantity and sum sent.
            EXPECT_EQ(st.ColumnDouble(6), 0.0);
            EXPECT_EQ(st.ColumnDouble(7), 0.0);
            EXPECT_EQ(st.ColumnText(8), "15");
            EXPECT_EQ(st.ColumnText(9), l.perfo);
            EXPECT_EQ(st.ColumnText(10), "1");
            EXPECT_EQ(st.ColumnText(11), "304");
        }
        EXPECT_FALSE(st.Step());
    }

    // The number is taken while the order stands.
    std::int64_t again1 = 0, again2 = 0;
    std::string why;
    EXPECT_FALSE(Save(610, Fixture("201203001"), again1, again2, &why));
    EXPECT_EQ(why, "Съществуващ номер на документ 201203001!");
    // Still two lines, not four: the refused save left none of its own behind.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ZaiaveniKol"), 2);

    // The reversed order is no longer offered; another order's lines stay.
    std::int64_t o1 = 0, o2 = 0;
    // The second order differs from the first only in its number, so a reversal that matched lines
    // by article or customer would take these out too.
    ASSERT_TRUE(Save(610, Fixture("201203002"), o1, o2));
    std::int64_t rev1 = 0, rev2 = 0;
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 610, sar1, sar2, rev1, rev2));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '201203001'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '201203001'"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.F_Zaiavki"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '201203002'"), 2);
}

TEST_P(ProformaDocuments, EachKindWritesItsOwnRegister) {
    const struct {
        int ned;
        const char* table;
    } kinds[] = {{609, "F_Oferti"},
                 {614, "F_ExpNote"},
                 {628, "F_Proformi"},
                 {709, "F_DostOferti"},
                 {710, "F_DostZaiavki"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.ned);
        const std::string number = "N" + std::to_string(k.ned);
        std::int64_t sar1 = 0, sar2 = 0;
        ASSERT_TRUE(Save(k.ned, Fixture(number), sar1, sar2));
        const std::string q = std::string("DBSys.") + k.table;
        // The conditions find the row by number and both keys together with its values, and the
        // count without conditions below then proves that it is the table's only row.
        EXPECT_EQ(Count("SELECT count(*) FROM " + q +
                            " WHERE NDoc = ? AND NCust = '15' AND Used = 0 AND Suma = 600 AND "
                            "VidVal = 'EUR' AND Data = '2024-03-14' AND Godina = 2024 AND Mesec "
                            "= 3 AND Sar1 = ? AND Sar2 = ?",
                        {number, sar1, sar2}),
                  1);
        EXPECT_EQ(Count("SELECT count(*) FROM " + q), 1);
        EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE SAR1 = ?", {sar1}), 0);
        std::int64_t rev1 = 0, rev2 = 0;
        ASSERT_TRUE(Ws().Proxy().MakeStorno("", k.ned, sar1, sar2, rev1, rev2));
        // The reversal takes the register row out of the kind's own table, so k.ned must be the
        // kind the document was saved under.
        EXPECT_EQ(Count("SELECT count(*) FROM " + q), 0);
    }
    // Only orders keep lines.
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ZaiaveniKol"), 0);
}

TEST_P(ProformaDocuments, RefusedDocumentsStoreNothing) {
    // The cases cover a blank number, where a single space counts as missing, an unreadable
    // quantity in row 2 behind a good header, and a document whose first row is gone. The changes
    // are lambdas without captures, which is what lets them convert to plain function pointers.
    const struct {
        const char* what;
        void (*change)(Rows&);
        const char* why;
    } cases[] = {
        {"no number", [](Rows& d) { d.At<pr::HeaderWriter>(1).SetENDoc(" "); },
         "Липсва номер на документа на ред 1"},
        {"a quantity that is no number",
         [](Rows& d) { d.At<pr::GoodsWriter>(2).SetKol1Text("2..0"); },
         "Невалидно число \"2..0\" на ред 2, вид 22, стойност Kol1"},
        {"no header", [](Rows& d) { d.rows.erase(d.rows.begin()); },
         "Липсва заглавната част на документа"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes a fresh document, so one case's damage does not carry over into the
        // next.
        auto d = Fixture("201203009");
        c.change(d);
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        EXPECT_FALSE(Save(610, d, sar1, sar2, &why));
        EXPECT_EQ(why, c.why);
        // Counts cannot be negative, so the sum is zero only when all three tables are empty. A
        // refusal at row 2 must therefore leave nothing of the header before it.
        EXPECT_EQ(Count("SELECT (SELECT count(*) FROM DbSysD.SYS_VD_D) + (SELECT count(*) FROM "
                        "DBSys.F_Zaiavki) + (SELECT count(*) FROM DBSys.ZaiaveniKol)"),
                  0);
    }
}

// TEST_P only describes the tests; they run once the suite is instantiated with its modes, so a
// new suite needs such a line of its own.
PELVA_BOTH_MODES(ProformaDocuments);

} // namespace proforma_documents_test
} // namespace sales
