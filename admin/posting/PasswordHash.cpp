// argon2id password hashes and random secrets through libsodium.
#include "admin/posting/PasswordHash.h"

#include <sodium.h>

#include "platform/core/Error.h"

namespace admin {

namespace {

void InitSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        throw core::Error("Библиотеката libsodium не може да се инициализира");
}

} // namespace

std::string HashPassword(std::string_view password, PasswordCost cost) {
    InitSodium();
    const unsigned long long ops = cost == PasswordCost::Interactive
                                       ? crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE
                                       : crypto_pwhash_argon2id_OPSLIMIT_MIN;
    const size_t mem = cost == PasswordCost::Interactive
                           ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE
                           : crypto_pwhash_argon2id_MEMLIMIT_MIN;
    char out[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(out, password.data(), password.size(), ops, mem) != 0)
        throw core::Error("Паролата не може да бъде защитена: няма достатъчно памет");
    return out;
}

bool IsPasswordHash(std::string_view text) {
    static constexpr std::string_view prefix = crypto_pwhash_argon2id_STRPREFIX;
    return text.size() < crypto_pwhash_argon2id_STRBYTES && text.substr(0, prefix.size()) == prefix;
}

namespace {
// What a check holds beside the hash's own memory: the password, the salt, the state.
constexpr std::uint64_t kCheckOverhead = 64 * 1024;
} // namespace

std::uint64_t PasswordCheckBytes(std::string_view hash) {
    if (!IsPasswordHash(hash))
        return 0;
    // "$argon2id$v=19$m=65536,t=2,p=1$salt$hash": m is in KiB.
    const auto at = hash.find("$m=");
    std::uint64_t kib = 0;
    if (at != std::string_view::npos)
        for (std::size_t i = at + 3; i < hash.size() && hash[i] >= '0' && hash[i] <= '9'; ++i) {
            kib = kib * 10 + static_cast<std::uint64_t>(hash[i] - '0');
            if (kib > (1ull << 32))
                break;
        }
    if (kib == 0) // unreadable: as much as the interactive cost
        kib = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE / 1024;
    return kib * 1024 + kCheckOverhead;
}

std::uint64_t PasswordCheckBytes(PasswordCost cost) {
    return (cost == PasswordCost::Interactive ? crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE
                                              : crypto_pwhash_argon2id_MEMLIMIT_MIN) +
           kCheckOverhead;
}

bool VerifyPassword(std::string_view hash, std::string_view password) {
    InitSodium();
    if (!IsPasswordHash(hash))
        return false;
    const std::string h(hash); // needs its terminating NUL
    return crypto_pwhash_argon2id_str_verify(h.c_str(), password.data(), password.size()) == 0;
}

std::string GeneratePassword(int length) {
    InitSodium();
    static constexpr std::string_view alphabet =
        "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    // Drawn again until it holds a letter and a digit, as the login's password rule asks.
    const auto meetsRule = [](const std::string& p) {
        return p.find_first_of("0123456789") != std::string::npos &&
               p.find_first_not_of("0123456789") != std::string::npos;
    };
    std::string out;
    do {
        out.clear();
        for (int i = 0; i < length; ++i)
            out += alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    } while (length >= 2 && !meetsRule(out));
    return out;
}

std::string RandomToken(int bytes) {
    InitSodium();
    std::string raw(static_cast<size_t>(bytes), '\0');
    randombytes_buf(raw.data(), raw.size());
    std::string hex(raw.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()),
                   raw.size());
    hex.pop_back();
    return hex;
}

} // namespace admin
