// What the proforma, offer and order window reaches in other subsystems: the order layout's
// print, the Intrastat data dialog, the line imports and the balance table of the customer's
// consigned goods. The program installs them; a call of one not installed raises the missing
// service's error that names it.
#pragma once
#include <functional>
#include <string>

namespace data {
class MemTable;
}
namespace documents {
class GoodsLineHost;
}

namespace sales {

// The Intrastat values of a document as the dialog edits them.
struct IntrastatValues {
    std::string SndCountry, IntrSdelka, IntrStatPrc, IntrUslDost, IntrRegion, IntrTrans, IntrNacTr;
};

struct ProformaHooks {
    // The order layout TZUQZaiavka over the quick print's table, its title field bound to the
    // table's Title; returns when the preview is closed.
    std::function<void(data::MemTable& rows, const std::string& title)> PrintOrderLines;
    // The Intrastat data dialog, modal, with the captions of its country and region labels
    // given; the values go in and come back changed only when OK closed it.
    std::function<void(IntrastatValues& values, const std::string& countryCaption,
                       const std::string& regionCaption)>
        EditIntrastat;
    // The lines from a spreadsheet (price list, currency, VAT flag, accounting date, lines,
    // document type).
    std::function<void(const std::string& priceList, const std::string& currency, bool vat,
                       const std::string& date, data::MemTable& lines, int docType)>
        ImportProformaRowsFromXls;
    // The lines from a file (customer, price list, currency, accounting date, VAT flag, lines,
    // document type, the window whose goods line dialogs they go through).
    std::function<void(const std::string& customer, const std::string& priceList,
                       const std::string& currency, const std::string& date, bool vat,
                       data::MemTable& lines, int docType, documents::GoodsLineHost* owner)>
        ImportDocumentRowsFromFile;
    // The balance table of the customer's consignment account at a year and month, optionally
    // restricted by analytic levels 3 and 4 (empty: no restriction), with the flag of the call.
    std::function<void(const std::string& customer, int year, int month, const std::string& level3,
                       const std::string& level4, bool flag)>
        FillConsignmentProtocolTable;
};

void SetProformaHooks(ProformaHooks hooks);
const ProformaHooks& GetProformaHooks();

} // namespace sales
