// The profit by cut levels from the posting lines of an account, and the sales per day from the
// goods rows of the sales documents; every value from the caller bound, the columns named by the
// program from the level digits.
#include "reports/trade/posting/SalesProfit.h"

#include <map>
#include <set>
#include <utility>

#include "catalogs/posting/AnalyticCodeNames.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"

namespace trade {

namespace {

constexpr std::size_t kMaxSalesTypes = 50;

std::string ProfitText(const data::Value& v) {
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// The level's catalogue id of the account (MS_L<d>), its name and whether it holds articles.
struct CutLevel {
    int Digit = 0;
    std::string Id, Name;
    bool Articles = false;
};

CutLevel ReadCutLevel(data::Session& db, const std::string& account, int digit) {
    CutLevel l;
    l.Digit = digit;
    l.Id = ProfitText(db.Db().QueryValue(
        "SELECT MS_L" + std::to_string(digit) + " FROM DBPelva.MS WHERE Ms_id = ?", {account}));
    if (l.Id.empty() || l.Id == "0")
        return l;
    l.Name =
        ProfitText(db.Db().QueryValue("SELECT MA_Text FROM DBPelva.MA WHERE Ma_Id = ?", {l.Id}));
    l.Articles = core::SameText(
        ProfitText(db.Db().QueryValue("SELECT MA_Mas FROM DBPelva.MA WHERE Ma_Id = ?", {l.Id})),
        "Mat");
    return l;
}

std::string CodeWithoutLot(const std::string& code) {
    const std::size_t dot = code.rfind('.');
    return dot == std::string::npos ? code : code.substr(0, dot);
}

struct ProfitSums {
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
};

// The counted sales types: the setting's whole numbers, else the sales invoices.
std::vector<std::int64_t> SalesTypes(data::Session& db) {
    const std::string text = ProfitText(db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 313 AND Nomer = 3139 AND "
        "VidNastr = 1"));
    std::vector<std::int64_t> types;
    for (const std::string& part : core::Split(text, ',')) {
        const auto n = core::TryStrToInt64(core::Trim(part));
        if (n && types.size() < kMaxSalesTypes)
            types.push_back(*n);
    }
    if (types.empty())
        types.push_back(sales::kSalesInvoiceNed);
    return types;
}

} // namespace

std::vector<int> ParseCutLevels(const std::vector<std::string>& levels) {
    std::vector<int> digits;
    bool ended = false;
    for (const std::string& raw : levels) {
        const std::string l = core::Trim(raw);
        if (l.empty()) {
            ended = true;
            continue;
        }
        if (ended || l.size() != 3 || !core::SameText(l.substr(0, 2), "An") || l[2] < '1' ||
            l[2] > '5')
            throw core::Error("Невалидно аналитично ниво \"" + l + "\"");
        const int d = l[2] - '0';
        for (const int seen : digits)
            if (seen == d)
                throw core::Error("Аналитичното ниво \"" + l + "\" е зададено два пъти.");
        digits.push_back(d);
    }
    if (digits.empty())
        throw core::Error("Не е зададено нито едно аналитично ниво.");
    return digits;
}

std::unique_ptr<data::MemTable> SalesProfitByItems(data::Session& db, const SalesProfitQuery& q) {
    if (q.Levels.empty())
        throw core::Error("Не е зададено нито едно аналитично ниво.");
    std::vector<std::string> names;
    for (const int d : q.Levels) {
        if (d < 1 || d > 5)
            throw core::Error("Невалидно аналитично ниво " + std::to_string(d));
        names.push_back("An" + std::to_string(d));
    }
    ParseCutLevels(names); // no level twice
    const std::string account = core::Trim(q.Account);
    std::vector<CutLevel> levels;
    for (const int d : q.Levels)
        levels.push_back(ReadCutLevel(db, account, d));

    std::string cols;
    for (const auto& n : names)
        cols += n + ", ";
    std::string sql;
    std::vector<data::Value> params;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT " + cols + "SumDt, SumKt, KolDt, KolKt FROM " +
               ledger::ArrayTable(array, "S_MST") +
               " WHERE Smetka = ? AND DataSch BETWEEN ? AND ? AND BelK = 0";
        params.emplace_back(account);
        params.emplace_back(core::ToIsoDate(q.From));
        params.emplace_back(core::ToIsoDate(q.To));
    }
    std::string grouped = "SELECT " + cols +
                          "SUM(SumDt), SUM(SumKt), SUM(KolDt), SUM(KolKt) FROM (" + sql +
                          ") GROUP BY ";
    for (std::size_t i = 0; i < names.size(); ++i)
        grouped += (i ? ", " : "") + names[i];

