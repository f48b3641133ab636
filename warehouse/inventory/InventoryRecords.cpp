// The inventory's screen-document rows, written through the typed views of its row schema.
#include "warehouse/inventory/InventoryRecords.h"

#include <cstdint>
#include <vector>

#include "common/NumberHelpers.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "warehouse/posting/InventoryRowViews.h"
#include "warehouse/transfers/TransferLineFields.h"

namespace warehouse {

namespace {

namespace opis = inventory_rows;

// The six parts of a "/"-joined path; a part it does not have is "0", an empty path six empty
// parts.
std::vector<std::string> OpisPathParts(const std::string& path) {
    std::vector<std::string> parts(6);
    if (core::Trim(path).empty())
        return parts;
    const auto split = core::Split(path, '/');
    // "402/7" gives 402, 7, 0, 0, 0, 0; of a longer path the parts after the sixth are dropped.
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = i < split.size() ? split[i] : "0";
    return parts;
}

// LoadInventoryIntoForm and OpisPutLine compare with exactly "True", so the spelling has to stay.
std::string OpisFlag(bool on) {
    return on ? "True" : "False";
}

opis::LineWriter OpisLineOf(data::DataSet& l, const InventoryRowSend& rule) {
    opis::LineWriter w;
    w.SetMatNo(LineText(l, "MatNo")).SetMatDesc(LineText(l, "MatDesc"));
    w.SetMesure(LineText(l, "Mesure"));
    // In the table Price is the quantity found and Amount the book quantity, not money; the money
    // is in Value and Price2.
    w.SetPriceText(rule.ValueOnly ? "0" : LineNumberText(l, "Price"));
    w.SetAmountText(rule.ValueOnly ? "0" : LineNumberText(l, "Amount"));
    const std::string stock = LineText(l, "Smetka"), inventory = LineText(l, "Smetka60");
    // On a shortage the two accounts trade places, while the AN levels stay on their sides: the
    // line dialog writes the same levels to both, so nothing has to move there. OpisPutLine turns
    // the accounts back by MinusRow.
    w.SetSmetka(rule.Minus ? inventory : stock).SetSmetka60(rule.Minus ? stock : inventory);
    w.SetAN1(LineText(l, "AN1")).SetAN2(LineText(l, "AN2")).SetAN3(LineText(l, "AN3"));
    w.SetAN4(LineText(l, "AN4")).SetAN5(LineText(l, "AN5"));
    w.SetAN1_60(LineText(l, "AN1_60")).SetAN2_60(LineText(l, "AN2_60"));
    w.SetAN3_60(LineText(l, "AN3_60")).SetAN4_60(LineText(l, "AN4_60"));
    w.SetAN5_60(LineText(l, "AN5_60"));
    w.SetStoinostText(LineNumberText(l, "Value")).SetPrice2Text(LineNumberText(l, "Price2"));
    w.SetIsPrice2(OpisFlag(LineFlagText(l, "IsPrice2") == "1"))
        .SetVidPrice2(LineText(l, "VidPrice2"));
    w.SetProdSumText(LineNumberText(l, "ProdSum"));
    const auto extra = OpisPathParts(LineText(l, "Mej_smetka"));
    w.SetMej_smetka(extra[0]).SetMejAn1(extra[1]).SetMejAn2(extra[2]).SetMejAn3(extra[3]);
    w.SetMejAn4(extra[4]).SetMejAn5(extra[5]);
    return w;
}

} // namespace

// Decides from the rounded figures. Book 10 and found 8 give Send and Minus. Book 5, found 5, book
// value 100 and value 90 give Send, ValueOnly and Minus with valueChange on, and no sending with
// it off.
InventoryRowSend InventoryRowRule(const InventoryMasks& masks, double book, double found,
                                  double bookValue, double value, bool valueChange) {
    const std::string &qty = masks.Quantity, &amount = masks.Amount;
    const double b = common::RoundUpByMask(qty, book), f = common::RoundUpByMask(qty, found);
    const double p2 = common::RoundUpByMask(amount, bookValue);
    const double v = common::RoundUpByMask(amount, value);
    InventoryRowSend rule;
    // The masks are applied before this test, so a difference that the rounding removes does not
    // send the row.
    if (common::FloatEquals(b, f) && (!valueChange || common::FloatEquals(p2, v)))
        return rule;
    rule.Send = true;
    rule.ValueOnly = valueChange && common::FloatEquals(b, f);
    // With ValueOnly the quantities are equal, so the direction has to come from the values.
    rule.Minus = (!rule.ValueOnly && b > f) || (rule.ValueOnly && p2 > v);
    return rule;
}

void AppendInventoryRecords(const InventoryHead& head, const InventoryMasks& masks,
                            data::DataSet& rows, bool valueChange, bool cashStat,
                            data::DataSet& records) {
    opis::HeaderWriter h;
    h.SetDataSch(head.DataSch).SetNomDoc(head.NomDoc).SetDataDoc(head.DataDoc);
    h.SetSkl(head.Skl).SetSklName(head.SklName).SetMatOrStok(std::to_string(head.MatOrStok));
    // LoadInventoryIntoForm refuses a document whose header lacks this mark.
    h.SetCanExtract("True");
    std::int64_t no = 1;
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // The walk moves the cursor of the caller's table and leaves it past the last row.
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const auto rule =
            InventoryRowRule(masks, LineNumber(rows, "Amount"), LineNumber(rows, "Price"),
                             LineNumber(rows, "Price2"), LineNumber(rows, "Value"), valueChange);
        if (!rule.Send)
            continue;
        opis::LineWriter w = OpisLineOf(rows, rule);
        const auto cash = OpisPathParts(LineText(rows, "Mej_smetka60"));
        // The same flag goes into the lines sent, because the loader takes CashStat back from the
        // lines.
        w.SetCashStat(OpisFlag(cashStat));
        w.SetMej_smetka60(cash[0]).SetMejAn1_60(cash[1]).SetMejAn2_60(cash[2]);
        w.SetMejAn3_60(cash[3]).SetMejAn4_60(cash[4]).SetMejAn5_60(cash[5]);
        w.SetZSkl(LineText(rows, "ZSkl")).SetIntrSndCntr(LineText(rows, "IntrSndCntr"));
        w.SetMinusRow(OpisFlag(rule.Minus));
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

} // namespace warehouse
