// The registered protected settings and their lookup by key.
#include "server/api/ProtectedSettings.h"

namespace server {

void ProtectedSettings::Protect(std::initializer_list<SettingKey> keys) {
    for (const SettingKey& k : keys) {
        ProtectedSetting s;
        s.Key = k;
        settings_.push_back(std::move(s));
    }
}

void ProtectedSettings::Add(ProtectedSetting setting) {
    settings_.push_back(std::move(setting));
}

const ProtectedSetting* ProtectedSettings::Find(int vidRab, int subRab, int nomer,
                                                int vidNastr) const {
    for (const auto& s : settings_) {
        const SettingKey& k = s.Key;
        if (k.VidRab == vidRab && k.SubRab == subRab && k.VidNastr == vidNastr &&
            (k.Nomer == nomer || k.Nomer == SettingKey::kAnyNomer))
            return &s;
    }
    return nullptr;
}

bool ProtectedSettings::MayWrite(int vidRab, int subRab, int nomer, int vidNastr, int userId,
                                 bool isAdmin) const {
    const ProtectedSetting* s = Find(vidRab, subRab, nomer, vidNastr);
    // A key with a list of writers is checked against the list by the write itself.
    return s == nullptr || isAdmin || s->WritersList ||
           (s->UserWritesOwn && userId > 0 && nomer == userId);
}

bool ProtectedSettings::MayRead(int vidRab, int subRab, int nomer, int vidNastr,
                                bool isAdmin) const {
    const ProtectedSetting* s = Find(vidRab, subRab, nomer, vidNastr);
    return s == nullptr || !s->AdminReadsOnly || isAdmin;
}

const char* ProtectedSettings::TableOf(int vidRab, int subRab, int nomer, int vidNastr) const {
    const ProtectedSetting* s = Find(vidRab, subRab, nomer, vidNastr);
    return s != nullptr && s->AdminReadsOnly ? kAdminSettingsTable : "ASYS";
}

} // namespace server
