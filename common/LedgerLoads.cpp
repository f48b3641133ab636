// Posting and journal loaders on both paths, and temporary report table cleaners.
#include "common/LedgerLoads.h"

#include "common/LocalSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {

namespace {

// Looks at the current row, so the caller must have checked Eof first. 29.02.2024 is true,
// 28.02.2024 is false.
bool LeapDay(data::DataSet& ds) {
    const auto p = core::DecodeDate(ds.FieldByName("Data").AsDateTime());
    return p.month == 2 && p.day == 29;
}

} // namespace

// Gathers one document's postings from the A and D tables and hands them over opened, returning
// their count. On the server path a failed query returns 0 and leaves DataSet as it was; on the
// local path a missing session throws.
int LoadDocumentPostings(const std::string& DateText, int Ned, std::int64_t Sar1, std::int64_t Sar2,
                         std::unique_ptr<data::DataSet>& DataSet) {
    const core::DateTime date = core::StrToDate(DateText);
    if (ServerMode) {
        // The same condition serves both halves of the union, so each named parameter is bound
        // once. UNION ALL keeps equal rows from the two tables, and both must have the same number
        // of columns because of SELECT *.
        const std::string one = " WHERE DataSch = :d AND NED = :ned AND SAR1 = :s1 AND SAR2 = :s2";
        std::unique_ptr<data::MemTable> rows;
        if (!ServerSqlTable(
                "SELECT * FROM DbSysA.SYS_VS_A" + one + " UNION ALL SELECT * FROM DbSysD.SYS_VS_D" +
                    one,
                {{"d", core::ToIsoDate(date)}, {"ned", Ned}, {"s1", Sar1}, {"s2", Sar2}}, 1, rows))
            return 0;
        rows->Open();
        DataSet = std::move(rows);
        return DataSet->RecordCount();
    }
    data::Session* db = LocalSession();
    if (!db)
        throw core::Error("Няма локални данни");
    const auto p = core::DecodeDate(date);
    // The local query searches by year and month instead of the full date: 15.03.2024 becomes
    // Godina 2024 and Mesec 3. This path also sorts its rows, which the server query does not.
    const std::string one = " WHERE Godina = :y AND Mesec = :m AND NED = :ned AND SAR1 = :s1 AND "
                            "SAR2 = :s2";
    auto q = std::make_unique<data::Query>(*db);
    q->SetSQL("SELECT * FROM DbSysA.SYS_VS_A" + one + " UNION ALL SELECT * FROM DbSysD.SYS_VS_D" +
              one + " ORDER BY Godina, Mesec, NED, SAR1, SAR2, SARN, NStat");
    q->ParamByName("y") = p.year;
    q->ParamByName("m") = p.month;
    q->ParamByName("ned") = Ned;
    q->ParamByName("s1") = Sar1;
    q->ParamByName("s2") = Sar2;
    q->Open();
    DataSet = std::move(q);
    return DataSet->RecordCount();
}

// Works in server mode only. CDS is replaced after the query has succeeded and the rows are open,
// so on False the caller still holds its former data set.
bool LoadPostingLinesByPeriod(int Ned, std::unique_ptr<data::DataSet>& CDS,
                              const std::string& ExtraWhere, core::DateTime DateFrom,
                              core::DateTime DateTo) {
    if (!ServerMode)
        return false;
    // The brackets keep an OR inside ExtraWhere from loosening the other conditions. BETWEEN
    // includes both end dates, and lines with Storno other than 0 are left out. The ORDER BY below
    // counts result columns by position, so a change in the column order of these tables changes
    // the sorting.
    const std::string one = " WHERE " +
                            (ExtraWhere.empty() ? std::string() : "(" + ExtraWhere + ") AND ") +
                            "Ned = :ned AND DataSch BETWEEN :from AND :to AND Storno = 0";
    std::unique_ptr<data::MemTable> rows;
    if (!ServerSqlTable(
            "SELECT * FROM DbSysA.S_MST_A" + one + " UNION ALL SELECT * FROM DbSysD.S_MST_D" + one +
                " ORDER BY 5, 22 DESC",
            {{"ned", Ned}, {"from", core::ToIsoDate(DateFrom)}, {"to", core::ToIsoDate(DateTo)}}, 1,
            rows))
        return false;
    rows->Open();
    CDS = std::move(rows);
    return true;
}

