// The print of a posted limit card or production report (3711, 3712, 3911, 3912): the head, each
// product line with the materials of its product grouped by the warehouse they were issued from,
// valued at cost or by a price list (TLKRUF).
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/Printables.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

// The product lines (ROP) and material lines (RLKr_i) as the document holds them, and the
// printed rows (LKCds): each product line followed by every material line of its product.
class TLKRUF : public ui::Form {
public:
    explicit TLKRUF(ui::Component* owner);

    // Without values the prices, the material values and their totals are not printed.
    void ShowValues(bool on);
    // The barcode band, the warehouse place column and its heading.
    void ShowPackaging(bool on);
    // The printed rows made from ROP and RLKr_i.
    void JoinLines();

    data::MemTable ROP, RLKr_i, LKCds;
    report::Report LKQR{this, "LKQR"};
    report::QRLabel *TitleL = nullptr, *DateL = nullptr, *ArhL = nullptr, *UtvL = nullptr,
                    *IsoL = nullptr, *ZvenoL = nullptr, *ZvenoMolL = nullptr, *ZapovedL = nullptr,
                    *ZaiavkaL = nullptr, *DostavkaL = nullptr, *SkladPriel = nullptr,
                    *MolPriel = nullptr, *OperatorL = nullptr;
    report::QRMemo* NotesM = nullptr;
    report::QRBand* NotesBand = nullptr;

private:
    report::QRLabel* AddLabel(const std::string& name, report::QRBand& band,
                              const std::string& caption, int left, int top, int width);
    report::QRDBText* AddField(const std::string& name, const std::string& of, report::QRBand& band,
                               int left, int top, int width, int tag);
    void BuildTitle(int w);
    report::QRBand& BuildProductLine(int w);
    void BuildWarehouseGroup(int w, report::QRBand& detail);
    void BuildSummary(int w);
};

// The posted document of type Ned (3711, 3712, 3911, 3912) of the date and archive numbers in a
// preview. With a price list each material is valued at its price there times the quantity,
// a material without a price at its stored value. Silent: a missing document is not reported.
// True when the document was found and previewed.
bool PrintLimitCardOrProductionReport(int NED, std::int64_t Sar1, std::int64_t Sar2,
                                      const std::string& PriceList, bool Silent, bool Labels,
                                      core::DateTime Date);

// The prints of the four kinds and the reprint of the month's production documents.
void RegisterLimitCardPrints();

// The material groups kept at a warehouse place: the cylinders and plates ("CT", "CF", "CH",
// "CC", "CS").
bool IsPlacedGroup(const std::string& group);
// The warehouse place of a material (ExtendMat.E3); "" when it has none.
std::string MaterialPlace(const std::string& material);

} // namespace production
