// Account path balances through the server, and turnover row readers.
#include "ledger/LedgerBalances.h"

#include "common/ServerAccess.h"
#include "platform/data/DataSet.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace ledger {

using namespace common;

namespace {

// Asks the connected server for the balance of an account path, in quantities or values, and reads
// debit and credit amounts out of a turnover row. The two public balance functions differ only in
// the flag they pass here. The row readers share one layout: debit at an even offset from the
// start field, its credit right after it.
double Saldo(bool qty, int year, int month, const std::string& sm, const std::string& a1,
             const std::string& a2, const std::string& a3, const std::string& a4,
             const std::string& a5) {
    auto& srv = ConnectedServer();
    const std::string y = std::to_string(year);
    return qty ? srv.SaldK(y, month, sm, a1, a2, a3, a4, a5)
               : srv.SaldS(y, month, sm, a1, a2, a3, a4, a5);
}

} // namespace

double GetSaldS(int Year, int Month, const std::string& Smetka, const std::string& An1,
                const std::string& An2, const std::string& An3, const std::string& An4,
                const std::string& An5) {
    return Saldo(false, Year, Month, Smetka, An1, An2, An3, An4, An5);
}

double GetSaldK(int Year, int Month, const std::string& Smetka, const std::string& An1,
                const std::string& An2, const std::string& An3, const std::string& An4,
                const std::string& An5) {
    return Saldo(true, Year, Month, Smetka, An1, An2, An3, An4, An5);
}

// Count is inclusive: First 10 and Count 2 read the pairs 10/11, 12/13 and 14/15. A negative Count
// gives 0.
double SumFieldPairsDK(data::DataSet& DataSet, int Count, int First) {
    double s = 0;
    for (int k = 0; k <= Count; ++k)
        s += DataSet.Fields(First + 2 * k).AsFloat() - DataSet.Fields(First + 2 * k + 1).AsFloat();
    return s;
}

// With Start 6, Count 2, credit and SkipOpening, the fields added are 9 and 11.
double SumDebitOrCredit(data::DataSet& DataSet, int Count, bool Debit, int Start,
                        bool SkipOpening) {
    double s = 0;
    for (int k = SkipOpening ? 1 : 0; k <= Count; ++k)
        s += DataSet.Fields(Start + 2 * k + (Debit ? 0 : 1)).AsFloat();
    return s;
}

// Month 0 is the opening pair; month 3 with Start 6 reads field 12 for debit, 13 for credit.
double GetTurnoverField(data::DataSet& DataSet, int Month, bool Debit, int Start) {
    return DataSet.Fields(Start + 2 * Month + (Debit ? 0 : 1)).AsFloat();
}

} // namespace ledger
