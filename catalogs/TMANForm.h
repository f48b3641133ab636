// The analytic-level codes window ("Аналитични нива - шифри"): the analytic levels (MA) and the
// codes of the current level (MAN), both editable in their grids.
#pragma once
#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace catalogs {

class TMANForm : public ui::Form {
public:
    explicit TMANForm(ui::Component* owner);
    ~TMANForm() override;

    KartRows tbMA;
    KartRows tbMAN;
    ui::DBGrid MAGrid{this, "MAGrid"};
    ui::DBGrid MANGrid{this, "MANGrid"};
    ui::Button btnClose{this, "btnClose"};
    // Set by the caller; kept as given.
    bool flag = false;

    void FormCreate();
    // The codes of the level now current.
    void tbMAAfterScroll();
    // A new code takes the current level.
    void tbMANNewRecord();
};

} // namespace catalogs
