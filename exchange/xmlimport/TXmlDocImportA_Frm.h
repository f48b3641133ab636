// The import window of the first XML file: opened on a folder, it runs at once on the folder's
// Info6_Pelva.xml (or on a file the user picks), first the card tables and then the documents;
// its button starts another run.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace exchange {

class TXmlDocImportA_Frm : public ui::Form {
public:
    explicit TXmlDocImportA_Frm(ui::Component* owner);
    ~TXmlDocImportA_Frm() override = default;

    ui::Panel Panel1{this, "Panel1"};
    ui::Button ImportBtn{this, "ImportBtn", &Panel1};
    ui::RichGrid Grd{this, "Grd"};

    // The import folder, set by the launcher.
    std::string XmlPath;

    // The folder's file, else the file the user picks; nothing when neither exists.
    void FormShow();
    // A run on XmlPath; on a folder, its file found or picked as on opening.
    void ImportBtnClick();
    // One run on the file; a fault that ends the run is shown. Always false.
    bool ImportFromFile(const std::string& ImpPath);
};

} // namespace exchange
