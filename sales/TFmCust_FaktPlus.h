// The invoice of feature 9721: the base document window with a document kind checked against the
// deal type and an accounting direction; goods lines entered in the 9721 goods dialog, whose rows
// carry the parameter account of their kind with the client and the invoice number as levels;
// services and free text; the advance-invoice mark; the last document kind and direction kept
// on the workstation.
#pragma once
#include <string>

#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"

namespace documents {
struct GoodsLine9721Request;
}

namespace sales {

class TFmCust_FaktPlus : public documents::TFmCust_M {
public:
    explicit TFmCust_FaktPlus(ui::Component* owner);
    ~TFmCust_FaktPlus() override;

    ui::Timer Timer1{this, "Timer1"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label TopLabel{this, "TopLabel", &Panel1};
    ui::Button SpeedButton3{this, "SpeedButton3", &Panel1};
    ui::Label WidDocCap{this, "WidDocCap"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDL{this, "VidDL"};
    ui::Label NaprCap{this, "NaprCap"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprL{this, "NaprL"};
    ui::CheckBox AvansCh{this, "AvansCh"};

    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void SdelExit() override;
    void btnnewClick() override;
    void Button1Click() override;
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

    void PreparePosting();
    void LoadLastChoices();
    void SaveLastChoices();

    // The registry subkey of the last choices.
    static constexpr const char* kRegistryKey = "9721";

protected:
    // The workstation keeps the last choices only with Full set.
    void SetKeepChoices(bool full, bool autoKind) {
        Full = full;
        Auto = autoKind;
    }

private:
    void BuildControls();
    documents::GoodsLine9721Request GoodsLine(int kind);
    InvoiceLineKinds LineKinds();
    // Focus moves that run none of the window's exits and entry checks on the way.
    documents::QuietFocus quiet_;
    int topLeft_ = 125;
    // The invoice number the window drew and shows, held for the session until the window
    // stores it or closes.
    HeldNumber shownNumber_;
};

// Registers the window as the target of the feature table's row.
void RegisterInvoice9721Window();

} // namespace sales
