// Analytic names, free codes and batch numbers, batch articles and document-number checks of
// the card operations.
#include <algorithm>
#include <charconv>
#include <optional>

#include "catalogs/posting/AnalyticCodeNames.h"
#include "catalogs/posting/CardTables.h"
#include "catalogs/posting/CatalogOperations.h"
#include "catalogs/posting/NumberReservations.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace catalogs {

namespace {

// Upper bound of the numbers tried for a free code or batch.
constexpr std::int64_t kMaxTries = 1000000;

bool Taken(data::Statement& st, const std::string& code) {
    st.Reset();
    st.Bind({data::Value(code)});
    return st.Step();
}

data::Statement KeyProbe(data::Session& db, const CardTable& t) {
    return db.Db().Prepare("SELECT 1 FROM " + t.Qualified + " WHERE " +
                           data::QuoteIdentifier(t.Order().front()) + " = ? LIMIT 1");
}

// A card code as the workstation makes it locally: with Razr > 0, Prefix and N with zeros
// between them up to Razr characters in all; with Razr 0, Prefix and N; with a negative Razr,
// N alone.
std::string CardCode(std::int64_t n, int razr, const std::string& prefix) {
    const std::string digits = std::to_string(n);
    if (razr < 0)
        return digits;
    if (razr == 0)
        return prefix + digits;
    const int fill = razr - core::Length(prefix) - static_cast<int>(digits.size());
    return prefix + std::string(fill > 0 ? static_cast<std::size_t>(fill) : 0, '0') + digits;
}

// A whole number of digits only; nullopt otherwise.
std::optional<std::int64_t> Digits(const std::string& text) {
    if (text.empty() || text.size() > 18 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// The first of the given names that the table has as a column; "" when none.
std::string ColumnOf(const CardTable& t, std::initializer_list<const char*> names) {
    for (const char* n : names)
        for (const auto& c : t.Columns)
            if (core::SameText(c, n))
                return c;
    return "";
}

std::string Text(const data::Value& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

std::string ANText(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                   const std::string& SmP, const std::int32_t& ANP, const std::string& ZipANP,
                   const std::int32_t& /*AnKartIdx*/, const std::string& NotFoundText) {
    const std::string code = core::Trim(ZipANP);
    if (ANP < 1 || ANP > 5 || code.empty())
        return NotFoundText;
    data::Session* const db = &firm.Data();
    const std::string level = core::Trim(Text(db->Db().QueryValue(
        "SELECT MS_L" + std::to_string(ANP) + " FROM DBPelva.MS WHERE Ms_id = ?",
        {core::Trim(SmP)})));
    return AnalyticCodeName(*db, level, code).value_or(NotFoundText);
}

std::string ShowFirstFree(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                          const std::string& pAlias, const std::string& pTbName,
                          const std::int32_t& Razr, const std::string& Prefix,
                          const std::int32_t& MinID, const std::int32_t& MaxId) {
    data::Session* const db = &firm.Data();
    const auto t = ResolveCardTable(*db, pAlias, pTbName);
    auto st = KeyProbe(*db, t);
    for (std::int64_t n = MinID; n <= MaxId; ++n) {
        const std::string code = CardCode(n, Razr, Prefix);
        if (!Taken(st, code))
            return code;
    }
    return "";
}

std::string ShowFirstFreeNew(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                             const std::string& pAlias, const std::string& pTbName,
                             const std::int32_t& /*Lv*/, const std::string& F1,
                             const std::string& F2) {
    const std::string lo = core::Trim(F1), hi = core::Trim(F2);
    const auto from = Digits(lo), to = Digits(hi);
    if (!from || !to)
        throw core::Error("Невалидни граници на кода: '" + lo + "' - '" + hi + "'");
    data::Session* const db = &firm.Data();
    const auto t = ResolveCardTable(*db, pAlias, pTbName);
    auto st = KeyProbe(*db, t);
    const std::size_t width = std::max(lo.size(), hi.size());
    for (std::int64_t n = *from; n <= *to && n - *from < kMaxTries; ++n) {
        std::string code = std::to_string(n);
        if (code.size() < width)
            code.insert(0, width - code.size(), '0');
        if (!Taken(st, code))
            return code;
    }
    return "";
}

std::string ShowFirstFreePartid(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                                const std::string& pAlias, const std::string& PtbName,
                                const std::string& Vid) {
    const std::string base = core::Trim(Vid);
    if (base.empty())
        throw core::Error("Липсва код на материала");
    data::Session* const db = &firm.Data();
    const auto t = ResolveCardTable(*db, pAlias, PtbName);
    auto st = KeyProbe(*db, t);
    for (std::int64_t n = 1; n <= kMaxTries; ++n) {
        const std::string code = base + "." + std::to_string(n);
        if (!Taken(st, code))
            return code;
    }
    return "";
}

bool CreateNewPartida(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                      const std::string& New, const std::string& Like, const bool& /*Ceni*/,
                      const bool& /*ExtMat*/, std::string& NP, const std::string& /*GodnoDo*/,
                      const std::string& /*Dost*/, const std::string& /*DostPart*/,
                      const std::string& /*NewFirstMr*/, const std::string& /*NewSecondMr*/,
                      const std::string& /*NewKoef*/, const std::string& /*NewTeglo*/,
                      const std::string& NewAltNum, const std::string& /*NewCenaFld*/,
                      const bool& CreateBlocked, const std::string& NewName,
                      const std::string& /*NewColor*/, const std::string& /*ZNum*/) {
    NP.clear();
    const std::string code = core::Trim(New), model = core::Trim(Like);
    if (code.empty() || model.empty())
        return false;
    // On the firm's writer in its turn: a busy store waits in its queue. The call's own
    // connection is taken first, for the card's right read while the writer is held.
    firm.Data();
    const auto writer = firm.TakeWriter();
    data::Session* const db = &writer->Data();
    const auto t = ResolveCardTable(*db, "DBKart", "Mat");
    const std::string key = data::QuoteIdentifier(t.Order().front());
    data::Transaction tr(db->Db(), data::Transaction::Mode::Immediate);
    if (!db->Db()
             .QueryValue("SELECT 1 FROM " + t.Qualified + " WHERE " + key + " = ?", {code})
             .IsNull()) {
        NP = code;
        return true;
    }
    // A new batch is a new article card: the card's write right (throws without it).
    firm.WritableTable("DBKart", "Mat");
    std::vector<std::string> rest;
    for (const auto& c : t.Columns)
        if (!core::SameText(c, t.Order().front()))
            rest.push_back(c);
    const std::string cols = rest.empty() ? "" : ", " + QuotedList(rest);
    if (db->Db().Execute("INSERT INTO " + t.Qualified + " (" + key + cols + ") SELECT ?" + cols +
                             " FROM " + t.Qualified + " WHERE " + key + " = ?",
                         {code, model}) == 0)
        return false;
    const auto set = [&](const char* column, const data::Value& v) {
        const std::string c = ColumnOf(t, {column});
        if (!c.empty())
            db->Db().Execute("UPDATE " + t.Qualified + " SET " + data::QuoteIdentifier(c) +
                                 " = ? WHERE " + key + " = ?",
                             {v, code});
    };
    if (!core::Trim(NewName).empty())
        set("Text_Text", core::Trim(NewName));
    if (!core::Trim(NewAltNum).empty())
        set("AltNum", core::Trim(NewAltNum));
    if (CreateBlocked)
        set("FlStop", true);
    tr.Commit();
    NP = code;
    return true;
}

bool FindNumDocument(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                     const std::string& tbname, const std::string& NumDoc, const std::string& Alias,
                     const std::string& Sm) {
    data::Session* const db = &firm.Data();
    // A register the law keeps continuous holds a number in whatever spelling it is typed; a
    // text that stands for no number of its counter is looked up as it is.
    if (const auto counter = FindCounterOfRegister(tbname); counter && core::Trim(Sm).empty())
        if (const auto number = ReadCounterNumber(*db, *counter, NumDoc))
            return RegisterHolds(*db, *counter, number->N);
    const auto t = ResolveCardTable(*db, core::Trim(Alias).empty() ? "FBDATA" : Alias, tbname);
    const std::string num = ColumnOf(t, {"NumDoc", "NDoc", "NProt", "NoIsk", "Number"});
    if (num.empty())
        throw core::Error("Таблицата " + t.Name + " няма номер на документ");
    std::string sql =
        "SELECT 1 FROM " + t.Qualified + " WHERE " + data::QuoteIdentifier(num) + " = ?";
    std::vector<data::Value> params = {core::Trim(NumDoc)};
    if (const std::string sm = core::Trim(Sm); !sm.empty()) {
        // The scope is the account of the number (Sm) or, in the registers numbered per year,
        // the year (Godina).
        std::string scope = ColumnOf(t, {"Sm", "Smetka"});
        data::Value value(sm);
        if (scope.empty()) {
            scope = ColumnOf(t, {"Godina"});
            const auto year = core::TryStrToInt64(sm);
            if (!scope.empty() && (!year || *year < 1 || *year > 9999))
                throw core::Error("Невалидна година " + sm + " за таблицата " + t.Name);
            if (year)
                value = data::Value(*year);
        }
        if (scope.empty())
            throw core::Error("Таблицата " + t.Name + " няма поле за обхват на номера");
        sql += " AND " + data::QuoteIdentifier(scope) + " = ?";
        params.push_back(value);
    }
    return !db->Db().QueryValue(sql + " LIMIT 1", params).IsNull();
}

} // namespace

std::optional<std::string> AnalyticCodeName(data::Session& db, const std::string& LevelId,
                                            const std::string& Code) {
    const std::string level = core::Trim(LevelId);
    if (level.empty() || level == "0")
        return std::nullopt;
    auto ma = db.Db().Prepare("SELECT MA_Zip, MA_Mas FROM DBPelva.MA WHERE Ma_Id = ?");
    ma.Bind({data::Value(level)});
    if (!ma.Step())
        return std::nullopt;
    const auto zip = ma.ColumnInt(0);
    const std::string mas = core::Trim(ma.ColumnText(1));
    ma.Reset();
    if (zip == 0)
        return std::string(); // a level of free codes: any code, no name
    data::Value name;
    if (zip == 1) {
        name = db.Db().QueryValue(
            "SELECT MAN_Text FROM DBPelva.Man WHERE MAN_id = ? AND MAN_zid = ?", {level, Code});
    } else if (zip == 2 && !mas.empty()) {
        const auto t =
            ResolveCardTable(db, "DBKart", mas); // the catalogues of KartMas are not kept yet
        std::string col = ColumnOf(t, {"Text_Text"});
        if (col.empty())
            col = t.Columns.size() > 1 ? t.Columns[1] : t.Columns[0];
        name = db.Db().QueryValue("SELECT " + data::QuoteIdentifier(col) + " FROM " + t.Qualified +
                                      " WHERE " + data::QuoteIdentifier(t.Order().front()) + " = ?",
                                  {Code});
    }
    if (name.IsNull())
        return std::nullopt;
    return name.AsString();
}

void RegisterCardNumbering(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ANText>(&ANText);
    registry.Register<op::ShowFirstFree>(&ShowFirstFree);
    registry.Register<op::ShowFirstFreeNew>(&ShowFirstFreeNew);
    registry.Register<op::ShowFirstFreePartid>(&ShowFirstFreePartid);
    registry.Register<op::CreateNewPartida>(&CreateNewPartida);
    registry.Register<op::FindNumDocument>(&FindNumDocument);
}

} // namespace catalogs
