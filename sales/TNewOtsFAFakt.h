// The sales invoice window: the document kind against the deal type and the total, the
// accounting direction and its posting scheme, the entry-order check of the header, the loop
// that adds lines through the line-kind menu, the hand-typed number, reversal and the clock.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StringList.h"
#include "platform/ui/Timer.h"
#include "sales/DiscountGroups.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceFieldContext.h"
#include "server/api/ReadAheadList.h"

namespace documents {
struct GoodsLineRequest;
}

namespace sales {

class TNewOtsFAFakt : public documents::TFmCust_M {
public:
    explicit TNewOtsFAFakt(ui::Component* owner);
    ~TNewOtsFAFakt() override;

    // The top of the bar of the firm's name and the line-source buttons, below the totals.
    static constexpr int kSourceBarTop = 520;

    ui::Label Label17{this, "Label17"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDL{this, "VidDL"};
    ui::Label Label18{this, "Label18"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label PoFaktL{this, "PoFaktL"};
    ui::Edit PoFakt{this, "PoFakt"};
    ui::Label DanL{this, "DanL"};
    ui::MaskEdit DataDanS{this, "DataDanS"};
    ui::SpeedButton DanSD{this, "DanSD"};
    ui::Label RejOblaganeCap{this, "RejOblaganeCap"};
    ui::Edit DDSRejimEd{this, "DDSRejimEd"};
    ui::Label RejimName{this, "RejimName"};
    ui::Panel ColPn{this, "ColPn"};
    ui::RadioButton Cnt1{this, "Cnt1", &ColPn};
    ui::RadioButton Cnt2{this, "Cnt2", &ColPn};
    ui::Button IntraBtn{this, "IntraBtn"};
    ui::Label DilerCap{this, "DilerCap"};
    ui::Edit EdDiler{this, "EdDiler"};
    ui::Label DilerLb{this, "DilerLb"};
    ui::Panel TransportPan{this, "TransportPan"};
    ui::Edit EdTruck{this, "EdTruck", &TransportPan};
    ui::Label TruckLB{this, "TruckLB", &TransportPan};
    ui::CheckBox ConvertRuvix{this, "ConvertRuvix"};
    ui::CheckBox NoYOSKDiscount{this, "NoYOSKDiscount"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label TopLabel{this, "TopLabel", &Panel1};
    ui::Button zaDost{this, "zaDost"};
    ui::Button PoProformaBtn{this, "PoProformaBtn"};
    ui::Button SpeedButton3{this, "SpeedButton3"};
    ui::Button PoPLST{this, "PoPLST"};
    ui::Button ImportBtn{this, "ImportBtn"};
    ui::Button IzvlBitBtn{this, "IzvlBitBtn"};
    ui::Button PBtn{this, "PBtn"};
    ui::GroupBox GroupBox1{this, "GroupBox1"};
    ui::Timer Timer1{this, "Timer1"};
    // The customer's country, its name and the EU mark; the client discount and the discounts
    // by goods groups; the place of the deal; the weight total.
    ui::Edit Strana{this, "Strana", &CustP};
    ui::Label StranaCap{this, "StranaCap", &CustP};
    ui::Label EULB{this, "EULB", &CustP};
    // The captions of the customer's address and bank rows.
    ui::Label AddrCap{this, "AddrCap", &CustP};
    ui::Label BankCap{this, "BankCap", &CustP};
    // The discount panel: one group for the whole document, per line, the customer's percent,
    // or the customer's discounts by goods groups.
    ui::RadioButton OtsZaDocument{this, "OtsZaDocument", &GroupBox1};
    ui::RadioButton OtsPoPos{this, "OtsPoPos", &GroupBox1};
    ui::RadioButton OtsPoKlient{this, "OtsPoKlient", &GroupBox1};
    ui::RadioButton PoStoki{this, "PoStoki", &GroupBox1};
    ui::Label GrLabel{this, "GrLabel", &GroupBox1};
    ui::Edit GrEdit{this, "GrEdit", &GroupBox1};
    ui::Memo GrpText{this, "GrpText", &GroupBox1};
    ui::Button PrevB{this, "PrevB", &GroupBox1};
    ui::Button NextB{this, "NextB", &GroupBox1};
    ui::Label GrText{this, "GrText", &GroupBox1};
    // The base form has its own Label14 (the rate), so the panel's label takes another name.
    ui::Label KlOtsCap{this, "KlOtsCap", &GroupBox1};
    ui::Edit KlOts{this, "KlOts", &GroupBox1};
    ui::Label Label27{this, "Label27", &GroupBox1};
    ui::Edit SDMiasto{this, "SDMiasto"};
    ui::Label TegloCap{this, "TegloCap"};
    // The invoice's controls and values for the customer and header handlers.
    InvoiceFieldContext Ctx;

    // Public state of the invoice.
    int TG = 0;
    bool Zaiavka = false;
    std::string POr, PorData, SrNm;
    bool intrastatfl = false;
    bool CuOrdFl = false;
    std::string Nom;
    bool VuskelFlag = false;
    double DocOts = 0;
    ui::StringList PacksList;
    int ZGod = 0, ZMes = 0;
    int FiscalFakt = 0;
    std::string SelLS, SelCap;
    std::string Num_ProtEuro;
    bool AvansUser = false;
    bool ExpiredFaktFL = false;
    bool SoundAlarm = false;
    std::string SoundAlarmTime;

    // Form messages: the program's message box, or the error list in silent mode.
    void ShowMessage789(const std::string& S) { ReportOrCollect(S); }

    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void SdelExit() override;
    void edIDExit(ui::Component* Sender = nullptr) override;
    void SchDateExit() override;
    void MaskEditdExit() override;
    void SrokPLExit() override;
    void edValutaExit() override;
    void NachPlExit() override;
    void edpriceExit() override;
    void LValExit() override;
    void btnnewClick() override;
    void Timer1Timer();
    void zaDostClick();
    void WidDocExit();
    void WidDocDblClick();
    void WidDocKeyUp(int& key);
    void ENDocExit();
    // Leaving the direction: resolves it and moves on to the lines. The number's exit, the
    // customer and the payment way resolve it without moving the focus, so that the entry
    // check of the lines does not run before the header is filled.
    void NaprExit(bool moveToLines = true);
    void NaprDblClick();
    void NaprKeyUp(int& key);
    void globalenter(ui::Component* Sender);
    void SchDateEnter();
    void SrokPLEnter();
    void MaskEditdEnter();
    void EdBtnClick();
    void btnStornoClick();
    virtual void IntraBtnClick();

    // The posting scheme of the direction over the posting registers; the save runs it again
    // (ResolveAgainAtSave) unless the scheme is empty or "401A".
    void ResolveScheme();
    bool ResolveAgainAtSave();
    // The manual-number right for the number in ENDoc: true when the number is empty, the
    // right is not required, or the user is listed. The save asks again.
    bool ManualNumberAllowed() const;

    // The discount panel's handlers.
    void OtsZaDocumentClick();
    void OtsPoPosClick();
    void OtsPoKlientClick(ui::Component& Sender);
    void PoStokiClick();
    void OtsZaDocumentDblClick(ui::Component& Sender);
    void KlOtsEnter();
    void KlOtsExit();
    void PrevBClick();
    void NextBClick();
    void GrEditKeyUp(int& key, ui::ShiftState shift);
    void NoYOSKDiscountClick();

    // F4 switches the counter, F5 maximises or restores, F12 saves an invoice with lines.
    void FormKeyDown(int& key);
    // "Запис": the save of the invoice.
    virtual void OkBtnClick();
    void Cnt1Click();
    void Cnt2Click();
    // A kind change asks to drop the lines first; see the guard's conditions in the code.
    void WidDocChange();
    void TempCDSAfterPost() override;
    // The vehicle: a mobile warehouse from the pick list (double click or F10), its name shown.
    void EdTruckDblClick();
    void EdTruckExit();
    // The header codes against their catalogues: 1 and the messages shown when any is wrong.
    int CheckHeaderCodes();

    // Showing the window: edPoluEGN as the contract number, the grid's columns, quick entry of
    // the header from the settings (in silent mode) and the start on the second counter.
    void ShowContractField();
    // What opening and filling the window read, asked ahead where the session does not keep it
    // yet: its settings in one call, the card arrays of the header's catalogues in another.
    static void ReadOpeningAhead();
    void ArrangeGrid();
    bool QuickEntryOn() const;
    void QuickEntry();
    void StartOnSecondCounter();

    // The number field: F10, Up or a double click open the counters window, after which the
    // counter buttons follow the active counter; with two counters Left and Right choose one.
    void ENDocKeyUp(int& key);
    void ENDocDblClick();
    void ShowCounters();

    // "Извличане": a posted sales invoice through the extraction window.
    void IzvlBitBtnClick();
    // "Изтриване" and "Изход" ask in the invoice's own words; a line from a protocol gives its
    // quantity back to the protocol first.
    void delBtnClick() override;
    void Button1Click() override;
    bool ConfirmDrop() override;

    bool Prot_Fl = false;
    bool ZapisPressed = false;
    // Saved by a batch run, not by the user: a stored invoice closes the window without the
    // archive-number notice, the print offer and a new window.
    bool Unattended = false;

    // Lines from a proforma or an order (PoProformaBtn, SpeedButton3), the customer's purchase
    // order (PBtn), and the invoice that a note refers to (PoFakt); lines from packing lists,
    // waybills, transfers and files (InvoiceLineSources.h). The sources pulled are listed in
    // LPoProfN.
    ui::Label LPoProf{this, "LPoProf"};
    ui::Label LPoProfN{this, "LPoProfN"};
    void PoProformaBtnClick(ui::Component& Sender);
    void PBtnClick();
    void PoFaktEnter();
    void PoFaktExit();
    // The invoice the note refers to has been reversed (asked of the server).
    bool ReferencedInvoiceReversed();
    void PoFaktDblClick();
    void PoFaktKeyUp(int& key);
    void BindSourceHandlers();
    void PoPLSTClick();
    void ImportBtnClick();
    void BindLineSourceButtons();

    // The invoice number the window drew and shows, held for the session until the window
    // stores it or closes.
    HeldNumber ShownNumber;

private:
    // The defaults the next line takes from the last one.
    std::string defWarehouse_, defVatColumn_;
    double defVatPercent_ = -1;

    void BuildInvoiceControls();
    // The customer block by rows and columns in its panel; the firm's name and the source buttons
    // on their bar.
    void PlaceCustomerBlock();
    void PlaceSourceBar();
    // The exit of the direction. The first one reads, after the direction itself, the customer,
    // the deal and kind, the payment way, the group discounts and the VAT period of the date as
    // the header's exits run on from it; one made again reads the unit's account of the sale.
    server::ReadAheadList DirectionExitReads(bool again) const;
    bool AskSourceNumber(bool order, std::string& number, std::string& sourceDate);
    int PullSourceLines(const std::string& number, const std::string& sourceDate,
                        std::string& currency);
    void LoadSourceOrderLines(const std::string& number, int linesBefore);
    void AppendSourceNoteLine(bool order, const std::string& number);
    void ReportSourceErrors();
    // The discount groups, read when the panel first needs them; the current one by index.
    DiscountGroups groups_{GrEdit, [this](const std::string& text) { GrpText.SetText(text); }};
    bool inKlOtsExit_ = false;
    bool inKindGuard_ = false;
    bool inTruckExit_ = false;
    void ShowTruckName();
    void BindInvoiceKeys();
    void BuildDiscountPanel();
    void EnableDiscountGroups(bool on);
    // The special scheme's panel shows only while no other discount is chosen.
    void ApplyDiscountPanelRule(bool withNoYOSK);
    void AddGoodsLines(int kind);
    void SellWholeStock(int kind);
    void AddConsignmentLines(int kind);
    void AddServiceLines(bool& endLoop);
    void TakeLastLineDefaults();
    std::string DefaultVatColumn() const;
    core::DateTime AccountingDate() const;
    core::DateTime DocumentDate() const;
    double LineTotalWithVat() const;
    void ShowTotalOnDisplay();
    bool CustomerDisplayOn() const;
    int topLeft_ = 125;
    bool inKindExit_ = false, inDealExit_ = false, inNumberExit_ = false, inDirectionExit_ = false;
    // The direction's first exit in the window reads the whole header; a later one, what
    // changed: each learns its own reads ahead.
    bool directionLeft_ = false;
};

// A weight as the weight total shows it: two decimals, a blank before the last three digits of
// the whole part, no leading zero.
std::string FormatWeight(double kg);

// The refusal of a note against a reversed invoice of the number.
std::string ReversedInvoiceText(const std::string& number);

// Whether the comma-separated user list allows the user to enter lines ("<n>"), and as an
// advance user ("<n>U").
void NewLinesRight(const std::string& list, int user, bool& allowed, bool& advance);

// The customer that quick entry proposes for the archive counter (the user's counter group).
std::string QuickEntryCustomer(int arhCounter);

// Registers the window as the target of the feature table's rows.
void RegisterInvoiceWindow();

} // namespace sales
