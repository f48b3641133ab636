// The value and goods of the documents a customs declaration takes, and the spreading of its
// duty over the goods.
#include "purchases/CustomsDeclarationGoods.h"

#include <cmath>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "documents/DocumentProcedures.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/RowView.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "warehouse/posting/TransferRowViews.h"

namespace purchases {

namespace {

namespace ir = invoice_rows;
namespace pr = protocol_rows;
namespace tr = warehouse::transfer_rows;

// FillGoodsFromPostings uses this account for a purchase protocol, where the caller's assetAccount
// is ignored.
constexpr const char* kProtocolAssetAccount = "30155";

// Blank or unreadable text counts as 0, so a missing amount adds nothing to a sum and a missing
// rate can be recognised by its 0.
double Amount(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

// Kept as a fixed-point figure of four decimals.
double Fixed4(double v) {
    // 1.23456 becomes 1.2346. The rounding also turns a tiny floating-point residue into a true 0,
    // which the comparison with 0 in DeclarationDocumentValue depends on.
    return std::round(v * 10000) / 10000;
}

// One stored row, detached from the data set: its kind, its number and the values split out of the
// SUD text. The typed row views are built from these three.
struct Record {
    std::int64_t TipRec = 0, No = 0;
    std::vector<std::string> Values;
};

// Rewinds first, so the caller's position does not matter, and leaves the set at its end. Set
// order is kept, which matters because the first record is later read as the document's header.
std::vector<Record> RecordsOf(data::DataSet& records) {
    std::vector<Record> out;
    for (records.First(); !records.Eof(); records.Next())
        out.push_back({records.FieldByName("TipRec").AsLargeInt(),
                       records.FieldByName("No").AsLargeInt(),
                       data::SudValues(records.FieldByName("SUD").AsString())});
    return out;
}

std::string Text(data::DataSet& ds, const char* name) {
    return FieldText(ds, name);
}

} // namespace

int CostKind(data::DataSet& costs) {
    // Unreadable text gives 2 as well, so a row with a damaged kind has no effect instead of being
    // taken as kind 0.
    const std::string kind = core::Trim(FieldText(costs, "Fl_Razpred"));
    return kind.empty() ? 2 : static_cast<int>(core::ParseAmountDef(kind, 2));
}

bool CostIsVat(data::DataSet& costs) {
    // A set without the FlDDS column, or a null in it, reads as not VAT.
    const data::Field* f = costs.FindField("FlDDS");
    return f != nullptr && !f->IsNull() && f->AsBoolean();
}

std::string DeclarationAmountText(double v) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, v);
}

double DeclarationDocumentValue(int vid, data::DataSet& records) {
    const auto rows = RecordsOf(records);
    // An empty record set is worth 0, and so is a kind that none of the branches below handles.
    if (rows.empty())
        return 0;
    const Record& first = rows.front();
    double value = 0;
    if (vid == kDeclarationInvoice) {
        const ir::HeaderRow h(first.TipRec, first.No, first.Values);
        value = Fixed4(Amount(h.SumDDSText()));
        // The lines are summed in the document's currency and converted once. With a total of
        // 1200, a rate of 1.95 and services of 200, the value is 2340 - 390 = 1950.
        double rate = Amount(h.RateText());
        if (rate == 0)
            rate = 1;
        value = Fixed4(value * rate);
        double taken = 0;
        bool assets = false;
        for (const auto& r : rows) {
            if (ir::ServiceRow::IsKind(r.TipRec))
                taken += Amount(ir::ServiceRow(r.TipRec, r.No, r.Values).SumaText());
            else if (ir::AssetRow::IsKind(r.TipRec)) {
                taken += Amount(ir::AssetRow(r.TipRec, r.No, r.Values).SumaText());
                assets = true;
            }
        }
        const double t = taken * rate;
        value = Fixed4(value - t);
        // An invoice made up only of assets would otherwise come out as 0: a total of 1200 less
        // assets of 1200 leaves nothing, so the 1200 at the rate is given back. Services alone do
        // not set the flag, and such an invoice stays at 0.
        if (assets && t > 0 && value == 0)
            value = Fixed4(t);
    } else if (vid == kDeclarationImportProtocol) {
        value = Fixed4(
            Amount(tr::ImportHeaderRow(first.TipRec, first.No, first.Values).SumValueText()));
    } else if (vid == kDeclarationPurchaseProtocol) {
        value = Fixed4(Amount(pr::HeaderRow(first.TipRec, first.No, first.Values).SumDDSText()));
    }
    return value;
}

