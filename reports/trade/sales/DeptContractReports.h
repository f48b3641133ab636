// The deliveries and sales by department and contract (3/313/3210) and the trade result by
// department and contract (3/313/3215): the postings of the accounts that forDogovori lists, with
// the contract, department and article read from the analytic levels it names for each account.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace trade {

struct DeptContractParams {
    core::DateTime From{}, To{};
    std::string Department, Contract, Article; // empty (or contract "0"): all
    std::string Title;
};

// DostProdDog: per posting line of the period against a settlement account (KorSm "4…"):
// Klient, KlName, Otdel, OtdName, Dogovor, DogName, Stoka, StName, Mrka, Data, NDoc, Arh1, Arh2,
// DostKol, DostSum (an account "3…" debited), ProdKol, ProdSum (an account "7…" credited), Vid
// (1 sale, 2 delivery, 0 neither); ordered by customer, department, contract, article, sales first.
std::unique_ptr<data::MemTable> ReadDeliveriesAndSales(const DeptContractParams& p);

// RezProd: the revenue accounts' lines summed per document (array, Arh1, Arh2) and customer,
// department, contract and article: ProdKol, ProdSum against a settlement account, DostKol,
// DostSum against a goods account; with the names as above.
std::unique_ptr<data::MemTable> ReadTradeResult(const DeptContractParams& p);

// Print the rows; false after "Няма  данни" when there are none.
bool BuildPurchasesSalesByDeptContract(const DeptContractParams& p);
bool BuildTradeResultByDeptContract(const DeptContractParams& p);

void ReportPurchasesSalesByDeptContract(const std::string& Title);
void ReportTradeResultByDeptContract(const std::string& Title);

} // namespace trade
