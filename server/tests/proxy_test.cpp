// The generated proxies against an in-process server: var parameters come back, large numbers,
// Cyrillic texts, money and dates survive exactly, big streams arrive whole, datasets and
// variants return, and errors leave the connection usable.
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "server/TSQLConnection.h"
#include "server/TServerMethods1Client.h"
#include "server/TUpdateServerMethods1Client.h"
#include "server/tests/StubServer.h"

namespace proxy_test {

using servertest::StubServer;

// Runs the client proxies over a real connection to a stub server inside the test process. The
// fixture fills in the parameters, opens the connection and then builds the proxy on it, in that
// order, because the proxy is handed the open connection. The tests compare what the caller gets
// back and, through srv.methods, what the server received. Later tests break a call, a session or
// a login and check which exception the client sees and whether the connection can still be used.
class ProxyTest : public ::testing::Test {
protected:
    void SetUp() override {
        con.Params.Add("HostName=127.0.0.1");
        con.Params.Add("Port=" + std::to_string(srv.Port()));
        // The user text is two parts joined by a zero byte. The length 6 is 4 + 1 + 1 and must be
        // given, since the text would otherwise end at the zero. The literal is split so that the
        // 7 is not read as part of the octal escape.
        con.Params.Add("DSAuthenticationUser=" + std::string("4711\0"
                                                             "7",
                                                             6));
        con.Params.Add("DSAuthenticationPassword=парола");
        con.Open();
        app = std::make_unique<TServerMethods1Client>(con.DBXConnection());
    }

