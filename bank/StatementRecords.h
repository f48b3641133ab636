// What the statement entry windows send and read: the screen-document rows of a statement in
// leva (7091) or currency (7092), and the server's statement tables read with bound values.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace bank {

// One row of the statement grid: the debit column is money paid out. A column the row does not
// use is 0 and goes out empty.
struct StatementLine {
    std::string Text;
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
    std::string Dt_Kt; // "D" or "K"
};

// A statement as the window holds it: dates "dd.MM.yyyy", the rate as shown in its field, the
// two off-balance accounts of the settings and the branch ("" when the branch setting is off).
struct StatementEntry {
    bool Currency = false;
    std::string Bank, BankAcc, DataIzv, DataPosl, Num;
    std::string Valuta; // leva: the local currency code
    std::string Kurs;   // currency only
    std::string SmetkaZbanka, SmetkaZobsta, Branch;
    std::vector<StatementLine> Lines;
};

// Appends the header (No 1) and one row per line in grid order (No 2, 3, ...).
void AppendStatementRecords(const StatementEntry& s, data::DataSet& records);

// A stored statement in the account's list: its value date ("dd.MM.yyyy") and number.
struct StatementListItem {
    std::string DataIzv, Num;
};
// The statements of a bank account by value date (currency: and currency) and number, only
// those of `year` when given; nullopt when the server refused the read.
std::optional<std::vector<StatementListItem>>
ReadStatementList(bool currency, const std::string& bank, const std::string& bankAcc,
                  std::optional<int> year = std::nullopt);

// Whether the statement number is used for the account in the year; nullopt when the read
// failed.
std::optional<bool> StatementNumberUsed(bool currency, const std::string& bank,
                                        const std::string& bankAcc, const std::string& num,
                                        int year);

// A stored statement read back for showing: its header (value date, previous date, currency and
// rate) and its rows with the stored side turned back into the statement's column.
// A stored row also has its number, its mark ("Ц" once posted) and its posting's archive
// numbers.
struct StoredLine : StatementLine {
    int Red = 0;
    std::string Done;
    std::int64_t Sar1 = 0, Sar2 = 0;
};
struct StoredStatement {
    bool HeaderFound = false;
    std::string DataIzv, DataPosl, WidValuta;
    double ValKurs = 0;
    std::vector<StoredLine> Lines;
};
std::optional<StoredStatement> ReadStoredStatement(bool currency, const std::string& bank,
                                                   const std::string& bankAcc, int year,
                                                   const std::string& num);

} // namespace bank
