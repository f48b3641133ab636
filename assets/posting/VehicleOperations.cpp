// The vehicle register's server operations. Each checks the user's right and binds every value
// it is given; a write runs in one transaction and a refusal leaves the tables as they were.
#include "assets/posting/VehicleOperations.h"

#include <cmath>
#include <set>
#include <vector>

#include "assets/posting/FuelOperations.h"
#include "assets/posting/VehicleAnalysis.h"
#include "assets/posting/VehicleProtocol.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/GuardedWrite.h"
#include "server/api/OperationRights.h"

namespace assets {

namespace {

// Connects the vehicle register's calls to the functions that read and write its tables. The
// reading operations check the right, tidy the codes, call a plain function on the firm's session
// and return a stream with its size, or a single number. The service overview and the due report
// share LatestServiceRows and differ only in the filter they fill. The write of group intervals
// goes through GuardedWrite, and RegisterVehicleOperations ties the operations, the table write
// rights and the delete guards to the server.
constexpr const char* kVehicleNoRight = "Нямате права за тази операция!";
constexpr int kMaxIntervals = 10000;
// WholeIntervalValue uses this as the highest value, itself included, for both the kilometres and
// the months of an interval.
constexpr std::int64_t kMaxTolerance = 100000000;

// An administrator passes without the right being looked up. It throws instead of returning a
// result, so it must stand before the first read of data in each operation.
void RequireVehicleRight(server::FirmSession& firm, int l1, int l2, int l3) {
    if (!firm.IsAdmin() && !firm.HasRight(l1, l2, l3))
        throw core::Error(kVehicleNoRight);
}

// Measures the trimmed text and lets an empty code through; the caller decides whether empty means
// all or is an error. With width 10, " 12 " becomes "12" and eleven characters are refused.
std::string CheckedCode(const std::string& text, int width, const char* what) {
    const std::string t = core::Trim(text);
    if (core::Length(t) > width)
        throw core::Error(std::string("Твърде дълъг код на ") + what + ": \"" +
                          core::Copy(t, 1, width) + "\"");
    return t;
}

// Empty and unreadable texts both become the default date, so one odd stored date does not stop
// the whole list.
core::DateTime IsoServiceDate(const std::string& text) {
    if (text.empty())
        return core::DateTime{};
    return core::FromIso(text).value_or(core::DateTime{});
}

// The stream and its size are filled even when there are no rows; the result only tells whether
// any row was found.
bool ServiceStream(std::unique_ptr<data::MemTable> rows, data::Bytes& stream, std::int64_t& size) {
    stream = data::SaveDataSetToBytes(*rows);
    size = static_cast<std::int64_t>(stream.size());
    return rows->RecordCount() > 0;
}

// An absent field or a NULL counts as 0. The finite test comes first because NaN would pass the
// range comparisons; 1.5 fails the floor test, so the cast at the end loses nothing.
std::int64_t WholeIntervalValue(const data::Field* f, int row, const char* what) {
    const double v = f == nullptr || f->IsNull() ? 0 : f->AsFloat();
    if (!std::isfinite(v) || v < 0 || v > kMaxTolerance || v != std::floor(v))
        throw core::Error(std::string("Невалидна стойност в поле ") + what + " на ред " +
                          std::to_string(row));
    return static_cast<std::int64_t>(v);
}

bool VehicleServiceOverview(const server::CallContext&, server::FirmSession& firm,
                            const std::string& Vehicle, data::Bytes& ResStream,
                            std::int64_t& ResSize) {
    // The outputs are emptied before the right is checked, so a refusal leaves no old content in
    // them.
    ResStream.clear();
    ResSize = 0;
    RequireVehicleRight(firm, 4, 910, 9101);
    ServiceFilter f;
    f.Vehicle = CheckedCode(Vehicle, 12, "МПС");
    // LatestServiceRows takes an empty vehicle as all vehicles, so without this return a blank
    // code would list the whole register.
    if (f.Vehicle.empty())
        return false;
    // OnlyDue keeps its default of false, so the list holds the latest record of each kind whether
    // it is due or not.
    return ServiceStream(LatestServiceRows(firm.Data(), f), ResStream, ResSize);
}

bool MaintenanceDue(const server::CallContext&, server::FirmSession& firm,
                    const std::string& ReportDate, const std::int32_t& Tolerance,
                    const std::string& Vehicle, const std::string& Kind,
                    const std::string& VehicleKind, const bool& OnlyDue, data::Bytes& ResStream,
                    std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    RequireVehicleRight(firm, 3, 910, 9102);
    if (Tolerance < 0)
        throw core::Error(kBadTolerance);
    // The date is required even when OnlyDue is off, although the query compares with it only for
    // due records.
    const auto date = ledger::ParseDocumentDate(core::Trim(ReportDate));
    if (!date)
        throw core::Error("Некоректно въведена дата");
    ServiceFilter f;
    f.Vehicle = CheckedCode(Vehicle, 12, "МПС");
    f.Kind = CheckedCode(Kind, 10, "вид обслужване");
    f.VehicleKind = CheckedCode(VehicleKind, 10, "превозно средство");
    f.OnlyDue = OnlyDue;
    f.ReportDate = *date;
    f.Tolerance = Tolerance;
    return ServiceStream(LatestServiceRows(firm.Data(), f), ResStream, ResSize);
}

bool GroupIntervalsWrite(const server::CallContext&, server::FirmSession& firm,
                         const std::string& Group, const data::Bytes& Rows, const std::int64_t&,
                         std::string& Msg) {
    // The right is worked out here but not enforced by a throw; GuardedWrite receives it together
    // with the texts for a refusal.
    const bool allowed = firm.IsAdmin() || firm.HasRight(4, 910, 9103);
    return server::GuardedWrite(firm, "GroupIntervalsWrite", allowed,
                                {"без права", kVehicleNoRight}, Msg, [&](data::Session& db) {
                                    data::MemTable rows;
                                    // The rows are unpacked inside the guarded call, so a stream
                                    // that cannot be read fails there, before WriteGroupIntervals
                                    // touches the table.
                                    data::LoadDataSetFromBytes(Rows, rows);
                                    WriteGroupIntervals(db, Group, rows);
                                });
}

std::int32_t NextModelNumber(const server::CallContext&, server::FirmSession& firm,
                             const std::string& Make) {
    RequireVehicleRight(firm, 4, 910, 9105);
    // The make is trimmed first so that blanks around the code do not make it look like a make
    // without models, which would give 1.
    return NextModelOf(firm.Data(), CheckedCode(Make, 10, "марка"));
}

bool VehicleAnalysisOp(const server::CallContext&, server::FirmSession& firm,
                       const std::string& Marka, const std::string& Model,
                       const std::string& PrevSvo, const std::string& Tip, const bool& Aktiven,
                       const bool& Tovaren, const bool& Rem, const std::string& Grupa,
                       const std::string& Zveno, const std::string& Sobstv,
                       const std::string& Klient, const std::string& OrderBy,
                       data::Bytes& ResStream, std::int64_t& ResSize) {
    ResStream.clear();
    ResSize = 0;
    RequireVehicleRight(firm, 3, 910, 9101);
    // The values fill VehicleFilters by position. Most are strings, so a swapped pair would still
    // compile and filter by the wrong column.
    const VehicleFilters f{Marka, Model, PrevSvo, Tip,    Aktiven, Tovaren,
                           Rem,   Grupa, Zveno,   Sobstv, Klient};
    ResStream = VehicleAnalysisRows(firm.Data(), f, ParseVehicleSort(OrderBy));
    ResSize = static_cast<std::int64_t>(ResStream.size());
    // Unlike the service lists, this returns true even when no vehicle matches.
    return true;
}

// A delete guard: the reason when a vehicle holds the key in the columns.
server::RowDeleteGuard UsedByVehicles(std::vector<std::string> columns) {
    // The columns are captured by value because the guard is kept and called after this function
    // has returned. Values are matched to columns by position, so the columns must be named in the
    // order of the table's key.
    return [columns](data::Session& db, const std::vector<data::Value>& key) -> std::string {
        if (key.size() < columns.size())
            return {};
        std::string where;
        std::vector<data::Value> values;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            where += (i ? " AND " : "") + columns[i] + " = ?" + std::to_string(i + 1);
            values.push_back(key[i]);
        }
        // An empty string lets the delete go on; a text is the reason to refuse it. One vehicle is
        // enough, hence the LIMIT.
        return db.Db().QueryValue("SELECT 1 FROM DBKart.TR_KART_MPS WHERE " + where + " LIMIT 1",
                                  values)
                       .IsNull()
                   ? std::string()
                   : std::string(kRecordInUse);
    };
}

} // namespace

