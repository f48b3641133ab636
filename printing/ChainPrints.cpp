// The chain's order-data dialog and the conversion into the chain's units.
#include "printing/ChainPrints.h"

#include <charconv>
#include <optional>

#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/WorkSession.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "printing/LayoutPatterns.h"
#include "printing/TFmPrnForMetroFk.h"

namespace printing {

namespace {

// K as the table holds it: a number with "." or ",", else nothing.
std::optional<double> ChainFactorText(std::string text) {
    // The comma becomes a point because from_chars accepts only the point, whatever the locale.
    text = core::Trim(text);
    for (char& c : text)
        if (c == ',')
            c = '.';
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be the number. "1,5" gives 1.5, while "12kg" or "1.234,5" stops before
    // the end and gives nothing.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return v;
}

} // namespace

bool AskChainOrderData(std::unique_ptr<data::MemTable>& rows, const std::string& tableName,
                       const std::string& chainName) {
    auto form = ui::MakeForm<TFmPrnForMetroFk>();
    form->SetCaption(form->Caption() + chainName);
    // Set before ShowModal, so that the dialog knows its table when it runs.
    form->TableName = tableName;
    // rows is touched only after this check, which keeps the caller's data when the user leaves or
    // RCDS isn't open.
    if (form->ShowModal() != ui::mrOk || !form->RCDS.Active())
        return false;
    if (!rows)
        rows = std::make_unique<data::MemTable>();
    // A table passed in may still be open from earlier use, so it is closed before the copy. The
    // copy is made while the form still exists.
    rows->Close();
    rows->CopyDataSet(form->RCDS, true);
    rows->First();
    return true;
}

double ChainUnitFactor(const std::string& unit, const std::string& chainUnit, double qty,
                       double price, double& chainQty, double& chainPrice) {
    // 1 is the neutral factor, kept when the pair has no row or K isn't a number.
    double k = 1;
    std::string text;
    if (common::KartArrayNoToName(
            "DBKart", "Mrka_metro", "K",
            {common::KeyValue::Unicode(unit), common::KeyValue::Unicode(chainUnit)}, text, 0))
        k = ChainFactorText(text).value_or(1);
    // Quantity and price move in opposite directions: 10 at 2.00 with K = 0.5 becomes 5 at 4.00.
    // Only the quantity is rounded.
    chainQty = common::RoundUpByMask(SessionMask(MaskKind::Quantity), qty * k);
    chainPrice = k != 0 ? price / k : 0;
    return k;
}

} // namespace printing
