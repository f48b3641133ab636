// The blocks of the cost corrections: the ledger lines of a month, their copy into the monthly
// posting records (MesO) as they are or with the sides swapped, the sum of MesO over one path,
// the average prices of stock by warehouse and product, and a group of MesO rounded with its
// total kept. The writing blocks run inside the caller's transaction.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace production {

struct PostingLineFilter {
    int Year = 0, Month = 0;
    std::string Account;
    std::string KorSmPrefix;  // the corresponding account starts with it; empty: any
    bool AccountLike = false; // Account is a LIKE pattern
};

// A narrower read of the same lines, each part left out when unset: the documents' types (NED),
// the first level of the corresponding account as the store compares it, no credit amount.
struct PostingLineNarrowing {
    std::vector<int> Documents;
    std::string KorAn1;
    bool NoCredit = false;
};

// One line of the ledger (S_MST_A or S_MST_D).
struct LedgerLine {
    int Year = 0, Month = 0;
    std::string Smetka;
    std::array<std::string, 5> An;
    std::string KorSm;
    std::array<std::string, 5> KorAn;
    double KolDt = 0, SumDt = 0, KolKt = 0, SumKt = 0;
    std::int64_t Sar1 = 0, Sar2 = 0, Sarn = 0, No = 0;
    std::string TextSt;
    int Ned = 0, BelStorno = 0;
};

// The distinct lines of the archive and then of the daily array, each in account, path and line
// order.
std::vector<LedgerLine> SelectPostingLines(data::Session& db, const PostingLineFilter& filter);
// The same, keeping only the lines `keep` takes, as they are read.
std::vector<LedgerLine> SelectPostingLines(data::Session& db, const PostingLineFilter& filter,
                                           const std::function<bool(const LedgerLine&)>& keep);

// The same lines handed to `each` as they are read, one line object reused for all, none kept.
void ForEachPostingLine(data::Session& db, const PostingLineFilter& filter,
                        const PostingLineNarrowing& narrowing,
                        const std::function<void(const LedgerLine&)>& each);

// Where copied lines go in MesO.
struct MesoGroup {
    std::string NInf, GroupInf, TextInf, TextGroup;
};

// Lines copied into a MesO group one by one as they come, numbered as CopyPostingsToMeso
// numbers them; nothing stays written unless Finish is called. Throws as CopyPostingsToMeso.
class MesoCopy {
public:
    MesoCopy(data::Session& db, const MesoGroup& group, bool reversed);
    // The rows of the month written rounded as RoundMesoGroup rounds them, the difference of
    // the total put on the largest at Finish: a group that held no rows of the month before
    // ends as RoundMesoGroup would leave it after the plain copy.
    MesoCopy(data::Session& db, const MesoGroup& group, bool reversed, int year, int month,
             int decimals);
    ~MesoCopy();
    MesoCopy(const MesoCopy&) = delete;
    MesoCopy& operator=(const MesoCopy&) = delete;
    void Add(const LedgerLine& line);
    // The line with both amounts `correction` and its quantities 0.
    void AddCorrection(const LedgerLine& line, double correction);
    void Finish();

private:
    void Write(const LedgerLine& line, double kolDt, double sumDt, double kolKt, double sumKt);
    struct State;
    std::unique_ptr<State> s_;
};

// Each line as a MesO row of the group numbered by the smallest free NStat from 1. Throws
// core::Error with the database's message and the copy rolled back.
void CopyPostingsToMeso(data::Session& db, const std::vector<LedgerLine>& lines,
                        const MesoGroup& group);
// The same with the sides swapped (the corresponding account on the debit), numbered on from the
// group's first free NStat.
void CopyPostingsToMesoReversed(data::Session& db, const std::vector<LedgerLine>& lines,
                                const MesoGroup& group);

// The sum of SumDt (debit) or SumKt of the MesO rows of the month and information whose debit
// (credit) side is the account and the five analytic codes.
double SumMesoForPath(data::Session& db, int year, int month, const std::string& nInf, bool debit,
                      const std::string& account, const std::array<std::string, 5>& an);

// The average price of one warehouse and product over the month.
struct AveragePrice {
    std::string SkladID, IzdelieID;
    double KolNM = 0, StojnNM = 0, KolDt = 0, StojnDt = 0, EdCena = 0;
};

// The warehouses (An1) and products (An2) of the stock accounts with branch An3 (any branch and
// paths without one when `branch` is empty) that moved in month M of year Y, each with its
// opening quantity and value, the month's debits plus the MesO debits of the path under
// information `mesoInf`, and EdCena = (StojnNM + StojnDt) / (KolNM + KolDt) when both are not 0
// (else 0), summed over the accounts. Throws core::Error
// "Грешка при средните цени на <account>: <why>".
std::vector<AveragePrice> BuildAveragePricesForAccounts(data::Session& db, int year, int month,
                                                        const std::vector<std::string>& accounts,
                                                        const std::string& branch,
                                                        const std::string& mesoInf);
std::vector<AveragePrice> BuildAveragePrices(data::Session& db, int year, int month,
                                             const std::string& account, const std::string& branch,
                                             const std::string& mesoInf);

// SumDt and SumKt of the MesO rows of the group rounded half away from zero to `decimals`; for
// each column the exact total rounded the same way, the difference put on the row of the largest
// absolute amount (the first by NStat on a tie).
void RoundMesoGroup(data::Session& db, int year, int month, const std::string& nInf,
                    const std::string& group, int decimals);

// Information 1333 of the month in place of its earlier rows, in one transaction: group 1 the
// receipts of each finished-goods account of setting 6/30/311 kind 15 ("," between accounts)
// from the production account corrected to the produced quantity at the calculated unit cost
// (SebStC item 50), group 2 its sales (corresponding account 70...) corrected to the month's
// average price; rows without a correction left out, each group rounded. Throws core::Error
// with nothing written ("Не е посочена сметка за готова продукция (в (6-30)№311)", or the month's
// set posted already and not reversed).
void BuildMonthlyPostingData(data::Session& db, int year, int month);

} // namespace production
