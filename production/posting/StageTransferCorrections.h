// The stage-transfer chain of the cost-price run: the month's corrections (MesO information 1366)
// that pass the calculated cost of a production account on to its receipt account, to the next
// production stage, to finished goods and to the cost of sales.
#pragma once
#include <string>

namespace data {
class Session;
}

namespace production {

inline constexpr const char* kStageTransferInf = "1366";
inline constexpr const char* kNoFinishedGoodsAccount =
    "Не е зададена сметка за готова продукция. Обработката не може да продължи.";

struct StageTransferRun {
    int Year = 0, Month = 0;
    std::string Account;     // P, whose calculation (SebestS / SebStCs) the month holds
    std::string NextAccount; // N
    int Branch = 0;          // B
};

// Information 1366 of the month in place of its earlier rows, in one transaction: group 1 the
// receipts into R (6/30/311 kind 13, a LIKE pattern with "%") from P at the calculated unit cost
// of item 50, groups 6 and 7 the issues to N and the receipts from N in documents 3712/3912 at
// the month's average price of R, group 2 the receipts of the finished-goods accounts (kind 15)
// from R, group 3 their issues to the sales accounts (2/360/366 kind 1, "70%" when empty).
// Throws core::Error with nothing written: kNoFinishedGoodsAccount, "Грешка в група N: why", or
// the month's set posted already.
void BuildStageTransferCorrections(data::Session& db, const StageTransferRun& run);

} // namespace production