// Removes from a temporary table the rows whose document, matched by Sar1 and Sar2, is marked
// BelStorno in either document table. Empty names or no local session mean nothing to do, and a
// core::Error ends the work silently.
void DeleteStornoedRows(const std::string& TableName, const std::string& KeyField) {
    if (TableName.empty() || KeyField.empty())
        return;
    try {
        data::Session* db = LocalSession();
        if (!db)
            return;
        const std::string t = db->QualifiedName("Temp", TableName);
        // An identifier cannot be bound as a parameter, so the field name is checked and quoted
        // before it goes into the SQL text.
        data::CheckIdentifier(KeyField);
        const std::string key = data::QuoteIdentifier(KeyField);
        // Rows are deleted by their KeyField value, not by the matched row itself: if two rows
        // share key 7 and one belongs to a stornoed document, both go. KeyField should therefore
        // identify a row.
        for (const char* vd : {"DbSysA.SYS_VD_A", "DbSysD.SYS_VD_D"})
            db->Db().Execute("DELETE FROM " + t + " WHERE " + key + " IN (SELECT T." + key +
                             " FROM " + vd + " VD, " + t +
                             " T WHERE VD.Sar1 = T.Sar1 AND VD.Sar2 = T.Sar2 AND "
                             "VD.BelStorno <> 0)");
    } catch (const core::Error&) {
    }
}

// Rebuilds the temporary table VR from the document rows of one year and a range of months, both
// end months included, and returns how many it holds. A blank Where is refused before the old VR
// is dropped.
int CopyScreenDocumentRowsToTemp(const std::string& Where, int Year, int MonthFrom, int MonthTo) {
    if (core::Trim(Where).empty())
        throw core::Error("Липсва условие за редовете на документите");
    data::Session* db = LocalSession();
    if (!db)
        throw core::Error("Няма локални данни");
    const std::string vr = db->QualifiedName("Temp", "VR");
    db->Db().Execute("DROP TABLE IF EXISTS " + vr);
    // WHERE 0 takes over the columns without rows. A table created from a SELECT gets no keys, so
    // the unique index that follows has to be made separately, and before the inserts.
    db->Db().Execute("CREATE TABLE " + vr + " AS SELECT * FROM DbSysD.SYS_VR_D WHERE 0");
    db->Db().Execute("CREATE UNIQUE INDEX " + db->QualifiedName("Temp", "VR_Key") + " ON " +
                     data::QuoteIdentifier("VR") + " (Godina, Mesec, NED, SAR1, SAR2, SARN)");
    // The order of the tables matters: with the unique index, INSERT OR REPLACE lets a row of
    // SYS_VR_A displace the SYS_VR_D row with the same six key fields. The brackets around Where
    // keep an OR in it within the year and months.
    for (const char* table : {"DbSysD.SYS_VR_D", "DbSysA.SYS_VR_A"})
        db->Db().Execute("INSERT OR REPLACE INTO " + vr + " SELECT * FROM " + table + " WHERE (" +
                             Where + ") AND Godina = ? AND Mesec >= ? AND Mesec <= ?",
                         {Year, MonthFrom, MonthTo});
    return static_cast<int>(db->Db().QueryValue("SELECT COUNT(*) FROM " + vr).AsInteger());
}

// Copies Suma1 of C into Suma2 of A by walking both sets in step. Rows are paired by position and
// their dates are not compared, so both sets must come in the same day order. Rows of A left over
// when C ends keep their Suma2.
bool CopyDailySumsSkippingLeapDay(data::DataSet& A, data::DataSet& C) {
    if (!A.Active())
        A.Open();
    if (!C.Active())
        C.Open();
    A.First();
    C.First();
    while (!A.Eof()) {
        // A 29 February in A moves A alone. With A at 28.02, 29.02, 01.03 of 2024 and C at 28.02,
        // 01.03 of 2023, the first rows pair, 29.02 is passed over, and 01.03 meets 01.03.
        if (LeapDay(A)) {
            A.Next();
            continue;
        }
        // When C stands on 29 February, A keeps its place and only C moves on below, so the same
        // row of A is paired with the next day of C.
        if (!C.Eof() && !LeapDay(C)) {
            A.Edit();
            A.FieldByName("Suma2").SetAsFloat(C.FieldByName("Suma1").AsFloat());
            A.Post();
            A.Next();
        }
        if (C.Eof())
            break;
        C.Next();
    }
    return true;
}

} // namespace common
