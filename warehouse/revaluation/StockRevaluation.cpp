// The revaluation of the material inventories: the year-end stock per account, warehouse and
// material read on the server, the value changes of the new unit prices, and their records.
#include "warehouse/revaluation/StockRevaluation.h"

#include <cmath>
#include <map>
#include <memory>

#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "documents/LineEntry.h"
#include "ledger/StockAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;

// Reads the year-end stock into rows, computes from each row's new unit price how its book value
// changes, and turns the changes into posting records. Loading leaves Suma at 0, so a row yields
// no record until the caller fills in a new price. The caller also resolves one posting path per
// row and passes the paths in row order. The sign of the amount then decides which side the
// expense account takes. Zero is judged on the text the amount mask prints, so 0.004 counts as
// zero under "0.00".
bool IsZeroIn(const std::string& mask, double v) {
    return core::FormatFloat(mask, v) == core::FormatFloat(mask, 0.0);
}

// The part of a material's card the rows need: its group and the three posting schemes to choose
// from.
struct Card {
    std::string Group, Vari, Vari303, Vari304;
};

} // namespace

// A value of 120 for 10 units gives 12; the test for 0 avoids a division by zero.
double RevaluationPrice(const RevaluationRow& row) {
    return row.Amount == 0 ? 0 : row.Value / row.Amount;
}

// Positive when the new price is lower: 12 now and 10 new gives 2, 12 now and 15 new gives -3.
double RevaluationDifference(const RevaluationRow& row) {
    return row.Suma == 0 ? 0 : RevaluationPrice(row) - row.Suma;
}

double RevaluationAmount(const RevaluationRow& row, const std::string& amountMask) {
    if (row.Suma == 0)
        return 0;
    // The whole value is compared, not the rounded unit price. With Value 120 and Amount 10, a new
    // price of 10 gives 20 (a decrease) and 15 gives -30 (an increase).
    return common::RoundUpByMask(amountMask, row.Value - row.Suma * row.Amount);
}

bool LoadRevaluationRows(int year, const std::string& amountMask, std::vector<RevaluationRow>& rows,
                         const LoadProgress& progress) {
    // Emptied before the first read, so a refused account list leaves the caller no rows from an
    // earlier load.
    rows.clear();
    std::unique_ptr<data::MemTable> accounts;
    if (!common::ServerSqlTable("SELECT Smetka FROM DBKont.ForGroup30 ORDER BY Smetka", {}, 1,
                                accounts) ||
        !accounts)
        return false;
    std::map<std::string, Card> cards;
    // One material can stand in many accounts and warehouses, so its card is read once and kept
    // for the whole load. The returned pointer stays valid because later insertions into a
    // std::map do not move its elements. A card that is not found is not remembered and is asked
    // for again at its next row.
    const auto card = [&cards](const std::string& code) -> const Card* {
        auto it = cards.find(code);
        if (it == cards.end()) {
            std::unique_ptr<data::MemTable> row;
            if (!common::ServerSqlTable(
                    "SELECT Gr, Vari, Vari303, Vari304 FROM DBKart.Mat WHERE Id = :id",
                    {{"id", data::Value(code)}}, 1, row) ||
                !row || row->IsEmpty())
                return nullptr;
            row->First();
            it = cards
                     .emplace(code,
                              Card{le::FieldText(*row, "Gr"), le::FieldText(*row, "Vari"),
                                   le::FieldText(*row, "Vari303"), le::FieldText(*row, "Vari304")})
                     .first;
        }
        return &it->second;
    };
    if (progress.Accounts)
        progress.Accounts(accounts->RecordCount());
    for (accounts->First(); !accounts->Eof(); accounts->Next()) {
        // Reported ahead of the skips below, so that accounts without rows also move the progress
        // on.
        if (progress.Done)
            progress.Done();
        const std::string account = core::Trim(le::FieldText(*accounts, "Smetka"));
        if (account.empty())
            continue;
        ledger::StockAtDateQuery q;
        q.Subject = "M:" + account;
        q.Date = core::EncodeDate(year, 12, 31);
        q.WithNames = true;
        data::MemTable stock;
        if (!ledger::LoadStockAtDate(q, stock))
            continue;
        for (stock.First(); !stock.Eof(); stock.Next()) {
            RevaluationRow r;
            r.Smetka = account;
            r.Sklad = le::FieldText(stock, "An1");
            r.NoMat = le::FieldText(stock, "An2");
            r.Amount = stock.FieldByName("NalKol").AsFloat();
            r.Value = stock.FieldByName("NalSum").AsFloat();
            // Both must be zero to drop the row: a value left on a zero quantity stays in the
            // list.
            if (IsZeroIn(amountMask, r.Amount) && IsZeroIn(amountMask, r.Value))
                continue;
            // A material missing from the catalogue is left out.
            const Card* c = card(r.NoMat);
            if (c == nullptr)
                continue;
            r.MatName = le::FieldText(stock, "Text_Text");
            r.MatGrupa = c->Group;
            // Copy counts from 1, so "3031" gives "303" and takes Vari303; an account with a head
            // other than 303 or 304 takes Vari.
            const std::string head = core::Copy(account, 1, 3);
            r.Scheme = head == "303" ? c->Vari303 : head == "304" ? c->Vari304 : c->Vari;
            rows.push_back(std::move(r));
        }
    }
    return true;
}

std::vector<ledger::MonthPostingRecord>
RevaluationRecords(const std::vector<RevaluationRow>& rows, const PostingSide& expense,
                   const std::string& amountMask, const std::vector<PostingSide>& rowPaths) {
    std::vector<ledger::MonthPostingRecord> out;
    // rows and rowPaths belong together by index; a row beyond the end of the shorter list gives
    // no record.
    for (std::size_t i = 0; i < rows.size() && i < rowPaths.size(); ++i) {
        const double d = RevaluationAmount(rows[i], amountMask);
        if (d == 0)
            continue;
        ledger::MonthPostingRecord r;
        r.GroupInf = "1";
        // Counts the records made, not the rows: if just rows 1 and 3 change, they are numbered 1
        // and 2.
        r.NStat = static_cast<int>(out.size()) + 1;
        r.TextInf = "Преоценка по чл.25 от ЗС";
        r.TextGroup = "Първа статия";
        r.StopOp = "Преоценка";
        // A decrease of the value goes to the expense; an increase comes back from it.
        const PostingSide& dt = d > 0 ? expense : rowPaths[i];
        const PostingSide& kt = d > 0 ? rowPaths[i] : expense;
        r.SmDt = dt.Account;
        r.SmKt = kt.Account;
        for (int k = 0; k < 5; ++k) {
            r.DtAn[k] = dt.Levels[k];
            r.KtAn[k] = kt.Levels[k];
        }
        // The direction already lies in the choice of sides, so the sum is positive: d = -30
        // debits the row's path and credits the expense with 30.
        r.SumDt = r.SumKt = std::fabs(d);
        out.push_back(std::move(r));
    }
    return out;
}

} // namespace warehouse
