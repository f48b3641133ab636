// The register of currency accounts as the firm is seeded: a level outside 1 to 5 or a type other
// than "Актив" or "Пасив" never reaches the table, and an account is registered once.
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "testing/BothModes.h"

namespace ledger {
namespace currency_accounts_register_test {

class CurrencyAccountsRegister : public testkit::BothModes {};

TEST_P(CurrencyAccountsRegister, RefusesLevelsAndTypesOutsideTheirValues) {
    auto firm = Server().OpenFirm();
    auto& db = firm->Db();
    const auto add = [&](const char* account, int level, const char* type) {
        db.Execute("INSERT INTO DBSys.Val_Smetki (Smetka, NivoValuta, Type) VALUES (?, ?, ?)",
                   {account, level, type});
    };
    add("5024", 1, "Актив");
    add("4012", 5, "Пасив");
    EXPECT_ANY_THROW(add("5025", 0, "Актив"));
    EXPECT_ANY_THROW(add("5025", 6, "Актив"));
    EXPECT_ANY_THROW(add("5025", 1, "Активи"));
    EXPECT_ANY_THROW(add("5024", 2, "Пасив"));
    EXPECT_EQ(db.QueryValue("SELECT count(*) FROM DBSys.Val_Smetki").AsLargeInt(), 2);
}

PELVA_BOTH_MODES(CurrencyAccountsRegister);

} // namespace currency_accounts_register_test
} // namespace ledger
