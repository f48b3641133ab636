// The settings change protocol: its change lines and its document type.
#include "admin/posting/SettingsProtocol.h"

#include <vector>

#include "admin/posting/SettingsProtocolRowViews.h"
#include "admin/posting/SettingsTable.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingTypes.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace admin {

namespace {

namespace sr = settings_rows;

// Writes setting changes as lines of text and handles the document that carries them.
// SettingsChangeLine makes a line; BuildProtocol checks the head row and each change row, and
// NameChangedSettings, registered to follow the storing, walks the same rows to fill in
// descriptions. Both take the key out with KeyOf and start at row 1, because row 0 is the head.
std::string OneLine(std::string v) {
    v = core::StringReplace(v, "@@", "@ @");
    // The pair goes first, so that a "\r\n" break becomes one blank and not two.
    v = core::StringReplace(v, "\r\n", " ");
    v = core::StringReplace(v, "\r", " ");
    return core::StringReplace(v, "\n", " ");
}

std::string KeyOf(const std::string& change) {
    const auto eq = change.find('=');
    return eq == std::string::npos ? std::string() : change.substr(0, eq);
}

ledger::BuiltDocument BuildProtocol(data::Session&, const std::vector<ledger::DocumentRow>& rows) {
    if (rows.empty() || !sr::HeadRow::IsKind(rows.front().TipRec))
        throw ledger::DocumentError("Протоколът за промяна на настройките няма заглавен ред!");
    const sr::HeadRow head(rows.front());
    const auto date = ledger::ParseDocumentDate(core::Trim(head.Data()));
    if (!date)
        throw ledger::DocumentError("Некоректна дата на протокола за промяна на настройките!");
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // The kind is tested before the row is viewed as a change row.
        if (!sr::ChangeRow::IsKind(rows[i].TipRec) ||
            !ParseSettingKey(KeyOf(sr::ChangeRow(rows[i]).Change())))
            throw ledger::DocumentError("Ред " + std::to_string(rows[i].No) +
                                        " на протокола не е промяна на настройка!");
    }
    ledger::BuiltDocument doc;
    doc.Head.DataSch = date;
    return doc;
}

void NameChangedSettings(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument&, const ledger::StoredDocument&) {
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto key = ParseSettingKey(KeyOf(sr::ChangeRow(rows[i]).Change()));
        const std::string descr = key ? SettingDescription(*key) : std::string();
        if (descr.empty())
            continue;
        // Fills only an empty Descr: a description already there stays, and a key without a row in
        // ASYS changes nothing.
        db.Db().Execute("UPDATE DBSys.ASYS SET Descr = ? WHERE VidRab = ? AND SubRab = ? AND "
                        "Nomer = ? AND VidNastr = ? AND COALESCE(Descr, '') = ''",
                        {descr, key->VidRab, key->SubRab, key->Nomer, key->VidNastr});
    }
}

} // namespace

std::string SettingsChangeLine(const std::string& key, const std::string& before,
                               const std::string& after) {
    std::string b = OneLine(before);
    // One pass can leave a new separator: in "a ->  -> b", with two blanks, the second blank takes
    // the place of the dropped one. Each replacement shortens the text, so the loop ends.
    while (b.find(" -> ") != std::string::npos)
        b = core::StringReplace(b, " -> ", " ->");
    // A trailing " ->" would meet the separator's blank and end the value there.
    if (b.size() >= 3 && b.compare(b.size() - 3, 3, " ->") == 0)
        b.erase(b.size() - 3, 1);
    // Before "5 ->" and after "6" give "key=5-> -> 6".
    return key + "=" + b + " -> " + OneLine(after);
}

void RegisterSettingsProtocolType() {
    ledger::DocumentType type;
    type.Ned = kSettingsProtocolNed;
    type.RightL1 = 4;
    type.RightL2 = 802;
    type.RightL3 = 881;
    type.Build = &BuildProtocol;
    type.AfterStore = &NameChangedSettings;
    ledger::RegisterDocumentType(type);
}

} // namespace admin
