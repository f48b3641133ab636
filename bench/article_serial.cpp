// The serial of an article-code prefix (ReserveArticleSerial's reservation) over a materials
// table of 500,000 codes, beside the bare statement that finds the highest code of the prefix
// (over the same index of the codes' bytes, run on SQLite). Prints the medians, their ratio and the
// serials.
#include <cstdio>
#include <string>

#include "bench/BenchUtil.h"
#include "custom/posting/ArticleCodeStore.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/TestServer.h"

namespace {

constexpr int kCodes = 500000;
constexpr int kPrefixes = 500; // 1,000 codes under each

} // namespace

int main() {
    testkit::TestServer server("bench-article-serial");
    const auto firm = server.OpenFirm();
    data::Database& db = firm->Db();
    {
        data::Transaction tx(db, data::Transaction::Mode::Immediate);
        auto st = db.Prepare("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES (?1, ?2)");
        for (int i = 0; i < kCodes; ++i) {
            char code[32];
            std::snprintf(code, sizeof code, "%05d%03d", 10000 + i % kPrefixes, i / kPrefixes);
            st.Reset();
            st.Bind({data::Value(std::string(code)), data::Value(std::string("Артикул"))});
            st.Run();
        }
        tx.Commit();
    }
    const std::string prefix = "10250";
    std::string serial;
    long long highest = 0;
    const auto pair = benchutil::PairedMedians(
        7,
        [&] {
            auto st = db.Prepare("SELECT MAX(CAST(Id AS BIGINT)) FROM DBKart.Mat WHERE Id COLLATE "
                                 "BINARY >= ?1 AND Id COLLATE BINARY < ?2 AND instr(Id, '.') = 0");
            st.Bind(1, data::Value(prefix));
            st.Bind(2, data::Value(std::string("10251")));
            if (st.Step())
                highest = st.ColumnInt(0);
        },
        [&] {
            data::Transaction tx(db, data::Transaction::Mode::Immediate);
            serial = custom::ReserveSerial(*firm, prefix, 1, "2026-07-15 12:00:00");
            tx.Rollback();
        });
    std::printf("%12s %12s %8s %12s %8s\n", "bare ms", "serial ms", "ratio", "highest", "serial");
    std::printf("%12.2f %12.2f %8.2f %12lld %8s\n", pair.Bare * 1000, pair.Ours * 1000, pair.Ratio,
                highest, serial.c_str());
    return 0;
}
