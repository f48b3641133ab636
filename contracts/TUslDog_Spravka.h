// The invoicing of service contracts (2/891/767): the running contracts due by a date under the
// filters, grouped into the invoices they will give, with the marks of groups and contracts and
// the totals of what is marked.
#pragma once
#include <string>

#include "contracts/DueContractGroups.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace contracts {

class TUslDog_Spravka : public ui::Form {
public:
    explicit TUslDog_Spravka(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::MaskEdit Bdate{this, "Bdate"};
    ui::Button BitBtnSpr{this, "BitBtnSpr"};
    ui::CheckBox CheckBox1{this, "CheckBox1"};
    ui::Edit NachPl{this, "NachPl"};
    ui::CheckBox CheckBox2{this, "CheckBox2"};
    ui::Edit Napr{this, "Napr"};
    ui::CheckBox CheckBox3{this, "CheckBox3"};
    ui::Edit Broqch{this, "Broqch"};
    ui::CheckBox CheckBox4{this, "CheckBox4"};
    ui::Edit Period{this, "Period"};
    ui::CheckBox CheckBox5{this, "CheckBox5"};
    ui::CheckBox CheckBox6{this, "CheckBox6"};
    ui::Edit Zveno{this, "Zveno"};
    ui::CheckBox CheckBox7{this, "CheckBox7"};
    ui::DBGrid DBAdvGrid1{this, "DBAdvGrid1"};
    ui::DBGrid DBAdvGrid2{this, "DBAdvGrid2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit LBroi{this, "LBroi"};
    ui::Label Label3{this, "Label3"};
    ui::Edit LSuma{this, "LSuma"};
    ui::Button B_Faktuirane{this, "B_Faktuirane"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem MarkAll{this, "MarkAll"};
    ui::MenuItem UnmarkAll{this, "UnmarkAll"};

    data::MemTable MTable1; // the invoice groups
    data::MemTable MTable2; // the contracts of the current group
    bool FlScrool = false;

    void BitBtnSprClick();
    // Issues one invoice per marked group, then the summary of the run.
    void B_FaktuiraneClick();
    void MarkAllClick(bool on);
    // The posting method of a cash direction whose variant names no analytics, asked once for
    // the run; False when it is asked and given up.
    bool AskCashPostingMethod(std::string& path);
    // The marks and totals after a group or a contract was ticked in its grid.
    void GroupTicked();
    void ContractTicked();
    const DueContractGroups& Groups() const { return groups_; }

private:
    void FilterChanged();
    void BuildInvoiceGroups();
    void LoadGroupContracts();
    void RecountMarkedTotals();
    void SetGridCaptions(ui::DBGrid& grid, data::DataSet& ds);
    void Pick(ui::Edit& edit, const std::string& table, const std::string& columns,
              const std::string& caption);
    DueContractGroups groups_;
    bool rebuilding_ = false;
    bool ticked_ = false; // the user changed the marks of the list shown
};

} // namespace contracts
