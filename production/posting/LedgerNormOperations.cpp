// The norms from the ledger, the group transfer and the additional-cost distribution on the
// server, each with its feature's right.
#include "production/posting/LedgerNormOperations.h"

#include <string>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/AdditionalCosts.h"
#include "production/posting/GroupBalanceTransfer.h"
#include "production/posting/LedgerNorms.h"
#include "production/posting/UsedServices.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace production {

namespace {

constexpr const char* kNoRunRight = "Нямате право да стартирате тази обработка!";
constexpr std::size_t kMaxAccountListChars = 2000;

// True when the user may run the feature; a refusal is logged.
bool MayRunFeature(const server::CallContext& ctx, server::FirmSession& firm, const char* op,
                   int m1, int m2, int m3) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0)
        return false;
    if (firm.IsAdmin() || firm.HasRight(m1, m2, m3))
        return true;
    firm.LogEvent(std::string(op) + "Refused", "без право " + std::to_string(m1) + "/" +
                                                   std::to_string(m2) + "/" + std::to_string(m3));
    return false;
}

void LogRunFailure(const server::CallContext& ctx, server::FirmSession& firm, const char* op,
                   const std::string& why) {
    firm.Log(op, "фирма " + std::to_string(ctx.FirmId) + ": " + why);
}

std::string WarningLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += (out.empty() ? "" : "\n") + l;
    return out;
}

std::vector<std::string> SplitAccountList(const std::string& text) {
    if (text.size() > kMaxAccountListChars)
        throw core::Error("Твърде дълъг списък от сметки");
    std::vector<std::string> out;
    for (const auto& part : core::Split(text, ','))
        if (const std::string a = core::Trim(part); !a.empty())
            out.push_back(a);
    return out;
}

