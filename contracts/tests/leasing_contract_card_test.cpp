// The leasing contracts card on both roads: a plan of three installments in the new layout read
// back as typed, an old-layout plan shown and left as stored, and the refused cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "contracts/LeasingPlan.h"
#include "contracts/TDogovoriLising_Frm.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace contracts {
namespace leasing_contract_card_test {

TEST(LeasingPlan, BothLayoutsRead) {
    const auto plan =
        ReadPlan("1@15.01.2024@120.00@100.00@20.00@;2@15.02.2024@1 210,50@1 200@10,5@;", true);
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[1].Date, "15.02.2024");
    EXPECT_DOUBLE_EQ(plan[1].Amount, 1210.5);
    EXPECT_DOUBLE_EQ(plan[1].Interest, 10.5);
    const auto old = ReadPlan("100@20@15.01.2024;@@;50@5.5@15.02.2024", false);
    ASSERT_EQ(old.size(), 2u);
    EXPECT_DOUBLE_EQ(old[0].Amount, 120);
    EXPECT_EQ(old[0].Date, "15.01.2024");
    EXPECT_DOUBLE_EQ(old[1].Amount, 55.5);
    EXPECT_EQ(WritePlan({{"1", "15.01.2024", "120", "100", "20"}}), "1@15.01.2024@120@100@20@;");
    std::string many;
    for (int i = 0; i < kMaxPlanRows + 5; ++i)
        many += "1@01.01.2024@1@1@0@;";
    EXPECT_EQ(ReadPlan(many, true).size(), static_cast<std::size_t>(kMaxPlanRows));
}

TEST(LeasingPlan, CellsThatAreNoDateOrNumber) {
    struct Case {
        int Column;
        const char* Text;
        const char* Error; // nullptr: accepted
    };
    for (const Case& c : std::vector<Case>{{1, "15.01.2024", nullptr},
                                           {1, "31.02.2024", "Некоректно въведена дата"},
                                           {1, "утре", "Некоректно въведена дата"},
                                           {2, "120,50", nullptr},
                                           {2, "1 200.00", nullptr},
                                           {3, "сто", "Невалидни данни за числово поле!"},
                                           {4, "12..5", "Невалидни данни за числово поле!"},
                                           {4, "", nullptr}}) {
        const auto error = PlanCellError(c.Column, c.Text);
        EXPECT_EQ(error.value_or(""), c.Error ? c.Error : "") << c.Text;
    }
}

