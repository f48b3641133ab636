// What the row posting dialogs send and read: the bank path of a statement row's bank account,
// the screen-document rows of the row's posting (7095 leva, 7096 currency) and the archive
// numbers the server wrote into the statement row.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/RowView.h"

namespace data {
class DataSet;
}

namespace bank {

// The statement row as the posting window handed it to the dialog, the texts as shown.
struct PostedRow {
    bool Currency = false;
    std::string Sum;      // the row's value (amount mask)
    std::string Side;     // "Dt" money received, "Kt" money paid out
    std::string BankName; // the bank's name
    std::string BankAcc;  // the bank account's identifier
    std::string DataIzv;  // the value date "dd.MM.yyyy"
    std::string Num;      // the statement number
    std::string Bank;     // the bank code
    std::string Valuta;   // the currency code (leva: the local currency's)
    std::string Red;      // the row number
    // Currency only: the currency's name, the rate and the row's amount in the currency.
    std::string ValutaName, Kurs, Kol;
};

// One correspondent line as the dialog's line table holds it.
struct CorrespondentLine {
    std::string Smetka; // account "/" An1 "/" ... "/" An5
    double Sum = 0, Kol = 0, KolVal = 0;
    std::string Text, Vari, MSmetka;
};

// The bank path of the row's bank account, or the refusal to show.
struct BankPathResult {
    std::optional<data::RowAccount> Path;
    std::string Refusal;
};

// Leva: the account of the bank account's BanksSm row (its Smetka when set) or setting
// (1, 709, 7091, 0); layout (k = 3) 0: bank code / bank account / branch; otherwise the
// account followed by the row's Num without codes, refused when the chart lacks it. Currency:
// setting (1, 709, 7092, 0) with bank / account / currency (layout 0) or currency / bank /
// account, the branch fourth. An empty account setting is refused with its warning.
BankPathResult ResolveBankPath(const PostedRow& row);

// Appends the head (No 1) and one row per line (No 2, 3, ...): the bank path on the side of
// the row, the line's path split at "/" on the other.
void AppendRowPostingRecords(const PostedRow& row, const data::RowAccount& bankPath,
                             const std::vector<CorrespondentLine>& lines,
                             const std::string& amountMask, const std::string& quantityMask,
                             data::DataSet& records);

// A number as the mask shows it, read back: what "Запис" compares.
double ShownByMask(const std::string& mask, double v);

// SAR1 and SAR2 of the statement row by its key; nullopt when the read failed or found no row.
std::optional<std::pair<std::int64_t, std::int64_t>> ReadRowArchiveNumbers(const PostedRow& row);

} // namespace bank
