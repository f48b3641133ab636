// The save-time steps over the purchase invoice's rows, by row kind.
#include "purchases/PurchaseSaveSteps.h"

#include <cmath>

#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace {

namespace ir = invoice_rows;
using GF = ir::GoodsRow::Field;
using SF = ir::ServiceRow::Field;
using AF = ir::AssetRow::Field;
using CF = ir::ConsignmentRow::Field;
using PF = ir::FromProtocolRow::Field;

// Whether the row holds more than n items.
bool Longer(const InvoiceRow& r, std::size_t n) {
    return r.Items.size() > n;
}
// Numbers go back into the row as text, so a later step that reads the item through RowAmount
// parses exactly what was written here.
void SetNum(InvoiceRow& r, data::RowField f, double v) {
    SetRowItem(r, f, core::DotFloatToStr(v));
}

// The VAT, the unit price and the value and VAT items of a kind.
struct KindItems {
    // These are item positions within a row, not amounts; ItemsOf picks the four that belong to
    // the row's kind.
    data::RowField Value, Vat, Quantity, Price;
};
// Returns false for free text and leaves k as it was, so the result has to be tested before k is
// read. The loops below use that false to skip rows without a value.
bool ItemsOf(InvoiceRowKind kind, KindItems& k) {
    switch (kind) {
    case InvoiceRowKind::Goods:
        k = {GF::Suma, GF::DDS, GF::Kol1, GF::EdCena};
        return true;
    case InvoiceRowKind::Asset:
        k = {AF::Suma, AF::DDS, AF::Kol1, AF::EdCena};
        return true;
    case InvoiceRowKind::Service:
        k = {SF::Suma, SF::DDS, SF::Kol1, SF::EdCena};
        return true;
    case InvoiceRowKind::Consignment:
        k = {CF::Suma, CF::DDS, CF::Kol1, CF::EdCena};
        return true;
    case InvoiceRowKind::FromProtocol:
        k = {PF::Suma, PF::DDS, PF::Kol1, PF::EdCena};
        return true;
    case InvoiceRowKind::FreeText:
        break;
    }
    return false;
}

// The row takes an accepted difference of the balance check.
bool TakesDifference(const InvoiceRow& r) {
    // Assets and consignment rows are refused here although CheckEQ counts their sums. A service
    // with "2" in DDSOsnovanie is refused as well.
    switch (r.Kind) {
    case InvoiceRowKind::Goods:
    case InvoiceRowKind::FromProtocol:
        return true;
    case InvoiceRowKind::Service:
        return core::Trim(RowItem(r, SF::DDSOsnovanie)) != "2";
    default:
        return false;
    }
}

// Consignment rows are not part of a block: RazpredStojn passes over them while it collects
// services, and one standing among goods ends the block.
bool IsGoodsBlock(InvoiceRowKind k) {
    return k == InvoiceRowKind::Goods || k == InvoiceRowKind::Asset ||
           k == InvoiceRowKind::FromProtocol;
}
// Meant for the kinds IsGoodsBlock accepts; any other kind would fall through to the goods
// position.
data::RowField CostItem(InvoiceRowKind k) {
    return k == InvoiceRowKind::FromProtocol
               ? PF::SumaLv
               : (k == InvoiceRowKind::Asset ? AF::CenaSch : GF::CenaSch);
}

// The mask with its sign dropped: "-0.10" and "0.10" show the same difference.
std::string Unsigned(const std::string& mask, double v) {
    // Formatting comes first and the sign goes afterwards, so a negative too small for the mask
    // compares equal to a formatted zero.
    std::string t = core::FormatFloat(mask, v);
    if (!t.empty() && t[0] == '-')
        t.erase(0, 1);
    return t;
}

} // namespace

