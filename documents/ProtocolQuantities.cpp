// The protocol quantity of a deleted document line.
#include "documents/ProtocolQuantities.h"

#include <cmath>
#include <optional>

#include "common/NumberHelpers.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Table.h"

namespace documents {

namespace {

// Moves a quantity of one protocol line from the taken rows back to the available ones, finding
// the row on both sides by the same six key fields. The taken row is located first, the available
// row is then raised or created, and only after that is the taken row reduced or deleted. The
// overload without datasets opens the two work tables and hands them to the other one.
constexpr const char* kKeyFields = "Cust;NProt;WidVal;Stoka;ValCena;Smetka";

std::optional<std::vector<data::Value>> KeyValues(const ProtocolKey& k) {
    const auto price = core::TryStrToFloat(core::Trim(k.ValCena));
    if (!price || !std::isfinite(*price))
        return std::nullopt;
    // The order must stay that of kKeyFields, as values and names are paired by position.
    return std::vector<data::Value>{data::Value(k.Cust),   data::Value(k.NProt),
                                    data::Value(k.WidVal), data::Value(k.Stoka),
                                    data::Value(*price),   data::Value(k.Smetka)};
}

} // namespace

bool ReturnProtocolQuantity(data::DataSet& taken, data::DataSet& available, const ProtocolKey& key,
                            double Qty) {
    const auto values = KeyValues(key);
    if (!values || !taken.Locate(kKeyFields, *values))
        return false;
    if (available.Locate(kKeyFields, *values)) {
        available.Edit();
        available.FieldByName("Kol").SetAsFloat(available.FieldByName("Kol").AsFloat() + Qty);
        available.Post();
    } else {
        available.Append();
        // Fields are copied by position from the taken row, which must still be current here; the
        // copied Kol is then overwritten with Qty.
        for (int i = 0; i < taken.FieldCount() && i < available.FieldCount(); ++i)
            available.Fields(i).SetValue(taken.Fields(i).AsValue());
        available.FieldByName("Kol").SetAsFloat(Qty);
        available.Post();
    }
    const double had = taken.FieldByName("Kol").AsFloat();
    // Compared with a tolerance: of 5 taken, returning 5 deletes the row and returning 2 leaves 3.
    if (common::FloatEquals(had, Qty)) {
        taken.Delete();
    } else {
        taken.Edit();
        taken.FieldByName("Kol").SetAsFloat(had - Qty);
        taken.Post();
    }
    return true;
}

bool ReturnProtocolQuantity(const ProtocolKey& key, double Qty) {
    try {
        auto& session = common::WorkSession();
        data::Table taken(session, "Temp", "TempProt_Del");
        data::Table available(session, "Temp", "TempProt");
        if (!taken.Exists() || !available.Exists())
            return false;
        taken.Open();
        available.Open();
        return ReturnProtocolQuantity(taken, available, key, Qty);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace documents
