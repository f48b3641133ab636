// Passwords are kept only as argon2id hashes and checked against them.
#include <gtest/gtest.h>

#include <set>

#include "admin/posting/PasswordHash.h"

using admin::PasswordCost;

// Checks password hashing, password checking and random text generation through the functions of
// PasswordHash.h. Hashes are salted, so the tests never compare one with a fixed text: they look
// at its prefix, hand it back to VerifyPassword, or expect two hashes of one password to differ.
// The generators are sampled in loops and judged by length, alphabet and repeats. The tests share
// no state and can run in any order.
TEST(PasswordHash, HashVerifiesOnlyItsOwnPasswordAndHoldsNoClearText) {
    const std::string password = "Тайна-парола 42";
    const std::string hash = admin::HashPassword(password, PasswordCost::Minimum);
    EXPECT_EQ(hash.rfind("$argon2id$", 0), 0u);
    EXPECT_TRUE(admin::IsPasswordHash(hash));
    EXPECT_EQ(hash.find("Тайна"), std::string::npos);
    EXPECT_TRUE(admin::VerifyPassword(hash, password));
    for (const char* wrong : {"", "Тайна-парола 4", "тайна-парола 42", "Тайна-парола 42 "})
        EXPECT_FALSE(admin::VerifyPassword(hash, wrong)) << wrong;
    // A fresh salt every time.
    EXPECT_NE(admin::HashPassword(password, PasswordCost::Minimum), hash);
}

TEST(PasswordHash, TheStoredCostVerifiesToo) {
    const std::string hash = admin::HashPassword("admin", PasswordCost::Interactive);
    EXPECT_TRUE(admin::VerifyPassword(hash, "admin"));
    EXPECT_FALSE(admin::VerifyPassword(hash, "Admin"));
}

TEST(PasswordHash, AnythingThatIsNotAHashNeverVerifies) {
    // Each text is passed both as the stored hash and as the password, so a fallback to plain
    // comparison would show up at once: "admin" would match "admin".
    for (const char* stored : {"", "admin", "$argon2i$v=19$m=8,t=1,p=1$abc$def", "$argon2id$"})
        EXPECT_FALSE(admin::VerifyPassword(stored, stored)) << stored;
    EXPECT_FALSE(admin::IsPasswordHash("admin"));
}

TEST(PasswordHash, GeneratedPasswordsAndTokensAreRandom) {
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string p = admin::GeneratePassword();
        EXPECT_EQ(p.size(), 16u);
        // The alphabet leaves out l, I, O, 0 and 1.
        EXPECT_EQ(p.find_first_not_of("abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789"),
                  std::string::npos);
        seen.insert(p);
        const std::string t = admin::RandomToken(16);
        EXPECT_EQ(t.size(), 32u);
        EXPECT_EQ(t.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(t);
    }
    // Twenty rounds insert two texts each, so a single repeat would leave fewer than 40.
    EXPECT_EQ(seen.size(), 40u);
}

// The first administrator's password is generated: it must pass the login's own rule, which
// asks a letter and a digit. Drawn without a check, about one in eleven had no digit.
TEST(PasswordHash, GeneratedPasswordsHoldALetterAndADigit) {
    for (int i = 0; i < 2000; ++i) {
        const std::string p = admin::GeneratePassword();
        ASSERT_NE(p.find_first_of("23456789"), std::string::npos) << p;
        ASSERT_NE(p.find_first_not_of("23456789"), std::string::npos) << p;
    }
    // Two characters is the tightest case: one must be the letter and the other the digit.
    for (int i = 0; i < 200; ++i) {
        const std::string p = admin::GeneratePassword(2);
        ASSERT_NE(p.find_first_of("23456789"), std::string::npos) << p;
        ASSERT_NE(p.find_first_not_of("23456789"), std::string::npos) << p;
    }
}
