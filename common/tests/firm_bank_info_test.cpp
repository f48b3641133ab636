// The firm bank details form on the local store and through the server.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/TFmInfoFirma.h"
#include "testing/RoadFixtures.h"

namespace common {
namespace firm_bank_info_test {

using testkit::LocalFixture;
using testkit::ServerFixture;

const char* const kBanks =
    "INSERT INTO DBKart.Banks (ID, BIC, Text_text) VALUES ('1', 'UNCRBGSF', 'УниКредит'),"
    " ('2', 'STSABGSF', 'ДСК');"
    "INSERT INTO DBKart.BankSSm (Id, IBAN, Text_text) VALUES"
    " ('11', 'BG80UNCR70001512345678', '1'), ('12', 'BG18UNCR70001587654321', '1'),"
    " ('21', 'BG66STSA93000012345678', '2');";

struct Texts {
    std::string firm = "-", bank = "-", account = "-", mol = "-", vatBank = "-", vatAccount = "-";
    bool Show() { return ShowFirmBankInfo(firm, bank, account, mol, vatBank, vatAccount); }
};

class FirmBankInfo : public LocalFixture {
protected:
    void SetUp() override {
        LocalFixture::SetUp();
        Exec(kBanks);
        CurrentSession().FirmData = {{"f_text", "Демо ООД"},
                                     {"f_banka", "УниКредит"},
                                     {"f_bkodsm", "UNCRBGSF / BG80UNCR70001512345678"},
                                     {"fboss_text", "Иван Петров"},
                                     {"fddsbank", "ДСК"},
                                     {"fddssm", "STSABGSF/BG66STSA93000012345678"}};
    }
};

TEST_F(FirmBankInfo, OkReturnsTheStoredDataAndTheFormStartsOnTheFirmsBank) {
    Texts t;
    driver_.OnModal("TFmInfoFirma", [&](ui::Form& f) {
        auto& form = static_cast<TFmInfoFirma&>(f);
        EXPECT_EQ(form.BankBIC, "UNCRBGSF");
        EXPECT_EQ(form.AccIBAN, "BG80UNCR70001512345678");
        EXPECT_EQ(form.DBLookupComboBox2.Items().Strings(),
                  (std::vector<std::string>{"BG80UNCR70001512345678", "BG18UNCR70001587654321"}));
        driver_.Click(form.OkBtn);
    });
    ASSERT_TRUE(t.Show());
    EXPECT_EQ(t.firm, "Демо ООД");
    EXPECT_EQ(t.bank, "УниКредит");
    EXPECT_EQ(t.account, "UNCRBGSF / BG80UNCR70001512345678");
    EXPECT_EQ(t.mol, "Иван Петров");
    EXPECT_EQ(t.vatBank, "ДСК");
    EXPECT_EQ(t.vatAccount, "STSABGSF/BG66STSA93000012345678");
}

TEST_F(FirmBankInfo, CancelChangesNothingEvenAfterAPick) {
    Texts t;
    driver_.OnModal("TFmInfoFirma", [&](ui::Form& f) {
        auto& form = static_cast<TFmInfoFirma&>(f);
        driver_.Select(form.DBLookupComboBox1, 1);
        EXPECT_EQ(form.bank.Text(), "ДСК");
        driver_.Click(form.Button1);
    });
    EXPECT_FALSE(t.Show());
    EXPECT_EQ(t.firm, "-");
    EXPECT_EQ(t.bank, "-");
    EXPECT_EQ(t.vatAccount, "-");
}

TEST_F(FirmBankInfo, TheVatBlockPicksItsOwnBankAndAccountByIban) {
    Texts t;
    driver_.OnModal("TFmInfoFirma", [&](ui::Form& f) {
        auto& form = static_cast<TFmInfoFirma&>(f);
        driver_.Select(form.DBLookupComboBox4, 1); // ДСК
        EXPECT_EQ(form.DDSBank.Text(), "ДСК");
        EXPECT_EQ(form.bank.Text(), "УниКредит");
        EXPECT_EQ(form.BankID, "2");
        EXPECT_EQ(form.DBLookupComboBox3.Items().Strings(),
                  (std::vector<std::string>{"BG66STSA93000012345678"}));
        driver_.Select(form.DBLookupComboBox3, 0);
        EXPECT_EQ(form.DDSSM.Text(), "STSABGSF/BG66STSA93000012345678");
        EXPECT_EQ(form.bankSm.Text(), "UNCRBGSF / BG80UNCR70001512345678");
        // The firm's block: bank, then one of its accounts.
        driver_.Select(form.DBLookupComboBox1, 0);
        driver_.Select(form.DBLookupComboBox2, 1);
        driver_.Click(form.OkBtn);
    });
    ASSERT_TRUE(t.Show());
    EXPECT_EQ(t.bank, "УниКредит");
    EXPECT_EQ(t.account, "UNCRBGSF/BG18UNCR70001587654321");
    EXPECT_EQ(t.vatBank, "ДСК");
    EXPECT_EQ(t.vatAccount, "STSABGSF/BG66STSA93000012345678");
}

TEST_F(FirmBankInfo, AnUnknownOrBareBankCodeShowsEveryAccountAndTypedTextsReturn) {
    for (const char* stored : {"XXXXBGSF/BG00", "UNCRBGSF", ""}) {
        SCOPED_TRACE(stored);
        CurrentSession().FirmData["f_bkodsm"] = stored;
        Texts t;
        driver_.OnModal("TFmInfoFirma", [&](ui::Form& f) {
            auto& form = static_cast<TFmInfoFirma&>(f);
            const bool known = std::string(stored) == "UNCRBGSF";
            EXPECT_EQ(form.DBLookupComboBox2.Items().Count(), known ? 2 : 3);
            driver_.SetText(form.bank, "Друга банка");
            driver_.SetText(form.Mol, "Мария");
            driver_.Click(form.OkBtn);
        });
        ASSERT_TRUE(t.Show());
        EXPECT_EQ(t.bank, "Друга банка");
        EXPECT_EQ(t.mol, "Мария");
        EXPECT_EQ(t.account, stored);
    }
}

class FirmBankInfoServer : public ServerFixture {};

TEST_F(FirmBankInfoServer, TheListsComeFromTheServer) {
    FirmExec(kBanks);
    CurrentSession().FirmData = {{"f_bkodsm", "STSABGSF/BG66STSA93000012345678"}};
    Texts t;
    driver_.OnModal("TFmInfoFirma", [&](ui::Form& f) {
        auto& form = static_cast<TFmInfoFirma&>(f);
        EXPECT_EQ(form.DBLookupComboBox1.Items().Strings(),
                  (std::vector<std::string>{"УниКредит", "ДСК"}));
        EXPECT_EQ(form.DBLookupComboBox2.Items().Strings(),
                  (std::vector<std::string>{"BG66STSA93000012345678"}));
        driver_.Select(form.DBLookupComboBox1, 0);
        driver_.Select(form.DBLookupComboBox2, 0);
        driver_.Click(form.OkBtn);
    });
    ASSERT_TRUE(t.Show());
    CurrentSession().FirmData.clear();
    EXPECT_EQ(t.account, "UNCRBGSF/BG80UNCR70001512345678");
}

} // namespace firm_bank_info_test
} // namespace common
