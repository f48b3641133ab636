// TOtchPRRF: the income statement's layout, expenses on the left and revenues on the right for
// the current and the preceding year (rows of OTCds), with a heading memo for language texts.
#pragma once
#include "ledger/reports/statements/StatementLayout.h"

namespace ledger {

class TOtchPRRF : public StatementLayout {
public:
    explicit TOtchPRRF(ui::Component* owner);

    // The heading of a language record: its three lines in place of the heading.
    report::QRMemo HeadMemo{this, "HeadMemo", &QRBand1};
    void SetHeadingLines(const std::vector<std::string>& lines);
};

} // namespace ledger
