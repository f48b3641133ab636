// Feature 3/955/9556 "Данни за договора": a contract report's grid for one contract, its label
// cells editable with the contract's values, every other cell read-only; "Запис" stores the
// values of all label cells for the contract.
#pragma once
#include <map>
#include <string>

#include "designer/ReportGridWindow.h"
#include "platform/ui/Controls.h"

namespace designer {

class TLabel_Dog : public ReportGridWindow {
public:
    explicit TLabel_Dog(ui::Component* owner);

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Label L_Dog{this, "L_Dog", &Panel1};
    ui::Label Label2{this, "Label2", &Panel1};
    ui::Label L_Obekt{this, "L_Obekt", &Panel1};
    ui::Label Label3{this, "Label3", &Panel1};
    ui::Label L_Klient{this, "L_Klient", &Panel1};
    ui::Label Label5{this, "Label5", &Panel1};
    ui::Label L_Data{this, "L_Data", &Panel1};
    ui::Label Label9{this, "Label9", &Panel1};
    ui::Label L_Stoinost{this, "L_Stoinost", &Panel1};
    ui::Label L_Valuta{this, "L_Valuta", &Panel1};
    ui::Panel Panel2{this, "Panel2"};
    ui::Button B_Save{this, "B_Save", &Panel2};

    // The contract's header and label values; false with the message shown when they cannot
    // be read.
    bool SetContract(const std::string& contract);
    const std::string& Contract() const { return contract_; }
    // The label cells ("c:r") of the report.
    const std::map<std::string, std::pair<int, int>>& LabelCells() const { return cells_; }

    void B_SaveClick();

private:
    void ValidateCell(int col, int row, std::string& text, bool& accept);

    std::string contract_;
    std::map<std::string, std::pair<int, int>> cells_;
};

} // namespace designer
