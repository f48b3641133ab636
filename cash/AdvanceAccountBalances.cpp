// The advance account's path text and its turnovers up to a month.
#include "cash/AdvanceAccountBalances.h"

#include <exception>
#include <memory>

#include "common/ServerAccess.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FrontEnd.h"
#include "server/TServerMethods1Client.h"

namespace cash {

// Writes the advance account and its analytics as slash-separated path text, and totals the
// account's balances from the server. The two path functions work on text alone and put
// placeholder words where a required level is still empty. The turnover reading takes the same
// account and analytics but not the path text.
std::string LevaAdvancePath(int mode, const std::string& account,
                            const std::array<std::string, 5>& an) {
    std::string path = account;
    if (mode == 0 || mode == 1)
        path += an[0].empty() ? "/МОЛ" : "/" + an[0];
    if (mode == 1)
        path += an[1].empty() ? "/№ Аванс" : "/" + an[1];
    // Empty levels are skipped, so levels "5", "" and "8" give "/5/8".
    if (mode == 2)
        for (const std::string& a : an)
            if (!a.empty())
                path += "/" + a;
    return path;
}

// With nothing filled, account 422 gives "422/№ Ав.отчет/Вид валута".
std::string CurrencyAdvancePath(const std::string& account, const std::array<std::string, 5>& an) {
    std::string path = account;
    for (std::size_t i = 0; i < 3; ++i)
        if (!an[i].empty())
            path += "/" + an[i];
    path += an[3].empty() ? "/№ Ав.отчет" : "/" + an[3];
    return path + "/Вид валута";
}

std::optional<AdvanceTurnover> ReadAdvanceTurnover(int year, int month, const std::string& account,
                                                   const std::array<std::string, 5>& an,
                                                   bool quantities) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    try {
        // The tests run left to right, so the stream is unpacked only after the server call has
        // succeeded.
        if (!common::ConnectedServer().Get12SaldaForSmetka(year, account, an[0], an[1], an[2],
                                                           an[3], an[4], stream, size, idx,
                                                           quantities, false, "") ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) ||
            !rows)
            return std::nullopt;
    } catch (const ui::ScriptError&) {
        // Rethrown ahead of the general handler, so that a script error is not turned into a
        // missing result.
        throw;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    AdvanceTurnover t;
    for (rows->First(); !rows->Eof(); rows->Next())
        for (int m = 0; m <= month && m <= 12; ++m) {
            // Month 3 adds the fields ending in Nach, M1, M2 and M3; month 0 would add the opening
            // alone.
            const std::string suffix = m == 0 ? "Nach" : "M" + std::to_string(m);
            t.Debit += rows->FieldByName("Dt" + suffix).AsFloat();
            t.Credit += rows->FieldByName("Kt" + suffix).AsFloat();
        }
    return t;
}

} // namespace cash
