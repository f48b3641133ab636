// The posting of entered bank statements row by row: the statement window in its posting mode,
// TFBank2Lv (leva, 7095) and TFBank2 (currency, 7096). The grid shows the rows with the mark and
// archive numbers of those posted, and "Обработка на ред" opens the row posting dialog for an
// open row: in leva beside the window, in a currency account modal.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bank/RowPostingHost.h"
#include "bank/StatementWindow.h"

namespace bank {

struct PostedRow;
class TFBank21Lv;

class TFBank2Lv : public StatementWindow, public RowPostingHost {
public:
    explicit TFBank2Lv(ui::Component* owner);

    ui::CheckBox LoadCurrentYearOnly;
    // "Сторно" follows "Обработка на ред" in the focus order: the focus goes there when the button
    // goes off under it.
    ui::Button BtnObrab{this, "BtnObrab", &Sheet2};
    ui::Button BtnStorno{this, "BtnStorno", &Sheet2};

    // Reads the settings and the catalogues (a currency account: and the currencies), builds
    // the grid and the bank tree and preselects the bank last saved; false (the errors shown)
    // when the window cannot work and is to close.
    bool FormCreate();

    // Handlers.
    void Tree1Change();
    void Tree1Exit();
    void Tree1KeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void BtnObrabClick();
    void BtnStornoClick();
    void BtnExitClick();
    void RedsAfterScroll();

    // The row is marked with the archive numbers read back, or, when they could not be read,
    // the error is shown and the statement loaded again.
    void RowPosted(int num, bool readBack, std::int64_t sar1, std::int64_t sar2) override;
    void RowDialogClosed(int num) override;
    // The open leva dialog of row `num`; nullptr when none.
    TFBank21Lv* RowDialog(int num) const;

protected:
    TFBank2Lv(ui::Component* owner, bool currency);

    std::optional<int> ListYear() const override;
    void OpenRowPosting();
    // The current grid row as the dialog takes it.
    PostedRow CurrentRow() const;
    void LoadStatement(ui::TreeNode* node);
    void ReloadStatement();
    bool RowIsOpen() const;
    // "Обработка на ред" by the current row: on for an open row whose dialog is not open.
    void ApplyRowState();

    struct OpenDialog {
        int Num;
        TFBank21Lv* Dialog;
    };
    std::vector<OpenDialog> openDialogs_; // the rows whose leva dialog is open

private:
    void BuildControls();
    void BindEvents();
    void Preselect();
};

} // namespace bank
