// The eco-tax features: the packaging declaration's build (2/810/991) and print (3/1100/1113),
// and the commercial packaging kinds (3/1100/1110).
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace trade {

void BuildPackagingDeclarationData(const std::string& Title);
void PrintPackagingDeclaration(const std::string& Title);

// WTEkotaxi: the components of every packaging with their waste kind's name, unit and rate,
// ordered by packaging and row.
std::unique_ptr<data::MemTable> BuildCommercialPackagingTable();
void ReportEcoTaxCommercialPackaging();

} // namespace trade
