// The server's card arrays, catalogue lookups, document numbering and batches.
#pragma once
#include <memory>

#include "appserver/CardArrays.h"
#include "appserver/CardTables.h"
#include "appserver/FirmStore.h"
#include "server/api/TServerMethods1Base.h"

namespace data {
class Session;
}

namespace appserver {

class AppServer;

class CardOperations : public server::TServerMethods1Base {
public:
    explicit CardOperations(AppServer& server) : server_(server) {}

    using CallContext = server::CallContext;

    std::int32_t RemKartArray_OpenKart(const CallContext& ctx, const std::string& Alias,
                                       const std::string& KartName,
                                       const bool& NewInstance) override;
    bool RemKartArray_Open_Kart(const CallContext& ctx, const std::int32_t& RKId) override;
    bool RemKartArray_CloseKart(const CallContext& ctx, const std::int32_t& RKId) override;
    bool RemKartArray_CloseAndFreeKart(const CallContext& ctx, const std::int32_t& RKId) override;
    bool RemKartArray_SetIndex(const CallContext& ctx, const std::int32_t& KartIndex,
                               const std::string& IndexName) override;
    // Exact key, or with FFindNearest the first row at or after the key (the last row when
    // the key lies after every row).
    bool RemKartArray_FindKey(const CallContext& ctx, const std::int32_t& KartIndex,
                              const std::string& IndexValue, const std::int32_t& IdxFieldCount,
                              const std::string& ReturnField, std::string& Res,
                              const bool& FFindNearest) override;
    // Up to RowCount rows in index order from the first row at or after the key, moved by
    // RowOffset rows (negative: rows before it). False when no row comes back.
    bool RemKartArray_FindKeyRCDS(const CallContext& ctx, const std::int32_t& KartIndex,
                                  const std::int32_t& IdxFieldCount, const std::string& Index,
                                  data::Bytes& RStream, std::int64_t& RSize, std::int64_t& RIdx,
                                  const std::int32_t& RowOffset,
                                  const std::int32_t& RowCount) override;
    // LocateFields separated by ";" (or ","), the values as a typed key text.
    bool RemKartArray_Locate(const CallContext& ctx, const std::int32_t& KartIndex,
                             const std::string& LocateFields, const std::string& LocateValues,
                             const std::string& ReturnField, std::string& Res) override;
    // KeyStr matches the first key field; an empty key on a table without a key is its first
    // row. Several return fields come joined by #0.
    bool NoToName(const CallContext& ctx, const std::string& Alias, const std::string& TName,
                  const std::string& TField, const std::string& KeyStr,
                  std::string& FText) override;
    bool RemNoToNameV(const CallContext& ctx, const std::string& Alias, const std::string& KartName,
                      const std::string& ReturnField, const std::string& IndexValue,
                      std::string& Res) override;
    // Names separated by ";" or ","; with several names the values are separated by ";".
    bool AFind(const CallContext& ctx, const std::string& AliasName, const std::string& TableName,
               const std::string& LocateFieldNames, const std::string& LocateFieldValues,
               const std::string& ReturnFieldNames, std::string& STemp) override;
    // Remembers the session's card file; IdxFields: its key fields joined by ";".
    bool SetKartName(const CallContext& ctx, const std::string& Alias, const std::string& KartName,
                     std::string& IdxFields, const std::string& StartPos) override;
    bool CloseKart(const CallContext& ctx, const std::string& Alias,
                   const std::string& Action) override;
    // The name of code ZipANP of analytic level ANP (1-5) of account SmP: from Man for a level
    // with its own codes, from its DBKart catalogue (MA_Mas) otherwise; NotFoundText when none.
    std::string ANText(const CallContext& ctx, const std::string& SmP, const std::int32_t& ANP,
                       const std::string& ZipANP, const std::int32_t& AnKartIdx,
                       const std::string& NotFoundText) override;
    // Imports the files <catalogue>.csv of the firm's server import folder into the DBKart
    // catalogues; one result row per file. For the administrator or a user with the import
    // right only. False when there was nothing to import.
    bool ImportKarts(const CallContext& ctx, const std::string& ID, data::Bytes& RStream,
                     std::int64_t& RSize) override;
    // The first code of the numbers MinID..MaxId (both included, taken as given) that is not a
    // key of the table, made as the workstation makes it locally: Razr > 0 pads with zeros after
    // Prefix until the whole code is Razr characters long; Razr 0 is Prefix and the number;
    // a negative Razr the number alone. "" when every one is taken.
    std::string ShowFirstFree(const CallContext& ctx, const std::string& pAlias,
                              const std::string& pTbName, const std::int32_t& Razr,
                              const std::string& Prefix, const std::int32_t& MinID,
                              const std::int32_t& MaxId) override;
    // The first number from F1 to F2, padded to the width of the longer bound, that is not a key.
    std::string ShowFirstFreeNew(const CallContext& ctx, const std::string& pAlias,
                                 const std::string& pTbName, const std::int32_t& Lv,
                                 const std::string& F1, const std::string& F2) override;
    // Vid + "." + the first batch number from 1 on that is not a key of the table.
    std::string ShowFirstFreePartid(const CallContext& ctx, const std::string& pAlias,
                                    const std::string& PtbName, const std::string& Vid) override;
    // Copies the article Like as the batch article New with the given name, alternative number
    // and blocked flag; NP gets New. True as well when New exists already.
    bool CreateNewPartida(const CallContext& ctx, const std::string& New, const std::string& Like,
                          const bool& Ceni, const bool& ExtMat, std::string& NP,
                          const std::string& GodnoDo, const std::string& Dost,
                          const std::string& DostPart, const std::string& NewFirstMr,
                          const std::string& NewSecondMr, const std::string& NewKoef,
                          const std::string& NewTeglo, const std::string& NewAltNum,
                          const std::string& NewCenaFld, const bool& CreateBlocked,
                          const std::string& NewName, const std::string& NewColor,
                          const std::string& ZNum) override;
    // Whether the table holds the document number (in its NumDoc column), narrowed to the
    // scope Sm (its Sm column) when Sm is given.
    bool FindNumDocument(const CallContext& ctx, const std::string& tbname,
                         const std::string& NumDoc, const std::string& Alias,
                         const std::string& Sm) override;
    // The VAT ledgers are not kept yet: always False ("no data").
    bool CheckFaktNums(const CallContext& ctx, const std::int32_t& Godina, const std::int32_t& NPer,
                       data::Bytes& RSStream, std::int64_t& RSize) override;
    // The next number of counter tbName (per account Sm), never the same twice.
    std::int64_t GetNumDoc(const CallContext& ctx, const std::string& tbName,
                           const std::int32_t& ActCnt, const bool& Res, const std::string& Sm,
                           const std::string& DataDoc) override;
    std::int64_t GetConsecutiveNumDoc(const CallContext& ctx, const std::string& ADoc,
                                      const bool& AltNum) override;

    // Forgets the card arrays and card file of a session that ended.
    void DropCardSession(const std::string& sessionId);
    CardArrays& Arrays() { return arrays_; }

protected:
    // The firm's databases of the calling session; throws core::Error before a firm login.
    FirmHandle FirmData(const CallContext& ctx) const;
    // Whether the session's user is an administrator.
    bool IsAdminUser(const CallContext& ctx) const;
    // The table resolved and checked against the read policy (ReadPolicy.h).
    CardTable ReadableTable(data::Session& db, const CallContext& ctx, const std::string& alias,
                            const std::string& table) const;

    AppServer& server_;

private:
    bool MayImportKarts(const CallContext& ctx, data::Session& db) const;
    CardArray ArrayOf(const CallContext& ctx, int id) const;
    std::int64_t NextCounter(const CallContext& ctx, const std::string& name, int alt,
                             const std::string& sm);

    CardArrays arrays_;
};

} // namespace appserver
