// The product-row dialog "Изделия": the product checked against the materials catalogue, its
// posting by the operation's columns, the stock of the path it is taken from, the quantity
// checked against that stock and its value at the average price, or the whole stock value.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "production/papers/FinishedGoodsReceipt.h"

namespace data {
class DataSet;
}

namespace production {

class TMatForm : public ui::Form {
public:
    explicit TMatForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label NMatC{this, "NMatC"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Label NMatL{this, "NMatL"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label Kol2C{this, "Kol2C"};
    ui::Edit Kol2{this, "Kol2"};
    ui::Label Kol2mr{this, "Kol2mr"};
    ui::Label StojnC{this, "StojnC"};
    ui::Edit StojnE{this, "StojnE"};
    ui::Label EdCenaC{this, "EdCenaC"};
    ui::Label EdCenaL{this, "EdCenaL"};
    ui::Label NaprawlC{this, "NaprawlC"};
    ui::Label NaprawlL{this, "NaprawlL"};
    ui::Label MSmetkaC{this, "MSmetkaC"};
    ui::Label MSmetkaL{this, "MSmetkaL"};
    ui::Label NalC{this, "NalC"};
    ui::Label NalKolC{this, "NalKolC"};
    ui::Label NalKolL{this, "NalKolL"};
    ui::Label NalStojnC{this, "NalStojnC"};
    ui::Label NalStojnL{this, "NalStojnL"};
    ui::Label NalEdCenaC{this, "NalEdCenaC"};
    ui::Label NalEdCenaL{this, "NalEdCenaL"};
    ui::Button OKBitBtn{this, "OKBitBtn"};
    ui::Button BitBtn1{this, "BitBtn1"};

    // Set by the caller before the dialog is shown.
    std::string SmetkaIzp, SkladIzp, ZvenoID, VariOp = kReceiptOperation;
    core::DateTime DataSch;
    bool allsumfl = false;
    int RowNo = 1;
    // The row's values: on OK the 22 values; given, the dialog starts from them (FillFields).
    ReceiptRow RetSud;

    // Roll mode (the kit-assembly caller on a workstation whose production operation is 4): the
    // second quantity is the metres of a roll of standard length Meters, TBLN the lengths
    // already used per code (fields ID, UsedLen).
    bool RollMode = false;
    // The scanning layout: a code not in the catalogue is read as a scanned label.
    bool ScanFlag = false;
    // The roll kind the caller expects and the customer's code of its order; empty: any.
    std::string MatType, CuMatID;
    data::DataSet* TBLN = nullptr;
    double Meters = 0, MKoef = 0;

    bool CanZapis = false;

    // The controls from RetSud, then the checks as for OK.
    void FillFields();
    // The checks whose threshold the sender's tag reaches; CanZapis when they pass.
    void ControlFields(int tag);
    void OKBitBtnClick();
    void NMatEDblClick();
    // F9: the stock of the issuing account and warehouse in the month of DataSch.
    void NMatEStockList();

private:
    bool CheckProduct();
    // Leaving the code in roll or scanning mode: a blocked code refused, a scanned label read.
    void NMatEExit();
    // A blocked code in roll or scanning mode, with its message; true when refused.
    bool RefuseBlocked(const std::string& code);
    // The product's name, posting, unit and stock, once per change of the code.
    bool NMatEproc();
    bool CheckQuantity();
    bool CheckValue();
    void Kol2Exit();
    void RollMetresExit();

    bool changesFlag_ = true;
    bool busy_ = false;
    double nalKol_ = 0;
    ReceiptStock stock_;
    ReceiptProduct product_;
};

} // namespace production
