// The service access code's hash.
#include "admin/ServiceAccessCode.h"

#include "admin/PasswordHash.h"
#include "platform/core/Error.h"

namespace admin {

bool IsServiceCodeKey(int vidRab, int subRab, int nomer, int vidNastr) {
    return vidRab == kServiceCodeVidRab && subRab == kServiceCodeSubRab &&
           nomer == kServiceCodeNomer && vidNastr == kServiceCodeVidNastr;
}

std::string HashServiceCode(std::string_view code) {
    if (code.empty())
        throw core::Error("Кодът за достъп не може да бъде празен");
    return HashPassword(code);
}

bool ServiceCodeMatches(std::string_view storedHash, std::string_view typed) {
    return !typed.empty() && IsPasswordHash(storedHash) && VerifyPassword(storedHash, typed);
}

} // namespace admin
