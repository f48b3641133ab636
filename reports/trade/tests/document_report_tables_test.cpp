// The document report tables: heads and lines of purchase and sales invoices from the stored
// rows of both arrays, with the callers' filters.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/DataSetHelpers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/Table.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "reports/trade/invoices/DocumentReportTables.h"
#include "sales/posting/InvoiceRowViews.h"
#include "testing/FirmModes.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace document_report_tables_test {

using Texts = std::vector<std::string>;
namespace sr = sales::invoice_rows;
namespace pr = purchases::invoice_rows;

// Stores invoices as encoded rows, collects the documents of March 2012 and builds the report
// tables from them, then reads those tables back as text. March has to run before
// BuildDocumentReportTables, since the build works on the documents collected last. SetUp gives
// every test the same four documents, and single tests add their own and narrow the build by
// number or counterparty to keep the shared ones out. Heads and Lines join the fields with bars,
// so an unset field shows as nothing between two bars.
class DocumentReportTables : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The purchase below carries code 7 and no payment of its own, so the 2 at the end of its
        // expected head comes from this row. The sales set their payment, 1, directly in the
        // header.
        Exec("INSERT INTO DBKart.NachPr (Id, Text_Text, NachPl) VALUES ('7', 'Стоки', '2')");
        // Invoice 1500 to customer 15: 2 "E" from warehouse 1 at 10.00 and service U1; 1510 to
        // customer 16, reversed; 1520 in April; purchase invoice 88 from supplier 20.
        AddSale(11, "1500", "15", "05.03.2012", "2012-03-05", true);
        AddSale(12, "1510", "16", "06.03.2012", "2012-03-06", false);
        AddSale(13, "1520", "15", "06.04.2012", "2012-04-06", false);
        // The mark is set on the stored row, so this has to follow the AddSale that wrote number
        // 12.
        Exec("UPDATE DbSysD.SYS_VD_D SET BelStorno = 1 WHERE SAR1 = 12");
        pr::HeaderWriter h;
        h.SetSchDate("07.03.2012").SetNDoc("88").SetNDost("20").SetDostName("Доставчик ЕООД");
        h.SetSum(100).SetDDS(20).SetSumDDS(120).SetKodPrid("7").SetVidDoc("1");
        pr::GoodsWriter g;
        // The amounts agree with the header: 4 at 25 make 100, and 20 of VAT bring the total to
        // 120.
        g.SetNomer("1").SetSkld("2").SetMat_Usl("M").SetKol1(4).SetSuma(100).SetEdCena(25);
        g.SetDDS(20).SetCenaSch(100);
        testkit::AddStoredDocument(
            Server().OpenFirm()->Db(), 725, 2012, 3, 21, 21, "2012-03-07",
            {{h.TipRec(), data::SudValues(h.Sud())}, {g.TipRec(), data::SudValues(g.Sud())}});
    }

    // The service adds a second line and raises the header's value from 20 to 25, while the total
    // stays 24. The expected head 25|4|24 therefore shows that the build takes the stored total
    // and does not add up value and VAT.
    void AddSale(std::int64_t sar, const std::string& number, const std::string& customer,
                 const std::string& day, const std::string& isoDay, bool service) {
        sr::HeaderWriter h;
        h.SetSchDate(day).SetENDoc(number).SetCustId(customer).SetCustName("Клиент " + customer);
        h.SetSum(service ? 25 : 20).SetDDS(4).SetSumDDS(24).SetNachPl("1");
        sr::GoodsWriter g;
        g.SetSkld("1").SetMat_Usl("E").SetKol1(2).SetEdCena(10).SetSuma(20).SetDDS(4);
        g.SetOrdinal("1");
        std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())},
                                             {g.TipRec(), data::SudValues(g.Sud())}};
        if (service) {
            sr::ServiceWriter s;
            s.SetMat_Usl("U1").SetKol1(1).SetEdCena(5).SetSuma(5).SetOrdinal("2");
            rows.push_back({s.TipRec(), data::SudValues(s.Sud())});
        }
        // The month is the single character at index 6 of the ISO date: "2012-04-06" gives '4' and
        // so 4. This holds for January to September only.
        testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, isoDay[6] - '0', sar, sar,
                                   isoDay, rows);
    }

    // An empty text leaves its filter off, so Only() takes every collected document and writes no
    // lines.
    static DocumentReportFilters Only(std::string counterparty = "", std::string number = "",
                                      std::string article = "", std::string warehouse = "",
                                      bool withLines = false) {
        DocumentReportFilters f;
        f.Counterparty = counterparty;
        f.DocumentNumber = number;
        f.Article = article;
        f.Warehouse = warehouse;
        f.WithLines = withLines;
        return f;
    }

    // The end of the period is passed first and its start second. The result is the number of
    // documents collected.
    static int March(const std::string& kinds) {
        return CollectDocumentsOfKinds(kinds, core::EncodeDate(2012, 3, 31),
                                       core::EncodeDate(2012, 3, 1));
    }

    // "number|counterparty|value|VAT|total|payment" of each FGRep row.
    static Texts Heads() {
        std::unique_ptr<data::Table> t;
        common::OpenTable(t, "TEMP", "FGRep", false);
        Texts out;
        for (t->First(); !t->Eof(); t->Next())
            out.push_back(
                t->FieldByName("NDoc").AsString() + "|" + t->FieldByName("NIzp").AsString() + "|" +
                t->FieldByName("Stojn").AsString() + "|" + t->FieldByName("DDS").AsString() + "|" +
                t->FieldByName("ObSum").AsString() + "|" + t->FieldByName("NachPl").AsString());
        return out;
    }

    // "number|kind|article|warehouse|quantity|value" of each FTRep row.
    static Texts Lines() {
        std::unique_ptr<data::Table> t;
        common::OpenTable(t, "TEMP", "FTRep", false);
        Texts out;
        for (t->First(); !t->Eof(); t->Next())
            out.push_back(
                t->FieldByName("NDoc").AsString() + "|" + t->FieldByName("Vid").AsString() + "|" +
                t->FieldByName("NMat").AsString() + "|" + t->FieldByName("NSklad").AsString() +
                "|" + t->FieldByName("Kol").AsString() + "|" + t->FieldByName("Stojn").AsString());
        return out;
    }
};

