// The operations that read a report's data answer only the holders of a right of a feature that
// calls them: a user of the firm without it is refused before anything is read, on both roads,
// and with one of the rights (granted as the rights window stores it, one Prava row) the same
// call runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "appserver/AppServer.h"
#include "platform/net/NetErrors.h"
#include "server/RemoteCall.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/api/TServerMethods1Ops.h"
#include "testing/BothModes.h"
#include "testing/day/TestDay.h"

namespace report_rights_test {

using net::WireValue;

constexpr int kClerk = 12;
const char* const kClerkPassword = "x1234";

// Arguments of a run that the operation accepts: position and value, the rest plain (empty
// text, zero, false, today, no stream).
using Overrides = std::vector<std::pair<std::size_t, WireValue>>;

// Every report operation with the arguments of a run on the demo firm.
std::map<std::string, Overrides> ReportCalls() {
    const std::string today = testkit::TodayText();
    const std::int32_t year = testkit::kTestYear;
    return {
        {"GlavnaKniga", {{0, today}, {1, "411"}}},
        {"ARepHOP", {{0, "411"}, {14, testkit::Today()}, {15, testkit::Today()}}},
        {"Get12SaldaForSmetka", {{0, year}, {1, "411"}}},
        {"Get12SaldaForSmetki", {{0, year}, {1, "411"}}},
        {"GetNalichnost", {{3, "1"}, {4, year}, {5, 7}, {6, year}}},
        {"LandLeaseRentObligations", {{0, year}}},
        {"LandLeaseUsedAreas", {{0, year}}},
        {"LeaseContracts", {{0, 1}, {1, testkit::Today()}, {2, testkit::Today()}, {3, 1}}},
        {"Popylvane_Tabl_IntrktvProd", {{0, today}, {1, today}, {5, 1}}},
        {"Popylvane_Tabl_InterktvRealiz", {{0, today}, {1, today}}},
        {"Popylvane_Tabl_IntrktvZaqvka", {{0, today}, {1, today}, {4, 1}}},
        {"IntrktvZaqvka_Nali4nost", {{1, today}}},
        {"Popylvane_Tabl_IntrktvZadyl", {{1, today}, {2, today}, {3, 1}}},
        {"Popylva_Tabl_InterNal", {{1, today}, {2, today}}},
        {"Popylva_EdCena_InterNal", {{1, "1#" + today}}},
        {"Prod_OpenOrderQuantities", {{0, testkit::Today()}, {1, testkit::Today()}}},
        {"Prod_PlanStocks", {{0, testkit::Today()}}},
        {"ServiceContractLines", {{0, "1"}}},
        {"SpisakProformi", {{5, "F_Proformi"}}},
        // Ledger registers and statements.
        {"RazrezAN", {{0, year}, {1, 7}, {2, "411"}, {3, "An1"}, {13, 1}, {14, 1}, {25, 7}}},
        {"Rep_DVD_vl", {{0, today}, {1, today}, {2, today}}},
        {"Rep833", {{0, year}, {1, 1}, {2, 7}}},
        {"OpisNaDocumenti", {{0, "DataSch"}, {1, today}, {2, today}}},
        {"CalcBalans", {{0, 7}, {6, year}}},
        {"CalcOtchetPR", {{0, 7}, {6, year}}},
        {"CalcOtchetPP", {{0, 7}, {6, year}}},
        {"CalcUnitResults", {{0, 831}, {1, 7}, {2, year}}},
        {"CalcAnnex", {{0, 1}, {2, 7}, {3, year}}},
        {"Fill_InterSpr",
         {{0, today}, {1, today}, {2, "411"}, {7, std::to_string(year)}, {8, "7"}, {14, 1}}},
        // Debts.
        {"ZadaljValuta", {{0, year}, {1, 7}, {2, 4}}},
        {"ZadaljObshto", {{0, year}, {1, 7}, {7, 4}}},
        {"DostawPoSmetki", {{0, year}, {1, 7}, {2, 4}, {3, "411"}}},
        // Stock and trade reports.
        {"FULL_NALICHNOST", {{0, year}, {1, 7}}},
        {"Razpad_Period", {{0, today}, {1, today}}},
        {"SpravkaPoSklad", {{2, today}, {3, today}}},
        {"CustomerInvoiceDelays", {{0, year}, {1, 7}}},
        {"MaterialsUsedByOrder", {{0, "1"}}},
        {"PackingMaterialsUsed", {}},
        {"OrderSamplesScrapCasts", {{0, "1"}, {1, 1}}},
        {"ProdajbaPoDni", {{0, today}, {1, today}}},
        {"Vavedeni_fakturi", {{0, today}, {1, today}, {5, true}}},
        {"PaymentHronology", {{0, today}, {1, today}}},
        {"ShowConsiSales", {{0, today}}},
        {"Spravka_Pe4alba_Izdeliq", {{0, today}, {1, today}}},
        {"SpravkaAvans", {{0, today}, {1, 1}}},
        {"DogovoriLizing_Period", {{0, today}, {1, today}}},
        {"Zadyljeniq_Lizing", {{0, year}, {1, 7}}},
        {"FindProizv", {{1, today}, {2, today}}},
        {"Prod_UsedServices", {}},
        {"NalKumData_MMP", {{3, today}}},
        {"S9S717C", {{0, year}, {1, 7}, {2, 1}, {12, 1}}},
        {"DvijMat", {{0, year}, {1, 7}, {7, 1}, {16, 7}}},
        {"spravka_KartonMoveTranz", {{0, today}, {1, today}, {2, "1"}, {4, 1}}},
        {"spravka_VlojeniMat_Gr", {{0, today}, {1, today}, {4, 1}, {5, 1}}},
        {"Spr725", {{0, today}, {1, today}, {7, 1}, {8, 1}}},
        {"NalKumData", {{0, "304"}, {3, today}}},
        {"IzdadeniFaktLK", {{0, today}, {1, today}, {2, today}}},
        {"NemzaSprProdPoGrupi2", {{0, today}, {1, today}}},
        {"ZUQZadPoDati", {{0, today}, {6, 3270}, {8, 1}}},
        {"Create_Report1", {{0, year}, {1, 7}}},
        {"Create_Report2", {{0, year}, {1, 7}}},
        {"GetCustZadulj", {{0, "1"}, {1, today}}},
        {"Popylvane_Tabl_InteraktivCeni", {{2, today}, {3, today}}},
        {"TopDebtBalances", {{0, year}, {1, 7}, {2, 4}, {3, 10}}},
        // Fixed assets.
        {"InventarnaKniga", {{0, year}, {1, 7}, {3, 1}, {8, today}, {9, today}}},
        {"DAOpis", {{0, year}, {1, 7}}},
        {"DAZaprih_Otpisani", {{0, 1}, {1, year}, {2, 1}, {3, 7}}},
        {"DASchetAmortizPlan", {{0, year}}},
        // VAT ledger checks.
        {"CheckFaktNums", {{0, year}, {1, 7}}},
        {"CheckNAPData", {{0, today}, {1, today}}},
        // Pick lists of the documents.
        {"AInfoForPKO_1", {{0, today}, {1, "1"}, {2, 1}}},
        // Cash books.
        {"KasowaKniga2", {{0, "501"}, {4, today}}},
        {"KasovaKnigaZaPeiod", {{0, "501"}, {5, today}, {6, today}}},
        {"SprValKasowaKniga", {{0, today}, {1, today}}},
    };
}

// The operations that only read and serve no report: open to every user of the firm, each with
// why (a card or catalogue lookup, a setting, a pick list of a document window, a document's own
// data, a number, a check while entering, the designer's own definitions).
std::map<std::string, std::string> OpenReads() {
    return {
        {"GetNastrX", "setting"},
        {"RemKartArray_FindKey", "lookup"},
        {"RemKartArray_Locate", "lookup"},
        {"NoToName", "lookup"},
        {"RemNoToNameV", "lookup"},
        {"AFind", "lookup"},
        {"FindNumDocument", "number"},
        {"GetSQLResultFieldsP", "lookup"},
        {"TestNalichKolAll", "entry"},
        {"Rep_DVDArh", "document"},
        {"NextModelNumber", "number"},
        {"FuelWriteOffExists", "entry"},
        {"Prod_ExpenseKindOfGroup", "lookup"},
        {"Prod_LoadRecipe", "card"},
        {"Prod_ExplodeLevel", "catalogue"},
        {"RunningServiceContracts", "card"},
        {"OrderHeaderForCorrection", "document"},
        {"PurchasePaymentDocuments", "document"},
        {"PurchasePaymentAccount", "document"},
        {"VehicleServiceOverview", "lookup"},
        {"MaintenanceDue", "lookup"},
        {"GS_LoadReport", "designer"},
        {"GS_LoadOperands", "designer"},
        {"GS_DescribeTerm", "designer"},
        // Checked by their handlers against their features' rights.
        {"CollectRevaluationRows", "handler"},
        {"CollectGroupTransferRows", "handler"},
        {"SummaryDepreciationPlan", "handler"},
        {"DepreciationEndingRows", "handler"},
        {"VehicleAnalysis", "handler"},
        {"FuelReportRows", "handler"},
        {"TaxDepreciationPlan", "handler"},
        {"DepreciationDifferences", "handler"},
        {"Prod_CostDataRows", "handler"},
        {"GS_CalcTerm", "handler"},
        {"GS_CALCSM", "handler"},
        {"GS_ExpandTerm", "handler"},
        {"DueServiceContracts", "handler"},
        {"OrderProductionQuantities", "handler"},
        {"OborotiR", "unknown caller"},
    };
}

// The report operations whose run needs settings the demo firm does not keep: with the right the
// handler runs and refuses with this text, not the dispatch for the right.
std::map<std::string, std::string> HandlerRefusals() {
    return {
        {"CalcBalans", "balansF"},
        {"CalcOtchetPR", "OtchF"},
        {"CalcOtchetPP", "OtchPPF"},
        {"CalcAnnex", "Грешка при опит за достъп до таблицата"},
        {"CalcUnitResults", "Няма такова звено"},
        {"Popylvane_Tabl_InteraktivCeni", "Не е настоено производството"},
        // Plain arguments its handler refuses, each the first check after the right.
        {"FULL_NALICHNOST", "Невалидни параметри на справката"},
        {"FindProizv", "Невалиден вид на справката!"},
        {"PaymentHronology", "Невалиден вид на справката!"},
        {"SpravkaAvans", "Невалиден вид на справката!"},
        {"SpravkaPoSklad", "Невалиден вид на сортирането!"},
        {"Spravka_Pe4alba_Izdeliq", "Невалидна сметка!"},
        {"Vavedeni_fakturi", "Невалиден вид на справката!"},
    };
}

WireValue Plain(server::wire::Type t) {
    using server::wire::Type;
    switch (t) {
    case Type::Text:
        return WireValue(std::string());
    case Type::Int32:
        return WireValue(std::int32_t{0});
    case Type::Int64:
        return WireValue(std::int64_t{0});
    case Type::Bool:
        return WireValue(false);
    case Type::Double:
        return WireValue(0.0);
    case Type::UInt16:
        return WireValue(std::uint16_t{0});
    case Type::DateTime:
        return WireValue(testkit::Today());
    case Type::Currency:
        return WireValue(core::Currency());
    default:
        return WireValue();
    }
}

const server::wire::OperationInfo& Frame(const std::string& op) {
    for (const auto& f : server::TServerMethods1Operations())
        if (op == f.Name)
            return f;
    throw core::Error("no operation " + op);
}

std::vector<WireValue> Args(const server::wire::OperationInfo& frame, const Overrides& set) {
    std::vector<WireValue> args;
    for (const auto& p : frame.Params)
        args.push_back(Plain(p.WireType));
    for (const auto& [i, v] : set)
        args.at(i) = v;
    return args;
}

class ReportRights : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(kClerk, "Иван Петров", kClerkPassword, false, {appserver::kDemoFirmId},
                       false);
        // A right of no report: the user enters the firm with it.
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 802, 855);"
                        "INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно')");
    }
    void SetUp() override {
        BothModes::SetUp();
        Relogin({kClerk, kClerkPassword, appserver::kDemoFirmId});
    }
    // The call's reply, or the server's text of its refusal.
    std::pair<bool, std::string> Call(const std::string& op, const Overrides& set) {
        const auto& frame = Frame(op);
        try {
            server::RemoteCall(Ws().Module().ClientSQLCon.DBXConnection(), frame, Args(frame, set));
            return {true, {}};
        } catch (const std::exception& e) {
            return {false, e.what()};
        }
    }
    // The call runs: it answers, or its handler refuses the plain arguments as listed.
    void ExpectRuns(const std::string& op, const Overrides& set) {
        const auto ran = Call(op, set);
        const auto refusals = HandlerRefusals();
        const auto expected = refusals.find(op);
        if (expected == refusals.end()) {
            EXPECT_TRUE(ran.first) << ran.second;
            return;
        }
        EXPECT_FALSE(ran.first);
        EXPECT_NE(ran.second.find(expected->second), std::string::npos) << ran.second;
    }
    void Grant(const server::OperationRight& r) {
        Server().FirmExec("INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3) "
                          "VALUES (" +
                          std::to_string(kClerk) + ", " + std::to_string(r.L1) + ", " +
                          std::to_string(r.L2) + ", " + std::to_string(r.L3) + ")");
    }
    void RevokeAll() {
        Server().FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = " + std::to_string(kClerk) +
                          " AND Spotr_L1 <> 4");
    }
    const server::TServerMethods1Registry& Registry() { return Server().Server().Operations(); }
};