    // Declaration order matters: members are destroyed in reverse, so the proxy goes before the
    // connection it uses, and the server goes last.
    StubServer srv;
    TSQLConnection con{nullptr, "ClientSQLCon"};
    std::unique_ptr<TServerMethods1Client> app;
};

TEST_F(ProxyTest, LoginSequenceReadsVarParametersAndTheFirmStream) {
    EXPECT_EQ(app->GetServerVersion(true), "5.0.12.045@14.12.2024@srv2:211");
    EXPECT_EQ(app->GetServerVersion(false), "5.0.12.045");
    std::string session = "4711";
    std::int32_t lang = 0, lastFid = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    EXPECT_EQ(app->UserInit("7", session, lang, lastFid, stream, size), 7);
    EXPECT_EQ(session, "4711_SID");
    EXPECT_EQ(lang, 1);
    EXPECT_EQ(lastFid, 2);
    ASSERT_TRUE(stream);
    std::unique_ptr<data::MemTable> firms;
    ASSERT_TRUE(data::StreamToMemTable(stream, firms, size, true));
    ASSERT_EQ(firms->RecordCount(), 2);
    firms->First();
    EXPECT_EQ(firms->FieldByName("Name").AsString(), "Демо фирма ЕООД");
    // The server saw the connection's identity.
    EXPECT_EQ(srv.methods.lastCtx.MachineId, "4711");
    // This and the machine id are the two sides of the zero byte in the user text sent at login.
    EXPECT_EQ(srv.methods.lastCtx.UserNumber, "7");
    EXPECT_EQ(srv.methods.lastCtx.SessionId, con.DBXConnection().SessionToken());
    EXPECT_NE(srv.methods.lastCtx.Peer.find("127.0.0.1"), std::string::npos);

    // A refusal travels as the result; the var values come back as the server left them.
    session = "4711";
    // The previous call left 4711_SID in session, hence the reset above; without it the check
    // below could not show that a refusal leaves the value alone.
    EXPECT_EQ(app->UserInit("8", session, lang, lastFid, stream, size), -1);
    EXPECT_EQ(session, "4711");
}

TEST_F(ProxyTest, LargeArchiveNumbersAndCyrillicTextsSurviveVarParameters) {
    std::int64_t sar1 = 0, sar2 = 40;
    // Above 4 294 967 295, so a number cut to 32 bits anywhere on the way would come back
    // different.
    const std::int64_t big = 5'000'000'000LL;
    EXPECT_TRUE(app->MakeStorno("15.03.2019", 805, big, big + 9, sar1, sar2));
    EXPECT_EQ(sar1, big + 1);
    // Equals big + 9 plus the 40 that sar2 held before the call, so the starting value has to
    // reach the server.
    EXPECT_EQ(sar2, big + 49);

    std::string msg = "Записът е прекъснат";
    EXPECT_TRUE(app->SAVARRet(msg, false));
    EXPECT_EQ(msg, "Записът е прекъснат — възстановено");
    EXPECT_TRUE(app->SAVARRet(msg, true));
    EXPECT_EQ(msg, "");
}

TEST_F(ProxyTest, MoneyDatesAndEveryVarKindRoundTripExactly) {
    const core::DateTime from = core::EncodeDateTime(2019, 3, 15, 14, 3, 7, 250);
    // A day count whose fraction has many digits. The raw doubles are compared for equality, so
    // rounding to seconds or milliseconds on the way would fail.
    const core::DateTime to(43600.999988425923);
    std::unique_ptr<data::Stream> rs;
    // Starts at 99 so that the zero checked later must have come from the reply.
    std::int64_t rsize = 99;
    EXPECT_TRUE(app->ARepHOP("411", "", "", "", "", "", "", "", "", "", "", "", "", false, from, to,
                             rs, rsize, false));
    EXPECT_EQ(srv.methods.seenFrom.value, from.value);
    EXPECT_EQ(srv.methods.seenTo.value, to.value);
    EXPECT_FALSE(rs); // an empty result stream comes back as no stream
    EXPECT_EQ(rsize, 0);

    std::int32_t noEkrD = 4, vBroi = 0;
    std::string usrNom, s1, s2, s3, s4, s5, s6, s7, s8, s9, s10, s11, s12;
    bool custInvoice = false;
    double vKurs = 1.95583;
    core::Currency obSum1 = core::Currency::FromRaw(922337203685477LL); // 92 233 720 368.5477
    std::unique_ptr<data::Stream> rpf, rpfp;
    std::int64_t rpfSize = 0, rpfpSize = 0, rpfIdx = 0, rpfpIdx = 0;
    EXPECT_TRUE(app->Print_OtsFakt("15.03.2019", 1, 2, 0, noEkrD, usrNom, s1, s2, s3, s4, s5, s6,
                                   s7, s8, s9, s10, s11, s12, custInvoice, vKurs, obSum1, vBroi,
                                   "БГ", 0, rpf, rpfp, rpfSize, rpfpSize, rpfIdx, rpfpIdx));
    EXPECT_EQ(noEkrD, 5);
    EXPECT_EQ(usrNom, "Потребител БГ");
    EXPECT_TRUE(custInvoice);
    // Exact comparison is sound here, as doubling a double of this size only changes its exponent.
    EXPECT_EQ(vKurs, 1.95583 * 2);
    EXPECT_EQ(obSum1.Raw(), -922337203685477LL);
    EXPECT_EQ(vBroi, 3);
    ASSERT_TRUE(rpf);
    EXPECT_EQ(rpf->Size(), 3);
    EXPECT_FALSE(rpfp);
}

TEST_F(ProxyTest, FiftyMegabyteStreamsArriveWholeBothWays) {
    const std::size_t n = 50u * 1024 * 1024;
    data::Bytes doc(n);
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The low bits of i * 13 repeat every 256 bytes; adding i >> 16 shifts the pattern at each
        // 64 KiB boundary, so exchanged blocks do not look alike.
        doc[i] = static_cast<std::uint8_t>(i * 13 + (i >> 16));
        // The sum depends on order: bytes 1, 2 give 33, but 2, 1 give 63. Overflow wraps modulo 2
        // to the 64th, and the server's sum must be built the same way.
        sum = sum * 31 + doc[i];
    }
    std::int64_t sar1 = 0, sar2 = 0;
    EXPECT_TRUE(app->SOBRA(doc, static_cast<std::int64_t>(n), 7, 1, sar1, sar2, 0, "15.03.2019", 0,
                           0, data::Bytes{1, 2}, 2, false, 0, "15.03.2019 10:00:00"));
    EXPECT_EQ(srv.methods.sentStreamSize, n);
    EXPECT_EQ(srv.methods.sentStreamSum, sum);
    // Just over the largest signed 32-bit number, 2 147 483 647.
    EXPECT_EQ(sar1, 2147483650LL);
    EXPECT_EQ(sar2, 2147483651LL);

    srv.methods.bigResult = n;
    std::unique_ptr<data::Stream> res;
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(app->GetSQLResultTb("big", res, size, idx, 3));
    EXPECT_EQ(size, static_cast<std::int64_t>(n));
    EXPECT_EQ(idx, 3);
    std::unique_ptr<data::MemoryStream> mem;
    ASSERT_TRUE(data::StreamToMemory(res, mem, 3, size, idx));
    ASSERT_EQ(mem->Data().size(), n);
    bool same = true;
    // Samples every 4099th byte, 12 791 in all, and stops at the first difference, so a damaged
    // stream gives one failure instead of thousands. The step is no multiple of a power of two, so
    // the samples fall at changing offsets within blocks.
    for (std::size_t i = 0; i < n && same; i += 4099)
        same = mem->Data()[i] == static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
    EXPECT_TRUE(same);
}