bool Prod_GroupValuesIntoNorms(const server::CallContext& ctx, server::FirmSession& firm,
                               const std::int32_t& Godina, const std::int32_t& Mesec,
                               const std::string& Smetka, const std::string& An1,
                               const std::int32_t& StatCalc, const std::int32_t& Kind,
                               std::string& Msg) {
    Msg.clear();
    if (Kind != 1 && Kind != 2)
        return false;
    if (!MayRunFeature(ctx, firm, "Prod_GroupValuesIntoNorms", 2, 360, Kind == 1 ? 391 : 392)) {
        Msg = kNoRunRight;
        return false;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        GroupValuesIntoNorms(writer->Data(), Godina, Mesec, core::Trim(Smetka), core::Trim(An1),
                             StatCalc, Kind);
    } catch (const std::exception& e) {
        LogRunFailure(ctx, firm, "Prod_GroupValuesIntoNorms", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    return true;
}

bool Prod_TransferWipToNorms(const server::CallContext& ctx, server::FirmSession& firm,
                             const std::int32_t& Godina, const std::int32_t& Mesec,
                             const std::string& Smetka, const std::int32_t& StatCalc,
                             std::string& Warnings, std::string& Msg) {
    Warnings.clear();
    Msg.clear();
    if (!MayRunFeature(ctx, firm, "Prod_TransferWipToNorms", 2, 360, 381)) {
        Msg = kNoRunRight;
        return false;
    }
    try {
        const std::string account = core::Trim(Smetka);
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        const auto quantities = CollectWipQuantities(writer->Data(), account, Godina, Mesec);
        Warnings = WarningLines(WriteWipNorms(writer->Data(), account, StatCalc, quantities));
    } catch (const std::exception& e) {
        LogRunFailure(ctx, firm, "Prod_TransferWipToNorms", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    return true;
}

bool GPOPrehv(const server::CallContext& ctx, server::FirmSession& firm, const std::int32_t& godina,
              const std::int32_t& mesec, const std::string& Smetka, const std::string& An1,
              const std::string& An2, const std::string& An3, const std::string& An4,
              const std::string& An5, const std::string& KorSm, const std::int32_t& Kind,
              const std::string& Filter) {
    if (!MayRunFeature(ctx, firm, "GPOPrehv", 2, 810, 910))
        return false;
    try {
        GroupTransferRequest r;
        r.Year = godina;
        r.Month = mesec;
        r.Account = Smetka;
        r.An = {An1, An2, An3, An4, An5};
        r.KorSm = KorSm;
        r.Kind = Kind;
        const std::string limit = core::Trim(Filter);
        core::FormatSettings fs;
        fs.DecimalSeparator = '.';
        const auto value =
            limit.empty() ? std::optional<double>(0) : core::TryStrToFloat(limit, fs);
        if (!value)
            throw core::Error("Невалиден филтър за сума");
        r.Limit = Kind == 3 ? *value : 0;
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        TransferGroupBalances(writer->Data(), r);
    } catch (const std::exception& e) {
        LogRunFailure(ctx, firm, "GPOPrehv", e.what());
        return false;
    }
    return true;
}

bool Prod_SaveAdditionalCostSettings(const server::CallContext& ctx, server::FirmSession& firm,
                                     const std::string& CostAccounts,
                                     const std::string& ProductAccounts, const std::int32_t& Rzp,
                                     std::string& Msg) {
    Msg.clear();
    if (!MayRunFeature(ctx, firm, "Prod_SaveAdditionalCostSettings", 4, 550, 551)) {
        Msg = kNoRunRight;
        return false;
    }
    try {
        AdditionalCostSettings s;
        s.CostAccounts = SplitAccountList(CostAccounts);
        s.ProductAccounts = SplitAccountList(ProductAccounts);
        s.Rzp = Rzp;
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        SaveAdditionalCostSettings(writer->Data(), s);
    } catch (const std::exception& e) {
        LogRunFailure(ctx, firm, "Prod_SaveAdditionalCostSettings", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    return true;
}

// Err 200 with the refusal for a period that does not read.
DistributionResult DistributeForCall(const server::CallContext& ctx, server::FirmSession& firm,
                                     const std::string& year, const std::string& month) {
    const auto y = core::TryStrToInt(core::Trim(year));
    const auto m = core::TryStrToInt(core::Trim(month));
    DistributionResult r;
    if (!y || !m) {
        r.Err = 200;
        r.Msg = "Невалиден период";
        return r;
    }
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    r = DistributeAdditionalCosts(writer->Data(), *y, *m);
    if (r.Err != 0)
        LogRunFailure(ctx, firm, "RazpredeleieNaDR", r.Detail.empty() ? r.Msg : r.Detail);
    return r;
}

bool RazpredeleieNaDR(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::string& godina, const std::string& mesec, std::int32_t& Err) {
    Err = 200;
    if (!MayRunFeature(ctx, firm, "RazpredeleieNaDR", 2, 360, 555))
        return false;
    Err = DistributeForCall(ctx, firm, godina, mesec).Err;
    return Err == 0;
}

bool Prod_DistributeAdditionalCosts(const server::CallContext& ctx, server::FirmSession& firm,
                                    const std::int32_t& Godina, const std::int32_t& Mesec,
                                    std::int32_t& Err, std::string& Warnings, std::string& Msg) {
    Err = 200;
    Warnings.clear();
    Msg.clear();
    if (!MayRunFeature(ctx, firm, "Prod_DistributeAdditionalCosts", 2, 360, 555)) {
        Msg = kNoRunRight;
        return false;
    }
    const auto r = DistributeForCall(ctx, firm, std::to_string(Godina), std::to_string(Mesec));
    Err = r.Err;
    Msg = r.Msg;
    Warnings = WarningLines(r.Warnings);
    return Err == 0;
}

bool Prod_UsedServices(const server::CallContext& ctx, server::FirmSession& firm,
                       const core::DateTime& DateFrom, const core::DateTime& DateTo,
                       const std::string& Supplier, const std::string& Service,
                       const std::string& Grp, const std::string& SubGrp, const std::string& Smetka,
                       data::Bytes& Rows, std::int64_t& RowsSize, std::string& Msg) {
    Rows.clear();
    RowsSize = 0;
    Msg.clear();
    if (!MayRunFeature(ctx, firm, "Prod_UsedServices", 3, 330, 3381)) {
        Msg = kNoRunRight;
        return false;
    }
    try {
        UsedServicesQuery q;
        q.From = DateFrom;
        q.To = DateTo;
        q.Supplier = core::Trim(Supplier);
        q.Service = core::Trim(Service);
        q.Group = core::Trim(Grp);
        q.Subgroup = core::Trim(SubGrp);
        q.Account = core::Trim(Smetka);
        const auto rows = UsedServices(firm.Data(), q);
        if (rows->RecordCount() == 0)
            return false;
        Rows = data::SaveDataSetToBytes(*rows);
        RowsSize = static_cast<std::int64_t>(Rows.size());
    } catch (const std::exception& e) {
        LogRunFailure(ctx, firm, "Prod_UsedServices", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    return true;
}

} // namespace

void RegisterLedgerNormOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Prod_GroupValuesIntoNorms>(&Prod_GroupValuesIntoNorms);
    registry.Register<op::Prod_TransferWipToNorms>(&Prod_TransferWipToNorms);
    registry.Register<op::GPOPrehv>(&GPOPrehv);
    registry.Register<op::Prod_SaveAdditionalCostSettings>(&Prod_SaveAdditionalCostSettings);
    registry.Register<op::RazpredeleieNaDR>(&RazpredeleieNaDR);
    registry.Register<op::Prod_DistributeAdditionalCosts>(&Prod_DistributeAdditionalCosts);
    registry.Register<op::Prod_UsedServices>(&Prod_UsedServices,
                                             server::RightsOfFeatures({"RunUsedServicesReport"}));
}

} // namespace production
