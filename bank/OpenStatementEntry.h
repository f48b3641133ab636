// The opener of the statement entry windows that the main menu calls for 1/709/7091 and 7092.
#pragma once
#include <string>

namespace bank {

class TFBank1Lv;

// Opens the leva (7091) or the currency window (7092) with the menu numbers, an MDI child of the
// main window (owned by the application when there is none); nothing opens (nullptr) when a
// start-up check fails.
TFBank1Lv* OpenBankStatementEntry(bool currency, const std::string& caption, int menu1, int menu2,
                                  int feature);

} // namespace bank
