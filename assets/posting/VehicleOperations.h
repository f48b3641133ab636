// The vehicle register's server operations (the service overview of a vehicle, the maintenance
// due report, the intervals of a maintenance group, the next model number of a make), the
// plain functions behind them, and the register's tables the workstation writes with the
// guards of their deletes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace assets {

inline constexpr const char* kRecordInUse = "Записът се използва и не може да бъде изтрит!";
inline constexpr const char* kBadTolerance = "Невалиден толеранс!";

// Which latest records of the service history to list: of one vehicle, kind and kind of vehicle
// when given; with OnlyDue those due by ReportDate or within Tolerance km.
struct ServiceFilter {
    std::string Vehicle;
    std::string Kind; // a fee or service kind's code, empty for all
    std::string VehicleKind;
    bool OnlyDue = false;
    core::DateTime ReportDate{};
    std::int64_t Tolerance = 0;
};

// The latest record of every fee or service kind of every vehicle the filter keeps: ID_MPS,
// ID_PODR, NAME, DATA, KM, NEXT_KM (0 for a kind not by mileage), NEXT_DATA (01.01.0200 for a
// kind not by time) and KMR (the vehicle's current mileage), by next date and next mileage.
std::unique_ptr<data::MemTable> LatestServiceRows(data::Session& db, const ServiceFilter& filter);

// The group's intervals (rows Id_PodGr, KM, Meseci) in place of its stored ones; throws
// core::Error naming the first row refused.
void WriteGroupIntervals(data::Session& db, const std::string& group, data::MemTable& rows);

// One more than the make's highest model; 1 for a make without models.
std::int32_t NextModelOf(data::Session& db, const std::string& make);

void RegisterVehicleOperations(server::TServerMethods1Registry& registry,
                               server::TableWriteRights& writes);

} // namespace assets
