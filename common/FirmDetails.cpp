// The firm's data read from the server into the session and the report layouts.
#include "common/FirmDetails.h"

#include <exception>
#include <map>
#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/LayoutSession.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

// The names of table Firma that the program keeps.
const char* const kFirmKeys[] = {
    "f_text",        "f_textgb",        "f_textalt",  "faddr_text",  "faddr_textgb",
    "faddr_textalt", "f_bulstat",       "f_dn",       "fschet_text", "city",
    "fboss_text",    "fboss_egn",       "fboss_prof", "f_tel",       "f_fax",
    "izhnum",        "f_banka",         "f_bkodsm",   "f_email",     "f_http",
    "fupaln_lice",   "fupaln_egn",      "fupaln_vid", "fupaln_addr", "fupaln_adrkores",
    "fupaln_city",   "fupaln_postcode", "fddsbank",   "fddssm",      "vetnom"};

} // namespace

bool IsFirmDataKey(const std::string& key) {
    for (const char* k : kFirmKeys)
        if (key == k)
            return true;
    return false;
}

FirmDataRead FetchFirmRows(std::unique_ptr<data::MemTable>& rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (!ConnectedServer().GetSQLResultTb("Select * From Firma", stream, size, idx, 1) ||
            !stream)
            return FirmDataRead::CallFailed;
    } catch (const std::exception&) {
        return FirmDataRead::CallFailed;
    }
    try {
        if (!data::StreamToMemTable(stream, rows, size, true) || !rows ||
            rows->FindField("ST_Name") == nullptr || rows->FindField("ST_Value") == nullptr)
            return FirmDataRead::LoadFailed;
    } catch (const std::exception&) {
        return FirmDataRead::LoadFailed;
    }
    return FirmDataRead::Read;
}

FirmDataRead ReadFirmData(ClientSession& session) {
    std::unique_ptr<data::MemTable> rows;
    const FirmDataRead read = FetchFirmRows(rows);
    if (read != FirmDataRead::Read)
        return read;
    std::map<std::string, std::string> kept;
    const data::Field& name = rows->FieldByName("ST_Name");
    const data::Field& value = rows->FieldByName("ST_Value");
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string key = core::LowerCase(name.AsString());
        if (IsFirmDataKey(key))
            kept[key] = value.AsString();
    }
    session.FirmData = std::move(kept);
    report::LayoutSession().FirmName = session.FirmText("f_text");
    return FirmDataRead::Read;
}

} // namespace common
