// The vehicle protocol (document 9101) as the server posts it: no postings, its rows written
// into the service history TR_SERVIZ with each vehicle's mileage raised, and both undone by a
// reversal. Also the rules of the service intervals the windows and the server share.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace assets {

inline constexpr int kVehicleProtocolNed = 9101;
// The counter of the protocols' numbers.
inline constexpr const char* kVehicleProtocolCounter = "TRANSPORT_PROT";

// The bits of a fee or service kind (TR_KART_PODRAJKA.Vid).
inline constexpr int kRecursByTime = 1;
inline constexpr int kRecursByMileage = 2;

inline constexpr const char* kProtocolNumberTaken = "Съществува документ с номер  ";
inline constexpr const char* kMileageBelowInitial = "Километражът е по-малък от началния на МПС!";

// The next date of a kind that recurs every months months: the same day months later (the
// month's last day when it is shorter), less one day.
core::DateTime NextServiceDate(core::DateTime date, int months);
// The date that stands for "not by time" in the overviews (01.01.0200).
core::DateTime NoServiceDate();

// Whether TR_SERVIZ holds a protocol of the number.
bool ProtocolNumberTaken(data::Session& db, const std::string& number);

// The document type 9101 with its builder and its after-store and after-reverse steps; the
// right of 1/910/9101 posts it.
void RegisterVehicleProtocolType();

} // namespace assets
