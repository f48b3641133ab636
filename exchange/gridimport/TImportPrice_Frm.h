// "Импорт на продажни цени": a file of sale prices shown in the column-assignment grid, its
// columns given their meanings, the rows from the start row sent to the server and counted.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "exchange/gridimport/ColumnImportGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

// The meanings of the columns; the last four with the promotion prices (setting 955/0/0/19).
std::vector<std::string> SalePriceMeanings(bool promo);

class TImportPrice_Frm : public ui::Form {
public:
    explicit TImportPrice_Frm(ui::Component* owner);
    ~TImportPrice_Frm() override = default;

    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button SpeedButton2{this, "SpeedButton2"};
    ui::Label StRowLb{this, "StRowLb"};
    ui::Edit StRow{this, "StRow"};
    ui::CheckBox ColMark{this, "ColMark"};
    ui::Label ColRoleLb{this, "ColRoleLb"};
    ui::ComboBox ColRole{this, "ColRole"};
    ui::RichGrid GRD{this, "GRD"};
    ui::Label Panel2{this, "Panel2"};
    ui::Button CloseBtn{this, "CloseBtn"};

    bool EnablePromoPrices = false;
    int SR = 2; // the start row of the grid

    // The file chosen ("Избор на файл") and loaded; false when it was left or cannot be read.
    bool ChooseFile();
    // The file's rows shown (the caption names the file).
    void LoadRows(const std::vector<std::vector<std::string>>& rows, const std::string& file);
    void StRowExit();
    // "Импортиране": the rows sent, the closing message with the counts.
    virtual void ImportClick();

    ColumnImportGrid& Grid() { return grid_; }

protected:
    // A window of the same grid, buttons and start row with its own caption and meanings; it
    // calls PlaceControls once its own controls exist.
    TImportPrice_Frm(ui::Component* owner, const std::string& name, std::string caption,
                     std::vector<std::string> meanings);
    // The controls placed on their rows; `own` places the window's own controls on `ownRows`
    // rows from the row it is given, above the grid.
    void PlaceControls(int ownRows = 0,
                       const std::function<void(ui::RowLayout&, int firstRow)>& own = nullptr);
    // The start row after StRowExit; false after "Невалиден стартов ред!!!".
    bool CheckStartRow();

private:
    std::string caption_;
    ColumnImportGrid grid_;
};

// The window opened by the price-list card.
void ShowSalePriceImport();

} // namespace exchange