// A failed lookup and a card with a blank group both give an empty text, which
// DistributeDutyByRates treats as a reason to stop.
std::string MaterialDutyGroup(const std::string& material) {
    std::string res;
    if (!common::KartNoToName("FBDATA", "Mat", "MitoP", core::Trim(material), res, true))
        return {};
    return core::Trim(res);
}

std::string DutyGroupRate(const std::string& group) {
    std::string res;
    // A blank group returns before the server is asked. The rate comes back as text; callers store
    // it as it is and parse it only for the calculation.
    if (core::Trim(group).empty() ||
        !common::KartArrayNoToName("DBKart", "MtnProc", "Procent",
                                   {common::KeyValue::Int(2), common::KeyValue::Unicode(group)},
                                   res, 0))
        return {};
    return core::Trim(res);
}

int FillGoodsFromPostings(data::DataSet& goods, const DeclarationSource& doc,
                          data::DataSet& postings, const std::string& assetAccount) {
    // The account whose lines name a fixed asset in DtAN1. It stays empty for a temporary-import
    // protocol, so all of that document's lines are looked up as materials.
    const std::string special = doc.Vid == kDeclarationInvoice            ? core::Trim(assetAccount)
                                : doc.Vid == kDeclarationPurchaseProtocol ? kProtocolAssetAccount
                                                                          : std::string();
    static const char* const kCopied[] = {
        "Sar1",  "Sar2",  "SARN", "Nstat", "DtSm",  "DtAN1", "DtAN2", "DtAN3", "DtAN4", "DtAN5",
        "SumDt", "KolDt", "KtSm", "KtAN1", "KtAN2", "KtAN3", "KtAN4", "KtAN5", "SumKt", "KolKt"};
    int added = 0;
    for (postings.First(); !postings.Eof(); postings.Next()) {
        if (FieldNumber(postings, "KolDt") < 0)
            continue;
        const std::string account = core::Trim(Text(postings, "DtSm"));
        const std::string p = account.substr(0, 2);
        // The prefix alone is not enough: a line on 30x or 40x whose SARN equals the document's
        // own Sar2 is not stock.
        const bool stock =
            postings.FieldByName("SARN").AsLargeInt() != doc.Sar2 && (p == "30" || p == "40");
        bool take = true;
        // An invoice without a configured asset account must not match lines whose account is
        // blank, hence the test for empty. For a purchase protocol a 30155 line is still taken
        // when it passes the stock test; it is dropped only when its SARN equals Sar2.
        if (doc.Vid == kDeclarationInvoice)
            take = stock || (!special.empty() && account == special);
        else if (doc.Vid == kDeclarationPurchaseProtocol)
            take = stock || account != special;
        if (!take)
            continue;
        goods.Append();
        goods.FieldByName("VidDoc").SetAsInteger(doc.Vid);
        goods.FieldByName("Ndoc").SetAsString(doc.NDoc);
        goods.FieldByName("Ndost").SetAsString(doc.NDost);
        goods.FieldByName("Mito").SetAsFloat(0);
        // Columns that are absent or null in the posting stay unset in the new row instead of
        // becoming 0 or an empty text.
        for (const char* name : kCopied)
            if (const data::Field* f = postings.FindField(name); f != nullptr && !f->IsNull())
                goods.FieldByName(name).SetValue(f->AsValue());
        std::string name;
        // An asset line whose card is not found falls through to the material lookup by DtAN2. If
        // that fails too, the row is still posted, without a name or group.
        if (!special.empty() && account == special &&
            common::KartNoToName("FBDATA", "DA_Main", "Ime", core::Trim(Text(postings, "DtAN1")),
                                 name, true)) {
            goods.FieldByName("NameMat").SetAsString(name);
            goods.FieldByName("MatMito").SetAsString("0");
        } else {
            std::string res;
            if (common::KartNoToName("FBDATA", "Mat", "Text_Text,MitoP",
                                     core::Trim(Text(postings, "DtAN2")), res, true)) {
                // The two requested columns come back in one text separated by a null character:
                // the name first, then the duty group. The group may be missing, so the size is
                // checked before it is read.
                const auto v = core::Split(res, '\0');
                const std::string group = v.size() > 1 ? core::Trim(v[1]) : std::string();
                goods.FieldByName("NameMat").SetAsString(v.empty() ? std::string() : v[0]);
                goods.FieldByName("MatMito").SetAsString(group);
                goods.FieldByName("MatMitoProc").SetAsString(DutyGroupRate(group));
            }
        }
        goods.Post();
        ++added;
    }
    return added;
}

