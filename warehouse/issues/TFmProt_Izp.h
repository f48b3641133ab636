// The protocol of goods issued by invoice (9723): the dates and the number, lines from the goods
// line dialog or taken from an invoice, deletion, the save through the server and the reversal.
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace warehouse {

class TFmProt_Izp : public ui::Form {
public:
    explicit TFmProt_Izp(ui::Component* owner);
    ~TFmProt_Izp() override;

    ui::SpeedButton QuitSB{this, "QuitSB"};
    ui::SpeedButton StornoSB{this, "StornoSB"};
    ui::Label Label1{this, "Label1"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit ENDoc{this, "ENDoc"};
    ui::Label Label3{this, "Label3"};
    ui::MaskEdit MaskEditd{this, "MaskEditd"};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button btnnew{this, "btnnew"};
    ui::Button EdBtn{this, "EdBtn"};
    ui::Button delBtn{this, "delBtn"};
    ui::Button OkBtn{this, "OkBtn"};

    int Period = 0;

    // The lines (structure W9723); null when it could not be borrowed.
    data::MemTable* Lines() { return Table1.get(); }

    void FormKeyPress(char32_t& key);
    void SchDateExit();
    void MaskEditdExit();
    void SchDateKeyPress(ui::MaskEdit& field, char32_t& key);
    void ENDocExit();
    void btnnewClick();
    void delBtnClick();
    void OkBtnClick();
    void StornoSBClick();
    void QuitSBClick();

    // Goods lines of the kind (200, 205, 210) one after another, each starting in the warehouse
    // of the line before; lines from an invoice.
    void AddGoodsLines(int kind);
    void AddInvoiceLines();
    // The head and the line records of the protocol with the number.
    void AppendRecords(const std::string& number, data::DataSet& records);

private:
    std::unique_ptr<data::MemTable> Table1;
};

void RegisterIssueByInvoiceWindow();

} // namespace warehouse
