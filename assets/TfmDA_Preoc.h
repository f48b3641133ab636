// "Преоценка на ДА" (feature 2/894/895): the assets in service with their year-end balances, the
// coefficients and amounts the user gives them, the statement and the generation of December's
// records of kind 1040.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmDA_Preoc : public ui::Form {
public:
    explicit TfmDA_Preoc(ui::Component* owner);
    ~TfmDA_Preoc() override;

    ui::Label Label1{this, "Label1"};
    ui::Label GodinaLabel{this, "GodinaLabel"};
    // The rows of the year (the fields of DA_Preoc) with New_Saldo and New_Amort.
    data::MemTable Preoc_aktivi;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button SpeedButton2{this, "SpeedButton2"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Button SpeedButton3{this, "SpeedButton3"};

    int Year = 0;
    // The grid's rows: those of the server's collection.
    void SetRows(data::DataSet& rows);

    // The coefficient of the marked rows, or of all after the question.
    void SpeedButton1Click();
    // The coefficient of every row of one balance account.
    void SpeedButton2Click();
    // The generation of the records; the window closes after it ran or was refused.
    void BitBtn1Click();
    // The statement "Сравнителна инвентаризационна ведомост за преоценката на ДА".
    void BitBtn2Click();

private:
    void Calc();
    void SetCoefficient(data::DataSet::Bookmark row, double k);
};

// The entry of the feature: the year, the collection, the modal window.
void RunAssetRevaluation(const std::string& Caption);

} // namespace assets
