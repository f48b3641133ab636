// A dataset over SQL text with ":name" parameters (always bound, never spliced). Open runs a
// SELECT and reads its rows into typed fields; ExecSQL runs any other statement.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DataSet.h"

namespace data {

class Database;
class DataSetStreamWriter;
class Session;
class LocalSql;

// A named parameter of a query; assign a value with "=".
class Param {
public:
    explicit Param(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    Param& operator=(const Value& v) {
        value_ = v;
        assigned_ = true;
        return *this;
    }
    void SetValue(const Value& v) { *this = v; }
    const Value& AsValue() const { return value_; }
    bool Assigned() const { return assigned_; }
    void Clear() {
        value_ = Value();
        assigned_ = false;
    }

private:
    std::string name_;
    Value value_;
    bool assigned_ = false;
};

class Query : public DataSet {
public:
    explicit Query(Session& session);
    explicit Query(Database& db);
    explicit Query(LocalSql& localSql); // SQL over registered in-memory tables
    ~Query() override;

    // Setting the text closes the query; parameters keep the values of names that stay.
    void SetSQL(const std::string& sql);
    const std::string& SQL() const { return sql_; }

    // Parameter names match without regard to case; an unknown name throws core::Error.
    Param& ParamByName(const std::string& name);
    const std::vector<Param>& Params() const { return params_; }
    int ParamCount() const { return static_cast<int>(params_.size()); }

    // Runs the query and returns its rows as a dataset stream with the given indexes, written
    // as they are read rather than held as rows; the query is left closed. With chargeRows each
    // row is also charged to the call as Open charges it, so that a result is refused where an
    // opened one would be.
    Bytes SaveResultToBytes(const std::vector<IndexDef>& indexes, bool chargeRows = false);
    // The same in parts of about partBytes, each a whole stream of its rows with the indexes,
    // sent as soon as it is full: the result is never held whole. A text field's size may grow
    // from one part to the next. One part at least; each goes to send, and its memory back to
    // the call once send returns. With chargeRows the rows are charged as SaveResultToBytes
    // charges them.
    void SendResultInParts(const std::vector<IndexDef>& indexes, std::size_t partBytes,
                           const std::function<void(Bytes& part)>& send, bool chargeRows = false);

    // Runs a statement that returns no rows (INSERT, UPDATE, DELETE, CREATE...).
    void ExecSQL();
    std::int64_t RowsAffected() const { return rowsAffected_; }

protected:
    void DoOpen() override;

private:
    Database& Db();
    void BindAll(class Statement& st);
    struct Parts;
    bool ReadResult(std::optional<DataSetStreamWriter>* out, bool chargeRows = false,
                    const Parts* parts = nullptr);

    Database* db_ = nullptr;
    LocalSql* local_ = nullptr;
    std::string sql_;
    std::vector<Param> params_;
    std::int64_t rowsAffected_ = 0;
};

// Names of the ":name" parameters of an SQL text in order of first use (quotes, identifiers in
// double quotes and comments skipped), without the colon.
std::vector<std::string> ParseParamNames(const std::string& sql);

} // namespace data