// Finds the latest date per vehicle and kind, joins back to the full records and filters them in
// the outer query. Two records of one vehicle and kind on the same latest date are both listed.
std::unique_ptr<data::MemTable> LatestServiceRows(data::Session& db, const ServiceFilter& filter) {
    std::optional<std::int64_t> kind;
    if (!filter.Kind.empty()) {
        // The text is turned into a number so that a code that is not numeric is refused instead
        // of silently matching nothing. Without a kind the optional stays empty and binds NULL,
        // which switches its condition off.
        kind = core::TryStrToInt64(filter.Kind);
        if (!kind)
            throw core::Error("Невалиден вид обслужване: " + filter.Kind);
    }
    const std::string noDate = core::ToIsoDate(NoServiceDate());
    // Bit 1 of Vid marks a kind tracked by time and bit 2 one tracked by mileage, so 3 means both
    // and either can make it due. The outer WHERE tests the bits again, so the placeholder date or
    // the 0 mileage of an untracked side never makes a record due.
    auto st = db.Db().Prepare(
        "SELECT ID_MPS, ID_PODR, NAME, DATA, KM, NEXT_KM, NEXT_DATA, KMR FROM ("
        "SELECT b.ID_MPS AS ID_MPS, b.ID_PODR AS ID_PODR, kp.Name AS NAME, b.DATA AS DATA, "
        "b.KM AS KM, "
        "CASE WHEN (coalesce(kp.Vid, 0) & 2) <> 0 THEN b.NEXT_KM ELSE 0 END AS NEXT_KM, "
        "CASE WHEN (coalesce(kp.Vid, 0) & 1) <> 0 THEN b.NEXT_DATA ELSE ?1 END AS NEXT_DATA, "
        "(coalesce(kp.Vid, 0) & 1) AS num_m, (coalesce(kp.Vid, 0) & 2) AS num_km, "
        "coalesce(mps.Kilometraj, 0) + ?2 AS KILOMETRAJ, coalesce(mps.Kilometraj, 0) AS KMR "
        "FROM DBKart.TR_SERVIZ b "
        "JOIN (SELECT ID_MPS AS Id_M, ID_PODR AS Id_P, max(DATA) AS D FROM DBKart.TR_SERVIZ "
        "GROUP BY ID_MPS, ID_PODR) last "
        "ON b.ID_MPS = last.Id_M AND b.ID_PODR = last.Id_P AND b.DATA = last.D "
        "LEFT JOIN DBKart.TR_KART_PODRAJKA kp ON kp.ID = b.ID_PODR "
        "LEFT JOIN DBKart.TR_KART_MPS mps ON mps.ID = b.ID_MPS "
        "WHERE (?3 = '' OR b.ID_MPS = ?3) AND (?4 IS NULL OR b.ID_PODR = ?4) "
        "AND (?5 = '' OR mps.PrevSvo = ?5)) x "
        "WHERE ?6 = 0 OR (num_m <> 0 AND ?7 > NEXT_DATA) OR (num_km <> 0 AND KILOMETRAJ > "
        "NEXT_KM) "
        "ORDER BY NEXT_DATA, NEXT_KM, ID_MPS, ID_PODR");
    // The values follow ?1 to ?7 in order. The tolerance is added to the current mileage: at 99500
    // km with tolerance 1000, a service set for 100000 is due because 100500 is greater. With
    // tolerance 500 the sides are equal and it is not yet due.
    st.Bind({data::Value(noDate), data::Value(filter.Tolerance), data::Value(filter.Vehicle),
             kind ? data::Value(*kind) : data::Value(), data::Value(filter.VehicleKind),
             data::Value(filter.OnlyDue ? 1 : 0), data::Value(core::ToIsoDate(filter.ReportDate))});
    auto rows = std::make_unique<data::MemTable>();
    // The field order must match both the outer SELECT and the values of AppendRecord below, which
    // are placed by position.
    rows->AddFieldDef("ID_MPS", data::FieldType::String, 12);
    rows->AddFieldDef("ID_PODR", data::FieldType::Integer);
    rows->AddFieldDef("NAME", data::FieldType::String, 40);
    rows->AddFieldDef("DATA", data::FieldType::Date);
    rows->AddFieldDef("KM", data::FieldType::Integer);
    rows->AddFieldDef("NEXT_KM", data::FieldType::Integer);
    rows->AddFieldDef("NEXT_DATA", data::FieldType::Date);
    rows->AddFieldDef("KMR", data::FieldType::Integer);
    rows->CreateDataSet();
    // NULL becomes an empty text or 0, as for a kind or vehicle its catalogue no longer holds.
    auto text = [&](int c) { return st.ColumnIsNull(c) ? std::string() : st.ColumnText(c); };
    auto number = [&](int c) { return st.ColumnIsNull(c) ? std::int64_t{0} : st.ColumnInt(c); };
    while (st.Step()) {
        const core::DateTime next = IsoServiceDate(text(6));
        rows->AppendRecord({data::Value(text(0)), data::Value(number(1)), data::Value(text(2)),
                            data::Value(IsoServiceDate(text(3))), data::Value(number(4)),
                            data::Value(number(5)), data::Value(next), data::Value(number(7))});
    }
    // Appending leaves the cursor at the end, so it is moved back for callers that read from the
    // current row.
    rows->First();
    return rows;
}

