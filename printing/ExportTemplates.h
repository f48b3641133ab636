// The English export documents kept as layouts of our own format beside their layout forms: the
// order confirmation (or purchase order) of TPrintOtsFaktSRow, and the export invoice and the
// dispatch note of TPrnInvoice_Frm. Their datasets are HeadTB (the head print table), RPrn (the
// rows print table) and DBDisp (the dispatched lines); captions and visibility follow from the
// report variables and the row kinds.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/LayoutFile.h"

namespace data {
class MemTable;
}

namespace printing {

// The layout texts.
std::string_view OrderConfirmTemplate(); // frxOrderConfirm
std::string_view InvoiceTemplate();      // frxInvoice
std::string_view DispatchTemplate();     // frxDispatch

// The dispatched lines (DispatchCDS of TPrnInvoice_Frm): PONum, PackNom, MatName, ZNum, Palet,
// BBCount, MrName, Netto, Brutto; created empty.
void MakeDispatchTable(data::MemTable& table);

using TemplateVariables = std::vector<std::pair<std::string, std::string>>;

// Loads the layout over the datasets, sets the variables and shows it in the template preview
// window; false after its message when it does not load or has no rows.
bool ShowExportTemplate(std::string_view text, const report::LayoutDataSets& sets,
                        const TemplateVariables& variables);

} // namespace printing
