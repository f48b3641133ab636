// The sales invoice with typed totals (feature 729): the base document window with a document
// kind checked against the deal type, an accounting direction with its posting levels, the three
// totals of the deal typed by hand, goods, service and free-text lines, and a save that is refused
// unless the typed total without VAT equals the lines' total.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Timer.h"
#include "sales/InvoiceCounters.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/KindDirectionWindow.h"

namespace sales {

class TFmCust_FaktNew : public KindDirectionWindow {
public:
    explicit TFmCust_FaktNew(ui::Component* owner);
    ~TFmCust_FaktNew() override;

    ui::Button IzvlBitBtn{this, "IzvlBitBtn"};
    ui::Label Memo1Cap{this, "Memo1Cap"};
    ui::Memo Memo1{this, "Memo1"};
    ui::Label Memo2Cap{this, "Memo2Cap"};
    ui::Memo Memo2{this, "Memo2"};
    ui::Label Memo3Cap{this, "Memo3Cap"};
    ui::Memo Memo3{this, "Memo3"};

    void FormCreate() override;
    void FormShow() override;
    void SdelExit() override;
    void btnnewClick() override;
    void WidDocExit() override;
    void NaprExit();
    void NaprDblClick();
    void NaprKeyUp(int& key);
    void ENDocExit();
    void globalenter(ui::Component* Sender);
    void Memo1Exit();
    void Memo2Exit();
    void Memo3Exit();
    void EdBtnClick();
    void OkBtnClick();
    void btnStornoClick();
    void IzvlBitBtnClick();

    // The document type whose storno and extraction this window offers, and its base form's
    // screen-document number.
    static constexpr int kScreenDocument = 727;

private:
    void BuildControls();
    InvoiceLineKinds LineKinds();
    void DrawNumber();
    std::string TotalsMask() const;
};

// Registers the window as the target of the feature table's row.
void RegisterTypedTotalsInvoiceWindow();

} // namespace sales