void CalcDDSRedove(SaveRows& rows, const VatRecalcInput& in) {
    // The comparison is strict: 31 December 2006 still falls under the old rules and 1 January
    // 2007 is the first day of the new ones.
    const bool after2006 = in.SchDate > core::EncodeDate(2006, 12, 31);
    // From 2007 VAT is charged whatever the document kind and deal. Up to the end of 2006 it is
    // charged for kinds 4, 5 and 6 alone, and not for those when the deal is 12.
    bool charge = after2006;
    const std::string kind = core::Trim(in.VidDoc);
    if (kind == "4" || kind == "5" || kind == "6")
        charge = after2006 || core::Trim(in.Deal) != "12";
    // Rates and tax bases held in the row itself count from 2007 on; for earlier dates the rate
    // comes from the card, or is the fixed one for assets.
    const bool rowRates = after2006;
    const auto cardRate = [&](InvoiceRowKind k, const std::string& code) {
        // Without a callback the rate is empty, which the calculation below turns into a VAT of 0.
        return in.CardRate ? in.CardRate(k, core::Trim(code)) : std::string();
    };
    for (InvoiceRow& r : rows) {
        KindItems k;
        if (!ItemsOf(r.Kind, k))
            continue;
        double base = 0;
        std::string rate;
        bool keep = false;
        switch (r.Kind) {
        case InvoiceRowKind::Goods:
            // From 2007 goods are taxed on DanOsnova, before that on Suma. The unit price further
            // down is worked out from Suma in both cases.
            base = RowAmount(r, rowRates ? GF::DanOsnova : GF::Suma);
            // A "NEW" row is looked up by the card in ModelMat instead of its own Mat_Usl, and
            // this test comes before the row's own rate. The length tests matter because RowItem
            // gives "" past the end: a short row would otherwise get an empty rate, and so no VAT,
            // instead of the card's.
            if (Longer(r, 24) && core::Trim(RowItem(r, GF::NewBatch)) == "NEW")
                rate = cardRate(r.Kind, RowItem(r, GF::ModelMat));
            else if (rowRates && Longer(r, 31))
                rate = RowItem(r, GF::DDSPrc);
            else
                rate = cardRate(r.Kind, RowItem(r, GF::Mat_Usl));
            // With "2" in this item the VAT already in the row stays; a row too short to hold the
            // item is recalculated.
            keep = Longer(r, 32) && core::Trim(RowItem(r, GF::DDSOsnovanie)) == "2";
            break;
        case InvoiceRowKind::Service:
            base = RowAmount(r, SF::Suma);
            rate = rowRates && Longer(r, 27) ? RowItem(r, SF::DDSPrc)
                                             : cardRate(r.Kind, RowItem(r, SF::Mat_Usl));
            keep = Longer(r, 28) && core::Trim(RowItem(r, SF::DDSOsnovanie)) == "2";
            break;
        case InvoiceRowKind::Asset: {
            // Base and rate switch together: an asset row of 28 items or more, dated from 2007,
            // uses its own DanOsnova and DDSPrc, any other uses Suma at 20 percent.
            const bool typed = rowRates && r.Items.size() >= 28;
            base = RowAmount(r, typed ? AF::DanOsnova : AF::Suma);
            rate = typed ? RowItem(r, AF::DDSPrc) : "20";
            break;
        }
        case InvoiceRowKind::Consignment:
            base = RowAmount(r, CF::Suma);
            // The card is asked for under the goods kind, because the code of a consignment row is
            // looked up as a material.
            rate = cardRate(InvoiceRowKind::Goods, RowItem(r, CF::Mat_Usl));
            break;
        case InvoiceRowKind::FromProtocol:
            base = RowAmount(r, PF::Suma);
            rate = rowRates && Longer(r, 26)
                       ? RowItem(r, PF::DDSPrc)
                       : cardRate(InvoiceRowKind::Goods, RowItem(r, PF::Mat_Usl));
            break;
        case InvoiceRowKind::FreeText:
            break;
        }
        // This test comes before keep, so when no VAT is charged even a typed amount is
        // overwritten with 0.
        if (!charge) {
            SetRowItem(r, k.Vat, "0");
        } else if (!keep) {
            // An empty rate or one that is no number gives a VAT of 0 rather than an error. A rate
            // of "20" on a base of 150 gives 20 / 100 * 150 = 30, then rounded by the amount mask.
            const double pct = core::ParseAmount(core::Trim(rate));
            const double vat = pct == core::kNotANumber || core::Trim(rate).empty()
                                   ? 0
                                   : common::RoundUpByMask(in.AmountMask, pct / 100 * base);
            SetNum(r, k.Vat, vat);
        }
        // Read after the VAT step but independent of it: value 100 with quantity 4 gives a price
        // of 25, and with quantity 0 the price is 100. The quotient is not rounded by a mask.
        const double value = RowAmount(r, k.Value), quantity = RowAmount(r, k.Quantity);
        SetNum(r, k.Price, quantity == 0 ? value : value / quantity);
    }
}

