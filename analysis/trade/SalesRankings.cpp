// The rankings and the invoice report: the steps with the summary window, the server's lines,
// the groupings computed over the lines (no value of the user goes into any SQL text) and the
// layouts previewed.
#include "analysis/trade/SalesRankings.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "analysis/trade/posting/StockAnalysisFill.h"
#include "common/KartLookup.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/Value.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/sales/SalesAnalysisLayouts.h"
#include "reports/trade/sales/SalesByGroupsReport.h"
#include "server/TServerMethods1Client.h"

namespace analysis {

namespace sales_rankings {

using data::FieldType;
using data::Value;

// Shown by SalesRankingLines when the server call throws or its answer can't be loaded. A period
// without lines doesn't lead here.
constexpr const char* kFillFailed = "Грешка при попълване на данните!";
// Counted on the trimmed code: 30 characters pass StepCode, 31 end the steps.
constexpr int kMaxStepCode = 30;

// The member order is a contract: ReadLines fills the struct by position, so swapping two members
// of the same type would still compile and mix up the amounts.
struct Line {
    std::string Grp1, Grp2, Grp3, Id, OldId, Cust, Sklad;
    double EdCena = 0, Kol = 0, Sum = 0, Dds = 0, SumDds = 0, OtsSum = 0;
};

// A column that is absent and a null both read as an empty string. Trimming makes codes that
// differ only in padding fall under one key.
std::string Text(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// An absent column or a null counts as 0, so the sums need no test for nulls.
double Number(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? 0 : f->AsFloat();
}

// Reads the whole table in its row order, which MarketLines relies on to match rows by index.
// Walking a table moves its cursor, hence the const_cast; the cursor is left on the first row.
std::vector<Line> ReadLines(const data::MemTable& table) {
    auto& ds = const_cast<data::MemTable&>(table);
    std::vector<Line> out;
    out.reserve(static_cast<std::size_t>(ds.RecordCount()));
    for (ds.First(); !ds.Eof(); ds.Next())
        out.push_back({Text(ds, "Grp1"), Text(ds, "Grp2"), Text(ds, "Grp3"), Text(ds, "Id"),
                       Text(ds, "OldId"), Text(ds, "Cust"), Text(ds, "Sklad"), Number(ds, "EdCena"),
                       Number(ds, "Kol"), Number(ds, "Sum"), Number(ds, "DDS"),
                       Number(ds, "SumDDS"), Number(ds, "OtsSum")});
    ds.First();
    return out;
}

// Gives an empty table that is ready for AppendRecord. Values are appended by position, so each
// caller has to follow the order of the field list it passed. Text columns are 60 wide, the other
// types take no size.
std::unique_ptr<data::MemTable>
Table(const std::vector<std::pair<const char*, FieldType>>& fields) {
    auto t = std::make_unique<data::MemTable>();
    for (const auto& [name, type] : fields)
        t->AddFieldDef(name, type, type == FieldType::String ? 60 : 0);
    t->CreateDataSet();
    return t;
}

// Same order as the members of Line, and MarketLines appends in this order too. VidSD is not among
// the columns, so a table built from this list can't be filtered by market again: with markets 1,
// 2 and 4 each of its rows would be dropped.
const std::vector<std::pair<const char*, FieldType>> kLineFields{
    {"Grp1", FieldType::String},  {"Grp2", FieldType::String},  {"Grp3", FieldType::String},
    {"Id", FieldType::String},    {"OldId", FieldType::String}, {"Cust", FieldType::String},
    {"Sklad", FieldType::String}, {"EdCena", FieldType::Float}, {"Kol", FieldType::Float},
    {"Sum", FieldType::Float},    {"DDS", FieldType::Float},    {"SumDDS", FieldType::Float},
    {"OtsSum", FieldType::Float}};

// The layout's column names don't all tell what they hold: SumRows puts the sum of OtsSum into
// MinKol, and CustomerRankingRows puts the customer into GRP1.
const std::vector<std::pair<const char*, FieldType>> kSumFields{
    {"GRP1", FieldType::String}, {"Grp2", FieldType::String},  {"Grp3", FieldType::String},
    {"ID", FieldType::String},   {"OldID", FieldType::String}, {"Kol", FieldType::Float},
    {"Suma", FieldType::Float},  {"DDS", FieldType::Float},    {"SumDDS", FieldType::Float},
    {"MinKol", FieldType::Float}};

// Add leaves OldId alone because it isn't additive; the caller sets it where the ranking needs it.
struct Sums {
    std::string OldId;
    double Kol = 0, Suma = 0, Dds = 0, SumDds = 0, Ots = 0;
    void Add(const Line& l) {
        Kol += l.Kol;
        Suma += l.Sum;
        Dds += l.Dds;
        SumDds += l.SumDds;
        Ots += l.OtsSum;
    }
};

using Key = std::tuple<std::string, std::string, std::string, std::string>;

// The sums as rows, ordered by `before` (the keys' order when equal).
std::unique_ptr<data::MemTable>
SumRows(const std::map<Key, Sums>& by,
        const std::function<bool(const Sums&, const Sums&, const Key&, const Key&)>& before) {
    // The map hands over its rows in key order and the sort is stable, so rows that `before` finds
    // equal stay in key order. `before` has to be a strict comparison, false for two equal rows.
    std::vector<std::pair<Key, Sums>> rows(by.begin(), by.end());
    std::stable_sort(rows.begin(), rows.end(), [&before](const auto& a, const auto& b) {
        return before(a.second, b.second, a.first, b.first);
    });
    auto t = Table(kSumFields);
    for (const auto& [k, s] : rows)
        t->AppendRecord({std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), s.OldId,
                         s.Kol, s.Suma, s.Dds, s.SumDds, s.Ots});
    t->First();
    return t;
}

// An empty code means no restriction and is shown so in the summary window.
std::string CodeOrAll(const std::string& code) {
    return code.empty() ? "Всички" : code;
}

// Trims the caller's string in place, also when the answer is false. An empty code passes, since
// it stands for no restriction.
bool StepCode(std::string& code) {
    code = core::Trim(code);
    return core::Length(code) <= kMaxStepCode;
}

std::string PeriodText(const SalesRankingParams& p) {
    return "За периода " + core::DateToStr(p.From) + " - " + core::DateToStr(p.To);
}

// The setting of the invoices' document types; empty after the message.
std::string DocumentTypes() {
    // An empty result is the callers' signal to stop; the user has been told by then, so they
    // return without a message of their own.
    const std::string types = core::Trim(common::GetNastrLocal(1, 313, 3139, 1));
    if (types.empty())
        ui::ShowMessageDialog("Липсва настройка за справката!\r\n[ASYS/DBSys]", ui::mtError, "",
                              {ui::mbOK});
    return types;
}

// Both dates start as today. The period enters the summary window only after the order check, so a
// refused period isn't listed there. On false the dates in p may already have changed.
bool AskPeriodChecked(SalesRankingParams& p) {
    p.From = p.To = core::DateOf(core::Now());
    if (!reporting::AskPeriod(p.From, p.To, false, ""))
        return false;
    if (!common::CheckPeriodOrder(p.From, p.To))
        return false;
    reporting::ReportInfoAdd("Период", core::DateToStr(p.From) + "-" + core::DateToStr(p.To));
    return true;
}

// The steps of a ranking; false when one was left.
bool AskRankingSteps(SalesRankingParams& p) {
    // Only kind 1 offers a single article. Leaving that dialog or answering it with an empty code
    // is no cancel: the steps go on with the group, subgroup and kind instead. A code that is too
    // long does end them.
    bool articleChosen = false;
    if (p.Kind == 1) {
        std::string code;
        if (reporting::AskMaterialEx(code, "Стока", false) && !core::Trim(code).empty()) {
            if (!StepCode(code))
                return false;
            p.Article = code;
            articleChosen = true;
        }
    }
    if (!articleChosen) {
        std::string code;
        // Leaving the dialog ends the steps, while an empty answer goes on with all groups.
        if (!reporting::AskGroup("Група материали/стоки", code, "mat") || !StepCode(code))
            return false;
        p.Group = code;
        reporting::ReportInfoAdd("Група м-ли/стоки", CodeOrAll(p.Group));
        // The variable is shared by the steps and cleared before the next one, so that the group's
        // code can't pass for the subgroup's.
        code.clear();
        if (!reporting::AskSubgroup("Подгрупа материали/стоки", p.Group, code, "mat") ||
            !StepCode(code))
            return false;
        p.Subgroup = code;
        reporting::ReportInfoAdd("Подгрупа м-ли/стоки", CodeOrAll(p.Subgroup));
        code.clear();
        // This step answers with a modal result and not a bool, so it has to be compared with
        // mrOk.
        if (reporting::AskSubgroupKindStep("Подгрупа материали/стоки", p.Group, p.Subgroup, code,
                                           false, "mat") != ui::mrOk ||
            !StepCode(code))
            return false;
        p.GroupKind = code;
        reporting::ReportInfoAdd("Вид м-ли/стоки", CodeOrAll(p.GroupKind));
        if (p.Kind == 2) {
            // The two-option dialog takes its preset from 0 and answers from 1.
            int choice = 1;
            if (!reporting::AskTwoOptions("Класиране по ...", "Количество", "Стойност", choice))
                return false;
            // The same number means different things before and after the dialog: the preset 1
            // points at "Стойност", the answer 1 is "Количество". Ranking becomes 1 for quantity
            // and 2 for value.
            p.Ranking = choice == 1 ? 1 : 2;
            // Has to be set again, because the variable still holds the previous dialog's answer;
            // 0 presets "Без обобщаване".
            choice = 0;
            if (!reporting::AskTwoOptions("Обобщаване ", "Без обобщаване", "По група,подгрупа,вид",
                                          choice))
                return false;
            p.Summarise = choice == 2 ? 2 : 1;
            code.clear();
            // An empty warehouse keeps the lines of all warehouses in GoodsRankingRows.
            if (!reporting::AskWarehouse(code, "") || !StepCode(code))
                return false;
            p.Warehouse = code;
        }
    }
    if (!AskPeriodChecked(p))
        return false;
    int market = 1;
    // The fourth option's label comes after the answer variable. The answers are 1 domestic, 2
    // export in leva, 3 everything in leva and 4 export in currency.
    if (!reporting::AskRadioChoice("Справка за ...", "Вътрешен пазар", "Износ (лева)",
                                   "Общо (лева)", market, "Износ (валута)"))
        return false;
    // An answer outside 1-4 falls back to the domestic market, so the later filters meet only
    // these four values.
    p.Market = market >= 1 && market <= 4 ? market : 1;
    return reporting::ConfirmReportCreation();
}

// The invoices of the period and the server's lines; nullptr when there is nothing to print or
// the message was shown.
std::unique_ptr<data::MemTable> CollectLines(const std::string& Title, const SalesRankingParams& p,
                                             bool invoices) {
    // Each return of nullptr closes the progress window first. With a table it stays open, and
    // PreviewLayout or NoData closes it, so a caller that gets lines must end in one of the two.
    // The summary window is left to the caller in both cases.
    ui::ShowProgress("Подготовка на справка - " + Title, invoices ? 5 : 7);
    ui::StepProgress(0, 0);
    if (!trade::CollectSalesInvoicesForPeriod(p.From, p.To, p.DocumentTypes, false)) {
        ui::CloseProgress();
        return nullptr;
    }
    ui::StepProgress(0, 0);
    auto lines = SalesRankingLines(p, invoices);
    ui::StepProgress(0, 0);
    if (!lines)
        ui::CloseProgress();
    return lines;
}

// Closes the progress and summary windows before the preview opens. Captions and rows must be set
// on the form before this call.
void PreviewLayout(report::TFormR_M& f, const std::string& Title) {
    ui::CloseProgress();
    reporting::ReportInfoClose();
    f.R833.ReportTitle = Title;
    f.R833.Preview();
}

// The other ending after CollectLines succeeded: it closes the same two windows before the message
// appears.
void NoData() {
    ui::CloseProgress();
    reporting::ReportInfoClose();
    ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "", {ui::mbOK});
}

// The server's numbering of the markets: 3 the amounts in the document's currency, 4 in leva.
std::int32_t ServerMarket(int market) {
    // Swaps 3 and 4 and leaves the rest: the window's 3 (everything in leva) goes out as 4, its 4
    // (export in currency) as 3. MarketLines compares the window's number, so the swapped one must
    // not be stored in the parameters.
    return market == 3 ? 4 : market == 4 ? 3 : market;
}

} // namespace sales_rankings

