// The transport efficiency results in long form: the by-month table with its month and period
// totals, and the summary of the chosen settings with the totals per client and the comparison
// of revenue, expense and result.
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reports/trade/transport/TransportEfficiency.h"

namespace trade {

namespace transport_tables {

// Turns collected postings into long-form tables, one record per value, by month for one setting
// or as a summary over several. Both builders first gather values in maps keyed by executor,
// client and measure, whose key order fixes the order of rows, and only then write numbered rows
// through Emit. The by-month builder joins expenses to revenue by month, element and vehicle and
// closes totals as the month changes. The summary builder assigns lines to settings by vehicle,
// lets KeepClientRows reduce and total the client rows, then appends the comparison. Rounding
// follows the masks of the current session.
constexpr const char* kMonthNames[] = {"Януари",    "Февруари", "Март",    "Април",
                                       "Май",       "Юни",      "Юли",     "Август",
                                       "Септември", "Октомври", "Ноември", "Декември"};

// A value's place: executor, client, measure.
using ValueKey = std::tuple<std::string, std::string, std::string>;

// One output row before it is split into records. The text and number fields repeat on each record
// of the row, while Values supplies what differs. An empty executor or client in a key marks a sum
// over them.
struct ShownRow {
    int Mnt = 0, RTP = 0;
    std::string Nstr, Cust, Data, ANum, ANText;
    int NumPer = 0, NumMnt = 0;
    std::map<ValueKey, double> Values;
};

// A session without a mask falls back to two decimals, so the rounding below always has a mask to
// work with.
std::string MaskOr(const std::string& mask) {
    return mask.empty() ? "0.00" : mask;
}

double RoundAmount(double x) {
    return common::RoundUpByMask(MaskOr(common::CurrentSession().AmountMask), x);
}
double RoundQuantity(double x) {
    return common::RoundUpByMask(MaskOr(common::CurrentSession().QuantityMask), x);
}
double RoundPrice(double x) {
    return common::RoundUpByMask(MaskOr(common::CurrentSession().PriceMask), x);
}

// Writes one shown row as several records sharing one row number. The caller owns rowNo and passes
// the same counter for the whole table, which keeps rows distinct when the result is pivoted. The
// values in AppendRecord are positional and must follow the field order of NewTransportResult.
void Emit(data::MemTable& t, int& rowNo, int year, const ShownRow& r,
          const std::vector<ValueKey>* all) {
    ++rowNo;
    const auto put = [&](const ValueKey& k, double v) {
        t.AppendRecord({rowNo, year, r.Mnt, r.RTP, r.Nstr, r.Cust, r.Data, r.ANum, r.ANText,
                        r.NumPer, r.NumMnt, std::get<0>(k), std::get<1>(k), std::get<2>(k), v});
    };
    // Without a column list only the row's own values are written. A row with no values still uses
    // up a number but leaves no record.
    if (all == nullptr) {
        for (const auto& [k, v] : r.Values)
            put(k, v);
        return;
    }
    // With a column list each row gets the same columns in the same order, and a value the row
    // lacks is written as 0. Values whose key is not in the list are dropped, so the list must
    // cover all keys a row can hold.
    for (const ValueKey& k : *all) {
        const auto it = r.Values.find(k);
        put(k, it == r.Values.end() ? 0.0 : it->second);
    }
}

// Adds key by key; a key not yet in sums starts from 0. Sums {Kol: 10} and values {Kol: 5, Prih:
// 20} give {Kol: 15, Prih: 20}.
void AddInto(std::map<ValueKey, double>& sums, const std::map<ValueKey, double>& values) {
    for (const auto& [k, v] : values)
        sums[k] += v;
}

// Month, element, vehicle: the order of the shown detail rows.
using MonthKey = std::tuple<int, std::string, std::string>;

// What is gathered for one month, element and vehicle. Cells maps executor and client to quantity
// and revenue, in that order; Razhodi stands once for the whole row because expenses carry no
// client or executor.
struct Detail {
    std::string Name;
    double Razhodi = 0;
    std::map<std::pair<std::string, std::string>, std::pair<double, double>> Cells;
};

} // namespace transport_tables

// The range test keeps the index inside the array: month 1 reads element 0 and month 12 element
// 11.
std::string TransportMonthName(int month) {
    return month >= 1 && month <= 12 ? transport_tables::kMonthNames[month - 1] : std::string();
}

// The fields must be defined before CreateDataSet, and in the order in which Emit lists its
// values. A new field therefore needs a change in both places.
std::unique_ptr<data::MemTable> NewTransportResult() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* n : {"Row", "Godina", "Mnt", "RTP"})
        t->AddFieldDef(n, data::FieldType::Integer);
    for (const char* n : {"Nstr", "Cust", "Data", "ANum"})
        t->AddFieldDef(n, data::FieldType::String, 30);
    t->AddFieldDef("ANText", data::FieldType::String, 120);
    t->AddFieldDef("NumPer", data::FieldType::Integer);
    t->AddFieldDef("NumMnt", data::FieldType::Integer);
    t->AddFieldDef("Izp", data::FieldType::String, 30);
    t->AddFieldDef("Kl", data::FieldType::String, 30);
    t->AddFieldDef("Measure", data::FieldType::String, 10);
    t->AddFieldDef("Value", data::FieldType::Float);
    t->CreateDataSet();
    return t;
}

