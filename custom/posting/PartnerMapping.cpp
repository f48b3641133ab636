// The partner mapping's rows on the server: their check and the copy to the group.
#include "custom/posting/PartnerMapping.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"
#include "server/api/WriterTransaction.h"

namespace custom {

namespace {

// The statements passed in select the constant 1, so a null result can only mean that no row
// matched the code.
bool Exists(data::Session& db, const char* sql, const std::string& code) {
    return !db.Db().QueryValue(sql, {data::Value(code)}).IsNull();
}

// Names and values are parallel lists, matched by position up to the shorter one, and the column
// name is compared with SameText. An absent column and a null value both give empty text.
std::string ValueText(const std::vector<std::string>& columns,
                      const std::vector<data::Value>& values, const char* column) {
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i)
        if (core::SameText(columns[i], column))
            return values[i].IsNull() ? std::string() : values[i].AsString();
    return {};
}

std::int32_t CopyMappingToGroup(const server::CallContext&, server::FirmSession& firm,
                                const std::string& Customer, const std::string& Group) {
    // The right tested is the one that direct writes to GorvuGrp are registered with below, so
    // copying asks for no less than editing.
    if (!firm.IsAdmin() && !firm.HasRight(4, 701, 789)) {
        firm.LogEvent("CopyMappingRefused", Customer + "/" + Group);
        throw core::Error("Нямате право на \"Складове и групи стоки по клиенти\": складовете "
                          "не са копирани!");
    }
    server::WriterTransaction tx(firm);
    const int added = CopyMappingRows(tx.Data(), core::Trim(Customer), core::Trim(Group));
    tx.Commit();
    return added;
}

} // namespace

std::vector<std::string> GoodsGroupCodes(const std::string& list) {
    std::vector<std::string> out;
    // Blank parts are dropped, so an empty list or a trailing comma gives no code to look up.
    // Repeated codes are kept.
    for (const auto& part : core::Split(list, ','))
        if (const std::string code = core::Trim(part); !code.empty())
            out.push_back(code);
    return out;
}

std::string MappingRowRefusal(data::Session& db, const std::string& warehouse,
                              const std::string& groups) {
    // The warehouse is looked up even when blank, whereas a blank group list passes because the
    // loop below has nothing to check. The first failure decides the text returned.
    if (!Exists(db, "SELECT 1 FROM DBKart.Skld WHERE Id = ?", core::Trim(warehouse)))
        return "Няма такъв склад в картотеката!";
    for (const auto& code : GoodsGroupCodes(groups))
        if (!Exists(db, "SELECT 1 FROM DBKart.MatGr WHERE Id = ?", code))
            return "Няма такава група: " + code;
    return {};
}

int CopyMappingRows(data::Session& db, const std::string& customer, const std::string& group) {
    // The join finds the customers whose Grupa is the given group and leaves out the source
    // customer. If the source has warehouses 01 and 02 and another customer already has 01 for
    // this group, that customer gets 02 and its own 01 row stays as it was. The goods groups are
    // copied with the warehouse.
    return static_cast<int>(db.Db().Execute(
        "INSERT INTO DBKart.GorvuGrp (CS_ID, GR_ID, SKL, ST_GR, ALLGR) "
        "SELECT K.Id, G.GR_ID, G.SKL, G.ST_GR, G.ALLGR FROM DBKart.GorvuGrp G "
        "JOIN DBKart.Klienty K ON K.Grupa = G.GR_ID AND K.Id <> G.CS_ID "
        "WHERE G.CS_ID = ?1 AND G.GR_ID = ?2 AND NOT EXISTS (SELECT 1 FROM DBKart.GorvuGrp X "
        "WHERE X.CS_ID = K.Id AND X.GR_ID = G.GR_ID AND X.SKL = G.SKL)",
        {data::Value(customer), data::Value(group)}));
}

void RegisterPartnerMapping(server::TServerMethods1Registry& methods,
                            server::TableWriteRights& tableWrites) {
    namespace op = server::TServerMethods1Ops;
    methods.Register<op::CopyMappingToGroup>(&CopyMappingToGroup);
    tableWrites.Allow({{"DBKart", "GorvuGrp", 4, 701, 789}});
    // The guard sees a row as column names and values, so the two checked fields are picked out by
    // name; an empty text returned means no objection.
    tableWrites.GuardWrites("DBKart", "GorvuGrp",
                            [](data::Session& db, const std::vector<std::string>& columns,
                               const std::vector<data::Value>& values) {
                                return MappingRowRefusal(db, ValueText(columns, values, "SKL"),
                                                         ValueText(columns, values, "ST_GR"));
                            });
}

} // namespace custom
