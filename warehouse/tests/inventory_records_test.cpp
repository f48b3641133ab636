// The inventory's screen-document rows: which rows of the table are sent, the minus rows with
// the inventory account first, the value-only rows and the extra paths split into parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "warehouse/inventory/InventoryRecords.h"
#include "warehouse/posting/InventoryRowViews.h"

namespace warehouse {
namespace inventory_records_test {

namespace ir = inventory_rows;

// One inventory row by its numbers. Table puts them into fields with other names: book goes to
// Amount, found to Price, bookValue to Price2 and value, the worth of the difference, to Value.
// {10, 8, 20, 4} is a shortage of 2 worth 4.
struct Row {
    double book, found, bookValue, value;
};

// Builds the window's row table. Article codes run from 100 by position, so the third row is 102
// and can be recognised after rows before it are left out.
std::unique_ptr<data::MemTable> Table(const std::vector<Row>& rows) {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"MatNo", "MatDesc", "Mesure", "Smetka", "Smetka60", "AN1", "AN2",
                          "AN1_60", "AN2_60", "Mej_smetka", "Mej_smetka60", "ZSkl", "IntrSndCntr"})
        t->AddFieldDef(f, data::FieldType::String, 50);
    for (const char* f : {"Price", "Amount", "Value", "Price2", "ProdSum"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->AddFieldDef("IsPrice2", data::FieldType::Boolean);
    // The fields have to be defined before the data set is created from them.
    t->CreateDataSet();
    int code = 100;
    for (const auto& r : rows) {
        t->Append();
        t->FieldByName("MatNo").SetAsString(std::to_string(code));
        t->FieldByName("Smetka").SetAsString("304");
        t->FieldByName("Smetka60").SetAsString("609");
        t->FieldByName("AN1").SetAsString("1");
        // The code moves on here, after MatNo has used it, so both fields of a row carry the same
        // number.
        t->FieldByName("AN2").SetAsString(std::to_string(code++));
        t->FieldByName("Amount").SetAsFloat(r.book);
        t->FieldByName("Price").SetAsFloat(r.found);
        t->FieldByName("Price2").SetAsFloat(r.bookValue);
        t->FieldByName("Value").SetAsFloat(r.value);
        t->FieldByName("IsPrice2").SetAsBoolean(true);
        t->FieldByName("Mej_smetka").SetAsString("4498");
        t->FieldByName("Mej_smetka60").SetAsString("501/3");
        t->Post();
    }
    return t;
}

// Sends the rows through AppendInventoryRecords and returns the line records decoded. The header
// is checked here, so each call verifies it too.
std::vector<ir::LineRow> Sent(const std::vector<Row>& rows, bool valueChange) {
    auto table = Table(rows);
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
    AppendInventoryRecords({"20.03.2012", "7", "20.03.2012", "1", "Централен", 1},
                           {"0.###", "0.00"}, *table, valueChange, true, *records);
    std::vector<ir::LineRow> out;
    records->First();
    EXPECT_EQ(records->FieldByName("TipRec").AsLargeInt(), ir::kHeader);
    const auto head =
        ir::HeaderRow::FromSud(ir::kHeader, 1, records->FieldByName("SUD").AsString());
    EXPECT_EQ(head.MatOrStok(), "1");
    EXPECT_EQ(head.CanExtract(), "True");
    // Starts with Next because the first record is the header.
    for (records->Next(); !records->Eof(); records->Next())
        out.push_back(ir::LineRow::FromSud(records->FieldByName("TipRec").AsLargeInt(),
                                           records->FieldByName("No").AsLargeInt(),
                                           records->FieldByName("SUD").AsString()));
    return out;
}

TEST(InventoryRecords, AShortageSendsTheInventoryAccountFirstAndASurplusTheStockAccount) {
    // The middle row has equal quantities and is left out. The sent rows number 2 and 3 without a
    // gap, after the header, and the surplus is still article 102.
    const auto rows = Sent({{10, 8, 20, 4}, {5, 5, 10, 10}, {8, 10, 16, 4}}, false);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].RowNo(), 2);
    EXPECT_EQ(rows[0].Smetka(), "609");
    EXPECT_EQ(rows[0].Smetka60(), "304");
    EXPECT_EQ(rows[0].MinusRow(), "True");
    EXPECT_EQ(rows[0].PriceText(), "8");
    EXPECT_EQ(rows[0].AmountText(), "10");
    EXPECT_EQ(rows[1].RowNo(), 3);
    EXPECT_EQ(rows[1].MatNo(), "102");
    EXPECT_EQ(rows[1].Smetka(), "304");
    EXPECT_EQ(rows[1].MinusRow(), "False");
    // The extra paths split into six parts, a missing part "0".
    EXPECT_EQ(rows[0].IsPrice2(), "True");
    EXPECT_EQ(rows[0].Mej_smetka(), "4498");
    EXPECT_EQ(rows[0].MejAn1(), "0");
    EXPECT_EQ(rows[0].MejAn5(), "0");
    EXPECT_EQ(rows[0].CashStat(), "True");
    // "501/3" gives 501 and 3 and zeros for the rest, while "4498" has no slash and fills the
    // first part alone.
    EXPECT_EQ(rows[0].Mej_smetka60(), "501");
    EXPECT_EQ(rows[0].MejAn1_60(), "3");
    EXPECT_EQ(rows[0].MejAn2_60(), "0");
}

TEST(InventoryRecords, WithValueChangeEqualQuantitiesOfAnotherValueSendAValueOnlyRow) {
    struct Case {
        Row row;
        bool sent, minus;
    };
    const std::vector<Case> cases = {
        {{5, 5, 10, 10}, false, false}, // nothing changed
        {{5, 5, 10, 8}, true, true},    // the value fell
        {{5, 5, 10, 12}, true, false},  // the value rose
        {{10, 8, 20, 4}, true, true},   // a shortage stays a shortage
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row.value));
        const auto rows = Sent({c.row}, true);
        // The size is asserted before rows[0] is read; a row that is not sent ends the pass.
        ASSERT_EQ(rows.size(), c.sent ? 1u : 0u);
        if (!c.sent)
            continue;
        EXPECT_EQ(rows[0].MinusRow(), c.minus ? "True" : "False");
        // With equal quantities, 5 and 5, the record carries 0 for both and just the value
        // changes; the 10 and 8 row keeps its quantities.
        const bool valueOnly = c.row.book == c.row.found;
        EXPECT_EQ(rows[0].PriceText(), valueOnly ? "0" : "8");
        EXPECT_EQ(rows[0].AmountText(), valueOnly ? "0" : "10");
    }
}

} // namespace inventory_records_test
} // namespace warehouse
