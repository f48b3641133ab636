// The customer lookup of the sales documents.
#include "documents/CustomerLookup.h"

#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace documents {

namespace {

constexpr int kMaxNumberLength = 20; // the width of Klienty.Id

} // namespace

std::optional<net::BatchedCall> CustomerCardRead(const std::string& number) {
    const std::string key = core::Trim(number);
    if (key.empty() || core::Length(key) > kMaxNumberLength)
        return std::nullopt;
    return common::KartRowsRead("FBDATA", "Klienty", {common::KeyValue::Unicode(key)}, 0, 1);
}

bool FindCustomerCard(const std::string& number, std::unique_ptr<data::MemTable>& row) {
    const std::string key = core::Trim(number);
    if (key.empty() || core::Length(key) > kMaxNumberLength)
        return false;
    try {
        // The session's card array of the customers, opened once per session.
        const int kart = common::OpenKartArray("FBDATA", "Klienty");
        if (kart <= 0)
            return false;
        std::unique_ptr<data::MemTable> found;
        if (!common::RemoteKartFindKeyToMemTable(kart, {common::KeyValue::Unicode(key)}, found,
                                                 true, 0, 1) ||
            !found)
            return false;
        found->First();
        if (found->Eof() || !found->FindField("id") ||
            core::Trim(found->FieldByName("id").AsString()) != key)
            return false;
        row = std::move(found);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string DealTypeForCountry(const std::string& country) {
    const std::string c = core::UpperCase(core::Trim(country));
    return c.empty() || c == "BG" ? "1" : "2";
}

} // namespace documents
