// "Добавяне на партиди към заявката": the open lines of a posted customer order taken from
// batches of a stock warehouse, each line through the row dialog of warehouse documents and
// split over several batches where one does not cover it; "Запис" sends the rewritten order
// (Zaqvka2Partidi), which the server stores in place of the order under its number.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace analysis {

class TZaqvka2Partidi : public ui::Form {
public:
    explicit TZaqvka2Partidi(ui::Component* owner);
    ~TZaqvka2Partidi() override;

    // Set by the caller before showing: the order's archive numbers, the year and month of its
    // date, its number and its date ("dd.MM.yyyy").
    std::int64_t Sar1 = 0, Sar2 = 0;
    int God = 0, Mes = 0;
    std::string ZN, DataDoc;

    ui::Panel CustPanel{this, "CustPanel"};
    ui::Panel DatesPanel{this, "DatesPanel"};
    ui::Label SchDateLb{this, "SchDateLb", &DatesPanel};
    ui::Edit SchDate{this, "SchDate", &DatesPanel};
    ui::Label NomDocLb{this, "NomDocLb", &DatesPanel};
    ui::Edit NomDoc{this, "NomDoc", &DatesPanel};
    ui::Label DataDokLb{this, "DataDokLb", &DatesPanel};
    ui::Edit DataDok{this, "DataDok", &DatesPanel};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn OkBtn{this, "OkBtn"};
    ui::BitBtn EdBtn{this, "EdBtn"};
    ui::BitBtn Button1{this, "Button1"};

    // The list of the batches taken (the row dialog's structure) and its limits.
    std::unique_ptr<data::MemTable> TempCDS, LimitTB;
    // The rewritten order: No, TipRec, SUD, OldMat, OldSarN.
    data::MemTable NewCDS;
    // The warehouse the batches are taken from.
    std::string StockWarehouse;

    // The customer panel's field of a header value ("CustCode", "CustName", ...).
    ui::Edit& CustField(const std::string& name);

    void FormShow();
    void OkBtnClick();
    void EdBtnClick();
    void Button1Click();

private:
    struct CustEntry {
        std::unique_ptr<ui::Label> Caption;
        std::unique_ptr<ui::Edit> Field;
    };
    // Steps of FormShow; false ends the preparing.
    bool LoadOrder(data::MemTable& order);
    bool OrderStillOpen();
    bool MakeDatasets();
    // One order line taken batch by batch; false when the user ends everything (Ignore).
    bool TakeLine(std::int64_t rowNo, const std::string& sud);
    // The row dialog on the current list row; the most it may take.
    int RunRowDialog(double most, const std::string& date, const std::string& source);
    void AppendCopy(std::int64_t rowNo, std::int64_t tipRec, const std::string& sud);
    void ShowHeader(const std::string& sud);

    std::vector<CustEntry> cust_;
    bool prepared_ = false;
};

// Opens the dialog on the order and waits; true when the order was saved.
bool AddBatchesToOrder(std::int64_t Sar1, std::int64_t Sar2, int God, int Mes,
                       const std::string& ZN, const std::string& DataDoc);

} // namespace analysis