class LeasingContractCard : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        common::CurrentSession().AmountMask = "0.00";
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void NewLayout(bool on) {
        Exec(std::string("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 700 AND Nomer = "
                         "7001 AND VidNastr = 1; INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, "
                         "VidNastr, Nastr) VALUES (4, 700, 7001, 1, '") +
             (on ? "True" : "False") + "')");
    }
    ui::Owned<TDogovoriLising_Frm> Open() {
        auto card = ui::MakeForm<TDogovoriLising_Frm>();
        card->Show();
        return card;
    }
    std::vector<std::string> Row(TDogovoriLising_Frm& card, int row) {
        std::vector<std::string> out;
        for (int c = 0; c < kPlanColumns; ++c)
            out.push_back(card.GRD.Cells(c, row));
        return out;
    }
    void Installment(TDogovoriLising_Frm& card, const std::vector<std::string>& cells) {
        driver_.Focus(card.GRD);
        card.TypeChar(U'+');
        const int row = card.GRD.RowCount() - 1;
        for (int c = 1; c < kPlanColumns; ++c)
            ASSERT_TRUE(card.GRD.UserEditCell(c, row, cells[static_cast<std::size_t>(c - 1)]));
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(LeasingContractCard, ThreeInstallmentsReadBackAsTyped) {
    NewLayout(true);
    {
        auto card = Open();
        ASSERT_TRUE(card->NewStruct);
        ASSERT_FALSE(card->Currencies.empty());
        driver_.Click(card->btnNew);
        driver_.SetText(card->Num, "5");
        driver_.SetText(card->Cust, "Демо клиент ООД");
        driver_.SetText(card->EGN, "000000018");
        driver_.SetText(card->Data, "10.01.2024");
        driver_.SetText(card->ObSum, "360");
        driver_.Select(card->cbValuta, 0);
        Installment(*card, {"15.01.2024", "120", "100", "20"});
        Installment(*card, {"15.02.2024", "120", "105", "15"});
        Installment(*card, {"15.03.2024", "120", "110", "10"});
        EXPECT_EQ(card->GRD.RowCount(), 4);
        driver_.Click(card->btnOK);
        ASSERT_EQ(card->PostResult, 0) << driver_.LastMessage();
    }
    EXPECT_EQ(Value("SELECT PogPlan || ' ' || Valuta || ' ' || ObSum FROM DBKart.DogovoriLising "
                    "WHERE Id = 5")
                  .AsString(),
              "1@15.01.2024@120@100@20@;2@15.02.2024@120@105@15@;3@15.03.2024@120@110@10@; " +
                  Value("SELECT MIN(Id) FROM DBKart.Wid_Valuta").AsString() + " 360.0");
    auto card = Open();
    card->GoToKey("5");
    ASSERT_EQ(card->GRD.RowCount(), 4);
    EXPECT_EQ(Row(*card, 0), (std::vector<std::string>{"Вноска №", "Дата на вноската",
                                                       "Сума на вноската", "Главница ", "Лихва"}));
    EXPECT_EQ(Row(*card, 1),
              (std::vector<std::string>{"1", "15.01.2024", "120.00", "100.00", "20.00"}));
    EXPECT_EQ(Row(*card, 3),
              (std::vector<std::string>{"3", "15.03.2024", "120.00", "110.00", "10.00"}));
}

TEST_P(LeasingContractCard, AnOldPlanIsShownAndKept) {
    NewLayout(false);
    Exec("INSERT INTO DBKart.DogovoriLising (Id, Cust, PogPlan) VALUES (7, 'Стар клиент', "
         "'100@20@15.01.2024;@@;')");
    auto card = Open();
    card->GoToKey("7");
    ASSERT_EQ(card->GRD.RowCount(), 2);
    EXPECT_EQ(Row(*card, 1),
              (std::vector<std::string>{"1", "15.01.2024", "120.00", "100.00", "20.00"}));
    driver_.Click(card->btnEdit);
    EXPECT_FALSE(card->GRD.Editable());
    driver_.SetText(card->Office, "Пловдив");
    driver_.Click(card->btnOK);
    ASSERT_EQ(card->PostResult, 0);
    EXPECT_EQ(
        Value("SELECT PogPlan || ' ' || Office FROM DBKart.DogovoriLising WHERE Id = 7").AsString(),
        "100@20@15.01.2024;@@; Пловдив");
}

TEST_P(LeasingContractCard, TheSearchListMovesToTheChosenContract) {
    Exec("INSERT INTO DBKart.DogovoriLising (Id, Cust, EGN, ObSum) VALUES (7, 'Първи', '1', 100), "
         "(8, 'Втори', '2', 200)");
    auto card = Open();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "Id", offered, data::Value("8"));
    driver_.Focus(card->edFind);
    driver_.PressKey(*card, ui::VK_F10);
    EXPECT_EQ(offered, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(card->Num.Text(), "8");
    EXPECT_EQ(card->Cust.Text(), "Втори");
}

TEST_P(LeasingContractCard, CellsAndAmountsThatAreNoNumberAreRefused) {
    NewLayout(true);
    auto card = Open();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "6");
    driver_.Focus(card->GRD);
    card->TypeChar(U'+');
    EXPECT_FALSE(card->GRD.UserEditCell(1, 1, "32.01.2024"));
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    EXPECT_FALSE(card->GRD.UserEditCell(2, 1, "сто"));
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    driver_.SetText(card->Glavnica, "хиляда");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.DogovoriLising").AsInteger(), 0);
}

PELVA_BOTH_MODES(LeasingContractCard);

} // namespace leasing_contract_card_test
} // namespace contracts
