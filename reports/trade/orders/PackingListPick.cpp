// The packing-list pick: one read of F_PackList with the customers' and MOLs' names, shown in the
// pick-list window over the rows read.
#include "reports/trade/orders/PackingListPick.h"

#include "common/HelpList.h"
#include "common/ServerAccess.h"

namespace trade {

// Reads the packing lists in one query and lets the user choose one of them. PickPackingList
// passes the rows to the pick window and owns them until the window returns, then takes a filled
// Result as the sign of a choice.
std::unique_ptr<data::MemTable> PackingListRows() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT PL.NDoc, PL.DData, PL.ZNum AS Znum,"
            " PL.Cust || ' - ' || COALESCE(CU.Text_Text, '') AS Cust,"
            " SUBSTR(PL.Mol || ' - ' || COALESCE(ML.Text_Text, ''), 1, 50) AS MolName,"
            " PL.Sar1, PL.Sar2 FROM DBSys.F_PackList PL"
            " LEFT JOIN DBKart.Klienty CU ON CU.Id = PL.Cust"
            " LEFT JOIN DBKart.Mol ML ON ML.Id = PL.Mol ORDER BY PL.DData DESC, PL.NDoc",
            {}, 1, rows) ||
        !rows)
        return nullptr;
    rows->First();
    return rows;
}

// Result is cleared before the read, so a refused read can't leave an earlier number in it.
bool PickPackingList(const std::string& InitValue, std::string& Result) {
    Result.clear();
    const auto rows = PackingListRows();
    if (!rows)
        return false;
    // The caption holds two texts parted by a zero character. It is joined as a std::string
    // because one literal with the zero inside would be cut off there on conversion.
    const std::string caption = std::string("Пакетажни листи") + '\0' + "Пакетажни листи";
    std::string extra;
    common::ShowHelpListEx(InitValue, "LocalCDS", "PackList", "NDoc",
                           "DData,Znum,Cust,MolName,Sar1,Sar2", "", "", extra, 0, 0, 0, caption,
                           573, 350, -1, -1, true,
                           "П.лист №#80@От Дата#65@По заявка №#75@Заявено от клиент #300@"
                           "Пакетирано от МОЛ #250@Арх.№#100@Арх.№#100",
                           "", "", "", false, "", "", rows.get(), Result);
    return !Result.empty();
}

} // namespace trade
