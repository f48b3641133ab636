// The fixed-asset line of a document ("Дълготрайни активи"): the asset from the fixed-asset
// register with its unit, the sales account and posting variant (on the delivery protocol the
// default acquisition account with the levels the user gives), quantity, unit price, amount,
// tax base, VAT and total, and the VAT-ledger column with its percent and ground text.
#pragma once
#include <string>

#include "documents/ArticleLineDialog.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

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

class TFmStoki_DA : public ArticleLineDialog {
public:
    explicit TFmStoki_DA(ui::Component* owner);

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

    std::string Miarka_ID;
    int KNED = 789;

    void edMatExit();
    void edMatDblClick();
    void edMatKeyUp(int& key);
    void PricecalcExit();
    void SumEdExit();
    // left: the user left DDSProc itself (not a column's percent loaded into it).
    void DDSProcExit(bool left);
    void OSEDExit();
    void OSEDDblClick();
    void OSEDKeyUp(int& key);

    bool LineReady() override;
    // Writes the line into the dataset (appended or the current row edited).
    void WriteLine(data::DataSet& lines, bool append, int Sign);

private:
    void ClearAsset();
    VatColumnBlock VatColumn();
};

// The fixed-asset line dialog for one line; true when a line was written.
bool EditFixedAssetLine(const FixedAssetLineRequest& request);

} // namespace documents
