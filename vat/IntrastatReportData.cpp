// The reads of the Intrastat prints through the server's bound client SQL.
#include "vat/IntrastatReportData.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/data/MemTable.h"

namespace vat {

namespace {

// Supplies the prints with their data, each reader running its own SQL on the server and handing
// over plain values or a table. The journal and sheet reads share the bound parameters :y, :m and
// :v built here. The journal and turnover readers report a failed read as false, while the sums
// and the third party come back in their default state, so the sheet can still be printed with
// blanks.
common::SqlValues IntrastatMonthFlow(int year, int month, int flow) {
    return {{"y", data::Value(year)}, {"m", data::Value(month)}, {"v", data::Value(flow)}};
}

} // namespace

bool ReadIntrastatJournalRows(int year, int month, int flow,
                              std::unique_ptr<data::MemTable>& rows) {
    // True also promises that rows holds a table, though it may have no records; the caller has to
    // test for that itself.
    return common::ServerSqlTable("SELECT * FROM DBSys.INTRASTAT WHERE Godina = :y AND"
                                  " Mesec = :m AND Vid = :v ORDER BY Nom",
                                  IntrastatMonthFlow(year, month, flow), 1, rows) &&
           rows != nullptr;
}

IntrastatSheetSums ReadIntrastatSheetSums(int year, int month, int flow, int kindIndex) {
    IntrastatSheetSums sums;
    std::unique_ptr<data::MemTable> rows;
    // Kinds 3 and 4 are the nil declarations. They only need to know whether the flow has a row,
    // so their query also counts the row with an empty Id that the other query leaves out.
    const bool nil = kindIndex == 3 || kindIndex == 4;
    const std::string sql =
        nil ? "SELECT COUNT(*) AS N FROM DBSys.INTRASTAT WHERE Godina = :y AND Mesec = :m AND"
              " Vid = :v"
            : "SELECT SUM(Stoinost) AS SSt, SUM(StatSt) AS SStatSt, COUNT(Nom) AS Broi FROM"
              " DBSys.INTRASTAT WHERE Godina = :y AND Mesec = :m AND Vid = :v AND Id <> ''";
    if (!common::ServerSqlTable(sql, IntrastatMonthFlow(year, month, flow), 1, rows) || !rows ||
        rows->IsEmpty())
        return sums;
    rows->First();
    if (nil) {
        // With no row at all the three values stay unset and print empty, which keeps a month that
        // was not generated apart from a nil one showing 0.
        if (rows->FieldByName("N").AsInteger() > 0) {
            sums.SSt = sums.SStatSt = 0.0;
            sums.Broi = 0;
        }
        return sums;
    }
    // SUM over no rows gives NULL while COUNT gives 0, so a month that holds only the empty row
    // prints a count of 0 and blank sums.
    const auto value = [&rows](const char* name) -> std::optional<double> {
        const data::Field& f = rows->FieldByName(name);
        if (f.IsNull())
            return std::nullopt;
        return f.AsFloat();
    };
    sums.SSt = value("SSt");
    sums.SStatSt = value("SStatSt");
    sums.Broi = rows->FieldByName("Broi").IsNull() ? 0 : rows->FieldByName("Broi").AsInteger();
    return sums;
}

IntrastatThirdParty ReadIntrastatThirdParty() {
    IntrastatThirdParty party;
    std::unique_ptr<data::MemTable> rows;
    // When the catalogue has several entries, the order makes the one with the lowest Bulstat the
    // party printed.
    if (!common::ServerSqlTable("SELECT Bulstat, Flag, Text_Text, Lice, Tel FROM"
                                " DBKart.Intrastat_3Strana ORDER BY Bulstat LIMIT 1",
                                {}, 1, rows) ||
        !rows || rows->IsEmpty())
        return party;
    rows->First();
    party.Bulstat = rows->FieldByName("Bulstat").AsString();
    // A missing Flag reads as 0, the value for which the sheet prints the number as a company's.
    party.Flag = rows->FieldByName("Flag").IsNull() ? 0 : rows->FieldByName("Flag").AsInteger();
    party.Name = rows->FieldByName("Text_Text").AsString();
    party.Person = rows->FieldByName("Lice").AsString();
    party.Phone = rows->FieldByName("Tel").AsString();
    return party;
}

bool ReadIntrastatTurnover(core::DateTime from, core::DateTime to, data::MemTable& qr) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Godina, Period, K_12, K_15 FROM DBSys.DDSDeklar WHERE"
                                " Period <> -999",
                                {}, 1, rows) ||
        !rows)
        return false;
    struct Line {
        core::DateTime Day;
        int Year, Period;
        double K12, K15;
    };
    std::vector<Line> lines;
    // Whole days: a period counts when its first day lies between the two dates.
    const double first = std::floor(from.value), last = std::floor(to.value);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int year = rows->FieldByName("Godina").AsInteger();
        const int period = rows->FieldByName("Period").AsInteger();
        const auto day = core::TryEncodeDate(year, period, 1);
        if (!day) // a period that is no month has no first day
            continue;
        if (day->value < first || day->value > last)
            continue;
        lines.push_back({*day, year, period, rows->FieldByName("K_12").AsFloat(),
                         rows->FieldByName("K_15").AsFloat()});
    }
    // The query sets no order. The stable sort puts the periods by date and keeps returns of the
    // same day in the order they were read.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line& a, const Line& b) { return a.Day < b.Day; });
    // Emptied only after the read succeeded, so a failed one leaves qr as it was. The values below
    // are appended by position and must match the order of its fields.
    qr.EmptyTable();
    for (const Line& l : lines)
        qr.AppendRecord({data::Value(l.Year), data::Value(l.Period), data::Value(l.K12),
                         data::Value(l.K15), data::Value(l.Day)});
    qr.First();
    return true;
}

} // namespace vat
