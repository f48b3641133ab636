// The users and rights operations of the administration, with the rights checked here.
#include "admin/posting/UserAdministration.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "admin/posting/PasswordHash.h"
#include "admin/posting/UserRights.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace admin {

// Compares level by level, so 6/60/650 comes before 6/60/670 and both before 6/61/1. The std::set
// of rights below relies on this order, both to sort and to recognise duplicates.
bool MenuRight::operator<(const MenuRight& o) const {
    return std::tie(L1, L2, L3) < std::tie(o.L1, o.L2, o.L3);
}

// Has to agree with operator<: two rights are equal exactly when neither is less than the other.
bool MenuRight::operator==(const MenuRight& o) const {
    return std::tie(L1, L2, L3) == std::tie(o.L1, o.L2, o.L3);
}

namespace {

constexpr int kNameChars = 60;
constexpr int kPlusChars = 20;
constexpr int kEmailChars = 100;
constexpr int kGsmChars = 30;
// More rows than any menu tree has leaves.
constexpr std::size_t kMaxRights = 20000;

constexpr const char* kNoSuchUser = "Не съществува потребител  с този номер !";
constexpr const char* kUnknownUser = "Несъществуващ номер потребител!";
constexpr const char* kBadUserId = "Невалиден номер потребител!";
constexpr const char* kTakenUserId = "Вече съществува потребител с този номер!";
constexpr const char* kCardNotSaved = "Данните на потребителя не са записани!";

// The form used in messages to the user, for example 6/60/650.
std::string Leaf(const MenuRight& r) {
    return std::to_string(r.L1) + "/" + std::to_string(r.L2) + "/" + std::to_string(r.L3);
}

bool UserInFirm(data::Session& db, int userId) {
    return db.Db()
               .QueryValue("SELECT count(*) FROM DBPelva.SPOTR WHERE SPOTR_Id = ?", {userId})
               .AsLargeInt() > 0;
}

bool IsLeaf(data::Database& d, const MenuRight& r) {
    return d.QueryValue("SELECT count(*) FROM DBPelva.SVIRAL3 WHERE SVIRAL1_id = ? AND "
                        "SVIRAL2_id = ? AND SVIRAL3_id = ?",
                        {r.L1, r.L2, r.L3})
               .AsLargeInt() > 0;
}

} // namespace

// A user without rights and a number that belongs to no user both give an empty list, so a caller
// that must tell them apart checks the user first.
std::vector<MenuRight> StoredUserRights(data::Session& db, int userId) {
    auto st = db.Db().Prepare("SELECT Spotr_L1, Spotr_L2, Spotr_L3 FROM DBPelva.Prava WHERE "
                              "Spotr_Id = ? ORDER BY Spotr_L1, Spotr_L2, Spotr_L3");
    st.Bind(1, data::Value(userId));
    std::vector<MenuRight> out;
    while (st.Step())
        out.push_back({static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                       static_cast<int>(st.ColumnInt(2))});
    return out;
}

// Replaces the whole set of rights: what is not in `rights` is gone afterwards, and an empty list
// removes them all. It does not look at who is asking; CheckGrants has to run before it.
void WriteUserRights(data::Session& db, int userId, const std::vector<MenuRight>& rights) {
    data::Database& d = db.Db();
    // The write lock is taken before the checks, so neither the user nor the menu can change
    // between them and the insert.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    if (!UserInFirm(db, userId))
        throw core::Error(kNoSuchUser);
    // The set drops repeated rights, which would otherwise be inserted as repeated rows.
    const std::set<MenuRight> unique(rights.begin(), rights.end());
    // Every right is checked before the DELETE, so one that is not in the menu stops the write
    // with its name in the message.
    for (const MenuRight& r : unique)
        if (!IsLeaf(d, r))
            throw core::Error("Правото " + Leaf(r) + " не е функция от менюто!");
    d.Execute("DELETE FROM DBPelva.Prava WHERE Spotr_Id = ?", {userId});
    auto insert = d.Prepare(
        "INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) VALUES (?, ?, ?, ?)");
    for (const MenuRight& r : unique) {
        // SQLite does not accept new values on a statement that has been stepped and not reset, so
        // the reset comes before each bind.
        insert.Reset();
        insert.Bind({data::Value(userId), data::Value(r.L1), data::Value(r.L2), data::Value(r.L3)});
        insert.Step();
    }
    tx.Commit();
}

