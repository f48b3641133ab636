// What the fixed-asset report tests share: a report operation's result stream loaded into a
// table, and the rows of a table as texts of the chosen fields ("a|b|c"), floats with two
// decimals.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"

namespace assets {
namespace reporttests {

using Texts = std::vector<std::string>;

inline std::unique_ptr<data::MemTable> LoadRows(bool found, std::unique_ptr<data::Stream>& stream,
                                                std::int64_t size) {
    std::unique_ptr<data::MemTable> t;
    if (found)
        data::StreamToMemTable(stream, t, size, true);
    return t;
}

inline Texts RowTexts(data::MemTable* t, const Texts& fields) {
    Texts out;
    if (!t)
        return out;
    for (t->First(); !t->Eof(); t->Next()) {
        std::string row;
        for (const auto& f : fields) {
            const auto& field = t->FieldByName(f);
            row += (row.empty() ? "" : "|") + (field.DataType() == data::FieldType::Float
                                                   ? core::FormatFloat("0.00", field.AsFloat())
                                                   : field.AsString());
        }
        out.push_back(row);
    }
    return out;
}

} // namespace reporttests
} // namespace assets
