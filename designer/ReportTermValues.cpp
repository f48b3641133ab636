// Loading a report's account-term values through the server's operations.
#include "designer/ReportTermValues.h"

#include <memory>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace designer {

namespace {

// Fetches the values of a report's terms either one by one or as a single table of rows, depending
// on a setting. Both ways end in the same map from term text to number. A refusal by the server or
// an exception ends in one message and an empty optional, so a caller never gets a partial map.
constexpr std::int64_t kMaxTermRowsBytes = 32 * 1024 * 1024;

void ShowTermFailure(const std::string& what, const std::string& why) {
    ui::ShowMessageDialog("Грешка при изчисление на " + what + ": " + why, ui::mtError, "PELVA '98",
                          {ui::mbOK});
}

std::map<std::string, double> ReadTermRows(std::unique_ptr<data::Stream>& s) {
    std::map<std::string, double> values;
    // No stream counts as no rows: the result is an empty map, not a failure.
    if (!s)
        return values;
    const std::int64_t size = s->Size();
    // Checked before the buffer is allocated, as the size comes with the reply.
    if (size < 0 || size > kMaxTermRowsBytes)
        throw core::Error("Отговорът на сървъра е твърде голям");
    data::Bytes bytes(static_cast<std::size_t>(size));
    s->Seek(0);
    if (size > 0 && s->Read(bytes.data(), size) != size)
        throw core::Error("Отговорът на сървъра не пристигна цял");
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    for (t.First(); !t.Eof(); t.Next())
        values[t.FieldByName("STR").AsString()] = t.FieldByName("Stoinost").AsFloat();
    return values;
}

} // namespace

std::optional<std::map<std::string, double>> LoadServerReportValues(const ReportTermsRequest& r) {
    std::string failedTerm, failure;
    try {
        TServerMethods1Client& server = common::ConnectedServer();
        if (common::ReadBoolSetting(3, 315, 1, 2)) {
            std::map<std::string, double> values;
            for (const auto& term : r.Terms) {
                double value = 0;
                if (!server.GS_CalcTerm(term, r.DataB, r.DataE, r.BelS, r.MinusAllowed, value,
                                        failure)) {
                    // The first failing term ends the loop, and the values gathered so far are
                    // dropped.
                    ShowTermFailure(term, failure);
                    return std::nullopt;
                }
                values[term] = value;
            }
            return values;
        }
        std::unique_ptr<data::Stream> rows;
        if (!server.GS_CALCSM(r.ID, r.DataB, r.DataE, r.VidSpr, r.Dog, r.BelS, r.MinusAllowed, rows,
                              failedTerm, failure)) {
            ShowTermFailure(failedTerm, failure);
            return std::nullopt;
        }
        // Read inside the try, so a reply that is too large or cut short is also shown as a
        // message.
        return ReadTermRows(rows);
    } catch (const std::exception& e) {
        // No single term is to blame here, so the message names the report, or its number when it
        // has no name.
        ShowTermFailure(r.NameSpr.empty() ? std::to_string(r.ID) : r.NameSpr, e.what());
        return std::nullopt;
    }
}

} // namespace designer