TEST_P(DocumentReportTables, UnreversedDocumentsOfThePeriodAndKinds) {
    // Three sales are stored, but 1510 is reversed and 1520 falls in April, which leaves 1500.
    EXPECT_EQ(March("789"), 1);
    BuildDocumentReportTables(Only());
    EXPECT_EQ(Heads(), (Texts{"1500|15|25|4|24|1"}));
    EXPECT_TRUE(Lines().empty());

    // The documents in order of month, kind and number: the purchase first.
    EXPECT_EQ(March("725, 789"), 2);
    BuildDocumentReportTables(Only("", "", "", "", true));
    EXPECT_EQ(Heads(), (Texts{"88|20|100|20|120|2", "1500|15|25|4|24|1"}));
    // The service line has no warehouse, hence the empty field between U1 and 1.
    EXPECT_EQ(Lines(), (Texts{"88|11|M|2|4|100", "1500|22|E|1|2|20", "1500|23|U1||1|5"}));
}

// Counterparty and number choose the documents, while article and warehouse choose only among
// lines. With article U1 the purchase 88 therefore keeps its head although none of its lines is
// left.
TEST_P(DocumentReportTables, Filters) {
    struct Case {
        DocumentReportFilters Filters;
        Texts Heads, Lines;
    } cases[] = {
        {Only("20", "", "", "", true), {"88|20|100|20|120|2"}, {"88|11|M|2|4|100"}},
        {Only("", "1500", "", "", true),
         {"1500|15|25|4|24|1"},
         {"1500|22|E|1|2|20", "1500|23|U1||1|5"}},
        // A warehouse filter leaves the service line out.
        {Only("", "", "", "1", true),
         {"88|20|100|20|120|2", "1500|15|25|4|24|1"},
         {"1500|22|E|1|2|20"}},
        {Only("", "", "U1", "", true),
         {"88|20|100|20|120|2", "1500|15|25|4|24|1"},
         {"1500|23|U1||1|5"}},
        {Only("99", "", "", "", true), {}, {}},
    };
    for (const Case& c : cases) {
        // Each case collects and builds again, so its expected rows are the whole content of both
        // tables and hold nothing from the case before.
        March("725,789");
        BuildDocumentReportTables(c.Filters);
        EXPECT_EQ(Heads(), c.Heads) << c.Filters.Counterparty << c.Filters.Warehouse;
        EXPECT_EQ(Lines(), c.Lines) << c.Filters.Counterparty << c.Filters.Warehouse;
    }
}

