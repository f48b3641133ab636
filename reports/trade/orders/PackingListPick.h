// The pick list of packing lists ("Пакетажни листи") that the proforma window offers: every
// packing list with its order, customer and packing MOL, read through the server on both roads.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"

namespace trade {

// The packing lists, newest first: NDoc, DData, Znum, Cust ("number - name"), MolName ("number -
// name", at most 50 characters), Sar1, Sar2. Null when the server refused the read.
std::unique_ptr<data::MemTable> PackingListRows();

// Shows the list from InitValue on; Result is the chosen number, empty when none was chosen or
// the list could not be read. True when one was chosen.
bool PickPackingList(const std::string& InitValue, std::string& Result);

} // namespace trade
