// The records of the protocol of goods issued by invoice from its lines table (structure W9723):
// the head of three values and a record of 37 values per line, read back through the views.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/TableHelpers.h"
#include "testing/TestServer.h"
#include "warehouse/issues/IssueByInvoiceRecords.h"
#include "warehouse/posting/IssueByInvoiceRowViews.h"

namespace warehouse {
namespace issue_by_invoice_records_test {

namespace ibr = issue_by_invoice_rows;

// Two lines with different Wath values go into a lines table, AppendIssueByInvoiceRecords turns
// them into records, and the SUD text of these is split again and read by name through LineRow.
// Writer and views must therefore agree on the place of the values checked here.
TEST(IssueByInvoiceRecords, TwoLinesGiveTheHeadAndTwoLineRecords) {
    testkit::TestServer server("issue_by_invoice_records");
    auto firm = server.OpenFirm();
    std::unique_ptr<data::MemTable> lines;
    ASSERT_TRUE(data::CreateClientDataSetFromTable(*firm, lines, "W9723", true));
    // Fields not named in the list stay unset, which the checks on AvFl and ProdCen below rely on.
    const auto add = [&lines](const std::vector<std::pair<const char*, std::string>>& values) {
        lines->Append();
        for (const auto& [name, v] : values)
            lines->FieldByName(name).SetAsString(v);
        lines->Post();
    };
    // A goods line from warehouse 5 and a line from invoice 1500.
    add({{"Sign", "97231"}, {"Wath", "205"},      {"Skld", "5"},        {"Mat_Usl", "100"},
         {"Kol1", "2"},     {"Cena", "3"},        {"Suma", "6"},        {"Smetka", "304"},
         {"An1", "5"},      {"An2", "100"},       {"Smetka_Pr", "702"}, {"An1_Pr", "5"},
         {"An2_Pr", "100"}, {"Smetka_X", "3043"}, {"An1_X", "15"},      {"An2_X", "1500"},
         {"An3_X", "100"},  {"An4_X", "0"},       {"An5_X", "0"},       {"Smetka_Y", "3042"},
         {"An1_Y", "0"}});
    // Sets AvFl and ProdCen, which the goods line leaves out, so the same two places are seen once
    // filled and once unset.
    add({{"Sign", "97231"},
         {"Wath", "220"},
         {"Skld", "1"},
         {"Mat_Usl", "100"},
         {"Kol1", "5"},
         {"Suma", "25"},
         {"AvFl", "_"},
         {"ProdCen", "10"}});
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    // The two dates differ on purpose: a swap of the first and third argument would show up in the
    // head values.
    AppendIssueByInvoiceRecords("15.03.2024", "31", "14.03.2024", *lines, *records);

    std::vector<std::vector<std::string>> values;
    std::vector<std::int64_t> kinds;
    for (records->First(); !records->Eof(); records->Next()) {
        kinds.push_back(records->FieldByName("TipRec").AsLargeInt());
        values.push_back(data::SudValues(records->FieldByName("SUD").AsString()));
    }
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{97230, 97231, 97231}));
    EXPECT_EQ(values[0], (std::vector<std::string>{"15.03.2024", "31", "14.03.2024"}));
    // ASSERT ends the test here on a wrong length, before the views read by position from a short
    // record.
    ASSERT_EQ(values[1].size(), 37u);
    ASSERT_EQ(values[2].size(), 37u);
    const ibr::LineRow goods(ibr::kLine, 2, values[1]);
    EXPECT_EQ(goods.Skld(), "5");
    EXPECT_EQ(goods.Sign(), "97231");
    EXPECT_EQ(goods.Wath(), "205");
    EXPECT_EQ(goods.Suma(), 6);
    EXPECT_EQ(goods.Smetka_X(), "3043");
    EXPECT_EQ(goods.An2_X(), "1500");
    // Unset fields come back as empty text. The price is read through ProdCenText because the
    // number from ProdCen could not show that it is missing.
    EXPECT_EQ(goods.AvFl(), "");
    EXPECT_EQ(goods.ProdCenText(), "");
    const ibr::LineRow invoice(ibr::kLine, 3, values[2]);
    EXPECT_EQ(invoice.Wath(), "220");
    EXPECT_EQ(invoice.AvFl(), "_");
    EXPECT_EQ(invoice.ProdCen(), 10);
}

} // namespace issue_by_invoice_records_test
} // namespace warehouse