BalanceCheck CheckEQ(const SaveRows& rows, double headerValue, double headerVat,
                     const std::string& currencyMask, const std::string& amountMask) {
    BalanceCheck c;
    double value = 0, vat = 0;
    for (const InvoiceRow& r : rows) {
        KindItems k;
        if (!ItemsOf(r.Kind, k))
            continue;
        // Set by the kind of the row, not by its amount, so a goods row of value 0 still makes the
        // check run.
        c.HasValue = true;
        value += RowAmount(r, k.Value);
        vat += RowAmount(r, k.Vat);
    }
    if (!c.HasValue)
        return c;
    // A positive difference means the rows fall short of the header: header 120 against rows of
    // 119.99 gives D = 0.01. D keeps its full precision here, while G is rounded by the amount
    // mask.
    c.D = headerValue - value;
    c.G = common::RoundUpByMask(amountMask, headerVat - vat);
    // The differences are compared as displayed text, so floating-point residue the user could not
    // see raises no question. With a mask of two decimals, 0.004 shows as zero and passes.
    const std::string zero = Unsigned(currencyMask, 0);
    c.Differs = Unsigned(currencyMask, c.D) != zero || Unsigned(currencyMask, c.G) != zero;
    if (c.Differs)
        c.Question = "ИМА РАЗЛИКА В ПОЛЕТАТА\n\rСтойност (" + core::FormatFloat(currencyMask, c.D) +
                     ")\n\rДДС (" + core::FormatFloat(currencyMask, c.G) + ").\n\rЗАПИС ВСЕ ПАК?";
    return c;
}

DifferenceBooking BookDifference(SaveRows& rows, const BalanceCheck& check, int* line) {
    InvoiceRow* largest = nullptr;
    // The low start lets a row with a negative value be chosen when no larger one exists. The
    // comparison keeps the sign, so 10 beats -50, and of equal values the first row wins.
    double most = -999999999;
    for (InvoiceRow& r : rows) {
        KindItems k;
        if (!TakesDifference(r) || !ItemsOf(r.Kind, k))
            continue;
        const double v = RowAmount(r, k.Value);
        if (v > most) {
            most = v;
            largest = &r;
        }
    }
    if (!largest)
        return DifferenceBooking::NoRow;
    KindItems k;
    ItemsOf(largest->Kind, k);
    // With value 100 and D = -100 booked is 0, and with D = -130 it is -30; both are refused
    // below. A row whose value is 0 has no sign to lose and takes any difference.
    const double value = RowAmount(*largest, k.Value), booked = value + check.D;
    // A difference as large as the row itself is no rounding: the row would be left with no
    // value, or with one of the other sign, and would post nothing or the wrong way.
    if (value != 0 && (std::fabs(booked) < 0.00005 || (booked > 0) != (value > 0))) {
        // The pointer's distance from the start of the vector gives the position among all rows,
        // whatever their kind.
        if (line)
            *line = static_cast<int>(largest - rows.data()) + 1;
        return DifferenceBooking::EmptiesRow;
    }
    // The cost items are not touched here, so PutStOtzad has to run afterwards for the booked
    // difference to reach the cost.
    SetNum(*largest, k.Value, booked);
    SetNum(*largest, k.Vat, RowAmount(*largest, k.Vat) + check.G);
    return DifferenceBooking::Booked;
}

// Fills the items that RazpredStojn then reads and changes, so it must run first; running it again
// afterwards would overwrite the spread amounts. Consignment and free-text rows are left alone.
void PutStOtzad(SaveRows& rows, double rate, const std::string& amountMask) {
    for (InvoiceRow& r : rows) {
        switch (r.Kind) {
        case InvoiceRowKind::Goods:
            SetRowItem(r, GF::CenaSch, RowItem(r, GF::Suma));
            break;
        case InvoiceRowKind::Asset:
            SetRowItem(r, AF::CenaSch, RowItem(r, AF::Suma));
            break;
        case InvoiceRowKind::Service:
            SetRowItem(r, SF::Uncarried, RowItem(r, SF::Suma));
            break;
        case InvoiceRowKind::FromProtocol:
            // The product is written through the mask and so rounded, unlike the plain text copies
            // above: 10.5 at a rate of 2 becomes 21.
            SetRowItem(r, PF::SumaLv, core::FormatFloat(amountMask, RowAmount(r, PF::Suma) * rate));
            break;
        default:
            break;
        }
    }
}