// One stored document holds the same head twice, with sums 1 and 9. Date, number and customer
// agree, so there is one row and the later sum stands. The three empty fields at its end are the
// VAT, total and payment that neither head sets.
TEST_P(DocumentReportTables, RepeatedHeadUpdatesItsRow) {
    sr::HeaderWriter h;
    h.SetSchDate("10.03.2012").SetENDoc("1600").SetCustId("15").SetSum(1);
    sr::HeaderWriter again;
    again.SetSchDate("10.03.2012").SetENDoc("1600").SetCustId("15").SetSum(9);
    testkit::AddStoredDocument(
        Server().OpenFirm()->Db(), 789, 2012, 3, 30, 30, "2012-03-10",
        {{h.TipRec(), data::SudValues(h.Sud())}, {again.TipRec(), data::SudValues(again.Sud())}});
    March("789");
    BuildDocumentReportTables(Only("", "1600"));
    EXPECT_EQ(Heads(), (Texts{"1600|15|9|||"}));
}

// A head of another date gets a row of its own; a repeat of it sets its values over the first
// row of the number and counterparty.
TEST_P(DocumentReportTables, RepeatedHeadOfAnotherDate) {
    const auto head = [](const char* date, double sum) {
        sr::HeaderWriter h;
        h.SetSchDate(date).SetENDoc("1600").SetCustId("15").SetSum(sum);
        return testkit::StoredRow{h.TipRec(), data::SudValues(h.Sud())};
    };
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, 30, 30, "2012-03-10",
                               {head("10.03.2012", 1), head("11.03.2012", 2)});
    // The first document makes two rows, 1 for the 10th and 2 for the 11th. This head repeats the
    // 11th, so it adds no row, but its 9 goes to the first row of 1600 and customer 15, the one of
    // the 10th. The result is 9 and 2, not 1 and 9.
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, 31, 31, "2012-03-11",
                               {head("11.03.2012", 9)});
    March("789");
    BuildDocumentReportTables(Only("", "1600"));
    EXPECT_EQ(Heads(), (Texts{"1600|15|9|||", "1600|15|2|||"}));
}

// The work tables' dates read back as dates and their numbers as numbers.
TEST_P(DocumentReportTables, ValuesReadBackAsTheirColumns) {
    March("725");
    BuildDocumentReportTables(Only());
    std::unique_ptr<data::Table> fvd, heads;
    common::OpenTable(fvd, "TEMP", "FVD", false);
    // The purchase is the only document of kind 725, so both tables hold a single row and can be
    // read without moving the cursor.
    ASSERT_EQ(fvd->RecordCount(), 1);
    EXPECT_EQ(fvd->FieldByName("DataSch").AsDateTime().value, core::EncodeDate(2012, 3, 7).value);
    EXPECT_EQ(fvd->FieldByName("NED").AsInteger(), 725);
    EXPECT_EQ(fvd->FieldByName("SAR1").AsLargeInt(), 21);
    common::OpenTable(heads, "TEMP", "FGRep", false);
    ASSERT_EQ(heads->RecordCount(), 1);
    EXPECT_EQ(heads->FieldByName("Data").AsDateTime().value, core::EncodeDate(2012, 3, 7).value);
    // The header sets neither a document date nor a rate. Both must read as null and not as a zero
    // date or a zero number.
    EXPECT_TRUE(heads->FieldByName("DataDoc").IsNull());
    EXPECT_EQ(heads->FieldByName("KWidDoc").AsInteger(), 1);
    EXPECT_EQ(heads->FieldByName("Izp").AsString(), "Доставчик ЕООД");
    EXPECT_DOUBLE_EQ(heads->FieldByName("ObSum").AsFloat(), 120);
    EXPECT_TRUE(heads->FieldByName("VKurs").IsNull());
}

