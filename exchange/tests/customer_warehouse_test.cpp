// The warehouse of a customer's number through the customer card, on both roads: added for a
// new customer, kept with a message when the number is a warehouse already, renamed with an
// edited customer.
#include <gtest/gtest.h>

#include <string>

#include "catalogs/TFmKart_Customer.h"
#include "common/Settings.h"
#include "exchange/CustomerWarehouse.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace customer_warehouse_test {

class CustomerWarehouse : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Warehouse 1 exists beforehand, for the customer whose number is already taken.
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('1', 'Основен "
             "склад', '1')");
        // The card reaches the warehouse code only through this hook, so without it saving a
        // customer would leave DBKart.Skld alone. It is cleared in TearDown so that it does not
        // stay on for other tests.
        catalogs::SetCustomerCardHooks({nullptr, &CreateWarehouseForCustomer});
        common::SetNastr(4, 702, 777, 77, "1");
    }
    void TearDown() override {
        catalogs::SetCustomerCardHooks({});
        FirmModes::TearDown();
    }
    std::string Warehouse(const std::string& id) {
        // COALESCE keeps a warehouse without MOL readable, since joining a null would make the
        // whole text null.
        return Value("SELECT Text_Text || '/' || COALESCE(MOL, '') FROM DBKart.Skld WHERE Id = ?",
                     {id})
            .AsString();
    }
    void Save(catalogs::TFmKart_Customer& card, const std::string& name, const std::string& mol) {
        driver_.SetText(card.edName, name);
        driver_.SetText(card.edMolfakt, mol);
        driver_.Click(card.btnOK);
    }
};

TEST_P(CustomerWarehouse, NewKeptAndRenamed) {
    auto card = ui::MakeForm<catalogs::TFmKart_Customer>();
    card->Show();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "5001");
    Save(*card, "Нова фирма", "Петров");
    EXPECT_EQ(Warehouse("5001"), "Нова фирма/Петров");

    // Queued before the save, because the message opens while OK is being clicked.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "1");
    Save(*card, "Клиент едно", "Иванов");
    // No answer left over means that the message really was shown.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(
        driver_.LastMessage(),
        "Грешка при опит за създаване на склад(не е създаден)!!!\r\n(съществува такъв склад)");
    // Neither the name nor the MOL was taken from the new customer.
    EXPECT_EQ(Warehouse("1"), "Основен склад/1");

    // The card has to go back to 5001, as customer 1 was the last one saved.
    card->GoToKey("5001");
    driver_.Click(card->btnEdit);
    Save(*card, "Нова фирма ЕООД", "Петрова");
    EXPECT_EQ(Warehouse("5001"), "Нова фирма ЕООД/Петрова");
}

PELVA_BOTH_MODES(CustomerWarehouse);

} // namespace customer_warehouse_test
} // namespace exchange
