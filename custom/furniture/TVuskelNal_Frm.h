// The finished-goods stock of a warehouse by piece (3/312/701): the pieces with their orders
// and dispatch data, filtered by customer, city and order; the marked pieces moved into a
// loading order for one delivery customer and branch, saved as document 701 and printed.
#pragma once
#include <string>

#include "platform/data/LocalSql.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

namespace custom {

class TVuskelNal_Frm : public ui::Form {
public:
    explicit TVuskelNal_Frm(ui::Component* owner);
    ~TVuskelNal_Frm() override;

    ui::Label NalDateL{this, "NalDateL"};
    ui::Edit NalDate{this, "NalDate"};
    ui::Label SkladL{this, "SkladL"};
    ui::Edit Sklad{this, "Sklad"};
    ui::RadioGroup NalFilt{this, "NalFilt"};
    ui::Label FiltCityL{this, "FiltCityL"};
    ui::Edit FiltCity{this, "FiltCity"};
    ui::Label CustIDL{this, "CustIDL"};
    ui::Edit CustID{this, "CustID"};
    ui::Label CustName{this, "CustName"};
    ui::Label FiltZNumL{this, "FiltZNumL"};
    ui::Edit FiltZNum{this, "FiltZNum"};
    ui::Label DeliveryCustL{this, "DeliveryCustL"};
    ui::Edit DeliveryCust{this, "DeliveryCust"};
    ui::Label DeliveryName{this, "DeliveryName"};
    ui::Label BranchIDL{this, "BranchIDL"};
    ui::Edit BranchID{this, "BranchID"};
    ui::Label BranchName{this, "BranchName"};
    ui::Label MRowsL{this, "MRowsL"};
    ui::Edit MRows{this, "MRows"};
    ui::Label NalSumL{this, "NalSumL"};
    ui::Edit NalSumEd{this, "NalSumEd"};
    ui::Label TovNomL{this, "TovNomL"};
    ui::Edit TovNom{this, "TovNom"};
    ui::DBGrid DBGrid{this, "DBGrid"};
    ui::Button IncludeBtn{this, "IncludeBtn"};
    ui::Button ExcludeBtn{this, "ExcludeBtn"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Button ExportBtn{this, "ExportBtn"};
    ui::DBGrid SaveGrid{this, "SaveGrid"};
    ui::DBGrid DMGrid{this, "DMGrid"};
    ui::Label RecNum{this, "RecNum"};
    ui::Label RecDsc{this, "RecDsc"};
    ui::PopupMenu GridMenu{this, "GridMenu"};
    ui::MenuItem MarkOrderItem{this, "MarkOrderItem", "Маркирай цялата заявка"};
    ui::MenuItem FilterOrderItem{this, "FilterOrderItem", "Филтрирай по тази заявка"};
    ui::MenuItem PrintOrderItem{this, "PrintOrderItem", "Отпечатване на заявката"};
    ui::MenuItem CopyItem{this, "CopyItem", "Копирай съдържанието"};
    ui::MenuItem SeparatorItem{this, "SeparatorItem", "-"};
    ui::MenuItem ClearStatusItem{this, "ClearStatusItem", "Изтриване на статуса"};

    data::MemTable ResTb, NalTb, SaveTB, MT_Damas;

    void FormShow();
    // The pieces of the warehouse at the date read and the grid rebuilt; false when the date is
    // not a date or the server refused (its message shown).
    bool LoadStock();
    void RebuildGrid();
    bool NalDateExit();
    void SkladExit();
    void NalFiltClick();
    // The mark of the current piece; false on a row of status 10, 20 or 30.
    bool SetMark(bool on);
    void MarkOrder();
    void FilterByOrder();
    // " Включване в заповед за товарене": every marked piece into the loading order.
    void IncludeBtnClick();
    // "Изключване от заповед": the current piece of the order back into the stock.
    void ExcludeBtnClick();
    // False for a number not in the catalogue (the focus stays).
    bool CustIDExit();
    bool DeliveryCustExit();
    bool BranchIDExit();
    void BranchIDHelp();
    // True when the loading order was posted.
    bool SaveBtnClick();
    // Enter in TovNom: the loading order of that number printed.
    bool PrintOrder();
    // Double click or F10 in TovNom: the open loading orders offered, the chosen one taken.
    bool TovNomHelp();
    // "Отпечатване на заявката": the customer order of the current piece previewed as a 610.
    bool PrintPieceOrder();
    // Ctrl+C and "Копирай съдържанието": the current row's shown values, tab-separated.
    void CopySelection();
    // The stock grid as an Excel sheet "Pelva" into the file chosen; true when written.
    bool ExportBtnClick();
    // "Изтриване на статуса" on a row of status 30; true when cleared.
    bool ClearStatus();
    void GridTitleClick(int col);
    // Ctrl+F: a text asked under the current column's header, the first row whose value in that
    // column begins with it (case ignored); F3 the next one after the current row.
    bool SearchColumn();
    bool SearchNext();

private:
    void BuildColumns();
    void Counters();
    void ShowRecipe(data::DataSet& rows);
    void ResetHeader();
    data::LocalSql sql_;
    bool FindFrom(bool fromStart);
    std::string lastSklad_, SrStr, searchField_;
    bool loaded_ = false;
};

void RegisterFinishedStockWindow();

} // namespace custom
