// "Преоценка на материални запаси" (feature 2/898/893): the year-end stock by account, warehouse
// and material with its new unit prices, their filling, and the generation of the postings of
// the value changes into the monthly posting records of December.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "warehouse/revaluation/StockRevaluation.h"

namespace warehouse {

class TfmMAT_Preoc : public ui::Form {
public:
    explicit TfmMAT_Preoc(ui::Component* owner);
    ~TfmMAT_Preoc() override;

    ui::Label Label3{this, "Label3"};
    ui::Label GodinaLabel{this, "GodinaLabel"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    data::MemTable TBDan;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button SpeedButton2{this, "SpeedButton2"};
    ui::Button SpeedButton4{this, "SpeedButton4"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button SpeedButton3{this, "SpeedButton3"};

    int Year = 0;
    // Fills the grid with the rows (the work table).
    void SetRows(const std::vector<RevaluationRow>& rows);
    std::vector<RevaluationRow> Rows();

    void FormCreate();
    void FormClose();
    void Edit1Exit();
    void SpeedButton1Click();
    // Tag 100: a whole account; otherwise a material group.
    void SpeedButton2Click(ui::Button& sender);
    // The statement of the revalued rows in the preview.
    void BitBtn2Click();
    void BitBtn1Click();

private:
    void Calc();
    void FillWhere(const std::string& field, const std::string& value, double price);
    std::string stored_; // the expense account as stored
};

// The entry of the feature: the year, the stock, the modal window.
void RunStockRevaluation(const std::string& Caption);

void RegisterStockRevaluation();

} // namespace warehouse
