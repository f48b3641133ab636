// The print of a loading order (701) or a waybill (3064) of the furniture maker: the posted
// document found by its number in the day's array, then in the archive, reversed ones left out;
// its rows read through their views into the print's rows; the layout frxVuskelExped previewed.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace custom {

struct LoadingOrderLine {
    std::string ZNum, MatID, MatName, DostCity, ExpedDate, CustZNum;
    int Packs = 0;
    std::string SortKey; // the dispatch day as "yyyy-mm-dd", the order and the code
};

struct LoadingOrderSheet {
    int Ned = 0;
    std::string ScanData, ScanNom, CustId, CustName, Branch, Barcode;
    std::vector<LoadingOrderLine> Lines; // ordered by dispatch day, order, code
    int Pieces() const { return static_cast<int>(Lines.size()); }
    int Packs() const;
    std::string Title() const; // "Заповед за товарене № ..." or "Товарителница № ..."
};

// Looks up a text by a code: the customer's order number of an order, a product's name.
using CodeText = std::function<std::string(const std::string&)>;

// The sheet of the stored rows (TipRec, SUD) of a document of type ned: the waybill's items
// of a state other than "100" left out; a short item takes the head's day.
LoadingOrderSheet ReadLoadingOrderSheet(int ned, data::DataSet& records,
                                        const CodeText& customerOrder, const CodeText& product);

// False when the document is not found (or reversed) or its rows do not read; else previewed.
bool PrintLoadingOrder(int ned, const std::string& nDoc);

// The print of 701 and 3064 installed for their document kinds, which printing registers.
void InstallLoadingOrderPrints();

} // namespace custom
