// The generation of an Intrastat month on both roads: the rows of the documents that take part,
// the sums of the ceilings by key, the empty row of a flow, the declaration numbers kept or drawn,
// short records, the lines whose material is missing, and the refusal without the right.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/IntrastatDocuments.h"

namespace vat {
namespace intrastat_month_test {

using testkit::IntrastatGoods;
using testkit::IntrastatHead;

// A row of the code Id with every other code empty, then its figures.
std::string WithoutCodes(const std::string& id, const std::string& figures) {
    // Nine bars close the code and the eight empty columns from SendCntr to Region, so the figures
    // start at Neto in the column order that RowsOf reads.
    return id + std::string(9, '|') + figures;
}
// The empty row of a flow.
std::string EmptyRow(const std::string& ndoc) {
    // Neto, Kol, Stoinost and StatSt are null and Nom is 1, so only the declaration number varies:
    // EmptyRow("5") ends in "-|-|-|-|1|5".
    return WithoutCodes("", "-|-|-|-|1|" + ndoc);
}

// Posts documents into 2013/3, generates the month through the client proxy and reads
// DBSys.INTRASTAT back by direct SQL. The expected strings depend on the catalogues loaded in
// SetUp as much as on the documents.
class IntrastatMonth : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The session comes from the base fixture's server, so it is opened after the base SetUp
        // and released before the base TearDown.
        db_ = Server().OpenFirm();
        testkit::AddIntrastatCatalogues(db_->Db());
    }
    void TearDown() override {
        db_.reset();
        FirmModes::TearDown();
    }

    static IntrastatHead German() { return testkit::GermanPurchaseHead(); }
    // The defaults stand behind the recurring figures 10|4|978|1000: 4 pieces give 10 kg, 500 at
    // the head's rate rounds up to 978, and the statistical value is already whole.
    static IntrastatGoods Computers(double qty = 4, double amount = 500) {
        IntrastatGoods g;
        g.Mat = "100";
        g.Qty = qty;
        g.Amount = amount;
        g.Country = "DE";
        g.Origin = "CN";
        g.Procedure = "1";
        g.StatValue = "1000";
        return g;
    }
    void Invoice725(std::int64_t sar1, const IntrastatHead& h,
                    const std::vector<IntrastatGoods>& lines, bool archive = false,
                    int storno = 0) {
        // The document number is "F" and Sar1, and Sar2 is 1, so Sar1 10 appears in the skipped
        // list as "F10 10-1".
        testkit::AddPostedDocument(db_->Db(), archive, 725, 2013, 3, sar1, 1, "2013-03-10",
                                   "F" + std::to_string(sar1),
                                   testkit::PurchaseInvoiceRows(h, lines), storno);
    }
    void Sale789(std::int64_t sar1, const std::string& customer, const IntrastatHead& h,
                 const std::vector<IntrastatGoods>& lines) {
        testkit::AddPostedDocument(db_->Db(), false, 789, 2013, 3, sar1, 1, "2013-03-12",
                                   std::to_string(sar1), testkit::SalesInvoiceRows(h, lines));
        // The register row repeats the sale's number and archive numbers and carries the customer;
        // the document and this row must agree on them.
        testkit::AddSalesRegisterRow(db_->Db(), std::to_string(sar1), customer, 2013, 3,
                                     "2013-03-12", sar1, 1);
    }
    // Generates 2013/3; the skipped lines as "NED NDoc Sar1-Sar2 Mat".
    bool Generate(const std::string& flows, std::vector<std::string>* skipped = nullptr) {
        std::unique_ptr<data::Stream> stream;
        // A refused call returns here before the stream is looked at, so skipped keeps whatever
        // the caller had in it.
        if (!Ws().Proxy().GenIntraStat(2013, 3, flows, stream))
            return false;
        std::unique_ptr<data::MemTable> rows;
        // EXPECT_TRUE records a missing or unreadable stream but does not stop the method, which
        // is why rows is tested again before the loop.
        EXPECT_TRUE(stream && data::StreamToMemTable(stream, rows, stream->Size(), true));
        if (skipped != nullptr && rows)
            for (rows->First(); !rows->Eof(); rows->Next())
                skipped->push_back(rows->FieldByName("Ned").AsString() + " " +
                                   rows->FieldByName("NDoc").AsString() + " " +
                                   rows->FieldByName("Sar1").AsString() + "-" +
                                   rows->FieldByName("Sar2").AsString() + " " +
                                   rows->FieldByName("Mat").AsString());
        return true;
    }
    // The month's rows of a flow, key and figures joined by "|" (nulls as "-").
    std::vector<std::string> RowsOf(int vid) {
        std::vector<std::string> out;
        // Ordering by Nom makes the place in the returned vector follow the numbering, so
        // comparing vectors also checks which row got which number.
        auto st = db_->Db().Prepare(
            "SELECT Id, SendCntr, MadeCntr, Sdelka, StatPrc, UslDost, Transport, NacTr, Region,"
            " Neto, Kol, Stoinost, StatSt, Nom, NDoc FROM DBSys.INTRASTAT WHERE Godina = 2013 AND"
            " Mesec = 3 AND Vid = ? ORDER BY Nom");
        st.Bind({vid});
        while (st.Step()) {
            std::string s;
            for (int i = 0; i < st.ColumnCount(); ++i) {
                // Null and empty text must stay apart: a null figure reads "-", while an empty
                // code leaves nothing between two bars.
                std::string v = st.ColumnIsNull(i) ? "-" : st.ColumnValue(i).AsString();
                s += (i ? "|" : "") + v;
            }
            out.push_back(s);
        }
        return out;
    }
    std::string Counter(const char* column) {
        // MAX over an empty table is null, so COALESCE gives '' until a first number has been
        // stored.
        return Value(std::string("SELECT COALESCE(MAX(") + column +
                     "), '') FROM DBSys.Intrastat_Nom")
            .AsString();
    }