namespace sr = sales_rankings;

// The result has three cases: a table with lines, an empty table when the period has none, and
// nullptr after a failure whose message was already shown.
std::unique_ptr<data::MemTable> SalesRankingLines(const SalesRankingParams& p, bool invoices) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        // The invoice report sends the customer and leaves the group codes empty with market 0; a
        // ranking does the reverse. The article and the warehouse are not sent at all: MarketLines
        // and GoodsRankingRows filter by them afterwards.
        const bool found = common::ConnectedServer().NemzaSprProdPoGrupi2(
            core::DateToStr(p.From), core::DateToStr(p.To), invoices ? p.Customer : "", "",
            invoices ? "" : p.Group, invoices ? "" : p.Subgroup, invoices ? "" : p.GroupKind,
            p.DocumentTypes, false, stream, size, idx, false, true,
            invoices ? 0 : sr::ServerMarket(p.Market), 0, 0, 0, false, false, "", 0);
        // No line of the period is no failure: an empty table.
        if (!found)
            return sr::Table(sr::kLineFields);
        // The size and index set by the call belong to this stream and are needed to load it. No
        // stream, a failed load and a load without a table all end as the one failure below.
        if (!stream || !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
            rows.reset();
    } catch (const std::exception&) {
        // Drops whatever was loaded before the exception, so that a partial table can't reach a
        // report.
        rows.reset();
    }
    if (!rows)
        ui::ShowPlainMessage(sr::kFillFailed);
    return rows;
}

