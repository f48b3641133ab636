// The group transfer of balances (2/810/910): the balances of an account's paths at the end of
// a month moved towards a correspondent account as the monthly posting records of number 159.
#pragma once
#include <array>
#include <string>

namespace data {
class Session;
}

namespace production {

inline constexpr const char* kGroupTransferInf = "159";

struct GroupTransferRequest {
    int Year = 0, Month = 0;
    std::string Account;
    std::array<std::string, 5> An; // empty: any code
    std::string KorSm;
    // 1 "-Дт/Дт": debit balances stornoed on the debit; 2 "-Kт/Kт": credit balances stornoed on
    // the credit; 3 "Дт/Кт": every balance closed towards KorSm.
    int Kind = 1;
    double Limit = 0; // kind 3: only balances of at most this size; 0 none
};

// The set (year, month, 159) replaced in one transaction by one record per path of a non-zero
// balance of the kind (opening plus months 1..month, both arrays). Returns the number of
// records. Throws core::Error with nothing written: a period, kind or limit out of range, an
// account missing from the chart, the set posted already.
int TransferGroupBalances(data::Session& db, const GroupTransferRequest& request);

} // namespace production
