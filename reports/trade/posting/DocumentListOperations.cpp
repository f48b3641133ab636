// The lists of a register's documents (SpisakProformi): proformas, offers, orders, export notes
// and supplier offers and orders with their customer and total, or packing lists.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/TradeOperations.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

// The registers listed with the proforma columns; any other name lists the first.
constexpr std::array<std::string_view, 6> kRegisters = {
    "F_Proformi", "F_Zaiavki", "F_Oferti", "F_ExpNote", "F_DostOferti", "F_DostZaiavki"};
constexpr std::string_view kPackingLists = "F_PackList";

// The register's name as the program spells it: one of the fixed list, never the caller's text.
std::string_view RegisterOf(const std::string& TB) {
    const std::string name = core::Trim(TB);
    if (core::SameText(name, kPackingLists))
        return kPackingLists;
    for (const auto reg : kRegisters)
        if (core::SameText(name, reg))
            return reg;
    return kRegisters.front();
}

bool SpisakProformi(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    std::string& /*N*/, const bool& HideUsed, data::Bytes& RStream,
                    std::int64_t& RSize, std::int64_t& RIdx, const std::string& TB,
                    const std::string& CuFilter) {
    RStream.clear();
    RSize = 0;
    RIdx = 0;
    data::Session& db = firm.Data();
    const std::string reg(RegisterOf(TB));
    if (!db.TableExists("DBSys", reg))
        return false;
    const std::string customer = core::Trim(CuFilter);
    std::string sql;
    std::string where;
    if (reg == kPackingLists) {
        // Packing lists keep no mark of use: HideUsed does not apply to them.
        sql = "SELECT R.NDoc, R.DData, R.Cust AS NCust, K.Text_Text AS ImeKl, R.ZNum AS Znum,"
              " R.Sar1, R.Sar2 FROM DBSys.F_PackList R LEFT JOIN DBKart.Klienty K"
              " ON K.Id = R.Cust";
        if (!customer.empty())
            where = " WHERE R.Cust = :cust";
    } else {
        sql = "SELECT R.NDoc, R.Data AS OtData, R.NCust, K.Text_Text AS ImeKl, R.Suma, R.Godina,"
              " R.Mesec FROM DBSys." +
              reg + " R LEFT JOIN DBKart.Klienty K ON K.Id = R.NCust";
        if (HideUsed)
            where = " WHERE R.Used = 0";
        if (!customer.empty())
            where += (where.empty() ? " WHERE" : " AND") + std::string(" R.NCust = :cust");
    }
    data::Query q(db);
    q.SetSQL(sql + where + " ORDER BY R.NDoc");
    if (!customer.empty())
        q.ParamByName("cust").SetValue(data::Value(customer));
    q.Open();
    RStream = data::SaveDataSetToBytes(q);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

} // namespace

void RegisterDocumentListOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The pick list of the document windows, of the proforma register, of the reprints of orders,
    // proformas and packing lists and of the number prompt of the currency debts reports.
    registry.Register<op::SpisakProformi>(
        &SpisakProformi,
        server::JoinRights(server::RightsOfMenuGroup(1),
                           server::RightsOfFeatures({"TFManipProf", "PrintOrderProformaOrPackList",
                                                     "AskCustomerReceivablesCurrency",
                                                     "AskCustomerReceivablesCurrencyTotals",
                                                     "AskSupplierPayablesCurrency"})));
}

} // namespace trade