    std::unique_ptr<data::Session> db_;
};

TEST_P(IntrastatMonth, GermanInvoiceGivesOneArrivalsRowAndTheDispatchesTheirEmptyRow) {
    Invoice725(10, German(), {Computers()});
    ASSERT_TRUE(Generate("1,2"));
    // Both flows draw their first number, 1, although the dispatches have no document: a ticked
    // flow gets a number for its empty row too.
    EXPECT_EQ(RowsOf(1),
              std::vector<std::string>({"84713000|DE|CN|11|1|EXW|3|DE|22|10|4|978|1000|1|1"}));
    EXPECT_EQ(RowsOf(2), std::vector<std::string>({EmptyRow("1")}));
    EXPECT_EQ(Counter("Arrivals"), "1");
    EXPECT_EQ(Counter("Dispatches"), "1");

    // Again: the numbers stay and nothing new is drawn; corrections are replaced.
    Exec("UPDATE DBSys.INTRASTAT SET Neto = 99 WHERE Vid = 1");
    // The second run must bring Neto back from 99 to 10, which shows that rows are built anew from
    // the documents while the NDoc of the old ones is carried over.
    ASSERT_TRUE(Generate("1,2"));
    EXPECT_EQ(RowsOf(1),
              std::vector<std::string>({"84713000|DE|CN|11|1|EXW|3|DE|22|10|4|978|1000|1|1"}));
    EXPECT_EQ(RowsOf(2), std::vector<std::string>({EmptyRow("1")}));
    EXPECT_EQ(Counter("Arrivals"), "1");
    EXPECT_EQ(Counter("Dispatches"), "1");
}

