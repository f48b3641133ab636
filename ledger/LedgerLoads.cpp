// Posting and journal loaders through the server, and temporary report table cleaners.
#include "ledger/LedgerLoads.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace ledger {

using namespace common;

namespace {

// Reads postings, journal lines and document rows of the firm through server SQL, joining the
// archive and daily arrays, and maintains work tables in the workstation's Temp session. The
// loaders hand their rows to the caller as an opened in-memory set. The Temp functions fetch from
// the server first and then write locally inside transactions. The leap day test serves the last
// function, which pairs two sets of daily sums.
bool LeapDay(data::DataSet& ds) {
    const auto p = core::DecodeDate(ds.FieldByName("Data").AsDateTime());
    return p.month == 2 && p.day == 29;
}

} // namespace

// Only the year and month of DateText narrow the search, not its day. A result of 0 can mean a
// refused call, which leaves DataSet as it was, or an opened set without rows.
int LoadDocumentPostings(const std::string& DateText, int Ned, std::int64_t Sar1, std::int64_t Sar2,
                         std::unique_ptr<data::DataSet>& DataSet) {
    const auto p = core::DecodeDate(core::StrToDate(DateText));
    // The same condition goes into both halves of the union, and the named parameters serve both;
    // the ORDER BY after the second half sorts the joined result.
    const std::string one = " WHERE Godina = :y AND Mesec = :m AND NED = :ned AND SAR1 = :s1 AND "
                            "SAR2 = :s2";
    std::unique_ptr<data::MemTable> rows;
    if (!ServerSqlTable(
            "SELECT * FROM DbSysA.SYS_VS_A" + one + " UNION ALL SELECT * FROM DbSysD.SYS_VS_D" +
                one + " ORDER BY Godina, Mesec, NED, SAR1, SAR2, SARN, NStat",
            {{"y", p.year}, {"m", p.month}, {"ned", Ned}, {"s1", Sar1}, {"s2", Sar2}}, 1, rows))
        return 0;
    rows->Open();
    DataSet = std::move(rows);
    return DataSet->RecordCount();
}

