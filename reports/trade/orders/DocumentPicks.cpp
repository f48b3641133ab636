// The pick list of proformas, orders and other registers' documents, or of packing lists, that
// the application server prepares; the document forms and the document-number prompt open it.
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "common/CatalogLookupImpl.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageDialog.h"
#include "reports/trade/TradeServices.h"
#include "reports/trade/orders/PackingListPick.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

struct ListLayout {
    const char* Title;
    const char* Fields;
    const char* Columns;
};

constexpr ListLayout kPackingLists = {
    "Списък пакетажни листове", "DData,NCust,ImeKl,Znum,Sar1,Sar2",
    "Пакетаж №#80@От Дата#70@Клиент №#80@Клиент наименование#250@По Заявка#70@Sar1#80@Sar2#80"};
constexpr ListLayout kDocuments = {
    "Списък с проформа-фактури", "OtData,NCust,ImeKl,Suma,Godina,Mesec",
    "Документ №#80@От Дата#70@Клиент №#80@Клиент наименование#250@Сума#80@Година#50@Месец#50"};

// The rows of the server's list; false (nothing loaded) when the server refused or the rows did
// not load. A failed call is shown; a refusal is not.
bool ReadList(std::string& NDoc, bool HideUsed, const std::string& TableName,
              const std::string& CustomerFilter, std::unique_ptr<data::MemTable>& rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    try {
        if (!common::ConnectedServer().SpisakProformi(NDoc, HideUsed, stream, size, idx, TableName,
                                                      CustomerFilter) ||
            !stream)
            return false;
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
    try {
        return data::StreamToClientDataSet(stream, rows, size, idx, true, 65536, 3) && rows;
    } catch (const ui::ScriptError&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

bool PickProformaOrPackList(std::string& NDoc, bool HideUsed, const std::string& TableName,
                            const std::string& CustomerFilter) {
    std::string number = NDoc;
    std::unique_ptr<data::MemTable> rows;
    if (!ReadList(number, HideUsed, TableName, CustomerFilter, rows))
        return false;
    rows->First();
    const ListLayout& layout =
        core::SameText(core::Trim(TableName), "F_PackList") ? kPackingLists : kDocuments;
    std::string chosen, extra;
    // The title is the window's caption and the list's.
    const std::string caption = std::string(layout.Title) + '\0' + layout.Title;
    common::ShowHelpListEx(NDoc, "LocalCDS", "HlpProf", "NDoc", layout.Fields, "", "", extra, 0, 0,
                           0, caption, 720, -1, -2, -2, true, layout.Columns, "", "", "", false, "",
                           "", rows.get(), chosen);
    NDoc = chosen;
    return !NDoc.empty();
}

} // namespace

void InstallDocumentPicks() {
    documents::Services().PickProformaOrPackList = &PickProformaOrPackList;
    documents::Services().PickPackingList = &trade::PickPackingList;
    // The document-number prompt takes the same road as the document forms.
    common::SetDocumentListPick(&documents::PickProformaOrPackList);
}

} // namespace trade
