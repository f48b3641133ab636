// The VAT return's record: the sums of the period read through the server with every value
// bound, the carried coefficient, the result cells and the stored rows of DDSDeklar.
#include "vat/VatReturn.h"

#include <algorithm>
#include <cmath>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace vat {

namespace {

// Computes, carries over and stores the VAT return. The ledger sums come back as one row whose
// column names are mostly cell names, FillVatReturn moves them into the working record with the
// year's rules, and RecalculateVatReturnResult derives the result cells from what is then in that
// record. VatReturnCells fixes the cell order shared by the field list and the value list of the
// store. Period numbers 1 to 12 mean months, and the annual return has its own negative number.
constexpr const char* kRefused = "сървърът отказа заявката";

// The sums of the cells the ledger fills, each over its ledger columns.
struct CellSum {
    const char* Cell;
    const char* Columns; // "A+B": the sums of both
};
// Drives both the SELECT list and the copy into the record, so a cell added here is summed and
// filled without further code. Cells that need a year rule or two separate sums are completed in
// FillVatReturn.
constexpr CellSum kCellSums[] = {
    {"K_01", "ObDanOsn"},     {"K_11", "DanOsn20"},     {"K_13", "DanOsn7"},
    {"K_14", "DanOsn_Gl3"},   {"K_15", "DanOsnVod"},    {"K_16", "DanOsn_Chl140"},
    {"K_17", "DanOsn_Chl22"}, {"K_18", "DanOsn_Chl69"}, {"K_20", "ObDDS"},
    {"K_21", "DDS20"},        {"K_22", "DDSVop82"},     {"K_23", "DDSDr"},
    {"K_24", "DDS7"},         {"K_30", "Dost_0"},       {"K_31", "Dost_20"},
    {"K_32", "Dost_Ch"},      {"K_41", "Dost_DDS20"},   {"K_42", "Dost_DDSCh"},
    {"K_43", "Dost_GodKor"},
};

// SUM over no rows is NULL; COALESCE turns it into 0, so a period without ledger rows gives zeros.
std::string Sum(const std::string& column) {
    return "COALESCE(SUM(" + column + "), 0)";
}

bool ValidYear(int Year) {
    return Year >= 1900 && Year <= 9999;
}

// Zero and 13 are refused, as is any negative number except the annual one; the code below can
// therefore take Period >= 1 to mean a month.
bool ValidPeriod(int Period) {
    return Period == kAnnualReturn || (Period >= 1 && Period <= 12);
}

double Cell(data::DataSet& t, const char* name) {
    return t.FieldByName(name).AsFloat();
}

void SetCell(data::DataSet& t, const char* name, double v) {
    t.FieldByName(name).SetAsFloat(v);
}

} // namespace

const std::vector<std::string>& VatReturnCells() {
    static const std::vector<std::string> cells = [] {
        std::vector<std::string> c;
        // Numbers below 10 get a leading zero: 1 gives K_01, 11 gives K_11.
        for (int n : {1,  2,  3,  11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 30, 31,
                      32, 33, 40, 41, 42, 43, 50, 51, 52, 60, 61, 62, 70, 71, 72, 80, 81, 82})
            c.push_back((n < 10 ? "K_0" : "K_") + std::to_string(n));
        return c;
    }();
    return cells;
}

// Leaves the new row unposted so that FillVatReturn can write to it; the caller posts. An
// exception while borrowing counts as a plain failure.
bool BorrowVatReturnRecord(std::unique_ptr<data::MemTable>& tb) {
    try {
        if (!common::BorrowServerTable(tb, "S_DDSSpr", true, 0) || !tb)
            return false;
    } catch (const std::exception&) {
        return false;
    }
    if (!tb->Active())
        tb->Open();
    tb->Append();
    // Cells that no sum fills, such as K_70 or K_80, would otherwise stay without a number.
    for (const std::string& c : VatReturnCells())
        tb->FieldByName(c).SetAsFloat(0);
    return true;
}