std::unique_ptr<data::MemTable> BuildTransportEfficiencyByMonth(const TransportSetting& s,
                                                                const TransportPostings& p,
                                                                int year, TransportNames& names) {
    namespace tt = transport_tables;
    // Vehicle names come from the revenue account's catalogue, also for the rows that have only
    // expenses.
    const std::string vehicles = names.LevelCatalogue(s.PrSmetka, s.PRTrAn);
    // The map points into p.Razh, so it is valid only while p is unchanged. A repeated key would
    // keep just its last posting; this relies on the postings being summed per key beforehand.
    std::map<tt::MonthKey, const TransportExpense*> expenses;
    for (const TransportExpense& e : p.Razh)
        expenses[{e.Mesec, e.DataAn, e.TrAn}] = &e;
    std::map<tt::MonthKey, tt::Detail> details;
    // The clients seen for each executor over the whole period. They become the columns, so each
    // month shows the same set.
    std::map<std::string, std::set<std::string>> executors;
    for (const TransportRevenue& r : p.Prih) {
        const tt::MonthKey key{r.Mesec, r.DataAn, r.TrAn};
        auto [it, fresh] = details.try_emplace(key);
        if (fresh)
            it->second.Name = names.Name(vehicles, r.TrAn);
        // The expense of a key is taken once, by its first revenue row.
        if (const auto e = expenses.find(key); e != expenses.end()) {
            it->second.Razhodi = e->second->SumDt;
            expenses.erase(e);
        }
        // Each cell is rounded before it is summed, so the totals equal the sum of the figures
        // shown. A cell is assigned, not added to, which again needs one posting per full key.
        it->second.Cells[{r.IzpAn, r.KlAn}] = {tt::RoundQuantity(r.KolKt),
                                               tt::RoundAmount(r.SumKt)};
        executors[r.IzpAn].insert(r.KlAn);
    }
    // What is left here had no revenue for its month, element and vehicle. It becomes a row
    // without cells, which the ordered map puts in its place within the month; with an expense of
    // 80 its revenue is 0 and its result -80.
    for (const auto& [key, e] : expenses) {
        if (tt::RoundAmount(e->SumDt) == 0)
            continue;
        tt::Detail& d = details[key];
        d.Name = names.Name(vehicles, e->TrAn);
        d.Razhodi = tt::RoundAmount(e->SumDt - e->SumKt);
    }

    // The column order for all rows: first the quantities, then the revenues, each executor's
    // total before its clients and the overall total last, followed by expense and result.
    std::vector<tt::ValueKey> columns;
    for (const char* m : {"Kol", "Prih"}) {
        for (const auto& [izp, clients] : executors) {
            columns.emplace_back(izp, "", m);
            for (const std::string& kl : clients)
                columns.emplace_back(izp, kl, m);
        }
        columns.emplace_back("", "", m);
    }
    columns.emplace_back("", "", "Razhodi");
    columns.emplace_back("", "", "Efect");

    auto t = NewTransportResult();
    int rowNo = 0, numPer = 0, numMnt = 0, month = 0;
    std::map<tt::ValueKey, double> monthSums, periodSums;
    // Writes the total of the month held in month and empties its sums. It has to run before month
    // moves on, or the caption and Mnt would name the next month.
    const auto closeMonth = [&] {
        tt::ShownRow total;
        total.Mnt = month;
        total.RTP = 1;
        total.ANText = "Общо за месец " + TransportMonthName(month);
        total.Values = monthSums;
        tt::Emit(*t, rowNo, year, total, &columns);
        monthSums.clear();
    };
    for (const auto& [key, d] : details) {
        const auto& [m, element, vehicle] = key;
        // The details come sorted by month, so a changed number means the previous month is
        // complete; 0 means none has started. For rows of months 1, 1 and 2 the January total is
        // written before the third row, which then gets NumPer 3 and NumMnt 1.
        if (month != 0 && m != month) {
            closeMonth();
            numMnt = 0;
        }
        month = m;
        tt::ShownRow row;
        row.Mnt = m;
        row.Data = element;
        row.ANum = vehicle;
        row.ANText = d.Name;
        row.NumPer = ++numPer;
        row.NumMnt = ++numMnt;
        double sumKol = 0, sumPrih = 0;
        // Each cell feeds its own column, its executor's total and the row's total. Clients with
        // quantities 10 and 5 under one executor give that executor 15.
        for (const auto& [pair, values] : d.Cells) {
            const auto& [izp, kl] = pair;
            row.Values[{izp, kl, "Kol"}] = values.first;
            row.Values[{izp, kl, "Prih"}] = values.second;
            row.Values[{izp, "", "Kol"}] += values.first;
            row.Values[{izp, "", "Prih"}] += values.second;
            sumKol += values.first;
            sumPrih += values.second;
        }
        row.Values[{"", "", "Kol"}] = sumKol;
        row.Values[{"", "", "Prih"}] = sumPrih;
        row.Values[{"", "", "Razhodi"}] = d.Razhodi;
        row.Values[{"", "", "Efect"}] = sumPrih - d.Razhodi;
        tt::AddInto(monthSums, row.Values);
        tt::AddInto(periodSums, row.Values);
        tt::Emit(*t, rowNo, year, row, &columns);
    }
    // The last month has no following row to close it, so it is closed here, before the period
    // total. Without details nothing is written and the table stays empty.
    if (month != 0) {
        closeMonth();
        tt::ShownRow total;
        total.Mnt = month;
        total.RTP = 2;
        total.ANText = "Общо за периода";
        total.Values = periodSums;
        tt::Emit(*t, rowNo, year, total, &columns);
    }
    t->First();
    return t;
}