std::unique_ptr<data::MemTable> MarketLines(const data::MemTable& lines,
                                            const SalesRankingParams& p) {
    auto& ds = const_cast<data::MemTable&>(lines);
    std::vector<std::pair<std::string, sr::Line>> kept;
    // The chosen article and the lines' ids both pass through StripBatch, so the comparison
    // further down is between like forms.
    const std::string article = StripBatch(core::Trim(p.Article));
    // Must be read before the loop: ReadLines moves the cursor of this same table, and a call
    // inside the loop would throw it back to the first row.
    std::vector<sr::Line> all = sr::ReadLines(lines);
    int i = 0;
    // The cursor supplies VidSD, which Line doesn't carry, and i finds the same row in `all`. Both
    // advance in the loop header, so a skipped row keeps them in step.
    for (ds.First(); !ds.Eof(); ds.Next(), ++i) {
        const std::string vid = sr::Text(ds, "VidSD");
        // "Общо (лева)" keeps every market, the two exports the export lines.
        if ((p.Market == 1 && vid != "1") || ((p.Market == 2 || p.Market == 4) && vid != "2"))
            continue;
        sr::Line l = all[static_cast<std::size_t>(i)];
        l.Id = StripBatch(l.Id);
        if (p.Kind == 1 && !article.empty() && l.Id != article)
            continue;
        kept.emplace_back(std::string(), std::move(l));
    }
    ds.First();
    // Brings the lines of one article next to each other, as the loop below needs. Being stable,
    // it keeps the server's order within an article, which decides the line that counts as its
    // first.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return std::tie(a.second.Grp1, a.second.Grp2, a.second.Grp3, a.second.Id) <
               std::tie(b.second.Grp1, b.second.Grp2, b.second.Grp3, b.second.Id);
    });
    auto t = sr::Table(sr::kLineFields);
    // Points into `kept`, which must not grow or shrink during the loop. For lines A/x, A/y, B/z
    // (Id/OldId) the OldId values written are x, x, z.
    const sr::Line* first = nullptr;
    for (auto& [unused, l] : kept) {
        // The lines of one article take the article of its first line.
        if (first != nullptr && first->Id == l.Id)
            l.OldId = first->OldId;
        else
            first = &l;
        t->AppendRecord({l.Grp1, l.Grp2, l.Grp3, l.Id, l.OldId, l.Cust, l.Sklad, l.EdCena, l.Kol,
                         l.Sum, l.Dds, l.SumDds, l.OtsSum});
    }
    t->First();
    return t;
}

