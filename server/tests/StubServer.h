// An in-process application server for the tests: the transport on 127.0.0.1 with a free port,
// user "4711" NUL "7" with password "парола", and a few operations implemented.
#pragma once
#include <atomic>
#include <mutex>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/net/RpcServer.h"
#include "server/api/MemberHandler.h"
#include "server/api/ServerDispatch.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TUpdateServerMethods1Ops.h"

namespace servertest {

// The fields must be defined before CreateDataSet opens the table, and only then can records be
// added. Each call builds a new table that the caller owns, so one test cannot change another's
// data.
inline std::unique_ptr<data::MemTable> FirmTable() {
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("ID", data::FieldType::Integer);
    t->AddFieldDef("Name", data::FieldType::String, 60);
    t->CreateDataSet();
    t->AppendRecord({1, "Демо фирма ЕООД"});
    t->AppendRecord({2, "Втора фирма"});
    return t;
}

// The operations' implementations. Inputs come as const references; plain references are var
// parameters, which hold the caller's value on entry and the reply's value on return. The data
// members let a test see what arrived or choose what is sent back.
class TestMethods {
public:
    // Held by Seen while lastCtx is replaced, since calls need not run on the test's thread. A
    // test reading lastCtx while calls may be running must take it too.
    std::mutex mu;
    server::CallContext lastCtx;
    // The period last received by ARepHOP, for comparing date-times after the trip over the wire.
    core::DateTime seenFrom, seenTo;
    // Size and order-dependent sum of the last stream SOBRA accepted; a refused one leaves them as
    // they were.
    std::size_t sentStreamSize = 0;
    std::uint64_t sentStreamSum = 0;
    // A test sets it before asking for the text "big"; while it is 0 that stream is empty.
    std::size_t bigResult = 0; // size of the stream GetSQLResultTb returns

    void Seen(const server::CallContext& ctx) {
        std::lock_guard lock(mu);
        lastCtx = ctx;
    }