// Works in two passes: the first computes and posts each row's duty, the second finds the row that
// absorbs the difference. The group and rate are read again from the cards, not from the goods
// row, so a card corrected in the meantime takes effect on the next try.
bool DistributeDutyByRates(data::DataSet& goods, double& duty, const std::string& source,
                           const std::string& material) {
    double assigned = 0;
    for (goods.First(); !goods.Eof(); goods.Next()) {
        const std::string number = core::Trim(FieldText(goods, material.c_str()));
        const std::string group = MaterialDutyGroup(number);
        if (group.empty()) {
            ui::ShowMessageDialog("За стока № " + number +
                                      " не е посочена група за митническа такса! Корeгирайте в "
                                      "картотеката на стоките и опитайте пак!",
                                  ui::mtWarning, "PELVA '98", {ui::mbOK});
            return false;
        }
        const std::string rate = DutyGroupRate(group);
        // A rate of 10 on a value of 1000 gives 100. The result is not rounded, and a group
        // without a rate gives 0 with no warning.
        const double mito = Amount(rate) * FieldNumber(goods, source.c_str()) / 100;
        goods.Edit();
        goods.FieldByName("MitoProc").SetAsString(rate);
        goods.FieldByName("Mito").SetAsFloat(mito);
        goods.Post();
        assigned += mito;
    }
    // Comes before the test for 0, so a duty of 0 spread as 0 succeeds without the warning; empty
    // goods with no duty succeed too.
    if (assigned == duty)
        return true;
    if (assigned != 0) {
        data::DataSet::Bookmark largest = -1;
        double most = 0;
        for (goods.First(); !goods.Eof(); goods.Next()) {
            const double m = FieldNumber(goods, "Mito");
            // The first row is accepted whatever its duty, so there is a row to return to even if
            // no duty is above 0. On equal duties the earlier row wins.
            if (largest < 0 || m > most) {
                most = m;
                largest = goods.GetBookmark();
            }
        }
        goods.GotoBookmark(largest);
        goods.Edit();
        // With rows of 100 and 25 and a duty of 130, the first row becomes 105 and the total
        // matches. The difference may be negative and then lowers the row.
        goods.FieldByName("Mito").SetAsFloat(most + (duty - assigned));
        goods.Post();
        return true;
    }
    ui::ShowMessageDialog("Разпределеното мито по норматив e 0. Общото мито e " +
                              core::FloatToStr(duty) + ". Не може да се извърши разпределение.",
                          ui::mtWarning, "PELVA '98", {ui::mbOK});
    // The caller's variable is changed here, so after this failure it no longer holds the duty
    // that was asked for. The stop on a missing group leaves it as it was.
    duty = 0;
    return false;
}

void RevalueGoods(data::DataSet& goods, const std::string& source, double total) {
    // The old values wait in the structure's spare column while the new ones are written.
    for (goods.First(); !goods.Eof(); goods.Next()) {
        goods.Edit();
        goods.FieldByName("Sum").SetAsFloat(FieldNumber(goods, source.c_str()));
        goods.Post();
    }
    // The shares must come from the copies in Sum, because the source field is overwritten row by
    // row. Values of 100 and 300 with a total of 800 become 200 and 600.
    documents::DistributeAmountByField(goods, "Sum", source, total, false);
    for (goods.First(); !goods.Eof(); goods.Next()) {
        goods.Edit();
        // Sum served only as working space and is left null, so the copied old values do not stay
        // in the goods rows.
        goods.FieldByName("Sum").Clear();
        goods.Post();
    }
}

} // namespace purchases
