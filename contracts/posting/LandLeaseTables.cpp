// The land-lease tables on the server.
#include "contracts/posting/LandLeaseTables.h"

#include <cmath>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"
#include "server/api/WriterTransaction.h"

namespace contracts {

namespace {

constexpr int kMaxSettingChars = 100;
constexpr int kMaxSettingRows = 6;

std::optional<std::size_t> IndexOf(const std::vector<std::string>& columns, const char* name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (core::SameText(columns[i], name))
            return i;
    return std::nullopt;
}

const data::Value* ValueOf(const std::vector<std::string>& columns,
                           const std::vector<data::Value>& values, const char* name) {
    const auto i = IndexOf(columns, name);
    return i && *i < values.size() ? &values[*i] : nullptr;
}

// A number column's value: none when empty, nullopt-in-optional when it is no number.
struct NumberValue {
    bool Given = false;
    std::optional<double> Number;
};

NumberValue NumberOf(const data::Value* v) {
    if (v == nullptr || v->IsNull())
        return {};
    if (v->kind() == data::Value::Kind::Float || v->kind() == data::Value::Kind::Int)
        return {true, v->AsFloat()};
    const std::string text = core::Trim(v->AsString());
    if (text.empty())
        return {};
    const auto n = core::TryStrToFloat(text, core::FormatSettings{});
    if (!n || !std::isfinite(*n))
        return {true, std::nullopt};
    return {true, *n};
}

std::optional<double> DayOf(const data::Value* v) {
    if (v == nullptr || v->IsNull())
        return std::nullopt;
    if (v->kind() == data::Value::Kind::Text && core::Trim(v->AsString()).empty())
        return std::nullopt;
    try {
        return std::floor(v->AsDateTime().value);
    } catch (const core::Error&) {
        return std::nullopt;
    }
}

// The columns that must hold numbers not below zero.
std::string NumbersRefusal(const std::vector<std::string>& columns,
                           const std::vector<data::Value>& values,
                           std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const NumberValue n = NumberOf(ValueOf(columns, values, name));
        if (n.Given && (!n.Number || *n.Number < 0))
            return kLeaseBadNumber;
    }
    return {};
}

bool AnyRow(data::Session& db, const std::string& sql, const std::vector<data::Value>& key) {
    return !db.Db().QueryValue(sql, key).IsNull();
}

// A guard that keeps a row while one of the child statements finds a row under its key.
server::RowDeleteGuard KeepWithChildren(std::vector<std::string> childQueries) {
    return [childQueries = std::move(childQueries)](
               data::Session& db, const std::vector<data::Value>& key) -> std::string {
        for (const auto& sql : childQueries)
            if (AnyRow(db, sql, key))
                return kLeaseRowInUse;
        return {};
    };
}

std::string PlotWriteRefusal(data::Session&, const std::vector<std::string>& columns,
                             const std::vector<data::Value>& values) {
    return NumbersRefusal(columns, values, {"Plo6t"});
}

std::string LocalityWriteRefusal(data::Session&, const std::vector<std::string>& columns,
                                 const std::vector<data::Value>& values) {
    return NumbersRefusal(columns, values, {"Plo6t", "Renta"});
}

std::string ContractWriteRefusal(data::Session&, const std::vector<std::string>& columns,
                                 const std::vector<data::Value>& values) {
    const auto from = DayOf(ValueOf(columns, values, "DogB"));
    const auto to = DayOf(ValueOf(columns, values, "DogE"));
    if (from && to && *to < *from)
        return kLeaseEndBeforeStart;
    return {};
}

bool MayWrite(server::FirmSession& firm, int feature) {
    return firm.IsAdmin() || firm.HasRight(kLandLeaseMenu1, kLandLeaseMenu2, feature);
}

struct SettingRow {
    int Kod = 0;
    std::string Smetka, Nastr;
    std::optional<double> Procent;
};

std::vector<SettingRow> ReadSettingRows(const data::Bytes& rows) {
    data::MemTable t;
    data::LoadDataSetFromBytes(rows, t);
    if (t.RecordCount() > kMaxSettingRows)
        throw core::Error("Настройките са най-много " + std::to_string(kMaxSettingRows) + " реда");
    std::vector<SettingRow> out;
    for (t.First(); !t.Eof(); t.Next()) {
        SettingRow r;
        const data::Field* kod = t.FindField("kod");
        if (kod == nullptr || kod->IsNull())
            throw core::Error("Липсва номер на настройката");
        r.Kod = static_cast<int>(kod->AsInteger());
        if (r.Kod < 1 || r.Kod > kMaxSettingRows)
            throw core::Error("Няма настройка № " + std::to_string(r.Kod));
        auto text = [&](const char* name) {
            const data::Field* f = t.FindField(name);
            std::string s = f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
            if (core::Length(s) > kMaxSettingChars)
                throw core::Error(std::string("Полето ") + name + " е по-дълго от " +
                                  std::to_string(kMaxSettingChars) + " знака");
            return s;
        };
        r.Smetka = text("Smetka");
        r.Nastr = text("Nastr");
        if (r.Kod >= 4) {
            const data::Field* f = t.FindField("Procent");
            const data::Value v = f == nullptr ? data::Value() : f->AsValue();
            const NumberValue n = NumberOf(&v);
            if (n.Given && (!n.Number || *n.Number < 0 || *n.Number > 100))
                throw core::Error(kLeaseBadNumber);
            r.Procent = n.Number;
        }
        out.push_back(std::move(r));
    }
    return out;
}

bool LandLeaseSettingsWrite(const server::CallContext&, server::FirmSession& firm,
                            const data::Bytes& Rows, const std::int64_t&, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    std::vector<SettingRow> rows;
    try {
        rows = ReadSettingRows(Rows);
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    for (const auto& r : rows)
        if (!MayWrite(firm, r.Kod <= 3 ? kLandLeaseSettings : kRentShares)) {
            Msg = "Нямате право да променяте настройките на аренда!";
            return false;
        }
    server::WriterTransaction tx(firm);
    data::Database& d = tx.Db();
    for (const auto& r : rows) {
        data::Value procent;
        if (r.Procent)
            procent = data::Value(*r.Procent);
        d.Execute("INSERT INTO DBSys.AgroNastr (kod, Smetka, Nastr, Procent) VALUES (?1, ?2, ?3, "
                  "?4) ON CONFLICT (kod) DO UPDATE SET Smetka = excluded.Smetka, Nastr = "
                  "excluded.Nastr, Procent = excluded.Procent",
                  {data::Value(r.Kod), data::Value(r.Smetka), data::Value(r.Nastr), procent});
    }
    // The first and the second part of the rent share it between them.
    const double parts =
        d.QueryValue("SELECT COALESCE(SUM(Procent), 0) FROM DBSys.AgroNastr WHERE kod IN (4, 5)")
            .AsFloat();
    if (parts > 100 + 1e-9) {
        Msg = kSharesOver100;
        return false; // the transaction is rolled back
    }
    tx.Commit();
    firm.LogEvent("LandLeaseSettingsWrite", std::to_string(rows.size()));
    return true;
}

bool LeaseContracts(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& Filter, const core::DateTime& DateB,
                    const core::DateTime& DateE, const std::int32_t& Order, data::Bytes& ResStream,
                    std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    if (!firm.LoggedIn())
        return false;
    std::string where;
    switch (static_cast<LeaseFilter>(Filter)) {
    case LeaseFilter::Signed:
        where = "date(M.Data) BETWEEN :b AND :e";
        break;
    case LeaseFilter::Expiring:
        where = "date(M.DogE) BETWEEN :b AND :e";
        break;
    case LeaseFilter::ValidThroughout:
        where = "date(M.DogB) <= :b AND date(M.DogE) >= :e";
        break;
    default:
        return false;
    }
    const std::string order = static_cast<LeaseOrder>(Order) == LeaseOrder::ContractDate
                                  ? "M.Data, M.DogN"
                                  : "K.Ime, M.DogN";
    data::Query q(firm.Data());
    q.SetSQL("SELECT M.DogN, M.Data, M.Owner, M.DogB, M.DogE, M.Payment, M.Vnoska, M.PayAll, "
             "M.Pay1, M.PAy2, K.Ime, K.EGN, V.Name AS VName FROM DBKart.AgroDogovori M JOIN "
             "DBKart.Owners K ON K.Num = M.Owner LEFT JOIN DBKart.ARVnoski V ON V.Kod = M.Vnoska "
             "WHERE " +
             where + " ORDER BY " + order);
    q.ParamByName("b") = data::Value(core::ToIsoDate(DateB));
    q.ParamByName("e") = data::Value(core::ToIsoDate(DateE));
    ResStream = q.SaveResultToBytes({}, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

std::string HeirWriteRefusal(data::Session& db, const std::vector<std::string>& columns,
                             const std::vector<data::Value>& values) {
    const NumberValue share = NumberOf(ValueOf(columns, values, "Procent"));
    if (share.Given && (!share.Number || *share.Number < 0 || *share.Number > 100))
        return kLeaseBadNumber;
    const data::Value* owner = ValueOf(columns, values, "Owner");
    const data::Value* num = ValueOf(columns, values, "Num");
    if (owner == nullptr || num == nullptr || owner->IsNull() || num->IsNull())
        return {};
    const double others =
        db.Db()
            .QueryValue("SELECT COALESCE(SUM(Procent), 0) FROM DBKart.Naslednici WHERE Owner = ?1 "
                        "AND Num <> ?2",
                        {*owner, data::Value(core::Trim(num->AsString()))})
            .AsFloat();
    if (others + share.Number.value_or(0) > 100 + 1e-9)
        return kHeirsOver100;
    return {};
}

void RegisterLandLeaseTableWrites(server::TableWriteRights& writes) {
    writes.Allow({
        {"DBKart", "Owners", 4, 560, 561},     // Картотека - Собственици
        {"DBKart", "Naslednici", 4, 560, 562}, // Картотека - Наследници
        {"DBKart", "ob6tini", 4, 560, 563},    // Картотека - Общини
        {"DBKart", "Areas", 4, 560, 564},
        {"DBKart", "agromas", 4, 560, 565},
        {"DBKart", "agroareas", 4, 560, 566},
        {"DBKart", "ARVnoski", 4, 560, 567},
        {"DBKart", "AgroDogovori", 4, 560, 568},
    });
    writes.GuardDeletes(
        "DBKart", "Owners",
        KeepWithChildren({"SELECT 1 FROM DBKart.Naslednici WHERE Owner = ?1 LIMIT 1",
                          "SELECT 1 FROM DBKart.AgroDogovori WHERE Owner = ?1 LIMIT 1"}));
    writes.GuardDeletes("DBKart", "ob6tini",
                        KeepWithChildren({"SELECT 1 FROM DBKart.Areas WHERE ObN = ?1 LIMIT 1",
                                          "SELECT 1 FROM DBKart.Owners WHERE ObsId = ?1 LIMIT 1"}));
    writes.GuardDeletes(
        "DBKart", "Areas",
        KeepWithChildren({"SELECT 1 FROM DBKart.agromas WHERE ObNum = ?1 AND Area = ?2 LIMIT 1"}));
    writes.GuardDeletes("DBKart", "agromas",
                        KeepWithChildren({"SELECT 1 FROM DBKart.agroareas WHERE ObNum = ?1 AND "
                                          "Area = ?2 AND MasNum = ?3 LIMIT 1"}));
    writes.GuardDeletes(
        "DBKart", "ARVnoski",
        KeepWithChildren({"SELECT 1 FROM DBKart.AgroDogovori WHERE Vnoska = ?1 LIMIT 1"}));
    writes.GuardWrites("DBKart", "Naslednici", &HeirWriteRefusal);
    writes.GuardWrites("DBKart", "agromas", &LocalityWriteRefusal);
    writes.GuardWrites("DBKart", "agroareas", &PlotWriteRefusal);
    writes.GuardWrites("DBKart", "AgroDogovori", &ContractWriteRefusal);
}

void RegisterLandLeaseOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::LandLeaseSettingsWrite>(&LandLeaseSettingsWrite);
    registry.Register<op::LeaseContracts>(&LeaseContracts,
                                          server::RightsOfFeatures({"ReportLandLeaseContracts"}));
}

} // namespace contracts
