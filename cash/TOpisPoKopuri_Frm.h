// TOpisPoKopuri_Frm: the cash count by banknotes and coins in leva and, when the firm keeps
// them, by dollar and euro banknotes; the values and totals per page and the print.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"

namespace cash {

class TOpisPoKopuri_Frm : public ui::Form {
public:
    explicit TOpisPoKopuri_Frm(ui::Component* owner);

    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit Bdate{this, "Bdate"};
    ui::PageControl PageControl1{this, "PageControl1"};
    ui::TabSheet LevaSheet{this, "LevaSheet", PageControl1};
    ui::TabSheet DolarSheet{this, "DolarSheet", PageControl1};
    ui::TabSheet EuroSheet{this, "EuroSheet", PageControl1};
    ui::DBGrid GRD{this, "GRD", &LevaSheet};
    ui::DBGrid GRD_Dolar{this, "GRD_Dolar", &DolarSheet};
    ui::DBGrid GRD_Euro{this, "GRD_Euro", &EuroSheet};
    ui::Panel Panel2{this, "Panel2"};
    ui::Label SCap{this, "SCap", &Panel2};
    ui::BitBtn PrintBtn{this, "PrintBtn", &Panel2};
    ui::BitBtn BitBtn2{this, "BitBtn2", &Panel2};
    ui::BitBtn SaveBtn{this, "SaveBtn", &Panel2};
    ui::BitBtn BitBtn1{this, "BitBtn1", &Panel2};

    // BCap, BNominal, BKol, BValue, BS and on the leva page MCap, MNominal, MKol, MValue, MS.
    data::MemTable CashCDS, DolarCDS, EuroCDS;

    void FormShow();
    void CashCDSBeforePost(data::DataSet& ds);
    void CashCDSAfterPost(data::DataSet& ds);
    void DolarCDSBeforePost(data::DataSet& ds);
    void DolarCDSAfterPost(data::DataSet& ds);
    void PageControl1Change();
    // Entering the leva grid while its first count is empty puts the cursor on that count.
    void GRDEnter();
    // The cells of the three grids: captions sky blue, bold and centred, counts large, values
    // bold, the blank column shaded; in the footer the captions stand right and the totals green.
    void GRDGetCellColor(ui::DBGrid& grid, int row, const std::string& field,
                         ui::DBGridCellStyle& style);
    void BdateDblClick();
    void BitBtn2Click();
    void PrintBtnClick();
    void BitBtn1Click();

    // SUM(BS) and SUM(MS) of a page.
    static double BSum(data::MemTable& ds);
    static double MSum(data::MemTable& ds);

private:
    bool shown_ = false;
    void ShowTotals(data::DataSet& ds);
};

} // namespace cash
