// The protocols of returned goods on the server: goods given back from consignment (9755) and
// goods returned by a client (9719); their postings built from their rows and the registers of
// their numbers written in the same transaction once one is stored.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace warehouse {

inline constexpr int kConsignmentReturnNed = 9755;
inline constexpr int kReturnedGoodsNed = 9719;

// 9755 is posted with the right of 1/975/9755, 9719 with that of 1/971/9719. A reversal takes
// the postings off and keeps the register row: the number stays used.
ledger::DocumentType ConsignmentReturnType();
ledger::DocumentType ReturnedGoodsType();

// Every line (97552, 97553; 97192, 97193) posts Dt its receiving path (Smetka_Pr), Kt the path
// the goods stood on at the client (Smetka), its book value (CenaSch) with its quantity (Kol1) on
// both sides; the currency value is not posted. The head posts nothing.
ledger::BuiltDocument BuildConsignmentReturn(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows);
ledger::BuiltDocument BuildReturnedGoods(data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows);

void RegisterReturnedGoodsTypes();

} // namespace warehouse
