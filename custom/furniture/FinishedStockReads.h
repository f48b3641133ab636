// What the finished-goods windows read beside the stock: the recipe of a piece with its needs
// for the piece's quantity, the loading orders still open, the customer order behind a piece
// and the stock grid written as a spreadsheet.
#pragma once
#include <memory>
#include <string>

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace documents {
struct PostedDocument;
}

namespace ui {
class DBGrid;
}

namespace custom {

struct PieceRecipe {
    std::string Name, Description;
    // The recipe's quantities times this: the pieces ÷ Rec_Kol (one piece when the quantity is
    // 0 or less); 0 when the recipe's header is missing or its Rec_Kol is 0.
    double Multiplier = 0;
    // NEEDID, NEED_Text, NEED_KolBrutto, Mrka, obKol (the need for the pieces), Nalkol and
    // difkol (0: the stock is not read here), DESC, in the recipe's order.
    std::unique_ptr<data::MemTable> Needs;
};

// The recipe of the piece of code (its product: the code up to its last ".") for `pieces`;
// false when the needs could not be read.
bool LoadPieceRecipe(const std::string& code, const std::string& recipe, double pieces,
                     PieceRecipe& out);

// The captions of a recipe's needs grid by field (the finished stock's and the course planning's).
void CaptionPieceNeeds(data::MemTable& needs);

// The loading orders with a piece not yet on a waybill: TovNum and CustName ("<customer> -
// <name>"), the newest first; null when the read failed.
std::unique_ptr<data::MemTable> OpenLoadingOrders();

// The customer order of the number as a posted 610 (its date and archive numbers from the
// register); false when the register lacks it.
bool FindCustomerOrder(const std::string& number, documents::PostedDocument& doc);

// The grid's shown columns of its rows as the sheet "Pelva" of an XLSX workbook; throws
// core::Error naming the file when it cannot be written.
void SaveGridSheet(const ui::DBGrid& grid, data::DataSet& rows, const std::string& path);

} // namespace custom
