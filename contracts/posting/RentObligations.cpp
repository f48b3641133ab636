// The rent obligations of the lease contracts.
#include "contracts/posting/RentObligations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "contracts/posting/LeaseContractPosting.h"
#include "contracts/posting/LeaseShares.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"

namespace contracts {

namespace {

double RentRounded(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(v * scale) / scale;
}

struct RentHeir {
    std::string Num;
    double Procent = 0;
};

std::vector<RentHeir> RentHeirsOf(data::Database& d, const std::string& owner) {
    std::vector<RentHeir> out;
    auto st = d.Prepare("SELECT Num, COALESCE(Procent, 0) FROM DBKart.Naslednici WHERE "
                        "CAST(Owner AS TEXT) = ? ORDER BY Owner, Num");
    st.Bind({data::Value(owner)});
    while (st.Step())
        out.push_back({core::Trim(st.ColumnText(0)), st.ColumnDouble(1)});
    return out;
}

// One line of the result before the names: contract, owner, heir and the piece of land.
using RentLineKey = std::tuple<std::string, std::string, std::string, std::string, std::string,
                               std::string, std::string>;
struct RentAmounts {
    double DK = 0, Renta = 0;
};

bool LandLeaseRentObligations(const server::CallContext&, server::FirmSession& firm,
                              const std::int32_t& Year, const std::string& Municipality,
                              const std::string& Owner, const std::string& Heir,
                              const std::int32_t& Kind, const bool& Detailed,
                              const std::int32_t& QuantityDecimals,
                              const std::int32_t& AmountDecimals, data::Bytes& ResStream,
                              std::int64_t& ResSize, std::string& Missing) {
    ResStream.clear();
    ResSize = 0;
    Missing.clear();
    if (!firm.LoggedIn())
        return false;
    RentQuery q;
    q.Year = Year;
    q.Municipality = Municipality;
    q.Owner = Owner;
    q.Heir = Heir;
    q.Kind = Kind == 2 ? RentKind::Catalogue : RentKind::Contract;
    q.Detailed = Detailed;
    // The masks' decimals as the workstation shows them, within what a mask can hold.
    q.QuantityDecimals = std::clamp(static_cast<int>(QuantityDecimals), 0, 6);
    q.AmountDecimals = std::clamp(static_cast<int>(AmountDecimals), 0, 6);
    const RentResult r = RentObligations(firm.Data(), q);
    ResStream = data::SaveDataSetToBytes(*r.Rows, true);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    for (const std::string& m : r.Missing)
        Missing += (Missing.empty() ? "" : "\n") + m;
    return true;
}

} // namespace

Recipient ParseRecipient(const std::string& code) {
    Recipient r;
    const std::string c = core::Trim(code);
    if (const int p = core::Pos("%", c); p > 0) {
        r.Owner = core::Trim(core::Copy(c, 1, p - 1));
        r.ByPercent = true;
    } else if (const int d = core::Pos("-", c); d > 0) {
        r.Owner = core::Trim(core::Copy(c, 1, d - 1));
        r.Heir = core::Trim(core::CopyFrom(c, d + 1));
    } else {
        r.Owner = c;
    }
    return r;
}

namespace {

// The rent account's turnovers up to the year, per contract, owner and heir (and with the
// details, per plot), in the order first met.
void ReadRentLines(data::Session& db, const RentQuery& query,
                   std::map<RentLineKey, RentAmounts>& lines, std::vector<RentLineKey>& order) {
    data::Database& d = db.Db();
    const bool detailed = query.Detailed || query.Kind == RentKind::Catalogue;
    const std::string owner = core::Trim(query.Owner);
    const std::string municipality = core::Trim(query.Municipality);
    // Every posting counts: the two arrays are added, never merged.
    const std::string levels = detailed ? "An1, An2, An3, An4, An5" : "An1, An2, An3";
    const std::string where = " WHERE Godina <= ?1 AND Smetka = ?2 AND (?3 = '' OR "
                              "substr(An2, 1, length(?3)) = ?3)";
    const std::string part = "SELECT " + levels + ", KolDt, KolKt, SumDt, SumKt FROM ";
    auto st =
        d.Prepare("SELECT " + levels + ", SUM(KolDt), SUM(KolKt), SUM(SumDt), SUM(SumKt) FROM (" +
                  part + "DBSysA.S_MST_A" + where + " UNION ALL " + part + "DBSysD.S_MST_D" +
                  where + ") GROUP BY " + levels);
    st.Bind({query.Year, LandLeaseAccount(db, 2), owner});
    const int n = detailed ? 5 : 3;
    while (st.Step()) {
        const std::string an1 = core::Trim(st.ColumnText(0));
        const Recipient to = ParseRecipient(st.ColumnText(1));
        const std::string an3 = core::Trim(st.ColumnText(2));
        const int dash = core::Pos("-", an3);
        const std::string ob = dash > 0 ? core::Trim(core::Copy(an3, 1, dash - 1)) : an3;
        const std::string massif = dash > 0 ? core::Trim(core::CopyFrom(an3, dash + 1)) : "";
        const std::string an4 = detailed ? core::Trim(st.ColumnText(3)) : "";
        const std::string an5 = detailed ? core::Trim(st.ColumnText(4)) : "";
        const double kdt = st.ColumnDouble(n), kkt = st.ColumnDouble(n + 1),
                     sdt = st.ColumnDouble(n + 2), skt = st.ColumnDouble(n + 3);
        if ((!owner.empty() && to.Owner != owner) ||
            (!municipality.empty() && ob != municipality) ||
            (kdt == 0 && kkt == 0 && sdt == 0 && skt == 0))
            continue;
        std::vector<RentHeir> heirs = RentHeirsOf(d, to.Owner);
        if (heirs.empty())
            continue;
        std::vector<double> areas, rents;
        if (!to.Heir.empty()) {
            heirs = {{to.Heir, 100}};
            areas = {RentRounded(kkt - kdt, query.QuantityDecimals)};
            rents = {RentRounded(skt - sdt, query.AmountDecimals)};
        } else if (to.ByPercent) {
            for (const RentHeir& h : heirs) {
                areas.push_back(RentRounded((kkt - kdt) * h.Procent / 100, query.QuantityDecimals));
                rents.push_back(RentRounded((skt - sdt) * h.Procent / 100, query.AmountDecimals));
            }
        } else {
            // Equal parts that add up to the row.
            const std::vector<double> weights(heirs.size(), 1.0);
            areas = SplitByLargestRemainder(kkt - kdt, weights, query.QuantityDecimals);
            rents = SplitByLargestRemainder(skt - sdt, weights, query.AmountDecimals);
        }
        for (std::size_t i = 0; i < heirs.size(); ++i) {
            const RentLineKey key{
                an1, to.Owner, heirs[i].Num, detailed ? ob : "", detailed ? massif : "", an4, an5};
            auto [it, added] = lines.try_emplace(key);
            if (added)
                order.push_back(key);
            it->second.DK += areas[i];
            it->second.Renta += rents[i];
        }
    }
}

// The catalogue's kind: each line's rent from the rate of its plot's massif; the massifs
// with no rate go to missing.
void PriceByCatalogue(data::Database& d, const RentQuery& query,
                      const std::vector<RentLineKey>& order,
                      std::map<RentLineKey, RentAmounts>& lines,
                      std::vector<std::string>& missing) {
    std::map<std::tuple<std::string, std::string, std::string>, std::optional<double>> rates;
    for (const RentLineKey& key : order) {
        const auto& [an1, own, nasl, ob, massif, locality, plot] = key;
        const auto at = std::make_tuple(ob, massif, locality);
        auto found = rates.find(at);
        if (found == rates.end()) {
            const data::Value v = d.QueryValue(
                "SELECT Renta FROM DBKart.agromas WHERE CAST(ObNum AS TEXT) = ? AND Area = ? "
                "AND MasNum = ?",
                {ob, massif, locality});
            std::optional<double> rate;
            if (!v.IsNull())
                rate = v.AsFloat();
            else
                missing.push_back(ob + "|" + massif + "|" + locality);
            found = rates.emplace(at, rate).first;
        }
        if (found->second) {
            RentAmounts& a = lines[key];
            a.Renta = RentRounded(a.DK * *found->second, query.AmountDecimals);
        }
    }
}

// The shown lines with a rent, by the owner's name, with the heirs' and the places' names.
std::unique_ptr<data::MemTable> RentRows(data::Database& d, const RentQuery& query,
                                         bool rowsDetailed,
                                         std::map<RentLineKey, RentAmounts>& shown,
                                         const std::vector<RentLineKey>& shownOrder) {
    auto rows = std::make_unique<data::MemTable>();
    for (const char* f : {"NDog", "Own", "Nasl", "ObNum", "Area", "Masiv", "Parcel", "Ime", "Name",
                          "EGN", "Adress", "AreaName", "MasName"})
        rows->AddFieldDef(f, data::FieldType::String, 100);
    rows->AddFieldDef("DK", data::FieldType::Float);
    rows->AddFieldDef("Renta", data::FieldType::Float);
    rows->CreateDataSet();
    const std::string heir = core::Trim(query.Heir);
    struct Sorted {
        std::string Ime;
        RentLineKey Key;
    };
    std::vector<Sorted> sorted;
    std::map<std::string, std::string> ownerNames;
    for (const RentLineKey& k : shownOrder) {
        const RentAmounts& a = shown[k];
        if (a.Renta <= 0 || (!heir.empty() && std::get<2>(k) != heir))
            continue;
        auto name = ownerNames.find(std::get<1>(k));
        if (name == ownerNames.end()) {
            const data::Value v = d.QueryValue(
                "SELECT Ime FROM DBKart.Owners WHERE CAST(Num AS TEXT) = ?", {std::get<1>(k)});
            name = ownerNames.emplace(std::get<1>(k), v.IsNull() ? "" : core::Trim(v.AsString()))
                       .first;
        }
        sorted.push_back({name->second, k});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return std::tie(a.Ime, std::get<1>(a.Key), std::get<0>(a.Key), std::get<2>(a.Key)) <
               std::tie(b.Ime, std::get<1>(b.Key), std::get<0>(b.Key), std::get<2>(b.Key));
    });
    for (const Sorted& s : sorted) {
        const auto& [an1, own, nasl, ob, massif, locality, plot] = s.Key;
        auto h = d.Prepare("SELECT Name, EGN, Adress FROM DBKart.Naslednici WHERE CAST(Owner AS "
                           "TEXT) = ? AND Num = ?");
        h.Bind({data::Value(own), data::Value(nasl)});
        std::string hn, egn, adr;
        if (h.Step()) {
            hn = core::Trim(h.ColumnText(0));
            egn = core::Trim(h.ColumnText(1));
            adr = core::Trim(h.ColumnText(2));
        }
        const auto text = [](const data::Value& v) {
            return v.IsNull() ? std::string() : core::Trim(v.AsString());
        };
        const std::string areaName =
            rowsDetailed ? text(d.QueryValue("SELECT Area FROM DBKart.Areas WHERE CAST(ObN AS "
                                             "TEXT) = ? AND Akod = ?",
                                             {ob, massif}))
                         : std::string();
        const std::string masName =
            rowsDetailed ? text(d.QueryValue("SELECT MasName FROM DBKart.agromas WHERE CAST(ObNum "
                                             "AS TEXT) = ? AND Area = ? AND MasNum = ?",
                                             {ob, massif, locality}))
                         : std::string();
        const RentAmounts& a = shown[s.Key];
        rows->AppendRecord({an1, own, nasl, ob, massif, locality, plot, s.Ime, hn, egn, adr,
                            areaName, masName, RentRounded(a.DK, query.QuantityDecimals),
                            RentRounded(a.Renta, query.AmountDecimals)});
    }
    rows->First();
    return rows;
}

} // namespace

