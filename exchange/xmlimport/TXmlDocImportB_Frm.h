// The import window of the second XML file: opened on a folder, it runs at once on the folder's
// Info6_Pelva.xml (or on an .xml file the user picks), first the card tables and then the
// documents, and then stays open.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace exchange {

class TXmlDocImportB_Frm : public ui::Form {
public:
    explicit TXmlDocImportB_Frm(ui::Component* owner);
    ~TXmlDocImportB_Frm() override = default;

    ui::Panel Panel1{this, "Panel1"};
    ui::Button ImportBtn{this, "ImportBtn", &Panel1};
    ui::RichGrid Grd{this, "Grd"};

    // The import folder, set by the launcher.
    std::string ImpPath;

    // The folder's file, else the file the user picks; nothing when neither exists.
    void FormShow();
    // One run on the file; a fault that ends the run is shown.
    void InitImport(const std::string& ImpPath);
};

} // namespace exchange
