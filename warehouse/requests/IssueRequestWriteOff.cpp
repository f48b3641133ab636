// "Изписване на целия склад": the issue request filled with the stock of the chosen kind in the
// giving warehouse at the accounting date, less what the request already takes, one line per
// stock position with its stock and expense sides.
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/requests/IssueExpenseSide.h"
#include "warehouse/requests/TIskaneForm.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// The stock subject of a kind: materials, goods, products, semi-products; "" for free text.
std::string WriteOffSubject(int kind) {
    // Only 0, 1, 2 and 4 have a subject. Index 3 and a negative index fall to the default, and
    // AllBtnClick turns that empty text into a message before any stock is read.
    switch (kind) {
    case 0:
        return "M";
    case 1:
        return "S";
    case 2:
        return "GP";
    case 4:
        return "NZP";
    default:
        return "";
    }
}

} // namespace

// Checks the kind, the warehouse, Edit5 and the date in that order, loads the stock into a
// temporary table and walks it once. Lines are appended after those already in MatTable, which is
// not cleared.
void IssueRequestForm::AllBtnClick() {
    // Both tables are needed, since each posted line goes into MatTable and its amounts into
    // LimitTb. Without either the click does nothing.
    if (!MatTable || !LimitTb)
        return;
    const int kind = matOrStok.ItemIndex();
    const std::string subject = WriteOffSubject(kind);
    if (subject.empty()) {
        ui::ShowPlainMessage("Неразпознат вид материални ресурси");
        return;
    }
    // The trimmed text serves both the stock query and the LimitKey below, so the stock read and
    // the amounts already taken refer to the same warehouse code.
    const std::string warehouse = core::Trim(Edit3.Text());
    if (warehouse.empty()) {
        ui::ShowPlainMessage("Не е въведен склад!");
        SetActiveControl(&Edit3);
        return;
    }
    if (core::Trim(Edit5.Text()).empty()) {
        SetActiveControl(&Edit5);
        return;
    }
    // The exit handler of the date field is run by hand first, so the parse that follows reads the
    // text as that handler leaves it. A text that is still no date ends the method without a line.
    MaskEdit2Exit();
    const auto date = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    if (!date)
        return;
    ledger::StockAtDateQuery q;
    q.Subject = subject;
    q.Warehouse = warehouse;
    q.Date = *date;
    q.WithNames = true;
    data::MemTable stock;
    const auto& session = common::CurrentSession();
    // This setting admits positions that have no quantity left but still carry a value. When it is
    // off they are skipped.
    const bool zeroQuantities = Flag(1, 705, 301, 323);
    const std::string unit = core::Trim(ZvenoPol.Text());
    if (ledger::LoadStockAtDate(q, stock)) {
        for (stock.First(); !stock.Eof(); stock.Next()) {
            const std::string mat = core::Trim(stock.FieldByName("An2").AsString());
            const LimitKey key{warehouse, mat, kind};
            // What the request holds already is not written off again.
            const LimitAmounts taken = TakenByDocument(*LimitTb, key);
            // Quantity and value are reduced separately. A stock of 10 worth 50.00, of which the
            // request already holds 4 worth 20.00, gives a line of 6 worth 30.00.
            const double qty = stock.FieldByName("NalKol").AsFloat() - taken.Kol;
            const double sum = stock.FieldByName("NalSum").AsFloat() - taken.Sum;
            const bool noQuantity = common::IsZeroFloat(qty);
            // A zero quantity passes only when the setting is on and the value is not zero, so a
            // position with nothing left on either side never makes a line.
            if (noQuantity && !(zeroQuantities && !common::IsZeroFloat(sum)))
                continue;
            MatTable->Append();
            MatTable->FieldByName("MatNo").SetAsString(mat);
            // A quantity that only counts as zero is stored as an exact 0.0, so no floating-point
            // remainder gets into the line. ChangeLimits below receives the same figure.
            MatTable->FieldByName("Amount").SetAsFloat(noQuantity ? 0.0 : qty);
            MatTable->FieldByName("Value").SetAsFloat(sum);
            // The price comes from the remaining value and quantity, for example 30.00 / 6 = 5.00,
            // and is rounded by the session's price mask. The check prevents a division by zero,
            // and a value-only line gets no price here.
            if (!noQuantity)
                MatTable->FieldByName("Price").SetAsFloat(
                    common::RoundUpByMask(session.PriceMask, sum / qty));
            MatTable->FieldByName("Smetka").SetAsString(stock.FieldByName("Smetka").AsString());
            MatTable->FieldByName("AN1").SetAsString(stock.FieldByName("An1").AsString());
            MatTable->FieldByName("AN2").SetAsString(mat);
            MatTable->FieldByName("MatORstok").SetAsInteger(kind);
            MatTable->FieldByName("MatDesc").SetAsString(stock.FieldByName("Text_Text").AsString());
            MatTable->FieldByName("Mesure").SetAsString(stock.FieldByName("TextS_Text").AsString());
            std::string intermediate;
            if (common::KartNoToName("FBDATA", "Mat", "Msmetka", mat, intermediate, true))
                MatTable->FieldByName("Mej_smetka").SetAsString(intermediate);
            // The expense side is resolved per line because it depends on the article. The
            // customer is left empty and the samples flag false, and the WriteOff rule is used
            // instead of the line dialog's.
            const ExpenseSide expense = ResolveExpenseSide(
                KodRazPosting, KodRazVari, {mat, unit, "", false}, ExpenseRule::WriteOff);
            static const char* const costs[] = {"Smetka60", "AN1_60", "AN2_60",
                                                "AN3_60",   "AN4_60", "AN5_60"};
            // The expense path holds the account at index 0 and its five levels after it, so the
            // order of the names in costs must match it.
            for (std::size_t i = 0; i < 6; ++i)
                MatTable->FieldByName(costs[i]).SetAsString(expense.Path[i]);
            MatTable->FieldByName("Mej_smetka60").SetAsString(expense.Carried);
            MatTable->Post();
            // The line's amounts are recorded under the key used by TakenByDocument above, so a
            // later fill of the same request finds them already taken. They must equal the Amount
            // and Value just posted.
            ChangeLimits(*LimitTb, key, {noQuantity ? 0.0 : qty, sum}, LimitChange::Confirm);
        }
    }
    Warn("Попълването на данните приключи");
}

} // namespace warehouse