RentResult RentObligations(data::Session& db, const RentQuery& query) {
    data::Database& d = db.Db();
    std::map<RentLineKey, RentAmounts> lines;
    std::vector<RentLineKey> order;
    ReadRentLines(db, query, lines, order);
    RentResult result;
    if (query.Kind == RentKind::Catalogue)
        PriceByCatalogue(d, query, order, lines, result.Missing);
    // The catalogue's kind is shown by contract, owner and heir.
    const bool rowsDetailed = query.Detailed && query.Kind == RentKind::Contract;
    std::map<RentLineKey, RentAmounts> shown;
    std::vector<RentLineKey> shownOrder;
    for (const RentLineKey& key : order) {
        RentLineKey k = key;
        if (!rowsDetailed)
            k = {std::get<0>(key), std::get<1>(key), std::get<2>(key), "", "", "", ""};
        auto [it, added] = shown.try_emplace(k);
        if (added)
            shownOrder.push_back(k);
        it->second.DK += lines[key].DK;
        it->second.Renta += lines[key].Renta;
    }
    result.Rows = RentRows(d, query, rowsDetailed, shown, shownOrder);
    return result;
}

void RegisterRentObligationOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::LandLeaseRentObligations>(
        &LandLeaseRentObligations, server::RightsOfFeatures({"ReportOwnersByMunicipality"}));
}

} // namespace contracts
