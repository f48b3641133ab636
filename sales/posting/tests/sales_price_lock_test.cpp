// The lock of the sales prices (1/703/789/3001) on the server, in both modes: while it is on, a
// sales invoice whose goods line leaves the price of the document's price list is refused naming
// the article and the line, and nothing is stored; the exempted users (1/703/789/3002), the lock
// off, the list's own price and an article the list has no price for all pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "sales/posting/InvoiceRowViews.h"
#include "sales/posting/tests/SalesPostingFixture.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"

namespace sales {
namespace sales_price_lock_test {

namespace ir = invoice_rows;

using Rows = postingtest::WriterRows<ir::HeaderWriter, ir::GoodsWriter, ir::VatLedgerWriter>;

// Price list 7: article 100 at 50.00; the invoice sells 2 of article `article` at `price` (20 %
// VAT) on the list.
Rows Invoice(const std::string& article, double price) {
    const double sum = 2 * price, vat = sum / 5;
    Rows d;
    auto& h = d.Add<ir::HeaderWriter>();
    h.SetSchDate("15.03.2024").SetSdel("1").SetWidDoc("1").SetENDoc("0000000301");
    h.SetDocDate("15.03.2024").SetValuta("BGN").SetRateText("1").SetPriceList("7");
    h.SetGSmetka("411").SetGAn1("15").SetGAn2("0000000301").SetGAn3("BGN");
    h.SetCustId("15").SetCustName("Алфа ООД");
    h.SetSum(sum).SetDDS(vat).SetSumDDS(sum + vat);
    auto& g = d.Add<ir::GoodsWriter>();
    g.SetSkld("1").SetMat_Usl(article).SetKol1(2).SetEdCena(price).SetSuma(sum).SetDDS(vat);
    g.SetSmetka("304").SetAn1("1").SetAn2(article);
    g.SetSmetka_Pr("702").SetAn1_Pr("1").SetAn2_Pr(article).SetOrdinal("1");
    auto& v = d.Add<ir::VatLedgerWriter>();
    v.SetSchDate("15.03.2024").SetOne("1").SetENDoc("0000000301");
    v.SetBase(sum).SetVAT(vat).SetTotal(sum + vat).SetVatAccount("4532");
    v.AddVatGroup("5#" + std::to_string(static_cast<int>(sum)) + "#" +
                  std::to_string(static_cast<int>(vat)));
    return d;
}

class SalesPriceLock : public postingtest::BgnFirm {
protected:
    void SetUp() override {
        postingtest::BgnFirm::SetUp();
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES "
                          "('7', 'Дребно', 'BGN')");
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES "
                          "('100', '7', 50)");
    }
    void Lock(const std::string& on, const std::string& exempted) {
        testkit::SetFirmSetting(Server(), 1, 703, 789, 3001, on);
        testkit::SetFirmSetting(Server(), 1, 703, 789, 3002, exempted);
    }
    bool Save(const Rows& d, std::string& why) {
        std::int64_t sar1 = 0, sar2 = 0;
        return testkit::SaveThroughSobra(Ws().Proxy(), 789, testkit::DocumentStream(d.Screen()),
                                         sar1, sar2, &why);
    }
    std::int64_t Invoices() {
        return Server()
            .OpenFirm()
            ->Db()
            .QueryValue("SELECT count(*) FROM DBSys.F_PROD")
            .AsLargeInt();
    }
};

TEST_P(SalesPriceLock, AnotherPriceIsRefusedNamingTheArticleAndTheLineAndNothingIsStored) {
    Lock("True", "2,5");
    const std::int64_t before = Invoices();
    std::string why;
    EXPECT_FALSE(Save(Invoice("100", 45), why));
    EXPECT_EQ(why, "Артикул 100 на ред 1: цената 45.00 не е цената по ценова листа 7 (50.00). "
                   "Промяната на продажни цени е забранена (настройка 1/703/789/3001).");
    EXPECT_EQ(Invoices(), before);
}

TEST_P(SalesPriceLock, TheListsPriceAnUnlistedArticleAnExemptedUserAndTheLockOffPass) {
    const struct {
        const char* what;
        const char* on;
        const char* exempted;
        const char* article;
        double price;
    } cases[] = {
        {"the list's own price", "1", "", "100", 50},
        {"an article the list has no price for", "True", "", "200", 45},
        {"the saving user exempted", "True", "2, 1", "100", 45},
        {"the lock off", "False", "", "100", 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lock(c.on, c.exempted);
        const std::int64_t before = Invoices();
        std::string why;
        auto d = Invoice(c.article, c.price);
        const std::string number = std::to_string(401 + before);
        d.At<ir::HeaderWriter>(1).SetENDoc(std::string(10 - number.size(), '0') + number);
        EXPECT_TRUE(Save(d, why)) << why;
        EXPECT_EQ(Invoices(), before + 1);
    }
}

PELVA_BOTH_MODES(SalesPriceLock);

} // namespace sales_price_lock_test
} // namespace sales
