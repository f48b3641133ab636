// The customers' orders delivered by transfers between warehouses.
#include "warehouse/posting/TransferOrderDeliveries.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "sales/posting/OrderDeliveries.h"
#include "warehouse/posting/TransferPosting.h"
#include "warehouse/posting/TransferRowViews.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

std::optional<double> Number(const std::string& value) {
    const std::string text = core::Trim(value);
    if (text.empty())
        return 0.0;
    const double v = core::ParseAmount(text);
    if (v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::vector<ledger::DocumentRow> StoredLines(data::Session& db, const ledger::StoredDocument& doc) {
    ledger::DocumentStore store(db);
    const auto posted = store.Find(doc.Arh, doc.Ned, doc.Godina, doc.Mesec);
    if (!posted)
        return {};
    return ledger::ReadRecordSet(store.RecordSet(*posted, {tr::kLine, tr::kRedLine}, false),
                                 ledger::SudForm::LinesOrStored);
}

} // namespace

void ApplyTransferOrderDeliveries(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                                  int sign) {
    for (const auto& row : rows) {
        if (!tr::LineRow::IsKind(row.TipRec))
            continue;
        const tr::LineRow line(row);
        sales::OrderLineKey key;
        key.Order = core::Trim(line.ZNom());
        key.Article = core::Trim(line.MatNo());
        if (key.Order.empty() || key.Article.empty())
            continue;
        const auto qty = Number(line.AmountText());
        const auto amount = Number(line.StoinostText());
        if (!qty || !amount)
            continue;
        key.Year = core::TryStrToInt(core::Trim(line.ZGod())).value_or(0);
        key.Month = core::TryStrToInt(core::Trim(line.ZMes())).value_or(0);
        key.Customer = core::Trim(line.ZCust());
        key.Warehouse = core::Trim(line.ZSkl());
        sales::DeliverOrderLines(db, key, sign * *qty, sign * *amount);
    }
}

void RegisterTransferOrderDeliveries() {
    auto type = ledger::FindDocumentType(kTransferNed);
    if (!type)
        return;
    const ledger::AfterStoreStep store = type->AfterStore;
    const ledger::AfterReverseStep reverse = type->AfterReverse;
    type->AfterStore = [store](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                               const ledger::BuiltDocument& built,
                               const ledger::StoredDocument& stored) {
        if (store)
            store(db, rows, built, stored);
        ApplyTransferOrderDeliveries(db, rows, 1);
    };
    type->AfterReverse = [reverse](data::Session& db, const ledger::StoredDocument& original,
                                   const ledger::StoredDocument& reversal) {
        if (reverse)
            reverse(db, original, reversal);
        ApplyTransferOrderDeliveries(db, StoredLines(db, original), -1);
    };
    ledger::RegisterDocumentType(std::move(*type));
}

} // namespace warehouse
