// The fixed-asset line of a document ("Дълготрайни активи"): the asset from the fixed-asset
// register with its unit, the sales account and posting variant (on the delivery protocol the
// default acquisition account with the levels the user gives), quantity, unit price, amount,
// tax base, VAT and total, and the VAT-ledger column with its percent and ground text.
#pragma once
#include <string>

#include "documents/QuietFocus.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

// The delivery protocol of purchases, which acquires assets instead of selling them.
constexpr int kDeliveryProtocolType = 9713;

// What a document passes to the fixed-asset line dialog.
struct FixedAssetLineRequest {
    std::string Currency;      // the document currency
    bool Vat = true;           // the document carries VAT; without it the line's VAT is 0
    int Sign = 27;             // the line kind
    core::DateTime Date;       // the accounting date
    data::DataSet* Lines = {}; // the line dataset
    int DocType = 789;         // the document type of the calling form
    int Kind = 215;            // the line kind code (Wath)
    bool Append = true;        // false: the current line is corrected
    std::string VatColumn;     // the VAT-ledger column; "0" when empty
    std::string VatPercent;    // a proposed VAT percent; empty: the column's or 20
};

class TFmStoki_DA : public ui::Form {
public:
    explicit TFmStoki_DA(ui::Component* owner);

    ui::Label StatusL{this, "StatusL"};
    ui::Edit edMat{this, "edMat"};
    ui::Label lmat{this, "lmat"};
    ui::Label Label1{this, "Label1"};
    ui::Edit edKol{this, "edKol"};
    ui::Label LMrka{this, "LMrka"};
    ui::Label Label13{this, "Label13"};
    ui::Edit edKol2{this, "edKol2"};
    ui::Label LMrka2{this, "LMrka2"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Pricecalc{this, "Pricecalc"};
    ui::Label Label3{this, "Label3"};
    ui::Edit SumEd{this, "SumEd"};
    ui::Label Label4{this, "Label4"};
    ui::Edit DanOsn{this, "DanOsn"};
    ui::Label Label5{this, "Label5"};
    ui::Edit DDSProc{this, "DDSProc"};
    ui::Label Label6{this, "Label6"};
    ui::Edit DDSEd{this, "DDSEd"};
    ui::Label Label7{this, "Label7"};
    ui::Edit ObSumEd{this, "ObSumEd"};
    ui::Panel OsnPan{this, "OsnPan"};
    ui::Label OsLb{this, "OsLb", &OsnPan};
    ui::Edit OSED{this, "OSED", &OsnPan};
    ui::Label OsCap{this, "OsCap", &OsnPan};
    ui::Label FullCap{this, "FullCap", &OsnPan};
    ui::Edit FullOsn{this, "FullOsn", &OsnPan};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};

    int WWW = 215;
    core::DateTime sDate;
    double rPrDDS = 20;
    std::string WidValuta;
    std::string Miarka_ID;
    double VKurs = 1;
    bool FlDDS = true;
    std::string rSmetka_pr, rMSmetka_pr;
    std::string rAn1_pr, rAn2_pr, rAn3_pr, rAn4_pr, rAn5_pr;
    std::string rVar_pr;
    int KNED = 789;

    void edMatExit();
    void edMatDblClick();
    void edMatKeyUp(int& key);
    void edKolExit();
    void PricecalcExit();
    void SumEdExit();
    // left: the user left DDSProc itself (not a column's percent loaded into it).
    void DDSProcExit(bool left);
    void OSEDExit();
    void OSEDDblClick();
    void OSEDKeyUp(int& key);
    void CtrlsFl(ui::Component& Sender);
    void Button1Click();
    void FormKeyPress(char32_t& key);
    void OkBtnClick();

    // True when the line is complete and every number reads; otherwise the message is shown
    // and the focus is on the field.
    bool LineReady();
    // Writes the line into the dataset (appended or the current row edited).
    void WriteLine(data::DataSet& lines, bool append, int Sign);

private:
    std::string found_; // the code of the asset last found
    // A handler moves the focus: the exits do not run.
    QuietFocus quiet_;
    // Focuses c when it can take the focus, without running the exit of the field left.
    void ResolveSalesPosting();
    void ClearAsset();
    std::string AmountMask() const;
};

// The fixed-asset line dialog for one line; true when a line was written.
bool EditFixedAssetLine(const FixedAssetLineRequest& request);

} // namespace documents
