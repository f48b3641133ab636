// The table of the retail chain's units: a unit of the program (From) into the chain's unit
// (To) with a factor K, the names of both units beside their codes; rows added, deleted at once
// and written through the card-file writes.
#pragma once
#include <map>
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace admin {

class TFmMrka_Metro : public ui::Form {
public:
    explicit TFmMrka_Metro(ui::Component* owner);
    ~TFmMrka_Metro() override;

    catalogs::KartRows Mrka_metro;
    ui::Panel Panel1{this, "Panel1"};
    ui::Button btnNew{&Panel1, "btnNew"};
    ui::Button btnDel{&Panel1, "btnDel"};
    ui::Button btnRec{&Panel1, "btnRec"};
    ui::Button btnExit{&Panel1, "btnExit"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};

    void FormShow();
    void btnNewClick();
    void btnDelClick();
    // Posts a pending row; false (the row kept in edit) when it is refused.
    bool btnRecClick();
    void btnExitClick();

private:
    void BeforePost();
    std::string UnitName(const std::string& code) const;

    std::map<std::string, std::string> units_; // Mrka: code → name
};

} // namespace admin
