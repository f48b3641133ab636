// Lookups on the registers of posted documents, the VAT periods and the monthly postings.
#include "documents/DocumentRegister.h"

#include <optional>

#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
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

// The first matching head of the register table (year 0 does not count).
std::optional<RegisterRow> FirstInRegister(const std::string& table, int godina, int mesec, int ned,
                                           const std::string& nDoc) {
    // A year or month of 0 matches every row.
    const std::string sql = "SELECT Godina, Mesec, NED, DataSch, SAR1, SAR2 FROM " + table +
                            " WHERE NED = :NED AND NDoc = :NDoc AND (:Godina = 0 OR Godina = "
                            ":Godina) AND (:Mesec = 0 OR Mesec = :Mesec) ORDER BY Godina, Mesec, "
                            "NED, SAR1, SAR2 LIMIT 1";
    const common::SqlValues values{{"NED", data::Value(ned)},
                                   {"NDoc", data::Value(nDoc)},
                                   {"Godina", data::Value(godina)},
                                   {"Mesec", data::Value(mesec)}};
    std::string res;
    if (!common::ServerSqlFields(sql, values, "Godina,Mesec,NED,SAR1,SAR2", res) || res.empty())
        return std::nullopt;
    auto field = [&](int i) { return core::TryStrToInt64(common::Qstr(res, i, U'\0')); };
    const auto g = field(0), m = field(1), n = field(2), s1 = field(3), s2 = field(4);
    if (!g || *g == 0 || !m || !n || !s1 || !s2)
        return std::nullopt;
    RegisterRow r;
    r.Godina = static_cast<int>(*g);
    r.Mesec = static_cast<int>(*m);
    r.NED = static_cast<int>(*n);
    r.Sar1 = *s1;
    r.Sar2 = *s2;
    return r;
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
    auto row = FirstInRegister("DbSysD.SYS_VD_D", Godina, Mesec, NED, NDoc);
    if (!row)
        row = FirstInRegister("DbSysA.SYS_VD_A", Godina, Mesec, NED, NDoc);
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
    common::ServerSqlFields("SELECT PID, PStart, PFinish FROM DDS_PERIOD WHERE PYear = :PYear "
                            "AND PStart <= :Day AND PFinish >= :Day",
                            {{"PYear", data::Value(year)}, {"Day", data::Value(day)}},
                            "PID,PStart,PFinish", res);
    const auto pid = res.empty() ? std::nullopt : core::TryStrToInt(common::Qstr(res, 0, U'\0'));
    if (!pid) {
        PID = kNoPeriod;
        return false;
    }
    PID = *pid;
    return true;
}

bool AskMonthPostingReplacement(int Godina, int Mesec, const std::string& NInf) {
    const common::SqlValues values{{"Godina", data::Value(Godina)},
                                   {"Mesec", data::Value(Mesec)},
                                   {"NInf", NumberOrText(NInf)}};
    std::string res;
    common::ServerSqlFields(std::string("SELECT COUNT(*) AS CNT FROM MESO") + kMonthCondition,
                            values, "CNT", res);
    const std::int64_t count = core::TryStrToInt64(common::Qstr(res, 0, U'\0')).value_or(0);
    return count == 0 ||
           ui::AskYesNo("Открита е информация за м. " + MonthName(Mesec) + " " +
                        std::to_string(Godina) +
                        " г. в масива за месечно осчетоводяване, Сигурни ли сте, че желаете да "
                        "продължите обработката?\r\n(Данните ще бъдат изтрити!!!)") == ui::mrYes;
}

bool CheckAndClearMonthPosting(int Godina, int Mesec, const std::string& NInf, bool Ask) {
    if (Ask && !AskMonthPostingReplacement(Godina, Mesec, NInf))
        return false;
    return common::ConnectedServer().DeleteMonthPosting(Godina, Mesec, NInf);
}

} // namespace documents
