// The register's write operations called from the windows.
#include "assets/AssetWrites.h"

#include "assets/posting/AssetRateLines.h"
#include "common/ServerAccess.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/TServerMethods1Client.h"

namespace assets {

bool WriteAssetRates(const std::vector<AssetRateRow>& rows, std::string& msg) {
    data::MemTable t;
    t.AddFieldDef("INV_N", data::FieldType::String, 15);
    t.AddFieldDef("Srok", data::FieldType::Float);
    t.AddFieldDef("Danni", data::FieldType::String, 240);
    t.CreateDataSet();
    for (const auto& r : rows)
        t.AppendRecord({data::Value(r.InvN), data::Value(static_cast<double>(r.Lines.size())),
                        data::Value(JoinAssetRateLines(r.Lines))});
    const data::Bytes bytes = data::SaveDataSetToBytes(t);
    msg.clear();
    try {
        return common::ConnectedServer().AssetRatesWrite(
            bytes, static_cast<std::int64_t>(bytes.size()), msg);
    } catch (const std::exception& e) {
        msg = e.what();
        return false;
    }
}

bool DropAccessoriesOfUnstoredAsset(const std::string& invN, std::string& msg) {
    msg.clear();
    try {
        return common::ConnectedServer().AssetAccessoriesDrop(invN, msg);
    } catch (const std::exception& e) {
        msg = e.what();
        return false;
    }
}

} // namespace assets