// The operations that name rights are exactly the report operations of the table above: a new
// one gets its run here, and none of the table is left without rights.
TEST_P(ReportRights, EveryReportOperationNamesItsRights) {
    std::set<std::string> guarded;
    for (const auto& f : server::TServerMethods1Operations())
        if (!Registry().RightsOf(f.Name).empty())
            guarded.insert(f.Name);
    std::set<std::string> listed;
    for (const auto& [op, args] : ReportCalls())
        listed.insert(op);
    EXPECT_EQ(guarded, listed);
}

// Every operation that only reads is either guarded or named above as open, and an open one is
// registered without rights.
TEST_P(ReportRights, EveryReadOperationIsGuardedOrOpen) {
    const auto reports = ReportCalls();
    const auto open = OpenReads();
    for (const auto& f : server::TServerMethods1Operations()) {
        if (!f.ReadOnly || !Registry().Registered(f.Name) || std::string(f.Name) == "ReadBatch")
            continue;
        EXPECT_TRUE(reports.count(f.Name) || open.count(f.Name)) << f.Name;
    }
    for (const auto& [op, reason] : open) {
        EXPECT_TRUE(Registry().Registered(op)) << op;
        EXPECT_TRUE(Registry().RightsOf(op).empty()) << op;
        EXPECT_FALSE(reports.count(op)) << op;
    }
}