// One row per article with its lowest, highest and average price. For 2 pieces at 5.00 (sum 10)
// and 8 at 4.00 (sum 32) the row shows 4.00 with 8, 5.00 with 2, and 42 / 10 = 4.20 with 10.
std::unique_ptr<data::MemTable> RealisedPriceRows(const data::MemTable& market) {
    struct Price {
        double Kol = 0, Sum = 0;
    };
    struct Article {
        std::string OldId;
        // Ordered by price, which is what makes the first entry the lowest and the last the
        // highest. Prices are matched exactly, so values that differ in a far decimal count as two
        // prices.
        std::map<double, Price> ByPrice;
    };
    std::map<sr::Key, Article> by;
    for (const sr::Line& l : sr::ReadLines(market)) {
        Article& a = by[{l.Grp1, l.Grp2, l.Grp3, l.Id}];
        // True only at the article's first line, so the test has to come before the price is added
        // below.
        if (a.ByPrice.empty())
            a.OldId = l.OldId;
        Price& pr = a.ByPrice[l.EdCena];
        pr.Kol += l.Kol;
        pr.Sum += l.Sum;
    }
    auto t = sr::Table({{"GRP1", data::FieldType::String},
                        {"Grp2", data::FieldType::String},
                        {"Grp3", data::FieldType::String},
                        {"ID", data::FieldType::String},
                        {"OldID", data::FieldType::String},
                        {"MinCen", data::FieldType::Float},
                        {"MinKol", data::FieldType::Float},
                        {"MaxCen", data::FieldType::Float},
                        {"MaxKol", data::FieldType::Float},
                        {"SrCen", data::FieldType::Float},
                        {"SRKol", data::FieldType::Float}});
    for (const auto& [k, a] : by) {
        double kol = 0, sum = 0;
        for (const auto& [price, s] : a.ByPrice) {
            kol += s.Kol;
            sum += s.Sum;
        }
        // There is at least one price here, because an article enters the map together with its
        // first line. With a single price, low and high are the same entry.
        const auto& low = *a.ByPrice.begin();
        const auto& high = *a.ByPrice.rbegin();
        // When the quantities add up to 0 there is nothing to divide by, and SrCen takes the sum
        // itself.
        t->AppendRecord({std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k), a.OldId,
                         low.first, low.second.Kol, high.first, high.second.Kol,
                         kol != 0 ? sum / kol : sum, kol});
    }
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> GoodsRankingRows(const data::MemTable& market,
                                                 const SalesRankingParams& p) {
    std::map<sr::Key, sr::Sums> by;
    const std::string warehouse = core::Trim(p.Warehouse);
    for (const sr::Line& l : sr::ReadLines(market)) {
        // The warehouse is compared as a whole trimmed code, not as a prefix.
        if (!warehouse.empty() && l.Sklad != warehouse)
            continue;
        const bool summed = p.Summarise == 2;
        // When summarising, the three group codes joined take the article's place, so each
        // combination of group, subgroup and kind gives one row. Otherwise the key is the article
        // with its OldId, divided by a control character.
        sr::Sums& s = by[{l.Grp1, l.Grp2, l.Grp3,
                          summed ? l.Grp1 + l.Grp2 + l.Grp3 : l.Id + "\x1f" + l.OldId}];
        s.OldId = summed ? "0" : l.OldId;
        s.Add(l);
    }
    // The article's key carried its batch article only to keep them apart.
    std::map<sr::Key, sr::Sums> clean;
    // Folds the rows of one article together once the divider and OldId are cut off. "A\x1fx" with
    // quantity 3 and "A\x1fy" with 4 become "A" with 7, and OldId is x, the first that isn't empty
    // in key order. Keys without the divider pass unchanged.
    for (auto& [k, s] : by) {
        sr::Key c = k;
        std::string& id = std::get<3>(c);
        if (const auto sep = id.find('\x1f'); sep != std::string::npos)
            id.resize(sep);
        sr::Sums& t = clean[c];
        if (t.OldId.empty())
            t.OldId = s.OldId;
        t.Kol += s.Kol;
        t.Suma += s.Suma;
        t.Dds += s.Dds;
        t.SumDds += s.SumDds;
        t.Ots += s.Ots;
    }
    const bool byKol = p.Ranking == 1;
    // Largest first; articles with equal figures stay in the order of groups and id.
    return sr::SumRows(clean,
                       [byKol](const sr::Sums& a, const sr::Sums& b, const sr::Key&,
                               const sr::Key&) { return byKol ? a.Kol > b.Kol : a.Suma > b.Suma; });
}

