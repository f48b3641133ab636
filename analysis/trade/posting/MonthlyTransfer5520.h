// The monthly production transfer: for a year, a month and an information kind (5520), the
// group "50" ("Производство") of the monthly posting records (MesO) rebuilt as one mirror per
// other record of the month, its debit side on the production account of VTransNastr.
#pragma once
#include <cstdint>
#include <string>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace analysis {

inline constexpr int kTransferInfo = 5520;
inline constexpr const char* kTransferGroup = "50";
inline constexpr const char* kTransferText = "Производство";
inline constexpr const char* kTransferNoSettings = "Липсва настойка за обработката";
inline constexpr const char* kTransferBadSettings = "Невалидна настройка за обработката";
inline constexpr const char* kTransferBadMonth = "Невалиден месец или година";
inline constexpr const char* kTransferNoRight = "Нямате право за тази обработка!";

// The settings' one row. UseAn is "Dt" or "Kt" (any case); An1..An5 a level 1 to 5 of that side
// of the source record, or "Reset" for the constant "0".
struct TransferSettings {
    std::string SM, UseAn, An[5];
};

// The first row of DBSys.VTransNastr; all empty when the table holds none.
TransferSettings ReadTransferSettings(data::Session& db);

// Checks the settings, then in one transaction deletes the month's group "50" of the kind and
// appends one mirror per remaining record of the kind (in group and number order, NStat from 1):
// SmDt SM + the last character of the record's SmKt, DtAn1..5 as the settings say, quantity and
// amount on both sides, SmKt and KtAn1..5 the record's debit path. Returns the mirrors written.
// A refusal (missing or invalid settings, a month outside 1..12 or a year outside 1..9999) is
// thrown as core::Error before anything changes.
std::int64_t BuildMonthlyTransfer5520(data::Session& db, int year, int month, int inf);

void RegisterMonthlyTransferOperations(server::TServerMethods1Registry& registry);

} // namespace analysis
