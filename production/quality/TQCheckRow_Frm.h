// The line dialog of the quality check: the article in the chosen warehouse with its stock,
// unit, supplier and batch, its current quality state and the state to set.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TQCheckRow_Frm : public ui::Form {
public:
    explicit TQCheckRow_Frm(ui::Component* owner);

    ui::Label MatIdL{this, "MatIdL"};
    ui::Edit MatId{this, "MatId"};
    ui::Label MatName{this, "MatName"};
    ui::Label DostIdL{this, "DostIdL"};
    ui::Edit DostId{this, "DostId"};
    ui::Label DostName{this, "DostName"};
    ui::Label DostPartL{this, "DostPartL"};
    ui::Edit DostPart{this, "DostPart"};
    ui::Label KolEdL{this, "KolEdL"};
    ui::Edit KolEd{this, "KolEd"};
    ui::Label MrName{this, "MrName"};
    ui::Label DefStateL{this, "DefStateL"};
    ui::Edit DefState{this, "DefState"};
    ui::Label NewStateL{this, "NewStateL"};
    ui::ComboBox NewState{this, "NewState"};
    ui::Label NoteL{this, "NoteL"};
    ui::Edit Note{this, "Note"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // Set by the caller: the line kind (200, 205, 210, 220), the warehouse and the accounting date.
    int MKnd = 200;
    std::string Sklad;
    core::DateTime SchData{};
    // Filled by the dialog: the stock account, the quantity and value in stock, the average price.
    std::string Smetka;
    double Kol = 0, Stoj = 0, EdCen = 0;

    // The article looked up with its stock; false, with the focus kept, when refused.
    bool MatIdExit();
    // The article pick list over the typed part of the code.
    void MatIdDblClick();
    // The stock of the warehouse (F9), only its blocked stock with blocked.
    void StockLookup(bool blocked);
    // Closes with OK when the article passed and a new state is chosen.
    bool OKBtnClick();

private:
    bool checked_ = false;
};

// The stock catalogue kind of a line kind: "M", "S", "GP" or "NZP".
std::string QualityStockKind(int kind);

} // namespace production
