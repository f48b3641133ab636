// The invoice of feature 9721: the base document window with a document kind checked against the
// deal type and an accounting direction; goods lines entered in the 9721 goods dialog, whose rows
// carry the parameter account of their kind with the client and the invoice number as levels;
// services and free text; the advance-invoice mark; the last document kind and direction kept
// on the workstation.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/KindDirectionWindow.h"

namespace documents {
struct GoodsLine9721Request;
}

namespace sales {

class TFmCust_FaktPlus : public KindDirectionWindow {
public:
    explicit TFmCust_FaktPlus(ui::Component* owner);
    ~TFmCust_FaktPlus() override;

    ui::CheckBox AvansCh{this, "AvansCh"};

    void FormCreate() override;
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    void SdelExit() override;
    void btnnewClick() override;
    void Button1Click() override;
    void WidDocExit() override;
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
};

// Registers the window as the target of the feature table's row.
void RegisterInvoice9721Window();

} // namespace sales
