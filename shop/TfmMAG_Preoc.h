// "Преоценка на стоките в магазина" (2/891/897): the stock of one shop or MOL at a date with the
// new unit prices typed in its grid or filled for many rows at once, the statement of the
// revalued rows, and the generation of the month's records of kind 1070.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace shop {

class TfmMAG_Preoc : public ui::Form {
public:
    explicit TfmMAG_Preoc(ui::Component* owner);
    ~TfmMAG_Preoc() override;

    ui::Label DateCaptionL{this, "DateCaptionL"};
    ui::Label DateL{this, "DateL"};
    // The rows of Mag_Preoc.
    data::MemTable Temp;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button SpeedButton1{this, "SpeedButton1"};
    ui::Button SpeedButton2{this, "SpeedButton2"};
    ui::Button SpeedButton4{this, "SpeedButton4"};
    ui::Button SpeedButton5{this, "SpeedButton5"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button SpeedButton3{this, "SpeedButton3"};

    // The revaluation's date and holder.
    core::DateTime Date{};
    std::string Shop, Mol;

    // Fills the grid from the stock (the rows of Mag_Nal).
    void SetStock(data::DataSet& stock);

    // The marked rows, or every row after the question.
    void SpeedButton1Click();
    // The rows of a material group.
    void SpeedButton2Click();
    // The rows whose code, name or group holds a text.
    void SpeedButton4Click();
    // The statement of the rows with a new price.
    void BitBtn2Click();
    // The records of kind 1070.
    void BitBtn1Click();

private:
    void Calc();
    void SetNova(double price);
    void FillRows(const std::function<bool()>& matches, double price);
};

// The entry of the feature: the date, the holder, the stock, the modal window.
void StartShopRevaluation(const std::string& Caption);

// "Въведете нова стойност" until the answer is a number that is not negative; nullopt on an
// empty answer or Cancel.
std::optional<double> AskNewShopPrice();

} // namespace shop