    std::string GetServerVersion(const server::CallContext& ctx, const bool& withDate) {
        Seen(ctx);
        return withDate ? "5.0.12.045@14.12.2024@srv2:211" : "5.0.12.045";
    }
    std::int32_t UserInit(const server::CallContext& ctx, const std::string& user,
                          std::string& session, std::int32_t& lang, std::int32_t& lastFid,
                          data::Bytes& res, std::int64_t& size) {
        Seen(ctx);
        // Any other user is refused with -1 before a var parameter is touched, so they all keep
        // the values they came with.
        if (user != "7")
            return -1;
        // Built from the incoming value, which shows that a var parameter travels both ways:
        // "4711" comes back as "4711_SID".
        session = session + "_SID";
        lang = 1;
        lastFid = 2;
        res = data::SaveDataSetToBytes(*FirmTable());
        size = static_cast<std::int64_t>(res.size());
        return 7;
    }
    bool SAVARRet(const server::CallContext&, std::string& msg, const bool& autoFl) {
        msg = autoFl ? std::string() : msg + " — възстановено";
        return true;
    }
    // The first output is overwritten and the second adds to its own incoming value. With star1
    // 10, star2 20 and sar2 5, the reply is sar1 11 and sar2 25. A refused call leaves both
    // unchanged.
    bool MakeStorno(const server::CallContext&, const std::string& date, const std::int64_t& ned,
                    const std::int64_t& star1, const std::int64_t& star2, std::int64_t& sar1,
                    std::int64_t& sar2) {
        if (date.empty() || ned <= 0)
            return false;
        sar1 = star1 + 1;
        sar2 = star2 + sar2;
        return true;
    }
    bool ARepHOP(const server::CallContext&, const std::string&, const std::string&,
                 const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&, const std::string&, const std::string&, const bool&,
                 const core::DateTime& from, const core::DateTime& to, data::Bytes& stream,
                 std::int64_t& size, const bool&) {
        seenFrom = from;
        seenTo = to;
        // A successful call with an empty stream, the case StreamToWire turns into null.
        stream.clear();
        size = 0;
        return true;
    }
    bool SOBRA(const server::CallContext&, const data::Bytes& sm, const std::int64_t& smSize,
               const std::int32_t&, const std::int32_t&, std::int64_t& sar1, std::int64_t& sar2,
               const std::int32_t&, const std::string&, const std::int64_t&, const std::int64_t&,
               const data::Bytes& smo, const std::int64_t&, const bool&, const std::int32_t&,
               const std::string&) {
        // The announced size must equal the bytes received, so a shortened stream fails before
        // anything is recorded.
        if (static_cast<std::int64_t>(sm.size()) != smSize)
            return false;
        std::uint64_t sum = 0;
        // The multiplication makes the sum depend on order as well as content: bytes 1, 2 give 33
        // and bytes 2, 1 give 63. It wraps modulo 2 to the 64th, so a test must compute its own in
        // the same unsigned type.
        for (std::uint8_t b : sm)
            sum = sum * 31 + b;
        sentStreamSize = sm.size();
        sentStreamSum = sum;
        // The base is one above the largest 32-bit signed number, so a narrowing anywhere on the
        // way would show. With 3 bytes in smo, sar1 is 2147483651 and sar2 2147483652.
        sar1 = 2147483648LL + static_cast<std::int64_t>(smo.size());
        sar2 = sar1 + 1;
        return true;
    }
    bool GetSQLResultTb(const server::CallContext&, const std::string& sql, data::Bytes& res,
                        std::int64_t& size, std::int64_t& idx, const std::int32_t& dbId) {
        if (sql == "big") {
            res.resize(bigResult);
            // The product alone repeats every 256 bytes; the shifted term changes every 2048, so a
            // lost or swapped block is noticed. Byte 0 is 0, while byte 2048 is 1.
            for (std::size_t i = 0; i < res.size(); ++i)
                res[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
        } else {
            res = data::SaveDataSetToBytes(*FirmTable());
        }
        size = static_cast<std::int64_t>(res.size());
        // The 32-bit argument is echoed through a 64-bit var parameter.
        idx = dbId;
        return true;
    }
    // A long frame with var parameters of many types. Several replies are computed from the
    // incoming value, such as noEkrD 4 to 5 and vKurs 1.5 to 3, so a shifted position shows up.
    // The unnamed var parameters return as they came.
    bool Print_OtsFakt(const server::CallContext&, const std::string&, const std::int32_t&,
                       const std::int32_t&, const std::int32_t&, std::int32_t& noEkrD,
                       std::string& usrNom, std::string&, std::string&, std::string&, std::string&,
                       std::string&, std::string&, std::string&, std::string&, std::string&,
                       std::string&, std::string&, std::string&, bool& custInvoice, double& vKurs,
                       core::Currency& obSum1, std::int32_t& vBroi, const std::string& lang,
                       const std::int32_t&, data::Bytes& rpf, data::Bytes&, std::int64_t& rpfSize,
                       std::int64_t&, std::int64_t&, std::int64_t&) {
        noEkrD += 1;
        usrNom = "Потребител " + lang;
        custInvoice = !custInvoice;
        vKurs = vKurs * 2;
        obSum1 = -obSum1;
        vBroi = 3;
        rpf = {1, 2, 3};
        rpfSize = 3;
        return true;
    }
    std::unique_ptr<data::MemTable> GetTable(const server::CallContext&, const std::string&,
                                             const std::string& table, std::int32_t& rkId,
                                             const std::string&) {
        // Set before the table's name is tested, so the caller gets 17 even when no table comes
        // back.
        rkId = 17;
        if (table != "Firma")
            return nullptr;
        return FirmTable();
    }
    // One operation with two kinds of variant reply: null for an empty text, otherwise a currency.
    data::Value GetSQLCDS(const server::CallContext&, const std::string& sql) {
        if (sql.empty())
            return data::Value();
        return data::Value(core::Currency::FromRaw(12345));
    }
};

class TestUpdateMethods {
public:
    std::string GetRealIP(const server::CallContext& ctx) { return ctx.Peer; }
    std::string CheckForUpdate_New(const server::CallContext&, const std::string&,
                                   const std::string&, const std::string&,
                                   const std::string& oldVer, const std::string&,
                                   const std::string&) {
        return oldVer < "5.0.13" ? "NEWVER@5.0.13.001@01.02.2025" : "OK";
    }
};

// The server: net::RpcServer + the dispatch, with CallContext made from the session.
class StubServer {
public:
    // Everything is registered and both handlers are set before Listen, because a client may
    // connect as soon as the port is open.
    StubServer() {
        namespace op = server::TServerMethods1Ops;
        using server::MemberHandler;
        ops.Register<op::GetServerVersion>(&MemberHandler<&TestMethods::GetServerVersion>::Call);
        ops.Register<op::UserInit>(&MemberHandler<&TestMethods::UserInit>::Call);
        ops.Register<op::SAVARRet>(&MemberHandler<&TestMethods::SAVARRet>::Call);
        ops.Register<op::MakeStorno>(&MemberHandler<&TestMethods::MakeStorno>::Call);
        ops.Register<op::ARepHOP>(&MemberHandler<&TestMethods::ARepHOP>::Call);
        ops.Register<op::SOBRA>(&MemberHandler<&TestMethods::SOBRA>::Call);
        ops.Register<op::GetSQLResultTb>(&MemberHandler<&TestMethods::GetSQLResultTb>::Call);
        ops.Register<op::Print_OtsFakt>(&MemberHandler<&TestMethods::Print_OtsFakt>::Call);
        ops.Register<op::GetTable>(&MemberHandler<&TestMethods::GetTable>::Call);
        ops.Register<op::GetSQLCDS>(&MemberHandler<&TestMethods::GetSQLCDS>::Call);
        namespace up = server::TUpdateServerMethods1Ops;
        updateOps.Register<up::GetRealIP>(&MemberHandler<&TestUpdateMethods::GetRealIP>::Call);
        updateOps.Register<up::CheckForUpdate_New>(
            &MemberHandler<&TestUpdateMethods::CheckForUpdate_New>::Call);
        // The literal is split so that the digit 7 is not read as part of the octal escape, and
        // the length 6 is given because the text would otherwise end at the NUL.
        rpc.SetAuthenticator([](const net::ConnectRequest& r) {
            return r.User == std::string("4711\0"
                                         "7",
                                         6) &&
                   r.Password == "парола";
        });
        rpc.SetCallHandler([this](const net::SessionInfo& s, const std::string& cls,
                                  const std::string& op, const std::vector<net::WireValue>& args) {
            server::CallContext ctx;
            ctx.SessionId = s.Token;
            // The user splits at the NUL into machine "4711" and number "7". Without a NUL the
            // whole text is the machine and the number stays empty.
            std::size_t nul = s.User.find('\0');
            ctx.MachineId = s.User.substr(0, nul);
            ctx.UserNumber = nul == std::string::npos ? std::string() : s.User.substr(nul + 1);
            ctx.Peer = s.Peer;
            // The callback keeps its own copy of the token, so it does not depend on s, which is
            // only a reference for this call.
            std::string token = s.Token;
            ctx.PushCallback = [this, token](const std::string& text) { rpc.Push(token, text); };
            // Counted before the dispatch, so calls that end in an error count as well.
            ++calls;
            // The class name picks the registry and the object; the other registry is passed as
            // null. The session wrapper lives for one call, but the object it wraps belongs to the
            // server, so recorded state lasts between calls.
            if (cls == "TUpdateServerMethods1") {
                server::ObjectSession<TestUpdateMethods> firm(update);
                return server::DispatchCall(nullptr, &updateOps, ctx, firm, cls, op, args);
            }
            server::ObjectSession<TestMethods> firm(methods);
            return server::DispatchCall(&ops, nullptr, ctx, firm, cls, op, args);
        });
        // Port 0 lets the system choose a free one, which Port() then reports, so several servers
        // can run side by side.
        rpc.Listen("127.0.0.1", 0);
    }
    int Port() const { return rpc.BoundPort(); }

    // Before the transport, so that they outlive its calls.
    server::TServerMethods1Registry ops;
    server::TUpdateServerMethods1Registry updateOps;
    TestMethods methods;
    TestUpdateMethods update;
    net::RpcServer rpc;
    std::atomic<int> calls{0};
};

} // namespace servertest
