// The purchase invoice window (document type 725, "725. Фактура покупки"): the header with its
// pick lists and staged checks, the supplier and the acquisition code that fixes the posting
// path, the row grid with its running totals and the row buttons. The header checks live in
// PurchaseHeaderChecks.cpp, the row operations in PurchaseLineOperations.cpp.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "common/LineDialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/StringGrid.h"
#include "purchases/PurchaseRowStore.h"
#include "purchases/PurchaseSaveSteps.h"

namespace data {
class MemTable;
}

namespace purchases {

struct PurchaseSaveHeader;

inline constexpr int kPurchaseInvoiceDoc = 725;

class TDostForm : public common::PurchaseInvoiceWindow {
public:
    explicit TDostForm(ui::Component* owner);
    ~TDostForm() override;

    // Header.
    ui::Label SchDataL{this, "SchDataL"};
    ui::MaskEdit SchDataE{this, "SchDataE"};
    ui::SpeedButton SchDataSB{this, "SchDataSB"};
    ui::Label SdelLB{this, "SdelLB"};
    ui::Edit VidSdelkaE{this, "VidSdelkaE"};
    ui::Label VidSdelkaL{this, "VidSdelkaL"};
    ui::Edit DDSRejimEd{this, "DDSRejimEd"};
    ui::Label VidDocC{this, "VidDocC"};
    ui::Edit VidDocE{this, "VidDocE"};
    ui::Label VidDocL{this, "VidDocL"};
    ui::Label NDocC{this, "NDocC"};
    ui::Edit NDocE{this, "NDocE"};
    ui::Label DataDocC{this, "DataDocC"};
    ui::MaskEdit DataDocE{this, "DataDocE"};
    ui::SpeedButton DataDocSB{this, "DataDocSB"};
    ui::Label DanCap{this, "DanCap"};
    ui::MaskEdit DanData{this, "DanData"};
    ui::SpeedButton DanBtn{this, "DanBtn"};
    ui::Label VidPLC{this, "VidPLC"};
    ui::Edit VidPL{this, "VidPL"};
    ui::Label VidPLL{this, "VidPLL"};
    ui::Label SrokPlC{this, "SrokPlC"};
    ui::MaskEdit SrokPlE{this, "SrokPlE"};
    ui::SpeedButton SrokPlSB{this, "SrokPlSB"};
    ui::Label VVC{this, "VVC"};
    ui::Edit VVE{this, "VVE"};
    ui::Label VVL{this, "VVL"};
    ui::Label VKursC{this, "VKursC"};
    ui::Edit VKursE{this, "VKursE"};
    ui::Label NIzpC{this, "NIzpC"};
    ui::Edit NIzpE{this, "NIzpE"};
    ui::Edit IzpE{this, "IzpE"};
    ui::Edit GradE{this, "GradE"};
    ui::Edit AddrE{this, "AddrE"};
    ui::Edit TelE{this, "TelE"};
    ui::Edit BankaE{this, "BankaE"};
    ui::Edit BKodE{this, "BKodE"};
    ui::Edit MolE{this, "MolE"};
    ui::Edit DanNE{this, "DanNE"};
    ui::Edit BulstatE{this, "BulstatE"};
    ui::Label CountryC{this, "CountryC"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Button IntrastatBtn{this, "IntrastatBtn"};
    ui::Label KodPridC{this, "KodPridC"};
    ui::Edit KodPridE{this, "KodPridE"};
    ui::Label KodPridL{this, "KodPridL"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label MSmetkaC{this, "MSmetkaC"};
    ui::Label MSmetkaL{this, "MSmetkaL"};
    ui::Label StojnC{this, "StojnC"};
    ui::Edit StojnE{this, "StojnE"};
    ui::Label DDSL{this, "DDSL"};
    ui::Edit DDSE{this, "DDSE"};
    ui::Label VsichkoC{this, "VsichkoC"};
    ui::Edit VsichkoE{this, "VsichkoE"};
    ui::CheckBox NoAutoSum{this, "NoAutoSum"};
    ui::CheckBox NoDDS{this, "NoDDS"};
    ui::CheckBox ProtFakt{this, "ProtFakt"};
    ui::Label NDogovor{this, "NDogovor"};
    ui::SpeedButton DogovorSB{this, "DogovorSB"};

    // Row entry.
    ui::Panel ChP{this, "ChP"};
    ui::BitBtn StokaB{this, "StokaB", &ChP};
    ui::BitBtn MatBtn{this, "MatBtn", &ChP};
    ui::BitBtn DABitBtn{this, "DABitBtn", &ChP};
    ui::BitBtn UslugaB{this, "UslugaB", &ChP};
    ui::BitBtn TextB{this, "TextB", &ChP};
    ui::BitBtn CNBtn{this, "CNBtn", &ChP};
    ui::Panel ProtPanel{this, "ProtPanel"};
    ui::BitBtn StokaPBut{this, "StokaPBut", &ProtPanel};
    ui::BitBtn StokaZ{this, "StokaZ", &ProtPanel};
    ui::BitBtn BitBtn1{this, "BitBtn1", &ProtPanel};
    ui::BitBtn BitBtn2{this, "BitBtn2", &ProtPanel};
    ui::BitBtn UslPB{this, "UslPB", &ProtPanel};
    ui::BitBtn FreeTPBut{this, "FreeTPBut", &ProtPanel};
    ui::BitBtn KorBtn{this, "KorBtn"};
    ui::BitBtn EraseBtn{this, "EraseBtn"};

    // The rows.
    ui::Label LNo{this, "LNo"};
    ui::Label LSkld{this, "LSkld"};
    ui::Label LMat{this, "LMat"};
    ui::Label LName{this, "LName"};
    ui::Label LMrka{this, "LMrka"};
    ui::Label LKol{this, "LKol"};
    ui::Label LCena{this, "LCena"};
    ui::Label LSum{this, "LSum"};
    ui::Label LProt{this, "LProt"};
    ui::StringGrid RedSG{this, "RedSG"};

    // Form buttons and the status panel.
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn IzvlBitBtn{this, "IzvlBitBtn"};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn QuitBtn{this, "QuitBtn"};
    ui::Panel SBPanel{this, "SBPanel"};
    ui::Label SBL{this, "SBL", &SBPanel};
    ui::Label ObSumLb{this, "ObSumLb", &SBPanel};
    ui::Label ObDDSLb{this, "ObDDSLb", &SBPanel};
    ui::Label TotalLb{this, "TotalLb", &SBPanel};
    ui::Label SOKol{this, "SOKol", &SBPanel};
    ui::Label PreviewStat{this, "PreviewStat", &SBPanel};

    // State read across the window, its checks and its row operations.
    PurchaseRowStore Rows;
    int Period = 0;
    bool Prot_Fl = false;    // the consignment balances are prepared
    bool ProtFl = false;     // the grid shows the protocol column
    bool ChangesFlag = true; // a field feeding the posting path changed since it was resolved
    bool SilentFL = false;   // no payment-kind message while a posted document loads
    bool CanZapis = false;
    std::string KLSrokPL;
    bool DDSFlagG = false;
    bool FlagEmaDogowori = false;
    bool IntrastatFL = false;
    bool NoDataCheck = false;
    std::string TmpDDSCode;
    std::string GSmetka, GMSmetka, GAn1, GAn2, GAn3, GAn4, GAn5;
    std::string SndCountry, IntrSdelka, IntrStatPrc, IntrUslDost, IntrRegion, IntrTrans, IntrNacTr;
    std::unique_ptr<data::MemTable> CustDS;
    std::unique_ptr<data::MemTable> TempCDS;
    // The protocol of self-assessed VAT: a number drawn once is kept for the next attempt.
    std::string VopProtN, VopProtData, VopProtSdel;

    // Creation, keys, buttons and closing.
    void FormCreate();
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    void ProtFaktClick();
    void OkBtnClick();
    void QuitBtnClick();
    void btnStornoClick();
    void IzvlBitBtnClick();
    void DogovorSBClick();
    void InputDogovor();
    void VVEExit();
    void SrokPlEExit();
    // "+" in the supplier number: the supplier found by its BULSTAT.
    void FindSupplierByBulstat();
    // The pick lists by field.
    void PickVidDoc();
    void PickVidSdelka();
    void PickDDSRejim();
    void PickValuta();
    void PickKodPrid();
    void PickVidPL();
    // The status line hint of a tag.
    void ShowHint(int tag);

    // Header checks (PurchaseHeaderChecks.cpp).
    void ControlFields(int tag);
    void NIzpEProc(int op);
    void KodPridEproc(int op);
    bool StoreDDS(bool DDSFlag);
    void ChangesExit();
    void DDSRejimEdExit();
    void NoDDSClick();
    void VidPLExit();

    // Row operations (PurchaseLineOperations.cpp).
    bool NewStoka(bool goods);
    bool NewUsluga();
    bool NewDA();
    bool NewFreeText();
    bool NewStokaProtokol();
    bool NewStokaBezProtokol();
    void StokaBClick();
    void MatBtnClick();
    void UslugaBClick();
    void TextBClick();
    void DABitBtnClick();
    void StokaPButClick();
    void StokaZClick();
    void CNBtnClick();
    void Korekciq();
    void EraseRed();
    void PreviewRow(int row);
    void RedSGKeyPress(char32_t& key);
    void RedSGKeyDown(int& key);

    // The save (PurchaseInvoiceSave.cpp): the rows' steps on a copy, the balance check, the
    // screen document and its post; a refused attempt leaves the window unchanged.
    void Zapis();
    // The header as the screen document takes it.
    PurchaseSaveHeader SaveHeader() const;
    // After a successful save: the window closes and the main window opens 1/704/725 again.
    void AfterSaved();
    // A row appended: the store with its contribution (none unless counted, no quantity unless
    // countKol), a grid line and the totals; the contract can no longer be chosen.
    int NewRed(InvoiceRowKind kind, std::vector<std::string> items, bool counted = true,
               bool countKol = true);
    // The grid line of row Index by its kind (a row under a protocol: as chosen, or corrected).
    void UpdateStokaRed(int Index);
    void UpdateUslugaRed(int Index);
    void UpdateFreeTextRed(int Index);
    void UpdateDARed(int Index);
    void UpdateStokaProtRed(int Index);
    void UpdateProtRed(int Index);
    // The totals written into their labels.
    void ShowTotals();
    // The grid line of row i written from its items.
    void FillGridLine(int i);

private:
    // Consignment rows take the account of the work-table record they were built from.
    void TakeConsignmentAccounts(SaveRows& rows);
    void BuildControls();
    void BuildDocumentFields();
    void BuildSupplierFields();
    void BuildAmountFields();
    void BuildLineButtons();
    void BuildLinesGrid();
    void BuildFormButtons();
    void BindEvents();
    void BorrowWorkTable();
    void SwitchIzp(bool on);
    void ClearSupplier();
    void Warn(const std::string& text);
    void Focus(ui::Control& c);
    // Runs a row operation; a dialog that is not installed says so and changes nothing.
    void Guarded(const std::function<void()>& op);
    std::string AccountingDate() const;
    bool checking_ = false;
    // The header field last entered and its text then.
    const ui::Control* entered_ = nullptr;
    std::string enteredText_;
    bool regimeShown_ = false;
    // The document is stored: the window only closes, nothing checks or saves it again.
    bool saved_ = false;
    // The payment kind the last supplier's card put in VidPL; another card may replace it.
    std::string cardPayment_;
};

// Installs the window as the purchase invoice of the line dialogs and registers the two feature
// targets that open it.
void RegisterPurchaseInvoiceWindow();

} // namespace purchases
