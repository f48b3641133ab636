// The rows a warehouse window writes to a document's record set, as the tests read them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/data/Stream.h"

namespace warehouse::test_records {

struct Row {
    std::int64_t No, TipRec;
    std::vector<std::string> Values;
};

// The record set's rows, first to last.
inline std::vector<Row> Rows(data::DataSet& records) {
    std::vector<Row> out;
    for (records.First(); !records.Eof(); records.Next())
        out.push_back({records.FieldByName("No").AsLargeInt(),
                       records.FieldByName("TipRec").AsLargeInt(),
                       data::SudValues(records.FieldByName("SUD").AsString())});
    return out;
}

// The rows `append` writes to a new record set.
template <class Append> std::vector<Row> Written(Append&& append) {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
    append(*records);
    return Rows(*records);
}

} // namespace warehouse::test_records