TEST_P(DocumentReportTables, BadValuesRefused) {
    // The list of kinds itself is refused, even though its first entry is valid.
    EXPECT_THROW(March("789,x"), core::Error);
    sr::HeaderWriter h;
    // Only the date inside the header is impossible; the document is stored under a valid one. It
    // is therefore collected without complaint and the error comes from the build.
    h.SetSchDate("32.13.2012").SetENDoc("1700").SetCustId("15").SetSum(1);
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, 31, 31, "2012-03-10",
                               {{h.TipRec(), data::SudValues(h.Sud())}});
    March("789");
    try {
        BuildDocumentReportTables(Only());
        FAIL() << "no error";
    } catch (const core::Error& e) {
        // The message has to name the document, so that the user can find it among all those
        // collected.
        EXPECT_NE(std::string(e.what()).find("1700"), std::string::npos) << e.what();
    }
}

// An invoice whose rows come in several parts of the read keeps every line under its own head;
// a bad value in a later part stops the build with no line written.
TEST_P(DocumentReportTables, RowsAcrossPartsOfTheRead) {
    // Keep this even: the checks below expect half of the lines and take the last one, M3000, to
    // be in warehouse 2.
    constexpr int kLines = 3000;
    sr::HeaderWriter h;
    h.SetSchDate("12.03.2012").SetENDoc("1800").SetCustId("17").SetSum(kLines);
    std::vector<testkit::StoredRow> rows{{h.TipRec(), data::SudValues(h.Sud())}};
    for (int i = 1; i <= kLines; ++i) {
        sr::GoodsWriter g;
        // Odd lines go to warehouse 1 and even ones to 2, so the filter on 2 keeps M2, M4 and so
        // on up to M3000, which is 1500 lines. A line lost or doubled between two parts would
        // change that count.
        g.SetSkld(i % 2 ? "1" : "2").SetMat_Usl("M" + std::to_string(i)).SetKol1(1).SetSuma(1);
        // The filler of 150 characters makes the rows long, some 450,000 characters over 3000
        // lines, so that they don't fit in one part.
        g.SetOrdinal(std::to_string(i)).SetMrka1(std::string(150, 'x'));
        rows.push_back({g.TipRec(), data::SudValues(g.Sud())});
    }
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, 40, 40, "2012-03-12", rows);
    March("789");
    BuildDocumentReportTables(Only("17", "", "", "2", true));
    const Texts lines = Lines();
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kLines / 2));
    EXPECT_EQ(lines.front(), "1800|22|M2|2|1|1");
    EXPECT_EQ(lines.back(), "1800|22|M" + std::to_string(kLines) + "|2|1|1");

    sr::HeaderWriter bad;
    bad.SetSchDate("13.03.2012").SetENDoc("1801").SetCustId("17").SetSum(1);
    sr::GoodsWriter g;
    g.SetSkld("1").SetMat_Usl("M").SetOrdinal("1");
    // The setter is given numbers elsewhere, so the text is put straight into the encoded values.
    // Its index depends on the order of the fields in the stored row.
    std::vector<std::string> values = data::SudValues(g.Sud());
    values[7] = "десет"; // the unit price (EdCena)
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2012, 3, 41, 41, "2012-03-13",
                               {{bad.TipRec(), data::SudValues(bad.Sud())}, {g.TipRec(), values}});
    March("789");
    try {
        BuildDocumentReportTables(Only("17", "", "", "", true));
        FAIL() << "no error";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("1801"), std::string::npos) << e.what();
    }
    // Invoice 1800 has 3000 good lines for the same customer, and none of them may remain once
    // 1801 fails. Half a table would look like a finished report.
    EXPECT_TRUE(Lines().empty());
}

PELVA_BOTH_MODES(DocumentReportTables);

} // namespace document_report_tables_test
} // namespace trade