// The customer leads the key, which shifts the output columns by one: GRP1 holds the customer,
// Grp2 the group, Grp3 the subgroup and ID the kind. OldID stays empty.
std::unique_ptr<data::MemTable> CustomerRankingRows(const data::MemTable& market,
                                                    const SalesRankingParams& p) {
    const bool group = !core::Trim(p.Group).empty();
    const bool subgroup = !core::Trim(p.Subgroup).empty();
    std::map<sr::Key, sr::Sums> by;
    for (const sr::Line& l : sr::ReadLines(market)) {
        // The finest chosen level decides. With a subgroup each customer is split by group,
        // subgroup and kind, with only a group by the group, and with neither there is one row per
        // customer.
        const sr::Key k = subgroup ? sr::Key{l.Cust, l.Grp1, l.Grp2, l.Grp3}
                          : group  ? sr::Key{l.Cust, l.Grp1, "", ""}
                                   : sr::Key{l.Cust, "", "", ""};
        by[k].Add(l);
    }
    const bool within = group || subgroup;
    return sr::SumRows(
        by, [within](const sr::Sums& a, const sr::Sums& b, const sr::Key& ka, const sr::Key& kb) {
            // With a group or subgroup chosen, the rows first stand by group and subgroup and only
            // then by value. A customer with 900 in group 02 comes after one with 100 in group 01.
            // Without them the value alone decides.
            if (within && std::tie(std::get<1>(ka), std::get<2>(ka)) !=
                              std::tie(std::get<1>(kb), std::get<2>(kb)))
                return std::tie(std::get<1>(ka), std::get<2>(ka)) <
                       std::tie(std::get<1>(kb), std::get<2>(kb));
            return a.Suma > b.Suma;
        });
}

