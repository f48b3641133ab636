// The settings change protocol of one opening of the settings dialog.
#include "admin/settings/SettingsChanges.h"

#include <exception>
#include <memory>

#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SettingsProtocol.h"
#include "admin/posting/SettingsProtocolRowViews.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Both sides of a service code's change line carry this text, so the protocol shows that the code
// was written without showing its value.
constexpr const char* kSecret = "***";
// Keys per read at close: four bound numbers each.
constexpr std::size_t kKeysPerRead = 100;

// Reads the rows of one batch in a single query, one parenthesised condition per key joined by OR,
// and adds them to out without clearing it, so successive batches accumulate. The batch must not
// be empty: with no conditions the SQL would end at the word WHERE. ReadStoredSettings keeps to
// that.
void ReadSome(const std::vector<SettingKey>& keys, std::map<SettingKey, std::string>& out) {
    std::string where;
    common::SqlValues values;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The key's index makes the parameter names distinct within the statement: the second key
        // binds a1, b1, c1 and d1. A full batch of 100 keys binds 400 values.
        const std::string n = std::to_string(i);
        if (!where.empty())
            where += " OR ";
        where += "(VidRab = :a" + n + " AND SubRab = :b" + n + " AND Nomer = :c" + n +
                 " AND VidNastr = :d" + n + ")";
        values.push_back({"a" + n, data::Value(keys[i].VidRab)});
        values.push_back({"b" + n, data::Value(keys[i].SubRab)});
        values.push_back({"c" + n, data::Value(keys[i].Nomer)});
        values.push_back({"d" + n, data::Value(keys[i].VidNastr)});
    }
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT VidRab, SubRab, Nomer, VidNastr, COALESCE(Nastr, '') AS "
                                "Nastr FROM DBSys.ASYS WHERE " +
                                    where,
                                values, 1, rows) ||
        !rows)
        return;
    // The map key is rebuilt from the four columns of each row, so the order in which the server
    // returns the rows does not matter, and a key without a row gets no entry.
    for (rows->First(); !rows->Eof(); rows->Next())
        out[{static_cast<int>(rows->FieldByName("VidRab").AsInteger()),
             static_cast<int>(rows->FieldByName("SubRab").AsInteger()),
             static_cast<int>(rows->FieldByName("Nomer").AsInteger()),
             static_cast<int>(rows->FieldByName("VidNastr").AsInteger())}] =
            rows->FieldByName("Nastr").AsString();
}

} // namespace

SettingsSnapshot ParseSettingsSnapshot(const std::vector<std::string>& lines) {
    SettingsSnapshot out;
    for (const std::string& line : lines) {
        const auto eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        const std::string key = line.substr(0, eq);
        const auto k = ParseSettingKey(key);
        // Only a key that parses can be recognised as a window list key. One that does not parse
        // is kept under its text as it came.
        if (k && IsWindowListKey(*k))
            continue;
        out[key] = line.substr(eq + 1);
    }
    return out;
}

std::optional<SettingsSnapshot> TakeSettingsSnapshot() {
    std::vector<std::string> lines;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // A refused call, a stream that does not load and an exception all fall through to the one
        // message below. The caller gets no snapshot then, which differs from an empty one,
        // against which each written text would look new.
        if (common::ConnectedServer().GetASYSAsStringList(stream, size, false) &&
            data::StreamToStrings(stream, lines, true, size))
            return ParseSettingsSnapshot(lines);
    } catch (const std::exception&) {
    }
    ui::ShowPlainMessage("StreamToTStringLIst Error");
    return std::nullopt;
}

std::map<SettingKey, std::string> ReadStoredSettings(const std::set<SettingKey>& keys) {
    std::map<SettingKey, std::string> out;
    std::vector<SettingKey> some;
    for (const SettingKey& k : keys) {
        some.push_back(k);
        // Full batches are read as they fill and the rest after the loop: 250 keys make reads of
        // 100, 100 and 50. An empty set makes no read.
        if (some.size() == kKeysPerRead) {
            ReadSome(some, out);
            some.clear();
        }
    }
    if (!some.empty())
        ReadSome(some, out);
    return out;
}

std::vector<std::string> SettingsChangeLines(const SettingsSnapshot& snapshot,
                                             const std::set<SettingKey>& written,
                                             const std::map<SettingKey, std::string>& now) {
    std::vector<std::string> lines;
    for (const SettingKey& k : written) {
        if (IsWindowListKey(k))
            continue;
        // This test comes before either map is consulted, so a written service code gets its line
        // whether or not its text changed.
        if (IsServiceCodeKey(k.VidRab, k.SubRab, k.Nomer, k.VidNastr)) {
            lines.push_back(SettingsChangeLine(k.Text(), kSecret, kSecret));
            continue;
        }
        // The snapshot is keyed by text and the written set by number, so Text() must give the
        // same form of key that the server's lines use.
        const auto was = snapshot.find(k.Text());
        const std::string before = was == snapshot.end() ? std::string() : was->second;
        // A setting deleted meanwhile is not recorded.
        const auto is = now.find(k);
        // A key missing from the snapshot counts as "". If it now stores "5" it gets a line from
        // "" to "5"; if it now stores "" it gets none.
        if (is != now.end() && before != is->second)
            lines.push_back(SettingsChangeLine(k.Text(), before, is->second));
    }
    return lines;
}

bool PostSettingsProtocol(core::DateTime day, const std::vector<std::string>& lines) {
    namespace sr = settings_rows;
    if (lines.empty())
        return true;
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    std::int64_t no = 1;
    sr::HeadWriter head;
    head.SetData(core::FormatDateTime("dd.mm.yyyy", day));
    // The head takes number 1 and the changes follow without gaps, so three change lines make
    // records 1 to 4.
    records->AppendRecord({no++, head.TipRec(), head.Sud()});
    for (const std::string& line : lines) {
        sr::ChangeWriter change;
        change.SetChange(line);
        records->AppendRecord({no++, change.TipRec(), change.Sud()});
    }
    // The size returned here goes to the server call along with the stream, so the stream has to
    // be filled first.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    return documents::SaveDocumentViaServer(
        *stream, common::CurrentSession().CurrentUserNo, kSettingsProtocolNed, size, sar1, sar2, 0,
        core::DateTime(), 0, 0, nullptr, 0, false, 0, core::DateTime());
}

} // namespace admin
