// The prompts' catalogue lookup over KartNoToName and KartFind.
#include "common/CatalogLookupImpl.h"

#include <utility>

#include "common/HelpList.h"
#include "common/KartLookup.h"

namespace common {

namespace {

DocumentListPick& ListPick() {
    static DocumentListPick pick;
    return pick;
}

} // namespace

void SetDocumentListPick(DocumentListPick pick) {
    ListPick() = std::move(pick);
}

bool CatalogLookupImpl::KartNoToName(const std::string& alias, const std::string& table,
                                     const std::string& returnFields, const std::string& key,
                                     std::string& result) {
    std::string res;
    if (!common::KartNoToName(alias, table, returnFields, key, res, true))
        return false;
    result = res;
    return true;
}

bool CatalogLookupImpl::AFind(const std::string& alias, const std::string& table,
                              const std::string& locateFields, const std::string& values,
                              const std::string& returnFields, std::string& result) {
    std::string res;
    if (!KartFind(alias, table, locateFields, values, returnFields, res))
        return false;
    result = res;
    return true;
}

std::optional<std::string> CatalogLookupImpl::PickOpenDocument(int, const std::string&,
                                                               const std::string&, int, int) {
    return std::nullopt;
}

std::optional<std::string> CatalogLookupImpl::PickDocumentNumber(const std::string& table) {
    // A copy: the pick list may install hooks while it runs.
    const DocumentListPick pick = ListPick();
    std::string number;
    if (!pick || !pick(number, false, table, "") || number.empty())
        return std::nullopt;
    return number;
}

std::optional<std::string> CatalogLookupImpl::AskMaterial(const std::string&) {
    return std::nullopt;
}

std::optional<PickedRow> CatalogLookupImpl::PickFromCatalog(const CatalogPickRequest& request) {
    std::string fields = request.TextField;
    if (!request.OtherFields.empty())
        fields += (fields.empty() ? "" : ",") + request.OtherFields;
    const int place = request.Centered ? -2 : -1;
    std::string text, key;
    const bool held = request.Rows != nullptr;
    ShowHelpListEx(request.StartText, held ? "LocalCDS" : request.Alias, request.Table,
                   request.KeyField, fields, held ? std::string() : request.Filter,
                   request.TextField, text, request.L1, request.L2, request.L3, request.Caption,
                   request.Width > 0 ? request.Width : -1, request.Height > 0 ? request.Height : -1,
                   place, place, !request.Titles.empty(), request.Titles, "", "", "", false, "", "",
                   request.Rows, key);
    if (key.empty())
        return std::nullopt;
    return PickedRow{key, text};
}

} // namespace common
