// The accounts level netted and the monthly schedule, built from the level or the loaded table.
#include "analysis/trade/DebtLevelTables.h"

#include <map>

#include "platform/data/MemTable.h"

namespace analysis {

namespace {

// Leaves the difference on the larger side and zero on the other: 100 and 30 become 70 and 0, 30
// and 100 become 0 and 70. When either field is missing the row is left as it is. The table must
// already be in edit mode.
void NetPair(data::MemTable& t, const char* dt, const char* kt) {
    data::Field* d = t.FindField(dt);
    data::Field* k = t.FindField(kt);
    if (d == nullptr || k == nullptr)
        return;
    const double diff = d->AsFloat() - k->AsFloat();
    d->SetAsFloat(diff > 0 ? diff : 0);
    k->SetAsFloat(diff > 0 ? 0 : -diff);
}

// Used both to define the month columns and to find them again, so the two can't drift apart.
// November 2023 gives "M11_2023".
std::string MonthField(const std::pair<int, int>& my) {
    return "M" + std::to_string(my.first) + "_" + std::to_string(my.second);
}

} // namespace

// Works on a copy, so the level's own sums aren't changed. The result is positioned on its first
// row.
std::unique_ptr<data::MemTable> NetAccountsLevel(data::DataSet& level) {
    auto t = std::make_unique<data::MemTable>();
    t->CopyDataSet(level, true);
    for (t->First(); !t->Eof(); t->Next()) {
        t->Edit();
        NetPair(*t, "DtNach", "KtNach");
        NetPair(*t, "DtEnd", "KtEnd");
        t->Post();
    }
    t->First();
    return t;
}

// Days are ignored, only months count: 15.11.2023 to 03.02.2024 gives (11, 2023), (12, 2023), (1,
// 2024), (2, 2024). A start after the end gives an empty list.
std::vector<std::pair<int, int>> DebtMonths(core::DateTime from, core::DateTime to) {
    std::vector<std::pair<int, int>> out;
    const core::DateParts a = core::DecodeDate(from), b = core::DecodeDate(to);
    for (int y = a.year, m = a.month; y < b.year || (y == b.year && m <= b.month);) {
        out.emplace_back(m, y);
        if (++m > 12) {
            m = 1;
            ++y;
        }
    }
    return out;
}

// Walks the analysis table once and adds each row's remaining amount to one column of its
// counterparty. Moves the cursor of `analysis` and leaves it at the end; the returned table stands
// on its first row.
std::unique_ptr<data::MemTable> MonthlyDebtsTable(data::DataSet& analysis, core::DateTime from,
                                                  core::DateTime to, int vid) {
    const auto months = DebtMonths(from, to);
    auto t = std::make_unique<data::MemTable>();
    t->AddFieldDef("ID_Klient", data::FieldType::String, 20);
    t->AddFieldDef("Ime_Klient", data::FieldType::String, 50);
    t->AddFieldDef("NSum", data::FieldType::Float);
    for (const auto& my : months)
        t->AddFieldDef(MonthField(my), data::FieldType::Float);
    t->AddFieldDef("KSum", data::FieldType::Float);
    t->CreateDataSet();
    // The bounds are widened to whole months to match the columns: a period from 15.03 to 10.05
    // counts everything due from 01.03 to 31.05 in the months.
    const double first = core::StartOfMonth(from).value;
    const double last = core::EndOfMonth(to).value;
    // The closing amount is taken as credit minus debit below; the sign turns it round for
    // receivables, so what is still owed is positive for both kinds.
    const double sign = vid == 1 ? 1 : -1;
    // Remembers where each counterparty's row is, so the source rows may come in any order and
    // still end up in one row.
    std::map<std::string, data::MemTable::Bookmark> rows;
    for (analysis.First(); !analysis.Eof(); analysis.Next()) {
        if (analysis.FieldByName("Vid").AsInteger() != vid)
            continue;
        const std::string id = analysis.FieldByName("ID_Klient").AsString();
        if (auto it = rows.find(id); it != rows.end()) {
            t->GotoBookmark(it->second);
            t->Edit();
        } else {
            // The name comes from the counterparty's first row. NSum and KSum start at zero, while
            // the month columns stay null until an amount falls in them.
            t->Append();
            t->FieldByName("ID_Klient").SetAsString(id);
            t->FieldByName("Ime_Klient").SetAsString(analysis.FieldByName("Ime_Klient").AsString());
            t->FieldByName("NSum").SetAsFloat(0);
            t->FieldByName("KSum").SetAsFloat(0);
        }
        const double a =
            (analysis.FieldByName("KSKt").AsFloat() - analysis.FieldByName("KSDt").AsFloat()) *
            sign;
        const data::Field& due = analysis.FieldByName("SrokPl");
        data::Field* target = nullptr;
        if (due.IsNull() || due.AsDateTime().value < first)
            target = &t->FieldByName("NSum");
        else if (due.AsDateTime().value > last)
            target = &t->FieldByName("KSum");
        else {
            // The due date lies between the two bounds here, so DebtMonths has already supplied a
            // column for its month.
            const core::DateParts p = core::DecodeDate(due.AsDateTime());
            target = &t->FieldByName(MonthField({p.month, p.year}));
        }
        // A month column is null before its first amount, which is then stored as it is; later
        // ones are added.
        target->SetAsFloat(target->IsNull() ? a : target->AsFloat() + a);
        t->Post();
        rows[id] = t->GetBookmark();
    }
    t->First();
    return t;
}

} // namespace analysis
