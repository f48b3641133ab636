// The currency of every proforma written from its posted document: the head of its proforma
// (728) in the daily or the archive array, found by the register row's full key.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace trade {

struct ProformaCurrencyRepair {
    int Set = 0;                     // register rows written
    std::vector<std::string> Failed; // numbers whose head gives no currency, left unchanged
};

// One transaction over F_Proformi; only VidVal is written.
ProformaCurrencyRepair SetProformaCurrencyFromDocuments(data::Session& db);

} // namespace trade
