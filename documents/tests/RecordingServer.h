// An application server in-process that records the document operations it receives and
// answers them as the test scripts; the workstation's data module and proxy are connected to it
// and server mode is on while it lives.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/DataStream.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "server/api/MemberHandler.h"
#include "server/api/ServerDispatch.h"
#include "server/api/TServerMethods1Ops.h"

namespace documents::test {

// Plays the application server for tests over a real local RPC connection. RecordingServer
// registers the handlers of RecordingMethods, listens, connects a client and gives the data module
// a proxy on that client, so a call made through the proxy ends in a handler here. Most handlers
// first add a line to calls, then answer from the public fields, which the test sets beforehand
// and reads afterwards. The object lives as long as the server, so its state builds up from call
// to call: what SOBRA stores, ExtractDocument later returns.
class RecordingMethods {
public:
    // Held while calls, log and settings are touched. Record takes it itself and std::mutex is not
    // recursive, so a handler must not hold it when it calls Record.
    std::mutex mu;
    std::vector<std::string> calls; // "Operation(arguments)" in order
    std::vector<std::string> log;   // "type|text" of RemoteLogMessage

    // SOBRA: what each save sent, in order; onSobra runs first (it may throw).
    struct Sobra {
        std::int64_t SMStreamSize = 0;
        std::int32_t SPOT = 0, SNOM = 0;
        std::string SchDataStStr, RealDateTimeStr;
        data::Bytes SMStream, SMOStream;
        std::int64_t SMOStreamSize = 0;
    };
    std::vector<Sobra> sobras;
    std::function<void(int ned)> onSobra;
    // False makes SOBRA refuse; the sent data is still kept in sobras, but no number is given out.
    bool sobraAnswer = true;
    // The pair given to the next successful SOBRA or MakeStorno, which share it. Only the second
    // number advances: the first success gets 9000000000-1, the next 9000000000-2. The first
    // number doesn't fit in 32 bits, so code that narrows it would return a different one.
    std::int64_t nextSar1 = 9000000000, nextSar2 = 1;
    // The main stream of the latest SOBRA, also of a refused one; ExtractDocument serves it.
    data::Bytes lastDocument;
    std::string lastSchDate, lastRealDateTime;
    // Stays -1 until a SOBRA arrives, which tells "no save yet" from a save with an empty second
    // stream.
    std::int64_t lastSmoSize = -1;
    // MakeStorno: True with the next pair, or False with this code in Sar1; with stornoError
    // the call fails with that text.
    std::int64_t stornoRefusal = 0;
    // Takes precedence over stornoRefusal when both are set.
    std::string stornoError;
    std::int32_t checkStornoAnswer = 0;
    // SAVARRet
    bool savarAnswer = true;
    std::string savarMsg;
    // GetSQLResultFieldsP: the answer text and the last statement and its parameter stream.
    bool sqlAnswer = true;
    std::string sqlResult;
    std::string lastSql;
    data::Bytes lastParams;
    bool deleteAnswer = true;

    std::map<std::string, std::string> settings; // "VidRab/SubRab/Nomer/VidNastr" -> text

    void Record(std::string call) {
        std::lock_guard lock(mu);
        calls.push_back(std::move(call));
    }

