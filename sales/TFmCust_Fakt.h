// The direction-based invoice window (727), its proforma (728) and the invoice of consigned
// goods (9712): the base document form with the document kind against the deal type, the
// accounting direction with its posting and cash side, the entry-order check, the line loop over
// the line-kind menu, the save of its rows through the server, the running title, the supplier's
// bank details, reversal and extraction. The feature number is the Tag and the document type.
#pragma once
#include <string>

#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceLineEntry.h"

namespace sales {

class TFmCust_Fakt : public documents::TFmCust_M {
public:
    explicit TFmCust_Fakt(ui::Component* owner);
    ~TFmCust_Fakt() override;

    ui::Label WidDocCap{this, "WidDocCap"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDL{this, "VidDL"};
    ui::Label NaprCap{this, "NaprCap"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprL{this, "NaprL"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label TopLabel{this, "TopLabel", &Panel1};
    ui::Button SpeedButton3{this, "SpeedButton3", &Panel1};
    ui::Button BtnFreeTxt{this, "BtnFreeTxt"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Timer Timer1{this, "Timer1"};

    // The screen-document number as text ("727" or "728") and the free text of the document.
    std::string num;
    std::string SvobText;
    // The client's consigned-goods table has been built for this document.
    bool Prot_Fl = false;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void SdelExit() override;
    void edIDExit(ui::Component* Sender = nullptr) override;
    void btnnewClick() override;
    void Timer1Timer();
    void SpeedButton3Click();
    void WidDocExit();
    void WidDocDblClick();
    void WidDocKeyUp(int& key);
    void NaprExit();
    void NaprDblClick();
    void NaprKeyUp(int& key);
    void ENDocExit();
    void globalenter(ui::Component* Sender);
    void EdBtnClick();
    void OkBtnClick();
    void btnStornoClick();
    void BitBtn1Click();
    void BtnFreeTxtClick();

    // The posting of the current direction: the customer side, and the cash side for a cash
    // scheme (dropped when the direction has none).
    void PreparePosting();

    // The number counter and number table of the document type.
    std::string CounterTable() const;
    std::string NumberTable() const;
    // The menu group of the feature: 971 for 9712, 703 otherwise.
    int MenuGroup() const;

    // The invoice number the window drew and shows, held for the session until the window
    // stores it or closes.
    HeldNumber ShownNumber;

private:
    void BuildControls();
    InvoiceLineKinds LineKinds(std::string& warehouse);
    void AddProtocolLines();
    bool Save();
    int LineDocType() const;
    // The direction's own account and scheme, as its catalogue row gave them.
    std::string naprCode_, naprSmetka_, naprVari_;
    int topLeft_ = 125;
    bool inKindExit_ = false, inDirectionExit_ = false, inNumberExit_ = false;
};

// Registers the window as the target of the feature table's rows.
void RegisterDirectionInvoiceWindow();

} // namespace sales
