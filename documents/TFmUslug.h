// The service line of a document ("Услуги"): the service from the catalogue, its price from the
// document's price list, quantity and unit price or an amount, the line discount, the tax base,
// VAT and total, the VAT-ledger column and the account path of the line. In protocol mode
// (purchases) the service is posted on the purchase side and the first line may be spread over
// the delivered materials.
#pragma once
#include <string>

#include "documents/LineDialog.h"
#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace documents {

class TFmCust_M;

// What a document passes to the service line dialog.
struct ServiceLineRequest {
    std::string Currency;      // the document currency
    bool Vat = true;           // the document carries VAT; without it the line's VAT is 0
    int Sign = 23;             // the line kind
    core::DateTime Date;       // the accounting date
    data::DataSet* Lines = {}; // the line dataset
    bool Append = true;        // false: the current line is corrected
    std::string PriceList;
    std::string Customer; // the document's customer or supplier
    bool Protocol = false;
    std::string DefaultVatColumn; // for a new line
    std::string Contract;         // "0" or "" when none
    // The document window that owns the lines (its discounts, its credit-note flag); may be null.
    TFmCust_M* Owner = nullptr;
};

class TFmUslug : public LineDialog {
public:
    explicit TFmUslug(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit edUsl{this, "edUsl"};
    ui::Label UslL{this, "UslL"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label NaprL{this, "NaprL"};
    ui::Label Label2{this, "Label2"};
    ui::Label prezL{this, "prezL"};
    ui::Panel KolP{this, "KolP"};
    ui::Label Label3{this, "Label3", &KolP};
    ui::Edit mKol{this, "mKol", &KolP};
    ui::Label LMrka{this, "LMrka", &KolP};
    ui::Label Label8{this, "Label8", &KolP};
    ui::Edit MKol2{this, "MKol2", &KolP};
    ui::Label Lmrka2{this, "Lmrka2", &KolP};
    ui::Label Label4{this, "Label4", &KolP};
    ui::Edit mPriceCH{this, "mPriceCH", &KolP};
    ui::Label Label5{this, "Label5"};
    ui::Edit mSum{this, "mSum"};
    ui::Label PrcLb{this, "PrcLb"};
    ui::Edit PrcEdit{this, "PrcEdit"};
    ui::Label OtsLb{this, "OtsLb"};
    ui::Edit OtsStoinost{this, "OtsStoinost"};
    ui::Panel plDDS{this, "plDDS"};
    ui::Label Label6{this, "Label6", &plDDS};
    ui::Edit DanOsn{this, "DanOsn", &plDDS};
    ui::Edit DDSPrc{this, "DDSPrc", &plDDS};
    ui::Label Label7{this, "Label7", &plDDS};
    ui::Label Label9{this, "Label9", &plDDS};
    ui::Edit DDS{this, "DDS", &plDDS};
    ui::Label Label10{this, "Label10", &plDDS};
    ui::Edit ObSum{this, "ObSum", &plDDS};
    ui::Panel DOSPan{this, "DOSPan", &plDDS};
    ui::Label DOSLb{this, "DOSLb", &DOSPan};
    ui::Edit DOS{this, "DOS", &DOSPan};
    ui::Label DOSCap{this, "DOSCap", &DOSPan};
    ui::Label FullCap{this, "FullCap", &DOSPan};
    ui::Edit DDSFull{this, "DDSFull", &DOSPan};
    ui::CheckBox SpredValue{this, "SpredValue"};

    data::DataSet* TmpTBF = nullptr;
    TFmCust_M* OwnerForm = nullptr;
    bool ProtFL = false;
    bool KolFL = false;
    core::DateTime sdate;
    std::string Widvaluta;
    std::string Mr1, Mr2;
    std::string NContract;
    bool flDDS = true;
    double KK = -1, EC = -1;
    double MrKoef = 0;
    bool fl_New = true;
    bool SecMrFl = false;
    bool PriceSecMr = false;
    bool DOsnFl = false;
    bool LDiscountFlg = false, LStokDiscount = false;
    double LDiscount = 0;
    std::string MSmVari;
    std::string UslPrcLst;
    std::string UslCust;
    std::string UslID;
    std::string DFDDS;
    // The counter-account of the line.
    std::string MSmetka;

    void FormShow();
    void edUslExit();
    void edUslDblClick();
    void edUslKeyUp(int& key);
    void mKolExit();
    void MKol2Exit();
    void mPriceCHExit();
    void mSumExit();
    void mSumEnter();
    void mKolEnter(ui::Component& Sender);
    void DanOsnExit();
    void DDSPrcExit();
    void PrcEditExit();
    void DOSExit();
    // The VAT-ledger column of the line from its catalogue; `say` reports an empty or unknown
    // code and focuses the field.
    void TakeVatColumn(bool say);
    void DOSDblClick();
    void DOSKeyUp(int& key);
    void SpeedButton1Click();
    void CtrlFl();

    // The analytic levels from the service's posting variant; then, unless levelsOnly, the
    // account from the variant (or the user) and the path shown.
    void SetServicePostingPath(bool levelsOnly);
    // Amount, discount, tax base, VAT and total from quantity, price, discount and VAT percent.
    void RecalcServiceAmounts();
    // The posting variant of the service.
    const std::string& Variant() const { return ChV; }
    void SetVariant(std::string v) { ChV = std::move(v); }
    bool LineReady() override;
    // Writes the line into TmpTBF (appended when fl_New).
    void WriteLine(int Sign);

private:
    std::string ChV;
    double ChDDS = 0;
    bool LocDDS = false;
    std::string found_;     // the code of the service last found
    bool dosFound_ = false; // the VAT-ledger column was found
    bool inServiceExit_ = false;

    void ShowPath();
    bool AskAccountOnce();
    void ProposePrice(const std::string& code);
    void ReduceFromVat(ui::Edit& e, const std::string& mask);
    bool TakeQuantityAndPrice();
    std::string AmountMask() const;
    VatColumnBlock VatColumn();
    void PlaceControls();
};

// The service line dialog for one line; True when a line was written.
bool EditServiceLine(const ServiceLineRequest& request);

} // namespace documents
