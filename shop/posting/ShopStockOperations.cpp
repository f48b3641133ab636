// The shop stock sent as one dataset, and the revaluation's set of kind 1070 replaced in the
// writer's transaction.
#include "shop/posting/ShopStockOperations.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "ledger/posting/MonthPostingRecords.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "shop/posting/ReportedCash.h"
#include "shop/posting/ShopBalances.h"
#include "shop/posting/ShopRevaluation.h"
#include "shop/posting/ShopStock.h"

namespace shop {

namespace {

// 16 MiB, that is 16,777,216 bytes; exactly that many still pass.
constexpr std::size_t kMaxPricesBytes = 16u << 20;

// The rows `build` makes from the shop's accounts, sent as one dataset; false with Msg when the
// accounts are not set or the build refuses.
bool SendShopRows(
    server::FirmSession& firm, const char* operation, data::Bytes& ResStream, std::int64_t& ResSize,
    std::string& Msg,
    const std::function<std::unique_ptr<data::MemTable>(const ShopAccounts&)>& build) {
    // The outputs are emptied before anything can fail, so a false result carries no rows or
    // message of an earlier call.
    ResStream.clear();
    ResSize = 0;
    Msg.clear();
    try {
        const auto accounts = ReadShopAccounts(firm.Data());
        if (!accounts) {
            Msg = kShopAccountsMissing;
            return false;
        }
        // A null table is a refusal, and build must have set Msg itself. A table without rows is
        // not null and is still sent.
        const auto table = build(*accounts);
        if (!table)
            return false;
        ResStream = data::SaveDataSetToBytes(*table);
        ResSize = static_cast<std::int64_t>(ResStream.size());
        return true;
    } catch (const std::exception& e) {
        // The log keeps the exception's own text, while the caller gets the one UserErrorText
        // makes of it.
        firm.Log(operation, e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

bool BuildShopStockOp(const server::CallContext&, server::FirmSession& firm,
                      const std::int32_t& Godina, const std::int32_t& Mesec,
                      const std::string& Filter, const std::int32_t& Level,
                      const std::int32_t& Offset, data::Bytes& ResStream, std::int64_t& ResSize,
                      std::string& Msg) {
    // The callback runs after SendShopRows has cleared Msg, so the refusal it writes there reaches
    // the caller.
    return SendShopRows(firm, "BuildShopStock", ResStream, ResSize, Msg,
                        [&](const ShopAccounts& accounts) -> std::unique_ptr<data::MemTable> {
                            if (accounts.MagSmetkaVID == 4) {
                                Msg = kShopStockByMolRefused;
                                return nullptr;
                            }
                            ShopStockRequest q;
                            q.Year = Godina;
                            q.Month = Mesec;
                            const ShopLevels filter = SplitShopLevels(Filter);
                            // The caller's "0" means no filter at that level. It must become
                            // empty, as the stock query binds any other text as a code and would
                            // look for paths coded "0".
                            for (std::size_t i = 0; i < filter.size(); ++i)
                                q.Filter[i] = filter[i] == "0" ? std::string() : filter[i];
                            // Passed on unchecked: BuildShopStock throws for a bad pair, such as
                            // level 2 with offset 2, which leaves no level for the holder, and
                            // SendShopRows turns that into Msg.
                            q.Level = Level;
                            q.Offset = Offset;
                            return ShopStockTable(BuildShopStock(firm.Data(), accounts, q));
                        });
}

// Turns the sent dataset into prices in its own row order, without merging repeated materials. No
// bytes give an empty list, not an error.
std::vector<ShopRevaluationPrice> ReadRevaluationPrices(const data::Bytes& bytes,
                                                        std::int64_t size) {
    // Checked before the bytes are parsed. A size of 0 skips the comparison; any other must match,
    // so 9 for 10 bytes is refused, and a negative one becomes a huge unsigned number that cannot
    // match.
    if (bytes.size() > kMaxPricesBytes ||
        (size != 0 && static_cast<std::uint64_t>(size) != bytes.size()))
        throw core::Error("Невалиден размер на данните");
    std::vector<ShopRevaluationPrice> out;
    if (bytes.empty())
        return out;
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    data::Field* no = t.FindField("NoMat");
    data::Field* nova = t.FindField("Nova");
    // Both columns are looked up by name, so their order and any further columns do not matter.
    if (no == nullptr || nova == nullptr)
        throw core::Error("Липсват полетата NoMat и Nova на новите цени");
    // A null price becomes 0, which means not revalued. A negative one is let through here and
    // refused later by ShopRevaluationRecords.
    for (t.First(); !t.Eof(); t.Next())
        out.push_back({core::Trim(no->AsString()), nova->IsNull() ? 0 : nova->AsFloat()});
    return out;
}

bool GenerateShopRevaluationOp(const server::CallContext&, server::FirmSession& firm,
                               const core::DateTime& Datum, const std::string& Shop,
                               const std::string& Mol, const data::Bytes& Prices,
                               const std::int64_t& PricesSize, const std::int32_t& PriceDecimals,
                               std::string& Msg) {
    Msg.clear();
    // The right is checked here because this operation is registered without one. It comes before
    // the prices are parsed and the writer is taken.
    if (!firm.IsAdmin() && !firm.HasRight(2, 891, 897)) {
        Msg = "Нямате право да преоценявате стоките в магазина!";
        return false;
    }
    try {
        ShopRevaluationRequest r;
        // Only the year and month of the date count: the 5th and the 31st of March address the
        // same posting set.
        const auto day = core::DecodeDate(Datum);
        r.Year = day.year;
        r.Month = day.month;
        r.Shop = Shop;
        r.Mol = Mol;
        // Parsed before the writer is taken, so a malformed dataset fails without occupying it.
        r.Prices = ReadRevaluationPrices(Prices, PricesSize);
        r.PriceDecimals = PriceDecimals;
        auto writer = firm.TakeWriter();
        // The accounts, the VAT registration and the stock are all read through the writer's
        // session, the same one that stores the records, and not through the firm's reading
        // session.
        data::Session& db = writer->Data();
        const auto accounts = ReadShopAccounts(db);
        if (!accounts) {
            Msg = kShopAccountsMissing;
            return false;
        }
        r.Vat = ShopFirmVatRegistered(db);
        const auto records = ShopRevaluationRecords(db, *accounts, r);
        // The set is addressed by year, month and kind, so a second run for the month replaces the
        // first run's records and does not add to them. If building the records throws, this is
        // not reached and the stored set stays as it was.
        ledger::ReplaceMonthPostingSet(db, r.Year, r.Month, kShopRevaluationKind, records);
        // Logged only once the replacement has gone through; a failure is logged in the handler
        // below.
        firm.LogEvent("GenerateShopRevaluation", Shop + "/" + Mol);
        return true;
    } catch (const std::exception& e) {
        firm.Log("GenerateShopRevaluation", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

bool ReportedCashOp(const server::CallContext&, server::FirmSession& firm,
                    const std::int32_t& Godina, const std::int32_t& MonthFrom,
                    const std::int32_t& MonthTo, const std::string& Holder,
                    const std::int32_t& Choice, data::Bytes& ResStream, std::int64_t& ResSize,
                    std::string& Msg) {
    return SendShopRows(firm, "ReportedCash", ResStream, ResSize, Msg,
                        [&](const ShopAccounts& accounts) {
                            // The layout is taken from the shop's settings and not from the
                            // caller. Unlike the stock, layout 4 is not refused at this point.
                            ReportedCashRequest r;
                            r.Year = Godina;
                            r.MonthFrom = MonthFrom;
                            r.MonthTo = MonthTo;
                            r.Layout = accounts.MagSmetkaVID;
                            r.Holder = core::Trim(Holder);
                            r.Choice = Choice;
                            return ReportedCash(firm.Data(), r);
                        });
}

} // namespace

void RegisterShopStockOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // Four features draw on this one stock dataset, the revaluation among them, so the rights of
    // all four are listed.
    registry.Register<op::BuildShopStock>(
        &BuildShopStockOp, server::RightsOfFeatures({"ReportShopStock", "PrintShopInventoryList",
                                                     "ReportShopStockFull", "RunShopRevaluation"}));
    // No rights are listed here: the operation itself asks for an administrator or the right
    // 2/891/897 and answers with its own message.
    registry.Register<op::GenerateShopRevaluation>(&GenerateShopRevaluationOp);
    registry.Register<op::ReportedCash>(&ReportedCashOp,
                                        server::RightsOfFeatures({"ReportShopAccounts"}));
}

} // namespace shop
