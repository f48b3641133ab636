// The spreadsheet's monthly postings read row by row: the accounts kept from the row before when
// a row gives none, the checks in the order the user sees their messages.
#include "exchange/conversion/SheetMonthPostings.h"

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace exchange {

namespace sheet_month_postings {

// Turns a range of grid rows into posting records and stops at the first row that fails.
// SheetMonthRows makes one RowReader for the whole run and asks it for the debit side and then the
// credit side of a row. The accounts, the operation text and the group live outside the row loop,
// so a later row can inherit them. The grid and the chart of accounts are reached only through the
// two functions passed in. A problem found in a row comes back as text in Failure, which the
// caller must look at before using Rows.
constexpr const char* kWarning = "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНа ред №";
constexpr const char* kTextInf = "Импортирани от файл";

std::string RowStart(int row) {
    return kWarning + std::to_string(row);
}

// Callers pass trimmed text, so a space counts here only when it stands inside the account or
// level.
bool HasControlCharacter(const std::string& text) {
    return text.find_first_of(" /;,") != std::string::npos;
}

// One side of a posting as the row gives it.
struct Side {
    std::string Account;
    std::string An[5];
    double Kol = 0, Sum = 0;
};

// Meanings of one side: account, five levels, quantity, value.
struct SideMeanings {
    // These are positions in SheetMonthMeanings; the five levels follow FirstLevel without a gap,
    // so reordering that list means changing kDebit and kCredit too.
    int Account, FirstLevel, Kol, Sum;
    const char* Name; // "дебит" / "кредит"
    const char* AccountText;
};
constexpr SideMeanings kDebit{1, 2, 7, 8, "дебит", " е открита невалидна сметка в дебита ("};
constexpr SideMeanings kCredit{9, 10, 15, 16, "кредит", " е открита невалидна сметка в кредита ("};

// Keeps references to the head and both functions, so they must outlive the reader; SheetMonthRows
// uses it only within its own call.
class RowReader {
public:
    RowReader(const SheetMonthHead& head, const std::function<std::string(int, int)>& cell,
              const std::function<bool(const std::string&)>& inChart)
        : head_(head), cell_(cell), inChart_(inChart) {}

    // The side of the row; the failure message when it fails.
    std::optional<std::string> ReadSide(int row, const SideMeanings& m, const std::string& def,
                                        Side& side, std::string& account) {
        // The row's own account wins, then the head's default, and only when both are blank does
        // the account of an earlier row stay. With a default of 501, a row giving 601 followed by
        // a blank one yields 601 and then 501; without a default it yields 601 twice.
        const std::string a = core::Trim(cell_(m.Account, row));
        if (!a.empty())
            account = a;
        else if (!core::Trim(def).empty())
            account = core::Trim(def);
        side.Account = account;
        for (int k = 0; k < 5; ++k) {
            const std::string level = core::Trim(cell_(m.FirstLevel + k, row));
            side.An[k] = level.empty() ? "0" : level;
        }
        // Quantity comes before value, so its message is the one shown when both are bad. Only the
        // value goes through the amount mask; the quantity is kept as parsed.
        for (const auto& [meaning, value, round] :
             {std::tuple{m.Kol, &side.Kol, false}, std::tuple{m.Sum, &side.Sum, true}}) {
            const std::string text = core::Trim(cell_(meaning, row));
            // A blank cell leaves the 0 that Side starts with and is no error.
            if (text.empty())
                continue;
            const double v = core::ParseAmount(text);
            if (v == core::kNotANumber || !std::isfinite(v))
                return RowStart(row) + " е открита невалидна стойност в колона \"" +
                       SheetMonthMeanings()[static_cast<std::size_t>(meaning)] + "\" (" + text +
                       ")!!!\r\nМоля, коригирайте статията преди да продължите.";
            *value = round ? common::RoundUpByMask(head_.AmountMask, v) : v;
        }
        // The account is checked even when the row has no amounts, because the caller skips empty
        // rows only after both sides have been read.
        if (!Known(side.Account))
            return RowStart(row) + m.AccountText + side.Account + ")!!!\r\nНяма сметка " +
                   side.Account +
                   " в сметкоплана\r\nМоля, коригирайте статията преди да "
                   "продължите.";
        bool control = HasControlCharacter(side.Account);
        // The path is built for the message alone: account 501 with a first level of 12 and no
        // others gives 501/12/0/0/0/0.
        std::string path = side.Account;
        for (const std::string& level : side.An) {
            control = control || HasControlCharacter(level);
            path += "/" + level;
        }
        if (control)
            return RowStart(row) + " са открити контролни символи в аналитините нива (" + m.Name +
                   ")???\r\n" + path + "\r\nМоля, отстранете ги преди да продължите.";
        return std::nullopt;
    }

private:
    // The answer is remembered for both known and unknown accounts, so a run asks the chart once
    // for each distinct account. An empty account is refused without asking.
    bool Known(const std::string& account) {
        if (account.empty())
            return false;
        if (const auto it = known_.find(account); it != known_.end())
            return it->second;
        return known_[account] = inChart_(account);
    }

    const SheetMonthHead& head_;
    const std::function<std::string(int, int)>& cell_;
    const std::function<bool(const std::string&)>& inChart_;
    std::map<std::string, bool> known_;
};

// Fills a zero from the other side: 5 and 0 become 5 and 5, while 5 and 7 stay as they are and are
// left to the caller's check.
void Equalise(double& a, double& b) {
    if (a == 0 && b != 0)
        a = b;
    else if (b == 0 && a != 0)
        b = a;
}

// Text that is no integer, blank text and 0 all give group 1.
std::string GroupOf(const std::string& text) {
    const auto n = core::TryStrToInt(core::Trim(text));
    return n && *n != 0 ? std::to_string(*n) : std::string("1");
}

} // namespace sheet_month_postings

using namespace sheet_month_postings;

// The order is part of the contract: kDebit, kCredit, kSheetOperationText and kSheetGroup all
// index into it. The list is built at the first call and the reference stays good until the
// program ends.
const std::vector<std::string>& SheetMonthMeanings() {
    static const std::vector<std::string> meanings = {
        "Не се импортира", "Сметка дебит",   "Дт. Ан. ниво 1",
        "Дт. Ан. ниво 2",  "Дт. Ан. ниво 3", "Дт. Ан. ниво 4",
        "Дт. Ан. ниво 5",  "Дт. Кол-во ",    "Дт. Стойност",
        "Сметка кредит",   "Кт. Ан. ниво 1", "Кт. Ан. ниво 2",
        "Кт. Ан. ниво 3",  "Кт. Ан. ниво 4", "Кт. Ан. ниво 5",
        "Кт. Кол-во ",     "Кт. Стойност",   "Стопанска операция (пояснителен текст)",
        "Група статии"};
    return meanings;
}

SheetMonthResult SheetMonthRows(const SheetMonthHead& head, int firstRow, int lastRow,
                                const std::function<std::string(int, int)>& Cell,
                                const std::function<bool(const std::string&)>& InChart) {
    SheetMonthResult out;
    RowReader reader(head, Cell, InChart);
    // Carried from row to row. They are updated before the test for empty amounts, so a row that
    // holds only a text or a group still passes it on to the rows below.
    std::string debitAccount, creditAccount, operation, group;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Counts the rows kept, not the grid rows read, so rows without amounts do not use up the
        // limit.
        if (static_cast<int>(out.Rows.size()) >= kMaxMonthRows) {
            out.Failure = RowStart(row) + ": повече от " + std::to_string(kMaxMonthRows) +
                          " статии за месеца!";
            return out;
        }
        // Made anew for each row, so amounts and levels are not inherited; only the account is.
        Side dt, kt;
        if (auto failed = reader.ReadSide(row, kDebit, head.SmDt, dt, debitAccount)) {
            out.Failure = *failed;
            return out;
        }
        if (auto failed = reader.ReadSide(row, kCredit, head.SmKt, kt, creditAccount)) {
            out.Failure = *failed;
            return out;
        }
        // Trimming serves only the test for blank; the text itself is kept with its spaces.
        if (const std::string t = Cell(kSheetOperationText, row); !core::Trim(t).empty())
            operation = t;
        if (const std::string g = Cell(kSheetGroup, row); !core::Trim(g).empty())
            group = g;
        // Must come before the two checks below: a debit of 100 with a blank credit becomes 100 on
        // both sides and passes, but without equalising it is refused as 100 against 0.
        if (head.Akolst) {
            Equalise(dt.Kol, kt.Kol);
            Equalise(dt.Sum, kt.Sum);
        }
        // A row with a quantity and no values is kept, since its two sums are equal at 0.
        if (dt.Kol == 0 && dt.Sum == 0 && kt.Kol == 0 && kt.Sum == 0)
            continue;
        // The exact comparison works because both sums went through the same parsing and the same
        // mask. Quantities may differ between the sides.
        if (dt.Sum != kt.Sum) {
            out.Failure = RowStart(row) +
                          " е открито неравнение м/у сумите по дебита и кредита!!!\r\nМоля, "
                          "отстранете грешката за да продължите.";
            return out;
        }
        MonthRow r;
        r.Line = row;
        r.Godina = head.Godina;
        r.Mesec = head.Mesec;
        r.NInf = core::Trim(head.NInf);
        auto& x = r.Record;
        x.GroupInf = GroupOf(group);
        x.NStat = static_cast<int>(out.Rows.size());
        x.TextInf = kTextInf;
        x.TextGroup = " ";
        x.StopOp = operation;
        x.SmDt = dt.Account;
        x.SmKt = kt.Account;
        for (int k = 0; k < 5; ++k) {
            x.DtAn[k] = dt.An[k];
            x.KtAn[k] = kt.An[k];
        }
        x.KolDt = dt.Kol;
        x.SumDt = dt.Sum;
        x.KolKt = kt.Kol;
        x.SumKt = kt.Sum;
        out.Rows.push_back(std::move(r));
    }
    return out;
}

} // namespace exchange
