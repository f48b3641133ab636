// Document 334: a material replaced by another in every recipe that uses it.
#pragma once
#include "ledger/posting/PostingTypes.h"

namespace production {

inline constexpr int kReplaceMaterialNed = 334;

ledger::DocumentType ReplaceMaterialType();

} // namespace production
