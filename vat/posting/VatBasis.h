// The VAT bases of the two ledgers: how an entry "basis#base#VAT" adds to the amount columns of
// a ledger row, the sums of the statutory ledger, the leva amounts of an entry of a document in
// another currency, and the VAT row record as the row dialogs hand it to the document.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"
#include "vat/posting/VatLedgerColumns.h"

namespace data {
class Session;
}

namespace vat {

// The amount columns of one ledger row (positions 14 to 37) and the code of column 8a.
struct LedgerAmounts {
    std::array<double, kLastPurchaseAmount - kFirstSalesAmount + 1> Values{};
    std::string Dost163a;

    double& operator[](LedgerColumn c) {
        return Values[static_cast<std::size_t>(c - kFirstSalesAmount)];
    }
    double operator[](LedgerColumn c) const {
        return Values[static_cast<std::size_t>(c - kFirstSalesAmount)];
    }
};

// An amount rounded to `decimals` (0 to 4), half away from zero, as the ledgers keep amounts.
double RoundAmount(double x, int decimals);

// One entry of a record: the basis code, the tax base and the VAT.
struct BasisEntry {
    std::string Code;
    double Base = 0;
    double Vat = 0;
};

// "basis#base#VAT" read with the tolerant amount reader; nullopt when it is not three parts or
// an amount is no number. An empty basis (lines without one) is kept: it adds to no column.
std::optional<BasisEntry> ParseBasisEntry(std::string_view line);

// Adds the entry to the columns its basis names in the ledger (kSalesLedger or
// kPurchaseLedger); codes 21 and 22 of the sales ledger also set column 8a ("01", "02"), code 13
// (a firm not registered for VAT) goes to no column. False, and nothing changed, for a code the
// ledger's table does not hold.
bool ApplyBasisEntry(LedgerAmounts& row, int ledger, const BasisEntry& entry);

// The totals of a sales row by the statutory ledger: ObDanOsn the bases of columns 11, 13, 14
// and 17, ObDDS the VAT of columns 12, 15, 16 and 18.
void SetSalesTotals(LedgerAmounts& row);

// The VAT of a row: ObDDS of a sales row, Dost_DDS20 + Dost_DDSCh of a purchase row.
double RowVat(const LedgerAmounts& row, int ledger);

// The percentage of an entry: the rate of its basis in the ledger's basis table (DDSOsnovanie,
// DDSPokupki_Osnovanie) when that rate gives the entry's VAT, else the entry's own VAT over its
// base (to two decimals).
double EntryPercent(data::Session& db, int ledger, const BasisEntry& entry);

// An entry of a document in another currency, in leva: the base converted at the rate and
// rounded to `decimals`, then the percentage applied to that leva base and the VAT rounded. At
// rate 1 (or none) the amounts are only rounded.
BasisEntry LevaEntry(const BasisEntry& entry, double percent, double rate, int decimals);

// The data of the VAT row record, as the row dialogs collect it.
struct VatRowInput {
    std::string SchDate;      // "dd.mm.yyyy"
    std::string Regime = "0"; // the older dialog: the economic operation's code
    std::string Operation;
    std::string DocKind, NDoc;
    std::string DocDate; // "dd.mm.yyyy"
    int Period = 0;
    std::string Ledger = "1"; // "1" sales, "2" purchases; the older dialog: the deal's kind
    std::string Deal = "1";   // the older dialog: the deal's code
    std::string CustId, CustName, CustAddr, CustVatNo;
    double Base = 0, Vat = 0, Total = 0;
    double Excise = 0;                // the older dialog only
    std::vector<std::string> Entries; // "basis#base#VAT", the current dialog only
};

// The record's lines in their order: amounts in their shortest decimal form, fourteen "0" lines
// after the empty one, then the entries.
std::vector<std::string> BuildVatRowRecord(const VatRowInput& in);

// The first value of a read of alias.table, a table some stores lack: null when the store has no
// such table. Other errors of the read are thrown.
data::Value ReadIfTablePresent(data::Session& db, const std::string& alias,
                               const std::string& table, const std::string& sql,
                               const std::vector<data::Value>& params);

} // namespace vat
