// The editor of the monthly posting records (feature 2/850/822): the records of one year, month
// and kind in a grid, corrected or deleted in correction mode and written back to the server as
// one set of changes.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace ledger {

// The records of the set (with RecId, which names a record while it is edited), read with the
// values bound. False when the server refused the read.
bool ReadMonthPostingSet(int year, int month, const std::string& kind,
                         std::unique_ptr<data::MemTable>& rows);
// The changes from the set as read (before) to the set as edited (after), matched by RecId:
// a record gone is deleted by its key, a changed one written (its old key deleted first when
// the key changed). Sent through the card apply of MesO; 0 when nothing changed, -1 with the
// server's reason in why when it was refused, else the number of changes.
int SaveMonthPostingChanges(data::DataSet& before, data::DataSet& after, std::string& why);

class TMesDan_Change_Frm : public ui::Form {
public:
    explicit TMesDan_Change_Frm(ui::Component* owner);
    ~TMesDan_Change_Frm() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit Godina{this, "Godina"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Mesec{this, "Mesec"};
    ui::Label Label3{this, "Label3"};
    ui::Edit NInf{this, "NInf"};
    ui::BitBtn DelRowBtn{this, "DelRowBtn"};
    ui::DBGrid Grd{this, "Grd"};
    ui::CheckBox CheckBox1{this, "CheckBox1"};
    ui::BitBtn SaveBtn{this, "SaveBtn"};

    // The records shown, and the same records as read.
    std::unique_ptr<data::MemTable> CDSMeso;

    void FormShow();
    void FormKeyPress(char32_t& key);
    void GodinaExit(ui::Edit& sender);
    void CheckBox1Click();
    void DelRowBtnClick();
    void SaveBtnClick();
    void MSTbBeforePost(data::DataSet& ds);

private:
    bool ValidYear(bool focus);
    bool ValidMonth(bool focus);
    bool ValidKind(bool focus);
    void OpenSet();

    std::unique_ptr<data::MemTable> read_;
};

// Registers the window as the target of the feature table's row.
void RegisterMonthPostingEditor();

} // namespace ledger