TEST_P(IntrastatMonth, LinesOfOneKeyAddTheirCeilingsAndRowsAreNumberedInKeyOrder) {
    // Material 200 has no weight (1 kg) and no second unit: 2.4 kg + 3 kg, 10.1 + 0.2 leva at
    // the rate 1 that a header without one gives; 1.1 leva at the rate 10 count 11 each.
    IntrastatHead lev = German();
    lev.Rate = 0;
    IntrastatGoods phones{"200", 2.4, 10.1, "AT", "CN", "1", "5.2", "", "", 0};
    Invoice725(10, lev, {phones});
    phones.Qty = 3;
    phones.Amount = 0.2;
    // The last argument posts this invoice in the archive array, while 10 and 12 lie in the daily
    // one, so the sums below hold only if both arrays are read.
    Invoice725(11, lev, {phones, Computers(1.1, 10)}, true);
    IntrastatHead ten = German();
    ten.Rate = 10;
    IntrastatGoods tenths = Computers(0.4, 1.1);
    tenths.StatValue = "";
    Invoice725(12, ten, {tenths, tenths});
    ASSERT_TRUE(Generate("1"));
    // Rounding comes before adding. Computers: Neto 3+1+1=5, Kol 2+1+1=4, Stoinost 10+11+11=32,
    // and the two blank statistical values add nothing to 1000. Phones: Neto 3+3=6, Stoinost
    // 11+1=12, where rounding the sum 10.3 would give 11, and StatSt 6+6=12 from 5.2 twice.
    EXPECT_EQ(RowsOf(1),
              std::vector<std::string>({"84713000|DE|CN|11|1|EXW|3|DE|22|5|4|32|1000|1|1",
                                        "85171200|AT|CN|11|1|EXW|3|DE|22|6|-|12|12|2|1"}));
    // Not ticked: the dispatches get no number.
    EXPECT_EQ(RowsOf(2), std::vector<std::string>({EmptyRow("-1")}));
}

TEST_P(IntrastatMonth, OnlyTheDocumentsOfTheRulesTakePart) {
    // Party is the supplier of a purchase or the customer of a sale. Takes tells whether the
    // document gives a row with its goods code; otherwise its flow holds just the empty row.
    struct Case {
        const char* Name;
        int Ned;
        std::string Party, Deal, Kind;
        int Storno;
        bool Takes;
    };
    // The two sides treat an unknown partner differently: a supplier missing from the catalogue
    // keeps the invoice out, while a customer or a customer's country that is missing still lets
    // the sale in.
    const std::vector<Case> cases = {
        {"invoice, deal 13", 725, "501", "13", "7", 0, true},
        {"invoice, deal 15", 725, "501", "15", "7", 0, true},
        {"invoice, deal 14", 725, "501", "14", "7", 0, false},
        {"invoice, kind 1", 725, "501", "13", "1", 0, false},
        {"invoice, supplier outside the EU", 725, "502", "13", "7", 0, false},
        {"invoice, supplier not in the catalogue", 725, "999", "13", "7", 0, false},
        {"reversed invoice", 725, "501", "13", "7", 1, false},
        {"protocol", 9713, "501", "", "", 0, true},
        {"protocol, supplier outside the EU", 9713, "502", "", "", 0, false},
        {"sale, customer in FR", 789, "601", "2", "", 0, true},
        {"sale, deal 1 from 2007", 789, "601", "1", "", 0, true},
        {"sale, deal 3", 789, "601", "3", "", 0, false},
        {"sale, customer in BG", 789, "602", "2", "", 0, false},
        {"sale, customer's country not in the catalogue", 789, "603", "2", "", 0, true},
        {"sale, customer not in the catalogue", 789, "999", "2", "", 0, true},
    };
    for (const Case& c : cases) {
        // The cases share one database and reuse Sar1 10, so the daily documents and the sales
        // register are emptied first. The rows of INTRASTAT need no clearing, as each generation
        // replaces them.
        for (const char* t : {"DbSysD.SYS_VD_D", "DbSysD.SYS_VR_D", "DBSys.F_PROD"})
            Exec(std::string("DELETE FROM ") + t);
        IntrastatHead h = German();
        h.Party = c.Party;
        h.Deal = c.Deal;
        h.Kind = c.Kind;
        h.Country = "FR";
        IntrastatGoods g = Computers();
        g.Region = "22";
        if (c.Ned == 725)
            Invoice725(10, h, {g}, false, c.Storno);
        else if (c.Ned == 9713)
            testkit::AddPostedDocument(db_->Db(), false, 9713, 2013, 3, 10, 1, "2013-03-10", "P1",
                                       testkit::PurchaseProtocolRows(h, {g}));
        else
            Sale789(10, c.Party, h, {g});
        ASSERT_TRUE(Generate("1,2")) << c.Name;
        // Sales are looked for among the dispatches (2), purchase invoices and protocols among the
        // arrivals (1).
        const auto rows = RowsOf(c.Ned == 789 ? 2 : 1);
        // One row is expected either way, the document's or the empty one, so the count alone
        // cannot tell whether the document took part.
        ASSERT_EQ(rows.size(), 1u) << c.Name;
        // With position 0, rfind tests only the start of the string. An empty row starts with a
        // bar, so it does not match.
        EXPECT_EQ(rows[0].rfind("84713000|", 0) == 0, c.Takes) << c.Name << ": " << rows[0];
    }
}

