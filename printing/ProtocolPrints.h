// The protocols of document group 971 printed from the rows of their posted documents: the
// consignment protocol (9716), the currency protocol (9711) and the protocol of returned goods
// (9719, 9755).
#pragma once
#include <cstdint>

#include "platform/core/DateTime.h"

namespace printing {

// The consignment protocol of the date's year and month, with or without values by setting
// 1/971/9716/7, in TPrintOtsFaktSRow or TPrintOtsFakt by setting 1/703/789/555. False when
// nothing was previewed ("Няма  данни" shown, or the record set could not be loaded).
bool PrintConsignmentProtocol(std::int64_t Sar1, std::int64_t Sar2, core::DateTime DocDate);

// The currency protocol in TFmprotValRep or TProtExtendFrm by the workstation's setting
// 1/971/9711/555. False when the document is not found (nothing shown).
bool PrintCurrencyProtocol(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2);

class TFmprotBeck;

// The layout's CDSHead and CDSRow, empty, with the fields of the print structures and the rows'
// protocol column.
void MakeReturnedGoodsTables(TFmprotBeck& layout);

// The protocol of returned goods of NED 9719 or 9755 in TFmprotBeck.
void PrintReturnedGoodsProtocol(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2,
                                int NED);

// Registers the kinds of the protocols (9711, 9716, 9719, 9755, with the reprints of the last
// three) and of the vehicle service protocol (9101, whose print the trade reports register).
void InstallProtocolPrints();

} // namespace printing
