// The reads of the Intrastat prints, the same on both roads: a month's rows of one flow, the
// declaration sheet's totals, the third declaring party and the turnover of the stored VAT
// returns.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace vat {

constexpr int kIntrastatArrivalsFlow = 1;
constexpr int kIntrastatDispatchesFlow = 2;

// The rows of one flow of a month in the order of Nom; false when the read failed.
bool ReadIntrastatJournalRows(int year, int month, int flow, std::unique_ptr<data::MemTable>& rows);

// The totals of a declaration sheet; a value without a result prints empty.
struct IntrastatSheetSums {
    std::optional<double> SSt, SStatSt;
    std::optional<int> Broi;
};
// Main and corrective kinds count and add the rows with a commodity code (the empty row of a
// month generated without lines is no record); nil kinds give 0 when the flow has any row.
IntrastatSheetSums ReadIntrastatSheetSums(int year, int month, int flow, int kindIndex);

// The third declaring party: the first entry of its catalogue (empty when there is none).
struct IntrastatThirdParty {
    std::string Bulstat, Name, Person, Phone;
    int Flag = 0;
};
IntrastatThirdParty ReadIntrastatThirdParty();

// The stored VAT returns whose period's first day lies in [from, to], annual ones left out, in
// date order, into qr (Godina, Period, K_12, K_15, Datata); false when the read failed.
bool ReadIntrastatTurnover(core::DateTime from, core::DateTime to, data::MemTable& qr);

} // namespace vat
