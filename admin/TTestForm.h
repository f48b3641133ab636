// The administrator's test window: single server calls and data paths tried one button at a
// time, each through the operations interface, and the purge of reversed documents.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace admin {

class TTestForm : public ui::Form {
public:
    explicit TTestForm(ui::Component* owner);
    ~TTestForm() override;

    ui::Edit Edit1{this, "Edit1"};
    ui::RadioGroup RG{this, "RG"};
    ui::Button BtnRemoteProgress{this, "BtnRemoteProgress"};
    ui::Button Button3{this, "Button3"};
    ui::Button BtnEInvoice{this, "BtnEInvoice"};
    ui::Button BtnPriceVat{this, "BtnPriceVat"};
    ui::Button BtnLocalSql{this, "BtnLocalSql"};
    ui::Button BtnCalcS{this, "BtnCalcS"};
    ui::Button BtnNext{this, "BtnNext"};
    ui::Memo Memo1{this, "Memo1"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};

    // The purge of reversed documents, given by the main window (it asks the code and the
    // period itself).
    std::function<void()> Purge;

    // The memory table the grid shows: the last rows loaded or the last local query's result.
    data::MemTable Mem;

    void RemoteProgressClick();
    void EInvoiceClick();
    void PriceVatClick();
    void LocalSqlClick();
    void CalcSClick();
    void FormKeyDown(int& key);

private:
    void ShowRows(std::unique_ptr<data::MemTable> rows);
    void Info(const std::string& text);
};

// Opens the window for an administrator; purge runs the purge of reversed documents.
void ShowTestForm(std::function<void()> purge);

} // namespace admin