void ReportSalesRankings(const std::string& Title, int Kind) {
    SalesRankingParams p;
    // A kind outside 1-3 is taken as 1.
    p.Kind = Kind >= 1 && Kind <= 3 ? Kind : 1;
    // Comes before the summary window is opened, so this return has nothing to close. From there
    // on each way out has to close it, directly or through PreviewLayout.
    p.DocumentTypes = sr::DocumentTypes();
    if (p.DocumentTypes.empty())
        return;
    reporting::ReportInfoOpen(Title);
    if (!sr::AskRankingSteps(p)) {
        reporting::ReportInfoClose();
        return;
    }
    auto lines = sr::CollectLines(Title, p, false);
    if (!lines) {
        reporting::ReportInfoClose();
        return;
    }
    const auto market = MarketLines(*lines, p);
    ui::StepProgress(0, 0);
    if (p.Kind == 1) {
        const auto rows = RealisedPriceRows(*market);
        auto f = ui::MakeForm<trade::TPriceAnalizeFrm>();
        f->Period.SetCaption(sr::PeriodText(p));
        f->SetRows(*rows);
        sr::PreviewLayout(*f, Title);
    } else if (p.Kind == 2) {
        const auto rows = GoodsRankingRows(*market, p);
        auto f = ui::MakeForm<trade::TStockChartFrm>();
        // The caption names the warehouse only when one was chosen.
        if (!p.Warehouse.empty()) {
            std::string name;
            common::KartNoToName("DBKart", "Skld", "text_text", p.Warehouse, name, true);
            f->SklCap.SetEnabled(true);
            f->SklCap.SetCaption("Склад №:" + p.Warehouse + " - " + name);
        }
        f->cap.SetCaption(p.Ranking == 1 ? "Класация на стоките - по продадено количество"
                                         : "Класация на стоките - по продажна стойност");
        f->Period.SetCaption(sr::PeriodText(p));
        f->SetRows(*rows);
        sr::PreviewLayout(*f, Title);
    } else {
        const auto rows = CustomerRankingRows(*market, p);
        auto f = ui::MakeForm<trade::TCustChartFrm>();
        // The steps stored both codes trimmed, so these tests agree with the ones by which
        // CustomerRankingRows built its keys. The bands enabled here must match that level of
        // detail.
        const bool group = !p.Group.empty(), subgroup = !p.Subgroup.empty();
        f->Period.SetCaption(sr::PeriodText(p));
        f->GRR1.SetEnabled(group);
        f->GRR2.SetEnabled(subgroup);
        f->ChartVid = group || subgroup ? 2 : 1;
        f->SetRows(*rows);
        sr::PreviewLayout(*f, Title);
    }
}

