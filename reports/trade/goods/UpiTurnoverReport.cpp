// The UPI turnover report: the account's analytic cut by article (and expense item) through the
// ledger's cut operation, completed with the articles of the settings' group, named, and printed.
#include "reports/trade/goods/UpiTurnoverReport.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/PeriodOrder.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/goods/TRazrezSprUpiF.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Turns one UpiQuery into a printed UPI report. The ask function fills the query from the session,
// the user's answers and the settings, and the print function passes it to the reader and hands
// the finished table to the form. The reader resolves the account's analytic levels first, since
// they name the columns of the cut, then gathers the amounts in a map keyed by article and expense
// code. The group's articles join that map before it is sorted and written out, so they are
// ordered together with those that moved. A null table means that a warning was already shown and
// nothing is to be printed.
struct UpiLine {
    std::string Mat, Razh, AltKod = "0";
    double NachK = 0, PrK = 0, RazK = 0, EndK = 0, NachSt = 0, PrSt = 0, RazSt = 0, EndSt = 0;
};

// A column that is absent and one that is null both count as 0, so the balances can be subtracted
// without testing each side first.
double UpiField(data::DataSet& row, const std::string& name) {
    const data::Field* f = row.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

void UpiWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// The analytic levels of the warehouse and the article of a stock account; false when the
// account is not described.
bool StockLevels(const std::string& account, int& warehouse, int& article) {
    // An account with no row in ForGroup30 ends in false with both levels untouched. A level that
    // is not a number becomes 0. Only the article level must lie in 1..5; the warehouse level may
    // be 0, and the caller then sets no warehouse code.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Sklad, Mat FROM DBKont.ForGroup30 WHERE Smetka = :s",
                                {{"s", account}}, 1, rows) ||
        !rows)
        return false;
    rows->Open();
    rows->First();
    if (rows->Eof())
        return false;
    warehouse = core::TryStrToInt(core::Trim(rows->Fields(0).AsString())).value_or(0);
    article = core::TryStrToInt(core::Trim(rows->Fields(1).AsString())).value_or(0);
    return article >= 1 && article <= 5;
}

} // namespace

