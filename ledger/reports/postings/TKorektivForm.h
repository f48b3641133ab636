// TKorektivForm: the correctives of balance-sheet accounts (4/802/824): the list of SKor, the
// account path built from an account and its analytic codes, and the store of one corrective,
// written at once through the server's card apply.
#pragma once
#include <array>
#include <string>

#include "catalogs/KartRows.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

// account + "/" + each code, the trailing "/" removed one by one (inner empty codes stay "//").
std::string CorrectivePath(const std::string& account, const std::array<std::string, 5>& codes);

class TKorektivForm : public ui::Form {
public:
    explicit TKorektivForm(ui::Component* owner);
    ~TKorektivForm() override;

    catalogs::KartRows KorCDS;
    ui::Label TitleL{this, "TitleL"};
    ui::Label Label1{this, "Label1"};
    ui::Edit SmE{this, "SmE"};
    ui::Edit KorektivE{this, "KorektivE"};
    ui::Button writebutton{this, "writebutton"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::DBGrid DBCtrlGrid1{this, "DBCtrlGrid1"};

    void FormShow();
    void SmEDblClick();
    void writebuttonClick();
    // Edits the row of SmE's path or appends one; a refused write is shown and nothing is kept.
    void Write_Korektiv();
};

void RegisterCorrectivesWindow();

} // namespace ledger
