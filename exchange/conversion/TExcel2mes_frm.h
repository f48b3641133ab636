// "Импорт на месечни данни": a spreadsheet or CSV file of postings shown in the column-assignment
// grid, its columns given the nineteen meanings, the rows from the start row checked and sent
// as the month's postings of one kind.
#pragma once
#include <string>

#include "exchange/gridimport/ColumnImportGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace exchange {

class TExcel2mes_frm : public ui::Form {
public:
    explicit TExcel2mes_frm(ui::Component* owner);
    ~TExcel2mes_frm() override = default;

    ui::Label FNameLb{this, "FNameLb"};
    ui::Edit FName{this, "FName"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Label GodLb{this, "GodLb"};
    ui::Edit God{this, "God"};
    ui::Label MesLb{this, "MesLb"};
    ui::Edit Mes{this, "Mes"};
    ui::Label MesDanniLb{this, "MesDanniLb"};
    ui::Edit MesDanni{this, "MesDanni"};
    ui::Label SmDtLb{this, "SmDtLb"};
    ui::Edit SmDt{this, "SmDt"};
    ui::Label SmKtLb{this, "SmKtLb"};
    ui::Edit SmKt{this, "SmKt"};
    ui::CheckBox Akolst{this, "Akolst"};
    ui::CheckBox Mformat{this, "Mformat"};
    ui::Label StRowLb{this, "StRowLb"};
    ui::Edit StRow{this, "StRow"};
    ui::CheckBox ColMark{this, "ColMark"};
    ui::Label ColRoleLb{this, "ColRoleLb"};
    ui::ComboBox ColRole{this, "ColRole"};
    ui::RichGrid GRD{this, "GRD"};
    ui::Button GenBtn{this, "GenBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    int SR = 0; // the first grid row imported

    void SpeedButton1Click();
    // The file named in FName into the grid; nothing when it does not exist.
    void BitBtn1Click();
    // The monthly data format: operation text, then the debit and credit sides.
    void MformatClick();
    void StRowExit();
    // The import: the rows checked and sent; the first failing row's message.
    void GenBtnClick();

    ColumnImportGrid& Grid() { return grid_; }

private:
    void PlaceControls();
    // The head's year, month and kind; false after the message of the field to fix.
    bool ReadHead(int& year, int& month, std::string& kind);

    ColumnImportGrid grid_;
};

} // namespace exchange
