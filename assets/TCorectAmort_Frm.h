// The depreciation-difference selection dialog of the ledger's generation (2/893/895): the
// assets whose accounting and tax depreciation of a year differ, one row each with its check
// box SFl, the totals of the rows, "Генериране на месечни данни" (OK) and "Отказ / Изход".
#pragma once
#include <vector>

#include "ledger/reports/closing/MonthPostingRuns.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TCorectAmort_Frm : public ui::Form {
public:
    explicit TCorectAmort_Frm(ui::Component* owner);
    ~TCorectAmort_Frm() override;

    // The height of one row's panel; the body shows as many whole panels as fit.
    static constexpr int kPanelHeight = 39;
    static int RowsForBody(int height) { return height > 0 ? height / kPanelHeight : 0; }

    // DanSchAmort as the caller fills it: SFl, Inv_N, Ime, Otc_st, Amortiz_st, DanNorma,
    // SchNorma, DanAmortiz, SchAmortiz, Dif.
    data::MemTable DanSchAmort;
    // The header is the grid's headings; one row per asset.
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label danL{this, "danL"};
    ui::Label dan{this, "dan"};
    ui::Label schL{this, "schL"};
    ui::Label sch{this, "sch"};
    ui::Label difL{this, "difL"};
    ui::Label dif{this, "dif"};
    ui::Button BitBtn1{this, "BitBtn1"}; // "Генериране на месечни данни"
    ui::Button BitBtn2{this, "BitBtn2"}; // "Отказ / Изход"

    void SetRows(const std::vector<ledger::AssetDepreciation>& rows);
    // The rows' SFl back into the caller's rows (same order).
    void ReadChoices(std::vector<ledger::AssetDepreciation>& rows);
    // A click on the check box of the current row: SFl 1 ⇄ 0.
    void ToggleCurrent();
    double DanTotal() const { return danTotal_; }
    double SchTotal() const { return schTotal_; }
    double DifTotal() const { return difTotal_; }

private:
    void ShowTotals();
    double danTotal_ = 0, schTotal_ = 0, difTotal_ = 0;
};

// The hook's Choose: the dialog over the rows; true on "Генериране на месечни данни".
bool ChooseDepreciationDifferences(std::vector<ledger::AssetDepreciation>& rows);

} // namespace assets
