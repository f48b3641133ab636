// The manipulation window of a VAT period's ledgers: the sales or purchase ledger of the period
// in a grid, edited through the server's editing of the period (rows corrected or deleted, storno
// pairs removed, the ledger renumbered), the changes written only when the edit mode is left.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace catalogs {
class TFmKart_Customer;
}
namespace vat {

class TDDSManipul_Frm : public ui::Form {
public:
    explicit TDDSManipul_Frm(ui::Component* owner);
    ~TDDSManipul_Frm() override;

    ui::Label Label1{this, "Label1"};
    ui::Edit God{this, "God"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Mes{this, "Mes"};
    ui::GroupBox PanVidDnevnik{this, "PanVidDnevnik"};
    ui::RadioButton Pokupki{this, "Pokupki", &PanVidDnevnik};
    ui::RadioButton Prodajbi{this, "Prodajbi", &PanVidDnevnik};
    ui::BitBtn DelRowBtn{this, "DelRowBtn"};
    ui::GroupBox PanSort{this, "PanSort"};
    ui::RadioButton DataSrt{this, "DataSrt", &PanSort};
    ui::RadioButton RadioButton2{this, "RadioButton2", &PanSort};
    ui::RadioButton RadioButton1{this, "RadioButton1", &PanSort};
    ui::BitBtn AutoDelBtn{this, "AutoDelBtn"};
    ui::CheckBox EditMode{this, "EditMode"};
    ui::DBGrid Grd{this, "Grd"};
    ui::Label SumLb{this, "SumLb"};
    ui::Label RCntLb{this, "RCntLb"};
    ui::BitBtn BitBtn3{this, "BitBtn3"};
    ui::BitBtn SaveToXLS{this, "SaveToXLS"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem N1{this, "N1", "Отпечатване на документа"};
    ui::MenuItem N2{this, "N2", "Счетоводни статии на документа"};
    ui::MenuItem N3{this, "N3", "Данни за контрагента - картотека"};

    // The rows of the period as the server gave them, and as edited here.
    std::unique_ptr<data::MemTable> DDSTB;
    int Godina = 0, Mesec = 0;
    int Vid = 20; // the tag of the ledger shown: 10 sales, 20 purchases
    std::vector<int> Prod, Pok;
    // The footer: the sum of each amount column of the shown ledger, by field.
    std::map<std::string, double> FooterSums;
    // Whether this window holds the server's edit of the period.
    bool Editing = false;

    void GodExit();
    void ProdajbiClick();
    void SortClick();
    void EditModeClick();
    void DelRowBtnClick();
    void AutoDelBtnClick();
    void BitBtn1Click();
    // The company numbers of the shown ledger's counterparties, row by row.
    void BitBtn3Click();
    void N1Click();
    void N2Click();
    // The customer card on the row's counterparty; it follows the current row while open.
    void N3Click();
    // The ledger's shown columns, with their captions, as an XLSX file.
    void SaveToXLSClick();
    void FormCloseQuery(bool& canClose);
    void FormClose(ui::CloseAction& action);

    // The changes not yet written: deleted and changed rows against the fetched ones.
    int PendingChanges() const;

private:
    void BuildControls();
    void BindEvents();
    // Fetches the rows of the edited period into DDSTB; false when the server gave none.
    bool Fetch();
    // Sends the pending changes and writes them (CloseDDS 1), then opens the period again and
    // fetches it; false (the changes kept) when the server refused.
    bool ApplyChanges();
    void ShowRowCount();
    // A move to another row resets the inactivity clock and moves an open customer card.
    void WatchRows();
    ui::Ref<catalogs::TFmKart_Customer> card_;
    int LedgerKind() const { return Vid == 10 ? 1 : 2; }
    std::unique_ptr<data::MemTable> fetched_;
};

// The window over a year from 2007 and a month, brought up as an MDI child.
TDDSManipul_Frm& OpenVatLedgerManipulation(ui::Component& owner, int year, int month);

} // namespace vat
