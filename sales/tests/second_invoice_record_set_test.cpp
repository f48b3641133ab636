// The second sales invoice's screen-document rows built from its header and lines: the goods
// values of the second unit, the chain and excise rows, the VAT regime by date, free-text lines
// only, and a line value that is no number.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/DocumentRows.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "sales/SecondInvoiceRecordSet.h"

namespace sales {
namespace second_invoice_record_set_test {

namespace sr = second_invoice_rows;

// The line structure of the sales documents (no first-unit price of its own).
std::unique_ptr<data::MemTable> NewLines() {
    // Builds an empty line table in memory that the test owns, so the cases share no rows. The
    // field definitions must be complete before CreateDataSet, which makes the table from them.
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"Sign", "Wath"})
        t->AddFieldDef(f, data::FieldType::Integer);
    for (const char* f : {"Koef", "Kol1", "Kol2", "FirstKol", "EdCena", "Suma", "DDS", "SumaDDS",
                          "CenaSch", "Akciz", "PE_DE", "DE"})
        t->AddFieldDef(f, data::FieldType::Float);
    for (const char* f :
         {"Skld",      "Mat_Usl", "Text",   "NoPart", "mrka1",  "mrka2",  "SecMqrkaFlag",
          "Smetka",    "An1",     "An2",    "An3",    "An4",    "An5",    "MSmetka",
          "Smetka_Pr", "An1_Pr",  "An2_Pr", "An3_Pr", "An4_Pr", "An5_Pr", "MSmetka_Pr"})
        t->AddFieldDef(f, data::FieldType::String, 250);
    t->CreateDataSet();
    return t;
}

// Adds a line of article 100 with its sum worked out, 24 x 5 = 120 for example. The cursor stays
// on the new row after Post, so a test can call Edit at once to fill in the fields left unset
// here.
void Goods(data::DataSet& t, int sign, double kol1, double price) {
    t.Append();
    t.FieldByName("Sign").SetAsInteger(sign);
    t.FieldByName("Mat_Usl").SetAsString("100");
    t.FieldByName("Text").SetAsString("Стока 100");
    t.FieldByName("Kol1").SetAsFloat(kol1);
    t.FieldByName("EdCena").SetAsFloat(price);
    t.FieldByName("Suma").SetAsFloat(kol1 * price);
    t.FieldByName("Smetka").SetAsString("304");
    t.Post();
}

// Adds a free-text line, Sign 24. The excise is given as text but must be numeric, because
// std::stod throws on anything else.
void Text(data::DataSet& t, const std::string& text, const std::string& akciz) {
    t.Append();
    t.FieldByName("Sign").SetAsInteger(24);
    t.FieldByName("Text").SetAsString(text);
    t.FieldByName("Akciz").SetAsFloat(std::stod(akciz));
    t.Post();
}

// The totals are fixed at 100, 20 and 120 and are not summed from the lines. A test may therefore
// pass lines that add up to something else and still expect these amounts.
SecondInvoiceRecordInput Input(const std::string& schDate) {
    SecondInvoiceRecordInput in;
    in.Header.SetSchDate(schDate).SetENDoc("201");
    in.Sum = core::Currency::FromDouble(100);
    in.DDS = core::Currency::FromDouble(20);
    in.SumDDS = core::Currency::FromDouble(120);
    in.VatAccount = "4532";
    return in;
}

struct Built {
    InvoiceRecordResult Result;
    std::vector<ledger::DocumentRow> Rows;
};

// Runs the builder and reads its record set back in order, with the stored value string split into
// fields. The header is then Rows[0] and the document lines start at Rows[1].
Built Build(const SecondInvoiceRecordInput& in, data::DataSet& lines) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> unused;
    // An EXPECT because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(data::CreateDocumentRecordSet(rs, unused));
    Built b;
    b.Result = BuildSecondInvoiceRecords(in, lines, *rs);
    for (rs->First(); !rs->Eof(); rs->Next())
        b.Rows.push_back({rs->FieldByName("No").AsInteger(), rs->FieldByName("TipRec").AsInteger(),
                          ledger::SplitStoredValues(rs->FieldByName("SUD").AsString())});
    return b;
}

TEST(SecondInvoiceRecordSet, GoodsRowsOfTheSecondUnitAndTheChain) {
    auto lines = NewLines();
    // 2 boxes of 12: 24 items at 5.00.
    Goods(*lines, sr::kGoods, 24, 5);
    lines->Edit();
    lines->FieldByName("SecMqrkaFlag").SetAsString("True");
    lines->FieldByName("FirstKol").SetAsFloat(2);
    lines->FieldByName("Koef").SetAsFloat(12);
    lines->Post();
    Goods(*lines, sr::kGoodsBilla, 24, 5);
    lines->Edit();
    lines->FieldByName("PE_DE").SetAsFloat(12);
    lines->FieldByName("DE").SetAsFloat(2);
    lines->Post();
    const Built b = Build(Input("15.03.2024"), *lines);
    ASSERT_TRUE(b.Result.Ok);
    // The header, the two goods lines and the VAT-ledger row.
    ASSERT_EQ(b.Rows.size(), 4u);
    const sr::GoodsRow first(b.Rows[1]);
    EXPECT_EQ(first.Values().size(), sr::GoodsRow::kSize);
    EXPECT_EQ(first.FirstKolText(), "2");
    // The line table has no price for the first unit, so it is derived: 5 per item x 12 items in a
    // box = 60 per box.
    EXPECT_EQ(first.FirstEdCenaText(), "60");
    EXPECT_EQ(first.SecMqrkaFlagText(), "1");
    EXPECT_EQ(first.Kol1Text(), "24");
    EXPECT_EQ(first.EdCenaText(), "5");
    EXPECT_EQ(first.Plus(), "+");
    EXPECT_EQ(first.KoefText(), "12");
    const sr::BillaGoodsRow chain(b.Rows[2]);
    EXPECT_EQ(chain.TipRec(), sr::kGoodsBilla);
    EXPECT_EQ(chain.Values().size(), sr::BillaGoodsRow::kSize);
    // Without the second-unit flag the first quantity is simply Kol1, 24.
    EXPECT_EQ(chain.FirstKolText(), "24");
    EXPECT_EQ(chain.SecMqrkaFlagText(), "0");
    EXPECT_EQ(chain.Ordinal(), "2");
    EXPECT_EQ(chain.PE_DEText(), "12");
    EXPECT_EQ(chain.DEText(), "2");
    EXPECT_EQ(sr::HeaderRow(b.Rows[0]).Description(), "Продажба - Стока 100");
}