namespace {

// Setting (or marker), row type, client: the order of the shown rows.
using SummaryRows = std::map<std::tuple<std::string, int, std::string>, transport_tables::ShownRow>;

// The client rows with their executors' quantities, revenues and average prices; the empty
// ones left out. Each setting's row takes its clients' sums; the total's and the clients'
// rows come after.
void KeepClientRows(SummaryRows& rows) {
    namespace tt = transport_tables;
    std::map<std::string, tt::ShownRow> perClient;
    tt::ShownRow total;
    total.Nstr = "99999";
    total.ANText = "ОБЩО";
    // Rows are erased and added during the walk. A map allows this: erase returns the next
    // position, and an insertion leaves the iterator valid.
    for (auto it = rows.begin(); it != rows.end();) {
        tt::ShownRow& row = it->second;
        if (row.RTP != 1) {
            ++it;
            continue;
        }
        // An executor with neither quantity nor revenue on the row is left out; a row with
        // nothing left is removed.
        std::map<tt::ValueKey, double> kept;
        double obKol = 0, obPrih = 0;
        for (const auto& [k, v] : row.Values) {
            if (std::get<2>(k) != "Kol")
                continue;
            const std::string& izp = std::get<0>(k);
            // The summary builder creates quantity and revenue together for each executor, so this
            // lookup finds an existing entry and does not grow the map being walked.
            const double prih = row.Values[{izp, "", "Prih"}];
            if (v + prih == 0)
                continue;
            kept[{izp, "", "Kol"}] = v;
            kept[{izp, "", "Prih"}] = prih;
            // The average price is revenue over quantity, 25 / 10 = 2.5. With quantity 0 there is
            // no price entry at all.
            if (v != 0)
                kept[{izp, "", "SrCen"}] = tt::RoundPrice(prih / v);
            obKol += v;
            obPrih += prih;
        }
        // This test must come before the row's own totals are added, since after that kept is
        // never empty.
        if (kept.empty()) {
            it = rows.erase(it);
            continue;
        }
        kept[{"", "", "Kol"}] = obKol;
        kept[{"", "", "Prih"}] = obPrih;
        row.Values = std::move(kept);
        // Prices stay out of the sums, as adding averages means nothing.
        std::map<tt::ValueKey, double> sums;
        for (const auto& [k, v] : row.Values)
            if (std::get<2>(k) != "SrCen")
                sums[k] = v;
        tt::AddInto(total.Values, sums);
        tt::ShownRow& c = perClient[row.Cust];
        if (c.Nstr.empty()) {
            c.Nstr = "99999";
            c.RTP = 3;
            c.Cust = row.Cust;
            c.ANText = row.ANText;
        }
        tt::AddInto(c.Values, sums);
        tt::AddInto(rows[{row.Nstr, 0, ""}].Values, sums);
        ++it;
    }
    rows[{"99999", 0, ""}] = total;
    for (auto& [cust, c] : perClient) {
        // Lines without a client code count in the grand total but get no client total of their
        // own.
        if (cust.empty())
            continue;
        // The client's price is worked out anew from the summed figures. With 10 units for 20 and
        // 30 units for 120 it is 140 / 40 = 3.5, not the mean of 2 and 4. As c.Values holds no
        // price yet, AddInto simply sets it.
        std::map<tt::ValueKey, double> prices;
        for (const auto& [k, v] : c.Values)
            if (std::get<2>(k) == "Kol" && !std::get<0>(k).empty() && v != 0)
                prices[{std::get<0>(k), "", "SrCen"}] =
                    tt::RoundPrice(c.Values[{std::get<0>(k), "", "Prih"}] / v);
        tt::AddInto(c.Values, prices);
        rows[{"99999", 3, cust}] = c;
    }
}

} // namespace

