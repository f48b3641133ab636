// The operations that read a report's data answer only the holders of a right of a feature that
// calls them: a user of the firm without it is refused before anything is read, on both roads,
// and with one of the rights (granted as the rights window stores it, one Prava row) the same
// call runs. Every other operation is named as open, with why, or as a write.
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
#include "server/api/OperationRights.h"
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
        {"CompareAnalyticTurnovers", {{0, year}, {1, std::int32_t{3}}, {2, "411"}}},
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
        {"LoadCourseSource",
         {{0, std::int32_t{100}}, {1, testkit::Today()}, {2, testkit::Today()}}},
        {"ServiceContractLines", {{0, "1"}}},
        {"SpisakProformi", {{5, "F_Proformi"}}},
        {"NextPackagingIndex", {{0, "7"}, {1, "1010"}}},
        {"LoadFinishedPieces", {{0, "1"}, {1, testkit::Today()}}},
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
        {"ZadaljKlienti", {{0, year}, {1, 7}, {2, 4}, {5, 2}, {9, 2}, {10, 2}}},
        {"ZadaljObshto", {{0, year}, {1, 7}, {7, 4}}},
        {"DostawPoSmetki", {{0, year}, {1, 7}, {2, 4}, {3, "411"}}},
        // Stock and trade reports.
        {"FULL_NALICHNOST", {{0, year}, {1, 7}}},
        {"Razpad_Period", {{0, today}, {1, today}}},
        {"SpravkaPoSklad", {{2, today}, {3, today}}},
        {"CustomerInvoiceDelays", {{0, year}, {1, 7}}},
        {"MaterialsUsedByOrder", {{0, "1"}}},
        {"PackingMaterialsUsed", {}},
        {"BuildShopStock",
         {{0, year}, {1, std::int32_t{7}}, {3, std::int32_t{2}}, {4, std::int32_t{1}}}},
        {"ReportedCash",
         {{0, year}, {1, std::int32_t{1}}, {2, std::int32_t{12}}, {4, std::int32_t{1}}}},
        // Users and rights.
        {"ListMenuRights", {}},
        {"UserMenuRights", {{0, std::int32_t{1}}}},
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
        {"MaterialMovementByGroup", {{1, testkit::Today()}, {2, testkit::Today()}, {3, 2}}},
        {"EInvoiceExportReport", {{4, 1}}},
        {"PackingListsReport", {{2, std::int32_t{1}}, {3, std::int32_t{1}}}},
        {"PrintingCylindersReport", {}},
        {"OpenCuttingCourses", {{0, std::int32_t{368}}}},
        {"LoadCuttingCourse", {{0, std::int32_t{368}}, {1, "7"}}},
        {"ReadCourseForPrint", {{0, std::int32_t{300}}, {1, "1"}}},
        {"CourseNumbers", {{0, std::int32_t{300}}}},
        {"ExportExpert", {{0, today}, {1, today}, {2, "DATASCH"}}},
        {"DunovartaRazpad", {}},
        {"Dunovarta_REZUVI", {}},
        {"CountPurchaseLedgerRows", {{0, year}, {1, 1}}},
        {"CountDeviceStock", {{0, "1"}}},
        {"DeviceStockRows", {{0, "1"}}},
        {"PriceListPrices", {{0, "1"}}},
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
        // The account view, the designer's reports and the export of the postings.
        {"OborotiR", {{0, year}, {1, "411"}}},
        {"GS_CalcTerm", {{0, "411"}, {1, testkit::Today()}, {2, testkit::Today()}}},
        {"GS_CALCSM", {{0, 1}, {1, testkit::Today()}, {2, testkit::Today()}}},
        {"GS_ExpandTerm", {{0, "411"}, {3, testkit::Today()}, {4, testkit::Today()}}},
        {"Export_Ajur", {{0, today}, {1, today}, {2, 1}, {3, 1}}},
        {"ExportDocumentRange", {{0, year}, {1, 1}, {2, std::int64_t{1}}, {3, std::int64_t{10}}}},
        // The import of daily-data packages: the documents held already (none sent here).
        {"FindDoubleDocs", {}},
        // Fixed assets and vehicles.
        {"SummaryDepreciationPlan", {{0, year}, {1, 373}}},
        {"DepreciationEndingRows", {{0, year}, {1, 7}}},
        {"TaxDepreciationPlan", {{0, year}, {1, 7}}},
        {"DepreciationDifferences", {{0, year}, {2, 7}}},
        {"CollectRevaluationRows", {{0, year}}},
        {"CollectGroupTransferRows", {{0, year}, {1, 7}}},
        {"CalcAmortization", {{0, year}, {1, 7}}},
        {"VehicleAnalysis", {}},
        {"MaintenanceDue", {{0, today}}},
        {"FuelReportRows", {{0, year}, {1, 7}}},
        // Production, contracts, orders and provisions.
        {"Prod_CostDataRows", {{0, year}, {1, 7}}},
        {"StartCSR", {{0, year}, {1, 7}, {7, 1}}},
        {"DueServiceContracts", {{0, today}}},
        {"OrderProductionQuantities", {{0, year}, {1, 7}, {2, "1"}, {3, "1"}}},
        {"CalcProvizii", {{0, year}, {1, 7}}},
    };
}

