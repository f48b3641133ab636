// SQL over in-memory datasets: each registered dataset is a table of a private in-memory SQLite
// database, read live through a virtual table, so a query sees the rows as they are when it
// runs. Queries run through data::Query(localSql).
#pragma once
#include <memory>
#include <string>

namespace data {

class DataSet;
class Database;

class LocalSql {
public:
    LocalSql();
    ~LocalSql();
    LocalSql(const LocalSql&) = delete;
    LocalSql& operator=(const LocalSql&) = delete;

    // Makes ds readable in SQL as table `name` (an identifier); a name registered again points
    // to the new dataset. The dataset must stay alive while registered and be open when queried.
    void Register(const std::string& name, DataSet& ds);
    void Unregister(const std::string& name);
    bool IsRegistered(const std::string& name) const;

    Database& Db();
    // Re-declares the tables whose datasets changed structure; every query calls it first.
    void Sync();

    struct Impl;

private:
    std::unique_ptr<Impl> d_;
};

} // namespace data
