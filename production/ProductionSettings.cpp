// The production settings and account tables read and saved through the server.
#include "production/ProductionSettings.h"

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace production {

namespace {

constexpr int kVidRab = 6, kSubRab = 30, kNomer = 311;

data::Bytes RowsBytes(data::MemTable* rows) {
    if (rows == nullptr)
        return {};
    return data::SaveDataSetToBytes(*rows);
}

} // namespace

std::string ReadProductionSetting(int kind) {
    return common::GetNastr(kVidRab, kSubRab, kNomer, kind);
}

bool ReadProductionFlag(int kind) {
    try {
        return common::ReadBoolSetting(kVidRab, kSubRab, kNomer, kind);
    } catch (const std::exception&) {
        return false;
    }
}

void MakeAccountRows(data::MemTable& rows) {
    rows.Close();
    rows.FieldDefs().clear();
    rows.AddFieldDef("Smetka", data::FieldType::String, 30);
    rows.AddFieldDef("Text1", data::FieldType::String, 100);
    rows.AddFieldDef("ZakrivaSe", data::FieldType::String, 30);
    rows.CreateDataSet();
}

bool ReadAccountRows(const std::string& table, data::MemTable& rows) {
    MakeAccountRows(rows);
    const bool aux = table == "SmSpomPro";
    std::unique_ptr<data::MemTable> read;
    if (!common::ServerSqlTable(std::string("SELECT Smetka, Text1, ") +
                                    (aux ? "ZakrivaSe" : "'' AS ZakrivaSe") + " FROM DBProd." +
                                    (aux ? "SmSpomPro" : "SmOsnPro") + " ORDER BY Smetka",
                                {}, 1, read) ||
        !read)
        return false;
    for (read->First(); !read->Eof(); read->Next()) {
        rows.Append();
        for (const char* f : {"Smetka", "Text1", "ZakrivaSe"})
            rows.FieldByName(f).SetAsString(read->FieldByName(f).AsString());
        rows.Post();
    }
    rows.First();
    return true;
}

bool ValidItemFilter(const std::string& filter) {
    for (const char c : filter)
        if (!(c >= '0' && c <= '9') && c != '%' && c != '_')
            return false;
    return true;
}

bool SaveProductionSettings(const ProductionSettingsChange& change, std::string& Msg) {
    data::MemTable settings;
    settings.AddFieldDef("VidNastr", data::FieldType::Integer);
    settings.AddFieldDef("Nastr", data::FieldType::String, 250);
    settings.CreateDataSet();
    for (const auto& [kind, value] : change.Settings) {
        settings.Append();
        settings.FieldByName("VidNastr").SetAsInteger(kind);
        settings.FieldByName("Nastr").SetAsString(value);
        settings.Post();
    }
    const data::Bytes s = data::SaveDataSetToBytes(settings);
    const data::Bytes main = RowsBytes(change.Main);
    const data::Bytes aux = RowsBytes(change.Aux);
    bool saved = false;
    Msg.clear();
    try {
        saved = common::ConnectedServer().SaveProductionSettings(
            s, static_cast<std::int64_t>(s.size()), main, static_cast<std::int64_t>(main.size()),
            change.Aux != nullptr, aux, static_cast<std::int64_t>(aux.size()), Msg);
    } catch (const std::exception& e) {
        Msg = e.what();
    }
    for (const auto& [kind, value] : change.Settings)
        common::ForgetSetting(kVidRab, kSubRab, kNomer, kind);
    return saved;
}

int WorkstationOperation() {
    const TDataSnapClient_Frm* m = DataModule();
    return m != nullptr ? m->ProdOperation : 0;
}

} // namespace production