// The operations that only read and serve no report: open to every user of the firm, each with
// why (a card or catalogue lookup, a setting, a pick list of a document window, a document's own
// data, a number, a check while entering, the designer's own definitions, the session itself).
std::map<std::string, std::string> OpenReads() {
    return {
        // The session: login, its state and the server's own figures.
        {"GetServerVersion", "session"},
        {"UserInit", "session"},
        {"FirmaLogin", "session"},
        {"ExtSessionTime", "session"},
        {"GetServerTime", "session"},
        {"GetDayState", "session"},
        {"StartMenu", "session: the log of the feature opened"},
        {"RemoteLogMessage", "session: a line of the server log"},
        {"WriteExtendData", "session: the branch and folder kept for the session"},
        // Batches: each call in them goes through the dispatch with its own rights.
        {"ReadBatch", "batch"},
        {"ReadAheadBatch", "batch"},
        // Settings and templates.
        {"GetNastrX", "setting"},
        {"GetASYSAsStringList", "setting"},
        {"ServiceCodeState", "setting: whether a service code is set, never the code"},
        {"ReadExportCatalogues", "setting: the catalogues the data exchange takes part with"},
        {"GetLogo", "setting"},
        {"GetFastReport", "setting: the print template of a feature"},
        // Client SQL and card tables, under the server's read guard.
        {"GetSQLResultTb", "client SQL"},
        {"GetSQLResultFields", "client SQL"},
        {"GetSQLResultTbP", "client SQL"},
        {"GetSQLResultFieldsP", "lookup"},
        {"GetTable", "card"},
        {"GetTableOverDSP", "card"},
        {"FreeDSP", "card"},
        {"RemoteBorrowTable", "card"},
        {"KartFetch", "card"},
        {"RemKartArray_OpenKart", "card"},
        {"RemKartArray_OpenKarts", "card"},
        {"RemKartArray_Open_Kart", "card"},
        {"RemKartArray_CloseKart", "card"},
        {"RemKartArray_CloseAndFreeKart", "card"},
        {"RemKartArray_SetIndex", "card"},
        {"RemKartArray_FindKeyRCDS", "card"},
        {"SetKartName", "card"},
        {"CloseKart", "card"},
        {"RemKartArray_FindKey", "lookup"},
        {"RemKartArray_Locate", "lookup"},
        {"NoToName", "lookup"},
        {"RemNoToNameV", "lookup"},
        {"ANText", "lookup"},
        {"AFind", "lookup"},
        {"GetPrice_Stoka", "lookup: the price of an article in a document"},
        // An account's balance or turnover, shown by the document windows while entering.
        {"SaldS", "lookup"},
        {"SaldK", "lookup"},
        {"ShopBalances", "lookup: the shop's balances of a shop document's row editor"},
        {"OborotAN", "lookup"},
        {"OborotiKymDataZaMesec", "lookup"},
        {"CalcS", "lookup"},
        {"CalcSEx", "lookup"},
        {"InfoForRazchetAccount", "pick list: the open items of a payment"},
        {"DActiv_GetSaldo", "lookup: an asset's balance in its documents"},
        // Numbers and checks while entering.
        {"FindNumDocument", "number"},
        {"ShowFirstFree", "number"},
        {"ShowFirstFreeNew", "number"},
        {"ShowFirstFreePartid", "number"},
        {"NextModelNumber", "number"},
        {"TestNalichKol", "entry"},
        {"TestNalichKolAll", "entry"},
        {"CheckStorno", "entry"},
        {"UserMayUse", "entry"},
        {"FuelWriteOffExists", "entry"},
        // A document's own data, read by the number the user gives.
        {"ExtractDocument", "document"},
        {"FindDoc", "document"},
        {"Rep_DVDArh", "document"},
        {"OrderHeaderForCorrection", "document"},
        {"PurchasePaymentDocuments", "document"},
        {"PurchasePaymentAccount", "document"},
        // The print of a posted document: its handler asks the right of the document's type.
        {"Print_OtsFakt", "print"},
        {"Print_Iskane_Prodajba", "print"},
        {"print_Fakt_Metro", "print"},
        {"Print_ValPKO", "print"},
        {"Print_ValRKO", "print"},
        {"PrnVOP_Protokol", "print"},
        // The rows an editing window opened with its right (OpenDDS, the Intrastat right).
        {"FetchDDS", "editing"},
        {"FetchIntraStat", "editing"},
        // For administrators only, checked by the handler.
        {"ReadTableForExport", "administrator"},
        {"StornoPurgeList", "administrator"},
        {"SupportDataArchive", "administrator"},
        {"StoreDatabases", "administrator"},
        {"ReadInitLists", "administrator"},
        // Cards and catalogues.
        {"Prod_ExpenseKindOfGroup", "lookup"},
        {"Prod_LoadRecipe", "card"},
        {"Prod_ExplodeLevel", "catalogue"},
        {"RunningServiceContracts", "card"},
        {"VehicleServiceOverview", "card: the vehicle card's right, checked by the handler"},
        {"GS_LoadReport", "designer"},
        {"GS_LoadOperands", "designer"},
        {"GS_DescribeTerm", "designer"},
    };
}

