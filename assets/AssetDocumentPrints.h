// The prints of the asset documents, after a save and by number: the act of putting an asset into
// service or increasing its value (713), the protocols of moving (717) and of writing off (715)
// an asset. Each reads the posted document's rows back from the server in both modes.
#pragma once
#include <cstdint>

#include "platform/core/DateTime.h"

namespace assets {

// The act of the posted 713 previewed. False, after its message, when the document is not found
// or holds no row of putting into service or of an increase.
bool PrintAssetCommissioningAct(int year, int month, std::int64_t arhNo1, std::int64_t arhNo2);
// The protocol of the posted 717; accDate (0: none) goes to the extraction as its date text.
bool PrintAssetTransferProtocol(int year, int month, std::int64_t arhNo1, std::int64_t arhNo2,
                                core::DateTime accDate);
// The protocol of the posted 715.
bool PrintAssetWriteOffProtocol(int year, int month, std::int64_t arhNo1, std::int64_t arhNo2);

// The number asked over the register (DA_PV, DA_Prem, DA_Otp) and its document printed; false
// when the number was not given or the register lacks it.
bool ReprintAssetCommissioningAct();
bool ReprintAssetTransferProtocol();
bool ReprintAssetWriteOffProtocol();

// The prints and reprints of 713, 715 and 717 in the document kinds, the reprints as the
// procedures of their features.
void RegisterAssetDocumentPrints();

} // namespace assets
