// The bank subsystem's windows under their feature targets.
#pragma once

namespace bank {

// Registers the statement entry openers (1/709/7091, 7092) and installs the posting directions
// window as the menu's bank settings entry (6/67/695), and the payment order windows (1/709/7093,
// 7094, 7097) with the budget catalogues' cards (4/708/7081-7083).
void RegisterBankFeatures();

} // namespace bank
