// The open-items window "Информация": the open items of a settlement account (code, text,
// liability, paid, remainder); the open-item pickers fill it and read the chosen row.
#pragma once
#include <vector>

#include "cash/PickerSearch.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace cash {

class TFormSprrazchet : public ui::Form {
public:
    explicit TFormSprrazchet(ui::Component* owner);
    ~TFormSprrazchet() override;

    // The rows of several accounts: the search returns and locates by account and code.
    bool HelpTP = false;

    ui::DBGrid Grd{this, "Grd"};
    ui::Button SearchBtn{this, "SearchBtn"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::Button Button1{this, "Button1"};

    // The work table RForF9F as the last fetch left it (empty when there is none).
    data::MemTable tbRazch;
    // The copy of the shown rows the search runs over.
    data::MemTable CDSRazchet;

    // The shown dataset: tbRazch unless ShowDataSet pointed the window elsewhere.
    data::DataSet& DSrc() { return *shown_; }
    // Shows ds (which must outlive the window) and gives the search a copy of its rows.
    void ShowDataSet(data::DataSet& ds);
    // Loads RForF9F into tbRazch and shows it.
    void OpenTbRazch();
    // "От Дата" and "Падеж на" after the code, the window widened, when the rows carry OtData
    // as another than their first field.
    void AddDateColumns(int width);
    const std::vector<PickerColumn>& Columns() const { return columns_; }

    void SearchBtnClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void GrdDblClick();
    void Button1Click();

private:
    data::DataSet* shown_;
    std::vector<PickerColumn> columns_;
};

} // namespace cash
