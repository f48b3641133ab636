// The card of the packing tapes (4/540/542): per corner number and colour number the tape's
// article and name, edited in a grid; each row written at once through the card-file apply.
#pragma once
#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace custom {

class TYulmoLenta_Frm : public ui::Form {
public:
    explicit TYulmoLenta_Frm(ui::Component* owner);
    ~TYulmoLenta_Frm() override;

    catalogs::KartRows Tb;
    ui::DBGrid Grd{this, "Grd"};
    ui::Button btnExit{this, "btnExit"};

    void FormShow();
    // While a row is edited: the materials pick list from the row's Cod; the choice into Cod
    // and its name into Name.
    void GrdDblClick();

private:
    bool opened_ = false;
};

} // namespace custom
