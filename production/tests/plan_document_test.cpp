// The rows of a production plan before the save: deletion renumbers them and the head's copies
// follow the first row as saved; the records stand as head, rows, instruction; an instruction is
// not emptied again; and the plans' number is drawn past the numbers Prod_Plan holds, in both
// modes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "production/plans/PlanDocument.h"
#include "production/posting/ProductionOrderRowViews.h"
#include "testing/FirmModes.h"

namespace production {
namespace plan_document_test {

namespace por = order_rows;

PlanRow Row(const std::string& no, const std::string& item, const std::string& perfo) {
    PlanRow r(21); // a row as stored before the finishing details
    r[0] = no;
    r[1] = item;
    r[2] = "C-" + item;
    r[6] = "3";
    r[8] = "5";
    r[15] = perfo;
    return r;
}

struct Record {
    std::int64_t no, kind;
    std::string sud;
};

std::vector<Record> Records(const PlanDocument& d) {
    std::unique_ptr<data::MemTable> set;
    std::unique_ptr<data::MemoryStream> stream;
    EXPECT_TRUE(data::CreateDocumentRecordSet(set, stream));
    d.AppendRecords(*set);
    std::vector<Record> out;
    for (set->First(); !set->Eof(); set->Next())
        out.push_back({set->FieldByName("No").AsLargeInt(), set->FieldByName("TipRec").AsLargeInt(),
                       set->FieldByName("SUD").AsString()});
    return out;
}

TEST(PlanDocument, DeletingTheFirstRowRenumbersAndTheCopiesFollowTheNewFirstRow) {
    PlanDocument d;
    d.Head.Data = "10.03.2024";
    d.Head.NDoc = "12";
    d.Accept(Row("1", "A100", "P1"));
    d.Accept(Row("2", "B200", "P2"));
    d.Accept(Row("3", "C300", "P3"));
    d.Erase(0);
    ASSERT_EQ(d.Redove.size(), 2u);
    EXPECT_EQ(d.Redove[0][0] + d.Redove[1][0], "12");
    EXPECT_EQ(d.Redove[0][1], "B200");
    d.SetInstruction("Бързо\r\nдо петък");
    d.SetInstruction(""); // an empty text keeps it
    const auto records = Records(d);
    ASSERT_EQ(records.size(), 4u);
    std::vector<std::int64_t> kinds;
    for (const auto& r : records)
        kinds.push_back(r.no * 10000 + r.kind);
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{14301, 24302, 34302, 44303}));
    const auto head = por::HeaderRow::FromSud(por::kHeader, 1, records[0].sud);
    // The first row entered stays the operation; the copies come from the row now first.
    EXPECT_EQ(head.StOper(), "A100");
    EXPECT_EQ(head.ProdId(), "B200");
    EXPECT_EQ(head.Perfo(), "P2");
    EXPECT_EQ(head.CuItemCode(), "C-B200");
    const auto row = por::ProductRow::FromSud(por::kProduct, 3, records[2].sud);
    EXPECT_EQ(row.NoRed(), "2");
    EXPECT_EQ(row.DblRecID(), ""); // the short row padded to its 26 lines
    EXPECT_EQ(por::InstructionRow::FromSud(por::kInstruction, 4, records[3].sud).Text(),
              "Бързо^^до петък");
}

class PlanNumbers : public testkit::FirmModes {};

TEST_P(PlanNumbers, TheNumberIsDrawnPastTheNumbersStored) {
    const auto first = DrawPlanNumber();
    ASSERT_TRUE(first);
    const long long n = std::stoll(*first);
    Exec("INSERT INTO DBProd.Prod_Plan (NDoc) VALUES ('" + std::to_string(n + 1) + "'), ('" +
         std::to_string(n + 2) + "')");
    EXPECT_EQ(DrawPlanNumber(), std::to_string(n + 3));
}

TEST_P(PlanNumbers, FiftyTakenNumbersInARowGiveNoNumber) {
    const auto first = DrawPlanNumber();
    ASSERT_TRUE(first);
    const long long n = std::stoll(*first);
    for (long long k = n + 1; k <= n + 50; ++k)
        Exec("INSERT INTO DBProd.Prod_Plan (NDoc) VALUES ('" + std::to_string(k) + "')");
    EXPECT_FALSE(DrawPlanNumber());
    EXPECT_EQ(driver_.LastMessage(), "Не може да бъде получен свободен номер!");
}

PELVA_BOTH_MODES(PlanNumbers);

} // namespace plan_document_test
} // namespace production
