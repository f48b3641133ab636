// The contract's head from the contracts catalogue, its values bound.
#include "designer/ContractHead.h"

#include <memory>

#include "common/KartLookup.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "reporting/CatalogCodeAsks.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace designer {

// Fetches a contract's row from the server as a ContractHead, and asks the user for a contract
// number. The number is bound as a query parameter, and the row comes back as a stream that is
// decoded into a memory table. The customer and currency codes found there are then turned into
// names by separate catalogue lookups. No connection or a failed query throws, while a missing row
// gives nullopt.
std::optional<ContractHead> ReadContractHead(const std::string& contract) {
    TDataSnapClient_Frm* dm = DataModule();
    if (dm == nullptr || !dm->AppServer)
        throw core::Error("Няма връзка със сървъра");
    data::MemTable p;
    // The field is called "dog" to match :dog in the query, so the number travels as a value and
    // not inside the SQL text.
    p.AddFieldDef("dog", data::FieldType::Memo);
    p.CreateDataSet();
    p.AppendRecord({data::Value(contract)});
    const data::Bytes bytes = data::SaveDataSetToBytes(p);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> t;
    // The tests run left to right: the stream is decoded after the call has succeeded and
    // delivered one.
    if (!dm->AppServer->GetSQLResultTbP(
            "SELECT Text_Text, Klient, Data, Stoinost, VidValuta FROM \":DBKart:Dogovori\" "
            "WHERE Id = :dog",
            bytes, static_cast<std::int64_t>(bytes.size()), stream, size, idx, 0) ||
        !stream || !data::StreamToMemTable(stream, t, size, true))
        throw core::Error("Данните на договора не могат да бъдат прочетени");
    if (t->RecordCount() == 0)
        return std::nullopt;
    t->First();
    ContractHead head;
    head.Object = t->FieldByName("Text_Text").AsString();
    head.Customer = core::Trim(t->FieldByName("Klient").AsString());
    const data::Field& date = t->FieldByName("Data");
    // A null date, or a text that neither parser takes, leaves Date empty, and
    // OpenContractReportViewer then refuses the contract.
    if (!date.IsNull()) {
        const std::string text = core::Trim(date.AsString());
        if (const auto iso = core::FromIso(text))
            head.Date = core::DateOf(*iso);
        else if (const auto day = core::TryStrToDate(text))
            head.Date = *day;
    }
    head.Value = t->FieldByName("Stoinost").IsNull() ? 0 : t->FieldByName("Stoinost").AsFloat();
    head.Currency = core::Trim(t->FieldByName("VidValuta").AsString());
    // An empty code is not looked up, so the name stays empty too.
    if (!head.Customer.empty())
        common::KartNoToName("DBKart", "Klienty", "Text_Text", head.Customer, head.CustomerName,
                             false);
    if (!head.Currency.empty())
        common::KartNoToName("DBKart", "Wid_Valuta", "SText", head.Currency, head.CurrencyName,
                             false);
    return head;
}

std::optional<std::string> ChooseContract() {
    std::string contract;
    if (!reporting::AskCatalogCodeEx(contract, "N Договор", "DBKart", "Dogovori", "Id", "Text_Text",
                                     "", "№ договор@Наименование", "", 4, 702, 793) ||
        core::Trim(contract).empty())
        return std::nullopt;
    return core::Trim(contract);
}

} // namespace designer