std::unique_ptr<data::MemTable> BuildTransportEfficiencySummary(
    const std::vector<TransportSetting>& all, const std::vector<std::string>& chosen,
    const std::map<std::string, TransportPostings>& postings, int year, TransportNames& names) {
    namespace tt = transport_tables;
    // All settings are checked, not just the chosen ones, since a vehicle may belong to one
    // setting only. The map then decides whose line a posting is.
    std::map<std::string, std::string> owner; // vehicle -> setting
    for (const TransportSetting& s : all)
        for (const std::string& v : s.Vehicles)
            if (!owner.emplace(v, s.Id).second) {
                ui::ShowMessageDialog("Повтарящ се код автомобил!", ui::mtWarning, "PELVA '98",
                                      {ui::mbOK});
                return nullptr;
            }
    const auto ownedBy = [&owner](const std::string& vehicle, const std::string& id) {
        const auto it = owner.find(vehicle);
        return it != owner.end() && it->second == id;
    };
    SummaryRows rows;
    // Finds or creates a row and sets its key fields, so that the row agrees with its place in the
    // map. Values and ANText of an existing row are kept.
    const auto rowAt = [&rows](const std::string& nstr, int rtp, const std::string& cust) {
        tt::ShownRow& r = rows[{nstr, rtp, cust}];
        r.Nstr = nstr;
        r.RTP = rtp;
        r.Cust = cust;
        return &r;
    };
    // Each setting gets its heading row with zeros, even when it is not chosen or has no client
    // lines. KeepClientRows later adds the client sums to it.
    for (const TransportSetting& s : all) {
        tt::ShownRow* h = rowAt(s.Id, 0, "");
        h->ANText = s.Name;
        h->Values[{"", "", "Kol"}] = 0;
        h->Values[{"", "", "Prih"}] = 0;
    }

    // Client rows: each setting's own revenue lines of its own vehicles.
    const auto settingOf = [&all](const std::string& id) -> const TransportSetting* {
        for (const TransportSetting& s : all)
            if (s.Id == id)
                return &s;
        return nullptr;
    };
    for (const std::string& id : chosen) {
        const TransportSetting* s = settingOf(id);
        const auto p = postings.find(id);
        if (s == nullptr || p == postings.end())
            continue;
        const std::string clients = names.LevelCatalogue(s->PrSmetka, s->PRKlientAn);
        for (const TransportRevenue& r : p->second.Prih) {
            if (!ownedBy(r.TrAn, id))
                continue;
            // This has to be asked before rowAt, which creates the row; the client's name is then
            // looked up once per row.
            const bool fresh = rows.find({id, 1, r.KlAn}) == rows.end();
            tt::ShownRow* row = rowAt(id, 1, r.KlAn);
            if (fresh)
                row->ANText = names.Name(clients, r.KlAn);
            double& kol = row->Values[{r.IzpAn, "", "Kol"}];
            double& prih = row->Values[{r.IzpAn, "", "Prih"}];
            kol = tt::RoundQuantity(kol + r.KolKt);
            prih = tt::RoundAmount(prih + r.SumKt);
        }
    }
    KeepClientRows(rows);

    // Revenue, expense and result of each chosen setting, and their sums.
    tt::ShownRow section;
    // The markers sort as text: "99999" (totals), then "999999" (the comparison's sum row), then
    // "999999_" with a setting code. This puts the sum row above the settings it adds up.
    section.Nstr = "999999";
    double secPrih = 0, secRazh = 0;
    for (const std::string& id : chosen) {
        const auto p = postings.find(id);
        if (settingOf(id) == nullptr || p == postings.end())
            continue;
        // Summed anew from the postings, as the expenses are not in the client rows. Revenue 500
        // and expense 620 give a result of -120.
        double prih = 0, razh = 0;
        for (const TransportRevenue& r : p->second.Prih)
            if (ownedBy(r.TrAn, id))
                prih = tt::RoundAmount(prih + r.SumKt);
        for (const TransportExpense& e : p->second.Razh)
            if (ownedBy(e.TrAn, id))
                razh = tt::RoundAmount(razh + e.SumDt);
        tt::ShownRow* c = rowAt("999999_" + id, 3, id);
        c->Values[{"", "", "Prih"}] = prih;
        c->Values[{"", "", "Razhodi"}] = razh;
        c->Values[{"", "", "Efect"}] = tt::RoundAmount(prih - razh);
        secPrih += prih;
        secRazh += razh;
    }
    section.Values[{"", "", "Prih"}] = tt::RoundAmount(secPrih);
    section.Values[{"", "", "Razhodi"}] = tt::RoundAmount(secRazh);
    section.Values[{"", "", "Efect"}] = tt::RoundAmount(secPrih - secRazh);
    rows[{"999999", 0, ""}] = section;

    auto t = NewTransportResult();
    int rowNo = 0;
    // The map's order is the order shown. No column list is passed, so a row carries only the
    // values it has.
    for (const auto& [key, row] : rows)
        tt::Emit(*t, rowNo, year, row, nullptr);
    t->First();
    return t;
}

} // namespace trade
