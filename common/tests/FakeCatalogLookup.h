// A catalogue lookup for tests: fixed rows per table, answers for the pick lists, and a log of
// every call.
#pragma once
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/CatalogLookup.h"
#include "platform/data/DataSet.h"

namespace common::testing {

// Stands in for the catalogue lookup while it lives: the constructor installs it and the
// destructor clears the installed lookup. A test fills the rows and the answers first, runs the
// code, then reads calls and the last pick. Both key lookups go through Find, while the pick
// methods return the prepared answers whatever they are asked. Each call is logged before it is
// answered, so a lookup that throws is in the log too.
class FakeCatalogLookup : public CatalogLookup {
public:
    FakeCatalogLookup() { SetCatalogLookup(this); }
    // Sets no lookup rather than an earlier one, so two fakes with overlapping lives would leave
    // none installed.
    ~FakeCatalogLookup() override { SetCatalogLookup(nullptr); }

    // Rows by "ALIAS.TABLE" and key: the text returned.
    std::map<std::string, std::map<std::string, std::string>> rows;
    // Makes the key lookups throw, as on a lost connection; the pick methods don't look at it.
    bool fail = false;
    // Left unset, the matching pick returns no value.
    std::optional<std::string> openDocument, documentNumber, material;
    std::optional<PickedRow> catalogRow;
    std::vector<std::string> calls;
    CatalogPickRequest lastPick;
    std::vector<std::string> lastRowKeys; // the keys of the rows a pick was given

    // The return fields are only logged; the stored text comes back whatever fields were asked
    // for, so a test stores it in the form its caller expects.
    bool KartNoToName(const std::string& alias, const std::string& table,
                      const std::string& returnFields, const std::string& key,
                      std::string& result) override {
        calls.push_back("KartNoToName " + alias + " " + table + " " + returnFields + " " + key);
        return Find(alias, table, key, result);
    }
    // The searched values serve as the row key and the field names are only logged, so a row is
    // found by the same key here and in KartNoToName.
    bool AFind(const std::string& alias, const std::string& table, const std::string& fields,
               const std::string& values, const std::string& returnFields,
               std::string& result) override {
        calls.push_back("AFind " + alias + " " + table + " " + fields + " " + values + " " +
                        returnFields);
        return Find(alias, table, values, result);
    }
    std::optional<std::string> PickOpenDocument(int kind, const std::string& mat,
                                                const std::string& customers, int year,
                                                int month) override {
        calls.push_back("PickOpenDocument " + std::to_string(kind) + " " + mat + " " + customers +
                        " " + std::to_string(year) + " " + std::to_string(month));
        return openDocument;
    }
    std::optional<std::string> PickDocumentNumber(const std::string& table) override {
        calls.push_back("PickDocumentNumber " + table);
        return documentNumber;
    }
    std::optional<std::string> AskMaterial(const std::string& prompt) override {
        calls.push_back("AskMaterial " + prompt);
        return material;
    }
    std::optional<PickedRow> PickFromCatalog(const CatalogPickRequest& request) override {
        calls.push_back("PickFromCatalog " + request.Alias + " " + request.Table);
        lastPick = request;
        // Emptied for every pick, so a request without rows leaves no keys of an earlier one.
        lastRowKeys.clear();
        if (request.Rows)
            for (request.Rows->First(); !request.Rows->Eof(); request.Rows->Next())
                lastRowKeys.push_back(request.Rows->FieldByName(request.KeyField).AsString());
        lastPick.Rows = nullptr; // not kept past the pick
        return catalogRow;
    }

private:
    // On a miss, result keeps what the caller had in it and false is returned.
    bool Find(const std::string& alias, const std::string& table, const std::string& key,
              std::string& result) {
        if (fail)
            throw std::runtime_error("connection lost");
        // Alias "DBKart" and table "Wid_Valuta" look under "DBKart.Wid_Valuta"; the match is
        // exact, including case.
        auto t = rows.find(alias + "." + table);
        if (t == rows.end())
            return false;
        auto r = t->second.find(key);
        if (r == t->second.end())
            return false;
        result = r->second;
        return true;
    }
};

} // namespace common::testing
