// The window of offers, customer orders, export notes, proforma invoices and supplier offers and
// orders: one document form whose kind is its Tag (the document type). Its header fields and
// their rules, the accounting direction with the cash side of the cash schemes, the counters and
// the keys live in TProforma.cpp; the customer and the accounting date in TProformaCustomer.cpp;
// the lines, the discount group and the other buttons in TProformaLines.cpp.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StringList.h"
#include "platform/ui/Timer.h"
#include "sales/DiscountGroups.h"

namespace sales {

// The document types the window serves.
inline constexpr int kOfferDoc = 609;
inline constexpr int kCustomerOrderDoc = 610;
inline constexpr int kExportNoteDoc = 614;
inline constexpr int kProformaDoc = 628;
inline constexpr int kSupplierOfferDoc = 709;
inline constexpr int kSupplierOrderDoc = 710;

// The number register and the counter table of a kind; empty for a type the window does not
// serve.
struct ProformaKindTables {
    const char* Register;
    const char* Counters;
};
ProformaKindTables ProformaTablesOf(int kind);

// The cash schemes of a direction: the sale is posted by the scheme's sale variant and the
// cash side separately.
bool IsProformaCashScheme(const std::string& scheme);

class TProforma : public documents::TFmCust_M {
public:
    // kind: the document type, which becomes the Tag before the form's creation handler runs.
    explicit TProforma(ui::Component* owner, int kind = kProformaDoc);
    ~TProforma() override;

    // The form's names for captions of the base form.
    ui::Label& Label18 = Label10; // caption of the due date SrokPL
    ui::Label& Label19 = Label1;  // caption of the customer
    ui::Label& Label24 = Label4;  // caption of the receiver's personal number
    ui::Label& SDelLB = Label11;  // caption of the deal kind

