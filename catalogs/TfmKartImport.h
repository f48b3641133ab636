// The import window of card files: the rows of a CSV or XLS file in a text grid whose first row
// holds a check mark per column ("1" imports the column) and whose second row names the target
// field of each column; the import writes the rows into the card's dataset and lists the rows it
// could not write.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "catalogs/KartImport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/StringGrid.h"

namespace catalogs {

class TfmKartImport : public ui::Form {
public:
    explicit TfmKartImport(ui::Component* owner);
    ~TfmKartImport() override;

    // The card's dataset the rows go into.
    data::DataSet* DSImport = nullptr;
    // Separator of CSV files.
    char Separator = ';';
    // The key fields: their names, their count and their names joined by ";".
    std::vector<std::string> Indexi;
    int IdxFC = 0;
    std::string IdxFN;

    ui::StringGrid TextGRID{this, "TextGRID"};
    ui::ComboBox cbFields{this, "cbFields"};
    ui::DBGrid DBGrid{this, "DBGrid"};
    ui::CheckBox cbRefresh{this, "cbRefresh"};
    ui::Button btnImport{this, "btnImport"};
    ui::Label lbDuplicates{this, "lbDuplicates"};
    ui::StringGrid DupGRID{this, "DupGRID"};
    ui::Button btnSaveRejected{this, "btnSaveRejected"};
    ui::Button btnClose{this, "btnClose"};

    // Fills TextGRID: the two top rows, then the rows. Each column is checked and proposes the
    // field of the same position.
    void LoadRows(const TextRows& rows);
    // A click in the first row checks or unchecks the column; in the second row the combo's
    // choice names its field.
    void TextGRIDSelectCell(int col, int row);
    void cbFieldsChange();
    void btnImportClick();
    void btnSaveRejectedClick();
    // The last import's counts and rejected rows.
    const ImportOutcome& Outcome() const { return outcome_; }

private:
    ImportOutcome outcome_;
};

// The import window over a card: caption "ИМПОРТ на " + the card's caption, the dataset, its
// key fields and the rows of the file (CSV with ";" or XLS). Throws core::Error for a file that
// cannot be read.
ui::Owned<TfmKartImport> PrepareKartImport(const std::string& cardCaption, data::DataSet& target,
                                           const std::vector<std::string>& keyFields,
                                           const std::string& fileName);

} // namespace catalogs
