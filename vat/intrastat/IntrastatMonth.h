// The Intrastat declaration lines of a month built from the posted documents: arrivals from the
// purchase invoices (725) and purchase protocols (9713) of an EU supplier, dispatches from the
// sales invoices (789) to an EU customer, each goods line added into the row of its commodity
// code and Intrastat codes; the declaration numbers kept or drawn per flow.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DataStream.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// A goods line that made no row: its material is not in the catalogue.
struct IntrastatSkippedLine {
    int Ned = 0;
    std::string NDoc;
    std::int64_t Sar1 = 0, Sar2 = 0;
    std::string Mat;
};

// Replaces the rows of the year and month (both flows) inside the caller's transaction. Flows is
// the choice "1", "2", "1,2" or "": a ticked flow whose rows had no declaration number draws the
// next one. Returns the lines that could not be carried.
std::vector<IntrastatSkippedLine> BuildIntrastatMonth(data::Session& db, int year, int month,
                                                      const std::string& flows);

// The skipped lines as a dataset (Ned, NDoc, Sar1, Sar2, Mat).
data::Bytes SkippedLinesStream(const std::vector<IntrastatSkippedLine>& lines);

// The generation (2/891/898) in one transaction; false when refused or failed, nothing changed.
bool GenIntraStat(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::int32_t& God, const std::int32_t& Mes, const std::string& Vid,
                  data::Bytes& Skipped);

} // namespace vat