bool ReadVatReturnSums(int Year, int Period, bool OnlyCounter1,
                       std::unique_ptr<data::MemTable>& rows, std::string& reason) {
    if (!ValidYear(Year) || !ValidPeriod(Period)) {
        reason = "невалиден период " + std::to_string(Period) + " / " + std::to_string(Year);
        return false;
    }
    std::string sql = "SELECT " + Sum("DanOsn_VOP") + " AS K_19_1, " + Sum("DanOsn_3Str") +
                      " AS K_19_2, " + Sum("DanOsnVOP") + " AS K_12_1, " + Sum("DanOsn82") +
                      " AS K_12_2";
    for (const CellSum& c : kCellSums)
        sql += ", " + Sum(c.Columns) + " AS " + c.Cell;
    sql += ", " + Sum("Dost_3Strana") + " AS K_30_1 FROM DBSys.DDSPROD_EURO" +
           " WHERE Godina = :godina AND Vid <> 9 AND FlagStorno <> 5";
    common::SqlValues values{{"godina", Year}};
    // The annual return adds no period condition and so sums the whole year.
    if (Period >= 1) {
        sql += " AND Period = :period";
        values.emplace_back("period", Period);
    }
    // NULL is named separately because NULL IN (0, 1) is not true in SQL and would drop those
    // rows.
    if (Year >= 2014)
        sql += " AND (DDSRejim IS NULL OR DDSRejim IN (0, 1))";
    // Restricts only rows of Vid 1: one with Counter 2 is dropped, while a row of Vid 2 with
    // Counter 2 stays.
    if (OnlyCounter1)
        sql += " AND (Vid <> 1 OR Counter = 0)";
    try {
        // An aggregate without GROUP BY yields exactly one row even for an empty period, so
        // another count is treated as a refusal.
        if (common::ServerSqlTable(sql, values, 1, rows) && rows && rows->RecordCount() == 1) {
            rows->First();
            return true;
        }
        reason = kRefused;
    } catch (const std::exception& e) {
        reason = e.what();
    }
    return false;
}

StoredVatReturns::StoredVatReturns() = default;
StoredVatReturns::~StoredVatReturns() = default;

bool StoredVatReturns::Load(std::string& reason) {
    // Dropped before reading, so after a failed reload Cell finds nothing rather than old figures.
    rows_.reset();
    std::unique_ptr<data::MemTable> rows;
    try {
        if (!common::ServerSqlTable("SELECT * FROM DBSys.DDSDeklar", {}, 1, rows) || !rows) {
            reason = kRefused;
            return false;
        }
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
    // FindKey in Cell passes year, then period, and depends on this index order.
    rows->SetIndexFieldNames("Godina;Period");
    rows_ = std::move(rows);
    return true;
}

// Gives nothing also when Load has not succeeded; a stored zero comes back as 0, not as nothing.
std::optional<double> StoredVatReturns::Cell(int Year, int Period, const std::string& cell) {
    if (!rows_ || !rows_->FindKey({data::Value(Year), data::Value(Period)}))
        return std::nullopt;
    return rows_->FieldByName(cell).AsFloat();
}

// Keeps two cases apart: a missing row is an empty result, a failed read is an exception.
std::optional<std::map<std::string, double>> ReadVatReturn(int Year, int Period) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM DBSys.DDSDeklar WHERE Godina = :godina"
                                " AND Period = :period",
                                {{"godina", Year}, {"period", Period}}, 1, rows) ||
        !rows)
        throw core::Error("Грешка при четене на декларацията за ДДС (DDSDeklar)");
    if (rows->RecordCount() == 0)
        return std::nullopt;
    rows->First();
    std::map<std::string, double> cells;
    for (const std::string& c : VatReturnCells())
        cells[c] = rows->FieldByName(c).AsFloat();
    return cells;
}

// The name is checked before the server is asked. Case is ignored, and the list's own spelling is
// used for the lookup, so "k_33" finds K_33.
std::optional<double> ReadVatReturn(int Year, int Period, const std::string& cell) {
    const auto& names = VatReturnCells();
    const auto known = std::find_if(names.begin(), names.end(),
                                    [&](const std::string& c) { return core::SameText(c, cell); });
    if (known == names.end())
        throw core::Error("Няма клетка " + cell + " в декларацията за ДДС");
    const auto row = ReadVatReturn(Year, Period);
    if (!row)
        return std::nullopt;
    return row->at(*known);
}

double VatCoefficientSetting() {
    const double v = core::ParseAmount(core::Trim(common::GetNastr(4, 802, 881, 800)));
    // An infinite or not-a-number result would spread into every cell computed from it, so it
    // becomes 0.
    return std::isfinite(v) ? v : 0;
}

// Period 4 of 2013 reads period 3 of 2013; period 1 reads the annual return of 2012. The annual
// return itself matches neither branch and takes the setting. A stored coefficient of 0 is carried
// as it is, and a failed read throws instead of falling back.
double CarriedVatCoefficient(int Year, int Period) {
    std::optional<double> carried;
    if (Period >= 2 && Period <= 12)
        carried = ReadVatReturn(Year, Period - 1, "K_33");
    else if (Period == 1)
        carried = ReadVatReturn(Year - 1, kAnnualReturn, "K_33");
    return carried ? *carried : VatCoefficientSetting();
}