// The field pointers are looked up once and read the row the cursor is on, so moving through the
// table is enough to get each row's values.
std::vector<MenuRight> RightsOfStream(data::MemTable& rows) {
    const data::Field* l1 = rows.FindField("Spotr_L1");
    const data::Field* l2 = rows.FindField("Spotr_L2");
    const data::Field* l3 = rows.FindField("Spotr_L3");
    if (l1 == nullptr || l2 == nullptr || l3 == nullptr)
        throw core::Error("Липсват полетата Spotr_L1, Spotr_L2 и Spotr_L3 на правата");
    // Checked before anything is collected, so an oversized table costs no further memory or
    // database work.
    if (static_cast<std::size_t>(rows.RecordCount()) > kMaxRights)
        throw core::Error("Твърде много права: " + std::to_string(rows.RecordCount()));
    std::vector<MenuRight> out;
    for (rows.First(); !rows.Eof(); rows.Next())
        out.push_back({static_cast<int>(l1->AsInteger()), static_cast<int>(l2->AsInteger()),
                       static_cast<int>(l3->AsInteger())});
    return out;
}

// Returns the reason for a refusal, or an empty string when the user may be added. It runs twice
// for each new user: in AddUser before any work is done, and again in InsertUserRow under the
// write lock, as the number may have been taken in between.
std::string NewUserRefusal(data::Session& db, const NewUser& u) {
    if (u.Id < 1 || u.Id > kMaxUserId)
        return kBadUserId;
    if (core::Length(u.Password) < kMinPasswordChars)
        return "Паролата трябва да е поне 8 знака!";
    // One name in any of the three languages is enough; names made only of blanks do not count.
    if (core::Trim(u.NameBg).empty() && core::Trim(u.NameEn).empty() &&
        core::Trim(u.NameAlt).empty())
        return "Въведете поне едно име на потребителя!";
    for (const std::string* name : {&u.NameBg, &u.NameEn, &u.NameAlt})
        if (core::Length(*name) > kNameChars)
            return "Името на потребителя е по-дълго от " + std::to_string(kNameChars) + " знака!";
    // The level is optional. When given it must be a whole number that exists in F_Struct; the
    // test for a failed conversion stands before the query because the query uses the converted
    // value.
    const std::string plus = core::Trim(u.Plus);
    if (!plus.empty()) {
        const auto level = core::TryStrToInt(plus);
        if (core::Length(plus) > kPlusChars || !level ||
            db.Db().QueryValue("SELECT count(*) FROM DBPelva.F_Struct WHERE Id = ?", {*level})
                    .AsLargeInt() == 0)
            return "Няма такoвa ниво!";
    }
    if (UserInFirm(db, u.Id))
        return kTakenUserId;
    return {};
}