    // Header fields the window adds.
    ui::Label Label17{this, "Label17"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDL{this, "VidDL"};
    ui::Label NaprCap{this, "NaprCap"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label DanL{this, "DanL"};
    ui::MaskEdit DataDanS{this, "DataDanS"};
    ui::SpeedButton DanSD{this, "DanSD"};
    ui::Panel ColPn{this, "ColPn"};
    ui::RadioButton Cnt1{this, "Cnt1", &ColPn};
    ui::RadioButton Cnt2{this, "Cnt2", &ColPn};
    ui::Label CustOrderL{this, "CustOrderL"};
    ui::Edit CustOrder{this, "CustOrder"};
    ui::Label CustODateL{this, "CustODateL"};
    ui::MaskEdit CustODate{this, "CustODate"};
    ui::Edit DeliveryConditions{this, "DeliveryConditions"};
    ui::Label SDMiastoL{this, "SDMiastoL"};
    ui::Edit SDMiasto{this, "SDMiasto"};
    ui::Label SumZ{this, "SumZ"};
    // The customer's country, its name and the EU mark.
    ui::Edit Strana{this, "Strana", &CustP};
    ui::Label StranaCap{this, "StranaCap", &CustP};
    ui::Label EULB{this, "EULB", &CustP};

    // Source buttons and the last source pulled.
    ui::Button PoProformaBtn{this, "PoProformaBtn"};
    ui::Button PoOfertaBtn{this, "PoOfertaBtn"};
    ui::Label LPoProf{this, "LPoProf"};
    ui::Label LPoProfN{this, "LPoProfN"};
    // Other buttons.
    ui::Button zaDost{this, "zaDost"};
    ui::Button IntraBtn{this, "IntraBtn"};
    ui::Button ImportBtn{this, "ImportBtn"};
    ui::Button IzvlBitBtn{this, "IzvlBitBtn"};
    ui::Button TempPrn{this, "TempPrn"};
    ui::Button PBtn{this, "PBtn"};

    // The discount group "Отстъпки".
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::RadioButton OtsZaDocument{this, "OtsZaDocument", &GroupBox1};
    ui::RadioButton OtsPoPos{this, "OtsPoPos", &GroupBox1};
    ui::RadioButton OtsPoKlient{this, "OtsPoKlient", &GroupBox1};
    ui::RadioButton PoStoki{this, "PoStoki", &GroupBox1};
    ui::Label GrLabel{this, "GrLabel", &GroupBox1};
    ui::Edit GrEdit{this, "GrEdit", &GroupBox1};
    ui::Button PrevB{this, "PrevB", &GroupBox1};
    ui::Button NextB{this, "NextB", &GroupBox1};
    ui::Label GrText{this, "GrText", &GroupBox1};
    // The base form has its own Label14 (the rate), so the group's label takes another name.
    ui::Label KlOtsCap{this, "KlOtsCap", &GroupBox1};
    ui::Edit KlOts{this, "KlOts", &GroupBox1};
    ui::Label Label27{this, "Label27", &GroupBox1};

    // The header band: its colour comes from the kind's setting; the firm's name runs in it.
    ui::Panel Panel2{this, "Panel2"};
    ui::Label TopLabel{this, "TopLabel", &Panel2};
    ui::Timer Timer1{this, "Timer1"};

    // State of the document.
    bool Prot_Fl = false;
    int BtnTAG = 0;
    bool ZapisPressed = false;
    bool Zaiavka = false;
    bool intrastatfl = false;
    std::string POr, PorData, SrNm;
    double DocOts = 0;
    int FiscalFakt = 0;
    double SumNotUsedZaiavki = 0;

    // ---- Window, header fields, counters and keys ----
    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void FormKeyDown(int& key);
    void Timer1Timer();
    void globalenter(ui::Component* Sender);
    void WidDocExit();
    void WidDocDblClick();
    void WidDocKeyUp(int& key);
    // moveOn: the focus goes on to the lines; the roads that only refill the direction stay.
    void NaprExit(bool moveOn = true);
    void NaprDblClick();
    void NaprKeyUp(int& key);
    void SdelExit() override;
    void SdelChange() {}
    void MaskEditdExit() override;
    void SrokPLExit() override;
    void edValutaExit() override;
    void LValExit() override;
    void edpriceExit() override;
    void NachPlExit() override;
    void ENDocExit();
    void ENDocKeyUp(int& key);
    void ENDocDblClick();
    void Cnt1Click();
    void Cnt2Click();
    void DeliveryConditionsExit();
    void DeliveryConditionsDblClick();
    void CustOrderExit();
    void CustODateExit();
    void DanSDClick();
    void SpeedButton1Click() override;
    // Lines from another document.
    virtual void PoProformaBtnClick(ui::Component& Sender);
    // "Запис": the save of the document.
    virtual void OkBtnClick();

    // The header codes against their catalogues: 1 and the messages shown when any is wrong.
    int CheckHeaderCodes();
    // The direction's account and scheme into the posting account of the document, with the
    // cash side of a cash scheme.
    void ResolveSalesPosting();
    void ClearDealKind();

    // ---- Customer and accounting date ----
    void edIDExit(ui::Component* Sender = nullptr) override;
    void edIDDblClick() override;
    void edIDKeyUp(int& key) override;
    void edBankDblClick();
    void edBankExit();
    void StranaExit();
    void edPoluEGNDblClick();
    void edPoluEGNKeyDown(int& key);
    void edPoluEGNExit();
    void SchDateExit() override;

    // ---- Lines, discounts and other buttons ----
    // The VAT basis code the next new line starts with.
    std::string NewLineVatColumn() const;
    void btnnewClick() override;
    void EdBtnClick();
    void delBtnClick() override;
    void TempCDSAfterPost() override;
    void Button1Click() override;
    void btnStornoClick();
    void IzvlBitBtnClick();
    void zaDostClick();
    void PBtnClick();
    void IntraBtnClick();
    void ImportBtnClick();
    void TempPrnClick();
    void OtsZaDocumentClick();
    void OtsPoPosClick();
    void OtsPoKlientClick(ui::Component& Sender);
    void PoStokiClick();
    void OtsZaDocumentDblClick(ui::Component& Sender);
    void KlOtsExit();
    void PrevBClick();
    void NextBClick();
    void GrEditKeyUp(int& key, ui::ShiftState shift);

private:
    void BuildProformaControls();
    void BindProformaEvents();
    void ApplyKindCaptions();
    // The defaults of a new document, entered in silent mode.
    void EnterDefaults();
    // The tax-event block of a date after 2006, the deal kind 1 and the document kind.
    void EnterTaxEventBlock();
    // Moves the focus, except in silent mode or to a control that cannot take it.
    void Focus(ui::Control& c);
    // The delivery-condition field in the place of the deal kind.
    void ShowDeliveryConditions();
    // The customer order fields are shown (kind 610 with its setting).
    bool CustomerOrderShown() const;
    bool inKindExit_ = false, inDealExit_ = false, inNumberExit_ = false, inDirectionExit_ = false;
    bool inDeliveryExit_ = false, inEntryCheck_ = false;
    bool inDocDateExit_ = false, inDueExit_ = false, inCurrencyExit_ = false;
    bool inPriceExit_ = false, inPaymentExit_ = false;

    // The branch pick list "Поделения" of the customer (F9, double click on edBank).
    void PickBranch();
    // Set while the customer's exit runs (moving the focus on fires it again).
    bool inProformaCustomerExit_ = false;
    bool FindProformaCustomer();
    void FillProformaCustomerFields(data::MemTable& card, const std::string& id);
    std::string TakeProformaCustomerTerms(data::MemTable& card, double& percent);
    void ChooseProformaBranch(const std::string& id);
    bool RunCustomerFieldsExits(const std::string& priceList, const std::string& place);
    // Set while the accounting date's exit runs (the document date it sets moves the focus).
    bool inAccountingDateExit_ = false;

    // The line entry by kind, and the discount groups "Отстъпки".
    void AddGoodsLines(int kind, const std::string& vatColumn);
    void AddConsignmentGoods();
    void AddConsignmentProtocolLines();
    void AddServiceLines(const std::string& vatColumn);
    void EnableDiscountGroups(bool on);
    DiscountGroups groups_{GrEdit, [this](const std::string& text) { GrText.SetCaption(text); }};
};

// Registers the window as the target of the feature table's rows.
void RegisterProformaWindow();

} // namespace sales
