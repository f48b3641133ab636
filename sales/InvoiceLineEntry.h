// The lines of the sales invoice windows: the requests of the goods, service, fixed-asset and
// consignment dialogs filled from the window's header, the goods loop that carries the warehouse
// on, goods by protocol and consigned goods, the line-kind menu of "Нов ред" and the correction of
// the current line.
#pragma once
#include <functional>
#include <string>

namespace documents {
class TFmCust_M;
struct GoodsLineRequest;
struct ServiceLineRequest;
struct FixedAssetLineRequest;
struct ConsignmentLineRequest;
} // namespace documents

namespace sales {

// The customer's consignee analytic, of the length set in 1/971/9723/100 (9 when unset).
std::string ConsigneeAnalytic(const documents::TFmCust_M& f);

// The goods dialog's request: the window's price list, currency, VAT, average-price flag,
// customer, lines and accounting date, the window as owner.
documents::GoodsLineRequest SalesGoodsLine(documents::TFmCust_M& f, int kind, int docType,
                                           int sign);
// The invoice goods dialog's request: the sales request with the window's contract and the entry
// mode (-2 intrastat, -1 the customer's batch, 1 ordinary).
documents::GoodsLineRequest ContractGoodsLine(documents::TFmCust_M& f, int kind, int docType,
                                              bool intrastat);
// The rate typed in LVal; 1 when there is none or it is not above 0.
double TypedRate(const documents::TFmCust_M& f);
// The service dialog's request: currency, VAT, accounting date, lines, the window as owner.
documents::ServiceLineRequest ServiceLine(documents::TFmCust_M& f, int sign);
// The same for the customer: with the price list, the customer and the contract.
documents::ServiceLineRequest ContractServiceLine(documents::TFmCust_M& f, int sign);
// The fixed-asset dialog's request (kind 215, sign 27).
documents::FixedAssetLineRequest FixedAssetLine(documents::TFmCust_M& f, int docType);
// The consignment dialog's request: price list, currency, VAT, date, lines and customer.
documents::ConsignmentLineRequest ConsignmentLine(documents::TFmCust_M& f, int docType, int kind,
                                                  int sign);
// Goods taken by protocol (kind 900, sign 22) to the customer's consignee analytic.
documents::ConsignmentLineRequest ConsigneeLine(documents::TFmCust_M& f, int docType);
// Goods by protocol (kind 900, sign 22) to the consignee, one line after the other: in the sales
// goods dialog at the typed rate when 1/971/9711/10 is "True", otherwise in the consignment dialog.
void AddGoodsByProtocol(documents::TFmCust_M& f, int docType, const std::string& consignee);
// Consigned goods (kind 9751, sign 55) in the consignment dialog, one line after the other.
void AddConsignedGoodsLines(documents::TFmCust_M& f, int docType);
// One line in the consignment dialog with the program-wide consignment-entry flag
// (ConsiEntryFL) raised for the call; true when a line was entered.
bool EditConsignedGoodsLine(const documents::ConsignmentLineRequest& r);

// Where the goods loop takes the next line's default warehouse from.
enum class NextWarehouse { Same, OfCurrentLine, OfLastLine };

struct GoodsLoop {
    int Kind;
    int DocType;
    int Sign = 22;
    NextWarehouse Next = NextWarehouse::OfCurrentLine;
    // The invoice's goods dialog in place of the sales one.
    bool InvoiceDialog = false;
};
// Opens the goods dialog again after each line it adds, each time with warehouse as the default.
void AddSalesGoodsLines(documents::TFmCust_M& f, const GoodsLoop& loop, std::string& warehouse);
// The current goods line in the goods dialog; true when it changed.
bool CorrectSalesGoodsLine(documents::TFmCust_M& f, int kind, int docType, int sign,
                           bool invoiceDialog = false);

// Opens the service dialog again after each line it adds. forCustomer: the requests carry the
// customer and the price list.
void AddServiceLines(documents::TFmCust_M& f, int sign, bool forCustomer = false);

// A window's line kinds: what its line menu offers and which dialog enters or corrects each.
struct InvoiceLineKinds {
    // The goods kinds and fixed assets in the menu; without them they are other kinds.
    bool Goods = true;
    // "По протокол" in the menu, with its caption.
    bool ByProtocol = true;
    const char* ProtocolCaption = "";
    // The window's goods dialog: lines of a kind added, the current line of a kind corrected.
    std::function<void(int kind)> AddGoods;
    std::function<bool(int kind)> CorrectGoods;
    // The fixed-asset dialog's document type; 0: fixed assets answer "Разработва се!".
    int FixedAssetDocType = 0;
    // Lines by protocol, after which the menu closes; null: an other kind.
    std::function<void()> AddByProtocol;
    // Protocol lines (900) corrected in the consignment dialog of this type; 0: not corrected.
    int ConsignmentDocType = 0;
    int ServiceSign = 23;
    bool ServicesForCustomer = false;
    int TextSign = 24;
    // An other kind closes the menu; otherwise the menu opens again.
    bool OtherKindCloses = true;
};

// The line-kind menu, opened again after each kind's dialogs until "Изход".
void RunLineMenu(documents::TFmCust_M& f, const InvoiceLineKinds& kinds);
// The current line corrected in the dialog of its kind (Wath), the totals counted again after a
// change; nothing without lines.
void CorrectCurrentLine(documents::TFmCust_M& f, const InvoiceLineKinds& kinds);

} // namespace sales