TEST_P(IntrastatMonth, DispatchRowsTakeTheHeadersDestinationAndTheLinesRegionAndCode) {
    IntrastatHead h;
    h.Deal = "2";
    h.Rate = 1;
    h.Country = "FR";
    h.Sdelka = "11";
    h.UslDost = "EXW";
    h.Transport = "3";
    h.NacTr = "BG";
    // This line carries a goods code of its own, which replaces the one its material gives; the
    // next line leaves it blank and keeps the material's code.
    IntrastatGoods own{"100", 2, 100.4, "", "CN", "1", "300", "22", "85171200", 0};
    IntrastatGoods plain{"100", 1, 50, "", "", "1", "", "22", "", 0};
    Sale789(20, "601", h, {own, plain});
    ASSERT_TRUE(Generate("2"));
    // The origin is never kept on a dispatch row; the line's own code has no second unit.
    EXPECT_EQ(RowsOf(2),
              std::vector<std::string>({"84713000|FR||11|1|EXW|3|BG|22|3|1|50|0|1|1",
                                        "85171200|FR||11|1|EXW|3|BG|22|5|-|101|300|2|1"}));
}

TEST_P(IntrastatMonth, ShortRecordsGiveEmptyCodesAndNothingComesFromTheDocumentBefore) {
    // A full invoice first, then one whose header stops before the codes and whose line stops
    // before its country: its rate is its own and its codes are empty.
    Invoice725(10, German(), {Computers()});
    IntrastatHead shortHead = German();
    shortHead.Rate = 2;
    auto rows = testkit::PurchaseInvoiceRows(shortHead, {Computers(1, 10)});
    // The cuts drop the trailing values, as in a stored record that ends early; a reader must take
    // what lies past the end as empty.
    rows[0].Values.resize(35);
    rows[1].Values.resize(26);
    testkit::AddPostedDocument(db_->Db(), false, 725, 2013, 3, 11, 1, "2013-03-11", "F11", rows);
    // A sale whose header lacks the destination and whose line lacks the region.
    IntrastatHead sale;
    sale.Deal = "2";
    sale.Country = "FR";
    auto saleRows = testkit::SalesInvoiceRows(sale, {Computers(1, 10)});
    saleRows[0].Values.resize(61);
    saleRows[1].Values.resize(44);
    testkit::AddPostedDocument(db_->Db(), false, 789, 2013, 3, 30, 1, "2013-03-12", "30", saleRows);
    testkit::AddSalesRegisterRow(db_->Db(), "30", "601", 2013, 3, "2013-03-12", 30, 1);
    ASSERT_TRUE(Generate("1,2"));
    // Empty codes sort before "DE", so the later, short invoice is numbered 1. Its 10 at its own
    // rate 2 gives 20, and the statistical value past the cut is null, not 0.
    EXPECT_EQ(RowsOf(1),
              std::vector<std::string>({WithoutCodes("84713000", "3|1|20|-|1|1"),
                                        "84713000|DE|CN|11|1|EXW|3|DE|22|10|4|978|1000|2|1"}));
    EXPECT_EQ(RowsOf(2), std::vector<std::string>({WithoutCodes("84713000", "3|1|10|-|1|1")}));
}

