// The consigned goods picker of the invoice: the protocol chooser's marked rows turned into
// document lines and moved out of the availability table.
#include "reports/trade/consignment/ConsignedGoodsInvoicing.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "ledger/LedgerBalances.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Form.h"
#include "reports/trade/consignment/ConsignmentBalances.h"
#include "sales/InvoiceDirection.h"
#include "sales/TFmProtokoliVal.h"
#include "sales/posting/ConsigneeAnalytic.h"

namespace trade {

namespace consigned_goods_invoicing {
namespace {

// Goes into Sign of each line AppendLine writes.
constexpr int kFromProtocol = 25;
// The order must match the key values and the names array in AddTaken, since Locate pairs fields
// and values by position.
constexpr const char* kKeyFields = "Cust;NProt;WidVal;Stoka;ValCena;Smetka";

// A missing column reads like a null one, so the same helper serves tables with different sets of
// fields.
std::string Text(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// NaN and infinity count as 0, which keeps them out of the quantities, prices and totals.
double Number(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    if (f == nullptr || f->IsNull())
        return 0;
    const double v = f->AsFloat();
    return std::isfinite(v) ? v : 0;
}

// Tells a quantity left blank from a typed 0, which Number alone cannot do: blank takes the whole
// row, 0 takes nothing.
bool Empty(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull();
}

std::string Mask(const std::string& mask, const char* fallback) {
    return mask.empty() ? std::string(fallback) : mask;
}

// The value as the mask shows it: the text into a text field, the shown number into a number
// field.
void SetMasked(data::DataSet& lines, const char* name, const std::string& mask, double value) {
    data::Field* f = lines.FindField(name);
    if (f == nullptr)
        return;
    // Formatting also rounds: 3.14159 under "#,##0.00" is stored as 3.14 in a number field. If the
    // shown text does not read back as a number, the unrounded value is stored.
    const std::string shown = core::FormatFloat(mask, value);
    if (data::IsNumericFieldType(f->DataType()))
        f->SetAsFloat(core::ParseAmountDef(shown, value));
    else
        f->SetAsString(shown);
}

void SetText(data::DataSet& lines, const std::string& name, const std::string& value) {
    // Text longer than the field is cut to its size: "AB1234" in a field of size 4 becomes "AB12".
    // A size of 0 sets no limit, and a field the lines lack is skipped.
    if (data::Field* f = lines.FindField(name))
        f->SetAsString(f->Size() > 0 ? core::Copy(value, 1, f->Size()) : value);
}

// The price level of the path as the balances hold it: the first text on the path's first four
// levels that reads as the row's price; the number written plainly when the balances have
// none.
std::string PathPrice(const std::string& smetka, const std::string& an1, const std::string& an2,
                      const std::string& an3, const std::string& an4, double price) {
    // Both halves of the union use the same condition, so each parameter is bound once for the two
    // arrays.
    const std::string where =
        " WHERE Smetka = :sm AND An1 = :an1 AND An2 = :an2 AND An3 = :an3 AND An4 = :an4 AND "
        "BelK = 0";
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable(
            "SELECT An5 FROM DBSysA.S_AMK_A" + where + " UNION SELECT An5 FROM DBSysD.S_AMK_D" +
                where + " ORDER BY 1",
            {{"sm", smetka}, {"an1", an1}, {"an2", an2}, {"an3", an3}, {"an4", an4}}, 1, rows) &&
        rows) {
        // Stored "12.50" matches the price 12.5 and is returned as "12.50", because An5 is a text
        // level and "12.5" would be a different path. Exact comparison works for rows whose
        // ValCena was itself parsed from An5, as Merge does when it builds TempProt. The sort
        // makes the choice repeatable when several spellings match.
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const std::string text = Text(*rows, "An5");
            if (core::ParseAmountDef(text, 0) == price)
                return text;
        }
    }
    return core::DotFloatToStr(price);
}

// Adds q of the protocol row to the TempProt_Del row of its key, or inserts one; a whole row
// taken carries its rate and no marks.
void AddTaken(data::Table& taken, data::DataSet& row, double q, bool whole) {
    // Must run while the cursor is still on the protocol row and before that row is reduced or
    // deleted, since the key and the copied balances are read from it.
    const std::vector<data::Value> key = {
        data::Value(Text(row, "Cust")),      data::Value(Text(row, "NProt")),
        data::Value(Text(row, "WidVal")),    data::Value(Text(row, "Stoka")),
        data::Value(Number(row, "ValCena")), data::Value(Text(row, "Smetka"))};
    // A later pick of the same key only raises the quantity: 3 taken earlier and 2 now give 5,
    // with the other fields left as first written.
    if (taken.Locate(kKeyFields, key)) {
        taken.Edit();
        taken.FieldByName("Kol").SetAsFloat(Number(taken, "Kol") + q);
        taken.Post();
        return;
    }
    taken.Append();
    const char* names[] = {"Cust", "NProt", "WidVal", "Stoka", "ValCena", "Smetka"};
    for (std::size_t i = 0; i < key.size(); ++i)
        taken.FieldByName(names[i]).SetValue(key[i]);
    // Kol holds the quantity taken, while ObDt, ObKt and Saldo are copied from the protocol row
    // unreduced.
    taken.FieldByName("Kol").SetAsFloat(q);
    for (const char* name : {"ObDt", "ObKt", "Saldo"})
        taken.FieldByName(name).SetAsFloat(Number(row, name));
    if (whole) {
        taken.FieldByName("Mark_fl").SetAsBoolean(false);
        taken.FieldByName("VKurs").SetAsFloat(Number(row, "VKurs"));
    }
    taken.Post();
}

// The rows of TempProt as they stand, to be put back when the chooser is left without OK (its
// marks, typed quantities and prices are written to the table at once).
using Snapshot = std::vector<std::vector<data::Value>>;

// Values are kept by column position, so a snapshot fits only a table with the same columns in the
// same order. Without TempProt it is empty.
Snapshot Take() {
    Snapshot rows;
    data::Table t(common::WorkSession(), "Temp", "TempProt");
    if (!t.Exists())
        return rows;
    t.Open();
    for (t.First(); !t.Eof(); t.Next()) {
        auto& row = rows.emplace_back();
        for (int i = 0; i < t.FieldCount(); ++i)
            row.push_back(t.Fields(i).AsValue());
    }
    return rows;
}

void PutBack(const Snapshot& rows) {
    data::Table t(common::WorkSession(), "Temp", "TempProt");
    if (!t.Exists())
        return;
    t.Open();
    // The old rows must go first, or the restored ones would be added to them.
    t.EmptyTable();
    for (const auto& row : rows)
        t.AppendRecord(row);
}

// What stays the same for all lines of one pick, gathered once by ChooseConsignedGoodsForInvoice.
// Rate is known only after the chooser closes and turns ValCena into the line's price where no new
// price was given.
struct LineContext {
    int Year = 0, Month = 0;
    int AnalyticLength = 9;
    double Rate = 0;
    bool WithVAT = false;
    std::string QuantityMask, PriceMask, AmountMask;
};

// The line of q of the current protocol row, at price p.
void AppendLine(data::DataSet& lines, data::DataSet& row, const LineContext& c, double q,
                double p) {
    const std::string stoka = Text(row, "Stoka");
    const std::string prot = Text(row, "NProt");
    const std::string widVal = Text(row, "WidVal");
    const std::string smetka = Text(row, "Smetka");
    // The customer is the first level of the account path in its analytic form, not as the bare
    // Cust code; the balance lookups below need that form.
    const std::string analytic = sales::MakeConsigneeAnalytic(Text(row, "Cust"), c.AnalyticLength);
    const std::string an5 =
        PathPrice(smetka, analytic, stoka, prot, widVal, Number(row, "ValCena"));
    // The three fields come back as one token list: 0 is the text, 1 the unit code and 2 the VAT
    // rate, so the tokens used below depend on the order asked for here.
    std::string card;
    common::KartNoToName("DBKart", "Mat", "Text_Text,FirstMr,PrDDS", stoka, card, true);
    const std::string unit = core::Trim(common::LookupToken(card, 1));
    std::string unitName;
    common::KartNoToName("DBKart", "Mrka", "Text_Text", unit, unitName, true);
    const double vatRate = core::ParseAmountDef(core::Trim(common::LookupToken(card, 2)), 0);
    // With p = 2.5, q = 4 and a rate of 20, the sum is 10, the VAT 20 * 2.5 * 4 / 100 = 2 and the
    // total 12. The figures stay unrounded until SetMasked writes them.
    const double sum = p * q;
    const double vat = c.WithVAT ? vatRate * p * q / 100 : 0;
    // The book cost of the whole quantity, not of one unit; it is independent of the selling price
    // p.
    const double cost =
        GetConsignmentUnitCost(c.Year, c.Month, smetka, analytic, stoka, prot, widVal, an5) * q;

    lines.Append();
    SetText(lines, "Skld", analytic);
    SetText(lines, "Protocol", prot);
    SetText(lines, "Mat_Usl", stoka);
    SetText(lines, "Text", core::Trim(common::LookupToken(card, 0)));
    SetText(lines, "NoPart", "");
    SetText(lines, "mrka1", unit);
    SetText(lines, "mrka1T", core::Trim(unitName));
    SetText(lines, "mrka2", "");
    SetText(lines, "mrka2T", "");
    SetMasked(lines, "Kol1", c.QuantityMask, q);
    SetMasked(lines, "EdCena", c.PriceMask, p);
    SetMasked(lines, "Suma", c.AmountMask, sum);
    SetMasked(lines, "DDS", c.AmountMask, vat);
    SetMasked(lines, "SumaDDS", c.AmountMask, sum + vat);
    // Stored without a mask, so the cost keeps its full precision.
    if (data::Field* f = lines.FindField("CenaSch"))
        f->SetAsFloat(cost);
    SetText(lines, "Smetka", smetka);
    // The same five levels the cost was read from, so the line points at the balance it was valued
    // by.
    const std::string levels[] = {analytic, stoka, prot, widVal, an5};
    for (int i = 0; i < 5; ++i)
        SetText(lines, "An" + std::to_string(i + 1), levels[i]);
    SetText(lines, "MSmetka", "");
    SetText(lines, "Smetka_Pr", Text(row, "Smetka_pr"));
    // The correspondent levels are copied from the protocol row; a level that is missing or null
    // there becomes blank in the line.
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "An" + std::to_string(i) + "_Pr";
        SetText(lines, name, Text(row, name.c_str()));
    }
    lines.FieldByName("Sign").SetAsInteger(kFromProtocol);
    lines.Post();
}

} // namespace
} // namespace consigned_goods_invoicing

