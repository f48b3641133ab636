// The month's depreciation of the assets ("Амортизация"): the rows of the run, their totals,
// the export to a spreadsheet, the generation of the month's entries and the entries as they
// stand with their print.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace assets {

class TfmAM_obr : public ui::Form {
public:
    explicit TfmAM_obr(ui::Component* owner);
    ~TfmAM_obr() override;

    ui::Label lbGodina{this, "lbGodina"};
    ui::Label lbMesec{this, "lbMesec"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label lbTotal{this, "lbTotal"};
    ui::Label MesTotal{this, "MesTotal"};
    ui::Label AllTotal{this, "AllTotal"};
    ui::Label lbEntries{this, "lbEntries"};
    ui::DBGrid EntriesGrid{this, "EntriesGrid"};
    ui::Label lbEntriesNote{this, "lbEntriesNote"};
    ui::Button btnExport{this, "btnExport"};
    ui::Button btnGenerate{this, "btnGenerate"};
    ui::Button btnPrintEntries{this, "btnPrintEntries"};
    ui::Button btnExit{this, "btnExit"};

    // The run's rows of the month.
    void Fill(int year, int month, std::unique_ptr<data::MemTable> rows);
    data::MemTable* Rows() const { return rows_.get(); }
    data::MemTable* Entries() const { return entries_.get(); }
    void btnExportClick();
    // The entries written, then shown in the window with the message; the window stays open.
    void btnGenerateClick();
    void btnPrintEntriesClick();

private:
    int year_ = 0, month_ = 0;
    std::unique_ptr<data::MemTable> rows_;
    std::unique_ptr<data::MemTable> entries_;
    void ShowEntries();
};

// 2/893/894 under the menu caption: the year and month asked, the server's rows, the assets to
// note, then the window.
void RunDepreciationProcessing(const std::string& caption);

} // namespace assets
