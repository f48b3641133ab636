// The second sales invoice window: the customer panel and header of the base document form,
// the document kind against the deal type, the accounting direction with its cash side, the
// entry-order check of the header, the line loop over the line-kind menu, the running title,
// the supplier's bank details, reversal and extraction.
#pragma once
#include <string>

#include "documents/TFmCust_M.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"

namespace sales {

class TFAFakt : public documents::TFmCust_M {
public:
    explicit TFAFakt(ui::Component* owner);
    ~TFAFakt() override;

    ui::Timer Timer1{this, "Timer1"};
    ui::Panel Panel1{this, "Panel1"};
    ui::Label TopLabel{this, "TopLabel", &Panel1};
    ui::Button zaDost{this, "zaDost"};
    ui::Label WidDocCap{this, "WidDocCap"};
    ui::Edit WidDoc{this, "WidDoc"};
    ui::Label VidDL{this, "VidDL"};
    ui::Label NaprCap{this, "NaprCap"};
    ui::Edit Napr{this, "Napr"};
    ui::Label NaprL{this, "NaprL"};
    ui::Button PoProformaBtn{this, "PoProformaBtn"};
    // The number of the proforma the invoice was made from; never shown.
    ui::Label LPoProf{this, "LPoProf"};
    ui::Label LPoProfN{this, "LPoProfN"};
    ui::Button IzvlBitBtn{this, "IzvlBitBtn"};

    bool Prot_Fl = false;
    bool ZapisPressed = false;

    void FormCreate() override;
    void FormClose(ui::CloseAction& action) override;
    void SchDateExit() override;
    void MaskEditdExit() override;
    void btnnewClick() override;
    void delBtnClick() override;
    void Button1Click() override;
    bool ConfirmDrop() override;
    void globalenter(ui::Component* Sender);
    void WidDocExit();
    void WidDocDblClick();
    void WidDocKeyUp(int& key);
    void NaprExit();
    void NaprDblClick();
    void NaprKeyUp(int& key);
    void ENDocExit();
    // The typed number brought to the invoices' spelling and checked free; true when the field
    // is empty or the number passes (a taken one is emptied).
    bool TakeTypedNumber();
    void EdBtnClick();
    void zaDostClick();
    void Timer1Timer();
    void btnStornoClick();
    void IzvlBitBtnClick();
    // "Запис" and "По проформа №:"; the descendants and the save build on them.
    virtual void OkBtnClick();
    virtual void PoProformaBtnClick();

    // The posting of the sale for the current direction, and its cash side for a cash variant.
    void ResolveSalesPosting();

    // The document type the lines and the register work with (the descendants keep 788).
    static constexpr int kDocType = 788;

    // The invoice number the window drew and shows, held for the session until the window
    // stores it or closes.
    HeldNumber ShownNumber;

private:
    void BuildControls();
    InvoiceLineKinds LineKinds();
    // Refusals reported or collected, the focus moved plainly.
    CheckReply Reply();
    int topLeft_ = 125;
    bool inKindExit_ = false, inDirectionExit_ = false, inNumberExit_ = false;
};

// Registers the window as the target of the feature table's row.
void RegisterSecondInvoiceWindow();

} // namespace sales