    std::map<std::vector<std::string>, ProfitSums> sums;
    auto st = db.Db().Prepare(grouped);
    st.Bind(params);
    const int n = static_cast<int>(names.size());
    while (st.Step()) {
        std::vector<std::string> key;
        for (int i = 0; i < n; ++i) {
            std::string v = core::Trim(st.ColumnText(i));
            if (!q.Lots && levels[static_cast<std::size_t>(i)].Articles)
                v = CodeWithoutLot(v);
            key.push_back(std::move(v));
        }
        ProfitSums& s = sums[key];
        s.SumDt += st.ColumnDouble(n);
        s.SumKt += st.ColumnDouble(n + 1);
        s.KolDt += st.ColumnDouble(n + 2);
        s.KolKt += st.ColumnDouble(n + 3);
    }

    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Smetka", data::FieldType::String, 20);
    for (const auto& name : names) {
        t->AddFieldDef(name, data::FieldType::String, 20);
        t->AddFieldDef("N" + name, data::FieldType::String, 50);
        t->AddFieldDef("I" + name, data::FieldType::String, 50);
    }
    t->AddFieldDef("Kod", data::FieldType::String, 120);
    t->AddFieldDef("Ime", data::FieldType::String, 255);
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt", "Pechalba"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    std::vector<std::map<std::string, std::string>> known(levels.size());
    for (const auto& [key, s] : sums) {
        std::vector<data::Value> row{account};
        std::string kod, ime;
        for (std::size_t i = 0; i < key.size(); ++i) {
            auto& cache = known[i];
            auto it = cache.find(key[i]);
            if (it == cache.end()) {
                const std::string name = levels[i].Id.empty()
                                             ? std::string()
                                             : catalogs::AnalyticCodeName(db, levels[i].Id, key[i])
                                                   .value_or(std::string());
                it = cache.emplace(key[i], core::Copy(core::Trim(name), 1, 50)).first;
            }
            row.emplace_back(key[i]);
            row.emplace_back(core::Copy(levels[i].Name, 1, 50));
            row.emplace_back(it->second);
            kod += (i ? " / " : "") + key[i];
            ime += (i ? " / " : "") + it->second;
        }
        row.emplace_back(kod);
        row.emplace_back(core::Copy(ime, 1, 255));
        for (const double v : {s.SumDt, s.SumKt, s.KolDt, s.KolKt, s.SumKt - s.SumDt})
            row.emplace_back(v);
        t->AppendRecord(row);
    }
    t->First();
    return t;
}

double AveragePerDay(double total, int days) {
    return days != 0 ? total / days : 0;
}

DailySales AverageDailySales(data::Session& db, const DailySalesQuery& q) {
    namespace ir = sales::invoice_rows;
    const std::vector<std::int64_t> types = SalesTypes(db);
    std::string in;
    for (std::size_t i = 0; i < types.size(); ++i)
        in += i ? ", ?" : "?";
    std::string sql;
    std::vector<data::Value> params;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT vd.DataSch, vd.VKurs, vr.BelR, vr.SARN, vr.SUD FROM " +
               ledger::ArrayTable(array, "SYS_VD") + " vd JOIN " +
               ledger::ArrayTable(array, "SYS_VR") +
               " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
               " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2"
               " WHERE vd.NED IN (" +
               in + ") AND vd.BelStorno = 0 AND vd.DataSch BETWEEN ? AND ? AND vr.BelR = ?";
        for (const auto t : types)
            params.emplace_back(t);
        params.emplace_back(core::ToIsoDate(q.From));
        params.emplace_back(core::ToIsoDate(q.To));
        params.emplace_back(std::int64_t{ir::kGoods});
    }
    sql += " ORDER BY 1";

    const std::string warehouse = core::Trim(q.Warehouse), group = core::Trim(q.Group),
                      subgroup = core::Trim(q.Subgroup);
    // The article's group and subgroup, read once per article.
    std::map<std::string, std::pair<std::string, std::string>> groups;
    const auto groupOf = [&](const std::string& article) -> const auto& {
        auto it = groups.find(article);
        if (it == groups.end()) {
            std::pair<std::string, std::string> g{"\x01", "\x01"}; // not in the catalogue
            auto st = db.Db().Prepare("SELECT Gr, GrCh FROM DBKart.Mat WHERE Id = ?");
            st.Bind({article});
            if (st.Step())
                g = {core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1))};
            it = groups.emplace(article, g).first;
        }
        return it->second;
    };

    struct Day {
        double Br = 0, Suma1 = 0, Suma2 = 0, Ots = 0;
    };
    std::map<std::string, Day> days;
    DailySales r;
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    while (st.Step()) {
        const std::string date = core::Trim(st.ColumnText(0)).substr(0, 10);
        const double rate = st.ColumnDouble(1) > 0 ? st.ColumnDouble(1) : 1;
        const auto g = ir::GoodsRow::FromSud(st.ColumnInt(2), st.ColumnInt(3), st.ColumnText(4));
        if (!warehouse.empty() && core::Trim(g.Skld()) != warehouse)
            continue;
        if (!group.empty()) {
            const auto& [gr, grCh] = groupOf(core::Trim(g.Mat_Usl()));
            if (gr != group || (!subgroup.empty() && grCh != subgroup))
                continue;
        }
        Day& d = days[date];
        const double suma = rate * g.Suma(), vat = rate * g.DDS();
        d.Br += g.Kol1();
        d.Suma1 += suma;
        d.Suma2 += vat;
        if (g.HasValue(ir::GoodsRow::Field::OtsStoinost))
            d.Ots += rate * g.OtsStoinost();
        r.S1 += suma;
        r.S2 += vat;
    }

    r.Rows = std::make_unique<data::MemTable>();
    r.Rows->AddFieldDef("Data", data::FieldType::Date);
    for (const char* f : {"Br", "Suma1", "Suma2", "OtsSum"})
        r.Rows->AddFieldDef(f, data::FieldType::Float);
    r.Rows->CreateDataSet();
    for (const auto& [date, d] : days) {
        const auto day = core::FromIso(date);
        if (!day)
            continue;
        r.Rows->AppendRecord({data::Value(*day), d.Br, d.Suma1, d.Suma2, d.Ots});
        ++r.Days;
    }
    r.Rows->First();
    return r;
}

} // namespace trade