TEST(SecondInvoiceRecordSet, VatRegimeByTheAccountingDate) {
    const struct {
        // The two days on either side of the change: the regime is 999 up to the end of 2013 and 1
        // from the first day of 2014.
        const char* date;
        const char* regime;
    } cases[] = {{"31.12.2013", "999"}, {"01.01.2014", "1"}};
    for (const auto& c : cases) {
        auto lines = NewLines();
        Goods(*lines, sr::kGoods, 1, 100);
        const Built b = Build(Input(c.date), *lines);
        ASSERT_TRUE(b.Result.Ok);
        EXPECT_EQ(b.Rows.back().TipRec, sr::kVatLedger);
        EXPECT_EQ(sr::VatLedgerRow(b.Rows.back()).DDSRejim(), c.regime) << c.date;
    }
}

// Only free-text lines: the header, the text rows and the VAT-ledger row, whose value 25 is the
// excise text of the last of them.
TEST(SecondInvoiceRecordSet, FreeTextLinesOnly) {
    auto lines = NewLines();
    Text(*lines, "Първи", "1");
    Text(*lines, "Втори", "2.5");
    const Built b = Build(Input("15.03.2024"), *lines);
    ASSERT_TRUE(b.Result.Ok);
    std::vector<std::int64_t> kinds;
    for (const auto& r : b.Rows)
        kinds.push_back(r.TipRec);
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{20, 24, 24, 3}));
    EXPECT_EQ(sr::TextRow(b.Rows[2]).Ordinal(), "2");
    // The value is taken from the last text line, 2.5, and is not the sum of both, which would be
    // 3.5.
    EXPECT_EQ(sr::VatLedgerRow(b.Rows[3]).TextAkciz(), "2.5");
}

TEST(SecondInvoiceRecordSet, ExciseRowsOnTheExciseInvoice) {
    auto lines = NewLines();
    Goods(*lines, sr::kExcise, 2, 50);
    lines->Edit();
    lines->FieldByName("Akciz").SetAsFloat(12.5);
    lines->Post();
    SecondInvoiceRecordInput in = Input("15.03.2024");
    in.DocType = 787;
    in.SumAkciz = 12.5;
    // Gives the account for an article's excise: 4539, with the article code as the first
    // analytic. The excise row below must show both.
    in.ExcisePath = [](const std::string& article) {
        return AccountParts{"4539", article, "", "", "", ""};
    };
    const Built b = Build(in, *lines);
    ASSERT_TRUE(b.Result.Ok);
    ASSERT_EQ(b.Rows.size(), 3u);
    const sr::ExciseRow excise(b.Rows[1]);
    EXPECT_EQ(excise.Values().size(), sr::ExciseRow::kSize);
    EXPECT_EQ(excise.Kol1Text(), "2");
    EXPECT_EQ(excise.AkcizSmetka(), "4539");
    EXPECT_EQ(excise.AkcizAn1(), "100");
    EXPECT_EQ(excise.AkcizText(), "12.5");
    const sr::HeaderRow header(b.Rows[0]);
    // The header keeps the goods value and the excise apart; they are added together only in the
    // tax base.
    EXPECT_EQ(header.SumText(), "100");
    EXPECT_EQ(header.SumAkcizText(), "12.5");
    const sr::VatLedgerRow vat(b.Rows[2]);
    // On type 787 the excise is part of the tax base: 100 + 12.5 = 112.5. The VAT in the group
    // text stays at the 20 passed in and is not recomputed from the larger base.
    EXPECT_EQ(vat.BaseText(), "112.5");
    EXPECT_EQ(vat.VatGroup(), "0#112.5#20");
    // The same lines on another type: the excise stays out of the tax base.
    in.DocType = 788;
    EXPECT_EQ(sr::VatLedgerRow(Build(in, *lines).Rows[2]).BaseText(), "100");
}

TEST(SecondInvoiceRecordSet, ALineValueThatIsNoNumberNamesTheLine) {
    auto lines = NewLines();
    Text(*lines, "Първи", "0");
    Goods(*lines, sr::kGoods, 1, 100);
    lines->Edit();
    // Kol2 is a float field and cannot hold text, so the bad value is given as 999999999, which
    // the builder refuses.
    lines->FieldByName("Kol2").SetAsFloat(999999999);
    lines->Post();
    const Built b = Build(Input("15.03.2024"), *lines);
    EXPECT_FALSE(b.Result.Ok);
    EXPECT_EQ(b.Result.LineMessage, "Невалиден тип на данните!\r\nРед 2");
}

} // namespace second_invoice_record_set_test
} // namespace sales
