// The firm settings (ASYS keys) that only administrators write, each registered by the subsystem
// that owns it, with what it may hold and who may read it. The server checks SetNastrX and the
// setting reads against them.
#pragma once
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace server {

inline constexpr const char* kAdminOnlySetting = "Само администратор променя тази настройка";

// The table (alias DBSys, columns as ASYS) of the settings registered AdminReadsOnly: ASYS is read
// by every user of the firm, so such a setting is never kept there.
inline constexpr const char* kAdminSettingsTable = "AdminSettings";

// An ASYS key; Nomer kAnyNomer stands for every Nomer (settings kept per user under the user's
// number).
struct SettingKey {
    static constexpr int kAnyNomer = -2147483647 - 1;
    int VidRab = 0;
    int SubRab = 0;
    int Nomer = 0;
    int VidNastr = 0;
};

struct ProtectedSetting {
    SettingKey Key;
    // The user whose number is the key's Nomer writes it too (a user's own choice).
    bool UserWritesOwn = false;
    // Only administrators read it; others get an empty text. Kept in kAdminSettingsTable.
    bool AdminReadsOnly = false;
    // The refusal shown to a user who may not write it.
    std::string Refusal = kAdminOnlySetting;
    // Throws core::Error with the reason when the value may not be stored; none: any value.
    std::function<void(const std::string& value)> Check;
    // Written by the users the setting under this key lists (user numbers separated by commas),
    // administrators as the others; by every user while the list is empty. Set, the key is not
    // only the administrators'.
    std::optional<SettingKey> WritersList;
};

class ProtectedSettings {
public:
    // Keys only administrators write, with any value.
    void Protect(std::initializer_list<SettingKey> keys);
    void Add(ProtectedSetting setting);

    // The registration of the key; nullptr when every user of the firm writes it.
    const ProtectedSetting* Find(int vidRab, int subRab, int nomer, int vidNastr) const;
    // Whether the user may write the key, and read it.
    bool MayWrite(int vidRab, int subRab, int nomer, int vidNastr, int userId, bool isAdmin) const;
    bool MayRead(int vidRab, int subRab, int nomer, int vidNastr, bool isAdmin) const;
    // The DBSys table that keeps the key's value: ASYS, or kAdminSettingsTable.
    const char* TableOf(int vidRab, int subRab, int nomer, int vidNastr) const;
    const std::vector<ProtectedSetting>& All() const { return settings_; }

private:
    std::vector<ProtectedSetting> settings_;
};

} // namespace server
