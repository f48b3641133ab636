// What the sales invoice windows do alike beside their header checks: the reversal and the
// extraction of their document type, deleting a line and leaving, the supplier's bank details, the
// number counters, the firm's name running in the title band, the running text of the customer
// display, the posting of a sale with the cash side of a cash scheme, and the registration of a
// window as the target of its feature-table row.
#pragma once
#include <functional>
#include <string>

#include "features/FeatureRegistry.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

// "Сторно" and "Извличане" of a document type.
void ReverseDocumentOfType(int type);
void ExtractDocumentOfType(int type);

// "Изтриване": the current line deleted once the question is answered yes, a protocol line
// (sign 25) giving its goods back first; without lines say tells so.
void DeleteCurrentLine(documents::TFmCust_M& f, const std::function<void(const std::string&)>& say);
// The invoice windows' question before an unsaved document is dropped: true to drop it.
bool ConfirmInvoiceDrop();

// "За доставчика": the firm's bank details shown, and when confirmed taken as the supplier's
// (Dost_bank, Dost_bankA, Dost_Mol, DDSBank, DDSSM). False when cancelled.
bool TakeSupplierBankDetails(documents::TFmCust_M& f);

// One step of the firm's name running left in the title band; it starts again at 125 once it
// has run out. wrapFirst: the start is checked before the step rather than after it.
void ScrollTitle(ui::Label& title, int& left, bool wrapFirst = false);

// The two number counters shown when the workstation works with them (1/703/789/723), the one
// last active (1/703/789/77) checked. The customer field holds "0" meanwhile, which the customer
// exit that a counter's click runs passes over.
void ShowNumberCounters(documents::TFmCust_M& f, ui::Panel& panel, ui::RadioButton& first,
                        ui::RadioButton& second);

// The customer display's running text: its first character (a UTF-8 sequence) moves to the end.
void RotateRunningText(std::string& text);

// The posting registers set to the form's GSmetka with the client, the number and the currency as
// levels, the scheme resolved (asked when empty) and GSmetka..GAn5 taken back; a cash scheme
// (isCashScheme) is posted by its sale scheme and its cash side goes to GSmetka_501..GAn5_501.
// keepFixedLevels: a "FIX_" scheme keeps the form's levels 3 to 5.
void ResolveSalePosting(documents::TFmCust_M& f, bool (*isCashScheme)(const std::string&),
                        bool keepFixedLevels);

// The posting of the direction (account, scheme) with its cash side, as the direction invoices
// post it (DirectionPosting.h), into the form's GSmetka..GVari, fl501 and GSmetka_501..GAn5_501.
void TakeDirectionPosting(documents::TFmCust_M& f, const std::string& account,
                          const std::string& scheme);

// Window made an MDI child of the owner, or a free form without one.
template <class Window, class... Args>
ui::Form& OpenWindowForm(ui::Component* owner, Args... args) {
    if (owner == nullptr)
        return *ui::MakeForm<Window>(args...).release();
    Window& f = ui::CreateForm<Window>(*owner, args...);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

// Registers Window as the target of its feature-table row.
template <class Window> void RegisterWindowForm(const char* name) {
    features::RegisterFeatureForm(name,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      return OpenWindowForm<Window>(owner);
                                  });
}

// The same for a window made for the row's feature number.
template <class Window> void RegisterWindowFormOfFeature(const char* name) {
    features::RegisterFeatureForm(
        name, [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            return OpenWindowForm<Window>(owner, call.Feature);
        });
}

} // namespace sales
