// The vehicle register's analysis (3/910/9101): the vehicles with the names from their
// catalogues, their owner and the unit and person of the fixed asset each one is, filtered by
// codes that count only when their catalogue knows them, in an order of the result's own fields.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/Stream.h"

namespace data {
class Session;
} // namespace data

namespace assets {

// An empty code adds no condition; a code its catalogue does not know adds none either. The
// model counts only with a known make, the type only with a known kind, the trailer flag only
// with the lorry flag and the owner only with the ownership text.
struct VehicleFilters {
    std::string Marka{}, Model{}, PrevSvo{}, Tip{};
    bool Aktiven = false, Tovaren = false, Rem = false;
    std::string Grupa{}, Zveno{}, Sobstv{}, Klient{};
};

struct VehicleSort {
    std::string Field; // one of VehicleAnalysisFields()
    bool Descending = false;
};

// The result's fields in their order.
const std::vector<std::string>& VehicleAnalysisFields();

// "Field:1;Field:0" (1 descending) read as a sort list; a field outside the result's fields, a
// flag other than 0 or 1 or more terms than the result has fields are refused (core::Error).
std::vector<VehicleSort> ParseVehicleSort(const std::string& text);
std::string VehicleSortText(const std::vector<VehicleSort>& sort);

// The rows as a dataset stream.
data::Bytes VehicleAnalysisRows(data::Session& db, const VehicleFilters& filters,
                                const std::vector<VehicleSort>& orderBy);

} // namespace assets
