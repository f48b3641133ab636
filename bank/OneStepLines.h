// The lines table of a bank statement entered in one step, as its window changes it: entries
// taken over from the row dialog, read back for a correction, and the day's totals.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/RowView.h"

namespace data {
class DataSet;
}

namespace bank {

// A line of the row dialog: the counter-account in Dt, the bank side in Kt, quantities already
// in posting orientation.
struct DialogLine {
    data::RowAccount Dt, Kt;
    double Stoin = 0, KolDT = 0, KolKT = 0;
    std::string Text;
};

// What the take-over writes besides the dialog's lines.
struct TakeOverContext {
    bool Currency = false;
    std::string Number;
    core::DateTime Date{};
    std::string Valuta, Kurs; // currency only: the currency code and the rate as shown
    // Whether the chart keeps quantities on the account (MS_KolYN).
    std::function<bool(const std::string& account)> KeepsQuantity;
    // The analytic levels the account shows (MS_Levels); codes past them are cleared.
    std::function<int(const std::string& account)> Levels;
};

// The largest entry number of the table plus one (1 for an empty table).
int NextEntryNumber(data::DataSet& lines);

// Appends the dialog's lines as entry `red` of kind 100 (receipt: the bank side moved to the
// debit) or 200 (payment); the table stays on the last line.
void TakeOverEntry(data::DataSet& lines, int kind, int red, std::vector<DialogLine> dialog,
                   const TakeOverContext& ctx);

// The lines of entry `red` as the dialog shows them (a receipt's sides swapped back).
std::vector<DialogLine> EntryLines(data::DataSet& lines, int red);

// Deletes the lines of entry `red`.
void DeleteEntry(data::DataSet& lines, int red);

// The day's figures in ten-thousandths: receipts and payments for the day are the lines' sums
// (leva: Stoin, Stoin2; currency: Prih, Razh) plus the day's posted turnover; the new balance
// is the old one plus receipts less payments.
struct DayTotals {
    std::int64_t Prihod = 0, Razhod = 0; // the lines' own sums
    std::int64_t Receipts = 0, Payments = 0, NewSaldo = 0;
};
DayTotals ComputeDayTotals(data::DataSet& lines, bool currency, double oldSaldo, double sdt,
                           double skt);

// The bank path whose balance the window shows: the account and, for levels 1..5, "/" and the
// level's code, levels above nivoZaSaldo left empty (all when it is not 1..5), then one more "/".
std::string BalancePath(const std::string& account, const std::array<std::string, 5>& codes,
                        int nivoZaSaldo);

} // namespace bank
