// The totals the sales saves write and the stated amounts they read.
#include "sales/SaleSaveSteps.h"

#include <cmath>

#include "common/LineVat.h"
#include "documents/RoundingSpread.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace sales {

core::Currency StatedAmount(const ui::Memo& memo) {
    // Text that does not read becomes 0, and the finite test keeps an infinite value out of the
    // fixed-point conversion.
    const double v = core::ParseAmountDef(core::Trim(memo.Text()), 0);
    return core::Currency::FromDouble(std::isfinite(v) ? v : 0);
}

SaveTotals TotalsForSave(documents::TFmCust_M& f, data::MemTable& lines,
                         const SaveTotalsOptions& options) {
    SaveTotals t{f.Sum, f.DDS, f.SumDDS};
    // Stated totals win over RecalcVat: this branch returns the stated amounts before the
    // line-by-line VAT is considered.
    if (f.RazlikaFlag) {
        const SaveTotals stated{StatedAmount(f.StojnEx), StatedAmount(f.DDSEx),
                                StatedAmount(f.StojniDDSEx)};
        // The difference is stated minus computed: 100.00 stated against 99.98 computed spreads
        // 0.02 over the lines, and a negative one takes away. Zero leaves the lines untouched.
        const double d = (stated.Sum - t.Sum).ToDouble();
        if (d != 0)
            documents::SpreadRoundingDifference(lines, "Kol1", "EdCena", "Suma", d, options.Mask);
        const double dv = (stated.DDS - t.DDS).ToDouble();
        // Quantity and price are passed as empty names, since a VAT difference belongs to the DDS
        // column alone.
        if (options.SpreadVat && dv != 0)
            documents::SpreadRoundingDifference(lines, "", "", "DDS", dv, options.Mask);
        return stated;
    }
    if (!options.RecalcVat)
        return t;
    double base = 0, vat = 0;
    // When the lines' VAT cannot be summed, the form's own totals are returned unchanged.
    if (!common::RecalcLinesVat(lines, "DDS", base, vat))
        return t;
    t.Sum = core::Currency::FromDouble(base);
    t.DDS = core::Currency::FromDouble(vat);
    // The gross total adds the two amounts already converted to fixed point, so the three saved
    // totals agree with each other.
    t.SumDDS = t.Sum + t.DDS;
    if (!f.YOSKFlag) {
        f.edit2.SetText(core::FormatFloat(options.Mask, t.DDS.ToDouble()));
        f.Edit3.SetText(core::FormatFloat(options.Mask, t.SumDDS.ToDouble()));
    }
    return t;
}

} // namespace sales