TEST_F(ProxyTest, DatasetAndVariantResults) {
    std::int32_t rkId = 0;
    std::unique_ptr<data::MemTable> t = app->GetTable(":DbSys:", "Firma", rkId, "");
    EXPECT_EQ(rkId, 17);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->FieldByName("ID").AsInteger(), 1);
    // A table the server does not return arrives as an empty pointer, not as an error or a table
    // with no rows.
    EXPECT_FALSE(app->GetTable(":DbSys:", "Nothing", rkId, ""));

    data::Value v = app->GetSQLCDS("Select 1");
    EXPECT_EQ(v.kind(), data::Value::Kind::Currency);
    // Raw counts ten-thousandths, so 12345 stands for 1.2345.
    EXPECT_EQ(v.AsCurrency().Raw(), 12345);
    EXPECT_TRUE(app->GetSQLCDS("").IsNull());
}

TEST_F(ProxyTest, AnOperationNotImplementedNamesItselfAndTheConnectionStaysUsable) {
    try {
        app->GetNastrX(4, 802, 700, 1);
        FAIL() << "no error";
    } catch (const net::RemoteError& e) {
        EXPECT_STREQ(e.what(), "Операцията GetNastrX не е реализирана на сървъра");
    }
    EXPECT_TRUE(con.Connected());
    EXPECT_EQ(app->GetServerVersion(false), "5.0.12.045");
}

TEST_F(ProxyTest, CallsAfterTheSessionEndsAreRefused) {
    // Ended on the server's side while the client still counts as connected, so the next call
    // reaches the server and is refused there. After con.Close the same call fails as a connection
    // error instead.
    srv.rpc.CloseSession(con.DBXConnection().SessionToken());
    EXPECT_THROW(app->GetServerVersion(true), net::SessionError);
    con.Close();
    EXPECT_FALSE(con.Connected());
    EXPECT_THROW(app->GetServerVersion(true), net::ConnectionError);
}

TEST_F(ProxyTest, UpdateServerProxyRunsOnTheSameTransport) {
    // Built on the connection the fixture opened, so both proxies share one login.
    TUpdateServerMethods1Client upd(con.DBXConnection());
    EXPECT_EQ(upd.CheckForUpdate_New("", "", "", "5.0.12.045", "", ""),
              "NEWVER@5.0.13.001@01.02.2025");
    EXPECT_NE(upd.GetRealIP().find("127.0.0.1"), std::string::npos);
    std::unique_ptr<data::Stream> rs;
    std::int64_t size = 0, orgSize = 0;
    EXPECT_THROW(upd.DownloadVerssion("", "", "", "5.0.13.001", rs, size, orgSize),
                 net::RemoteError);
    EXPECT_THROW(upd.DSServerModuleCreate(nullptr), net::RemoteError);
}

TEST(ConnectionTest, WrongPasswordAndMissingParameters) {
    StubServer srv;
    TSQLConnection con(nullptr, "ClientSQLCon");
    con.Params.Add("HostName=127.0.0.1");
    con.Params.Add("Port=" + std::to_string(srv.Port()));
    con.SetParamValue("DSAuthenticationUser", std::string("4711\0"
                                                          "7",
                                                          6));
    con.SetParamValue("DSAuthenticationPassword", "грешна");
    con.SetParamValue("ConnectTimeout", "5000");
    try {
        con.Open();
        FAIL();
    } catch (const net::AuthenticationError& e) {
        // The position counts from 1 and is 0 when the phrase is missing, so above 1 means that
        // the phrase is present with other text before it.
        EXPECT_GT(core::Pos("Authentication manager rejected user credentials", e.what()), 1);
    }
    EXPECT_FALSE(con.Connected());
    con.SetParamValue("dsauthenticationpassword", "парола");
    // Host, port, user, password and timeout make five. The lower-case name has to replace the
    // existing password; added as a new entry it would make six.
    EXPECT_EQ(con.Params.Count(), 5);
    // The same object is opened again after the refusal, so a failed login must not leave it
    // unusable.
    con.Open();
    EXPECT_TRUE(con.Connected());

    TSQLConnection bad(nullptr, "Bad");
    bad.Params.Add("HostName=127.0.0.1");
    // With a host and nothing else, Open has to fail as a connection error, not as a rejected
    // login.
    EXPECT_THROW(bad.Open(), net::ConnectionError);
}

} // namespace proxy_test
