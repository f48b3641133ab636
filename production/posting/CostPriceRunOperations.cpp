// GoSebestNew, the count of a month's stored calculation, the 368 chain and the 393 correction on
// the server, each with its feature's right.
#include "production/posting/CostPriceRunOperations.h"

#include <string>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/CostRunSettings.h"
#include "production/posting/ProductCosts.h"
#include "production/posting/SemiProductCorrection.h"
#include "production/posting/StageTransferCorrections.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace production {

namespace {

constexpr int kMaxAccountChars = 30;
constexpr int kMaxBranch = 9999;
constexpr const char* kNoRight = "Нямате право да изчислявате себестойността!";
constexpr const char* kUndefinedVariant =
    "Този вариант на калкулацията не е дефиниран. Нищо не е изчислено.";
constexpr const char* kBadArguments = "Невалидни параметри на обработката!";

// Answers of GoSebestNew.
constexpr std::int32_t kDone = 0, kRefused = -1, kVariantUndefined = 2, kFailed = 3,
                       kNoProducts = 4;

bool MayRunCosts(server::FirmSession& firm) {
    return firm.IsAdmin() || firm.HasRight(2, 360, 366) || firm.HasRight(2, 360, 367) ||
           firm.HasRight(2, 360, 368);
}

// The account when it is a row of SmOsnPro; empty otherwise.
std::string ProductionAccount(data::Session& db, const std::string& text) {
    const std::string account = core::Trim(text);
    if (account.empty() || core::Length(account) > kMaxAccountChars)
        return {};
    const data::Value v =
        db.Db().QueryValue("SELECT Smetka FROM DBProd.SmOsnPro WHERE Smetka = ?1", {account});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool ValidMonth(std::int32_t year, std::int32_t month) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12;
}

std::int32_t GoSebestNew(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::int32_t& Mesec,
                         const std::string& SmProN, std::string& RS) {
    const std::string variant = core::Trim(RS);
    RS.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return kRefused;
    if (!MayRunCosts(firm)) {
        firm.LogEvent("GoSebestNewRefused", "без право 2/360/366");
        RS = kNoRight;
        return kRefused;
    }
    const std::string account = ProductionAccount(firm.Data(), SmProN);
    if (account.empty() || !ValidMonth(Godina, Mesec)) {
        RS = kBadArguments;
        return kRefused;
    }
    if (!variant.empty()) {
        RS = kUndefinedVariant;
        return kVariantUndefined;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        const auto costs = CalcAccountCosts(writer->Data(), Godina, Mesec, account,
                                            FirmSettingFlag(writer->Data(), 1, 380, 3712, 23));
        if (costs.Products.empty())
            return kNoProducts;
        StoreAccountCosts(writer->Data(), Godina, Mesec, account, costs);
    } catch (const std::exception& e) {
        firm.Log("GoSebestNew", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        RS = data::UserErrorText(e);
        return kFailed;
    }
    firm.LogEvent("GoSebestNew",
                  account + " " + std::to_string(Mesec) + "." + std::to_string(Godina));
    return kDone;
}

bool Prod_CostDataRows(const server::CallContext& ctx, server::FirmSession& firm,
                       const std::int32_t& Godina, const std::int32_t& Mesec,
                       const std::string& SmProN, std::int32_t& Rows) {
    Rows = 0;
    if (!firm.LoggedIn() || ctx.FirmId <= 0 || !MayRunCosts(firm))
        return false;
    const std::string account = core::Trim(SmProN);
    if (account.empty() || core::Length(account) > kMaxAccountChars || !ValidMonth(Godina, Mesec))
        return false;
    try {
        Rows = StoredAccountCostRows(firm.Data(), Godina, Mesec, account);
    } catch (const std::exception& e) {
        firm.Log("Prod_CostDataRows", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Rows = 0;
        return false;
    }
    return true;
}

bool Prod_StageTransferCorrections(const server::CallContext& ctx, server::FirmSession& firm,
                                   const std::int32_t& Godina, const std::int32_t& Mesec,
                                   const std::string& SmProN, const std::string& SmProNext,
                                   const std::int32_t& Branch, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 368)) {
        firm.LogEvent("Prod_StageTransferCorrectionsRefused", "без право 2/360/368");
        Msg = kNoRight;
        return false;
    }
    StageTransferRun run{Godina, Mesec, ProductionAccount(firm.Data(), SmProN),
                         ProductionAccount(firm.Data(), SmProNext), Branch};
    if (run.Account.empty() || run.NextAccount.empty() || !ValidMonth(Godina, Mesec) ||
        Branch < 0 || Branch > kMaxBranch) {
        Msg = kBadArguments;
        return false;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        BuildStageTransferCorrections(writer->Data(), run);
    } catch (const std::exception& e) {
        firm.Log("Prod_StageTransferCorrections",
                 "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("Prod_StageTransferCorrections", run.Account + " " + run.NextAccount);
    return true;
}

bool Prod_SemiProductCostCorrection(const server::CallContext& ctx, server::FirmSession& firm,
                                    const std::int32_t& Godina, const std::int32_t& Mesec,
                                    std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 360, 393)) {
        firm.LogEvent("Prod_SemiProductCostCorrectionRefused", "без право 2/360/393");
        Msg = kNoRight;
        return false;
    }
    if (!ValidMonth(Godina, Mesec)) {
        Msg = kBadArguments;
        return false;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        BuildSemiProductCostCorrection(writer->Data(), Godina, Mesec);
    } catch (const std::exception& e) {
        firm.Log("Prod_SemiProductCostCorrection",
                 "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("Prod_SemiProductCostCorrection",
                  std::to_string(Mesec) + "." + std::to_string(Godina));
    return true;
}

} // namespace

void RegisterCostPriceRunOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::GoSebestNew>(&GoSebestNew);
    registry.Register<op::Prod_CostDataRows>(
        &Prod_CostDataRows, server::RightsOfFeatures({"RunProductCostCalculation"}));
    registry.Register<op::Prod_StageTransferCorrections>(&Prod_StageTransferCorrections);
    registry.Register<op::Prod_SemiProductCostCorrection>(&Prod_SemiProductCostCorrection);
}

} // namespace production
