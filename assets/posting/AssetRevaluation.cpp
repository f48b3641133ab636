// The revaluation's rows from the register and the year's balances.
#include "assets/posting/AssetRevaluation.h"

#include <cmath>
#include <map>
#include <tuple>

#include "assets/posting/DepreciationRun.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

constexpr int kMaxRevaluationRows = 200000;

std::string RevaluationText(data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
}

struct RevaluationColumn {
    const char* Name;
    data::FieldType Type;
    int Size;
};

const RevaluationColumn kRevaluationColumns[] = {
    {"Inv_N", data::FieldType::String, 15},   {"Ime", data::FieldType::String, 30},
    {"BalSm", data::FieldType::String, 6},    {"BalSmVar", data::FieldType::String, 10},
    {"PreSm", data::FieldType::String, 6},    {"PreSmVar", data::FieldType::String, 10},
    {"AmSmetka", data::FieldType::String, 6}, {"AmSmetkaVar", data::FieldType::String, 10},
    {"Zveno", data::FieldType::String, 10},   {"MOL", data::FieldType::String, 10},
    {"K", data::FieldType::Float, 0},         {"Suma", data::FieldType::Float, 0},
    {"Saldo", data::FieldType::Float, 0},     {"Amortiz", data::FieldType::Float, 0},
};

data::Value RevaluationEntered(double v) {
    return v == 0 ? data::Value() : data::Value(v);
}

} // namespace

std::unique_ptr<data::MemTable> RevaluationTable(const std::vector<RevaluationRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    for (const RevaluationColumn& c : kRevaluationColumns)
        t->AddFieldDef(c.Name, c.Type, c.Size);
    t->CreateDataSet();
    for (const RevaluationRow& r : rows)
        t->AppendRecord({data::Value(r.Inv_N), data::Value(r.Ime), data::Value(r.BalSm),
                         data::Value(r.BalSmVar), data::Value(r.PreSm), data::Value(r.PreSmVar),
                         data::Value(r.AmSmetka), data::Value(r.AmSmetkaVar), data::Value(r.Zveno),
                         data::Value(r.MOL), RevaluationEntered(r.K), RevaluationEntered(r.Suma),
                         data::Value(r.Saldo), data::Value(r.Amortiz)});
    t->First();
    return t;
}

std::vector<RevaluationRow> ReadRevaluationRows(data::DataSet& table) {
    const auto text = [&table](const char* name) {
        const auto* f = table.FindField(name);
        return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
    };
    const auto number = [&table](const char* name) {
        const auto* f = table.FindField(name);
        return f == nullptr || f->IsNull() ? 0.0 : f->AsFloat();
    };
    std::vector<RevaluationRow> out;
    for (table.First(); !table.Eof(); table.Next()) {
        RevaluationRow r;
        r.Inv_N = text("Inv_N");
        r.Ime = text("Ime");
        r.BalSm = text("BalSm");
        r.BalSmVar = text("BalSmVar");
        r.PreSm = text("PreSm");
        r.PreSmVar = text("PreSmVar");
        r.AmSmetka = text("AmSmetka");
        r.AmSmetkaVar = text("AmSmetkaVar");
        r.Zveno = text("Zveno");
        r.MOL = text("MOL");
        r.K = number("K");
        r.Suma = number("Suma");
        r.Saldo = number("Saldo");
        r.Amortiz = number("Amortiz");
        out.push_back(std::move(r));
    }
    table.First();
    return out;
}

std::vector<RevaluationRow> CollectRevaluationRows(data::Session& db, int year) {
    std::map<std::tuple<std::string, std::string, std::string, std::string>, double> balances;
    for (const AssetBalance& b : AssetAccountBalances(db, year, 12))
        balances[{core::Trim(b.Smetka), core::Trim(b.An1), core::Trim(b.An2), core::Trim(b.An3)}] +=
            b.Saldo;
    auto st = db.Db().Prepare(
        "SELECT INV_N, Ime, Bal_smetka, BalSmVar, RezSmetka, RezVari, AmSmetka, Amvari, "
        "Zveno_ID, Mol_ID FROM DBKart.DA_Main WHERE Godina_PV IS NOT NULL ORDER BY INV_N");
    std::vector<RevaluationRow> rows;
    while (st.Step()) {
        if (static_cast<int>(rows.size()) >= kMaxRevaluationRows)
            throw core::Error("Твърде много активи: повече от " +
                              std::to_string(kMaxRevaluationRows));
        RevaluationRow r;
        r.Inv_N = RevaluationText(st, 0);
        r.Ime = core::Copy(RevaluationText(st, 1), 1, 30);
        r.BalSm = RevaluationText(st, 2);
        r.BalSmVar = RevaluationText(st, 3);
        r.PreSm = RevaluationText(st, 4);
        r.PreSmVar = RevaluationText(st, 5);
        r.AmSmetka = RevaluationText(st, 6);
        r.AmSmetkaVar = RevaluationText(st, 7);
        r.Zveno = RevaluationText(st, 8);
        r.MOL = RevaluationText(st, 9);
        const auto saldo = balances.find({r.BalSm, r.Inv_N, r.Zveno, r.MOL});
        r.Saldo = saldo == balances.end() ? 0 : saldo->second;
        // The depreciation path has the unit on its third level; the fourth is not read.
        double am = 0;
        for (auto it = balances.lower_bound({r.AmSmetka, r.BalSm, r.Inv_N, r.Zveno});
             it != balances.end() && std::get<0>(it->first) == r.AmSmetka &&
             std::get<1>(it->first) == r.BalSm && std::get<2>(it->first) == r.Inv_N &&
             std::get<3>(it->first) == r.Zveno;
             ++it)
            am += it->second;
        r.Amortiz = std::fabs(am);
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace assets
