// Moving an asset to another unit or person (document 717) as the server posts it: the postings
// from the old location to the new one, the register writes after the store and their undoing
// after a reversal.
#pragma once

#include <string>

namespace data {
class Session;
}

namespace assets {

inline constexpr int kTransferNed = 717;
// The counter of the documents' numbers and the register of the numbers used.
inline constexpr const char* kTransferCounter = "DA_PremCount";
inline constexpr const char* kTransferRegister = "DA_Prem";

// A standing (not reversed) transfer of the asset.
bool HasStandingTransfer(data::Session& db, const std::string& invN);

// The document type 717 with its builder and its after-store and after-reverse steps; the
// right of 1/710/717 posts it.
void RegisterTransferType();

} // namespace assets
