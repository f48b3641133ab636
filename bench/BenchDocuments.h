// Documents as the windows send them, for the benchmarks that save through the server.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/DataStream.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"

namespace benchdocs {

// A manual posting (888) of `lines` lines: 304 debited, 401 credited, on five analytics.
inline data::Bytes ManualPosting(int lines) {
    std::unique_ptr<data::MemTable> rs;
    std::unique_ptr<data::MemoryStream> s;
    data::CreateDocumentRecordSet(rs, s);
    rs->AppendRecord({std::int64_t{1}, std::int64_t{1},
                      std::string("15.03.2024\r\n\r\nРъчно\r\n1\r\n7\r\n15.03.2024\r\n")});
    for (int i = 0; i < lines; ++i) {
        const std::string an = "0" + std::to_string(1 + i % 5);
        const std::string sum = std::to_string(10 + i) + ".50";
        rs->AppendRecord({std::int64_t{2 + i}, std::int64_t{2},
                          "304\r\n1\r\n" + sum + "\r\n" + an +
                              "\r\n0\r\n0\r\n0\r\n0\r\n401\r\n0\r\n" + sum +
                              "\r\n0\r\n0\r\n0\r\n0\r\n0\r\nред\r\n"});
    }
    return data::SaveDataSetToBytes(*rs);
}

} // namespace benchdocs
