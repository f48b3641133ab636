// The pick list of the posted e-invoice protocols (5567) of both arrays.
#include "printing/EInvoiceProtocolPick.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "exchange/posting/EInvoiceExport.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace printing {

// The protocol the user picks: false when none is posted or nothing is picked.
bool PickEInvoiceProtocol(int& year, int& month, std::int64_t& sar1, std::int64_t& sar2) {
    std::unique_ptr<data::MemTable> heads;
    try {
        // The current and the archive protocols are read as one list, ordered by document number.
        // A failed query, an exception and an empty result end alike in false, so the caller
        // prints nothing.
        if (!common::ServerSqlTable(
                "SELECT NDoc, DataSch, Sar1, Sar2 FROM DbSysA.SYS_VD_A WHERE NED = :ned UNION ALL "
                "SELECT NDoc, DataSch, Sar1, Sar2 FROM DbSysD.SYS_VD_D WHERE NED = :ned ORDER BY 1",
                {{"ned", exchange::kEInvoiceProtocolNed}}, 1, heads) ||
            !heads || heads->IsEmpty())
            return false;
    } catch (const std::exception&) {
        return false;
    }
    std::string extra, picked;
    // The chosen row's date and two archive numbers come back in extra, joined by commas in the
    // order asked for. picked stays empty when the list is closed without a choice.
    common::ShowHelpListEx("", "LocalCDS", "", "nDoc", "DataSch,Sar1,Sar2", "", "DataSch,Sar1,Sar2",
                           extra, 0, 0, 0, "eFaktHelp", 350, 320, -1, -1, true,
                           "Протокол №#80@От дата#65@Sar1#70@Sar2#70", "L@L@L@L", "", "", false, "",
                           "", heads.get(), picked);
    if (picked.empty())
        return false;
    const std::vector<std::string> parts = core::Split(extra, ',');
    if (parts.size() < 3)
        return false;
    // The date may come in dotted or in ISO form. With "01.02.2024,15,3" the results are year
    // 2024, month 2, sar1 15 and sar2 3.
    auto day = core::TryStrToDate(core::Trim(parts[0]), core::DotFormatSettings());
    if (!day)
        day = core::FromIso(core::Trim(parts[0]));
    // All three parts are checked before the first result is written, so the caller's values are
    // unchanged on false; std::stoll would throw on text that is not a number.
    if (!day || !core::IsValidInteger(core::Trim(parts[1])) ||
        !core::IsValidInteger(core::Trim(parts[2])))
        return false;
    const core::DateParts d = core::DecodeDate(*day);
    year = d.year;
    month = d.month;
    sar1 = std::stoll(core::Trim(parts[1]));
    sar2 = std::stoll(core::Trim(parts[2]));
    return true;
}

} // namespace printing
