// The display statement of each level, written for the local SQL over the level's rows.
#include "analysis/accounts/posting/TurnoverLevelDisplay.h"

#include "platform/core/Error.h"

namespace analysis {

namespace {

using Params = std::vector<std::pair<std::string, data::Value>>;

std::string N(int i) {
    return std::to_string(i);
}

// ",An<i>,ImeAn<i>" for each chosen level.
std::string AnalyticColumns(const std::vector<int>& levels) {
    std::string out;
    for (int i : levels)
        out += ", An" + N(i) + ", ImeAn" + N(i);
    return out;
}

std::string KorAnColumns() {
    std::string out;
    for (int i = 1; i <= 5; ++i)
        out += ", KorAn" + N(i);
    return out;
}

void AddNedFilter(const TurnoverSelection& s, std::string& where, Params& params) {
    if (s.NedList.empty())
        return;
    std::string list;
    for (std::size_t i = 0; i < s.NedList.size(); ++i) {
        const std::string name = "Ned" + N(static_cast<int>(i));
        list += (i ? ", :" : ":") + name;
        params.emplace_back(name, data::Value(s.NedList[i]));
    }
    where += s.NedOut ? " AND NOT (NED IN (" + list + "))" : " AND NED IN (" + list + ")";
}

bool HasPattern(const TurnoverSelection& s) {
    return !s.Pattern.empty();
}

// Levels 1, 20 and 21 over the account list.
LevelDisplaySql AccountList(const TurnoverSelection& s) {
    LevelDisplaySql d;
    const bool users = !s.Users.empty();
    std::string key, name, join;
    if (s.Level == 1) {
        key = "obr.Smetka AS Smetka, Ms.Ms_Text AS Ms_Text";
        join = " LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka";
    } else if (s.Level == 20) {
        key = "obr.Sklad AS razdel, MIN(Gr.AGroup_Text) AS ImeRaz";
        join = " LEFT JOIN AGroup Gr ON Gr.AGroup_Id = obr.Sklad";
    } else {
        key = "obr.Id AS gr, MIN(Gr.AGroup_Text) AS ImeGr";
        join = " LEFT JOIN AGroup Gr ON Gr.AGroup_Id = obr.Id";
    }
    const bool grouped = s.Level != 1;
    const auto col = [grouped](const char* f) {
        return grouped ? std::string(", ROUND(SUM(obr.") + f + "), {A}) AS " + f
                       : std::string(", obr.") + f + " AS " + f;
    };
    std::string sql = "SELECT " + key;
    if (users)
        sql += col("DV_DT_St") + col("DV_KT_St");
    else
        for (const char* f :
             {"NP_DT_St", "NP_KT_St", "DV_DT_St", "DV_KT_St", "KP_DT_St", "KP_KT_St"})
            sql += col(f);
    sql += " FROM obr" + join;
    std::string where;
    if (users)
        where = " WHERE (obr.DV_DT_St <> 0) AND (obr.DV_KT_St <> 0)";
    // Level 20 lists every section; 1 and 21 keep to the chosen section or group.
    if (HasPattern(s) && s.Level != 20) {
        where += (where.empty() ? " WHERE " : " AND ") + std::string("(obr.Smetka LIKE :SelSm)");
        d.Params.emplace_back("SelSm", data::Value(s.Pattern));
    }
    sql += where;
    if (s.Level == 1)
        sql += " ORDER BY obr.Smetka";
    else if (s.Level == 20)
        sql += " GROUP BY obr.Sklad ORDER BY obr.Sklad";
    else
        sql += " GROUP BY obr.Id ORDER BY obr.Id";
    d.Sql = sql;
    return d;
}

// Level 2 (by dates) and 14 (by months).
LevelDisplaySql ByPeriod(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    const bool balances = (s.Flag & (kFlagLedger | kFlagChrono)) == 0 && !s.TurnoversOnly;
    const bool months = s.Level == 14;
    const bool qty = months ? s.Quantities : s.Quantities && s.Flag > 1;
    const std::string key = months ? ", Godina, Mesec" : ", DataSch";
    std::string sql = "SELECT Smetka, Ms.Ms_Text AS Ms_Text";
    if (s.Flag & kFlagAnalytic)
        sql += AnalyticColumns(an);
    sql += key;
    const int side = months ? 0 : s.VidSm;
    if (balances && side == 1) {
        sql += ", ROUND(SUM(NSumDt - NSumKt), {A}) AS DtNach, ROUND(SUM(SumDt), {A}) "
               "AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt, "
               "ROUND(SUM(KSumDt - KSumKt), {A}) AS DtEnd";
        if (qty)
            sql += ", ROUND(SUM(NKolDt - NKolKt), {Q}) AS KolDtNach, ROUND(SUM(KolDt), "
                   "{Q}) AS KolDt, ROUND(SUM(KolKt), {Q}) AS KolKt, "
                   "ROUND(SUM(KKolDt - KKolKt), {Q}) AS KolDtEnd";
    } else if (balances && side == 2) {
        sql += ", ROUND(SUM(NSumKt - NSumDt), {A}) AS KtNach, ROUND(SUM(SumDt), {A}) "
               "AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt, "
               "ROUND(SUM(KSumKt - KSumDt), {A}) AS KtEnd";
        if (qty)
            sql += ", ROUND(SUM(NKolKt - NKolDt), {Q}) AS KolKtNach, ROUND(SUM(KolDt), "
                   "{Q}) AS KolDt, ROUND(SUM(KolKt), {Q}) AS KolKt, "
                   "ROUND(SUM(KKolKt - KKolDt), {Q}) AS KolKtEnd";
    } else if (balances) {
        sql += ", ROUND(SUM(NSumDt), {A}) AS DtNach, ROUND(SUM(NSumKt), {A}) AS KtNach, "
               "ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt"
               ", ROUND(SUM(KSumDt), {A}) AS DtEnd, ROUND(SUM(KSumKt), {A}) AS KtEnd";
        if (qty)
            sql += ", ROUND(SUM(NKolDt), {Q}) AS KolDtNach, ROUND(SUM(NKolKt), {Q}) AS "
                   "KolKtNach, ROUND(SUM(KolDt), {Q}) AS KolDt, "
                   "ROUND(SUM(KolKt), {Q}) AS KolKt, ROUND(SUM(KKolDt), {Q}) AS KolDtEnd, "
                   "ROUND(SUM(KKolKt), {Q}) AS KolKtEnd";
    } else {
        sql += ", ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt";
        if (qty)
            sql += ", ROUND(SUM(KolDt), {Q}) AS KolDt, ROUND(SUM(KolKt), {Q}) AS KolKt";
    }
    if (s.Flag & kFlagLedger)
        sql += ", KorSm";
    if (s.Flag & kFlagChrono)
        sql += KorAnColumns();
    sql += " FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka WHERE NOT (" +
           std::string(months ? "Mesec" : "DataSch") + " IS NULL) GROUP BY " +
           (months ? "Godina, Mesec" : "DataSch") + ", Smetka, Ms.Ms_Text";
    if (s.Flag & kFlagLedger)
        sql += ", KorSm";
    if (s.Flag & kFlagAnalytic)
        sql += AnalyticColumns(an);
    if (s.Flag & kFlagChrono)
        sql += KorAnColumns();
    sql += " ORDER BY " + std::string(months ? "Godina, Mesec" : "DataSch") + ", Smetka";
    d.Sql = sql;
    return d;
}

// The optional columns of levels 3 and 5 and their grouping.
std::string DocumentExtras(const TurnoverSelection& s, int* colStorno) {
    std::string out;
    if (s.Quantities) {
        out += ", ROUND(SUM(KolDt), {Q}) AS KolDt, ROUND(SUM(KolKt), {Q}) AS KolKt";
        if (colStorno)
            *colStorno += 2;
    }
    if (s.Flag & kFlagMonths) {
        out += ", Godina, Mesec";
        if (colStorno)
            *colStorno += 2;
    }
    if (s.Flag & kFlagLedger) {
        out += ", KorSm";
        if (colStorno)
            *colStorno += 1;
    }
    if (s.Flag & kFlagChrono) {
        out += KorAnColumns();
        if (colStorno)
            *colStorno += 5;
    }
    return out;
}

std::string DocumentGrouping(const TurnoverSelection& s, const std::vector<int>& an) {
    std::string out;
    if (s.Flag & kFlagDates)
        out += ", DataSch";
    if (s.Flag & kFlagMonths)
        out += ", Godina, Mesec";
    if (s.Flag & kFlagLedger)
        out += ", KorSm";
    if (s.Flag & kFlagAnalytic)
        out += AnalyticColumns(an);
    if (s.Flag & kFlagChrono)
        out += KorAnColumns();
    return out;
}

LevelDisplaySql Documents(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    d.ColStorno = 10;
    std::string sql = "SELECT Smetka, Ms.Ms_Text AS Ms_Text";
    if (s.Flag & kFlagAnalytic) {
        sql += AnalyticColumns(an);
        d.ColStorno += 2 * static_cast<int>(an.size());
    }
    sql += ", DataSch, NED, NDoc, Sar1, Sar2, ROUND(SUM(SumDt), {A}) AS SumDt, "
           "ROUND(SUM(SumKt), {A}) AS SumKt";
    sql += DocumentExtras(s, &d.ColStorno);
    sql += ", BelStorno FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka WHERE NOT (Smetka IS NULL)";
    if (s.HideStorno)
        sql += " AND (BelStorno = 0)";
    AddNedFilter(s, sql, d.Params);
    sql += " GROUP BY Smetka, Ms.Ms_Text, DataSch, Sar1, Sar2, NED, NDoc, BelStorno" +
           DocumentGrouping(s, an) + " ORDER BY DataSch, Sar1, Sar2";
    d.Sql = sql;
    return d;
}

LevelDisplaySql DocumentTypes(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    std::string sql =
        "SELECT NED, ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt" +
        DocumentExtras(s, nullptr) + " FROM obr WHERE NOT (Smetka IS NULL)";
    if (s.HideStorno)
        sql += " AND (BelStorno = 0)";
    AddNedFilter(s, sql, d.Params);
    sql += " GROUP BY NED" + DocumentGrouping(s, an) + " ORDER BY NED";
    d.Sql = sql;
    return d;
}

LevelDisplaySql Entries() {
    LevelDisplaySql d;
    d.Sql = "SELECT NED, Sar1, Sar2, SarN, DtSm, Ms.Ms_Text AS Ms_Text, DtAn1, DtAn2, DtAn3, "
            "DtAn4, DtAn5, SumDt, KolDt, KtSm, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, "
            "Godina AS NevGodina, Mesec AS NevMesec FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.DtSm "
            "ORDER BY Sar1, Sar2, SarN";
    return d;
}

LevelDisplaySql Ledger(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    const bool patterns = !s.Pattern.empty() && s.KorSm.find('%') != std::string::npos;
    const bool groups = (s.Flag & kFlagGroups) != 0 && !patterns;
    std::string sql =
        groups ? "SELECT Gr, MIN(ImeGr) AS Ime_Gr" : "SELECT Smetka, Ms.Ms_Text AS Ms_Text";
    if (s.Flag & kFlagAnalytic)
        sql += AnalyticColumns(an);
    sql += groups ? ", KorGr, MIN(ImeKorGr) AS ImeKorGr" : ", KorSm, MIN(ImeKorSm) AS ImeKorSm";
    if (s.Flag & kFlagChrono)
        sql += KorAnColumns();
    sql += ", MIN(NachDt) AS NevDtNach, MIN(NachKt) AS NevKtNach, ROUND(SUM(SumDt), {A}) AS "
           "SumDt, ROUND(SUM(SumKt), {A}) AS SumKt"
           ", MIN(EndDt) AS NevDtEnd, MIN(EndKt) AS NevKtEnd, MIN(ObDt) AS NevObDt, "
           "MIN(ObKt) AS NevObKt";
    if (s.Flag & kFlagDates)
        sql += ", DataSch";
    if (patterns) {
        sql += " FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka WHERE NOT (Smetka IS NULL) AND "
               "(Smetka LIKE :SelSm) AND (KorSm LIKE :KorSm) GROUP BY Smetka, KorSm, Ms.Ms_Text";
        d.Params.emplace_back("SelSm", data::Value(s.Pattern));
        d.Params.emplace_back("KorSm", data::Value(s.KorSm));
    } else if (groups) {
        sql += " FROM obr WHERE NOT (Smetka IS NULL) GROUP BY Gr, KorGr";
    } else {
        sql += " FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka WHERE NOT (Smetka IS NULL) GROUP "
               "BY Smetka, KorSm, Ms.Ms_Text";
    }
    if (s.Flag & kFlagDates)
        sql += ", DataSch";
    if (s.Flag & kFlagAnalytic)
        sql += AnalyticColumns(an);
    if (s.Flag & kFlagChrono)
        sql += KorAnColumns();
    d.Sql = sql;
    return d;
}

LevelDisplaySql Chrono(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    std::string sql = "SELECT Smetka, Ms.Ms_Text AS Ms_Text";
    if (s.Flag & kFlagAnalytic)
        sql += AnalyticColumns(an);
    sql += ", KorSm" + KorAnColumns() + ", SumDt, SumKt";
    if (s.Quantities)
        sql += ", KolDt, KolKt";
    if (s.Flag & kFlagDates)
        sql += ", DataSch";
    sql += " FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka WHERE NOT (Smetka IS NULL)";
    d.Sql = sql;
    return d;
}

std::string AnalyticSums(int side, bool qty, bool oneAccount) {
    if (side == 1)
        return qty ? ", ROUND(SUM(DtNachK - KtNachK), {Q}) AS DtNachK, ROUND(SUM(DtNach - "
                     "KtNach), {A}) AS DtNach, "
                     "ROUND(SUM(KolDt), {Q}) AS SumDtK, ROUND(SUM(SumDt), {A}) AS SumDt, "
                     "ROUND(SUM(KolKt), {Q}) AS SumKtK, ROUND(SUM(SumKt), {A}) AS SumKt"
                     ", ROUND(SUM(DtEndK - KtEndK), {Q}) AS DtEndK, ROUND(SUM(DtEnd - KtEnd), "
                     "{A}) AS DtEnd"
                   : ", ROUND(SUM(DtNach - KtNach), {A}) AS DtNach, ROUND(SUM(SumDt), "
                     "{A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt, "
                     "ROUND(SUM(DtEnd - KtEnd), {A}) AS DtEnd";
    if (side == 2)
        return qty ? ", ROUND(SUM(KtNachK - DtNachK), {Q}) AS KtNachK, ROUND(SUM(KtNach - "
                     "DtNach), {A}) AS KtNach, "
                     "ROUND(SUM(KolDt), {Q}) AS SumDtK, ROUND(SUM(SumDt), {A}) AS SumDt, "
                     "ROUND(SUM(KolKt), {Q}) AS SumKtK, ROUND(SUM(SumKt), {A}) AS SumKt"
                     ", ROUND(SUM(KtEndK - DtEndK), {Q}) AS KtEndK, ROUND(SUM(KtEnd - DtEnd), "
                     "{A}) AS KtEnd"
                   : ", ROUND(SUM(KtNach - DtNach), {A}) AS KtNach, ROUND(SUM(SumDt), "
                     "{A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt, "
                     "ROUND(SUM(KtEnd - DtEnd), {A}) AS KtEnd";
    (void)oneAccount;
    return qty ? ", ROUND(SUM(DtNachK), {Q}) AS DtNachK, ROUND(SUM(DtNach), {A}) AS "
                 "DtNach, ROUND(SUM(KtNachK), {Q}) AS KtNachK, "
                 "ROUND(SUM(KtNach), {A}) AS KtNach, ROUND(SUM(KolDt), {Q}) AS SumDtK, "
                 "ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(KolKt), {Q}) AS SumKtK"
                 ", ROUND(SUM(SumKt), {A}) AS SumKt, ROUND(SUM(DtEndK), {Q}) AS DtEndK, "
                 "ROUND(SUM(DtEnd), {A}) AS DtEnd, "
                 "ROUND(SUM(KtEndK), {Q}) AS KtEndK, ROUND(SUM(KtEnd), {A}) AS KtEnd"
               : ", ROUND(SUM(DtNach), {A}) AS DtNach, ROUND(SUM(KtNach), {A}) AS "
                 "KtNach, ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS "
                 "SumKt"
                 ", ROUND(SUM(DtEnd), {A}) AS DtEnd, ROUND(SUM(KtEnd), {A}) AS KtEnd";
}

LevelDisplaySql Analytic(const TurnoverSelection& s, const std::vector<int>& an) {
    if (an.empty())
        throw core::Error("Не е избрано аналитично ниво");
    LevelDisplaySql d;
    const bool several = s.Accounts.size() > 1;
    std::string sql = several ? "SELECT " : "SELECT Smetka, Ms.Ms_Text AS Ms_Text, ";
    std::string order;
    for (std::size_t k = 0; k < an.size(); ++k) {
        const std::string i = N(an[k]);
        sql += (k ? ", " : "") + std::string("MIN(OAn") + i + ") AS An" + i + ", An" + i +
               " AS NevRAn" + i + ", ImeAn" + i;
        // By the stored code: the shown An is the code right-aligned.
        order += (k ? ", obr.An" : "obr.An") + i;
    }
    if (!s.TurnoversOnly)
        sql += AnalyticSums(s.VidSm, s.Quantities, !several);
    else if (s.Quantities)
        sql += ", ROUND(SUM(KolDt), {Q}) AS SumDtK, ROUND(SUM(SumDt), {A}) AS SumDt, "
               "ROUND(SUM(KolKt), {Q}) AS SumKtK, ROUND(SUM(SumKt), {A}) AS SumKt";
    else
        sql += ", ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt";
    if (s.Flag & kFlagDates)
        sql += ", DataSch";
    sql += several ? " FROM obr WHERE NOT (Smetka IS NULL)"
                   : " FROM obr LEFT JOIN Ms ON Ms.Ms_Id = obr.Smetka WHERE NOT (Smetka IS NULL)";
    sql += several ? " GROUP BY " : " GROUP BY Smetka, Ms.Ms_Text, ";
    for (std::size_t k = 0; k < an.size(); ++k)
        sql += (k ? ", obr.An" : "obr.An") + N(an[k]) + ", obr.ImeAn" + N(an[k]);
    if (s.Flag & kFlagDates)
        sql += ", DataSch";
    sql += " ORDER BY " + order;
    d.Sql = sql;
    return d;
}

LevelDisplaySql AnalyticSheet(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    std::string sql = "SELECT Smetka, Ms.Ms_Text AS Ms_Text";
    std::string group = " GROUP BY Smetka, Ms.Ms_Text";
    for (int i : an) {
        sql += ", An" + N(i) + ", MIN(OAn" + N(i) + ") AS NevRAn" + N(i) + ", ImeAn" + N(i);
        group += ", An" + N(i) + ", ImeAn" + N(i);
    }
    sql += ", ROUND(SUM(DtNach), {A}) AS DtNach, ROUND(SUM(KtNach), {A}) AS KtNach, "
           "ROUND(SUM(SumDt), {A}) AS SumDt, ROUND(SUM(SumKt), {A}) AS SumKt"
           ", ROUND(SUM(DtEnd), {A}) AS DtEnd, ROUND(SUM(KtEnd), {A}) AS KtEnd FROM "
           "obr LEFT JOIN Ms ON Ms.Ms_Id = "
           "obr.Smetka WHERE NOT (Smetka IS NULL)" +
           group + " ORDER BY Smetka";
    (void)s;
    d.Sql = sql;
    return d;
}

// The levels of the issued materials: 15 by material and warehouse, 16 by warehouse, 17 by
// material group, 18 by group and subgroup (groups with nothing issued left out), 50 by expense
// code and material; the materials and warehouses named from "Mat" and "Skld".
LevelDisplaySql IssuedMaterials(const TurnoverSelection& s, const std::vector<int>& an) {
    LevelDisplaySql d;
    std::string lead, group;
    if ((s.Flag & kFlagAnalytic) && s.Level != 50)
        for (int i : an) {
            lead += "An" + N(i) + ", ImeAn" + N(i) + ", ";
            group += ", An" + N(i) + ", ImeAn" + N(i);
        }
    const std::string sums = "ROUND(SUM(KolDt), {Q}) AS RKol, ROUND(SUM(SumDt), {A}) AS Suma";
    std::string sql = "SELECT " + lead;
    switch (s.Level) {
    case 15:
        sql += "IdMat AS ID_Mat, MIN(Mat.Text_Text) AS ImeMat, IdSkl AS ID_Sklad, "
               "MIN(Skld.Text_Text) AS ImeSklad, " +
               sums +
               " FROM obr LEFT JOIN Skld ON Skld.Id = obr.IdSkl LEFT JOIN Mat ON Mat.Id = "
               "obr.IdMat GROUP BY IdMat, IdSkl" +
               group + " ORDER BY IdMat, IdSkl";
        break;
    case 16:
        sql += "IdSkl AS ID_Sklad, MIN(Skld.Text_Text) AS ImeSklad, " + sums +
               " FROM obr LEFT JOIN Skld ON Skld.Id = obr.IdSkl GROUP BY IdSkl" + group +
               " ORDER BY IdSkl";
        break;
    case 17:
        sql += "IdGr AS Gr, MIN(ImeGr) AS Ime_Gr, " + sums +
               " FROM obr WHERE (KolDt <> 0) OR (SumDt <> 0) GROUP BY IdGr" + group +
               " ORDER BY IdGr";
        break;
    case 18:
        sql += "IdGr AS Gr, MIN(ImeGr) AS Ime_Gr, IdGrCh AS GrCh, MIN(ImeGrCh) AS Ime_GrCh, " +
               sums + " FROM obr WHERE (KolDt <> 0) OR (SumDt <> 0) GROUP BY IdGr, IdGrCh" + group +
               " ORDER BY IdGr, IdGrCh";
        break;
    default:
        sql = "SELECT An1, MIN(ImeAn1) AS ImeAn1, IdMat AS ID_Mat, MIN(Mat.Text_Text) AS ImeMat, " +
              sums +
              " FROM obr LEFT JOIN Mat ON Mat.Id = obr.IdMat WHERE IdMat <> '' GROUP BY An1, "
              "IdMat ORDER BY An1, IdMat";
        break;
    }
    d.Sql = sql;
    return d;
}

} // namespace

std::vector<int> ChosenAnalyticLevels(int level, int anNivo) {
    std::vector<int> out;
    for (int i = 1; i <= 5; ++i)
        if (level == 13 ? i <= anNivo : (anNivo & (1 << (i - 1))) != 0)
            out.push_back(i);
    return out;
}

namespace {

LevelDisplaySql LevelDisplay(const TurnoverSelection& s) {
    const std::vector<int> an = ChosenAnalyticLevels(s.Level, s.AnNivo);
    switch (s.Level) {
    case 1:
    case 20:
    case 21:
        return AccountList(s);
    case 2:
    case 14:
        return ByPeriod(s, an);
    case 3:
        return Documents(s, an);
    case 5:
        return DocumentTypes(s, an);
    case 4:
        return Entries();
    case 10:
        return Ledger(s, an);
    case 11:
        return Chrono(s, an);
    case 12:
        return Analytic(s, an);
    case 13:
        return AnalyticSheet(s, an);
    case 15:
    case 16:
    case 17:
    case 18:
    case 50:
        return IssuedMaterials(s, an);
    default:
        throw core::Error("Непознато ниво на справката: " + N(s.Level));
    }
}

} // namespace

// Sums rounded to the firm's decimals ("{A}" amounts, "{Q}" quantities), so that no float noise
// of adding many rows is shown.
LevelDisplaySql ComposeLevelDisplay(const TurnoverSelection& s) {
    LevelDisplaySql d = LevelDisplay(s);
    for (const auto& [mark, digits] :
         {std::pair<std::string, int>{"{A}", s.AmountDecimals}, {"{Q}", s.QuantityDecimals}})
        for (std::size_t at = d.Sql.find(mark); at != std::string::npos; at = d.Sql.find(mark, at))
            d.Sql.replace(at, mark.size(), N(digits));
    return d;
}

} // namespace analysis
