// The bank subsystem's windows under their feature targets.
#pragma once

namespace bank {

// Registers the statement entry openers (1/709/7091, 7092) and installs the posting directions
// window as the menu's bank settings entry (6/67/695).
void RegisterBankFeatures();

} // namespace bank
