// The ledger balance of an account path to a month (value or quantity), and the readers of a
// turnover row whose fields from a position on are debit and credit pairs.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace ledger {

// Debit minus credit of the path's opening and months 1 to Month of Year (Month 0: the
// opening): GetSaldS in values, GetSaldK in quantities. Server mode: the operations SaldS and
// SaldK; local mode: the local turnover rows.
double GetSaldS(int Year, int Month, const std::string& Smetka, const std::string& An1,
                const std::string& An2, const std::string& An3, const std::string& An4,
                const std::string& An5);
double GetSaldK(int Year, int Month, const std::string& Smetka, const std::string& An1,
                const std::string& An2, const std::string& An3, const std::string& An4,
                const std::string& An5);

// Of the current row: sum over k = 0..Count of field(First + 2k) - field(First + 2k + 1).
double SumFieldPairsDK(data::DataSet& DataSet, int Count, int First);
// Sum of the debit (Start + 2k) or credit (Start + 2k + 1) fields for k = 0..Count; k = 0 left
// out with SkipOpening.
double SumDebitOrCredit(data::DataSet& DataSet, int Count, bool Debit, int Start, bool SkipOpening);
// field(Start + 2 Month) when Debit, else field(Start + 2 Month + 1).
double GetTurnoverField(data::DataSet& DataSet, int Month, bool Debit, int Start);

} // namespace ledger
