// Stock positions of a document's rows and the quantities available for them.
#include "ledger/StockCheck.h"

#include <cmath>
#include <cstdio>

#include "ledger/ArrayTables.h"
#include "ledger/DocumentError.h"
#include "ledger/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

constexpr std::size_t kPathItems = 6; // account and five levels
constexpr std::size_t kQuantityItem = 6;
constexpr long kNoValue = 999;

std::vector<long> Numbers(const std::string& list) {
    std::vector<long> out;
    for (const auto& item : core::Split(list, ',')) {
        const auto n = core::TryStrToInt(core::Trim(item));
        if (!n)
            throw DocumentError("Невалиден списък \"" + list + "\"");
        out.push_back(*n);
    }
    return out;
}

std::string Item(const DocumentRow& row, const std::vector<long>& positions, std::size_t item) {
    if (item >= positions.size() || positions[item] < 0 || positions[item] == kNoValue)
        return "";
    return core::Trim(ValueAt(row, static_cast<std::size_t>(positions[item])));
}

std::string Fixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v == 0 ? 0.0 : v);
    return buf;
}

double Round(double v, int decimals) {
    const double p = std::pow(10.0, decimals);
    return std::round(v * p) / p;
}

} // namespace

double AvailableQuantity(data::Session& db, const std::vector<std::string>& path,
                         core::DateTime date) {
    static const char* kLevels[] = {"Smetka", "An1", "An2", "An3", "An4", "An5"};
    const int year = core::DecodeDate(date).year;
    std::string where;
    std::vector<data::Value> params = {year};
    for (std::size_t i = 0; i < kPathItems && i < path.size(); ++i)
        if (!path[i].empty()) {
            where += std::string(" AND ") + kLevels[i] + " = ?";
            params.emplace_back(path[i]);
        }
    double total = 0;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        total += db.Db()
                     .QueryValue("SELECT COALESCE(SUM(DtNach - KtNach), 0) FROM " +
                                     ArrayTable(array, "S_AMK") + " WHERE Godina = ? AND BelK = 0" +
                                     where,
                                 params)
                     .AsFloat();
        auto lines = params;
        lines.emplace_back(core::ToIsoDate(date));
        total += db.Db()
                     .QueryValue("SELECT COALESCE(SUM(KolDt - KolKt), 0) FROM " +
                                     ArrayTable(array, "S_MST") + " WHERE Godina = ? AND BelK = 0" +
                                     where + " AND DataSch <= ?",
                                 lines)
                     .AsFloat();
    }
    return total;
}

std::optional<StockShortage> FindStockShortage(data::Session& db,
                                               const std::vector<DocumentRow>& rows,
                                               const std::string& kinds,
                                               const std::string& positions, core::DateTime date) {
    const auto wanted = Numbers(kinds);
    const auto pos = Numbers(positions);
    struct Position {
        std::vector<std::string> Path;
        double Quantity = 0;
    };
    std::vector<Position> list;
    for (const auto& row : rows) {
        bool take = false;
        for (long k : wanted)
            take = take || k == row.TipRec;
        if (!take)
            continue;
        std::vector<std::string> path;
        for (std::size_t i = 0; i < kPathItems; ++i)
            path.push_back(Item(row, pos, i));
        const std::string qtyText = Item(row, pos, kQuantityItem);
        const double qty = core::ParseAmount(qtyText);
        if (qty == core::kNotANumber)
            throw DocumentError("Невалидно количество \"" + qtyText + "\" на ред " +
                                std::to_string(row.No));
        bool found = false;
        for (auto& p : list)
            if (p.Path == path) {
                p.Quantity += qty;
                found = true;
            }
        if (!found)
            list.push_back({path, qty});
    }
    const int decimals = ReadDecimals(db).Quantity;
    for (const auto& p : list) {
        const double needed = Round(p.Quantity, decimals);
        const double available = Round(AvailableQuantity(db, p.Path, date), decimals);
        if (needed > available + 1e-9)
            return StockShortage{p.Path[1], p.Path[2], Fixed(needed, decimals),
                                 Fixed(available, decimals)};
    }
    return std::nullopt;
}

} // namespace ledger
