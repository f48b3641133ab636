// The rows of an offer, order or proforma built from its header and lines: every row with its
// layout's value count, the free code only on orders and proformas, the cash row only on the
// kinds that take it, and a line value that is no number refusing the building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "sales/ProformaRecordSet.h"
#include "sales/posting/ProformaRowViews.h"

namespace sales {
namespace proforma_record_set_test {

namespace pr = proforma_rows;

// The line fields the rows read; quantities and amounts are numbers.
std::unique_ptr<data::MemTable> Lines() {
    // Returns an empty table owned by the caller. The fields must be defined before CreateDataSet,
    // which builds the table from them.
    auto t = std::make_unique<data::MemTable>();
    for (const char* f :
         {"Skld",         "Mat_Usl",      "Text",      "NoPart",     "mrka1",        "mrka2",
          "Koef",         "SecMqrkaFlag", "Smetka",    "An1",        "An2",          "An3",
          "An4",          "An5",          "MSmetka",   "Smetka_Pr",  "An1_Pr",       "An2_Pr",
          "An3_Pr",       "An4_Pr",       "An5_Pr",    "MSmetka_Pr", "OtsGrp",       "OtsSumPrc",
          "OtsStoinost",  "ConsiFL",      "ConsiVid",  "OtDost",     "Protocol",     "CStSm",
          "CKlSm",        "MSSm",         "NZ",        "ZGod",       "ZMes",         "IntraReg",
          "IntraStatPrc", "IntraStojn",   "IntraCode", "D1",         "D2",           "D3",
          "D4",           "D5",           "RS",        "DDSPrc",     "DDSOsnovanie", "DDSFull"})
        t->AddFieldDef(f, data::FieldType::String, 60);
    for (const char* f : {"Kol1", "Kol2", "EdCena", "Suma", "DDS", "SumaDDS", "DanOsnova",
                          "CenaSch", "Akciz", "PE_DE", "DE"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->AddFieldDef("Sign", data::FieldType::Integer);
    t->AddFieldDef("Wath", data::FieldType::Integer);
    t->CreateDataSet();
    return t;
}

void Goods(data::MemTable& t, const char* article, double qty, double price, const char* d5) {
    // Adds a goods line whose amount follows from quantity and price, 2 x 50 = 100. Fields not set
    // here stay empty, and Wath 210 comes back as value 41 of the built row.
    t.Append();
    t.FieldByName("Sign").SetAsInteger(22);
    t.FieldByName("Wath").SetAsInteger(210);
    t.FieldByName("Mat_Usl").SetAsString(article);
    t.FieldByName("Text").SetAsString(std::string("Стока ") + article);
    t.FieldByName("Kol1").SetAsFloat(qty);
    t.FieldByName("EdCena").SetAsFloat(price);
    t.FieldByName("Suma").SetAsFloat(qty * price);
    t.FieldByName("D5").SetAsString(d5);
    t.Post();
}

void TextLine(data::MemTable& t, const char* text) {
    t.Append();
    t.FieldByName("Sign").SetAsInteger(24);
    t.FieldByName("Wath").SetAsInteger(400);
    t.FieldByName("Text").SetAsString(text);
    t.Post();
}

// The outcome in a form that is easy to compare: kinds and values run in parallel, one entry for
// each built row, and both stay empty when building is refused.
struct Built {
    bool ok = false;
    std::string lineMessage;
    std::vector<int> kinds;
    std::vector<std::vector<std::string>> values;
};

Built Build(int kind, data::MemTable& lines) {
    // Every kind gets the same input, so a difference between two results comes from the kind or
    // the lines. The totals are off by a cent on purpose: 130 + 26 = 156, against 156.01.
    ProformaRecordInput in;
    in.Kind = kind;
    in.Header.SetENDoc("5");
    in.Header.SetCustId("15");
    in.Sum = core::Currency::FromDouble(130);
    in.DDS = core::Currency::FromDouble(26);
    in.SumDDS = core::Currency::FromDouble(156.01);
    // Set for all kinds, so a missing cash row is the choice of the kind and not of the input.
    in.Cash = true; // the direction "20501"
    in.CashPath = {"501", "", "", "", "", ""};
    in.SalePath = {"411", "15", "5", "", "", ""};
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
    const auto r = BuildProformaRecords(in, lines, *records);
    Built b;
    b.ok = r.Ok;
    b.lineMessage = r.LineMessage;
    // Rows must be numbered from 1 without gaps.
    std::int64_t no = 0;
    for (records->First(); !records->Eof(); records->Next()) {
        EXPECT_EQ(records->FieldByName("No").AsLargeInt(), ++no);
        b.kinds.push_back(records->FieldByName("TipRec").AsInteger());
        std::vector<std::string> v;
        // A row's values are kept in one text, parted by line breaks. The split keeps empty
        // values, also at the end, because the size checks count every place: "a", a break and
        // nothing more make two values.
        const std::string sud = records->FieldByName("SUD").AsString();
        std::size_t from = 0;
        for (;;) {
            const auto at = sud.find("\r\n", from);
            v.push_back(sud.substr(from, at == std::string::npos ? at : at - from));
            if (at == std::string::npos)
                break;
            from = at + 2;
        }
        // Splitting an empty text yields one empty value; it is dropped so that a row without
        // values counts as 0.
        if (sud.empty())
            v.clear();
        b.values.push_back(std::move(v));
    }
    return b;
}

TEST(ProformaRecordSet, OrderRowsHaveTheirLayoutsAndNoCashRow) {
    auto lines = Lines();
    Goods(*lines, "100", 2, 50, "K-1");
    Goods(*lines, "200", 3, 10, "K-2");
    TextLine(*lines, "Благодарим ви!");
    const auto b = Build(610, *lines);
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(b.kinds, (std::vector<int>{20, 22, 22, 24, 3}));
    // Value counts of the header, two goods rows, the text row and the closing row, in that order.
    const std::size_t sizes[] = {79, 55, 55, 2, 24};
    for (std::size_t i = 0; i < b.values.size(); ++i)
        EXPECT_EQ(b.values[i].size(), sizes[i]) << "row " << i + 1;
    // Positions in the layouts start at 1 and the vector at 0, hence the minus one here and below.
    EXPECT_EQ(b.values[1][40 - 1], "K-1");
    EXPECT_EQ(b.values[1][41 - 1], "210");
    EXPECT_EQ(b.values[2][40 - 1], "K-2");
    // The second value is the line's place among the lines: the text comes third, after two goods
    // lines.
    EXPECT_EQ(b.values[3], (std::vector<std::string>{"Благодарим ви!", "3"}));
    // The header's totals, the rounding difference and the first line's text.
    EXPECT_EQ(b.values[0][pr::HeaderRow::Field::Sum.Pos - 1], "130");
    EXPECT_EQ(b.values[0][pr::HeaderRow::Field::SumDDS.Pos - 1], "156.01");
    // 130 + 26 - 156.01 = -0.01.
    EXPECT_EQ(b.values[0][pr::HeaderRow::Field::RoundingDiff.Pos - 1], "-0.01");
    EXPECT_EQ(b.values[0][pr::HeaderRow::Field::FirstLineText.Pos - 1], "Стока 100");
    // The closing row is described by the text line, although goods lines come before it; the
    // header's FirstLineText takes the first goods line instead.
    EXPECT_EQ(b.values[4][pr::ClosingRow::Field::Description.Pos - 1], "Продажба - Благодарим ви!");
}

TEST(ProformaRecordSet, CashRowAndFreeCodeByKind) {
    // In these cases the two traits exclude each other: 610 and 628 keep the free code and have no
    // cash row, the other four drop the code and end with a cash row.
    const struct {
        int kind;
        bool cash;
        const char* d5;
    } cases[] = {{609, true, ""},     {610, false, "K-1"}, {614, true, ""},
                 {628, false, "K-1"}, {709, true, ""},     {710, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        auto lines = Lines();
        Goods(*lines, "100", 2, 50, "K-1");
        const auto b = Build(c.kind, *lines);
        ASSERT_TRUE(b.ok);
        EXPECT_EQ(b.values[1][pr::GoodsRow::Field::D5.Pos - 1], c.d5);
        EXPECT_EQ(b.kinds.back() == pr::kCash, c.cash);
        if (c.cash) {
            // Six places of the cash path, a 0, six places of the sale path, another 0, and the
            // total with VAT.
            EXPECT_EQ(b.values.back(),
                      (std::vector<std::string>{"501", "", "", "", "", "", "0", "411", "15", "5",
                                                "", "", "", "0", "156.01"}));
        }
    }
}

TEST(ProformaRecordSet, OtherLineKindsTakeTheirLayouts) {
    auto lines = Lines();
    // Signs 23, 55 and 59 have layouts of their own; 66 has none.
    const int signs[] = {23, 55, 59, 66};
    for (int sign : signs) {
        lines->Append();
        lines->FieldByName("Sign").SetAsInteger(sign);
        lines->FieldByName("Mat_Usl").SetAsString("300");
        lines->Post();
    }
    const auto b = Build(628, *lines);
    ASSERT_TRUE(b.ok);
    ASSERT_EQ(b.kinds, (std::vector<int>{20, 23, 55, 59, 66, 3}));
    EXPECT_EQ(b.values[1].size(), 23u);
    // The customer comes from the header input, since the line does not carry it.
    EXPECT_EQ(b.values[1][pr::ServiceRow::Field::CustId.Pos - 1], "15");
    EXPECT_EQ(b.values[2].size(), 48u);
    // The input names no branch, and the row then holds this fixed word.
    EXPECT_EQ(b.values[2][pr::ConsignmentRow::Field::Branch.Pos - 1], "NoKlon");
    EXPECT_EQ(b.values[3].size(), 33u);
    EXPECT_EQ(b.values[3][pr::ExciseRow::Field::SchemeAn1.Pos - 1], "300");
    // The row still keeps its place and number between the others.
    EXPECT_TRUE(b.values[4].empty()); // a kind without a layout: an empty row
}

TEST(ProformaRecordSet, UnreadableNumberRefusesTheBuilding) {
    auto lines = Lines();
    Goods(*lines, "100", 2, 50, "");
    // The first line is good and the second is not. The message counts lines, so it says 2, and
    // the rows of the good line must not remain either.
    Goods(*lines, "200", 999999999, 10, "");
    const auto b = Build(628, *lines);
    EXPECT_FALSE(b.ok);
    EXPECT_EQ(b.lineMessage, "Невалиден тип на данните!\r\nРед 2");
    EXPECT_TRUE(b.kinds.empty());
}

TEST(ProformaRecordSet, AccountPathBySetting) {
    // Setting 1 adds the third argument to the account, 2 adds the fourth, and 3 adds both with
    // the fourth first: "4532/U7/3". An empty or unknown setting leaves the account alone.
    const struct {
        const char* setting;
        const char* path;
    } cases[] = {
        {"", "4532"}, {"1", "4532/3"}, {"2", "4532/U7"}, {"3", "4532/U7/3"}, {"9", "4532"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProformaAccountPath("4532", c.setting, "3", "U7"), c.path) << c.setting;
}

} // namespace proforma_record_set_test
} // namespace sales