TEST_P(IntrastatMonth, ALineWhoseMaterialIsMissingMakesNoRowAndIsListed) {
    IntrastatGoods unknown = Computers();
    unknown.Mat = "999";
    // The unknown material comes first, so the test also shows that skipping it does not end the
    // reading of its document.
    Invoice725(10, German(), {unknown, Computers()});
    std::vector<std::string> skipped;
    ASSERT_TRUE(Generate("1", &skipped));
    EXPECT_EQ(skipped, std::vector<std::string>({"725 F10 10-1 999"}));
    EXPECT_EQ(RowsOf(1),
              std::vector<std::string>({"84713000|DE|CN|11|1|EXW|3|DE|22|10|4|978|1000|1|1"}));
}

TEST_P(IntrastatMonth, TheTickedFlowsDrawNumbersOnlyWhereTheRowsHadNone) {
    // A counter that is not a number counts as nothing drawn yet: from 'x' the first dispatch
    // number is 1.
    Exec("INSERT INTO DBSys.Intrastat_Nom (Arrivals, Dispatches) VALUES ('7', 'x')");
    Exec("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, NDoc) VALUES (2013, 3, 1, 5)");
    ASSERT_TRUE(Generate("2"));
    // The arrivals are not ticked, yet they keep the 5 found on their old row, and their counter
    // stays at 7.
    EXPECT_EQ(RowsOf(1), std::vector<std::string>({EmptyRow("5")}));
    EXPECT_EQ(RowsOf(2), std::vector<std::string>({EmptyRow("1")}));
    EXPECT_EQ(Counter("Arrivals"), "7");
    EXPECT_EQ(Counter("Dispatches"), "1");

    // Nothing ticked: the numbers found stay, none is drawn.
    Exec("DELETE FROM DBSys.INTRASTAT WHERE Vid = 2");
    // Deleting the dispatch row loses its number. With the flow unticked, the new empty row gets
    // -1 and the counter stays at 1.
    ASSERT_TRUE(Generate(""));
    EXPECT_EQ(RowsOf(1), std::vector<std::string>({EmptyRow("5")}));
    EXPECT_EQ(RowsOf(2), std::vector<std::string>({EmptyRow("-1")}));
    EXPECT_EQ(Counter("Dispatches"), "1");
}

// A user with the editor's right (2/850/821) and not the generation's (2/891/898).
class IntrastatMonthRights : public IntrastatMonth {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 2, 850, 821)");
    }
    // The id and password must match those Prepare gives to AddUser, or the login does not reach
    // the user whose rights are tested.
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(IntrastatMonthRights, TheGenerationNeedsItsOwnRight) {
    Invoice725(10, German(), {Computers()});
    EXPECT_FALSE(Generate("1,2"));
    // The refusal must come before any writing: not even the empty rows of the flows may appear.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.INTRASTAT").AsInteger(), 0);
    std::int32_t nom = 0;
    // The other Intrastat calls succeed for the same user, so the refusal above comes from the
    // generation's own right and not from the login.
    EXPECT_TRUE(Ws().Proxy().NextIntrastatNumber(1, nom));
    EXPECT_TRUE(Ws().Proxy().OpenIntraStat(""));
    EXPECT_TRUE(Ws().Proxy().CloseIntraStat(2));
}

// Parameterized suites are instantiated by name, so the derived fixture needs its own line besides
// that of its base.
PELVA_BOTH_MODES(IntrastatMonth);
PELVA_BOTH_MODES(IntrastatMonthRights);

} // namespace intrastat_month_test
} // namespace vat
