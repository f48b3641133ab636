// The screen document a window's code fills: a fresh record set of the document's rows handed to
// the filling, read back as the rows the windows send to SOBRA.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "testing/SavedDocuments.h"

namespace testkit {

inline std::vector<ScreenRow> FilledScreenRows(const std::function<void(data::MemTable&)>& fill) {
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
    fill(*records);
    std::vector<ScreenRow> rows;
    for (records->First(); !records->Eof(); records->Next())
        rows.push_back({records->FieldByName("No").AsLargeInt(),
                        records->FieldByName("TipRec").AsLargeInt(),
                        records->FieldByName("SUD").AsString()});
    return rows;
}

} // namespace testkit
