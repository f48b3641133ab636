// The group transfer's records written as the month's set.
#include "assets/AssetGroupTransferEntries.h"

#include <string>

#include "documents/DocumentRegister.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"

namespace assets {

// Builds the records, asks about replacing the month's set, then writes, stopping at the first
// step that fails. Building comes first, so rows that raise core::Error are reported before the
// question and before anything is written. A declined question returns false with no message from
// here; a failed write shows the reason left in why. Other exceptions reach the caller.
bool GenerateGroupTransferEntries(int Godina, int Mesec, const std::vector<GroupTransferRow>& Rows,
                                  bool RedEntries) {
    const auto warn = [](const std::string& text) {
        ui::ShowMessageDialog(text, ui::mtError, "PELVA '98", {ui::mbOK});
    };
    std::vector<ledger::MonthPostingRecord> records;
    try {
        records = GroupTransferRecords(Rows, RedEntries);
    } catch (const core::Error& e) {
        warn(e.what());
        return false;
    }
    if (!documents::AskMonthPostingReplacement(Godina, Mesec, kGroupTransferKind))
        return false;
    std::string why;
    if (!ledger::WriteMonthPosting(Godina, Mesec, kGroupTransferKind, records, why)) {
        warn(why);
        return false;
    }
    ui::ShowPlainMessage("Генерирането на статиите завърши!\r\nЗаписани статии: " +
                         std::to_string(records.size()));
    return true;
}

} // namespace assets
