// Lookups on the registers of posted documents, the VAT periods and the monthly postings.
#include "documents/DocumentRegister.h"

#include <optional>
#include <vector>

#include "common/LocalSession.h"
#include "common/LocalTable.h"
#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/TDlgForm.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

constexpr int kNoPeriod = -999;

// Whole numbers travel as numbers, anything else as text.
data::Value NumberOrText(const std::string& text) {
    if (const auto n = core::TryStrToInt64(core::Trim(text)))
        return data::Value(*n);
    return data::Value(text);
}

struct RegisterRow {
    int Godina = 0, Mesec = 0, NED = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
};

std::optional<RegisterRow> FirstInRegister(data::Session& s, const std::string& alias,
                                           const std::string& table, int godina, int mesec, int ned,
                                           const std::string& nDoc) {
    if (!s.TableExists(alias, table))
        return std::nullopt;
    std::string sql = "SELECT Godina, Mesec, NED, DataSch, SAR1, SAR2 FROM " +
                      s.QualifiedName(alias, table) + " WHERE NED = ? AND NDoc = ?";
    std::vector<data::Value> params{data::Value(ned), data::Value(nDoc)};
    if (godina != 0) {
        sql += " AND Godina = ?";
        params.emplace_back(godina);
    }
    if (mesec != 0) {
        sql += " AND Mesec = ?";
        params.emplace_back(mesec);
    }
    sql += " ORDER BY Godina, Mesec, NED, SAR1, SAR2 LIMIT 1";
    auto st = s.Db().Prepare(sql);
    st.Bind(params);
    if (!st.Step() || st.ColumnInt(0) == 0)
        return std::nullopt;
    RegisterRow r;
    r.Godina = static_cast<int>(st.ColumnInt(0));
    r.Mesec = static_cast<int>(st.ColumnInt(1));
    r.NED = static_cast<int>(st.ColumnInt(2));
    r.Sar1 = st.ColumnInt(4);
    r.Sar2 = st.ColumnInt(5);
    return r;
}

// The local table of the firm's data that holds it, or nullopt.
std::optional<common::LocalTable> LocalFirmTable(const std::string& table) {
    data::Session* s = common::LocalSession();
    if (!s)
        return std::nullopt;
    return common::FindLocalTable(*s, "FBDATA", table);
}

const char* const kMonthCondition = " WHERE Godina = :Godina AND Mesec = :Mesec AND NInf = :NInf";

} // namespace

std::string MonthName(int Month) {
    static const char* const names[] = {"Януари",    "Февруари", "Март",    "Април",
                                        "Май",       "Юни",      "Юли",     "Август",
                                        "Септември", "Октомври", "Ноември", "Декември"};
    return Month >= 1 && Month <= 12 ? names[Month - 1] : "";
}

bool FindDocumentInRegister(int& Godina, int& Mesec, int& NED, std::int64_t& Sar1,
                            std::int64_t& Sar2, const std::string& NDoc, std::string& Sar2Text) {
    data::Session* s = common::LocalSession();
    if (!s)
        return false;
    auto row = FirstInRegister(*s, "DbSysD", "SYS_VD_D", Godina, Mesec, NED, NDoc);
    if (!row)
        row = FirstInRegister(*s, "DbSysA", "SYS_VD_A", Godina, Mesec, NED, NDoc);
    if (!row)
        return false;
    Godina = row->Godina;
    Mesec = row->Mesec;
    NED = row->NED;
    Sar1 = row->Sar1;
    Sar2 = row->Sar2;
    Sar2Text = std::to_string(row->Sar2);
    return true;
}

bool FindVatPeriod(int& PID, core::DateTime D) {
    const std::string day = core::ToIsoDate(D);
    const int year = core::DecodeDate(D).year;
    std::string res;
    if (UseServer()) {
        common::ServerSqlFields("SELECT PID, PStart, PFinish FROM DDS_PERIOD WHERE PYear = :PYear "
                                "AND PStart <= :Day AND PFinish >= :Day",
                                {{"PYear", data::Value(year)}, {"Day", data::Value(day)}},
                                "PID,PStart,PFinish", res);
    } else if (const auto t = LocalFirmTable("DDS_PERIOD")) {
        const data::Value v = common::LocalSession()->Db().QueryValue(
            "SELECT PID FROM " + t->Qualified +
                " WHERE PYear = ? AND PStart <= ? AND PFinish >= ? LIMIT 1",
            {data::Value(year), data::Value(day), data::Value(day)});
        if (!v.IsNull())
            res = v.AsString();
    }
    const auto pid = res.empty() ? std::nullopt : core::TryStrToInt(common::Qstr(res, 0, U'\0'));
    if (!pid) {
        PID = kNoPeriod;
        return false;
    }
    PID = *pid;
    return true;
}

bool CheckAndClearMonthPosting(int Godina, int Mesec, const std::string& NInf, bool Ask) {
    const common::SqlValues values{{"Godina", data::Value(Godina)},
                                   {"Mesec", data::Value(Mesec)},
                                   {"NInf", NumberOrText(NInf)}};
    const auto local = UseServer() ? std::nullopt : LocalFirmTable("MESO");
    if (!UseServer() && !local)
        return false;
    if (Ask) {
        std::int64_t count = 0;
        if (UseServer()) {
            std::string res;
            common::ServerSqlFields(std::string("SELECT COUNT(*) AS CNT FROM MESO") +
                                        kMonthCondition,
                                    values, "CNT", res);
            count = core::TryStrToInt64(common::Qstr(res, 0, U'\0')).value_or(0);
        } else {
            count = common::LocalSession()
                        ->Db()
                        .QueryValue("SELECT COUNT(*) FROM " + local->Qualified +
                                        " WHERE Godina = ? AND Mesec = ? AND NInf = ?",
                                    {values[0].second, values[1].second, values[2].second})
                        .AsLargeInt();
        }
        if (count > 0 &&
            ui::AskYesNo("Открита е информация за м. " + MonthName(Mesec) + " " +
                         std::to_string(Godina) +
                         " г. в масива за месечно осчетоводяване, Сигурни ли сте, че желаете да "
                         "продължите обработката?\r\n(Данните ще бъдат изтрити!!!)") != ui::mrYes)
            return false;
    }
    if (UseServer())
        return common::ConnectedServer().DeleteMonthPosting(Godina, Mesec, NInf);
    common::LocalSession()->Db().Execute("DELETE FROM " + local->Qualified +
                                             " WHERE Godina = ? AND Mesec = ? AND NInf = ?",
                                         {values[0].second, values[1].second, values[2].second});
    return true;
}

} // namespace documents
