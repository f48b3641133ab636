// The protocol of goods received on consignment (9750): the supplier and the header checked in
// entry order, lines through the consignment goods dialog, the totals, deletion, the save
// through the server and the reversal.
#pragma once
#include <memory>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace purchases {

class TConsiPrtFRM : public ui::Form {
public:
    explicit TConsiPrtFRM(ui::Component* owner);
    ~TConsiPrtFRM() override;

    ui::Panel CustP{this, "CustP"};
    ui::Label Label1{this, "Label1", &CustP};
    ui::Edit edID{this, "edID", &CustP};
    ui::Edit edNm{this, "edNm", &CustP};
    ui::Label Label2{this, "Label2", &CustP};
    ui::Edit edCity{this, "edCity", &CustP};
    ui::Label Label3{this, "Label3", &CustP};
    ui::Edit edAddr{this, "edAddr", &CustP};
    ui::Label Label4{this, "Label4", &CustP};
    ui::Edit edBank{this, "edBank", &CustP};
    ui::Label Label5{this, "Label5", &CustP};
    ui::Edit edBankS{this, "edBankS", &CustP};
    ui::Label Label6{this, "Label6", &CustP};
    ui::Edit edDanN{this, "edDanN", &CustP};
    ui::Label Label7{this, "Label7", &CustP};
    ui::Edit edBULStat{this, "edBULStat", &CustP};

    ui::Label Label10{this, "Label10"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label11{this, "Label11"};
    ui::Edit Sdel{this, "Sdel"};
    ui::Label SdelL{this, "SdelL"};
    ui::Label Label12{this, "Label12"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label Label13{this, "Label13"};
    ui::MaskEdit MaskEditd{this, "MaskEditd"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label14{this, "Label14"};
    ui::MaskEdit SrokPL{this, "SrokPL"};
    ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
    ui::Label Label15{this, "Label15"};
    ui::Edit NachPl{this, "NachPl"};
    ui::Label NachPlL{this, "NachPlL"};
    ui::Label Label16{this, "Label16"};
    ui::Edit edValuta{this, "edValuta"};
    ui::Label ValutaL{this, "ValutaL"};
    ui::Label Label17{this, "Label17"};
    ui::Edit edvalK{this, "edvalK"};

    ui::BitBtn btnnew{this, "btnnew"};
    ui::BitBtn EdBtn{this, "EdBtn"};
    ui::Panel PnlDel{this, "PnlDel"};
    ui::BitBtn DelBtn{this, "DelBtn", &PnlDel};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn QuitBtn{this, "QuitBtn"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::GroupBox TotBox{this, "TotBox"};
    ui::Edit SumE{this, "SumE", &TotBox};
    ui::Edit DDSE{this, "DDSE", &TotBox};
    ui::Edit SumDDSE{this, "SumDDSE", &TotBox};

    int Period = 0;
    double Sum = 0, DDS = 0, SumDDS = 0;

    // The lines (structure W727); null when they could not be borrowed.
    data::MemTable* Lines() { return Table1.get(); }

    // The header check on entering a field of tag T (106..114).
    void GlobalEnter(int T);
    void edIDExit();
    void PickSupplier();
    void SchDateExit();
    void MaskEditdExit();
    void SrokPLExit();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void SdelExit();
    void PickDeal();
    void ENDocExit();
    void NachPlExit();
    void PickPayment();
    void edValutaExit();
    void PickCurrency();
    void edvalKExit();
    void btnnewClick();
    void EdBtnClick();
    void DelBtnClick();
    void OkBtnClick();
    void btnStornoClick();
    void FormKeyPress(char32_t& key);
    // The totals from the lines, written with the currency's amount mask.
    void SumLines();
    // The header record (No 1) and one record per line.
    void writeSM9750(data::DataSet& records);

private:
    void BuildControls();
    void BindEvents();
    void BorrowLines();
    void ClearSupplier();
    void Focus(ui::Control& c);

    std::unique_ptr<data::MemTable> Table1;
    bool checking_ = false;
};

// Whether a protocol number holds a character the protocols refuse ("-", "*", ",", ".", "/").
bool ForbiddenProtocolNumber(const std::string& number);

void RegisterConsignmentDeliveryWindow();

} // namespace purchases
