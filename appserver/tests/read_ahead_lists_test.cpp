// The read-ahead lists the server keeps per user and firm: what a workstation keeps comes back to
// the same user in the firm on either road, with the first reads it names answered in the same
// call; another user gets none; a kind or list past its bounds or unreadable is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"
#include "platform/net/WireBatch.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/api/ReadAheadList.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace read_ahead_lists_test {

using net::WireValue;

net::BatchedCall Setting(std::int32_t no) {
    return {"GetNastrX",
            {WireValue(std::int32_t{1}), WireValue(std::int32_t{703}), WireValue(std::int32_t{800}),
             WireValue(no)}};
}

struct Reply {
    std::vector<net::BatchedReply> Answers;
    net::WireBytes Learnt;
};

// One ReadAheadBatch; answers as many replies as the server says it ran.
Reply Batch(testkit::Workstation& ws, const std::string& kind, const net::WireBytes& keep,
            const std::vector<net::BatchedCall>& calls) {
    net::WireBytes bytes = net::EncodeCalls("TServerMethods1", calls);
    const auto size = static_cast<std::int64_t>(bytes.size());
    auto reply = ws.Module().ClientSQLCon.DBXConnection().Call(
        "TServerMethods1", "ReadAheadBatch",
        {WireValue(kind), WireValue(keep), WireValue(static_cast<std::int64_t>(keep.size())),
         WireValue(std::move(bytes)), WireValue(size), WireValue(), WireValue(std::int64_t{0}),
         WireValue(), WireValue(std::int64_t{0})});
    Reply out;
    out.Answers = net::DecodeReplies(*reply.at(0).Get<net::WireBytes>(), 64);
    if (const auto* learnt = reply.at(2).Get<net::WireBytes>()) // an empty stream comes as none
        out.Learnt = *learnt;
    return out;
}

TEST(ReadAheadListsTest, AKeptListComesBackToItsUserWithItsFirstReadsAnswered) {
    testkit::TestServer srv("read-ahead-lists");
    srv.AddUser(2, "Втори", "втора парола");
    srv.FirmExec("INSERT OR REPLACE INTO DBSys.ASys (VidRab, SubRab, Nomer, VidNastr, Nastr)"
                 " VALUES (1, 703, 800, 28, 'двадесет и осем')");
    server::ReadAheadList list;
    list.First = {Setting(14), Setting(28)};
    list.Stretches = {{"", false, {Setting(14)}}, {"SOBRA", false, {Setting(28)}}};
    const net::WireBytes kept = server::EncodeReadAheadList("TServerMethods1", list);
    const std::string kind = "sales-invoice-789";
    {
        testkit::Workstation a(srv, testkit::Mode::Server);
        const Reply r = Batch(a, kind, kept, {Setting(31)});
        EXPECT_EQ(r.Answers.size(), 1u); // keeping asks nothing more
        EXPECT_TRUE(r.Learnt.empty());
    }
    testkit::Workstation again(srv, testkit::Mode::Local);
    const Reply r = Batch(again, kind, {}, {Setting(14)});
    EXPECT_EQ(r.Learnt, kept);
    ASSERT_EQ(r.Answers.size(), 2u); // the asked read, then the list's other first read
    EXPECT_TRUE(r.Answers[1].Values.at(0) == WireValue(std::string("двадесет и осем")));
    EXPECT_EQ(Batch(again, "purchase-invoice", {}, {Setting(14)}).Learnt.size(), 0u);

    testkit::Workstation other(srv, testkit::Mode::Server, {2, "втора парола"});
    const Reply none = Batch(other, kind, {}, {Setting(14)});
    EXPECT_TRUE(none.Learnt.empty());
    EXPECT_EQ(none.Answers.size(), 1u);

    // Refused, and the kept list stays.
    const std::vector<std::pair<std::string, net::WireBytes>> refused = {
        {std::string(65, 'k'), kept},
        {"", kept},
        {kind, net::WireBytes{0xff, 0x01, 0x02}},
        {kind, net::WireBytes(server::kMaxReadAheadBytes + 1, 0)},
    };
    for (const auto& [k, bytes] : refused)
        EXPECT_THROW(Batch(again, k, bytes, {Setting(14)}), net::RemoteError) << k.size();
    EXPECT_EQ(Batch(again, kind, {}, {Setting(14)}).Learnt, kept);
}

} // namespace read_ahead_lists_test