std::unique_ptr<data::MemTable> ReadUpiTurnover(const UpiQuery& q) {
    const std::string account = core::Trim(q.Account);
    int warehouseLevel = 0, itemLevel = 0;
    if (account.empty() || !StockLevels(account, warehouseLevel, itemLevel)) {
        UpiWarning("Сметка \"" + account + "\" не е описана като складова сметка!");
        return nullptr;
    }
    // A level outside 1..5 means articles only. PrintUpiTurnover repeats this test for SetRows, so
    // the two must change together or the form would group rows that carry no expense items.
    const bool byExpense = q.ExpenseLevel >= 1 && q.ExpenseLevel <= 5;
    // With equal levels both cut columns would have the same name, and every article would be its
    // own expense item.
    if (byExpense && q.ExpenseLevel == itemLevel) {
        UpiWarning("Нивото на разходите съвпада с нивото на артикулите!");
        return nullptr;
    }
    // The cut names the analytic columns to group by, while codes holds the filter for each level
    // at index level - 1. With article level 3, expense level 1 and warehouse level 2, the cut is
    // An3, An1 and codes[1] holds the warehouse.
    std::array<std::string, 5> cut, codes;
    cut[0] = "An" + std::to_string(itemLevel);
    if (byExpense)
        cut[1] = "An" + std::to_string(q.ExpenseLevel);
    if (warehouseLevel >= 1 && warehouseLevel <= 5)
        codes[static_cast<std::size_t>(warehouseLevel - 1)] = core::Trim(q.Warehouse);

    std::map<std::pair<std::string, std::string>, UpiLine> lines;
    std::unique_ptr<data::Stream> head, body;
    std::string headIdx, bodyIdx;
    std::int64_t hSize = 0, bSize = 0, hIdx = 0, bIdx = 0;
    bool ok = false;
    // Only a core::Error becomes a warning and a null result; an exception of another type passes
    // on to the caller.
    try {
        ok = common::ConnectedServer().RazrezAN(
            q.Year, q.MonthFrom, account, cut[0], cut[1], cut[2], cut[3], cut[4], codes[0],
            codes[1], codes[2], codes[3], codes[4], 3, 1, 1, head, body, headIdx, bodyIdx, hSize,
            bSize, hIdx, bIdx, true, q.MonthTo);
    } catch (const core::Error& e) {
        UpiWarning(e.what());
        return nullptr;
    }
    std::unique_ptr<data::MemTable> rows;
    if (ok && data::StreamToClientDataSet(body, rows, bSize, bIdx, true) && rows) {
        // Each row of the cut becomes one line. Its codes are trimmed because they serve as the
        // map key and are compared below with the trimmed codes of the group.
        for (rows->First(); !rows->Eof(); rows->Next()) {
            UpiLine l;
            l.Mat = core::Trim(rows->FieldByName(cut[0]).AsString());
            if (byExpense)
                l.Razh = core::Trim(rows->FieldByName(cut[1]).AsString());
            // A balance is the debit side less the credit side: 500 in DtM1 and 120 in KtM1 open
            // at 380, and a larger credit gives a negative figure. Receipts are the debit turnover
            // alone and issues the credit turnover alone.
            l.NachK = UpiField(*rows, "DtM1") - UpiField(*rows, "KtM1");
            l.PrK = UpiField(*rows, "DtM2");
            l.RazK = UpiField(*rows, "KtM2");
            l.EndK = UpiField(*rows, "DtM4") - UpiField(*rows, "KtM4");
            l.NachSt = UpiField(*rows, "DtM1St") - UpiField(*rows, "KtM1St");
            l.PrSt = UpiField(*rows, "DtM2St");
            l.RazSt = UpiField(*rows, "KtM2St");
            l.EndSt = UpiField(*rows, "DtM4St") - UpiField(*rows, "KtM4St");
            // Without expense items Razh is empty, so the key is the article alone. A second row
            // with the same key would replace the first, not add to it.
            lines[{l.Mat, l.Razh}] = l;
        }
    }

    // The articles of the group: listed with zeros when they did not move, with their
    // alternative number on every line of theirs.
    if (!core::Trim(q.Group).empty()) {
        std::unique_ptr<data::MemTable> group;
        if (common::ServerSqlTable("SELECT Id, AltNum FROM DBKart.Mat WHERE Gr = :g",
                                   {{"g", core::Trim(q.Group)}}, 1, group) &&
            group) {
            group->Open();
            for (group->First(); !group->Eof(); group->Next()) {
                const std::string id = core::Trim(group->Fields(0).AsString());
                std::string alt = core::Trim(group->Fields(1).AsString());
                if (alt.empty())
                    alt = "0";
                bool found = false;
                // An article may have several lines, one per expense item, so the loop goes on
                // after a match and sets the number on each of them.
                for (auto& [key, l] : lines)
                    if (key.first == id) {
                        l.AltKod = alt;
                        found = true;
                    }
                // The new line has an empty expense code and zero amounts. It is inserted after
                // the search has ended, and if the same Id comes again it is found and not added
                // twice.
                if (!found) {
                    UpiLine l;
                    l.Mat = id;
                    l.AltKod = alt;
                    lines[{id, ""}] = l;
                }
            }
        }
    }

    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"kod", "Mat", "AltKod", "Razh"})
        t->AddFieldDef(f, data::FieldType::String, 30);
    for (const char* f : {"ImeMat", "ImeRazh"})
        t->AddFieldDef(f, data::FieldType::String, 120);
    for (const char* f : {"NachSt", "PrSt", "RazSt", "EndSt", "NachK", "PrK", "RazK", "EndK"})
        t->AddFieldDef(f, data::FieldType::Float);
    t->CreateDataSet();
    // The pointers refer to values inside the map, which is not changed from here on, so they stay
    // valid until the table is filled.
    std::vector<const UpiLine*> order;
    for (const auto& [key, l] : lines)
        order.push_back(&l);
    const auto sortKey = [&](const UpiLine* l) { return q.SortByAltCode ? l->AltKod : l->Mat; };
    // Codes compare as text, so "10" comes before "9". Articles sharing an alternative code, such
    // as the default "0", are then ordered by Mat, which keeps the expense lines of one article
    // next to each other for the form's groups. The keys are copied into locals because std::tie
    // needs named objects.
    std::stable_sort(order.begin(), order.end(), [&](const UpiLine* a, const UpiLine* b) {
        const std::string ka = sortKey(a), kb = sortKey(b);
        return std::tie(ka, a->Mat, a->Razh) < std::tie(kb, b->Mat, b->Razh);
    });
    std::map<std::string, std::string> matNames, expenseNames;
    // Looks up each distinct code once and keeps the result, an empty name included. Articles and
    // expense items need separate caches because the same code can stand for different things at
    // the two levels.
    const auto nameOf = [&](std::map<std::string, std::string>& cache, int level,
                            const std::string& code) {
        auto it = cache.find(code);
        if (it == cache.end()) {
            std::string name;
            if (!code.empty())
                common::GetAnalyticText(account, level, code, 0, "", name);
            it = cache.emplace(code, core::Trim(name)).first;
        }
        return it->second;
    };
    // The values are given by position and must follow the order of the field definitions above:
    // four codes, two names, then the eight numbers.
    for (const UpiLine* l : order)
        t->AppendRecord({sortKey(l), l->Mat, l->AltKod, l->Razh,
                         nameOf(matNames, itemLevel, l->Mat),
                         byExpense ? nameOf(expenseNames, q.ExpenseLevel, l->Razh) : "", l->NachSt,
                         l->PrSt, l->RazSt, l->EndSt, l->NachK, l->PrK, l->RazK, l->EndK});
    t->First();
    return t;
}

