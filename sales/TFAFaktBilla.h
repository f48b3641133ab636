// The retail-chain sales invoice window: the second sales invoice whose goods lines are counted
// in consumer and dispatch units, with its header filled from the settings when it opens; it
// saves as the second invoice.
#pragma once

#include "platform/ui/Controls.h"
#include "sales/TFAFakt.h"

namespace sales {

class TFAFaktBilla : public TFAFakt {
public:
    explicit TFAFaktBilla(ui::Component* owner);

    ui::CheckBox CheckBox1{this, "CheckBox1"};

    static constexpr int kDocType = 799;
    static constexpr int kGoodsSign = 49;

    void FormShow() override;
    void btnnewClick() override;
    virtual void EdBtnClick();
    virtual void btnStornoClick();
    void IzvlBitBtnClick();

protected:
    // The goods line dialog in the retail-chain mode, appending or correcting, with the
    // document type and price flag given.
    void AddBillaGoodsLines(int kind, int docType, bool priceFlag);
    bool EditBillaGoodsLine(int kind, int docType);

private:
    // The header from the settings of the retail-chain invoice, each value through its check.
    void HeaderDefaults();
    // Set while the defaults fill the header: a field they refocus is not a field the user
    // enters, and the entry-order check stays out.
    bool fillingDefaults_ = false;
};

// Registers the window as the target of the feature table's row.
void RegisterBillaInvoiceWindow();

} // namespace sales
