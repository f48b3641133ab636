// The opener of the statement posting windows that the main menu calls for 1/709/7095 and 7096.
#pragma once
#include <string>

namespace bank {

class TFBank2Lv;

// Opens the leva (7095) or the currency window (7096) with the menu numbers, an MDI child of the
// main window (owned by the application when there is none); nothing opens (nullptr) when a
// start-up check fails.
TFBank2Lv* OpenBankStatementProcessing(bool currency, const std::string& caption, int menu1,
                                       int menu2, int feature);

} // namespace bank
