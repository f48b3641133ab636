// The prints of the asset documents, after a save and by number: the act of putting an asset into
// service or increasing its value (713), the protocols of moving (717) and of writing off (715)
// an asset. Each reads the posted document's rows back from the server in both modes.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace assets {

namespace service_rows {
class MovementRow;
}

// The record the act and the write-off protocol print, among the kinds (TipRec) of a document's
// records in order: from the first, the next one on (the last one when there is no next) whose
// kind is one of `kinds`, the search ending at the last record; so the first record is passed
// over unless it is the only one. Nothing when none is so reached.
std::optional<std::size_t> PrintedRecordIndex(const std::vector<std::int64_t>& tipRecs,
                                              std::initializer_list<int> kinds);

// What the act prints of its record: the value and the accumulated depreciation (values 33 and
// 34, or 28 and 29 of an older record of 30 values) and the threshold line (value 38 with
// " лв.", dots when the record is shorter).
struct AssetActFigures {
    double Value = 0, Amort = 0;
    std::string Threshold;
};
AssetActFigures ActFigures(const service_rows::MovementRow& row);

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