namespace {

// The caller may do what needs feature 6/60/feature; the refusal is logged and said.
bool Allowed(server::FirmSession& firm, std::initializer_list<int> features,
             const std::string& operation, std::string& Msg) {
    // Without a login the answer is a plain false: nothing is logged and Msg stays as the
    // operation left it.
    if (!firm.LoggedIn())
        return false;
    if (firm.IsAdmin())
        return true;
    // One of the listed features is enough, so DeleteUser, which passes 670 and 601, accepts a
    // holder of either.
    for (int feature : features)
        if (firm.HasRight(6, 60, feature))
            return true;
    // The log names only the first feature of the list, 6/60/670 for DeleteUser, so the list must
    // not be empty.
    firm.LogEvent(operation + "Refused", "без право 6/60/" + std::to_string(*features.begin()));
    Msg = "Нямате право да променяте потребителите и правата им!";
    return false;
}

// A non-administrator grants only what he holds: every right of `rights` that the user does not
// hold yet must be the caller's.
void CheckGrants(server::FirmSession& firm, data::Session& db, int userId,
                 const std::vector<MenuRight>& rights) {
    if (firm.IsAdmin())
        return;
    // Rights the user already holds are let through, so a caller can save a list containing rights
    // he lacks himself. If the user holds A and the caller only B, then A and B pass, but a new C
    // is refused. This must run before the write, after which every new right would count as held.
    const auto held = StoredUserRights(db, userId);
    const std::set<MenuRight> had(held.begin(), held.end());
    for (const MenuRight& r : rights)
        if (!had.count(r) && !firm.HasRight(r.L1, r.L2, r.L3))
            throw core::Error("Не можете да дадете право, което нямате: " + Leaf(r) + "!");
}

// The language only affects the texts of the menu, so an unknown user or a failed lookup gives 0
// rather than failing the operation.
int SessionLang(const server::CallContext& ctx, server::FirmSession& firm) {
    try {
        if (const auto me = firm.Users().Find(ctx.UserId))
            return me->Lang;
    } catch (const core::Error&) {
    }
    return 0;
}

// Returns true in every case so that the listing operations can return its result directly.
bool SendRights(const data::MemTable& rights, data::Bytes& out, std::int64_t& size) {
    out = data::SaveDataSetToBytes(rights);
    size = static_cast<std::int64_t>(out.size());
    return true;
}

// Runs a write; its failure is logged and its text put in Msg.
template <class F>
bool Run(server::FirmSession& firm, const std::string& operation, const std::string& detail,
         std::string& Msg, F&& write) {
    // An exception ends here and becomes false with a message. The log gets the original text
    // together with the detail, while the caller gets the wording of UserErrorText. Code inside
    // `write` therefore reports a refusal simply by throwing.
    try {
        write();
    } catch (const std::exception& e) {
        firm.Log(operation, detail + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    // Reached only when the write returned normally, so the event stands for a finished change.
    firm.LogEvent(operation, detail);
    return true;
}

// Has no check of its own; the right it needs is given where it is registered, at the end of the
// file.
bool ListMenuRights(const server::CallContext& ctx, server::FirmSession& firm, data::Bytes& Rights,
                    std::int64_t& RightsSize) {
    return SendRights(*ReadMenuLeaves(firm.Data(), SessionLang(ctx, firm)), Rights, RightsSize);
}

bool UserMenuRights(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::int32_t& UserId, data::Bytes& Rights, std::int64_t& RightsSize) {
    return SendRights(*ReadUserRights(firm.Data(), UserId, SessionLang(ctx, firm)), Rights,
                      RightsSize);
}

bool SaveUserRights(const server::CallContext& ctx, server::FirmSession& firm,
                    const std::int32_t& UserId, const data::Bytes& Rights, const std::int64_t&,
                    data::Bytes& Menu, std::int64_t& MenuSize, std::string& Msg) {
    // The results are cleared first, so a refused or failed call does not return what the caller's
    // variables held before.
    Menu.clear();
    MenuSize = 0;
    Msg.clear();
    if (!Allowed(firm, {650}, "SaveUserRights", Msg))
        return false;
    const std::string detail = "потребител " + std::to_string(UserId);
    return Run(firm, "SaveUserRights", detail, Msg, [&] {
        data::MemTable rows;
        // The rows are decoded and checked before the writer is taken, so a malformed stream never
        // gets as far as holding it.
        data::LoadDataSetFromBytes(Rights, rows);
        const auto rights = RightsOfStream(rows);
        firm.Data();
        const auto writer = firm.TakeWriter();
        CheckGrants(firm, writer->Data(), UserId, rights);
        WriteUserRights(writer->Data(), UserId, rights);
        // Only a user who changed his own rights gets a new menu. It is read through the writer's
        // session after the commit and so shows the rights just saved.
        if (UserId == ctx.UserId)
            SendRights(*ReadUserRights(writer->Data(), UserId, SessionLang(ctx, firm)), Menu,
                       MenuSize);
    });
}

bool CopyUserRights(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& FromUser, const std::int32_t& ToUser, std::string& Msg) {
    Msg.clear();
    if (!Allowed(firm, {650}, "CopyUserRights", Msg))
        return false;
    // Copying to oneself succeeds with nothing written and nothing logged.
    if (FromUser == ToUser)
        return true;
    const std::string detail =
        "от потребител " + std::to_string(FromUser) + " на " + std::to_string(ToUser);
    return Run(firm, "CopyUserRights", detail, Msg, [&] {
        firm.Data();
        const auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        // Needed because an unknown source would give an empty list, and writing that would remove
        // all rights of the target.
        if (!UserInFirm(db, FromUser))
            throw core::Error(kNoSuchUser);
        const auto rights = StoredUserRights(db, FromUser);
        // The copy replaces and does not add: if the source holds A and B and the target B and C,
        // the target ends with A and B. Only A has to be among the caller's own rights, as the
        // target already holds B.
        CheckGrants(firm, db, ToUser, rights);
        WriteUserRights(db, ToUser, rights);
    });
}

// Expects the finished hash, which is what goes into SPOTR_Pass; the password in `u` is used only
// for the length check.
void InsertUserRow(data::Session& db, const NewUser& u, const std::string& hash) {
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    if (const std::string why = NewUserRefusal(db, u); !why.empty())
        throw core::Error(why);
    db.Db().Execute("INSERT INTO DBPelva.SPOTR (SPOTR_Id, SPOTRNm_Text, SPOTRNm_TextGb, "
                    "SPOTRNm_TextAlt, SPOTR_Pass, SPOTR_PLUS) VALUES (?, ?, ?, ?, ?, ?)",
                    {u.Id, core::Trim(u.NameBg), core::Trim(u.NameEn), core::Trim(u.NameAlt), hash,
                     core::Trim(u.Plus)});
    tx.Commit();
}

// Rights and user row go in one transaction, so no rights remain without their user. Rows that do
// not exist are no error, which lets AddUser call this as its undo.
void DeleteUserRows(data::Session& db, int userId) {
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    db.Db().Execute("DELETE FROM DBPelva.Prava WHERE Spotr_Id = ?", {userId});
    db.Db().Execute("DELETE FROM DBPelva.SPOTR WHERE SPOTR_Id = ?", {userId});
    tx.Commit();
}

// Takes the Bulgarian name, then the English, then the third one. NewUserRefusal has already made
// sure that one of them is not blank.
std::string FirstName(const NewUser& u) {
    for (const std::string* name : {&u.NameBg, &u.NameEn, &u.NameAlt})
        if (!core::Trim(*name).empty())
            return core::Trim(*name);
    return {};
}

bool AddUser(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Id,
             const std::string& Password, const std::string& NameBg, const std::string& NameEn,
             const std::string& NameAlt, const std::string& Plus, std::string& Msg) {
    Msg.clear();
    if (!Allowed(firm, {600}, "AddUser", Msg))
        return false;
    const NewUser user{Id, Password, NameBg, NameEn, NameAlt, Plus};
    return Run(firm, "AddUser", "потребител " + std::to_string(Id), Msg, [&] {
        // An early check, so that a plain refusal costs neither a hash nor the writer.
        if (const std::string why = NewUserRefusal(firm.Data(), user); !why.empty())
            throw core::Error(why);
        server::ServerUsers& logins = firm.Users();
        // Logins are shared by the firms, so a number free in this firm's table may still belong
        // to a login of another firm.
        if (logins.Find(Id))
            throw core::Error(kTakenUserId);
        const std::string hash = logins.HashPassword(Password);
        {
            // The inner block gives the writer back before the logins are touched; the undo below
            // takes a writer again and must not do so while this one is held.
            const auto writer = firm.TakeWriter();
            InsertUserRow(writer->Data(), user, hash);
        }
        // The login last: until it exists nobody can use the new row.
        bool added = false;
        try {
            logins.Add({Id, FirstName(user), hash, false, 0, true});
            added = true;
            logins.AddToFirm(Id);
        } catch (...) {
            // The login is removed only if this call added it. When Add itself fails, for instance
            // because the number was taken meanwhile, a login found under that number belongs to
            // someone else and has to stay.
            if (added)
                logins.Remove(Id);
            const auto writer = firm.TakeWriter();
            DeleteUserRows(writer->Data(), Id);
            // Passed on after the undo so that Run logs the first cause and reports it to the
            // user.
            throw;
        }
    });
}

bool DeleteUser(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& Id,
                std::string& Msg) {
    Msg.clear();
    if (!Allowed(firm, {670, 601}, "DeleteUser", Msg))
        return false;
    // Refused before Run, so this attempt leaves no entry in the log.
    if (Id == ctx.UserId) {
        Msg = "Не можете да изтриете себе си!";
        return false;
    }
    return Run(firm, "DeleteUser", "потребител " + std::to_string(Id), Msg, [&] {
        if (!UserInFirm(firm.Data(), Id))
            throw core::Error(kUnknownUser);
        server::ServerUsers& logins = firm.Users();
        // A user row may exist without a login. Every later step tests for that, and the row can
        // still be deleted.
        const auto login = logins.Find(Id);
        if (login && login->IsAdmin && !firm.IsAdmin())
            throw core::Error("Само администратор може да изтрие администратор!");
        // Both answers are read before anything is removed, since the removal would change them,
        // and the undo needs the same values.
        const bool inFirm = login && logins.InFirm(Id);
        const bool elsewhere = login && logins.InOtherFirms(Id);
        // The login first: once it is gone nobody can use what is left.
        if (inFirm)
            logins.RemoveFromFirm(Id);
        // A login that other firms also use is kept; the user then loses only his place in this
        // firm.
        if (login && !elsewhere)
            logins.Remove(Id);
        try {
            const auto writer = firm.TakeWriter();
            DeleteUserRows(writer->Data(), Id);
        } catch (...) {
            // Puts back what was removed, from the entry read earlier. The login comes before its
            // place in the firm, the reverse of the removal.
            if (login && !elsewhere)
                logins.Add(*login);
            if (inFirm)
                logins.AddToFirm(Id);
            throw;
        }
    });
}

// A field missing from the row gives the same result as a blank one, an empty text. The length is
// measured after trimming, so blanks at the ends do not count towards the limit.
std::string CardText(data::MemTable& row, const char* field, int chars) {
    const data::Field* f = row.FindField(field);
    const std::string text = f == nullptr ? std::string() : core::Trim(f->AsString());
    if (core::Length(text) > chars)
        throw core::Error(std::string("Полето ") + field + " е по-дълго от " +
                          std::to_string(chars) + " знака");
    return text;
}

void WriteUserCard(data::Session& db, data::MemTable& row) {
    const data::Field* id = row.FindField("SPOTR_ID");
    // The card is a single row; none or several would leave it unclear which user is meant.
    if (id == nullptr || row.RecordCount() != 1)
        throw core::Error(kCardNotSaved);
    const data::Field* diler = row.FindField("Diler");
    // A card without the Diler field is saved as not a dealer.
    const bool dealer = diler != nullptr && diler->AsBoolean();
    const std::string name = CardText(row, "SPOTRNm_Text", kNameChars);
    const std::string nameEn = CardText(row, "SPOTRNm_TextGb", kNameChars);
    const std::string email = CardText(row, "Email", kEmailChars);
    const std::string gsm = CardText(row, "GSM", kGsmChars);
    // All fields are read and checked before this point, so a text that is too long never opens a
    // transaction.
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    // Changes these five columns only; the password, the third name, the level and the rights are
    // left as they are.
    const auto changed = db.Db().Execute(
        "UPDATE DBPelva.SPOTR SET SPOTRNm_Text = ?, SPOTRNm_TextGb = ?, Email = ?, GSM = ?, "
        "Diler = ? WHERE SPOTR_Id = ?",
        {name, nameEn, email, gsm, dealer, id->AsInteger()});
    // No changed row means that the number belongs to no user; the throw leaves the transaction
    // uncommitted.
    if (changed != 1)
        throw core::Error(kUnknownUser);
    tx.Commit();
}

bool SaveUserCard(const server::CallContext&, server::FirmSession& firm, const data::Bytes& Row,
                  const std::int64_t&, std::string& Msg) {
    Msg.clear();
    if (!Allowed(firm, {601}, "SaveUserCard", Msg))
        return false;
    // The detail is empty because the user's number is known only once the row has been decoded,
    // inside the write.
    return Run(firm, "SaveUserCard", "", Msg, [&] {
        data::MemTable row;
        data::LoadDataSetFromBytes(Row, row);
        // Puts the cursor on the row, as WriteUserCard reads the fields without moving it.
        row.First();
        firm.Data();
        const auto writer = firm.TakeWriter();
        WriteUserCard(writer->Data(), row);
    });
}

} // namespace

// The two listings are registered with the right they need. The five changing operations are
// registered without one and call Allowed themselves, which lets them log a refusal and return a
// message. An operation added here needs one of the two ways.
void RegisterUserOperations(server::TServerMethods1Registry& registry) {
    namespace Ops = server::TServerMethods1Ops;
    registry.Register<Ops::ListMenuRights>(&ListMenuRights,
                                           server::RightsOfFeatures({"TPravaForm"}));
    registry.Register<Ops::UserMenuRights>(&UserMenuRights,
                                           server::RightsOfFeatures({"TPravaForm"}));
    registry.Register<Ops::SaveUserRights>(&SaveUserRights);
    registry.Register<Ops::CopyUserRights>(&CopyUserRights);
    registry.Register<Ops::AddUser>(&AddUser);
    registry.Register<Ops::DeleteUser>(&DeleteUser);
    registry.Register<Ops::SaveUserCard>(&SaveUserCard);
}

} // namespace admin
