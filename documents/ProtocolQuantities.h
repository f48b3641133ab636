// The quantity of a deleted protocol line returned to the protocol availability: the row of the
// line's key in TempProt_Del (what the document took) goes back to TempProt (what is still
// available), both work tables of alias Temp.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace documents {

// The key of a protocol balance: customer, protocol, currency, article, unit price, account.
struct ProtocolKey {
    std::string Cust, NProt, WidVal, Stoka, ValCena, Smetka;
};

// Over open datasets: when taken (TempProt_Del) holds the key, Qty goes back to available
// (TempProt): added to its row, or a copy of the taken row with Qty when it has none; the taken
// row loses Qty, or goes when Qty was all of it. True when the key was found; nothing changes
// otherwise (also for a key whose unit price is not a number).
bool ReturnProtocolQuantity(data::DataSet& taken, data::DataSet& available, const ProtocolKey& key,
                            double Qty);
// The same over the work tables TempProt_Del and TempProt of the workstation's Temp; False
// (nothing changed) when either is missing.
bool ReturnProtocolQuantity(const ProtocolKey& key, double Qty);

} // namespace documents
