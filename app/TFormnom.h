// The generic table editor: one stored table in a grid whose columns come from a column list,
// with buttons to add, edit, cancel, delete and save rows and to leave.
#pragma once
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace app {

// The editor's grid: a typed text that does not fit its field's type is refused naming the
// column's title, and the row stays in edit.
class TFormnomGrid : public ui::DBGrid {
public:
    using ui::DBGrid::DBGrid;
    void UserSetText(std::string v) override;
};

class TFormnom : public ui::Form {
public:
    explicit TFormnom(ui::Component* owner);
    ~TFormnom() override;

    catalogs::KartRows tbNom;
    ui::Panel Panel1{this, "Panel1"};
    ui::Button btnNew{&Panel1, "btnNew"};
    ui::Button btnEdit{&Panel1, "btnEdit"};
    ui::Button btnCncl{&Panel1, "btnCncl"};
    ui::Button btnDel{&Panel1, "btnDel"};
    ui::Button btnRec{&Panel1, "btnRec"};
    ui::Button BtnExit{&Panel1, "BtnExit"};
    TFormnomGrid NOMDBGrid{this, "NOMDBGrid"};

    void btnNewClick();
    void btnEditClick();
    void btnCnclClick();
    void btnDelClick();
    // "Запис" and "Изход": the pending row is posted; the button with Tag 900 then closes.
    void btnRecClick(ui::Component& sender);
    // The first field of the current row becomes the session's last chosen code.
    void FormClose();

private:
    // Posts a pending edit or insert; a refusal is shown and the row stays in edit.
    bool PostPending();
    void tbNomBeforePost();
    bool DuplicatesAKey();
};

} // namespace app
