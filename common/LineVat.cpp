// The rounding difference of the lines' VAT put on the line with the largest VAT.
#include "common/LineVat.h"

#include <cmath>
#include <optional>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace common {

namespace {

bool TakesPart(data::DataSet& lines) {
    const auto kind = core::TryStrToInt(core::Trim(lines.FieldByName("sign").AsString()));
    return kind && (*kind == 22 || *kind == 23 || *kind == 27);
}

} // namespace

bool RecalcLinesVat(data::DataSet& Lines, const std::string& VatField, double& TotalBase,
                    double& TotalVat) {
    if (Lines.RecordCount() < 2)
        return false;
    Lines.DisableControls();
    struct Restore {
        data::DataSet& ds;
        ~Restore() { ds.EnableControls(); }
    } restore{Lines};

    std::optional<std::string> percent;
    bool samePercent = true;
    std::optional<data::DataSet::Bookmark> largest;
    double largestVat = 0, s = 0, v = 0;
    for (Lines.First(); !Lines.Eof(); Lines.Next()) {
        if (!TakesPart(Lines))
            continue;
        const std::string p = Lines.FieldByName("DDSPrc").AsString();
        if (!percent)
            percent = p;
        else if (p != *percent)
            samePercent = false;
        const double vat = std::fabs(Lines.FieldByName(VatField).AsFloat());
        if (!largest || vat > largestVat) {
            largest = Lines.GetBookmark();
            largestVat = vat;
        }
        s += Lines.FieldByName("Suma").AsFloat();
        v += Lines.FieldByName("dds").AsFloat();
    }
    if (!largest || !samePercent)
        return false;
    const double rate = core::ParseAmount(*percent);
    if (rate == core::kNotANumber)
        return false;
    const double total = RoundUpByMask(CurrentSession().AmountMask, rate / 100 * s);
    const double d = FloatEquals(total, v) ? 0 : total - v;

    Lines.GotoBookmark(*largest);
    Lines.Edit();
    const double vat =
        RoundUpByMask(CurrentSession().AmountMask, Lines.FieldByName(VatField).AsFloat() + d);
    const double gross =
        RoundUpByMask(CurrentSession().AmountMask, Lines.FieldByName("SumaDDS").AsFloat() + d);
    Lines.FieldByName(VatField).SetAsFloat(vat);
    Lines.FieldByName("SumaDDS").SetAsFloat(gross);
    Lines.FieldByName("DanOsnova").SetAsFloat(gross - vat);
    Lines.Post();
    TotalBase = s;
    TotalVat = v + d;
    return true;
}

} // namespace common
