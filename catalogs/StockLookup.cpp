// The stock list through the server's GetNalichnost, and the stock pick list over it.
#include "catalogs/StockLookup.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace catalogs {

bool LoadStockStream(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
                     data::MemTable& DataSet) {
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    try {
        loaded = stream && data::StreamToClientDataSet(stream, rows, size, idx, true) && rows;
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return false;
    }
    DataSet.Close();
    DataSet.CopyDataSet(*rows, true);
    DataSet.Open();
    DataSet.First();
    return true;
}

bool LoadStockAvailability(const StockAvailabilityRequest& r, data::MemTable& DataSet) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (!common::ConnectedServer().GetNalichnost(
                stream, size, idx, r.Kind, r.Year, r.Month, common::CurrentSession().WorkYear,
                r.Warehouse, ledger::JoinStockMasks(r.MatMasks), r.Alias, r.TbName, r.IDField,
                r.TextField, r.Znak, r.PoPartidi, r.AutoPRT, r.PoVtoraMiarka, r.KolOnly,
                r.BlockedOnly))
            return false;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    return LoadStockStream(stream, size, idx, DataSet);
}

StockLookupResult ShowStockLookupEx(const StockAvailabilityRequest& request,
                                    const std::string& InitId) {
    StockLookupResult res;
    data::MemTable rows;
    if (!LoadStockAvailability(request, rows) || rows.RecordCount() == 0) {
        res.Status = StockLookupStatus::NoData;
        return res;
    }
    std::string code, account;
    // QState marks the stock the quality check holds.
    common::ShowHelpListEx(InitId, "LocalCDS", "", "Shiff", "Name,Kol,Stojn,Cod,QState", "", "Cod",
                           account, 999, 999, 999, "Наличност", 680, -1, -1, -1, true,
                           "Код#90@Наименование#220@Количество#80@Стойност#80@Сметка#70@Статус#80",
                           "L@L@R@R@L@L", "", "", false, "", "", &rows, code);
    if (code.empty())
        return res;
    res.Status = StockLookupStatus::Chosen;
    res.Code = code;
    res.Account = account;
    if (rows.Locate("Shiff;Cod", {data::Value(code), data::Value(account)}) ||
        rows.Locate("Shiff", {data::Value(code)}))
        res.Name = rows.FieldByName("Name").AsString();
    return res;
}

std::string ShowStockLookup(const StockAvailabilityRequest& request, const std::string& InitId,
                            std::string& ResText) {
    const auto res = ShowStockLookupEx(request, InitId);
    ResText = res.Name;
    return res.Code;
}

} // namespace catalogs