// With K_20 = 1000, K_41 = 300, K_42 = 200, K_33 = 0.5 and K_43 = 0, K_40 is 400, K_50 is 600 and
// K_60 is 0. With K_20 = 100 the difference is -300, so K_50 is 0 and K_60 is 300. Both are
// written each time, which clears the old side when the sign changes.
void RecalculateVatReturnResult(data::DataSet& TB, const std::string& Mask) {
    const double k40 = common::RoundUpByMask(
        Mask, Cell(TB, "K_41") + Cell(TB, "K_42") * Cell(TB, "K_33") + Cell(TB, "K_43"));
    SetCell(TB, "K_40", k40);
    // Both are differences of rounded cells; the mask's decimals keep binary noise out.
    const double d = common::RoundUpByMask(Mask, Cell(TB, "K_20") - k40);
    SetCell(TB, "K_50", d >= 0 ? d : 0);
    SetCell(TB, "K_60", d >= 0 ? 0 : -d);
}

void FillVatReturn(data::DataSet& TB, data::DataSet& sums, int Year, double coefficient,
                   const std::string& Mask) {
    const auto up = [&](double v) { return common::RoundUpByMask(Mask, v); };
    // Must come first: the year rules below overwrite some of these cells.
    for (const CellSum& c : kCellSums)
        SetCell(TB, c.Cell, up(Cell(sums, c.Cell)));
    const double k19_1 = Cell(sums, "K_19_1"), k19_2 = Cell(sums, "K_19_2");
    // The second sum moves between cells: with 100 for K_18, 30 and 50, the year 2009 gives K_18 =
    // 100 and K_19 = 80, while 2010 gives K_18 = 150 and K_19 = 30. The additions use the
    // unrounded sums, so rounding happens once.
    if (Year < 2010) {
        SetCell(TB, "K_19", up(k19_1 + k19_2));
    } else {
        SetCell(TB, "K_18", up(Cell(sums, "K_18") + k19_2));
        SetCell(TB, "K_19", up(k19_1));
    }
    if (Year >= 2011)
        SetCell(TB, "K_30", up(Cell(sums, "K_30") + Cell(sums, "K_30_1")));
    SetCell(TB, "K_12", up(Cell(sums, "K_12_1") + Cell(sums, "K_12_2")));
    SetCell(TB, "K_33", up(coefficient));
    // Last, because it reads K_20, K_33 and K_41 to K_43 from the record.
    RecalculateVatReturnResult(TB, Mask);
}

std::string VatReturnFieldNames() {
    std::string names = "Godina,Period";
    for (const std::string& c : VatReturnCells())
        names += "," + c;
    return names;
}

std::string VatReturnValues(int Year, int Period, data::DataSet& TB) {
    core::FormatSettings fs;
    // The values are joined with commas, so a decimal comma would split one amount into two.
    fs.DecimalSeparator = '.';
    std::string values = std::to_string(Year) + "," + std::to_string(Period);
    for (const std::string& c : VatReturnCells())
        values += "," + core::FloatToStr(TB.FieldByName(c).AsFloat(), fs);
    return values;
}

std::string StoreVatReturn(int Year, int Period, data::DataSet& TB) {
    if (!ValidYear(Year) || !ValidPeriod(Period))
        return "невалиден период " + std::to_string(Period) + " / " + std::to_string(Year);
    try {
        // Year and period are the key and also the first two entries of the field and value lists;
        // the three must agree.
        const std::vector<common::KeyValue> keys{common::KeyValue::Int(Year),
                                                 common::KeyValue::Int(Period)};
        if (!common::WriteTableFields("DBSys", "DDSDeklar", keys, VatReturnFieldNames(),
                                      VatReturnValues(Year, Period, TB), true, ",", ","))
            return "сървърът отказа записа";
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

std::string VatReturnCaption(int Year, int Period) {
    return "Справка - декларация за ДДС Период: " + std::to_string(Period) + " / " +
           std::to_string(Year);
}

std::string VatReturnPeriodLabel(int Year, int Period, const std::string& FromDate,
                                 const std::string& ToDate) {
    // Any period below 1 prints the dates as given.
    if (Period < 1)
        return FromDate + " - " + ToDate;
    return core::FormatFloat("00", Period) + " / " + std::to_string(Year);
}

} // namespace vat
