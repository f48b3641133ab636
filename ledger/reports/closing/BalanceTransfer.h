// The transfer of balances (feature 2/810/998) without its window: the turnovers of the paths
// that the rules name, collected from the archive turnovers into the work table smDanni, and the
// posting records of kind 2025 that move them to their new paths.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"
#include "platform/data/DataForward.h"

namespace ledger {

enum class TransferPeriod { None, UpToMonth, ForMonth };

// One old path with its new path and turnovers.
struct TransferPath {
    std::array<std::string, 6> Old; // account, An1 ... An5
    std::array<std::string, 6> New;
    double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
};

// The paths of the rules (rows of smChange: Smetka, AN1 ... AN5, Smetka_N, AN1_N ... AN5_N) in
// the year, with the debit and credit turnover of the period up to or for the month; quantities
// for accounts that keep them. Paths matched by several rules add up, the later new path wins.
std::vector<TransferPath> CollectTransferPaths(data::DataSet& rules, int year, int month,
                                               TransferPeriod period);
// The paths written to Temp.smDanni (made anew from the template S2Smetki), and read back.
void StoreTransferPaths(const std::vector<TransferPath>& paths);
std::vector<TransferPath> ReadTransferPaths();

// The records of kind 2025 (fields of MesO by name): two per path, or four one-sided ones with
// red entries; paths whose amounts and quantities are all 0 give none.
std::unique_ptr<data::MemTable> TransferRecords(const std::vector<TransferPath>& paths, bool red);

// The month's set of the kind replaced on the server by the records; false with the server's
// reason in why.
bool WriteMonthPosting(int year, int month, const std::string& kind, data::MemTable& records,
                       std::string& why);
bool WriteMonthPosting(int year, int month, const std::string& kind,
                       const std::vector<MonthPostingRecord>& records, std::string& why);

} // namespace ledger
