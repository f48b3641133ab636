// The packaging declaration (Spr_Ekopak): the product tax of the packaging of the finished goods
// sold in a period, per invoice date, invoice, customer and material.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct PackagingDeclarationQuery {
    core::DateTime From{}, To{};
    std::vector<std::int64_t> DocumentTypes;
    bool Overwrite = false; // the period's stored rows are deleted first
    int AmountDecimals = 2; // the tax of a line rounded up to these decimals
};

// The product tax of one unit of the material: the sum of St of the components of its packaging
// (Mat.VidTo in MEKOPAK); 0 without a packaging.
double PackagingTaxPerUnit(data::Session& db, const std::string& material);

// Per sales line of the finished goods (in the local currency, setting 4/802/700 key 5) the tax
// per unit × quantity rounded up; summed per (invoice date, invoice, customer, material) and
// merged into Spr_Ekopak (a stored key gains quantity and tax), EdCena = Suma / Kol or 0. All
// in one transaction. The number of summed rows.
int BuildPackagingDeclaration(data::Session& db, const PackagingDeclarationQuery& q);

} // namespace trade
