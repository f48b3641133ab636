// Filling the proforma, offer and order window from another document: the source register by the
// pressed button, the stored rows of the source read back into the window, the stock limit of
// the pulled goods lines and the reference text line.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DataForward.h"

namespace documents {
class TFmCust_M;
}
namespace ui {
class Edit;
}

namespace sales {

// The source buttons' tags.
inline constexpr int kPullFromOffer = 100;
inline constexpr int kPullFromProforma = 200;
inline constexpr int kPullFromInquiry = 300;

// The register the button of the tag pulls from in a window of the kind: F_Oferti,
// F_DostOferti, F_Zaiavki (kind 628 with the tag 200) or F_Proformi.
std::string ProformaSourceRegister(int kind, int tag);
// The document type stored under a source register; 0 for another table.
int ProformaSourceDocType(const std::string& registerName);
// The text line that names the source: ppcNom is the order's PPC_Nom (kind 628 only).
std::string ProformaReferenceText(int kind, int tag, const std::string& number,
                                  const std::string& ppcNom);

// The stock-limit messages of a pulled goods line.
std::string StockCutMessage(const std::string& description, double oldQty, double newQty);
std::string StockZeroMessage(const std::string& code, const std::string& name);

// The pull routine of the window: finds the source by number in its register, reads its stored
// rows through extraction and fills the window's header and the lines. currency receives the
// source's currency; sourceKind is the button's tag. Messages go to the window's SLErr in silent
// mode.
void PullProformaSourceLines(documents::TFmCust_M& form, const std::string& number,
                             data::DataSet& lines, const std::string& dateText,
                             std::string& currency, int sourceKind, bool flag);

// The stored rows of a source document, in their order: row kind and values.
using SourceRows = std::vector<std::pair<int, std::vector<std::string>>>;
// The rows of the document numbered so in the register (its daily rows, else its archive rows);
// false when the register does not hold the number or its rows cannot be read.
bool ReadSourceRows(const std::string& registerName, const std::string& number, SourceRows& rows);
// The header row's values; nullptr without one.
const std::vector<std::string>* SourceHeader(const SourceRows& rows);
// The window's header cleared and filled from the source's header row, each field through its
// exit handler (kind: the window's document-kind field and its exit); the dates become dateText
// (DDMMYYYY or dd.MM.yyyy), the number stays empty.
void FillSourceHeader(documents::TFmCust_M& form, ui::Edit& kind,
                      const std::function<void()>& kindExit, const std::vector<std::string>& values,
                      const std::string& dateText);
// The source's currency code from its header row.
std::string SourceCurrency(const std::vector<std::string>& values);
// The goods, service, text, consignment and excise rows appended to the lines as lines.
void AppendSourceLines(data::DataSet& lines, const SourceRows& rows);

// Registers the routine above for the window in the documents' pull registry.
void RegisterProformaPulls();

} // namespace sales
