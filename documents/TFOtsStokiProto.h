// The consignment-protocol line dialog: a line taken from what the customer still holds under
// its protocols (the rows of the work table TempProt of alias Temp), or a new consignment or
// purchase line typed in. The quantity taken moves from TempProt into TempProt_Del, from where
// deleting the line gives it back. The correspondent path of a protocol row (Smetka_pr,
// An1_pr..An5_pr, found when the balances were built) is the line's additional analytics.
#pragma once
#include <memory>
#include <string>

#include "documents/LineDialog.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace documents {

// What a document passes to the consignment line dialog.
struct ConsignmentLineRequest {
    std::string PriceList; // VidCena
    std::string Currency;  // WidValuta: the protocols' currency
    bool Vat = true;       // FlDDS
    core::DateTime Date;   // the accounting date
    bool PriceFlag = true; // FlCena
    int Sign = 51;         // the row kind
    data::DataSet* Lines = nullptr;
    int DocType = 9716;      // NED
    std::string Customer;    // whose protocols
    int Kind = 9751;         // 9751, or 900 (old consignment only)
    bool Append = true;      // false: the current line is corrected
    std::string Warehouse;   // SkladText: the hidden warehouse field
    std::string WarehouseTo; // SklTo
};

// The kinds of consignment line and their stored codes.
enum class ConsignmentKind { New = 0, Old = 1, Purchase = 2 };
const char* ConsignmentKindCode(ConsignmentKind kind); // "NEW", "OLD", "BAY"

class TFOtsStokiProto : public LineDialog {
public:
    explicit TFOtsStokiProto(ui::Component* owner);
    ~TFOtsStokiProto() override;

    ui::Label SkladLb{this, "SkladLb"};
    ui::Edit edSklad{this, "edSklad"};
    ui::RadioGroup ConsiGrp{this, "ConsiGrp"};
    ui::DBGrid ProtGrid{this, "ProtGrid"};
    ui::Label ProtLb{this, "ProtLb"};
    ui::Edit edProt{this, "edProt"};
    ui::Label MatLb{this, "MatLb"};
    ui::Edit edMat{this, "edMat"};
    ui::Label lmat{this, "lmat"};
    ui::Label NalLb{this, "NalLb"};
    ui::Label NalKol{this, "NalKol"};
    ui::Label KolLb{this, "KolLb"};
    ui::Edit mKol{this, "mKol"};
    ui::Label LMrka{this, "LMrka"};
    ui::Label Kol2Lb{this, "Kol2Lb"};
    ui::Edit mKol2{this, "mKol2"};
    ui::Label LMrka2{this, "LMrka2"};
    ui::Label PriceLb{this, "PriceLb"};
    ui::Edit mPrice{this, "mPrice"};
    ui::Label SumLb{this, "SumLb"};
    ui::Edit mSum{this, "mSum"};
    ui::Label DDSPrcLb{this, "DDSPrcLb"};
    ui::Edit DDSPrc{this, "DDSPrc"};
    ui::Label DDSLb{this, "DDSLb"};
    ui::Edit DDS{this, "DDS"};
    ui::Label ObSumLb{this, "ObSumLb"};
    ui::Edit ObSum{this, "ObSum"};

    void Setup(const ConsignmentLineRequest& request);
    ConsignmentKind Kind() const;
    // The protocol row under the grid's cursor becomes the line's article, protocol and price.
    void ProtGridClick();
    void ConsiGrpClick();
    void edMatExit();
    void Recalc();
    // True when every field reads and the line may be written; else the message is shown and
    // the focus is on the field.
    bool LineReady() override;
    // Whether the chosen protocol row carries the additional analytics.
    bool HasExtraAnalytics() const;
    // Writes the line, then moves the quantity taken from TempProt into TempProt_Del.
    void WriteLine();

    // The customer's protocol rows shown in the grid (available quantities).
    data::MemTable* ProtRows() { return rows_.get(); }

private:
    void PlaceControls();
    ConsignmentLineRequest r_;
    std::unique_ptr<data::MemTable> rows_;
    std::string matFound_;
    std::string unit1_, unit2_;
    bool rowChosen_ = false;
    // The protocol row taken (key and correspondent path), and the corrected line's key and
    // quantity, which go back to TempProt first.
    std::string rowProt_, rowVal_, rowMat_, rowAcc_, rowAccPr_, rowAnPr_[5];
    double rowPrice_ = 0, rowQty_ = 0, rowRate_ = 0;
    std::string oldKey_[6];
    double oldQty_ = 0;
    bool oldTaken_ = false;

    void LoadRows();
    void TakeRow();
};

// The consignment line dialog for one line; true when a line was written. Kinds 900 and 9751
// give the title "По протоколи за консигнация" and hide the warehouse controls.
bool EditConsignmentProtocolLine(const ConsignmentLineRequest& request);
// The sales invoice's consignment line: kind 900 (old consignment only).
bool EditFAFaktConsignmentLine(ConsignmentLineRequest request);

} // namespace documents
