// TFmForAccrazchet: the settlement analytic levels of the accounts (6/75/731): one row of
// AccRazchet per account with its five level marks, each row written through the server's
// card apply; a row still edited is posted on close.
#pragma once
#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

class TFmForAccrazchet : public ui::Form {
public:
    explicit TFmForAccrazchet(ui::Component* owner);
    ~TFmForAccrazchet() override;

    catalogs::KartRows RazCDS;
    ui::Label SmL{this, "SmL"};
    ui::Label LevelsL{this, "LevelsL"};
    ui::DBGrid SMGrid{this, "SMGrid"};
    ui::Button BitBtn2{this, "BitBtn2"};

    void FormShow();
    void FormClose(ui::CloseAction& action);
    // The rows that fit in the grid's height at 36 pixels each.
    int VisibleRows() const;
};

void RegisterSettlementLevelsWindow();

} // namespace ledger
