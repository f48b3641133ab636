// The server's settings, pictures, report templates and generic data access.
#pragma once
#include <memory>

#include "appserver/CardOperations.h"

namespace data {
class Session;
}

namespace appserver {

class DataOperations : public CardOperations {
public:
    explicit DataOperations(AppServer& server) : CardOperations(server) {}

    // The text of ASYS under the four-integer key; "" when there is none.
    std::string GetNastrX(const server::CallContext& ctx, const std::int32_t& VidRab,
                          const std::int32_t& SubRab, const std::int32_t& Nomer,
                          const std::int32_t& VidNastr) override;
    // Writes the text under the key, one row per key.
    void SetNastrX(const server::CallContext& ctx, const std::int32_t& p1, const std::int32_t& p2,
                   const std::int32_t& p3, const std::int32_t& p4, const std::string& Sud) override;
    // No report templates are stored yet: always False.
    bool GetFastReport(const server::CallContext& ctx, const std::int32_t& M1,
                       const std::int32_t& M2, const std::int32_t& M3, const std::int32_t& Vid,
                       std::string& RepName, data::Bytes& RepStream, std::int64_t& RSize) override;

    // Client SQL: one read statement on the session firm's databases (see SqlGuard.h); False
    // when it is refused or fails (the reason goes to the server log). DBId 0..3.
    bool GetSQLResultTb(const server::CallContext& ctx, const std::string& SQL,
                        data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx,
                        const std::int32_t& DBId) override;
    // The first row's values of the listed fields joined by #0; "" without a row. An empty
    // field list only runs the read.
    bool GetSQLResultFields(const server::CallContext& ctx, const std::string& SQL,
                            const std::string& GetFieldNames, std::string& ResString,
                            const std::int32_t& DbId) override;
    // The same with values for the ":name" parameters: Params is a dataset stream whose first
    // row's fields name the parameters.
    bool GetSQLResultTbP(const server::CallContext& ctx, const std::string& SQL,
                         const data::Bytes& Params, const std::int64_t& ParamsSize,
                         data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx,
                         const std::int32_t& DBId) override;
    bool GetSQLResultFieldsP(const server::CallContext& ctx, const std::string& SQL,
                             const data::Bytes& Params, const std::int64_t& ParamsSize,
                             const std::string& GetFieldNames, std::string& ResString,
                             const std::int32_t& DbId) override;

    // The firm's pictures (table Logo of DBSys); SetLogo needs the firm-data right.
    bool GetLogo(const server::CallContext& ctx, const std::int32_t& ID, data::Bytes& RStream,
                 std::int64_t& RSize, std::int64_t& RIdx) override;
    bool SetLogo(const server::CallContext& ctx, const std::int32_t& ID, data::Bytes& RStream,
                 const std::int64_t& RSize) override;

    // Row writes, each checked against the tables the user's rights allow (DataWrites.h);
    // False when refused or failed (the reason goes to the server log).
    bool PostFieldsToTable(const server::CallContext& ctx, const std::string& Alias,
                           const std::string& TbName, const std::string& idx,
                           const std::string& FieldNames, const std::string& FieldValues,
                           const bool& AppendFL, const std::string& VDlm) override;
    bool UpdateBlobField(const server::CallContext& ctx, const std::string& TBName,
                         const std::string& BlobFieldName, const std::string& IdxString,
                         const std::int32_t& IdxFCount, data::Bytes& RStream,
                         const std::int64_t& RSize) override;
    // A card file's rows for its editor, and the editor's changes applied in one transaction;
    // both need the write right to the table.
    bool KartFetch(const server::CallContext& ctx, const std::string& Alias,
                   const std::string& TableName, data::Bytes& ResStream,
                   std::int64_t& ResSize) override;
    bool KartApplyUpdates(const server::CallContext& ctx, const std::string& Alias,
                          const std::string& TableName, const std::string& KeyFields,
                          const data::Bytes& Changes, const std::int64_t& ChangesSize,
                          std::string& Msg) override;

    // The rows of Alias.TableName passing Filter (a dataset filter; "" for all) with a card
    // array opened over the table in RKId, which the caller frees. Throws core::Error when the
    // table cannot be read.
    std::unique_ptr<data::MemTable> GetTable(const server::CallContext& ctx,
                                             const std::string& Alias, const std::string& TableName,
                                             std::int32_t& RKId,
                                             const std::string& Filter) override;

    // A provider name for the editor of Alias.TableName (only for a user who may write it); the
    // editor reads and saves the rows with KartFetch/KartApplyUpdates and hands the name back
    // to FreeDSP, which frees only the session's own names.
    bool GetTableOverDSP(const server::CallContext& ctx, const std::string& Alias,
                         const std::string& TableName, std::string& DSPName) override;
    bool FreeDSP(const server::CallContext& ctx, const std::string& DSPName) override;

    // A table's rows and its index list ("name@F1;F2@PU" joined by "#").
    bool RemoteBorrowTable(const server::CallContext& ctx, const std::string& SourceTableName,
                           std::string& Index, data::Bytes& ResCDS, std::int64_t& ResSize,
                           std::int64_t& ResIdx) override;
    // Drops a work table of this session: its name must end with the session's identity.
    // True as well when there is no such table.
    bool DeleteRemoteTable(const server::CallContext& ctx, const std::string& TempTableName,
                           const std::int32_t& DataBaseId) override;

protected:
    // The databases of the session's firm; throws core::Error when the session has no user
    // or no firm.
    FirmHandle FirmData(const server::CallContext& ctx);

private:
    bool RunSqlToStream(const server::CallContext& ctx, const std::string& sql,
                        const data::Bytes& params, data::Bytes& out, std::int64_t& size,
                        std::int64_t& idx, std::int32_t dbId);
    bool RunSqlToFields(const server::CallContext& ctx, const std::string& sql,
                        const data::Bytes& params, const std::string& fieldNames,
                        std::string& result, std::int32_t dbId);
    void LogRefusal(const server::CallContext& ctx, const std::string& operation,
                    const std::string& why);
};

} // namespace appserver
