// What the cash order windows in leva send and read: the screen-document rows of a receipt
// order (7073) or a payment order (7077), the keyed reads of the order registers and the drawing
// of a free order number.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace cash {

// One row of the order's grid: the amount, the basis and the three account paths as the windows
// join them ("501/7/*/*/*/*").
struct LevaOrderLine {
    std::string Text;
    double Sum = 0, Kol = 0;
    std::string PoDocWid, PoDocNum, SmDt, SmKt, SmM, Vari, DocTxt, MS2;
};

// An order as the window holds it: dates "dd.MM.yyyy" as shown, LSuma the rows' total as shown
// in the amount mask, EOSum the typed total as shown.
struct LevaOrderEntry {
    bool Payment = false;
    std::string SchData, NumDoc, DateDoc, NIzp, Izp, Addr, Passp, EGN, Text;
    std::string LSuma, Kasier, KasierId, LPolu, NaprL, Napr;
    bool AltSeries = false; // receipt: the number was drawn from the alternative series
    // Payment only.
    std::string PMNum, PMDate, PMOt, Masiv = "RKOLv", EOSum, OldDoc;
    bool Osc = true; // "Осчетоводяване": the rows are posted now
    std::vector<LevaOrderLine> Lines;
};

// Appends the head (No 1) and one row per line in grid order (No 2, 3, ...): amounts in the
// amount mask and the receipt's credit quantity in the quantity mask.
void AppendLevaOrderRecords(const LevaOrderEntry& order, const std::string& amountMask,
                            const std::string& quantityMask, data::DataSet& records);

// The row kind of a receipt line: 707312 for the variant "red" in any case, else 707311.
int ReceiptLineKind(const std::string& vari);

// Whether the register ("PKOLv", "RKOLv", "PreRKOLv", or the currency orders' "S_ValPKO" and
// "S_ValRKO") holds the number in the year; nullopt
// when the server refused the read.
std::optional<bool> LevaOrderNumberUsed(const std::string& masiv, int year,
                                        const std::string& number);

// The next number of the counter (of its alternative series when alt) that the register does
// not hold in the year; nullopt after the message when the read failed or too many numbers in a
// row are taken.
std::optional<std::string> DrawLevaOrderNumber(const std::string& counter, bool alt,
                                               const std::string& masiv, int year);

// A preliminary payment order of the year as PreRKOLv keeps it.
struct PreliminaryOrder {
    int Godina = 0, Mesec = 0;
    long long Sar1 = 0, Sar2 = 0;
    bool Osce = false;
};
// The preliminary order of the number in the year; nullopt when there is none or the read
// failed.
std::optional<PreliminaryOrder> FindPreliminaryOrder(int year, const std::string& number);

} // namespace cash
