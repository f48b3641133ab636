// The manual posting window (document 888): the header with its checks, the articles entered
// side by side over tbW888 (a left side and one or more right rows per article), the stock
// panel of accounts kept in quantities, correction of articles, and the save. The header checks
// and keyboard live in Tform888.cpp, the articles in ManualPostingArticles.cpp.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace ledger {

struct ManualPostingHeader;

inline constexpr int kManualPostingDoc = 888;

class Tform888 : public ui::Form {
public:
    explicit Tform888(ui::Component* owner);
    ~Tform888() override;

    // Header.
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit AMEdit{this, "AMEdit"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit edStOp{this, "edStOp"};
    ui::Edit Etext{this, "Etext"};
    ui::Label Label3{this, "Label3"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDocT{this, "VidDocT"};
    ui::Label Label4{this, "Label4"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label Label5{this, "Label5"};
    ui::MaskEdit MaskEditd{this, "MaskEditd"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::Label Label6{this, "Label6"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprCap{this, "NaprCap"};
    ui::BitBtn newBtn{this, "newBtn"};

    // The kind buttons.
    ui::Panel ChP{this, "ChP"};
    ui::BitBtn DK{this, "DK", &ChP};
    ui::BitBtn KD{this, "KD", &ChP};
    ui::BitBtn DD{this, "DD", &ChP};
    ui::BitBtn KK{this, "KK", &ChP};

    // The side being edited.
    ui::Panel AccntP{this, "AccntP"};
    ui::Label STL{this, "STL", &AccntP};
    ui::Label Label7{this, "Label7", &AccntP};
    ui::Edit Accnt{this, "Accnt", &AccntP};
    ui::Label MSText{this, "MSText", &AccntP};
    ui::Label Text1{this, "Text1", &AccntP};
    ui::Edit EditL1{this, "EditL1", &AccntP};
    ui::Label Ll1{this, "Ll1", &AccntP};
    ui::Label Text2{this, "Text2", &AccntP};
    ui::Edit EditL2{this, "EditL2", &AccntP};
    ui::Label Ll2{this, "Ll2", &AccntP};
    ui::Label Text3{this, "Text3", &AccntP};
    ui::Edit EditL3{this, "EditL3", &AccntP};
    ui::Label Ll3{this, "Ll3", &AccntP};
    ui::Label Text4{this, "Text4", &AccntP};
    ui::Edit EditL4{this, "EditL4", &AccntP};
    ui::Label Ll4{this, "Ll4", &AccntP};
    ui::Label text5{this, "text5", &AccntP};
    ui::Edit EditL5{this, "EditL5", &AccntP};
    ui::Label LL5{this, "LL5", &AccntP};
    ui::Label KolLabel{this, "KolLabel", &AccntP};
    ui::Edit KolEdit{this, "KolEdit", &AccntP};
    ui::Label Label8{this, "Label8", &AccntP};
    ui::Edit VEdit{this, "VEdit", &AccntP};
    ui::Label Label9{this, "Label9", &AccntP};
    ui::Edit EditT{this, "EditT", &AccntP};
    ui::BitBtn BtnEndK{this, "BtnEndK", &AccntP};
    ui::Panel KolP{this, "KolP", &AccntP};
    ui::Label Label10{this, "Label10", &KolP};
    ui::Label SalK{this, "SalK", &KolP};
    ui::Label Label11{this, "Label11", &KolP};
    ui::Label SalS{this, "SalS", &KolP};
    ui::Label Label12{this, "Label12", &KolP};
    ui::Label Price{this, "Price", &KolP};

    // Correction.
    ui::Panel EdP{this, "EdP"};
    ui::Label Label13{this, "Label13", &EdP};
    ui::BitBtn Delbtn{this, "Delbtn", &EdP};
    ui::BitBtn KrgBtn{this, "KrgBtn", &EdP};

    // The articles and their totals.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label edLSum{this, "edLSum"};
    ui::Label edLKol{this, "edLKol"};
    ui::Label edRSum{this, "edRSum"};
    ui::Label edRKol{this, "edRKol"};

    // Buttons.
    ui::BitBtn RunBtn{this, "RunBtn"};
    ui::BitBtn EdBtn{this, "EdBtn"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn btnStorno{this, "btnStorno"};
    ui::BitBtn IzvlBtn{this, "IzvlBtn"};
    ui::BitBtn QuitBtn{this, "QuitBtn"};

    // The articles (the structure of SW888); null when it could not be borrowed.
    std::unique_ptr<data::MemTable> tbW888;

    // State.
    char FL = 'L';
    std::string P1, P2;
    int MRow = 0;
    int Row = 0;
    double Suma = 0, Ost = 0;
    std::string SmText;
    std::string Acc;
    int KolLevel = 0;
    int AccRazL = 0;
    std::array<std::string, 5> NivoAr{};
    double SaldoS = 0, SaldoK = 0, pr = 0;
    std::string NPSmDt, NPSmKt;
    bool SilentFl = false;
    bool Correcting = false;
    // The account row read on leaving the account field.
    std::array<std::string, 5> MsLevels{};
    std::string MsKolSum;

    // The VAT ledger row of the document: set by the VAT dialog (DDSFl and its lines), read
    // and cleared by the save once the server accepted the document.
    bool DDSFl = false;
    std::vector<std::string> SLDDS;

    // Handlers: header (Tform888.cpp).
    void FormCreate();
    void FormShow();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key);
    void FormKeyPress(char32_t& key);
    // The header checks up to the tag of the control entered; false when one failed.
    bool Enbl888(int tag);
    // Accounting date, text, kind, number and document date all filled.
    bool HeaderComplete() const;
    void edStOpExit();
    void edStOpDblClick();
    void WidDocDblClick();
    void ENDocKeyPress(char32_t& key);
    void NaprExit();
    void NaprDblClick();
    void DateKeyPress(ui::MaskEdit& field, char32_t& key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void QuitBtnClick();
    void btnStornoClick();
    void IzvlBtnClick();
    // "Запис" (ManualPostingSave.cpp).
    void OkBtnClick();

    // Handlers: articles (ManualPostingArticles.cpp).
    void newBtnClick();
    void AccntW(ui::BitBtn& kind);
    void AccntExit();
    void AccntDblClick();
    // Entering a control of the side panel (tag 1..9): what lies before it must be filled.
    bool ANEnbl(int tag);
    void EditLExit(int level);
    void EditLDblClick(int level);
    // F9: the open items (or the stock of a material account) of the article's account at the
    // accounting date; the chosen code goes into the level it belongs to.
    void EditLPickItem(int level);
    void EditLKeyPress(int level, char32_t& key);
    void KolEditExit();
    void VEditExit();
    void BtnEndKClick();
    void RunBtnClick();
    void EdBtnClick();
    void DelbtnClick();
    void KrgBtnClick();
    // Refreshes the row's display texts; false (the row not to be stored) when its quantities
    // and amounts are all 0.
    bool PrepareRowPost();
    void ShowTotals();
    ui::Edit& LevelEdit(int level);
    ui::Label& LevelName(int level);
    ui::Label& CodeName(int level);

    // The header as the record set takes it.
    ManualPostingHeader Header() const;

private:
    void BuildControls();
    void BindEvents();
    void MakeArticles();
    // The edits of the side panel from the side's fields of the current row, and back.
    void LoadSide();
    void StoreSide();
    // Clears and hides the level fields, their labels and the quantity.
    void ResetSidePanel(bool clearAccount);
    void EndEntry();
    void FillStockPanel(int level);
    // The side's fields all filled (no message).
    bool SideComplete() const;
    bool inHandler_ = false;
    // The account of the article's left side.
    std::string leftAccount_;
};

// The window of the feature, brought to the front when one is open already.
ui::Form& OpenManualPostingWindow(ui::Component& owner);
// The open window; nullptr when none.
Tform888* FindManualPostingWindow();

} // namespace ledger