void RazpredStojn(SaveRows& rows) {
    std::size_t i = 0;
    while (i < rows.size()) {
        if (rows[i].Kind != InvoiceRowKind::Service) {
            ++i;
            continue;
        }
        // The run of services (with free text and consignment rows among them).
        std::size_t j = i;
        double services = 0;
        // Free text and consignment rows neither end the run nor add to its sum.
        for (; j < rows.size() && !IsGoodsBlock(rows[j].Kind); ++j)
            if (rows[j].Kind == InvoiceRowKind::Service)
                services += RowAmount(rows[j], SF::Uncarried);
        // With nothing to spread, the scan goes on at the block itself, whose rows are then
        // stepped over one by one.
        if (services == 0) {
            i = j;
            continue;
        }
        // The block of goods below it.
        std::size_t end = j;
        // The cost stays 0 when the run reaches the end of the invoice or the goods carry no cost.
        // The services then keep their amounts, and the division below is avoided.
        double cost = 0;
        for (; end < rows.size() && IsGoodsBlock(rows[end].Kind); ++end)
            cost += RowAmount(rows[end], CostItem(rows[end].Kind));
        if (cost != 0) {
            // Services of 30 over goods costing 100 and 200 give f = 0.1, so the goods become 110
            // and 220 and the 30 is fully taken up.
            const double f = services / cost;
            for (std::size_t g = j; g < end; ++g) {
                const data::RowField item = CostItem(rows[g].Kind);
                const double c = RowAmount(rows[g], item);
                SetNum(rows[g], item, c + c * f);
            }
            // Cleared because the goods now hold these amounts; left in place they would count
            // twice in cost, and a second call would spread them again.
            for (std::size_t s = i; s < j; ++s)
                if (rows[s].Kind == InvoiceRowKind::Service)
                    SetRowItem(rows[s], SF::Uncarried, "0");
        }
        // The block is done, so the scan resumes after it. Here end is at least j, and j lies
        // beyond i, so the loop always advances.
        i = end;
    }
}

void Convert11To97151(SaveRows& rows, const std::string& protocolAccount,
                      const ProtocolBookValue& bookValue) {
    // Two lists keep the order stable: the other rows stay in their sequence and the converted
    // ones follow in theirs. Rows are moved out of the input, which is replaced only at the end.
    SaveRows kept, converted;
    for (InvoiceRow& r : rows) {
        if (r.Kind != InvoiceRowKind::Goods) {
            kept.push_back(std::move(r));
            continue;
        }
        InvoiceRow p;
        p.Kind = InvoiceRowKind::FromProtocol;
        // At 21 items the row is too short for CalcDDSRedove to read a rate from it, so its VAT
        // rate comes from the card.
        p.Items.assign(21, "");
        const std::string supplier = RowItem(r, GF::Skld), material = RowItem(r, GF::Mat_Usl);
        SetRowItem(p, PF::Skld, supplier);
        SetRowItem(p, PF::Mat_Usl, material);
        SetRowItem(p, PF::NoPart, RowItem(r, GF::NoPart));
        SetRowItem(p, PF::Mrka1, RowItem(r, GF::Mrka));
        SetRowItem(p, PF::Mrka2, RowItem(r, GF::KSML));
        SetRowItem(p, PF::Kol1, RowItem(r, GF::Kol1));
        SetRowItem(p, PF::Kol2, RowItem(r, GF::Kol2));
        SetRowItem(p, PF::EdCena, RowItem(r, GF::EdCena));
        SetRowItem(p, PF::Suma, RowItem(r, GF::Suma));
        SetRowItem(p, PF::DDS, RowItem(r, GF::DDS));
        SetRowItem(p, PF::Smetka, protocolAccount);
        SetRowItem(p, PF::An1, supplier);
        SetRowItem(p, PF::An2, material);
        SetRowItem(p, PF::An3, "0");
        SetRowItem(p, PF::An4, "0");
        SetRowItem(p, PF::An5, "0");
        const double quantity = RowAmount(r, GF::Kol1);
        // The path is account/supplier/material, with the two codes trimmed. Without a callback
        // the book value is 0.
        const double book = bookValue ? bookValue(protocolAccount + "/" + core::Trim(supplier) +
                                                      "/" + core::Trim(material),
                                                  quantity)
                                      : 0;
        SetNum(p, PF::CenaSch, book);
        SetRowItem(p, PF::Nomer, RowItem(r, GF::Nomer));
        // The "+" is no number; PutStOtzad later replaces it with the amount, so the conversion
        // has to come before that step.
        SetRowItem(p, PF::SumaLv, "+");
        SetRowItem(p, PF::ProtocolRow, "+");
        // Of the row's bookkeeping fields just this flag is carried over; Added and the others
        // start at their defaults.
        p.Counted = r.Counted;
        converted.push_back(std::move(p));
    }
    for (InvoiceRow& p : converted)
        kept.push_back(std::move(p));
    // Positions change here, so an index or pointer into the rows taken before the call no longer
    // fits.
    rows = std::move(kept);
}

} // namespace purchases
