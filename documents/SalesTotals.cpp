// The arithmetic of a sales document's totals.
#include "documents/SalesTotals.h"

#include <cmath>

#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace documents {

namespace {

// Works out the figures of a sales document from its lines and a few settings, keeping no state
// between calls. The line sums give both the stored totals and the VAT rate that the discount
// scheme takes as input. Money amounts are rounded through Up, while the eco-tax sum stays
// unrounded until AppendEkotaxaLine writes it. Of the functions that take a dataset, only that one
// changes its rows.
double SumOf(const data::DataSet& ds, const char* field) {
    auto& d = const_cast<data::DataSet&>(ds);
    if (!d.Active() || !d.FindField(field))
        return 0;
    return d.Sum(field);
}

double Up(std::string_view mask, double x) {
    return common::RoundUpByMask(mask, x);
}

} // namespace

LineAggregates ComputeLineAggregates(const data::DataSet& ds) {
    LineAggregates a;
    a.Teglo = SumOf(ds, "Teglo");
    a.Kol1 = SumOf(ds, "Kol1");
    a.Suma = SumOf(ds, "SUMA");
    a.DDS = SumOf(ds, "DDS");
    a.SumaDDS = SumOf(ds, "SUMADDS");
    return a;
}

double AggregateByName(const LineAggregates& a, const std::string& name) {
    // The order must match kLineAggregateNames, because one index serves both arrays.
    const double values[5] = {a.Teglo, a.Kol1, a.Suma, a.DDS, a.SumaDDS};
    for (int i = 0; i < 5; ++i)
        if (core::SameText(name, kLineAggregateNames[i]))
            return values[i];
    throw core::Error("Липсва сума " + name);
}

core::Currency FixedTotal(std::string_view amountMask, double value) {
    return core::Currency::FromDouble(Up(amountMask, value));
}

DocumentTotals ComputeDocumentTotals(const LineAggregates& a, bool hasLines,
                                     std::string_view amountMask) {
    DocumentTotals t;
    if (!hasLines)
        return t;
    t.Sum = FixedTotal(amountMask, a.Suma);
    t.DDS = FixedTotal(amountMask, a.DDS);
    t.SumDDS = FixedTotal(amountMask, a.SumaDDS);
    return t;
}

// An upper bound belongs to the lower step: 25 lines give 1 percent, 26 give 2.
int RowDiscountPercent(int n) {
    if (n <= 16)
        return 0;
    if (n <= 25)
        return 1;
    if (n <= 30)
        return 2;
    if (n <= 35)
        return 3;
    if (n <= 40)
        return 4;
    return 5;
}

// Here a bound opens the next step: 200.99 gives 1 percent and 201 gives 2, while 501 jumps to 10.
// The tests rely on their rising order.
int TurnoverDiscountPercent(double t) {
    if (t < 80)
        return 0;
    if (t < 201)
        return 1;
    if (t < 501)
        return 2;
    if (t < 1501)
        return 10;
    if (t < 5001)
        return 12;
    return 15;
}

double DocumentVatRate(const LineAggregates& a) {
    if (common::IsZeroFloat(a.Suma))
        return 0;
    // A fraction, not a percent: DDS 20 on Suma 100 gives 0.2, the form in which
    // ApplySpecialDiscountScheme multiplies by it.
    return a.DDS / a.Suma;
}

SpecialDiscountResult ApplySpecialDiscountScheme(core::Currency sum, double vatRate, int lineCount,
                                                 std::string_view amountMask,
                                                 std::string_view displayMask) {
    SpecialDiscountResult r;
    if (lineCount <= 0)
        return r;
    const double e = sum.ToDouble();
    // Keeps G, V and T in step after each discount; the VAT is worked out again from the reduced
    // amount rather than reduced itself.
    auto withVat = [&](double g) {
        r.G = g;
        r.V = Up(amountMask, g * vatRate);
        r.T = r.G + r.V;
    };
    auto caption = [&](const std::string& head, double amount) {
        return head + "  " + core::FormatFloat(displayMask, amount);
    };

    r.PayDiscount = Up(amountMask, e / 100 * 2);
    withVat(e - r.PayDiscount);
    r.PayOts = caption("Отстъпка за плащане в брой (2%):", r.PayDiscount);

    r.RowPercent = RowDiscountPercent(lineCount);
    if (r.RowPercent > 0) {
        // Counts on what the cash discount left: 20 lines on 980 give 1 percent, 9.80.
        r.RowDiscount = Up(amountMask, r.G / 100 * r.RowPercent);
        withVat(r.G - r.RowDiscount);
        r.RowOts = caption("Отстъпка за бр. редове (" + std::to_string(r.RowPercent) + "%):",
                           r.RowDiscount);
    }

    // The step is chosen by the amount with VAT after the earlier discounts. With sum 1000, rate
    // 0.2 and 10 lines, G is 980 and V 196, so 1176 gives 10 percent; the discount is then 100 of
    // the full 1000, leaving G 900, V 180 and T 1080.
    r.TurnoverPercent = TurnoverDiscountPercent(r.G + r.V);
    const int u = r.TurnoverPercent;
    // The two small steps add to the earlier discounts, so they count on the current G.
    if (u == 1 || u == 2) {
        r.ValDiscount = Up(amountMask, r.G / 100 * u);
        withVat(r.G - r.ValDiscount);
    } else if (u > 2) {
        // A large turnover discount replaces the other two and counts on the undiscounted amount.
        r.PayDiscount = 0;
        r.RowDiscount = 0;
        r.PayOts.clear();
        r.RowOts.clear();
        r.ValDiscount = Up(amountMask, e / 100 * u);
        withVat(e - r.ValDiscount);
    }
    if (u > 0)
        r.ValOts = caption("Отстъпка за оборот (" + std::to_string(u) + "%):", r.ValDiscount);
    return r;
}

