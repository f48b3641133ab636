// Journal lines of a cash account as posted cash orders leave them (document kind, number,
// operation and line texts, correspondent path, reversal mark), written straight into a firm's
// daily or archive array, and the turnovers of an account path.
#pragma once
#include <cstdint>
#include <string>

#include "platform/data/Database.h"

namespace testkit {

struct CashLine {
    std::string Account = "501";
    std::string An1 = {}, An2 = {}, An3 = {};
    std::string Day = {}; // ISO date: accounting and document date
    double Debit = 0, Credit = 0;
    int KWidDoc = 24;
    std::string NDoc = {};
    std::string StopOp = {}, TextSt = {};
    std::string KorSm = {}, KorAn1 = {};
    int BelStorno = 0; // 1 reversed, 9 a reversal
    bool Archive = false;
    double QtyDebit = 0, QtyCredit = 0;
};

inline void AddCashLine(data::Database& db, const CashLine& l) {
    static std::int64_t no = 0;
    ++no;
    const std::string table = l.Archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
    const int year = std::stoi(l.Day.substr(0, 4));
    const int month = std::stoi(l.Day.substr(5, 2));
    db.Execute("INSERT INTO " + table +
                   " (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, NDoc, KWidDoc, SAR1, SAR2,"
                   " SARN, NStat, DataSch, DataDoc, StopOp, TextSt, SumDt, SumKt, KolDt, KolKt,"
                   " BelStorno, KorSm, KorAn1) VALUES (?, ?, ?, ?, ?, ?, ?, 7073, ?, ?, ?, ?, 1, 1,"
                   " ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {l.Account,   l.An1,       l.An2,     l.An3,   year,     month,
                no,          l.NDoc,      l.KWidDoc, no,      no,       l.Day,
                l.Day,       l.StopOp,    l.TextSt,  l.Debit, l.Credit, l.QtyDebit,
                l.QtyCredit, l.BelStorno, l.KorSm,   l.KorAn1});
}

// A turnover of the path in the archive array's values: the year's opening (month 0) or a
// month's debit and credit, added to what the row holds.
inline void AddTurnover(data::Database& db, int year, const std::string& account,
                        const std::string& an1, const std::string& an2, int month, double debit,
                        double credit) {
    const std::string dt = month == 0 ? "DtNach" : "DtM" + std::to_string(month);
    const std::string kt = month == 0 ? "KtNach" : "KtM" + std::to_string(month);
    db.Execute(
        "INSERT OR IGNORE INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2) VALUES (?, ?, ?, ?)",
        {year, account, an1, an2});
    db.Execute("UPDATE DbSysA.S_AMS_A SET " + dt + " = " + dt + " + ?, " + kt + " = " + kt +
                   " + ? WHERE Godina = ? AND Smetka = ? AND An1 = ? AND An2 = ? AND An3 = '' AND "
                   "BelS = 0",
               {debit, credit, year, account, an1, an2});
}

} // namespace testkit
