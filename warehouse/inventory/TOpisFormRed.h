// The inventory's line dialog: the article with its book stock (the account balance, or the
// stock at the day with the last delivery price or the debit turnovers behind it), the quantity
// found, the difference with its value and sale value, the posting lines it makes, and the row
// it writes into the inventory's table.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace warehouse {

// The work-in-progress account of the settings (6, 30, 311, 11, where "_30" sends on to 13 and
// then 611); "" when there is none.
std::string InventoryWipAccount();

class TOpisFormRed : public ui::Form {
public:
    explicit TOpisFormRed(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label Label3{this, "Label3"};
    ui::Edit MatID{this, "MatID"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label7{this, "Label7"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label6{this, "Label6"};
    ui::Edit NamerenoKol{this, "NamerenoKol"};
    ui::Label Label8{this, "Label8"};
    ui::Edit SumE{this, "SumE"};
    ui::Label Label9{this, "Label9"};
    ui::Edit prodst{this, "prodst"};
    ui::Label PrcEd{this, "PrcEd"};
    ui::Label Label14{this, "Label14"};
    ui::Label Label15{this, "Label15"};
    ui::Label Label13{this, "Label13"};
    ui::Label Label16{this, "Label16"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label10{this, "Label10", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label5{this, "Label5", &Panel1};
    ui::Label NalKolCap{this, "NalKolCap", &Panel1};
    ui::Label NalSumCap{this, "NalSumCap", &Panel1};
    ui::Label NalEdCena{this, "NalEdCena", &Panel1};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};

    // Set by the inventory window.
    data::MemTable* MTable = nullptr;
    int MatOrStokIdx = 0;
    core::DateTime PDate{};
    bool ExtStatFl = false, CashFL = false, NewNalType = false, GetLastPrice = false;
    std::string ExtSM, VidCena, CashSmetka, LPlst, LSmInvent, InvSklad;

    // The article's sale unit price and its book quantity, value and unit price.
    double ProdEdc = 0;
    double kol = 0, sto = 0, cen = 0;
    bool ManualPrc = false;
    // The code of the row a correction opened the dialog on; "" for a new row.
    std::string CorrectedRow;
    // The work-in-progress account read when the dialog is made; empty: none.
    std::string WipAccount;

    void FormShow();
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void MatIDExit();
    // The article pick list from the typed code (double click, F10).
    void MatIDDblClick();
    // F9: the stock of the kind in the warehouse; F10: the article pick list.
    void MatIDKeyUp(int& key);
    void NamerenoKolExit();
    void SumEExit();
    void BitBtn1Click();
    void SpeedButton1Click();

private:
    // The posting context's levels 1 to 5 as "/1/2/3/4/5".
    std::string Levels() const;
    void ReadStockAtDay(const std::string& account, const std::string& code);
    bool SumEditable() const { return !SumE.ReadOnly(); }
    void SetSumEditable(bool on);
    std::string account_;
    std::string levels_[5];
    bool inExit_ = false;
};

} // namespace warehouse
