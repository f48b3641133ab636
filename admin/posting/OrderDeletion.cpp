// DeleteOrders: each listed customer order deleted with its lines and its posted document in one
// transaction of its own, for administrators and the holders of the orders' reversal right.
#include "admin/posting/OrderDeletion.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/TurnoverRemoval.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"

namespace admin {

namespace {

constexpr int kListedOrders = 3;
constexpr std::size_t kMaxDeletedOrders = 10000;
constexpr int kMaxDeletedNumberChars = 20;

std::string JoinedNumbers(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items)
        out += (out.empty() ? "" : ",") + s;
    return out;
}

// False when there is no such order.
bool DeleteOrder(data::Session& db, const std::string& number) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    auto st = d.Prepare("SELECT NDoc, Sar1, Sar2, Godina, Mesec FROM DBSys.F_Zaiavki WHERE NDoc = "
                        "?1 OR (ltrim(NDoc, '0') = ltrim(?1, '0') AND ltrim(?1, '0') <> '') "
                        "ORDER BY NDoc = ?1 DESC LIMIT 1");
    st.Bind({data::Value(number)});
    if (!st.Step())
        return false;
    const std::string nDoc = st.ColumnText(0);
    const ledger::ArchiveNumbers arh{st.ColumnInt(1), st.ColumnInt(2)};
    const std::int64_t year = st.ColumnInt(3), month = st.ColumnInt(4);
    st.Reset();
    ledger::RemoveDocumentFromTurnovers(db, arh);
    d.Execute("DELETE FROM DBSys.ZaiaveniKol WHERE NDoc = ? AND God = ? AND Mes = ?",
              {nDoc, year, month});
    d.Execute("DELETE FROM DBSys.F_Zaiavki WHERE NDoc = ?", {nDoc});
    tx.Commit();
    return true;
}

bool DeleteOrders(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Mode,
                  const std::string& Numbers, std::string& Missing, std::string& Failed,
                  std::string& Msg) {
    Missing.clear();
    Failed.clear();
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(1, 703, 611)) {
        Msg = "Нямате права за изтриване на заявки!";
        return false;
    }
    if (Mode != kListedOrders) {
        Msg = "Неизвестен режим на изтриване " + std::to_string(Mode);
        return false;
    }
    const std::vector<std::string> numbers = core::Split(Numbers, ',');
    if (numbers.size() > kMaxDeletedOrders) {
        Msg = "Невалиден интервал от номера!";
        return false;
    }
    std::vector<std::string> missing, failed;
    for (const std::string& item : numbers) {
        const std::string number = core::Trim(item);
        if (number.empty())
            continue;
        if (core::Length(number) > kMaxDeletedNumberChars) {
            missing.push_back(number);
            continue;
        }
        try {
            const auto writer = firm.TakeWriter(true);
            if (!DeleteOrder(writer->Data(), number)) {
                missing.push_back(number);
                continue;
            }
            writer->Commit();
            firm.LogEvent("DeleteOrders", number);
        } catch (const core::Error& e) {
            firm.LogEvent("DeleteOrders", number + " " + e.what());
            failed.push_back(number);
        }
    }
    Missing = JoinedNumbers(missing);
    Failed = JoinedNumbers(failed);
    return true;
}

} // namespace

void RegisterOrderDeletion(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::DeleteOrders>(&DeleteOrders);
}

} // namespace admin
