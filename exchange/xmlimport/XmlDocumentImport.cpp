// The XML import windows found among the application's forms by name, or made once.
#include "exchange/xmlimport/XmlDocumentImport.h"

#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"
#include "platform/ui/Application.h"

namespace exchange {

// Opens the import window for the given kind, 1 for the B form and 2 for the A form, and does
// nothing for other kinds.
void ShowXmlDocumentImport(const std::string& Folder, int Kind) {
    if (Kind == 1) {
        auto* form =
            dynamic_cast<TXmlDocImportB_Frm*>(ui::App().FindComponent("XmlDocImportB_Frm"));
        if (!form)
            form = &ui::CreateForm<TXmlDocImportB_Frm>(ui::App());
        // Set on a reused window too, so the latest folder replaces the earlier one before the
        // window is shown.
        form->ImpPath = Folder;
        form->Show();
        return;
    }
    if (Kind != 2)
        return;
    auto* form = dynamic_cast<TXmlDocImportA_Frm*>(ui::App().FindComponent("XmlDocImportA_Frm"));
    if (!form)
        form = &ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
    form->XmlPath = Folder;
    form->Show();
}

} // namespace exchange