// Replaces the whole set instead of comparing rows. It opens no transaction itself: a row refused
// after the DELETE throws, and the caller's transaction must bring the old intervals back.
void WriteGroupIntervals(data::Session& db, const std::string& group, data::MemTable& rows) {
    const std::string g = CheckedCode(group, 10, "група");
    if (g.empty())
        throw core::Error("Липсва група!");
    data::Database& d = db.Db();
    if (d.QueryValue("SELECT 1 FROM DBKart.TR_KART_GRPODRAJKA WHERE ID = ?1", {data::Value(g)})
            .IsNull())
        throw core::Error("Няма група " + g);
    if (rows.RecordCount() > kMaxIntervals)
        throw core::Error("Твърде много редове: " + std::to_string(rows.RecordCount()));
    // Only the kind column is required; without KM or Meseci the value is stored as 0.
    const data::Field* kindField = rows.FindField("Id_PodGr");
    if (kindField == nullptr)
        throw core::Error("Липсва полето Id_PodGr");
    const data::Field* km = rows.FindField("KM");
    const data::Field* months = rows.FindField("Meseci");
    // Old rows go first so that a kind given again does not meet its earlier row. An empty set of
    // rows therefore clears the group.
    d.Execute("DELETE FROM DBKart.TR_KART_PODR_KOL WHERE ID_GR = ?1", {data::Value(g)});
    std::set<std::int64_t> seen;
    int n = 0;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // Counted before blank rows are skipped, so the number in a message is the row's place in
        // the data sent.
        ++n;
        // A row without a kind is taken as an unfilled line and passed over, whatever its other
        // values are.
        if (kindField->IsNull() || core::Trim(kindField->AsString()).empty())
            continue;
        const auto kind = core::TryStrToInt64(core::Trim(kindField->AsString()));
        if (!kind ||
            d.QueryValue("SELECT 1 FROM DBKart.TR_KART_PODRAJKA WHERE ID = ?1", {*kind}).IsNull())
            throw core::Error("Непознат вид обслужване " + core::Trim(kindField->AsString()) +
                              " на ред " + std::to_string(n));
        // The set holds the parsed numbers, so "7" and "07" count as the same kind and the second
        // is refused.
        if (!seen.insert(*kind).second)
            throw core::Error("Видът обслужване " + std::to_string(*kind) +
                              " е въведен два пъти в групата!");
        d.Execute("INSERT INTO DBKart.TR_KART_PODR_KOL (ID_GR, ID_PODR, KM, MESECI) VALUES "
                  "(?1, ?2, ?3, ?4)",
                  {data::Value(g), *kind, WholeIntervalValue(km, n, "Км."),
                   WholeIntervalValue(months, n, "Месеци")});
    }
}

