// Server reads taken in parts and read ahead on worker threads, on both roads: every row in
// order across many parts, a refused statement, and an error of either side stopping the read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/ServerReadParts.h"
#include "platform/data/DataStream.h"
#include "testing/BothModes.h"

namespace server_read_parts_test {

// About 1.4 MB of rows: several parts of the server's reply.
constexpr int kRows = 6000;

// The customers numbered 1 to :last, in order, with their 200-character names.
const std::string kRowsSql = "SELECT Id, Text_Text FROM DBKart.Klienty"
                             " WHERE Id LIKE 'T%' AND CAST(SUBSTR(Id, 2) AS INTEGER) <= :last"
                             " ORDER BY Id";

class ServerReadParts : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& srv) override {
        srv.FirmExec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                     std::to_string(kRows) +
                     ") INSERT INTO DBKart.Klienty (Id, Text_Text) SELECT printf('T%05d', i),"
                     " printf('%0200d', i) FROM n");
    }
};

TEST_P(ServerReadParts, EveryRowArrivesInOrderAcrossParts) {
    int parts = 0;
    std::vector<std::int64_t> seen;
    common::ServerSqlAhead<std::vector<std::int64_t>>(
        {{kRowsSql, {{"last", kRows}}}, {kRowsSql, {{"last", 3}}}},
        [](const data::DataSetColumns& part) {
            std::vector<std::int64_t> numbers;
            for (std::size_t r = 0; r < part.Rows.Size(); ++r) {
                numbers.push_back(std::stoll(part.Rows.Get(r, 0).AsString().substr(1)));
                EXPECT_EQ(part.Rows.Get(r, 1).AsString().size(), 200u);
            }
            return numbers;
        },
        [&](std::vector<std::int64_t>& numbers) {
            ++parts;
            seen.insert(seen.end(), numbers.begin(), numbers.end());
        });
    EXPECT_GT(parts, 2);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kRows + 3));
    for (int i = 0; i < kRows; ++i)
        ASSERT_EQ(seen[static_cast<std::size_t>(i)], i + 1);
    EXPECT_EQ(seen[kRows], 1);
    EXPECT_EQ(seen[kRows + 2], 3);
}

TEST_P(ServerReadParts, RefusedStatementIsAReadError) {
    bool taken = false;
    EXPECT_THROW(common::ServerSqlAhead<int>(
                     {{"SELECT * FROM NoSuchTable", {}}},
                     [](const data::DataSetColumns&) { return 0; }, [&](int&) { taken = true; }),
                 common::ServerReadError);
    EXPECT_FALSE(taken);
}

// An error of the taker or of the maker ends the read and is the call's error; the connection
// serves the next call.
TEST_P(ServerReadParts, ErrorOfEitherSideStopsTheRead) {
    int taken = 0;
    EXPECT_THROW(
        common::ServerSqlAhead<int>(
            {{kRowsSql, {{"last", kRows}}}},
            [](const data::DataSetColumns& part) { return static_cast<int>(part.Rows.Size()); },
            [&](int&) {
                if (++taken == 1)
                    throw std::runtime_error("taker");
            }),
        std::runtime_error);
    EXPECT_EQ(taken, 1);
    int made = 0;
    EXPECT_THROW(common::ServerSqlAhead<int>(
                     {{kRowsSql, {{"last", kRows}}}},
                     [&](const data::DataSetColumns&) -> int {
                         if (++made == 2)
                             throw std::runtime_error("maker");
                         return 0;
                     },
                     [](int&) {}),
                 std::runtime_error);
    EXPECT_EQ(made, 2);
    std::size_t rows = 0;
    common::ServerSqlInParts(kRowsSql, {{"last", 5}}, [&](const std::uint8_t* d, std::size_t n) {
        rows += data::DecodeDataSetColumns(d, n).Rows.Size();
    });
    EXPECT_EQ(rows, 5u);
}

PELVA_BOTH_MODES(ServerReadParts);

} // namespace server_read_parts_test