// The lines go to the layout as the server sent them, without MarketLines, since no market or
// article is asked for here.
void ReportSalesByCustomerInvoice(const std::string& Title) {
    SalesRankingParams p;
    p.DocumentTypes = sr::DocumentTypes();
    if (p.DocumentTypes.empty())
        return;
    reporting::ReportInfoOpen(Title);
    std::string customer;
    // The steps stop at the first refusal: the customer isn't asked for after a refused period.
    // The limit of 250 is measured on the trimmed text; an empty customer is accepted and means
    // all.
    if (!sr::AskPeriodChecked(p) || !reporting::AskContragent("Клиент", customer) ||
        core::Length(core::Trim(customer)) > 250) {
        reporting::ReportInfoClose();
        return;
    }
    p.Customer = core::Trim(customer);
    reporting::ReportInfoAdd("Клиент", sr::CodeOrAll(p.Customer));
    if (!reporting::ConfirmReportCreation()) {
        reporting::ReportInfoClose();
        return;
    }
    auto lines = sr::CollectLines(Title, p, true);
    if (!lines) {
        reporting::ReportInfoClose();
        return;
    }
    // An empty table is a success for CollectLines, so the progress window is still open and
    // NoData has to close it.
    if (lines->RecordCount() == 0) {
        sr::NoData();
        return;
    }
    auto f = ui::MakeForm<trade::TZUQSaleCust>();
    f->Period.SetCaption("За периода от " + core::DateToStr(p.From) + " До " +
                         core::DateToStr(p.To));
    f->SetLines(*lines);
    sr::PreviewLayout(*f, Title);
}

// Makes both reports callable by name. The ranking's kind comes as text in argument 1; text that
// isn't a number gives 1, and ReportSalesRankings also turns numbers outside its range into 1.
void InstallSalesRankings() {
    features::RegisterFeatureProcedure("ReportSalesRankings", [](features::FeatureCall& c) {
        ReportSalesRankings(c.Caption,
                            core::TryStrToInt(core::Trim(features::TextArg(c, 1))).value_or(1));
    });
    features::RegisterFeatureProcedure(
        "ReportSalesByCustomerInvoice",
        [](features::FeatureCall& c) { ReportSalesByCustomerInvoice(c.Caption); });
}

} // namespace analysis
