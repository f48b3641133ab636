// The line dialog of the purchase invoice, for goods and materials ("Стоки и материали") or for a
// service ("УСЛУГА"). Both kinds share the value, tax base, VAT and VAT-ledger column, the posting
// context and the note; goods add the warehouse (or the supplier in supplier mode), batches, a
// second measure, the last delivery price, the delivery contract and Intrastat codes. The kind
// is the window's option; it also names the controls the launchers reach by name.
#pragma once
#include <memory>
#include <string>

#include "common/LineDialogs.h"
#include "platform/ui/Controls.h"

namespace data {
class MemTable;
}

namespace purchases {

enum class PurchaseLineKind { Goods, Service };

class PurchaseLineForm : public common::PurchaseItemLineDialog {
private:
    const PurchaseLineKind kind_;
    // The control's name in this kind of line.
    const char* Named(const char* goods, const char* service) const {
        return kind_ == PurchaseLineKind::Goods ? goods : service;
    }

public:
    PurchaseLineForm(ui::Component* owner, PurchaseLineKind kind);
    ~PurchaseLineForm() override;

    PurchaseLineKind Kind() const { return kind_; }
    bool IsService() const { return kind_ == PurchaseLineKind::Service; }

    ui::Label NRLC{this, "NRLC"};
    ui::Label NRL{this, "NRL"};
    ui::Label NSkladC{this, "NSkladC"};
    ui::Edit NSkladE{this, "NSkladE"};
    ui::Label NSklL{this, "NSklL"};
    ui::Edit NSmetkaE{this, "NSmetkaE"};
    // The material or the service.
    ui::Label MatLabel{this, Named("MatLabel", "NUslugaC")};
    ui::Edit NMatE{this, Named("NMatE", "NUslugaE")};
    ui::Label NMatL{this, Named("NMatL", "NUslugaL")};
    ui::Button NewPart{this, "NewPart"};
    ui::Label NPartidaC{this, "NPartidaC"};
    ui::Edit NPartidaE{this, "NPartidaE"};
    ui::Label SecKolC{this, "SecKolC"};
    ui::Edit SecKolE{this, "SecKolE"};
    ui::Label SecMrCap{this, "SecMrCap"};
    ui::Label KolC{this, Named("KolC", "KolLL")};
    ui::Edit KolE{this, "KolE"};
    ui::Label MqrkaL{this, "MqrkaL"};
    ui::Label StojnC{this, "StojnC"};
    ui::Edit StojnE{this, "StojnE"};
    ui::Label ValL{this, Named("ValL", "VLb")};
    ui::Label EdCenaC{this, "EdCenaC"};
    ui::Edit EdCenaE{this, "EdCenaE"};
    ui::Label EdCenaL1{this, "EdCenaL1"};
    ui::Label LastPrcCap{this, "LastPrcCap"};
    ui::Label LastPrice{this, "LastPrice"};
    ui::Label DanOsnC{this, "DanOsnC"};
    ui::Edit DanOsn{this, "DanOsn"};
    ui::CheckBox DanDif{this, "DanDif"};
    ui::Label DDSprcC{this, Named("DDSprcC", "DDSPrcC")};
    ui::Edit DDSprc{this, Named("DDSprc", "DDSPrcEd")};
    ui::Label DDSEdC{this, "DDSEdC"};
    ui::Edit DDSEd{this, "DDSEd"};
    ui::Label Vlb1{this, "Vlb1"};
    ui::Label ObSumC{this, Named("ObSumC", "ObSumaC")};
    ui::Edit ObSum{this, Named("ObSum", "ObSuma")};
    ui::Label ValL1{this, Named("ValL1", "VLb2")};
    // The VAT-ledger column, its name and the basis.
    ui::Label DDSOsnLB{this, Named("DDSOsnLB", "DOSLb")};
    ui::Edit DDSOsn{this, Named("DDSOsn", "DDSCod")};
    ui::Label DDSOsnCap{this, Named("DDSOsnCap", "DOSCap")};
    ui::Label DOsnovC{this, Named("DOsnovC", "CapOSN")};
    ui::Edit DOsnov{this, Named("DOsnov", "Osnovanie")};
    ui::Label EZaqwC{this, "EZaqwC"};
    ui::Edit EZaqw{this, "EZaqw"};
    ui::Label NoteCap{this, Named("NoteCap", "UslNoteC")};
    ui::Edit Note{this, Named("Note", "UslNote")};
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
    ui::Label KSML{this, "KSML"};
    ui::BitBtn OKBitBtn{this, "OKBitBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Panel SBPanel{this, "SBPanel"};
    ui::Label SBL{this, "SBL", &SBPanel};

    std::string NDOC;
    std::string TMPSKL;
    bool ChDDsFl = false;   // the VAT rate was changed by hand
    bool ChDosnFL = false;  // the tax base differs from the value (services)
    bool PartDDSFL = false; // partial tax credit applied (services)
    bool CanZapis = false;
    bool HLPFL = false;
    std::string KodMqrka;
    double KoefMr2 = 0;
    int ADGod = 0;
    std::string ADDost, ADogNum;
    int ADRedNum = 0;
    int ACnt = 0;
    std::unique_ptr<data::MemTable> MatCDS; // the material card row found last
    // The posting context the line carries.
    std::string Smetka, An1, An2, An3, An4, An5, MSmetka;
    bool NewP = false;
    std::string OLdP;
    std::string SrokGodnost;
    std::string SmetkaR; // the protocol account of parameter row 20

    void FormCreate();
    void FormShow() override;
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
    void NUslEproc(int Op);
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
    void DDSPrcEdExit();
    void DanDifClick();

private:
    void SetCaptions();
    void SetTagsAndLimits();
    void HideUnusedControls();
    void BindEvents();
    void Arrange();
    bool SupplierMode() const { return !NSkladE.Visible(); }
    // A text of the invoice window's control; "" without the window.
    std::string Invoice(const char* control) const;
    std::string CurrencyMask() const;
    bool VatApplies() const;
    void TaxBaseRule();
    void Refuse(ui::Control& field);
    void ShowPostingContext();
    void ControlGoods(int T);
    void ControlService(int T);
    void FillGoodsFields();
    void FillServiceFields();
    void FillGoodsRow();
    void FillServiceRow();
    // The item's name in the note: the note typed, then " #" and the name.
    std::string NoteText() const;
    void ShowNote(const std::string& stored);
    void PartialTaxCredit();
    void LastDeliveryPrice();
    bool CheckLastPrice();
    void StockLookup();
    // The contract line of the work table with running number cnt; false when there is none.
    bool TakeContractLine(int cnt);
    bool busy_ = false;
    bool FLEuro = false;
    double lastPrice_ = 0;
};

// Installs the goods and the service line dialogs as the invoice's line-dialog factories.
void RegisterPurchaseLineDialogs();

} // namespace purchases
