// The line dialog of a transfer: finds the article (code, barcode, extra code, pick lists),
// checks it against the line's kind, shows the stock of the source (and of the destination)
// less what the document already moves, takes the quantity (also from the scale or in the
// second unit), the value, a price type and the Intrastat data, resolves the line's posting
// and writes the line and the document limits on OK.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TPrem_form;

// What a line of a transfer keeps from the article looked up last and for the kind being
// entered; emptied at every line.
struct TransferLineState {
    std::string LineKindAccount, LineKindVariant;
    std::string WipAccount, LowValueAccount;
    bool WipLineMode = false, LowValueLineMode = false;
    bool AutoStockLookup = false;
};

class TPremFormRed : public ui::Form {
public:
    explicit TPremFormRed(ui::Component* owner);
    ~TPremFormRed() override;

    ui::Label Label1{this, "Label1"};
    ui::Label Label10{this, "Label10"};
    ui::Edit MatID{this, "MatID"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label5{this, "Label5"};
    ui::Edit Kol1{this, "Kol1"};
    ui::Label Label4{this, "Label4"};
    ui::Label Label8{this, "Label8"};
    ui::Edit Suma{this, "Suma"};
    ui::Label Kol2Cap{this, "Kol2Cap"};
    ui::Edit Kol2Ed{this, "Kol2Ed"};
    ui::Label Kol2Lb{this, "Kol2Lb"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label Label9{this, "Label9", &Panel1};
    ui::Label Label11{this, "Label11", &Panel1};
    ui::Label Label12{this, "Label12", &Panel1};
    ui::Label Label13{this, "Label13", &Panel1};
    ui::Label Label14{this, "Label14", &Panel1};
    ui::Label Label6{this, "Label6", &Panel1};
    ui::Panel Panel2{this, "Panel2"};
    ui::Label Label3{this, "Label3", &Panel2};
    ui::Label NKol2{this, "NKol2", &Panel2};
    ui::Label NStoin2{this, "NStoin2", &Panel2};
    ui::Label NCen2{this, "NCen2", &Panel2};
    ui::Panel PanelCena{this, "PanelCena"};
    ui::Label Label16{this, "Label16", &PanelCena};
    ui::Edit edPrice{this, "edPrice", &PanelCena};
    ui::Label Label15{this, "Label15", &PanelCena};
    ui::Label Label18{this, "Label18", &PanelCena};
    ui::Label Label17{this, "Label17", &PanelCena};
    ui::Label OtsCap{this, "OtsCap", &PanelCena};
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
    ui::Panel Kantar_Pan{this, "Kantar_Pan"};
    ui::Label QEmptyLb{this, "QEmptyLb", &Kantar_Pan};
    ui::Edit QEmpty{this, "QEmpty", &Kantar_Pan};
    ui::Label QFullLb{this, "QFullLb", &Kantar_Pan};
    ui::Edit QFull{this, "QFull", &Kantar_Pan};
    ui::Label QNettoLb{this, "QNettoLb", &Kantar_Pan};
    ui::Edit QNetto{this, "QNetto", &Kantar_Pan};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // Set by the caller.
    std::string SchDataNaDoc;
    std::string MoveFromSkl, MoveToSkl, MoveFromMOL, MoveToMOL;
    int MOSItemIndex = 0;
    data::DataSet* TMPTb = nullptr;
    data::DataSet* TmpLimTB = nullptr;
    data::DataSet* TmpTB1 = nullptr;
    std::string DocNumber;
    TPrem_form* MyForm = nullptr;
    std::string TSKL;
    std::string PlanPrcLst;
    std::string TmpMatCode;
    bool NoKolCtrl = false;
    bool NoSumCtrl = false;
    bool DopNal = false;
    bool OtsFL = false;
    double OtsPrc = 0;
    bool ConvToMatFL = false;
    bool FLZaiavka = false;
    // With FLZaiavka: the most the line may take (the order line's open quantity); 0 no limit.
    double MaxKol = 0;
    bool F9KolOnly = false;
    bool SPBCFL = false;

    // Computed.
    double kol = 0, Sto = 0, cen = 0;
    double Kol2 = 0, Sto2 = 0, Cen2 = 0;
    double Ots = 0;
    double SMRKoef = 0;
    std::string MGR, MSGR, MSSGR;
    std::string ConvToMatSM;
    std::string OscheNaprText;
    // The line's state; emptied when the dialog is made.
    TransferLineState Line;

    // The limit row of (MoveFromSkl, the code, the kind): its Kol and Sum, 0 without one.
    double PredishnoKOl();
    double PredishnaStoinost();

    // Handlers.
    void FormShow();
    void FormKeyPress(char32_t& key);
    void MatIDEnter();
    void MatIDExit();
    void MatIDKeyDown(int& key);
    void MatIDKeyPress(char32_t& key);
    void MatIDDblClick();
    void Kol1Exit();
    void Kol2EdExit();
    void QuantityKeyPress(ui::Edit& field, char32_t& key);
    void SumaEnter();
    void SumaExit();
    void edPriceExit();
    void edPriceDblClick();
    void QFullExit();
    void ScaleReceived(const std::string& received);
    void IntrastatKeyUp(ui::Edit& field, int& key);
    void IntrastatExit(ui::Edit& field);
    void IntrastatDblClick(ui::Edit& field);
    void BitBtn1Click();

private:
    void PlaceArticleFields();
    void PlaceStockPanels();
    void PlacePricePanel();
    void PlaceIntrastatPanel();
    void PlaceScalePanelAndButtons();
    void ArrangeRows();
    void ApplySettings();
    void BindEvents();

    void PrepareLinePosting();
    // Step 7.2 on the typed quantity: false (message shown, focus back) when refused.
    bool AcceptQuantity();
    // The value proposed for the quantity (entering Suma).
    void ProposeValue();
    // The price of the price type (leaving edPrice); false when the type is unknown.
    bool TakePrice();
    // The stock of a path at the accounting date.
    void StockOf(const std::string& path, double& q, double& v, double& p) const;
    // Writes the line and the limits; false when a check refused it.
    bool StoreLine();
    // The card may be used as the line's kind; otherwise the warning and the focus back.
    bool KindAllowed(data::DataSet& card);
    void AfterCodeFocus();
    core::DateTime Day() const;
    std::unique_ptr<data::MemTable> mat_;
    std::string startTime_;
    bool hlpfl_ = false;
    bool stopInKol_ = false;
    bool inExit_ = false;
    bool postingResolved_ = false;
    std::shared_ptr<void> port_;
};

using TransferStockReader = std::function<void(const std::string& path, core::DateTime date,
                                               double& qty, double& value, double& price)>;
// The stock of an account path; the ledger's by default (tests put theirs).
TransferStockReader& TransferStock();

} // namespace warehouse