bool CreditCheckApplies(bool hasLines, bool checkOn, core::Currency krLimit,
                        const std::string& nachPl) {
    // Trimmed first, so a payment way of blanks counts as not entered and " 1 " as "1".
    const std::string way = core::Trim(nachPl);
    return hasLines && checkOn && krLimit > core::Currency() && !way.empty() && way != "1";
}

bool OverCreditLimit(core::Currency krLimit, core::Currency custZadulj, core::Currency sumDDS,
                     double rate) {
    // Limit, debt and document stay in the same raw units, so they compare without scaling. The
    // rate applies to the document only, and reaching the limit exactly is not over it: limit 100,
    // debt 40 and document 60 at rate 1 give false.
    const double owed =
        rate * static_cast<double>(sumDDS.Raw()) + static_cast<double>(custZadulj.Raw());
    return static_cast<double>(krLimit.Raw()) < owed;
}

double EkotaxaSum(data::DataSet& ds, const std::function<double(const std::string&)>& rateOf) {
    double sum = 0;
    // The walk moves the cursor, so the current row is remembered here and restored at the end if
    // its bookmark is still valid.
    const auto mark = ds.GetBookmark();
    ds.DisableControls();
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const int sign = ds.FieldByName("Sign").AsInteger();
        if ((sign != 22 && sign != 49) || ds.FieldByName("Wath").AsInteger() != 210)
            continue;
        double kol = core::ParseAmountDef(ds.FieldByName("Kol1").AsString(), 0);
        // One infinite or undefined quantity would spoil the whole sum, so it counts as 0, like
        // text that does not parse.
        if (!std::isfinite(kol))
            kol = 0;
        sum += rateOf(ds.FieldByName("Mat_Usl").AsString()) * kol;
    }
    if (mark >= 0 && ds.BookmarkValid(mark))
        ds.GotoBookmark(mark);
    ds.EnableControls();
    return sum;
}

bool AppendEkotaxaLine(data::DataSet& ds, double sum, std::string_view amountMask) {
    if (common::IsZeroFloat(sum))
        return false;
    ds.Append();
    ds.FieldByName("Sign").SetAsInteger(24);
    ds.FieldByName("Wath").SetAsInteger(400);
    ds.FieldByName("Akciz").SetAsFloat(Up(amountMask, sum));
    // These are the fields that ComputeLineAggregates sums; with zeros the tax line leaves those
    // sums unchanged.
    for (const char* f : {"Kol1", "Suma", "DDS", "SumaDDS", "Teglo"})
        ds.FieldByName(f).SetAsFloat(0);
    ds.FieldByName("Text").SetAsString("Дължима екотакса по фактурата " + core::FloatToStr(sum));
    ds.Post();
    return true;
}

std::optional<core::DateTime> DueDateFor(core::DateTime docDate, const std::string& customerDays,
                                         const std::string& settingDays) {
    const std::string cust = core::Trim(customerDays);
    if (!cust.empty()) {
        const auto days = core::TryStrToFloat(cust);
        // Zero, negative or unreadable customer days fall through to the setting. A fraction is
        // cut off, so 7.5 days count as 7.
        if (days && *days > 0 && *days < 100000)
            return core::IncDay(docDate, static_cast<int>(*days));
    }
    const std::string setting = core::Trim(settingDays);
    if (setting.empty())
        return core::IncDay(docDate, 5);
    // Stays -1 when the text is not an integer, which the range test below rejects; a setting of 0
    // is valid and gives the document date itself.
    int days = -1;
    if (core::IsValidInteger(setting))
        days = std::stoi(setting);
    if (days >= 0 && days < 100000)
        return core::IncDay(docDate, days);
    return std::nullopt;
}

} // namespace documents
