// The two-level card-file base window: a group key (Num0) checked in a level-0 table, then the
// rows of that group, addressed by the group key field and a second key field.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"

namespace catalogs {

class TFmKartDbl : public TFmKart {
public:
    explicit TFmKartDbl(ui::Component* owner, std::string name = "FmKartDbl");

    ui::Label Label0{this, "Label0"};
    ui::Edit Num0{this, "Num0"};
    ui::Label N0Text{this, "N0Text"};

    // The level-0 table (alias, table, key field, the shown fields) and the two key fields of
    // the rows; set by the card before creation.
    std::string N0Alias = "FBDATA", N0TbName, N0KF, N0TextFields = "Text_Text";
    std::string N1KF1, N1KF2, N1TextFields;
    // The key fields of the table as the server gives them (";"-separated).
    std::string IdxFields;

    void FormCreate() override;
    void FormShow() override;
    void btnNewClick() override;
    void NumExit() override;
    // Leaving the group key: an unknown group gives "Липсва в картотеката!" and keeps the focus;
    // a known one shows its name and its rows.
    virtual void Num0Exit();

protected:
    void SetBrowsing() override;
    // Shows the rows of the group.
    void ShowGroup(const std::string& group);
};

} // namespace catalogs
