// The materials used for an order and for packing from the stored rows of both arrays, and the
// operations that send them; every value from the caller bound.
#include "reports/trade/posting/MaterialsUsed.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "production/posting/ProductionReportPosting.h"
#include "production/posting/ProductionReportRowViews.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/OperationRights.h"
#include "warehouse/posting/BreakdownRowViews.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace trade {

namespace {

namespace pl = warehouse::packing_list_rows;
namespace br = warehouse::breakdown_rows;
namespace prr = production::report_rows;

constexpr int kBreakdownNed = 315;
constexpr int kMaxOrderLength = 20;
constexpr int kMaxGroupLength = 20;

struct StoredRow {
    std::int64_t No = 0, Kind = 0;
    std::string Sud;
};

// Each stored document of the types, not reversed, whose accounting date lies from `from` (and
// to `to` when given), with its rows of the kinds in row order; archive first.
void ForEachDocument(data::Session& db, const std::vector<int>& neds,
                     const std::vector<std::int64_t>& kinds, const std::string& from,
                     const std::string& to,
                     const std::function<void(const std::vector<StoredRow>&)>& visit) {
    std::string typeList, kindList;
    for (const int ned : neds)
        typeList += (typeList.empty() ? "" : ", ") + std::to_string(ned);
    for (const auto kind : kinds)
        kindList += (kindList.empty() ? "" : ", ") + std::to_string(kind);
    std::size_t read = 0;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st = db.Db().Prepare(
            "SELECT vr.Godina, vr.Mesec, vr.NED, vr.SAR1, vr.SAR2, vr.SARN, vr.BelR, vr.SUD FROM " +
            ledger::ArrayTable(array, "SYS_VD") + " vd JOIN " +
            ledger::ArrayTable(array, "SYS_VR") +
            " vr ON vr.Godina = vd.Godina AND vr.Mesec = vd.Mesec AND vr.NED = vd.NED"
            " AND vr.SAR1 = vd.SAR1 AND vr.SAR2 = vd.SAR2"
            " WHERE vd.NED IN (" +
            typeList + ") AND vr.BelR IN (" + kindList +
            ") AND COALESCE(vd.BelStorno, 0) = 0 AND vd.DataSch >= ?" +
            (to.empty() ? std::string() : " AND vd.DataSch <= ?") +
            " ORDER BY vr.Godina, vr.Mesec, vr.NED, vr.SAR1, vr.SAR2, vr.SARN");
        std::vector<data::Value> params{data::Value(from)};
        if (!to.empty())
            params.emplace_back(to);
        st.Bind(params);
        std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t> current{
            -1, -1, -1, -1, -1};
        std::vector<StoredRow> rows;
        while (st.Step()) {
            if (++read > kMaxMaterialsUsedRows)
                throw core::Error("Твърде много документи; справката е прекратена");
            const auto key = std::make_tuple(st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2),
                                             st.ColumnInt(3), st.ColumnInt(4));
            if (key != current) {
                if (!rows.empty())
                    visit(rows);
                rows.clear();
                current = key;
            }
            rows.push_back({st.ColumnInt(5), st.ColumnInt(6), st.ColumnText(7)});
        }
        if (!rows.empty())
            visit(rows);
    }
}

struct Card {
    std::string Name, Group, Unit;
};

// The article cards of the codes; a code Mat lacks has an empty card.
class Cards {
public:
    explicit Cards(data::Session& db) : db_(db) {}
    const Card& Of(const std::string& code) {
        const auto it = cards_.find(code);
        if (it != cards_.end())
            return it->second;
        Card c;
        auto st = db_.Db().Prepare("SELECT M.Text_Text, M.Gr, Mr.TextS_Text FROM DBKart.Mat M "
                                   "LEFT JOIN DBKart.Mrka Mr ON Mr.Id = M.FirstMr WHERE M.Id = ?");
        st.Bind({data::Value(code)});
        if (st.Step()) {
            c.Name = st.ColumnText(0);
            c.Group = core::Trim(st.ColumnText(1));
            c.Unit = st.ColumnText(2);
        }
        return cards_.emplace(code, std::move(c)).first->second;
    }

private:
    data::Session& db_;
    std::map<std::string, Card> cards_;
};

// The names of the expense kinds: the codes of the first analytic level of the production
// account, each read once.
class ExpenseKindNames {
public:
    explicit ExpenseKindNames(data::Session& db) : db_(db) {}
    const std::string& Of(const std::string& account, const std::string& kind) {
        const auto key = std::make_pair(account, kind);
        const auto it = names_.find(key);
        if (it != names_.end())
            return it->second;
        std::string name;
        if (!kind.empty())
            name = db_.Db()
                       .QueryValue("SELECT N.MAN_Text FROM DBPelva.MS S JOIN DBPelva.Man N ON "
                                   "N.MAN_id = S.MS_L1 AND N.MAN_zid = ?1 WHERE S.Ms_id = ?2",
                                   {data::Value(kind), data::Value(account)})
                       .AsString();
        return names_.emplace(key, std::move(name)).first->second;
    }

private:
    data::Session& db_;
    std::map<std::pair<std::string, std::string>, std::string> names_;
};

