// A screen document built in a test: its header row first, then the rows added, numbered on.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/data/RowView.h"
#include "testing/SavedDocuments.h"

namespace testkit {

// Self is the document type that derives from it, so that Add chains on it.
template <class Header, class Self> struct ScreenDocument {
    Header header;
    std::vector<ScreenRow> rows;

    Self& Add(const data::RowWriter& row) {
        rows.push_back({static_cast<std::int64_t>(rows.size()) + 2, row.TipRec(), row.Sud()});
        return static_cast<Self&>(*this);
    }
    std::vector<ScreenRow> Screen() const {
        std::vector<ScreenRow> out = {{1, header.TipRec(), header.Sud()}};
        out.insert(out.end(), rows.begin(), rows.end());
        return out;
    }
};

} // namespace testkit