namespace cgi = consigned_goods_invoicing;

// A value balance of 150 over a quantity balance of 60 gives 2.5. Credit balances work too, since
// -150 over -60 is also 2.5. A quantity within 1e-6 of zero counts as none, which avoids a huge
// quotient from a rounding remainder, and a value that is not finite also gives 0.
double GetConsignmentUnitCost(int Year, int Month, const std::string& Smetka,
                              const std::string& An1, const std::string& An2,
                              const std::string& An3, const std::string& An4,
                              const std::string& An5) {
    const double quantity = ledger::GetSaldK(Year, Month, Smetka, An1, An2, An3, An4, An5);
    if (std::fabs(quantity) < 1e-6 || !std::isfinite(quantity))
        return 0;
    const double value = ledger::GetSaldS(Year, Month, Smetka, An1, An2, An3, An4, An5);
    return std::isfinite(value) ? value / quantity : 0;
}

bool ChooseConsignedGoodsForInvoice(int DocType, const std::string& Customer, data::DataSet& Lines,
                                    core::DateTime Date, bool WithVAT, bool NPr) {
    cgi::LineContext c;
    c.AnalyticLength = sales::ConsigneeAnalyticLength();
    // The document's own year and month choose the balances that value the lines, not the current
    // date.
    const auto parts = core::DecodeDate(Date);
    c.Year = parts.year;
    c.Month = parts.month;
    c.WithVAT = WithVAT;
    const auto& session = common::CurrentSession();
    c.QuantityMask = cgi::Mask(session.QuantityMask, "#,##0.000");
    c.PriceMask = cgi::Mask(session.PriceMask, "#,##0.00");
    c.AmountMask = cgi::Mask(session.AmountMask, "#,##0.00");

    auto form = ui::MakeForm<sales::TFmProtokoliVal>();
    form->SNOMER = DocType;
    form->SetCaption("Работа с протоколи - Клиент " + Customer);
    form->chDate = Date;
    form->N_pr = NPr;
    // Must come before ShowModal, because the chooser writes to the same table while it is open.
    const cgi::Snapshot before = cgi::Take();
    const bool ok = form->ShowModal() == ui::mrOk;
    data::Table* rows = form->ProtTb.get();
    // The chooser's table is closed before PutBack empties and refills TempProt. An OK without an
    // open table also ends here, but then nothing is restored.
    if (!ok || rows == nullptr || !rows->Active()) {
        if (rows != nullptr)
            rows->Close();
        if (!ok)
            cgi::PutBack(before);
        return false;
    }
    c.Rate = form->Val_K;

    // The invoice form makes it before the first pick; made here when it did not.
    std::unique_ptr<data::Table> taken;
    // An existing table is opened rather than created, so quantities taken by earlier picks stay
    // in it and AddTaken can add to them.
    if (data::Table probe(common::WorkSession(), "Temp", "TempProt_Del"); probe.Exists())
        common::OpenTable(taken, "TEMP", "TempProt_Del", false);
    else
        common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
    bool added = false;
    rows->First();
    // Each path through the body must either call Next or delete the row, or the loop would not
    // advance.
    while (!rows->Eof()) {
        if (!rows->FieldByName("Mark_fl").AsBoolean()) {
            rows->Next();
            continue;
        }
        const double available = cgi::Number(*rows, "Kol");
        const bool typed = !cgi::Empty(*rows, "InputKol");
        // With 10 available, a blank InputKol takes 10, a typed 4 takes 4, and a typed 0 or 12
        // makes no line and leaves the row marked and unchanged.
        const double q = typed ? cgi::Number(*rows, "InputKol") : available;
        // Nothing, or more than the protocol holds, is no line.
        if (!(q > 0) || (q > available && !common::FloatEquals(q, available))) {
            rows->Next();
            continue;
        }
        double p = cgi::Number(*rows, "NewEdCena");
        // Zero means no new price was given, and the protocol price is converted: 12 at a rate of
        // 1.5 gives 18. A given price is used as it is and cleared from the row, so what remains
        // of the row does not carry it into the next pick.
        if (p != 0) {
            rows->Edit();
            rows->FieldByName("NewEdCena").SetAsFloat(0);
            rows->Post();
        } else {
            p = cgi::Number(*rows, "ValCena") * c.Rate;
        }
        // AppendLine and AddTaken both read the current row, so they run before it is deleted or
        // reduced.
        cgi::AppendLine(Lines, *rows, c, q, p);
        added = true;
        // Typing the full quantity counts the same as leaving it blank, within the tolerance of
        // FloatEquals, so no row with a zero remainder stays behind.
        const bool whole = !typed || common::FloatEquals(q, available);
        cgi::AddTaken(*taken, *rows, q, whole);
        if (whole) {
            // Deleting brings the following row under the cursor; a Next here would skip it.
            rows->Delete();
            continue;
        }
        // After 4 of 10 are taken the row keeps 6, unmarked and with no typed quantity, ready for
        // a later pick.
        rows->Edit();
        rows->FieldByName("Mark_fl").SetAsBoolean(false);
        rows->FieldByName("Kol").SetAsFloat(available - q);
        rows->FieldByName("InputKol").Clear();
        rows->Post();
        rows->Next();
    }
    taken->Close();
    rows->Close();
    return added;
}

} // namespace trade
