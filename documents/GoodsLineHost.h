// What the goods line dialog reads from and tells the document window that owns the lines.
#pragma once
#include "platform/core/Currency.h"

namespace data {
class DataSet;
}

namespace documents {

class GoodsLineHost {
public:
    virtual ~GoodsLineHost() = default;
    // The discount chosen for new lines: on/off, the value (> 0 a discount group, < 0 minus the
    // customer's percent, 0 a discount typed per line) and the goods-group scheme.
    virtual void GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const = 0;
    // A credit note: the rows that may be returned (Smetka, Shiff, Name, Kol, Partida, Stojn,
    // ScEdc); null when the document is not one.
    virtual data::DataSet* GoodsLineCreditRows() = 0;
    // The excise kind of the window: 0 per quantity, 1 on the value.
    virtual int GoodsLineExciseKind() const = 0;
    // The user stopped the entry of lines (an import, a breakdown).
    virtual void SetGoodsLineStop(bool stop) = 0;
    // Lines fitted from an order: the window's discount mark, and a line's old amount, VAT and
    // total taken off the window's totals.
    virtual void SetGoodsLineDiscountFlag(bool on) = 0;
    virtual void SubtractGoodsLineTotals(core::Currency sum, core::Currency vat,
                                         core::Currency total) = 0;
    // The window's own correction of the current line (its "Корекция").
    virtual void EditCurrentGoodsLine() = 0;
};

} // namespace documents
