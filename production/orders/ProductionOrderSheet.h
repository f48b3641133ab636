// The print of a posted production order (344): the standard order with the recipe of each
// product scaled to the ordered quantity (TPrnZapovedProizv2_frm), or the A4 pallet labels of
// its lines with their piece, stack and pallet barcodes (TPrnZapovedProizv_Frm).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

// A product line of the flexible packaging as its stages read it.
struct FlexibleLine {
    std::string Product{}, Recipe{}, Order{}, PackCode{}, HfRecipe{}, Lam2Recipe{}, SecondRecipe{};
    bool HotFoil = false, Perforation = false, TwoLaminations = false, SecondPrint = false,
         DoubleReel = false;
    int ReelsPerSet = 0;
    // The ordered quantity, the values the stored line holds, and as stored its reel count
    // (or quantity for reels), perforation and reels per set.
    double Kol = 0;
    int Items = 0;
    std::string Reels{}, Perfo{}, PerSet{};
};
// A stage's order: its title, stage code, the product and recipe it makes and its barcode.
struct OrderStage {
    std::string Title;
    int OPCode = 0;
    std::string Product, Recipe, Barcode;
};
// The orders of a flexible-packaging line in their order: printing (and a second printing),
// then by the product and its flags lamination, slitting, hot foiling and perforation.
std::vector<OrderStage> FlexibleStages(const FlexibleLine& line);

// The catalogue's reel of a product: length (the repeat distance of a laminate), width and
// maximum length as written, and the name of its unit.
struct ReelCard {
    std::string Length, Width, MaxLength, Unit;
};
// The reel and set captions of a line at a stage; empty ones do not print.
struct ReelCaptions {
    std::string Length, Width, MaxLength, Perforation, Pack;
    std::string TotalCap, Total, SetsCap, Sets, Sets2Cap, Sets2, PerSetCap, PerSet;
};
ReelCaptions FlexibleReelCaptions(const FlexibleLine& line, const ReelCard& card,
                                  const OrderStage& stage);

// The order's head as the flexible packaging prints it.
struct FlexibleHead {
    std::string Country, Client, Delivery, HotFoil;
};

// The order: one group per product line (ZCds) with the lines of its recipe (RecCDS), printed
// from their join (ZRCds); the instruction under the last.
class TPrnZapovedProizv2_frm : public ui::Form {
public:
    explicit TPrnZapovedProizv2_frm(ui::Component* owner);
    void JoinLines();
    // The second unit's quantity instead of the delivered column and the executor's label.
    void ShowSecondUnit(bool on);
    // The stage's title and barcode.
    void ShowStage(const OrderStage& stage);
    // The flexible packaging's head, reel captions (one per order line), signatures and, at the
    // perforation, its control table; the nine boxes only on the first order.
    void ShowFlexible(const FlexibleHead& head, const OrderStage& stage);
    // The ink mixing's measurement table with its executor instead of the group's.
    void ShowMixing();
    std::string StageBarcode;
    std::vector<std::string> LineBarcodes; // one per order line, over the stage's
    std::vector<ReelCaptions> Reels;

    data::MemTable ZCds, RecCDS, ZRCds;
    report::Report QR{this, "QR"};
    report::QRLabel *TitleL = nullptr, *ArhCap = nullptr, *IsoL = nullptr, *ZDataL = nullptr,
                    *ZNumL = nullptr, *ZInfoL = nullptr, *ZNameL = nullptr;
    report::QRMemo* InstrM = nullptr;

private:
    report::QRLabel* AddLabel(const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width);
    void AddField(const std::string& name, report::QRBand& band, int left, int top, int width,
                  int tag);
    report::QRGroup& BuildOrderHead(int w);
    void BuildRecipeLines(report::QRGroup& pack, int w);
    void BuildMixBand(int w);
    void BuildPerfoBand(int w);
    void BuildBoxes(int w);
    int reelTop_ = 0;   // where the flexible packaging's captions go in the order's head
    int recipeTop_ = 0; // where the recipe's captions go in the order's head
};

// One pallet label of an order line.
struct PalletLabel {
    std::string Technolog, Article, Name, GodnoDo, Quantity;
    std::string Piece, Stack, Pallet; // barcodes; empty when not printed
    int PalletNo = 0;
};

// The 13 digits of an EAN-13 of 12; empty with `message` naming the text when it is not 12
// digits.
std::string Ean13Code(const std::string& digits12, std::string& message);

// The barcodes of a line's labels: piece item + batch + "01", stack item + batch + the whole
// part of 1 / K (two digits at least) as EAN-13 with their check digits; pallet item + batch +
// the pallet quantity, "00" before two characters and "0" before three. A stack of no K is
// empty; a code that is no EAN-13 is refused into message.
struct PalletBarcodes {
    std::string Piece, Stack, Pallet, Message;
};
PalletBarcodes MakePalletBarcodes(const std::string& item, const std::string& batch, double k,
                                  const std::string& quantity);

// One label of a document's incoming control: who made it and when, the article, its name,
// its fixed expiry, the quantity with its unit and "i/n" of the label; no barcodes.
struct ControlLabelPage {
    std::string Maker, Made, Article, Name, GodnoDo, Quantity, Paleti;
};

class TPrnZapovedProizv_Frm : public ui::Form {
public:
    explicit TPrnZapovedProizv_Frm(ui::Component* owner);
    void Fill(const std::vector<PalletLabel>& labels, bool large);
    void FillControlLabel(const ControlLabelPage& page);

    data::MemTable LabelTb;
    report::Report QR{this, "QR"};
};

// The posted order of the archive numbers and date in its layout; nothing for a document
// without rows.
void PrintProductionOrderSheet(std::int64_t Sar1, std::int64_t Sar2, core::DateTime Date);

// The print of kind 344.
void RegisterProductionOrderSheet();

} // namespace production
