// The rows of the realisation: the goods lines of the sales documents, read as the sales analysis
// reads them, and the transfers between warehouses (301), read through their row views.
#include <algorithm>
#include <array>
#include <utility>

#include "analysis/trade/posting/AnalysisRowKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "warehouse/posting/TransferPosting.h"
#include "warehouse/posting/TransferRowViews.h"

namespace analysis {

namespace {

namespace rtr = warehouse::transfer_rows;

// A transfer's head: its lines leave FromSKL for ToSKL, the receiving warehouse standing as the
// partner; the rate is 1, nothing is taxed or paid and the totals are the head's value.
AnalysisRowFacts ReadTransferHeader(ledger::DocumentRow& stored) {
    const rtr::HeaderRow row(stored.TipRec, stored.No, std::move(stored.Values));
    using F = rtr::HeaderRow::Field;
    AnalysisHeader h;
    h.Data = AnalysisRowDate(row, F::DataSch);
    h.NoDok = row.NomDoc();
    h.DataDok = AnalysisRowDate(row, F::DataDoc, true);
    h.Kurs = 1;
    h.Klient = core::Trim(row.ToSKL());
    h.ImeKlient = row.ToSKLName();
    h.Suma = core::ParseAmountDef(core::Trim(row.SumSuma()), 0);
    h.Obshto = h.Suma;
    h.Warehouse = core::Trim(row.FromSKL());
    h.Vehicle = core::Trim(row.Prevoz());
    h.Paid = false;
    h.GroupsAsStored = true;
    return h;
}

// A transfer's material line: its quantity and value, the unit as the line names it.
AnalysisRowFacts ReadTransferLine(ledger::DocumentRow& stored) {
    const rtr::LineRow row(stored.TipRec, stored.No, std::move(stored.Values));
    AnalysisLine l;
    l.Code = core::Trim(row.MatNo());
    l.Unit = core::Trim(row.Mesure());
    l.UnitAsWritten = true;
    l.Kol = row.Amount();
    l.Value = row.Stoinost();
    l.UnitPrice = row.Price();
    l.Account = row.SmetkaPath();
    l.WritesPaymentWay = false;
    return l;
}

const AnalysisRowKind kTransferKinds[] = {
    {warehouse::kTransferNed, rtr::kHeader, &ReadTransferHeader},
    {warehouse::kTransferNed, rtr::kRedLine, &ReadTransferLine},
    {warehouse::kTransferNed, rtr::kLine, &ReadTransferLine},
};

// The sales rows a realisation takes: the header and the goods lines.
constexpr std::array<std::int64_t, 7> kRealisedSalesRows{20, 22, 25, 27, 49, 59, 70621};

} // namespace

const AnalysisRowKind* FindRealisationRowKind(int ned, std::int64_t tipRec) {
    if (ned == warehouse::kTransferNed) {
        for (const AnalysisRowKind& k : kTransferKinds)
            if (k.TipRec == tipRec)
                return &k;
        return nullptr;
    }
    if (std::find(kRealisedSalesRows.begin(), kRealisedSalesRows.end(), tipRec) ==
        kRealisedSalesRows.end())
        return nullptr;
    return FindAnalysisRowKind(1, ned, tipRec);
}

} // namespace analysis
