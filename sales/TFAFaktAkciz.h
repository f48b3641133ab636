// The excise sales invoice window: the second sales invoice whose goods lines carry an excise
// amount, with the running excise total beside the other totals; it saves as the second invoice.
#pragma once

#include "platform/ui/Controls.h"
#include "sales/TFAFakt.h"

namespace data {
class DataSet;
}

namespace sales {

class TFAFaktAkciz : public TFAFakt {
public:
    explicit TFAFaktAkciz(ui::Component* owner);

    // The excise total, between the tax base and the VAT.
    ui::Memo edit4{this, "edit4", &Panel3};

    static constexpr int kDocType = 787;
    static constexpr int kGoodsSign = 59;

    void FormCreate() override;
    void TempCDSAfterPost() override;
    void btnnewClick() override;
    void PoProformaBtnClick() override;
    void EdBtnClick();
    void btnStornoClick();
    void IzvlBitBtnClick();
    // Shows SumAkciz with the amount mask of the invoice's currency.
    void CalcSumAkciz();

private:
    void AddExciseGoodsLines(int kind);
    void RecountExcise();
};

// The excise of the lines: the sum of their Akciz, a value that does not read counting 0.
double LinesExcise(const data::DataSet& lines);

// Registers the window as the target of the feature table's row.
void RegisterExciseInvoiceWindow();

} // namespace sales
