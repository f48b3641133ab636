// The administrator's test window: single server calls and data paths tried one button at a
// time, each through the operations interface, and the purge of reversed documents.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "catalogs/KartRows.h"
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
    ui::Button BtnGetTable{this, "BtnGetTable"};
    ui::Button Button2{this, "Button2"};
    ui::Button Button5{this, "Button5"};
    ui::Button Button7{this, "Button7"};
    ui::Button BtnFloat{this, "BtnFloat"};
    ui::Button BtnNoToName{this, "BtnNoToName"};
    ui::Button BtnKartDsp{this, "BtnKartDsp"};
    ui::Button BtnKartUslugi{this, "BtnKartUslugi"};
    ui::Memo Memo1{this, "Memo1"};
    ui::Memo DBMemo1{this, "DBMemo1"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};

    // The purge of reversed documents, given by the main window (it asks the code and the
    // period itself).
    std::function<void()> Purge;
    // The e-invoice export of the fixed test period, given by the main window as well.
    std::function<void()> EInvoices;

    // The memory table the grid shows: the last rows loaded or the last local query's result.
    data::MemTable Mem;
    // The rows of a stored table read through the server's card-file fetch.
    catalogs::KartRows CDS;

    void RemoteProgressClick();
    void EInvoiceClick();
    void PriceVatClick();
    void LocalSqlClick();
    void CalcSClick();
    void GetTableClick();
    void FilterSpeedClick();
    void ReportExportClick();
    void FloatRowClick();
    void NoToNameClick();
    void KartDspClick();
    void NextClick();
    void FormKeyDown(int& key);

private:
    void ShowRows(std::unique_ptr<data::MemTable> rows);
    void ShowCds(const std::string& alias, const std::string& table);
    void ShowSecondField();
    bool LoadFile();
    void Info(const std::string& text);
};

// Opens the window for an administrator; purge runs the purge of reversed documents, eInvoices
// the e-invoice export of the test period.
void ShowTestForm(std::function<void()> purge, std::function<void()> eInvoices = {});

} // namespace admin
