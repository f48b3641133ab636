// TFormR833: the layout of the turnover sheet of a month (833, its English variant 8833 and the
// yesterday sheet 831): one line per account with the month's and the day's columns.
#pragma once
#include "ledger/reports/registers/TurnoverSheetLayout.h"

namespace ledger {

class TFormR833 : public TurnoverSheetLayout {
public:
    explicit TFormR833(ui::Component* owner);
    // The English headings of 8833; "ОБЩО" and the chief accountant's caption stay.
    void UseEnglishHeadings();
};

} // namespace ledger