// The writes of the data exchange's file conversions: the device stock, the monthly postings
// and the cost norms.
std::set<std::string> ConversionWrites() {
    return {"DeleteDeviceStock", "StoreDeviceStock", "ImpDOSMDanni", "ImportMonthPostingRows",
            "StoreCostNorms"};
}

// The writes of fixed assets, budgets, contracts, the shop and some settings.
std::set<std::string> AssetBudgetShopWrites() {
    return {
        // Fixed assets and vehicles.
        "AssetExclusionsWrite",
        "AssetRatesWrite",
        "AssetTaxPlanWrite",
        "AssetAccessoriesDrop",
        "AssetTaxDataWrite",
        "AssetTaxDataDelete",
        "AssetTaxGroupsWrite",
        "AssetIncreasesWrite",
        "ConvertAssetTaxData2003",
        "SmChangeDAWrite",
        "BuildAssetBalanceEntries",
        "GroupIntervalsWrite",
        "GenerateFuelWriteOff",
        // Budgets, contracts and land lease.
        "BudgetAddRow",
        "BudgetDeleteRow",
        "BudgetTakeOverYear",
        "BudgetRecalculate",
        "ServiceContractWrite",
        "IssueServiceContractInvoice",
        "LandLeaseSettingsWrite",
        // Retail shop.
        "SetShopAccounts",
        "GenerateShopRevaluation",
        // Settings.
        "SetCashSchemeAccount",
        "SaveExportCatalogues",
        "SetFirmExport",
    };
}

