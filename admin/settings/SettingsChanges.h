// The change protocol of the settings dialog: the snapshot at opening, the texts of the written
// keys at close, the change lines between them, and the protocol document (881) they make.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "admin/posting/SettingsTable.h"
#include "platform/core/DateTime.h"

namespace admin {

using SettingsSnapshot = std::map<std::string, std::string>;

// Lines "VidRab.SubRab.Nomer.VidNastr=Nastr" into the snapshot; 1.99.*/1 left out.
SettingsSnapshot ParseSettingsSnapshot(const std::vector<std::string>& lines);
// The settings now, from the server; none (after "StreamToTStringLIst Error") when the call or
// the load fails.
std::optional<SettingsSnapshot> TakeSettingsSnapshot();
// The stored texts of keys now ("" for an empty value), read by their bound numbers; a key
// without a row is absent.
std::map<SettingKey, std::string> ReadStoredSettings(const std::set<SettingKey>& keys);

// One line "key=before -> after" per written key whose text differs from the snapshot's
// (absent: ""); a key without a row now, and 1.99.*/1, never; the service code as "***" on both
// sides.
std::vector<std::string> SettingsChangeLines(const SettingsSnapshot& snapshot,
                                             const std::set<SettingKey>& written,
                                             const std::map<SettingKey, std::string>& now);
// Posts the protocol (head row of the day, then one row per line) as document 881 without the
// after-save step; nothing when there are no lines. False when the server did not store it.
bool PostSettingsProtocol(core::DateTime day, const std::vector<std::string>& lines);

} // namespace admin
