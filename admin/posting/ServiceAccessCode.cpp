// The service access code's hash.
#include "admin/posting/ServiceAccessCode.h"

#include "admin/posting/PasswordHash.h"
#include "platform/core/Error.h"
#include "server/api/ProtectedSettings.h"

namespace admin {

// Hashes a typed service code, compares a typed code with the stored hash, and enters two keys in
// the server's protected settings. The entry for the code carries a check that refuses text
// without the form of a hash, so a new code has to pass through HashServiceCode before it is
// stored.
bool IsServiceCodeKey(int vidRab, int subRab, int nomer, int vidNastr) {
    return vidRab == kServiceCodeVidRab && subRab == kServiceCodeSubRab &&
           nomer == kServiceCodeNomer && vidNastr == kServiceCodeVidNastr;
}

std::string HashServiceCode(std::string_view code) {
    if (code.empty())
        throw core::Error("Кодът за достъп не може да бъде празен");
    return HashPassword(code);
}

// The form of the stored text is tested before VerifyPassword runs, so text that is no hash gives
// false.
bool ServiceCodeMatches(std::string_view storedHash, std::string_view typed) {
    return !typed.empty() && IsPasswordHash(storedHash) && VerifyPassword(storedHash, typed);
}

void RegisterServiceCodeSetting(server::ProtectedSettings& settings) {
    server::ProtectedSetting s;
    s.Key = {kServiceCodeVidRab, kServiceCodeSubRab, kServiceCodeNomer, kServiceCodeVidNastr};
    s.AdminReadsOnly = true;
    s.Refusal = "Нямате право да променяте кода за достъп";
    s.Check = [](const std::string& value) {
        if (!IsPasswordHash(value))
            throw core::Error("Кодът за достъп се записва само като хеш");
    };
    settings.Add(std::move(s));
}

void RegisterVatLevelsSetting(server::ProtectedSettings& settings) {
    server::ProtectedSetting s;
    s.Key = {1, 703, 789, 411};
    s.WritersList = server::SettingKey{55, 55, 55, 55};
    s.Refusal = "Нямате необходимите права за тази операция !!!";
    settings.Add(std::move(s));
}

} // namespace admin