// True says that the query ran, even when it found no rows; on False the caller's CDS is
// untouched.
bool LoadPostingLinesByPeriod(int Ned, std::unique_ptr<data::DataSet>& CDS,
                              const std::string& ExtraWhere, core::DateTime DateFrom,
                              core::DateTime DateTo) {
    // The brackets keep an OR inside ExtraWhere from escaping the type, date and Storno conditions
    // that follow.
    const std::string one = " WHERE " +
                            (ExtraWhere.empty() ? std::string() : "(" + ExtraWhere + ") AND ") +
                            "Ned = :ned AND DataSch BETWEEN :from AND :to AND Storno = 0";
    std::unique_ptr<data::MemTable> rows;
    // The sort goes by column position, the 5th and then the 22nd descending, so it depends on the
    // column order of S_MST.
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

void DeleteStornoedRows(data::Session& Temp, const std::string& TableName,
                        const std::string& KeyField) {
    if (TableName.empty() || KeyField.empty())
        return;
    try {
        const std::string t = Temp.QualifiedName("Temp", TableName);
        // Identifiers cannot be bound as parameters, so the key name is checked and quoted before
        // it is joined into the SQL.
        data::CheckIdentifier(KeyField);
        const std::string key = data::QuoteIdentifier(KeyField);
        // The reversed documents of both arrays come from the firm; the work table is ours.
        std::unique_ptr<data::MemTable> reversed;
        if (!ServerSqlTable("SELECT Sar1, Sar2 FROM DbSysA.SYS_VD_A WHERE BelStorno <> 0 "
                            "UNION SELECT Sar1, Sar2 FROM DbSysD.SYS_VD_D WHERE BelStorno <> 0",
                            {}, 1, reversed))
            return;
        reversed->Open();
        data::Transaction tr(Temp.Db());
        // The subselect finds the keys of the reversed document and the outer DELETE removes every
        // row with such a key, including rows whose own Sar1 and Sar2 differ.
        for (reversed->First(); !reversed->Eof(); reversed->Next())
            Temp.Db().Execute("DELETE FROM " + t + " WHERE " + key + " IN (SELECT " + key +
                                  " FROM " + t + " WHERE Sar1 = ? AND Sar2 = ?)",
                              {reversed->Fields(0).AsValue(), reversed->Fields(1).AsValue()});
        tr.Commit();
    } catch (const core::Error&) {
    }
}

// Where is placed into the SQL as text, in brackets, so that the year and month limits hold for
// the whole of it. Both month limits are inclusive.
int CopyScreenDocumentRowsToTemp(data::Session& Temp, const std::string& Where, int Year,
                                 int MonthFrom, int MonthTo) {
    if (core::Trim(Where).empty())
        throw core::Error("Липсва условие за редовете на документите");
    const std::string vr = Temp.QualifiedName("Temp", "VR");
    bool created = false;
    // The daily array first: a row of the archive with the same key replaces it.
    for (const char* table : {"DbSysD.SYS_VR_D", "DbSysA.SYS_VR_A"}) {
        std::unique_ptr<data::MemTable> rows;
        if (!ServerSqlTable(std::string("SELECT * FROM ") + table + " WHERE (" + Where +
                                ") AND Godina = :y AND Mesec >= :m1 AND Mesec <= :m2",
                            {{"y", Year}, {"m1", MonthFrom}, {"m2", MonthTo}}, 1, rows))
            throw core::Error("Редовете на документите не могат да бъдат прочетени");
        rows->Open();
        // The first result read defines the columns of VR, even when it has no rows. The old VR is
        // dropped only after that read has succeeded.
        if (!created) {
            std::string cols;
            for (int i = 0; i < rows->FieldCount(); ++i) {
                const std::string name = rows->Fields(i).FieldName();
                data::CheckIdentifier(name);
                cols += (i ? ", " : "") + data::QuoteIdentifier(name);
            }
            Temp.Db().Execute("DROP TABLE IF EXISTS " + vr);
            Temp.Db().Execute("CREATE TABLE " + vr + " (" + cols + ")");
            // The unique key is what makes INSERT OR REPLACE below replace a row instead of adding
            // a second one. The index name carries the schema, while the table after ON must stand
            // without it.
            Temp.Db().Execute("CREATE UNIQUE INDEX " + Temp.QualifiedName("Temp", "VR_Key") +
                              " ON " + data::QuoteIdentifier("VR") +
                              " (Godina, Mesec, NED, SAR1, SAR2, SARN)");
            created = true;
        }
        // Values are bound by position, so both arrays must have the same columns in the same
        // order.
        std::string marks;
        for (int i = 0; i < rows->FieldCount(); ++i)
            marks += i ? ", ?" : "?";
        data::Transaction tr(Temp.Db());
        for (rows->First(); !rows->Eof(); rows->Next()) {
            std::vector<data::Value> values;
            for (int i = 0; i < rows->FieldCount(); ++i)
                values.push_back(rows->Fields(i).AsValue());
            Temp.Db().Execute("INSERT OR REPLACE INTO " + vr + " VALUES (" + marks + ")", values);
        }
        tr.Commit();
    }
    // Counted in the table and not while inserting, since a replaced row would otherwise count
    // twice.
    return static_cast<int>(Temp.Db().QueryValue("SELECT COUNT(*) FROM " + vr).AsInteger());
}

// Rows are paired by position; apart from 29 February the dates are not compared, so both sets
// must be in date order and start on the same day.
bool CopyDailySumsSkippingLeapDay(data::DataSet& A, data::DataSet& C) {
    if (!A.Active())
        A.Open();
    if (!C.Active())
        C.Open();
    A.First();
    C.First();
    while (!A.Eof()) {
        if (LeapDay(A)) {
            A.Next();
            continue;
        }
        // When C stands on 29 February, A waits and only C moves on: A's 1 March is then paired
        // with C's 1 March.
        if (!C.Eof() && !LeapDay(C)) {
            A.Edit();
            A.FieldByName("Suma2").SetAsFloat(C.FieldByName("Suma1").AsFloat());
            A.Post();
            A.Next();
        }
        // Once C has run out, the remaining rows of A keep their Suma2.
        if (C.Eof())
            break;
        C.Next();
    }
    return true;
}

} // namespace ledger
