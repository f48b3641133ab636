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

protected:
    // The databases of the session's firm; throws core::Error when the session has no user
    // or no firm.
    std::unique_ptr<data::Session> FirmData(const server::CallContext& ctx);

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