struct UsedMaterial {
    std::string NameVid, Name, Unit;
    double Kol = 0, Suma = 0;
};

void AddUsed(UsedMaterial& u, const std::string& nameVid, const std::string& name,
             const std::string& unit, double kol, double suma) {
    u.NameVid = std::max(u.NameVid, nameVid);
    u.Unit = std::max(u.Unit, unit);
    if (u.Name.empty())
        u.Name = name;
    u.Kol += kol;
    u.Suma += suma;
}

void CheckOrder(const std::string& number) {
    if (number.empty() || core::Length(number) > kMaxOrderLength)
        throw core::Error("Няма заявка с този номер!");
}

} // namespace

std::unique_ptr<data::MemTable> MaterialsUsedByOrder(data::Session& db, const std::string& order,
                                                     core::DateTime orderDate) {
    const std::string number = core::Trim(order);
    CheckOrder(number);
    const std::string from = core::ToIsoDate(orderDate);
    Cards cards(db);
    ExpenseKindNames kindNames(db);
    // (Vid, Tip, IdMat) -> the sums, in the report's order.
    std::map<std::tuple<std::string, int, std::string>, UsedMaterial> used;

    std::vector<int> reports(std::begin(production::kReportNeds),
                             std::end(production::kReportNeds));
    ForEachDocument(
        db, reports, {prr::kHeader, prr::kProduct, prr::kMaterial}, from, "",
        [&](const std::vector<StoredRow>& rows) {
            std::string account;
            std::set<std::string> lines; // the product lines made for the order
            for (const auto& r : rows) {
                if (r.Kind == prr::kHeader)
                    account = core::Trim(prr::HeaderRow::FromSud(r.Kind, r.No, r.Sud).SmPro());
                else if (r.Kind == prr::kProduct) {
                    const auto p = prr::ProductRow::FromSud(r.Kind, r.No, r.Sud);
                    if (core::Trim(p.ZNum()) == number)
                        lines.insert(core::Trim(p.NoRed()));
                }
            }
            if (lines.empty())
                return;
            for (const auto& r : rows) {
                if (r.Kind != prr::kMaterial)
                    continue;
                const auto m = prr::MaterialRow::FromSud(r.Kind, r.No, r.Sud);
                if (!lines.contains(core::Trim(m.NoRedIzd())))
                    continue;
                const std::string code = core::Trim(m.MatID()), kind = core::Trim(m.VidRazhod());
                const Card& card = cards.Of(code);
                AddUsed(used[{kind, kUsedInProduction, code}], kindNames.Of(account, kind),
                        card.Name.empty() ? core::Trim(m.MatText()) : card.Name,
                        core::Trim(m.MqrkaText()).empty() ? card.Unit : core::Trim(m.MqrkaText()),
                        m.Kol(), m.Stojn());
            }
        });

    ForEachDocument(
        db, {warehouse::kPackingListNed}, {pl::kHeader, pl::kMaterial}, from, "",
        [&](const std::vector<StoredRow>& rows) {
            bool forOrder = false;
            for (const auto& r : rows)
                if (r.Kind == pl::kHeader)
                    forOrder =
                        core::Trim(pl::HeaderRow::FromSud(r.Kind, r.No, r.Sud).ZNum()) == number;
            if (!forOrder)
                return;
            for (const auto& r : rows) {
                if (r.Kind != pl::kMaterial)
                    continue;
                const auto m = pl::MaterialRow::FromSud(r.Kind, r.No, r.Sud);
                const std::string code = core::Trim(m.MatID());
                const Card& card = cards.Of(code);
                AddUsed(used[{std::string(), kUsedInPacking, code}], std::string(), card.Name,
                        card.Unit, m.NeedKol(), m.NeedSuma());
            }
        });

    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Tip", data::FieldType::Integer);
    t->AddFieldDef("Vid", data::FieldType::String, 30);
    t->AddFieldDef("IdMat", data::FieldType::String, 30);
    t->AddFieldDef("NVid", data::FieldType::String, 120);
    t->AddFieldDef("ImeMat", data::FieldType::String, 120);
    t->AddFieldDef("ImeMqrka", data::FieldType::String, 20);
    t->AddFieldDef("Kol", data::FieldType::Float);
    t->AddFieldDef("Suma", data::FieldType::Float);
    t->CreateDataSet();
    for (const auto& [key, u] : used) {
        const auto& [vid, tip, code] = key;
        t->AppendRecord({data::Value(tip), data::Value(vid), data::Value(code),
                         data::Value(u.NameVid), data::Value(u.Name), data::Value(u.Unit),
                         data::Value(u.Kol), data::Value(u.Suma)});
    }
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> PackingMaterialsUsed(data::Session& db,
                                                     const PackingMaterialsQuery& q) {
    const std::string group = core::Trim(q.Group);
    if (core::Length(group) > kMaxGroupLength)
        throw core::Error("Твърде дълъг код в параметрите на справката!");
    Cards cards(db);
    const auto productInGroup = [&](const std::string& product) {
        return group.empty() || cards.Of(core::Trim(product)).Group == group;
    };
    struct Sums {
        std::string Skl;
        bool Seen = false;
        double Kol = 0, Suma = 0;
    };
    // (warehouse or "", material) -> the sums.
    std::map<std::pair<std::string, std::string>, Sums> sums;
    const auto add = [&](const std::string& skl, const std::string& mat, double kol, double suma) {
        const std::string warehouse = core::Trim(skl), code = core::Trim(mat);
        Sums& s = sums[{q.ByWarehouse ? warehouse : std::string(), code}];
        s.Skl = s.Seen ? std::min(s.Skl, warehouse) : warehouse;
        s.Seen = true;
        s.Kol += kol;
        s.Suma += suma;
    };
    const std::string from = core::ToIsoDate(q.From), to = core::ToIsoDate(q.To);

    ForEachDocument(db, {warehouse::kPackingListNed}, {pl::kHeader, pl::kMaterial}, from, to,
                    [&](const std::vector<StoredRow>& rows) {
                        std::string product;
                        for (const auto& r : rows)
                            if (r.Kind == pl::kHeader)
                                product =
                                    pl::HeaderRow::FromSud(r.Kind, r.No, r.Sud).FirstMat_Usl();
                        if (!productInGroup(product))
                            return;
                        for (const auto& r : rows)
                            if (r.Kind == pl::kMaterial) {
                                const auto m = pl::MaterialRow::FromSud(r.Kind, r.No, r.Sud);
                                add(m.Sklad(), m.MatID(), m.NeedKol(), m.NeedSuma());
                            }
                    });

    // A breakdown's components go to its receiving warehouse.
    ForEachDocument(db, {kBreakdownNed}, {br::kHeader, br::kComponent}, from, to,
                    [&](const std::vector<StoredRow>& rows) {
                        std::string product, warehouse;
                        for (const auto& r : rows)
                            if (r.Kind == br::kHeader) {
                                const auto h = br::HeaderRow::FromSud(r.Kind, r.No, r.Sud);
                                product = h.FromMat();
                                warehouse = h.ToSkl();
                            }
                        if (!productInGroup(product))
                            return;
                        for (const auto& r : rows)
                            if (r.Kind == br::kComponent) {
                                const auto c = br::ComponentRow::FromSud(r.Kind, r.No, r.Sud);
                                add(warehouse, c.Mat_USL(), c.Kol1(), c.Suma());
                            }
                    });

    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("Skl", data::FieldType::String, 20);
    t->AddFieldDef("NMat", data::FieldType::String, 30);
    t->AddFieldDef("kol", data::FieldType::Float);
    t->AddFieldDef("St", data::FieldType::Float);
    t->AddFieldDef("ImeMat", data::FieldType::String, 120);
    t->CreateDataSet();
    for (const auto& [key, s] : sums) {
        if (std::fabs(s.Kol) < 1e-9)
            continue;
        t->AppendRecord({data::Value(s.Skl), data::Value(key.second), data::Value(s.Kol),
                         data::Value(s.Suma), data::Value(cards.Of(key.second).Name)});
    }
    t->First();
    return t;
}

namespace {

bool SendRows(const data::MemTable& rows, data::Bytes& ResCDS, std::int64_t& ResSize) {
    if (rows.RecordCount() == 0)
        return false;
    ResCDS = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

bool MaterialsUsedByOrderOp(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                            const std::string& NZaqvka, const core::DateTime& Data,
                            data::Bytes& ResCDS, std::int64_t& ResSize) {
    ResCDS.clear();
    ResSize = 0;
    return SendRows(*MaterialsUsedByOrder(firm.Data(), NZaqvka, Data), ResCDS, ResSize);
}

bool PackingMaterialsUsedOp(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                            const core::DateTime& OtData, const core::DateTime& DoData,
                            const bool& PoSkl, const std::string& Gr, data::Bytes& ResCDS,
                            std::int64_t& ResSize) {
    ResCDS.clear();
    ResSize = 0;
    PackingMaterialsQuery q;
    q.From = OtData;
    q.To = DoData;
    q.ByWarehouse = PoSkl;
    q.Group = Gr;
    return SendRows(*PackingMaterialsUsed(firm.Data(), q), ResCDS, ResSize);
}

} // namespace

void RegisterMaterialsUsedOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::MaterialsUsedByOrder>(
        &MaterialsUsedByOrderOp, server::RightsOfFeatures({"ReportMaterialsUsedByOrder"}));
    registry.Register<op::PackingMaterialsUsed>(
        &PackingMaterialsUsedOp, server::RightsOfFeatures({"ReportPackingMaterialsUsed"}));
}

} // namespace trade
