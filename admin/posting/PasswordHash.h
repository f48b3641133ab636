// Passwords of the users: stored only as argon2id hashes (libsodium's string form, which carries
// its own salt and cost) and compared against such a hash, never in clear.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace admin {

// The cost of a new hash. Interactive is the one for stored passwords; Minimum only makes tests
// fast (a hash of either cost verifies the same way).
enum class PasswordCost { Interactive, Minimum };

// A new argon2id hash of the password with a random salt. Throws core::Error when the hash
// cannot be made (out of memory).
std::string HashPassword(std::string_view password, PasswordCost cost = PasswordCost::Interactive);
// Whether the password matches the hash; false for anything that is not such a hash.
bool VerifyPassword(std::string_view hash, std::string_view password);
// Whether the text has the form of an argon2id hash.
bool IsPasswordHash(std::string_view text);
// The memory a check against this hash takes at once: its own memory cost ("m=65536": 64 MiB
// at the interactive cost) and a little more; 0 for anything that is not such a hash (its
// check fails without work).
std::uint64_t PasswordCheckBytes(std::string_view hash);
// The same for a hash of the given cost.
std::uint64_t PasswordCheckBytes(PasswordCost cost);

// A random password of `length` letters and digits (no look-alike characters), at least one
// of each when it has room for both.
std::string GeneratePassword(int length = 16);
// A random token of `bytes` random bytes written as hexadecimal digits.
std::string RandomToken(int bytes = 32);

} // namespace admin