// With models 1, 2 and 5 the result is 6; gaps are not filled. Nothing is reserved, so the number
// stays the same until a model is stored.
std::int32_t NextModelOf(data::Session& db, const std::string& make) {
    const data::Value v = db.Db().QueryValue(
        "SELECT max(ID) FROM DBKart.TR_KART_MODEL WHERE ID_Marka = ?1", {data::Value(make)});
    // max over no rows gives NULL, which marks a make without models.
    if (v.IsNull())
        return 1;
    return static_cast<std::int32_t>(v.AsLargeInt() + 1);
}

// Also brings in the fuel operations and the protocol's document type, so a caller needs only this
// one call for all three.
void RegisterVehicleOperations(server::TServerMethods1Registry& registry,
                               server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::VehicleServiceOverview>(&VehicleServiceOverview);
    registry.Register<op::MaintenanceDue>(&MaintenanceDue,
                                          server::RightsOfFeatures({"TSptMPS_Podrajka"}));
    registry.Register<op::GroupIntervalsWrite>(&GroupIntervalsWrite);
    registry.Register<op::NextModelNumber>(&NextModelNumber);
    registry.Register<op::VehicleAnalysis>(&VehicleAnalysisOp,
                                           server::RightsOfFeatures({"TInteraktivMPS_Kart_frm"}));
    RegisterFuelOperations(registry);
    RegisterVehicleProtocolType();
    // The numbers are rights of the same form as RequireVehicleRight takes. Those of the groups
    // and the models are also asked by GroupIntervalsWrite and NextModelNumber, so a change here
    // should be matched there.
    writes.Allow({{"DBKart", "TR_KART_MPS", 4, 910, 9101},
                  {"DBKart", "TR_KART_PODRAJKA", 4, 910, 9102},
                  {"DBKart", "TR_KART_GRPODRAJKA", 4, 910, 9103},
                  {"DBKart", "TR_KART_MARKA", 4, 910, 9104},
                  {"DBKart", "TR_KART_MODEL", 4, 910, 9105},
                  {"DBKart", "TR_KART_PREVSVO", 4, 910, 9106},
                  {"DBKart", "TR_KART_TIP", 4, 910, 9107},
                  {"DBSys", "SprGorivoNastr", 4, 572, 5721},
                  {"DBSys", "VTransNastr", 4, 330, 370},
                  {"DBSys", "TransportNastr", 4, 960, 961}});
    writes.GuardDeletes("DBKart", "TR_KART_MARKA", UsedByVehicles({"Marka"}));
    // Model numbers start from 1 in each make, so the make has to be compared too; otherwise model
    // 1 of one make would be held by vehicles of another. The type is paired with its kind of
    // vehicle in the same way.
    writes.GuardDeletes("DBKart", "TR_KART_MODEL", UsedByVehicles({"Marka", "Model"}));
    writes.GuardDeletes("DBKart", "TR_KART_PREVSVO", UsedByVehicles({"PrevSvo"}));
    writes.GuardDeletes("DBKart", "TR_KART_TIP", UsedByVehicles({"PrevSvo", "Tip"}));
    writes.GuardDeletes("DBKart", "TR_KART_GRPODRAJKA", UsedByVehicles({"Id_Gr"}));
}

} // namespace assets
