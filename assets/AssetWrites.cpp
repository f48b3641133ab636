// The register's write operations called from the windows.
#include "assets/AssetWrites.h"

#include "assets/posting/AssetRateLines.h"
#include "common/ServerAccess.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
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

namespace {

// Runs a write of the server; an exception becomes its text in msg.
template <class Call> bool ServerWrite(std::string& msg, Call call) {
    msg.clear();
    try {
        return call(common::ConnectedServer());
    } catch (const std::exception& e) {
        msg = e.what();
        return false;
    }
}

} // namespace

bool WriteAssetTaxData(data::DataSet& rows, std::string& msg) {
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    return ServerWrite(msg, [&](TServerMethods1Client& s) {
        return s.AssetTaxDataWrite(bytes, static_cast<std::int64_t>(bytes.size()), msg);
    });
}

bool DeleteAssetTaxData(const std::string& invN, std::string& msg) {
    return ServerWrite(msg,
                       [&](TServerMethods1Client& s) { return s.AssetTaxDataDelete(invN, msg); });
}

bool WriteAssetTaxGroups(int year, data::DataSet& rows, std::string& msg) {
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    return ServerWrite(msg, [&](TServerMethods1Client& s) {
        return s.AssetTaxGroupsWrite(year, bytes, static_cast<std::int64_t>(bytes.size()), msg);
    });
}

bool WriteAssetIncreases(data::DataSet& rows, const std::string& removed, std::string& msg) {
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    return ServerWrite(msg, [&](TServerMethods1Client& s) {
        return s.AssetIncreasesWrite(bytes, static_cast<std::int64_t>(bytes.size()), removed, msg);
    });
}

namespace {

// The rows of a collecting call's stream; an exception becomes its text in msg.
template <class Call>
bool LoadCollected(std::unique_ptr<data::MemTable>& rows, std::string& msg, Call call) {
    msg.clear();
    rows.reset();
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (!call(common::ConnectedServer(), stream, size))
            return false;
        if (!data::StreamToMemTable(stream, rows, size, true) || !rows) {
            msg = "Данните не могат да бъдат прочетени!";
            return false;
        }
        rows->First();
        return true;
    } catch (const std::exception& e) {
        msg = e.what();
        return false;
    }
}

} // namespace

bool LoadRevaluationRows(int year, std::unique_ptr<data::MemTable>& rows, std::string& msg) {
    return LoadCollected(rows, msg, [&](TServerMethods1Client& s, auto& stream, auto& size) {
        return s.CollectRevaluationRows(year, stream, size);
    });
}

bool LoadGroupTransferRows(int year, int month, std::unique_ptr<data::MemTable>& rows,
                           std::string& msg) {
    return LoadCollected(rows, msg, [&](TServerMethods1Client& s, auto& stream, auto& size) {
        return s.CollectGroupTransferRows(year, month, stream, size);
    });
}

bool SaveGroupNewAccounts(data::DataSet& rows, std::string& msg) {
    const data::Bytes bytes = data::SaveDataSetToBytes(rows);
    return ServerWrite(msg, [&](TServerMethods1Client& s) {
        return s.SmChangeDAWrite(bytes, static_cast<std::int64_t>(bytes.size()), msg);
    });
}

} // namespace assets
