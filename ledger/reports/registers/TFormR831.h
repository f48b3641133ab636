// TFormR831: the layout of the turnover sheet from the start of the year (834) and of the sheet
// for a period (836): the year's opening, the month's balances and turnovers and the closing
// balance of every account; in the extended format each account's name on a line of its own.
#pragma once
#include <array>
#include <string>

#include "ledger/reports/registers/TurnoverSheetLayout.h"

namespace ledger {

class TFormR831 : public TurnoverSheetLayout {
public:
    explicit TFormR831(ui::Component* owner);

    report::QRLabel DoMesecL{this, "DoMesecL", &QRBand1};
    report::QRLabel MonDo{this, "MonDo", &QRBand1};
    report::QRLabel Bulstat{this, "Bulstat", &QRBand1};
    report::QRShape DetailLine{this, "DetailLine", &Detail};
    report::QRLabel MakerL{this, "MakerL", &PageFooterBand1};
    report::QRLabel PrintedLb{this, "PrintedLb", &PageFooterBand1};

    // The account's name on the first line, the amounts under it, a line below.
    void UseExtendedFormat();
    // The title, year, month, account and the five column headings, in this order.
    void UseHeadings(const std::array<std::string, 9>& texts);
    // The headings of the sheet for a period, whose columns hold the period rule's values.
    void UsePeriodHeadings(int from, int to);
};

} // namespace ledger
