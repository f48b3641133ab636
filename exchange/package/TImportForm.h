// The window of feature 1/805/898 over a package folder: its documents in a grid, imported one
// by one with their postings until one fails.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace exchange {

class TImportForm : public ui::Form {
public:
    explicit TImportForm(ui::Component* owner);

    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Label Label1{this, "Label1"};
    ui::Label brDocs{this, "brDocs"};
    ui::Label Label2{this, "Label2"};
    ui::Label CurrDoc{this, "CurrDoc"};
    ui::ProgressBar PB{this, "PB"};
    ui::BitBtn ImportBtn{this, "ImportBtn"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};

    // The heads of the package folder (S_VD_DO) with the column ARH = SAR1 "-" SAR2; false
    // when they cannot be read (the reason shown).
    bool OpenPackage(const std::string& folder);
    int DocumentCount() const;
    int ImportedDocs = 0;

    void ImportBtnClick(ui::Component& sender);

private:
    std::string folder_;
    std::unique_ptr<data::MemTable> VD;
};

// ImportPackageWithForm: "Файла: X.DB не може да бъде намерен!" for the first of S_VR_DO,
// S_VD_DO, S_VS_DO missing in the folder; else the window, then "Импортирането завърши\r\n
// Импортирани документи: N от M". True once the window was shown.
bool ImportPackageWithForm(const std::string& Folder);

// Feature 1/805/898: the day state 809, 810 or 800, the folder from ImportPath, then the XML
// imports (setting 1/805/848/521, two choices) or the package window; on success
// "Импортирането завърши!" and the folder kept.
bool RunDocumentImport();

} // namespace exchange
