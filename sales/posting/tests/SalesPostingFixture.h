// What the sales posting tests share: the firm with its currency, and a document's rows written
// by the row kinds' writers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/RowView.h"
#include "testing/BothModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "testing/TestServer.h"

namespace sales::postingtest {

// The demo firm on both roads, its currency BGN (setting 4/802/700/5).
class BgnFirm : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        testkit::SetFirmSetting(server, 4, 802, 700, 5, "BGN");
    }
};

// The rows of a document in their order, numbered from 1.
template <class... Writers> struct WriterRows {
    using Row = std::variant<Writers...>;
    std::vector<Row> rows;
    template <class Writer> Writer& Add(Writer row = Writer()) {
        rows.emplace_back(std::move(row));
        return std::get<Writer>(rows.back());
    }
    template <class Writer> Writer& At(std::size_t no) { return std::get<Writer>(rows.at(no - 1)); }
    std::vector<testkit::ScreenRow> Screen() const {
        std::vector<testkit::ScreenRow> out;
        for (const auto& r : rows)
            std::visit(
                [&out](const data::RowWriter& w) {
                    out.push_back({static_cast<std::int64_t>(out.size() + 1), w.TipRec(), w.Sud()});
                },
                r);
        return out;
    }
};

} // namespace sales::postingtest