// The operations that write (a store, a table, the server, the session's own settings): their
// handlers check who may write what, outside this sweep. None is marked read-only.
std::set<std::string> Writes() {
    std::set<std::string> writes = {
        // The session, the server and the firm's year.
        "ChangeUserPassword",
        "RemoteShutdown",
        "SetDefaultYear",
        "CreateArchive",
        "EmptyDataBase",
        "EndYear",
        "NatrupDayToArh",
        "SAVARRet",
        "SaveUserPlace",
        "SaveFirmData",
        // Users and rights.
        "SaveUserRights",
        "CopyUserRights",
        "AddUser",
        "DeleteUser",
        "SaveUserCard",
        "RecordProgramVersion",
        "SetArchiveCounters",
        "CopyExtIcons",
        "SaveUserFilters",
        "SaveInitLists",
        "EraseCatalogues",
        // Settings, templates, tables and cards.
        "SetNastrX",
        "SetLogo",
        "Import_GS_Spravka",
        "Delete_GS_Spravka",
        "PostFieldsToTable",
        "UpdateBlobField",
        "DeleteRemoteTable",
        "ImportKarts",
        "PutImportCatalogues",
        "CreateNewPartida",
        "CreateWarehouseForCustomer",
        "ImportSalePrices",
        "ImportPurchaseLedgerRows",
        "ImportXmlCardRows",
        "ExportToEFaktura",
        "KartApplyUpdates",
        // The article-code generators' serials and tape recipes.
        "ReserveArticleSerial",
        "GenerateTapeRecipe",
        "CreateSubstituteRecipe",
        "CopyMappingToGroup",
        // The dispatch status of a finished piece (3/312/701).
        "ClearPieceStatus",
        // The packaging customer's technology operations as recipe '9999' (1/805/845).
        "ReplaceTechOperations",
        // Numbers drawn and given back.
        "GetNumDoc",
        "GetConsecutiveNumDoc",
        "GiveBackNumDoc",
        "NextIntrastatNumber",
        // Documents, their reversal and the monthly postings.
        "SOBRA",
        "MakeStorno",
        "Osche_MonthInfo",
        "Obra605",
        "Zaqvka2Partidi",
        "DeleteMonthPosting",
        "SwapMesoGroups",
        "ReplaceMonthPosting",
        "ClearMonthPostings",
        "StornoPurgePair",
        "RemoveFromTurnovers",
        "CloseOrderByHand",
        "DeleteOrders",
        "RepairAnalyticTurnovers",
        "MaintainStore",
        "ResetSavar",
        "ReverseCustomerOrders",
        "SetSalesNedAndPayment",
        "SetProformaCurrencyKinds",
        "ObraDerkuvista",
        // VAT ledgers and Intrastat.
        "OpenDDS",
        "CloseDDS",
        "ApplyDDS",
        "ReNumDDS",
        "BackUpDDS",
        "RestoreDDS",
        "InitVatClosing",
        "MarkDocumentForExport",
        "ExportDocs",
        "SetExportMark",
        "RegenerateDDSProd_Euro",
        "ObediniavaneDDS_NEW",
        "ImportIncasoDDS",
        "ReNumOlderDDS",
        "ChangeOlderDDS",
        "RemoveOlderStornoPairs",
        "CompleteVatFromOldPurchases",
        "ObrabHalvedorne",
        "TronvelaSeb",
        "OpenIntraStat",
        "CloseIntraStat",
        "GenIntraStat",
        "ApplyIntraStat",
        "RecordIntrastatDeclaration",
        "BuildPackagingDeclaration",
        "ConvertStatementTable",
        // Stock and production.
        "GoKorekciqSmetkaSklad",
        "GPOPrehv",
        "RazpredeleieNaDR",
        "Go_PNVNR",
        "GoSebestNew",
        "CopyRecepti",
        "SaveProductionSettings",
        "Prod_CalcCosts",
        "Prod_BuildMonthlyPostingData",
        "Prod_StageTransferCorrections",
        "Prod_SemiProductCostCorrection",
        "Prod_DeleteRecipe",
        "SetVariantBackingColour",
        "Prod_GroupValuesIntoNorms",
        "Prod_TransferWipToNorms",
        "Prod_SaveAdditionalCostSettings",
        "Prod_DistributeAdditionalCosts",
        "Prod_EraseContractLine",
    };
    writes.merge(ConversionWrites());
    writes.merge(AssetBudgetShopWrites());
    return writes;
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
        // What the packaging customer's production reports compute is not on this server.
        {"DunovartaRazpad", "Справката не е налична."},
        {"Dunovarta_REZUVI", "Справката не е налична."},
        {"PaymentHronology", "Невалиден вид на справката!"},
        {"SpravkaAvans", "Невалиден вид на справката!"},
        {"SpravkaPoSklad", "Невалиден вид на сортирането!"},
        {"Spravka_Pe4alba_Izdeliq", "Невалидна сметка!"},
        {"Vavedeni_fakturi", "Невалиден вид на справката!"},
        {"TaxDepreciationPlan", "Не са заредени Данъчни проценти"},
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

// Every registered operation is guarded, named above as open, or a write; an open one and a
// write are registered without rights, and no write is marked read-only. A new operation that
// reads a report's data without rights fails here.
TEST_P(ReportRights, EveryOperationIsGuardedOpenOrAWrite) {
    const auto reports = ReportCalls();
    const auto open = OpenReads();
    const auto writes = Writes();
    for (const auto& f : server::TServerMethods1Operations()) {
        if (!Registry().Registered(f.Name))
            continue;
        EXPECT_EQ(reports.count(f.Name) + open.count(f.Name) + writes.count(f.Name), 1u) << f.Name;
        if (writes.count(f.Name)) {
            EXPECT_FALSE(f.ReadOnly) << f.Name;
        }
    }
    for (const auto& [op, reason] : open) {
        EXPECT_TRUE(Registry().Registered(op)) << op;
        EXPECT_TRUE(Registry().RightsOf(op).empty()) << op;
    }
    for (const auto& op : writes) {
        EXPECT_TRUE(Registry().Registered(op)) << op;
        EXPECT_TRUE(Registry().RightsOf(op).empty()) << op;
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

// Rows of one target by their feature numbers: only those, and a number the target lacks refuses
// the registration.
TEST(ReportRightsOfRows, OnlyTheNamedRowsOfTheTarget) {
    const auto rights = server::RightsOfFeatureRows("TInteraktivZaiavka_frm", {3104});
    ASSERT_EQ(rights.size(), 1u);
    EXPECT_EQ(rights[0].L1, 3);
    EXPECT_EQ(rights[0].L2, 310);
    EXPECT_EQ(rights[0].L3, 3104);
    EXPECT_EQ(server::RightsOfFeatures({"TInteraktivZaiavka_frm"}).size(), 2u);
    EXPECT_THROW(server::RightsOfFeatureRows("TInteraktivZaiavka_frm", {3105}), core::Error);
}

} // namespace report_rights_test