TEST_P(ReportRights, WithoutTheRightRefusedWithOneRunning) {
    for (const auto& [op, set] : ReportCalls()) {
        SCOPED_TRACE(op);
        const auto& rights = Registry().RightsOf(op);
        ASSERT_FALSE(rights.empty());
        const auto refused = Call(op, set);
        EXPECT_FALSE(refused.first);
        EXPECT_NE(refused.second.find("Нямате право на"), std::string::npos) << refused.second;

        // The last of the rights, so that not only the first one counts.
        Grant(rights.back());
        ExpectRuns(op, set);
        RevokeAll();
    }
}

// The refusal names the feature by its menu text and the leaf that the administrator grants.
TEST_P(ReportRights, RefusalNamesTheFeature) {
    const auto refused = Call("GlavnaKniga", ReportCalls().at("GlavnaKniga"));
    ASSERT_FALSE(refused.first);
    EXPECT_NE(refused.second.find("„Главна книга“ (3/308/835)"), std::string::npos)
        << refused.second;
    // A right of another report does not open it.
    Grant({3, 567, 568});
    EXPECT_FALSE(Call("GlavnaKniga", ReportCalls().at("GlavnaKniga")).first);
}

// The administrator holds every right without rows of their own.
TEST_P(ReportRights, AdministratorRunsEvery) {
    Relogin({});
    for (const auto& [op, set] : ReportCalls()) {
        SCOPED_TRACE(op);
        ExpectRuns(op, set);
    }
}

PELVA_BOTH_MODES(ReportRights);

} // namespace report_rights_test
