// The new customers of the agents' exchange.
#include "exchange/agents/AgentCustomers.h"

#include "catalogs/KartRows.h"
#include "exchange/agents/AgentFiles.h"
#include "exchange/textimport/TextImportFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

namespace exchange {

namespace {

std::string Quoted(const std::string& v) {
    return "'" + core::StringReplace(v, "'", "''") + "'";
}

void Fill(catalogs::KartRows& rows, const NewCustomerLine& c, const std::string& group) {
    const std::pair<const char*, std::string> texts[] = {
        {"Id", c.Id},
        {"Text_Text", c.Name},
        {"Sity", c.City},
        {"Addr", c.Address},
        {"DanN", c.Vat},
        {"BulStat", c.Bulstat},
        {"Molfakt", c.Mol},
        {"Grupa", group},
        {"NachPL", "1"},
        {"PriceList", "10"},
        {"SrokPL", "1"},
        {"PolfaktPass", "."},
        {"telefon", c.Phone},
        {"EMail", c.Email},
        {"Polfakt", c.Recipient},
        {"DostGrad", c.DeliveryCity},
        {"PolfaktAddr", c.DeliveryAddress},
    };
    for (const auto& [field, value] : texts)
        rows.FieldByName(field).SetAsString(value);
    for (const char* flag : {"PartFL", "InvoiceFl", "ExpToEFakt", "BlockFl", "Faktoring"})
        rows.FieldByName(flag).SetAsBoolean(false);
}

} // namespace

bool ImportAgentCustomer(const std::string& path, const std::string& group, const ImportLog& log) {
    const std::vector<std::string> lines = ReadImportLines(path, FileCodePage::Detect);
    const std::optional<NewCustomerLine> c =
        lines.empty() ? std::nullopt : ReadNewCustomerLine(lines.front());
    if (!c) {
        log("NewCust skipped (липсват полета):" + core::ExtractFileName(path));
        return false;
    }
    const std::string who = Quoted(c->Id) + " - " + Quoted(c->Name);
    try {
        catalogs::KartRows rows;
        rows.SetTable("DBKart", "Klienty");
        rows.SetRowsQuery("SELECT * FROM DBKart.Klienty WHERE Id = :Id",
                          {{"Id", data::Value(c->Id)}}, {"Id"});
        rows.SetNewRowsMustBeNew(true);
        rows.Open();
        if (!rows.IsEmpty()) {
            log("NewCust skipped:" + who);
            return true;
        }
        rows.Append();
        Fill(rows, *c, group);
        rows.Post();
        log("Imported NewCust:" + who);
        return true;
    } catch (const std::exception& e) {
        log("Error importing:" + who + "   ErrMsg:" + e.what());
        return false;
    }
}

} // namespace exchange
