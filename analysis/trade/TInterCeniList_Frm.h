// "Ценови листи": the price lists of the catalogue with a check box each; OK hands the ticked
// ones (code, name, discount "0.00") to the caller's lists, Cancel leaves them as they were.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace analysis {

class TInterCeniList_Frm : public ui::Form {
public:
    explicit TInterCeniList_Frm(ui::Component* owner);

    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Button Bt_OK{this, "Bt_OK", &Panel1};
    ui::Button Bt_Cancel{this, "Bt_Cancel", &Panel1};
    // The catalogue (Chk, ID, Text_Text); empty when it cannot be read.
    data::MemTable CDS;

    // The caller's lists, filled on OK.
    std::vector<std::string>* Ceni = nullptr;
    std::vector<std::string>* CeniName = nullptr;
    std::vector<std::string>* Procent = nullptr;

    // Ticks or unticks the row (1-based) of the catalogue.
    void SetTicked(int recNo, bool on);
    void Bt_OKClick();

private:
    void LoadCatalogue();
};

} // namespace analysis
