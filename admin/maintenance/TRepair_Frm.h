// The repair of analytic turnovers (2/850/875): the accounts the consistency check recorded in
// Temp's DemagedSM, the comparison of the current one's month with its journal, and the
// correction of the analytic turnovers from the journal on the server.
#pragma once
#include <memory>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace admin {

class TRepair_Frm : public ui::Form {
public:
    explicit TRepair_Frm(ui::Component* owner);
    ~TRepair_Frm() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::Button CompareBtn{&Panel1, "CompareBtn"};
    ui::Button RepairBtn{&Panel1, "RepairBtn"};
    ui::Button ExitBtn{&Panel1, "ExitBtn"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::DBGrid DBGrid2{this, "DBGrid2"};

    void FormShow();
    void CompareBtnClick();
    void RepairBtnClick();

    data::DataSet* Damaged() { return damaged_.get(); }
    data::MemTable* Result() { return result_.get(); }

private:
    bool CurrentRow(int& year, int& month, std::string& account);

    std::unique_ptr<data::Query> damaged_;
    std::unique_ptr<data::MemTable> result_;
    int year_ = 0, month_ = 0;
    std::string account_;
};

// Installs the window into the ledger's repair hook.
void RegisterRepairForm();

} // namespace admin
