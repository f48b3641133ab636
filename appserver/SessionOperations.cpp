// The session operations of the application server: the version check, the user and firm
// logins, the password change, the session reports, the server log, the server time, the
// remote shutdown, the user's saved place and default year, and the archive copy.
#include "appserver/Operations.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "admin/posting/UserRights.h"
#include "appserver/AppServer.h"
#include "appserver/DataWrites.h"
#include "appserver/FirmStore.h"
#include "appserver/PrivateFiles.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/DatabaseBackup.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/ReadAheadList.h"
#include "server/api/UserGroups.h"

namespace appserver {

namespace {

// Each session call is a free function that finds its Session by ctx.SessionId, checks it, does
// the work and logs the outcome; RegisterSessionOperations at the end binds the functions to their
// operations. The calls build on each other: UserInit sets LoggedIn, FirmaLogin demands it and
// enters a firm, and the calls that work in a firm demand both the login and a positive
// ctx.FirmId. Session fields are changed through Sessions().Update, while lasting data goes to the
// store or to the firm's database.
constexpr int kUserInitMaintenance = -999;
constexpr int kExtendDataMaxChars = 100;
constexpr int kTextFieldSize = 100; // the text fields of the firm list and of the rights

// Cuts a text to the width its String field is declared with; core::Copy counts characters from 1.
std::string FieldText(const std::string& text) {
    return core::Copy(text, 1, kTextFieldSize);
}

std::string GetServerVersion(const server::CallContext& /*ctx*/, server::FirmSession& call,
                             const bool& WithDateCreated) {
    return ServerOf(call).VersionText(WithDateCreated);
}

// Returns the user number, 0 for a refusal or -999 during maintenance. A refusal leaves
// UserSession, UsrLang and LastFid as they came in, so the caller has to look at the result first.
std::int32_t UserInit(const server::CallContext& ctx, server::FirmSession& call,
                      const std::string& User, std::string& UserSession, std::int32_t& UsrLang,
                      std::int32_t& LastFid, data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    // A connection marked UpdateOnly stops here and does not get LoggedIn, which the other calls
    // ask for.
    if (!s || s->User.UpdateOnly)
        return 0;
    // Tested before the user is looked at, so during maintenance an administrator is turned away
    // too.
    if (ServerOf(call).Maintenance()) {
        ServerOf(call).LogEvent(*s, "UserInitRefused", "профилактика");
        return kUserInitMaintenance;
    }
    // The user is the connection's own; the number sent must name the same user.
    const auto typed = core::TryStrToInt(core::Trim(User));
    const auto user = ServerOf(call).Store().FindUser(s->User.UserId);
    // For a connection of user 7, the text " 7 " passes, while "8" and "abc" are both refused with
    // 0 and the same event. An inactive user is refused here as well, even with the right number.
    if (!typed || *typed != s->User.UserId || !user || !user->Active) {
        ServerOf(call).LogEvent(*s, "UserInitRefused", "потребител " + User);
        return 0;
    }

    data::MemTable firms;
    firms.AddFieldDef("ID", data::FieldType::Integer);
    firms.AddFieldDef("Name", data::FieldType::String, kTextFieldSize);
    firms.CreateDataSet();
    // A user who works in no firm still logs in and receives a table without rows.
    for (const auto& f : ServerOf(call).Store().FirmsOfUser(user->Id))
        firms.AppendRecord({f.Id, FieldText(f.Name)});
    ResStream = data::SaveDataSetToBytes(firms);
    ResSize = static_cast<std::int64_t>(ResStream.size());

    // Set only after the firm list is built and saved: an exception on the way leaves the session
    // not logged in.
    ServerOf(call).Sessions().Update(ctx.SessionId, [](Session& x) { x.LoggedIn = true; });
    UserSession = s->Identity;
    UsrLang = user->Lang;
    LastFid = user->LastFid;
    ServerOf(call).LogEvent(*s, "UserInit", "");
    return user->Id;
}

// On success Prava holds the rights table and PravaSize its length in bytes. On a refusal Prava
// stays empty and PravaSize carries the refusal code instead, so the result must be read before
// the size. DbMsg is filled only for a closed firm.
bool FirmaLogin(const server::CallContext& ctx, server::FirmSession& call,
                const std::int32_t& FrmId, data::Bytes& Prava, std::int64_t& PravaSize,
                std::int32_t& ArhCounter, std::int32_t& DBState, std::string& DbMsg) {
    Prava.clear();
    PravaSize = 0;
    ArhCounter = 0;
    DBState = 0;
    DbMsg.clear();
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    if (!s || !s->LoggedIn) {
        // Set by hand because refuse, defined below, logs with the session, which may not exist
        // here.
        PravaSize = kFirmNoRights;
        return false;
    }
    // Puts the code in PravaSize, logs it and returns false, so that each check below ends in a
    // single statement.
    const auto refuse = [&](int code) {
        PravaSize = code;
        ServerOf(call).LogEvent(*s, "FirmaLoginRefused",
                                "фирма " + std::to_string(FrmId) + ", код " + std::to_string(code));
        return false;
    };

    const auto firm = ServerOf(call).Store().FindFirm(FrmId);
    // The firm must be known both to the store and to the firm data; missing from either, it is
    // reported as not found.
    if (!firm || !ServerOf(call).Firms().Exists(FrmId))
        return refuse(kFirmNotFound);
    if (firm->Maintenance)
        return refuse(kFirmMaintenance);
    if (const auto closed = ServerOf(call).FirmClosed(FrmId)) {
        DbMsg = *closed;
        return refuse(kFirmClosed);
    }
    const auto db = ServerOf(call).Firms().Open(FrmId);
    // The table is looked for first, since counting the rows of a missing table would fail. A
    // missing table and one without rows get the same code.
    if (!db->TableExists("DBPelva", "Firma") ||
        db->Db().QueryValue("SELECT count(*) FROM DBPelva.Firma").AsLargeInt() == 0)
        return refuse(kFirmDataEmpty);
    const auto user = ServerOf(call).Store().FindUser(s->User.UserId);
    // Membership is asked of everybody: an administrator who is not a user of the firm is refused
    // too.
    if (!user || !ServerOf(call).Store().IsFirmUser(FrmId, user->Id))
        return refuse(kFirmNoRights);
    const auto rights = admin::ReadUserRights(*db, user->Id, user->Lang);
    // Being a member is not enough: a user without a single rights row gets the same code as a
    // stranger to the firm.
    if (rights->RecordCount() == 0)
        return refuse(kFirmNoRights);

    // A firm without the DayState table is not refused; the empty value stands for an unknown
    // state.
    const auto state = db->TableExists("DBSys", "DayState")
                           ? db->Db().QueryValue("SELECT State FROM DBSys.DayState LIMIT 1")
                           : data::Value();

    // EnterFirm answers 0 when the session is in the firm; another value is a refusal code and is
    // passed on. It comes after the checks above and before SetLastFirm, so a refused login does
    // not change the user's last firm.
    if (const int code = ServerOf(call).Sessions().EnterFirm(ctx.SessionId, FrmId))
        return refuse(code);
    ServerOf(call).Store().SetLastFirm(user->Id, FrmId);
    Prava = data::SaveDataSetToBytes(*rights);
    PravaSize = static_cast<std::int64_t>(Prava.size());
    ArhCounter = server::UserArchiveCounter(*db, user->Id);
    // The state is read as text: " 2 " gives 2, and a text that is no whole number gives 0.
    DBState = core::TryStrToInt(core::Trim(state.AsString())).value_or(0);
    // s was fetched before the firm was entered, so a copy with the new firm number goes to the
    // log.
    auto entered = *s;
    entered.FirmId = FrmId;
    ServerOf(call).LogEvent(entered, "FirmaLogin", firm->Name);
    return true;
}

// Checks the right first, then the old password, then the new one; each refusal after the login
// test is logged with its reason. The old password compared is the target user's, so an
// administrator who changes somebody else's has to give that one, not their own.
bool ChangeUserPassword(const server::CallContext& ctx, server::FirmSession& call,
                        const std::int32_t& UserId, const std::string& OldPass,
                        const std::string& NewPass) {
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    if (!s || !s->LoggedIn)
        return false;
    const auto refuse = [&](const std::string& why) {
        ServerOf(call).LogEvent(*s, "PasswordRefused",
                                "потребител " + std::to_string(UserId) + ": " + why);
        return false;
    };
    // Users may change their own password without the administrator right; only another user's
    // number leads to this test.
    if (UserId != s->User.UserId) {
        const auto me = ServerOf(call).Store().FindUser(s->User.UserId);
        if (!me || !me->IsAdmin)
            return refuse("чужд потребител");
    }
    const auto target = ServerOf(call).Store().FindUser(UserId);
    // An unknown user and a wrong old password give the same answer and the same reason in the
    // log.
    if (!target || !admin::VerifyPassword(target->PassHash, OldPass))
        return refuse("старата парола не съвпада");
    // Trimming serves this test only: a password of blanks is refused, but " a " is hashed with
    // its blanks and must be typed with them later.
    if (core::Trim(NewPass).empty())
        return refuse("празна нова парола");
    ServerOf(call).Store().SetPasswordHash(
        UserId, admin::HashPassword(NewPass, ServerOf(call).Options().PasswordCost));
    ServerOf(call).LogEvent(*s, "Password", "потребител " + std::to_string(UserId));
    return true;
}

bool ExtSessionTime(const server::CallContext& /*ctx*/, server::FirmSession& call) {
    return ServerOf(call).Options().ExtSessionTime;
}

// DType chooses the session field: 1 is Branch, 2 Folder, 3 Unit. Another number changes no field
// and logs nothing.
void WriteExtendData(const server::CallContext& ctx, server::FirmSession& call,
                     const std::int32_t& DType, const std::string& Val) {
    // Shortened once, so that the session and the log hold the same text.
    const std::string value = ServerLog::OneLine(Val, kExtendDataMaxChars);
    const bool known = ServerOf(call).Sessions().Update(ctx.SessionId, [&](Session& x) {
        if (DType == 1)
            x.Branch = value;
        else if (DType == 2)
            x.Folder = value;
        else if (DType == 3)
            x.Unit = value;
    });
    // The session is looked up anew after the update and may have ended in between, hence the test
    // of s besides known.
    if (const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
        known && s && DType >= 1 && DType <= 3)
        ServerOf(call).LogEvent(*s, "ExtendData", std::to_string(DType) + "=" + value);
}

// Keeps the chosen menu item in the session, the third number as Feature. The numbers 4, 802 and
// 855 are logged as "4.802.855".
void StartMenu(const server::CallContext& ctx, server::FirmSession& call, const std::int32_t& M1,
               const std::int32_t& M2, const std::int32_t& M3) {
    ServerOf(call).Sessions().Update(ctx.SessionId, [&](Session& x) {
        x.Menu1 = M1;
        x.Menu2 = M2;
        x.Feature = M3;
    });
    if (const auto s = ServerOf(call).Sessions().Find(ctx.SessionId))
        ServerOf(call).LogEvent(*s, "StartMenu",
                                std::to_string(M1) + "." + std::to_string(M2) + "." +
                                    std::to_string(M3));
}

// Writes to the server log even when the session is not found, with "?" in place of the sender. An
// empty MsgType is filed as RemoteMsg, and the answer is true in either case.
bool RemoteLogMessage(const server::CallContext& ctx, server::FirmSession& call,
                      const std::string& MsgType, const std::string& Msg) {
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    const std::string who = s ? s->Identity + " (потребител " + s->User.UserText + ")" : "?";
    ServerOf(call).Log().Write(MsgType.empty() ? "RemoteMsg" : MsgType, who + " " + Msg);
    return true;
}

// In this format mm is the month, so the minutes are written nn.
std::string GetServerTime(const server::CallContext& /*ctx*/, server::FirmSession& /*call*/) {
    return core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now());
}

// An unknown session gets a plain false, as there is none to log with; a known one that may not
// stop the server is logged as refused.
bool RemoteShutdown(const server::CallContext& ctx, server::FirmSession& call) {
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    if (!s)
        return false;
    const auto me = ServerOf(call).Store().FindUser(s->User.UserId);
    if (!s->LoggedIn || !me || !me->IsAdmin) {
        ServerOf(call).LogEvent(*s, "ShutdownRefused", "без права на администратор");
        return false;
    }
    ServerOf(call).LogEvent(*s, "Shutdown", "");
    ServerOf(call).Log().Write("Server", "Спиране по искане на потребител " + s->User.UserText);
    // The message goes out before the stop is requested, so that the sessions are told while the
    // server is still running.
    ServerOf(call).PushToAll(kShutdownMessage);
    ServerOf(call).RequestStop();
    return true;
}

constexpr int kZvenoChars = 20; // the field's size

// The session user's row of ForExtendData.
bool SaveUserPlace(const server::CallContext& ctx, server::FirmSession& call,
                   const std::int32_t& Klon, const std::int32_t& Papka, const std::string& Zveno) {
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    // Both conditions are needed: the login gives the user number for the row, and the firm
    // decides which database it goes to.
    if (!s || !s->LoggedIn || ctx.FirmId <= 0)
        return false;
    // Written by the firm's writer in turn: a busy store waits in its queue.
    const auto writer = call.TakeWriter();
    // db refers into writer, which therefore has to live until the statement has run; it is held
    // to the end of the function.
    data::Session& db = writer->Data();
    if (!db.TableExists("DBSys", "ForExtendData"))
        return false;
    // The row is keyed by NPotr, taken from the session and not from the arguments, so a call can
    // change only its own user's row. A Zveno of 25 characters is stored as its first 20.
    db.Db().Execute(
        "INSERT INTO DBSys.ForExtendData (NPotr, Klon, Papka, Zveno) "
        "VALUES (?, ?, ?, ?) ON CONFLICT (NPotr) DO UPDATE SET Klon = excluded.Klon, "
        "Papka = excluded.Papka, Zveno = excluded.Zveno",
        {std::to_string(s->User.UserId), Klon, Papka, core::Copy(Zveno, 1, kZvenoChars)});
    return true;
}

constexpr int kMinYear = 1900;
constexpr int kMaxYear = 9999;

// The session user's default accounting year, set by the period window (4/802/855).
bool SetDefaultYear(const server::CallContext& ctx, server::FirmSession& call,
                    const std::int32_t& Year) {
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    if (!s || !s->LoggedIn || ctx.FirmId <= 0)
        return false;
    // Logs the reason and returns false; used only once the session is known to exist.
    const auto refuse = [&](const std::string& why) {
        ServerOf(call).LogEvent(*s, "SetDefaultYearRefused", why);
        return false;
    };
    // Either is enough: an administrator needs no 4/802/855 right, and a user with that right need
    // not be an administrator.
    if (!call.IsAdmin() && !call.HasRight(4, 802, 855))
        return refuse("без права");
    // Both limits are valid years: 1900 and 9999 are accepted.
    if (Year < kMinYear || Year > kMaxYear)
        return refuse("невалидна година " + std::to_string(Year));
    // Changes the session alone; this call writes nothing to the firm's data.
    ServerOf(call).Sessions().Update(ctx.SessionId, [&](Session& x) { x.Year = Year; });
    ServerOf(call).LogEvent(*s, "SetDefaultYear", std::to_string(Year));
    return true;
}

constexpr int kArchiveNameMaxChars = 64;

// An archive name is one plain folder name: letters, digits, blanks, '-', '_' and '.', not
// starting with a dot, so that it never leaves the firm's archive folder.
bool IsArchiveName(const std::string& name) {
    // The test for an empty name must come first, because front() and back() need at least one
    // character. The leading dot shuts out "." and "..", which the loop below would let through.
    if (name.empty() || core::Length(name) > kArchiveNameMaxChars || name.front() == '.' ||
        name.back() == ' ')
        return false;
    // The bytes are taken as unsigned: as a signed char, a Cyrillic byte would be negative, miss
    // the 0x80 test and reach std::isalnum, which is undefined for such values. "2-ри архив"
    // passes; "a/b" fails at the slash.
    for (const unsigned char c : name) {
        if (c >= 0x80)
            continue; // the bytes of a Cyrillic letter (the text is valid UTF-8 on the wire)
        if (!(std::isalnum(c) || c == ' ' || c == '-' || c == '_' || c == '.'))
            return false;
    }
    return true;
}

// A consistent copy of every alias file of the session's firm into
// <firm folder>/archive/<ArchiveName>/; an existing archive is never overwritten.
bool CreateArchive(const server::CallContext& ctx, server::FirmSession& call,
                   const std::string& ArchiveName) {
    const auto s = ServerOf(call).Sessions().Find(ctx.SessionId);
    if (!s || !s->LoggedIn || ctx.FirmId <= 0)
        return false;
    // The trimmed name is the one checked, used for the folder and logged, so " May " and "May"
    // are the same archive.
    const std::string name = core::Trim(ArchiveName);
    const auto refuse = [&](const std::string& why) {
        ServerOf(call).LogEvent(*s, "CreateArchiveRefused", why);
        return false;
    };
    const auto me = ServerOf(call).Store().FindUser(s->User.UserId);
    data::Session& db = call.Data();
    // An administrator passes without the 2/850/817 right; others need it in this firm.
    if (!me || !(me->IsAdmin || HasRight(db, me->Id, 2, 850, 817)))
        return refuse("без права");
    if (!IsArchiveName(name))
        return refuse("недопустимо име на архив");
    namespace fs = std::filesystem;
    const fs::path root = fs::path(ServerOf(call).Firms().FirmDir(ctx.FirmId)) / "archive";
    const fs::path dir = root / name;
    std::error_code ec;
    // The cleanup after a failure deletes the whole folder and relies on this test: without it, a
    // failed run could remove an older archive of the same name.
    if (fs::exists(dir, ec))
        return refuse("архивът съществува: " + name);
    try {
        // The common folder comes first, since the archive's own folder lies inside it.
        MakePrivateDir(root.string());
        MakePrivateDir(dir.string());
        for (const auto& alias : data::Session::Aliases()) {
            // Temporary aliases are left out, so the archive holds only the firm's lasting data.
            if (data::Session::IsTempAlias(alias))
                continue;
            // One file per alias, named after it: the alias DBSys is copied to DBSys.db.
            const std::string file = (dir / (alias + ".db")).string();
            data::BackupDatabase(db.Db(), db.SchemaName(alias), file);
            MakePrivateFile(file);
        }
    } catch (const core::Error& e) {
        // Removes the half-written archive, so that the name is free for another try. With ec, a
        // failed removal is reported there and not thrown out of the handler.
        fs::remove_all(dir, ec);
        ServerOf(call).LogEvent(*s, "CreateArchiveRefused", e.what());
        return refuse(data::UserErrorText(e));
    }
    ServerOf(call).LogEvent(*s, "CreateArchive", name);
    return true;
}

// The first read batch of a run: keeps the workstation's list, or gives back the kept one and
// answers its first reads with the calls.
bool ReadAheadBatch(const server::CallContext& ctx, server::FirmSession& call,
                    const std::string& Kind, const data::Bytes& Keep, const std::int64_t& KeepSize,
                    const data::Bytes& Calls, const std::int64_t& CallsSize, data::Bytes& Answers,
                    std::int64_t& AnswersSize, data::Bytes& Learnt, std::int64_t& LearntSize) {
    (void)KeepSize;
    (void)CallsSize;
    // The result is not used. As it stands first, an exception from it ends the call before the
    // store is touched.
    FirmData(ctx, call);
    Answers.clear();
    AnswersSize = 0;
    Learnt.clear();
    LearntSize = 0;
    // The length is counted in bytes, so a Cyrillic letter takes two of them.
    if (Kind.empty() || Kind.size() > server::kMaxReadAheadKind)
        throw core::Error("Невалиден вид на списъка за четене напред");
    AppServer& app = ServerOf(call);
    const auto& ops = app.Operations();
    // Decoded before the list is kept: if this throws, nothing is stored.
    std::vector<net::BatchedCall> calls =
        net::DecodeCalls(Calls, ops.ClassName(), server::OperationRegistry::kMaxBatchedCalls);
    // A filled Keep stores the workstation's list, and the calls run as they were sent with Learnt
    // left empty. An empty Keep asks for the kept list, whose first reads join the calls in the
    // batch.
    if (!Keep.empty()) {
        // Decoded only as a check, with the result dropped; it has to precede KeepReadAhead so
        // that an unreadable list is not stored.
        server::DecodeReadAheadList(Keep, ops.ClassName()); // refuses what it cannot read
        app.Store().KeepReadAhead(ctx.UserId, ctx.FirmId, Kind, Keep);
    } else {
        Learnt = app.Store().ReadAheadOf(ctx.UserId, ctx.FirmId, Kind);
        LearntSize = static_cast<std::int64_t>(Learnt.size());
        try {
            calls = server::WithFirstReads(
                std::move(calls), server::DecodeReadAheadList(Learnt, ops.ClassName()).First,
                server::OperationRegistry::kMaxBatchedCalls);
        } catch (const core::Error&) {
            Learnt.clear(); // kept by an older program: learnt anew
            LearntSize = 0;
        }
    }
    // Encoded again because the calls may now include the first reads of the kept list; Dispatch
    // then runs them as an ordinary read batch.
    net::WireBytes batch = net::EncodeCalls(ops.ClassName(), calls);
    // Taken before batch is moved into the arguments, after which it can no longer be relied on to
    // hold the bytes.
    const auto size = static_cast<std::int64_t>(batch.size());
    std::vector<net::WireValue> reply =
        ops.Dispatch(ctx, call, server::OperationRegistry::kReadBatch,
                     {net::WireValue(std::move(batch)), net::WireValue(size), net::WireValue(),
                      net::WireValue(std::int64_t{0})});
    // The answers are expected as bytes in the first value. An empty reply or a value of another
    // type ends in an exception, so the workstation does not take it for an empty answer.
    auto* answers = reply.empty() ? nullptr : reply.front().Get<net::WireBytes>();
    if (answers == nullptr)
        throw core::Error("Пакетът за четене не върна отговори");
    Answers = std::move(*answers);
    AnswersSize = static_cast<std::int64_t>(Answers.size());
    return true;
}

} // namespace

// The functions above are local to their unnamed namespace, and this is where they are handed out:
// a new operation needs its own line here before it can be called.
void RegisterSessionOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GetServerVersion>(&GetServerVersion);
    registry.Register<op::UserInit>(&UserInit);
    registry.Register<op::FirmaLogin>(&FirmaLogin);
    registry.Register<op::ChangeUserPassword>(&ChangeUserPassword);
    registry.Register<op::ExtSessionTime>(&ExtSessionTime);
    registry.Register<op::WriteExtendData>(&WriteExtendData);
    registry.Register<op::StartMenu>(&StartMenu);
    registry.Register<op::RemoteLogMessage>(&RemoteLogMessage);
    registry.Register<op::GetServerTime>(&GetServerTime);
    registry.Register<op::RemoteShutdown>(&RemoteShutdown);
    registry.Register<op::SaveUserPlace>(&SaveUserPlace);
    registry.Register<op::SetDefaultYear>(&SetDefaultYear);
    registry.Register<op::CreateArchive>(&CreateArchive);
    registry.Register<op::ReadAheadBatch>(&ReadAheadBatch);
}

} // namespace appserver
