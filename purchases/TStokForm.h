// The goods and materials line of the purchase invoice ("Стоки и материали"): warehouse (or the
// supplier in supplier mode), material, batch, quantities, value and unit price, VAT with the
// tax base and the VAT-ledger column, Intrastat codes, and the line's posting context; checked
// field by field as the user moves on and returned as a goods row.
#pragma once
#include <memory>
#include <string>

#include "common/LineDialogs.h"
#include "platform/ui/Controls.h"

namespace data {
class MemTable;
}

namespace purchases {

class TStokForm : public common::PurchaseGoodsLineDialog {
public:
    explicit TStokForm(ui::Component* owner);
    ~TStokForm() override;

    ui::Label NSkladC{this, "NSkladC"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label NSklL{this, "NSklL"};
    ui::Edit NSmetkaE{this, "NSmetkaE"};
    ui::Label MatLabel{this, "MatLabel"};
    ui::Edit NMatE{this, "NMatE"};
    ui::Label NMatL{this, "NMatL"};
    ui::Button NewPart{this, "NewPart"};
    ui::Label NPartidaC{this, "NPartidaC"};
    ui::Edit NPartidaE{this, "NPartidaE"};
    ui::Label KolC{this, "KolC"};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label SecKolC{this, "SecKolC"};
    ui::Edit SecKolE{this, "SecKolE"};
    ui::Label SecMrCap{this, "SecMrCap"};
    ui::Label StojnC{this, "StojnC"};
    ui::Edit StojnE{this, "StojnE"};
    ui::Label ValL{this, "ValL"};
    ui::Label EdCenaC{this, "EdCenaC"};
    ui::Edit EdCenaE{this, "EdCenaE"};
    ui::Label EdCenaL1{this, "EdCenaL1"};
    ui::Label LastPrcCap{this, "LastPrcCap"};
    ui::Label LastPrice{this, "LastPrice"};
    ui::Label DanOsnC{this, "DanOsnC"};
    ui::Edit DanOsn{this, "DanOsn"};
    ui::CheckBox DanDif{this, "DanDif"};
    ui::Label DDSprcC{this, "DDSprcC"};
    ui::Edit DDSprc{this, "DDSprc"};
    ui::Label DDSEdC{this, "DDSEdC"};
    ui::Edit DDSEd{this, "DDSEd"};
    ui::Label ObSumC{this, "ObSumC"};
    ui::Edit ObSum{this, "ObSum"};
    ui::Label ValL1{this, "ValL1"};
    ui::Label DDSOsnLB{this, "DDSOsnLB"};
    ui::Edit DDSOsn{this, "DDSOsn"};
    ui::Label DDSOsnCap{this, "DDSOsnCap"};
    ui::Label DOsnovC{this, "DOsnovC"};
    ui::Edit DOsnov{this, "DOsnov"};
    ui::Label EZaqwC{this, "EZaqwC"};
    ui::Edit EZaqw{this, "EZaqw"};
    ui::Label NoteCap{this, "NoteCap"};
    ui::Edit Note{this, "Note"};
    ui::Label NaprawlC{this, "NaprawlC"};
    ui::Label NaprawlL{this, "NaprawlL"};
    ui::Label MSmetkaC{this, "MSmetkaC"};
    ui::Label MSmetkaL{this, "MSmetkaL"};
    ui::Label SaldoC{this, "SaldoC"};
    ui::Label Skol{this, "Skol"};
    ui::Label SSt{this, "SSt"};
    ui::Label EdCena{this, "EdCena"};
    ui::Panel BarcodeP{this, "BarcodeP"};
    ui::Label BarcodeL{this, "BarcodeL", &BarcodeP};
    ui::Panel IntrPan{this, "IntrPan"};
    ui::Label SndLb{this, "SndLb", &IntrPan};
    ui::Edit SndCntr{this, "SndCntr", &IntrPan};
    ui::Label SndCap{this, "SndCap", &IntrPan};
    ui::Label MadeLb{this, "MadeLb", &IntrPan};
    ui::Edit MadeInCntr{this, "MadeInCntr", &IntrPan};
    ui::Label MadeCap{this, "MadeCap", &IntrPan};
    ui::Label StatLb{this, "StatLb", &IntrPan};
    ui::Edit StatPrc{this, "StatPrc", &IntrPan};
    ui::Label StatCap{this, "StatCap", &IntrPan};
    ui::Label StatStLb{this, "StatStLb", &IntrPan};
    ui::Edit StatSt{this, "StatSt", &IntrPan};
    ui::Label StatStCur{this, "StatStCur", &IntrPan};
    ui::Label NRLC{this, "NRLC"};
    ui::Label NRL{this, "NRL"};
    ui::Label KSML{this, "KSML"};
    ui::BitBtn OKBitBtn{this, "OKBitBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Panel SBPanel{this, "SBPanel"};
    ui::Label SBL{this, "SBL", &SBPanel};

    // Public fields besides those of the base.
    std::string NDOC;
    std::string TMPSKL;
    bool ChDDsFl = false;
    bool CanZapis = false;
    bool HLPFL = false;
    std::string KodMqrka;
    double KoefMr2 = 0;
    int ADGod = 0;
    std::string ADDost, ADogNum;
    int ADRedNum = 0;
    int ACnt = 0;
    std::unique_ptr<data::MemTable> MatCDS; // the material card row found last
    // The posting context the line carries (row items 11 to 17).
    std::string Smetka, An1, An2, An3, An4, An5, MSmetka;

    void FormCreate();
    void FormShow();
    void FillFields() override;
    void ControlFields(ui::Control& Sender);
    void OKBitBtnClick();
    void FillRetSud();
    void RefreshSB(int CTag);
    void ChangesExit();
    void EdCenaEExit();
    void NSkladEExit();
    void NSkladEDblClick();
    void NMatEDblClick();
    void NMatEproc(int Op, const std::string& Code = "");
    void NMatEExit();
    void NMatEChange();
    void NMatEKeyUp(int& Key);
    void EZaqwDblClick();
    void EZaqwExit();
    void NewPartClick();
    void NPartidaEExit();
    void IntrastatDblClick(ui::Edit& field);
    void IntrastatExit(ui::Edit& field);
    void DDSOsnDblClick();
    void DDSOsnExit();
    void DanOsnExit();
    void DanDifClick();

    bool NewP = false;
    std::string OLdP;
    std::string SrokGodnost;
    std::string SmetkaR; // the protocol account of parameter row 20

private:
    bool SupplierMode() const { return !NSkladE.Visible(); }
    // A text of the invoice window's control; "" without the window.
    std::string Invoice(const char* control) const;
    std::string CurrencyMask() const;
    bool VatApplies() const;
    void TaxBaseRule();
    void Refuse(ui::Control& field);
    void ShowPostingContext();
    void LastDeliveryPrice();
    bool CheckLastPrice();
    void StockLookup();
    // The contract line of the work table with running number cnt; false when there is none.
    bool TakeContractLine(int cnt);
    bool busy_ = false;
    double lastPrice_ = 0;
};

// Installs the goods and the service line dialogs as the invoice's line-dialog factories.
void RegisterPurchaseLineDialogs();

} // namespace purchases
