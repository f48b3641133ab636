// The deliveries and goods of the additional costs on a delivery: value, goods and spreading.
#include "purchases/DeliveryCostGoods.h"

#include <cmath>

#include "common/KartLookup.h"
#include "documents/DocumentProcedures.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "warehouse/posting/TransferRowViews.h"

namespace purchases {

namespace {

namespace ir = invoice_rows;
namespace pr = protocol_rows;
namespace tr = warehouse::transfer_rows;

using data::FieldType;

// Halves go away from zero: 1.23456 becomes 12345.6, then 12346, then 1.2346.
double RoundTo4(double v) {
    return std::round(v * 10000) / 10000;
}

// A stored value as a number; 0 when it does not read.
double ValueOf(const data::RowView& row, data::RowField field) {
    return core::ParseAmountDef(core::Trim(row.ValueText(field)), 0);
}

// Searching backwards from position 0 can match only at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// One field of the catalogue row, "" when there is none.
std::string CardField(const std::string& alias, const std::string& table, const std::string& field,
                      const std::string& key) {
    std::string res;
    try {
        // A look-up that throws is treated like a missing row, so one failing card leaves an empty
        // name or group and does not stop the filling of the goods.
        if (common::KartNoToName(alias, table, field, key, res, true))
            return res;
    } catch (const std::exception&) {
    }
    return {};
}

// The rate of a duty group: Procent of MtnProc for kind 2; "" when there is none.
std::string DutyRate(const std::string& group) {
    std::string res;
    try {
        // The key has two parts, the kind 2 and the group, in that order. A failure gives an empty
        // rate, as in CardField.
        if (common::KartArrayNoToName("DBKart", "MtnProc", "Procent",
                                      {common::KeyValue::Int(2), common::KeyValue::Unicode(group)},
                                      res, 0))
            return res;
    } catch (const std::exception&) {
    }
    return {};
}

} // namespace

std::unique_ptr<data::MemTable> NewDeliveryDocuments() {
    auto t = std::make_unique<data::MemTable>();
    t->Name = "DocTable";
    // The field definitions must be complete before CreateDataSet, which builds the table from
    // them.
    t->FieldDefs() = {{"NDOC", FieldType::String, 20},
                      {"NDost", FieldType::String, 10},
                      {"SUMA", FieldType::Float},
                      {"VID", FieldType::SmallInt}};
    t->CreateDataSet();
    return t;
}

std::unique_ptr<data::MemTable> NewDeliveryGoods() {
    auto t = std::make_unique<data::MemTable>();
    t->Name = "MatTable";
    auto& f = t->FieldDefs();
    f = {{"No", FieldType::Integer},      {"VidDoc", FieldType::SmallInt},
         {"Ndoc", FieldType::String, 10}, {"Ndost", FieldType::String, 10},
         {"Sar1", FieldType::LargeInt},   {"Sar2", FieldType::LargeInt},
         {"SARN", FieldType::LargeInt},   {"Nstat", FieldType::Integer}};
    // Gives DtSm, DtAn1 to DtAn5, SumDt and KolDt, then the same for Kt. The names matter:
    // FillDeliveryGoods copies posting columns by equal name and SpreadOverGoods reads SumDt and
    // KolDt, so a renamed column would silently stay empty.
    for (const std::string side : {"Dt", "Kt"}) {
        f.push_back({side + "Sm", FieldType::String, 20});
        for (int i = 1; i <= 5; ++i)
            f.push_back({side + "An" + std::to_string(i), FieldType::String, 30});
        f.push_back({"Sum" + side, FieldType::Float});
        f.push_back({"Kol" + side, FieldType::Float});
    }
    f.insert(f.end(), {{"Mito", FieldType::Float},
                       {"MitoProc", FieldType::String, 20},
                       {"KRazlika", FieldType::Float},
                       {"MatMito", FieldType::String, 20},
                       {"MatMitoProc", FieldType::String, 20},
                       {"NameMat", FieldType::String, 50},
                       {"Kol", FieldType::Float},
                       {"Sum", FieldType::Float}});
    t->CreateDataSet();
    return t;
}

// Lines are summed in the document's currency and converted once at the end, so the header row may
// stand anywhere among them. Goods of 100 and 50.5 under a rate of 1.5 give 225.75. With several
// headers the last one decides; without a header the rate stays 0 and so does the result.
double DeliveryValue(const std::vector<StoredDeliveryRow>& rows) {
    double rate = 0, value = 0;
    // A header with a zero rate means no conversion; multiplying by it would wipe out the whole
    // value.
    const auto rateOf = [](double r) { return r == 0 ? 1.0 : r; };
    for (const auto& r : rows) {
        switch (r.TipRec) {
        case ir::kHeader:
            rate = rateOf(core::ParseAmount(core::Trim(
                ir::HeaderRow(r.TipRec, 0, r.Values).ValueText(ir::HeaderRow::Field::Rate))));
            break;
        case ir::kGoods:
            // Each line is rounded before it is added, so the total agrees with the sum of the
            // rounded lines.
            value += RoundTo4(
                ValueOf(ir::GoodsRow(r.TipRec, 0, r.Values), ir::GoodsRow::Field::CenaSch));
            break;
        case tr::kHeader:
            rate = 1;
            break;
        // Both kinds of transfer line share one row layout and are added alike.
        case tr::kRedLine:
        case tr::kLine:
            value +=
                RoundTo4(ValueOf(tr::LineRow(r.TipRec, 0, r.Values), tr::LineRow::Field::Stoinost));
            break;
        case pr::kHeader:
            rate = rateOf(core::ParseAmount(core::Trim(
                pr::HeaderRow(r.TipRec, 0, r.Values).ValueText(pr::HeaderRow::Field::Rate))));
            break;
        case pr::kReceived:
            value +=
                RoundTo4(ValueOf(pr::GoodsRow(r.TipRec, 0, r.Values), pr::GoodsRow::Field::Suma));
            break;
        default:
            break;
        }
    }
    // The conversion can bring back more than four decimals, hence a second rounding.
    return RoundTo4(value * rate);
}

std::vector<std::string> ExcludedAccounts(const std::string& list) {
    std::vector<std::string> out;
    // "302, ,303," gives "302" and "303": a part of blanks only is dropped, since it is tested
    // after trimming.
    for (const auto& a : core::Split(core::Trim(list), ','))
        if (!core::Trim(a).empty())
            out.push_back(core::Trim(a));
    return out;
}

bool TakesPostingLine(int type, std::int64_t sar2, const std::vector<std::string>& excluded,
                      const std::string& dtSm, std::int64_t sarn, double kolDt) {
    // Tested before the type, so it holds for transfers and unknown types too. Zero passes.
    if (kolDt < 0)
        return false;
    const std::string sm = core::Trim(dtSm);
    switch (type) {
    case kDeliveryInvoice:
        // The prefix lets through 302 as well as 3021. An empty account fails it, so it needs no
        // test of its own here.
        return sarn != sar2 && StartsWith(sm, "30");
    case kDeliveryProtocol:
        // These are prefixes, so 6 shuts out the whole group and 301 also shuts out 3011. The
        // excluded accounts below are compared in full: excluding 302 still lets 3021 in.
        if (sm.empty() || StartsWith(sm, "6") || StartsWith(sm, "301") || StartsWith(sm, "453"))
            return false;
        for (const auto& a : excluded)
            if (sm == a)
                return false;
        return true;
    default:
        return true;
    }
}

// Rows are appended and the goods are not emptied first, so calls for several deliveries collect
// in one table. The postings are left standing at their end; a caller that needs its current row
// has to keep it.
void FillDeliveryGoods(const DeliverySource& source, data::DataSet& postings, data::DataSet& goods,
                       const std::vector<std::string>& excluded) {
    for (postings.First(); !postings.Eof(); postings.Next()) {
        // A missing column and a null both read as empty, and as 0 in the helper below, so a
        // posting without a debit quantity passes the test for negative ones.
        const auto text = [&postings](const char* name) {
            const data::Field* f = postings.FindField(name);
            return f && !f->IsNull() ? f->AsString() : std::string();
        };
        const auto number = [&postings](const char* name) {
            const data::Field* f = postings.FindField(name);
            return f && !f->IsNull() ? f->AsFloat() : 0.0;
        };
        // An unreadable number becomes 0 and is then compared with Sar2 like a real one.
        const std::int64_t sarn = core::TryStrToInt64(core::Trim(text("SARN"))).value_or(0);
        if (!TakesPostingLine(source.Type, source.Sar2, excluded, text("DtSm"), sarn,
                              number("KolDt")))
            continue;
        goods.Append();
        goods.FieldByName("VidDoc").SetAsInteger(source.Type);
        goods.FieldByName("Ndoc").SetAsString(source.Number);
        goods.FieldByName("Ndost").SetAsString(source.Supplier);
        // The share starts at zero; SpreadOverGoods fills it once the goods are collected.
        goods.FieldByName("Mito").SetAsFloat(0);
        // The second level of the debit account serves as the material's key in the catalogue.
        const std::string material = core::Trim(text("DtAN2"));
        goods.FieldByName("NameMat").SetAsString(CardField("FBDATA", "Mat", "Text_Text", material));
        // The duty group and its rate (kind 2 of the customs rates), for reference.
        const std::string group = core::Trim(CardField("FBDATA", "Mat", "MitoP", material));
        goods.FieldByName("MatMito").SetAsString(group);
        // Without a group there is nothing to look up, and the rate field is left unset.
        if (!group.empty())
            goods.FieldByName("MatMitoProc").SetAsString(DutyRate(group));
        // The copy runs after the fields above, so a posting column with the same name as one of
        // them replaces its value. Nulls are skipped and therefore erase nothing. Columns the
        // goods lack are ignored.
        for (int i = 0; i < postings.FieldCount(); ++i) {
            data::Field& from = postings.Fields(i);
            if (data::Field* to = goods.FindField(from.FieldName()); to && !from.IsNull())
                to->SetValue(from.AsValue());
        }
        // Until the post the appended row is still pending, so it has to follow the copy.
        goods.Post();
    }
}

// The basis only selects the column the shares are weighted by. An amount of 30 over rows with
// SumDt 100 and 200 puts 10 and 20 into Mito.
void SpreadOverGoods(data::DataSet& goods, SpreadBasis basis, double amount) {
    documents::DistributeAmountByField(goods, basis == SpreadBasis::Value ? "SumDt" : "KolDt",
                                       "Mito", amount, false);
}

} // namespace purchases