    // The settings key as text, so a test can fill the map directly: 1, 2, 3, 4 gives "1/2/3/4".
    static std::string Key(int a, int b, int c, int d) {
        return std::to_string(a) + "/" + std::to_string(b) + "/" + std::to_string(c) + "/" +
               std::to_string(d);
    }
    // A setting that was never stored reads as an empty text, not as an error. Settings calls are
    // not entered in calls.
    std::string GetNastrX(const server::CallContext&, const std::int32_t& a, const std::int32_t& b,
                          const std::int32_t& c, const std::int32_t& d) {
        std::lock_guard lock(mu);
        const auto it = settings.find(Key(a, b, c, d));
        return it == settings.end() ? std::string() : it->second;
    }
    void SetNastrX(const server::CallContext&, const std::int32_t& a, const std::int32_t& b,
                   const std::int32_t& c, const std::int32_t& d, const std::string& v) {
        std::lock_guard lock(mu);
        settings[Key(a, b, c, d)] = v;
    }
    bool RemoteLogMessage(const server::CallContext&, const std::string& type,
                          const std::string& msg) {
        std::lock_guard lock(mu);
        log.push_back(type + "|" + msg);
        return true;
    }
    bool SOBRA(const server::CallContext&, const data::Bytes& sm, const std::int64_t& smSize,
               const std::int32_t& spot, const std::int32_t& snom, std::int64_t& sar1,
               std::int64_t& sar2, const std::int32_t& storno, const std::string& schDate,
               const std::int64_t& star1, const std::int64_t& star2, const data::Bytes& smo,
               const std::int64_t& smoSize, const bool& mark, const std::int32_t& imp,
               const std::string& realDateTime) {
        // The real stream length stands beside the length the client declared, so a mismatch shows
        // in the text. Ten bytes declared as 10, with spot 1, snom 5 and everything else zero,
        // empty or false, give "SOBRA(10/10,1,5,0,0-0,0,0,0)".
        Record("SOBRA(" + std::to_string(sm.size()) + "/" + std::to_string(smSize) + "," +
               std::to_string(spot) + "," + std::to_string(snom) + "," + std::to_string(storno) +
               "," + std::to_string(star1) + "-" + std::to_string(star2) + "," +
               std::to_string(smo.size()) + "," + (mark ? "1" : "0") + "," + std::to_string(imp) +
               ")");
        // Runs after the call is recorded and outside the lock. If it throws, calls has the line,
        // but sobras, the last values and the numbers are unchanged.
        if (onSobra)
            onSobra(snom);
        sobras.push_back({smSize, spot, snom, schDate, realDateTime, sm, smo, smoSize});
        lastDocument = sm;
        lastSchDate = schDate;
        lastRealDateTime = realDateTime;
        lastSmoSize = smoSize;
        if (!sobraAnswer)
            return false;
        sar1 = nextSar1;
        sar2 = nextSar2++;
        return true;
    }
    // Records the call in every case, then tries the outcomes in order: error, refusal, success. A
    // refusal uses up no number, so the next success still gets the pair that was due.
    bool MakeStorno(const server::CallContext&, const std::string& date, const std::int64_t& ned,
                    const std::int64_t& star1, const std::int64_t& star2, std::int64_t& sar1,
                    std::int64_t& sar2) {
        Record("MakeStorno(" + date + "," + std::to_string(ned) + "," + std::to_string(star1) +
               "-" + std::to_string(star2) + ")");
        if (!stornoError.empty())
            throw std::runtime_error(stornoError);
        if (stornoRefusal != 0) {
            sar1 = stornoRefusal;
            sar2 = 0;
            return false;
        }
        sar1 = nextSar1;
        sar2 = nextSar2++;
        return true;
    }
    std::int32_t CheckStorno(const server::CallContext&, const std::int32_t& godina,
                             const std::int32_t& ned, const std::int64_t& sar1,
                             const std::int64_t& sar2) {
        Record("CheckStorno(" + std::to_string(godina) + "," + std::to_string(ned) + "," +
               std::to_string(sar1) + "-" + std::to_string(sar2) + ")");
        return checkStornoAnswer;
    }
    // Knows a single document, and compares its number as text: "0000000042" is found, "42" is
    // not. When nothing is found the output arguments stay as they came in.
    bool FindDoc(const server::CallContext&, std::string& nDoc, const std::int32_t& ned,
                 const std::int32_t& godina, const std::int32_t& mesec, std::int64_t& sar1,
                 std::int64_t& sar2, std::string& dataSch, std::string& masiv) {
        Record("FindDoc(" + nDoc + "," + std::to_string(ned) + "," + std::to_string(godina) + "," +
               std::to_string(mesec) + ")");
        if (nDoc != "0000000042")
            return false;
        sar1 = 9000000000;
        sar2 = 77;
        dataSch = "15.03.2019";
        masiv = "A";
        return true;
    }
    // Returns the last saved document whatever year, month, type or number is asked for; the
    // arguments show up only in calls. Until a SOBRA has brought a non-empty stream it answers
    // false.
    bool ExtractDocument(const server::CallContext&, const std::int32_t& godina,
                         const std::int32_t& mesec, const std::int32_t& ned,
                         const std::int64_t& star1, const std::int64_t& star2, const bool&,
                         std::int32_t& usrId, data::Bytes& doc, std::int64_t& size,
                         std::int64_t& idx, const bool&, const std::string&, const std::string&) {
        Record("ExtractDocument(" + std::to_string(godina) + "," + std::to_string(mesec) + "," +
               std::to_string(ned) + "," + std::to_string(star1) + "-" + std::to_string(star2) +
               ")");
        if (lastDocument.empty())
            return false;
        usrId = 7;
        doc = lastDocument;
        size = static_cast<std::int64_t>(doc.size());
        idx = 3;
        return true;
    }
    bool SAVARRet(const server::CallContext&, std::string& msg, const bool& autoFl) {
        Record(std::string("SAVARRet(") + (autoFl ? "1" : "0") + ")");
        // Filled before the answer is returned, so the caller gets the text with a refusal too.
        msg = savarMsg;
        return savarAnswer;
    }
    // Only the field list goes into calls; the statement and its parameters are kept for the
    // latest query alone. The result text is set even when the answer is false.
    bool GetSQLResultFieldsP(const server::CallContext&, const std::string& sql,
                             const data::Bytes& params, const std::int64_t&,
                             const std::string& fields, std::string& res, const std::int32_t&) {
        Record("SQL(" + fields + ")");
        lastSql = sql;
        lastParams = params;
        res = sqlResult;
        return sqlAnswer;
    }
    bool DeleteMonthPosting(const server::CallContext&, const std::int32_t& godina,
                            const std::int32_t& mesec, const std::string& nInf) {
        Record("DeleteMonthPosting(" + std::to_string(godina) + "," + std::to_string(mesec) + "," +
               nInf + ")");
        return deleteAnswer;
    }
};

// The server on 127.0.0.1 with the proxy of a data module connected to it; server mode on.
class RecordingServer {
public:
    // The handlers are registered and the callbacks set before the server listens, and it listens
    // before the client connects, so the first call already finds everything in place.
    explicit RecordingServer(const std::string& dir) {
        namespace op = server::TServerMethods1Ops;
        using server::MemberHandler;
        ops_.Register<op::GetNastrX>(&MemberHandler<&RecordingMethods::GetNastrX>::Call);
        ops_.Register<op::SetNastrX>(&MemberHandler<&RecordingMethods::SetNastrX>::Call);
        ops_.Register<op::RemoteLogMessage>(
            &MemberHandler<&RecordingMethods::RemoteLogMessage>::Call);
        ops_.Register<op::SOBRA>(&MemberHandler<&RecordingMethods::SOBRA>::Call);
        ops_.Register<op::MakeStorno>(&MemberHandler<&RecordingMethods::MakeStorno>::Call);
        ops_.Register<op::CheckStorno>(&MemberHandler<&RecordingMethods::CheckStorno>::Call);
        ops_.Register<op::FindDoc>(&MemberHandler<&RecordingMethods::FindDoc>::Call);
        ops_.Register<op::ExtractDocument>(
            &MemberHandler<&RecordingMethods::ExtractDocument>::Call);
        ops_.Register<op::SAVARRet>(&MemberHandler<&RecordingMethods::SAVARRet>::Call);
        ops_.Register<op::GetSQLResultFieldsP>(
            &MemberHandler<&RecordingMethods::GetSQLResultFieldsP>::Call);
        ops_.Register<op::DeleteMonthPosting>(
            &MemberHandler<&RecordingMethods::DeleteMonthPosting>::Call);
        // Accepts every login, so tests need no user data.
        rpc_.SetAuthenticator([](const net::ConnectRequest&) { return true; });
        rpc_.SetCallHandler([this](const net::SessionInfo& s, const std::string& cls,
                                   const std::string& op, const std::vector<net::WireValue>& args) {
            server::CallContext ctx;
            ctx.SessionId = s.Token;
            // The session object is made anew for each call but wraps the one methods member,
            // which is how recorded state outlives a call.
            server::ObjectSession<RecordingMethods> firm(methods);
            return server::DispatchCall(&ops_, nullptr, ctx, firm, cls, op, args);
        });
        // Port 0 lets the system choose a free port, so test processes running side by side don't
        // collide; BoundPort then gives the real one to the client.
        rpc_.Listen("127.0.0.1", 0);
        // The user name is joined from parts to keep the zero byte inside it, six characters in
        // all; a single literal converted to a string would end at that byte.
        conn_.Connect("127.0.0.1", rpc_.BoundPort(), std::string("4711") + '\0' + "1", "x", 5000);
        store_ = std::make_unique<core::SettingsStore>(dir + "/registry.ini");
        // The data module is given the settings store by dereferencing store_, so the store has to
        // be created first.
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir + "/pelva", *store_);
        dm_->AppServer = std::make_unique<TServerMethods1Client>(conn_);
        // The session gets a plain pointer; dm_ remains the owner.
        common::CurrentSession().DataModule = dm_.get();
    }
    // Takes things down in reverse: the proxy uses conn_, so it goes before the connection is
    // closed. The server itself ends afterwards, with the members.
    ~RecordingServer() {
        dm_->AppServer.reset();
        dm_.reset();
        conn_.Close();
    }

    // Declared first and therefore destroyed last, after rpc_, whose call handler refers to it.
    // ops_ stands before rpc_ for the same reason.
    RecordingMethods methods;

private:
    server::TServerMethods1Registry ops_;
    net::RpcServer rpc_;
    net::RpcClient conn_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
};

} // namespace documents::test
