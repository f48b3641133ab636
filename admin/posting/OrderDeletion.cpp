// DeleteOrders: customer orders deleted with their lines and their posted documents. Mode 0 all
// orders (the counter back to 0), mode 1 the orders up to a year and month (Numbers "year,month"),
// both in one transaction; mode 3 each listed order in a transaction of its own. Administrators
// and the holders of the mode's right (2/810/602, 2/810/610, 1/703/611).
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

constexpr int kAllOrders = 0;
constexpr int kOrdersUpToMonth = 1;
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

// The orders of the condition (none: every order), their documents off the turnovers.
void DeleteOrdersWhere(data::Database& d, data::Session& db, const std::string& where,
                       const std::vector<data::Value>& values) {
    std::vector<ledger::ArchiveNumbers> documents;
    {
        auto st = d.Prepare("SELECT Sar1, Sar2 FROM DBSys.F_Zaiavki" + where);
        st.Bind(values);
        while (st.Step())
            documents.push_back({st.ColumnInt(0), st.ColumnInt(1)});
    }
    for (const ledger::ArchiveNumbers& arh : documents)
        if (arh.Sar1 != 0 || arh.Sar2 != 0)
            ledger::RemoveDocumentFromTurnovers(db, arh);
    d.Execute("DELETE FROM DBSys.F_Zaiavki" + where, values);
}

void DeleteAllOrders(data::Session& db) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    DeleteOrdersWhere(d, db, "", {});
    d.Execute("DELETE FROM DBSys.ZaiaveniKol");
    d.Execute("UPDATE DBSys.Num_Zaiavki SET NUMFakt = 0");
    tx.Commit();
}

// "year,month" as two whole numbers; false for anything else.
bool ParseYearMonth(const std::string& text, std::int64_t& year, std::int64_t& month) {
    const std::vector<std::string> parts = core::Split(text, ',');
    if (parts.size() != 2)
        return false;
    const auto whole = [](const std::string& s, std::int64_t& out) {
        const std::string t = core::Trim(s);
        if (t.empty() || t.size() > 4 || t.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out = std::stoll(t);
        return true;
    };
    return whole(parts[0], year) && whole(parts[1], month) && month >= 1 && month <= 12;
}

void DeleteOrdersUpTo(data::Session& db, std::int64_t year, std::int64_t month) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const std::vector<data::Value> values{data::Value(year), data::Value(month)};
    d.Execute("DELETE FROM DBSys.ZaiaveniKol WHERE God < ?1 OR (God = ?1 AND Mes <= ?2)", values);
    DeleteOrdersWhere(d, db, " WHERE Godina < ?1 OR (Godina = ?1 AND Mesec <= ?2)", values);
    tx.Commit();
}

bool HasModeRight(server::FirmSession& firm, std::int32_t mode) {
    if (firm.IsAdmin())
        return true;
    switch (mode) {
    case kAllOrders:
        return firm.HasRight(2, 810, 602);
    case kOrdersUpToMonth:
        return firm.HasRight(2, 810, 610);
    case kListedOrders:
        return firm.HasRight(1, 703, 611);
    default:
        return false;
    }
}

// Modes 0 and 1: everything in one transaction; false with the refusal in Msg.
bool DeleteOrderRange(server::FirmSession& firm, std::int32_t mode, const std::string& numbers,
                      std::string& Msg) {
    std::int64_t year = 0, month = 0;
    if (mode == kOrdersUpToMonth && !ParseYearMonth(numbers, year, month)) {
        Msg = "Невалидна година или месец: " + numbers;
        return false;
    }
    try {
        const auto writer = firm.TakeWriter(true);
        if (mode == kAllOrders)
            DeleteAllOrders(writer->Data());
        else
            DeleteOrdersUpTo(writer->Data(), year, month);
        writer->Commit();
    } catch (const core::Error& e) {
        firm.LogEvent("DeleteOrders", e.what());
        Msg = "Грешка при изтриването на заявките!";
        return false;
    }
    firm.LogEvent("DeleteOrders", std::to_string(mode) + " " + numbers);
    Msg = "Обработката завърши успешно!";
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
    if (Mode != kAllOrders && Mode != kOrdersUpToMonth && Mode != kListedOrders) {
        Msg = "Неизвестен режим на изтриване " + std::to_string(Mode);
        return false;
    }
    if (!HasModeRight(firm, Mode)) {
        Msg = "Нямате права за изтриване на заявки!";
        return false;
    }
    if (Mode != kListedOrders)
        return DeleteOrderRange(firm, Mode, Numbers, Msg);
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