// Returns false only when the reader gave no table; a table without rows is still previewed. The
// captions and rows must be set before Preview is called.
bool PrintUpiTurnover(const UpiQuery& q) {
    const auto rows = ReadUpiTurnover(q);
    if (!rows)
        return false;
    auto f = ui::MakeForm<TRazrezSprUpiF>();
    f->GodL.SetCaption(std::to_string(q.Year));
    f->MesL.SetCaption(std::to_string(q.MonthFrom));
    f->MesR.SetCaption(std::to_string(q.MonthTo));
    f->SetRows(*rows, q.ExpenseLevel >= 1 && q.ExpenseLevel <= 5);
    f->R833.Preview();
    return true;
}

void ReportUpiTurnover() {
    using reporting::kStepOk;
    UpiQuery q;
    const auto& s = common::CurrentSession();
    q.Year = s.WorkYear > 0 ? s.WorkYear : core::DecodeDate(core::Date()).year;
    // A work month outside 1..12, such as 0, is replaced by the current month, and both ends of
    // the range start from the same month.
    q.MonthFrom = q.MonthTo =
        s.WorkMonth >= 1 && s.WorkMonth <= 12 ? s.WorkMonth : core::DecodeDate(core::Date()).month;
    reporting::ReportInfoOpen("Справка УПИ");
    // Every way out of the questions must go through this, or the information window would stay
    // open.
    const auto end = [] { reporting::ReportInfoClose(); };
    if (reporting::AskYearStep(q.Year, false) != kStepOk)
        return end();
    reporting::ReportInfoAdd("Година", std::to_string(q.Year));
    // Both months are asked again until their order is accepted, starting from the values last
    // entered. Leaving either question ends the report.
    for (;;) {
        if (reporting::AskMonthFromStep(q.MonthFrom, false) != kStepOk ||
            reporting::AskMonthToStep(q.MonthTo, false) != kStepOk)
            return end();
        if (common::CheckMonthOrder(q.MonthFrom, q.MonthTo))
            break;
    }
    reporting::ReportInfoAdd("От месец", std::to_string(q.MonthFrom));
    reporting::ReportInfoAdd("До месец", std::to_string(q.MonthTo));
    // The last argument selects the setting: 1 the account, 2 the expense level, 3 the group, 4
    // the warehouse.
    q.Account = core::Trim(common::GetNastrLocal(3, 330, 3382, 1));
    q.Warehouse = core::Trim(common::GetNastrLocal(3, 330, 3382, 4));
    q.Group = core::Trim(common::GetNastrLocal(3, 330, 3382, 3));
    int kind = 0, sort = 0;
    reporting::AskTwoOptions("Вид справка", "Само УПИ", "по разходи", kind);
    reporting::AskTwoOptions("Сортиране по:", "Алтернативен код", "Код на стоката", sort);
    // The expense level is read only for the second kind. A setting that is empty or not a number
    // gives 0, which prints articles only.
    if (kind == 2)
        q.ExpenseLevel =
            core::TryStrToInt(core::Trim(common::GetNastrLocal(3, 330, 3382, 2))).value_or(0);
    q.SortByAltCode = sort == 1;
    end();
    PrintUpiTurnover(q);
}

} // namespace trade
