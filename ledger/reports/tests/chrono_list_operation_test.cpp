// The server's chronological list of an account path's lines on both roads: both arrays, the
// period, the correspondent path, the user, the reversed documents and the date kind, and values
// that stay values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace chrono_list_operation_test {

class ChronoList : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, DataSch, DataW, SPOT,"
            " BelStorno) VALUES (2012, 3, 789, 10, 10, '2012-03-05', '2012-03-07', 1, 0),"
            " (2012, 3, 888, 11, 11, '2012-03-06', '2012-03-06', 2, 1);"
            "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2, DataSch, DataW, SPOT,"
            " BelStorno) VALUES (2012, 3, 789, 5, 5, '2012-03-02', '2012-03-02', 1, 0),"
            " (2012, 4, 789, 20, 20, '2012-04-02', '2012-04-02', 1, 0);"
            "INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, NDoc, DataSch,"
            " DataW, SPOT, SAR1, SAR2, SARN, NStat, StopOp, TextSt, SumDt, SumKt, KorSm, KorAn1,"
            " KorAn2) VALUES"
            " ('501', '7', 2012, 3, 1, 789, '1500', '2012-03-05', '2012-03-07', 1, 10, 10, 1, 1,"
            " 'Продажба', 'в брой', 300, 0, '411', '15', '0'),"
            " ('501', '7', 2012, 3, 2, 888, '7', '2012-03-06', '2012-03-06', 2, 11, 11, 1, 1,"
            " 'Корекция', '', 0, 120, '411', '16', '');"
            "INSERT INTO DbSysA.S_MST_A (Smetka, An1, Godina, Mesec, \"No\", NED, NDoc, DataSch,"
            " DataW, SPOT, SAR1, SAR2, SARN, NStat, StopOp, SumDt, KolDt, KorSm) VALUES"
            " ('501', '7', 2012, 3, 3, 789, '1400', '2012-03-02', '2012-03-02', 1, 5, 5, 1, 1,"
            " 'Продажба', 50, 2, '702'),"
            " ('501', '8', 2012, 3, 4, 789, '1400', '2012-03-02', '2012-03-02', 1, 5, 5, 2, 2,"
            " 'Продажба', 70, 0, '702'),"
            " ('501', '7', 2012, 4, 5, 789, '1600', '2012-04-02', '2012-04-02', 1, 20, 20, 1, 1,"
            " 'След периода', 90, 0, '702');");
    }

    struct Ask {
        std::string corr, corrAn1, user;
        bool byEntryDate = false, withoutReversals = false;
        std::string to = "31.03.2012";
    };
    // "Arh KSm NPotr SumDt SumKt" of each line the server returns; "-" when it answers False.
    std::vector<std::string> Lines(const Ask& a) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        const bool ok = common::ConnectedServer().ARepHOP(
            "501", "7", "", "", "", "", a.corr, a.corrAn1, "", "", "", "", a.user, a.byEntryDate,
            core::StrToDate("01.03.2012"), core::StrToDate(a.to), stream, size, a.withoutReversals);
        if (!ok)
            return {"-"};
        std::unique_ptr<data::MemTable> rows;
        std::int64_t idx = 0;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
        std::vector<std::string> out;
        for (rows->Open(); !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName("Arh").AsString() + " " +
                          rows->FieldByName("KSm").AsString() + " " +
                          rows->FieldByName("NPotr").AsString() + " " +
                          std::to_string(rows->FieldByName("SumDt").AsInteger()) + " " +
                          std::to_string(rows->FieldByName("SumKt").AsInteger()));
        return out;
    }
};

TEST_P(ChronoList, TheLinesOfThePathByItsFilters) {
    using L = std::vector<std::string>;
    const struct {
        const char* what;
        void (*set)(Ask&);
        L lines;
    } cases[] = {
        {"both arrays, by accounting date",
         [](Ask&) {},
         {"5-5 702 1 50 0", "10-10 411/15 1 300 0", "11-11 411/16 2 0 120"}},
        {"by entry date",
         [](Ask& a) { a.byEntryDate = true; },
         {"5-5 702 1 50 0", "11-11 411/16 2 0 120", "10-10 411/15 1 300 0"}},
        {"the end date included",
         [](Ask& a) { a.to = "05.03.2012"; },
         {"5-5 702 1 50 0", "10-10 411/15 1 300 0"}},
        {"correspondent account",
         [](Ask& a) { a.corr = "411"; },
         {"10-10 411/15 1 300 0", "11-11 411/16 2 0 120"}},
        {"correspondent path",
         [](Ask& a) {
             a.corr = "411";
             a.corrAn1 = "16";
         },
         {"11-11 411/16 2 0 120"}},
        {"user", [](Ask& a) { a.user = "2"; }, {"11-11 411/16 2 0 120"}},
        {"user 0 does not filter",
         [](Ask& a) { a.user = "0"; },
         {"5-5 702 1 50 0", "10-10 411/15 1 300 0", "11-11 411/16 2 0 120"}},
        {"without reversed documents",
         [](Ask& a) { a.withoutReversals = true; },
         {"5-5 702 1 50 0", "10-10 411/15 1 300 0"}},
        {"a user written as SQL", [](Ask& a) { a.user = "1' OR '1'='1"; }, {}},
        {"a correspondent written as SQL", [](Ask& a) { a.corr = "x' OR '1'='1"; }, {}},
    };
    for (const auto& c : cases) {
        Ask a;
        c.set(a);
        EXPECT_EQ(Lines(a), c.lines) << c.what;
    }
}

PELVA_BOTH_MODES(ChronoList);

} // namespace chrono_list_operation_test
} // namespace ledger
