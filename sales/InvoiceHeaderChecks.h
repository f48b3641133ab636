// The header of the sales invoice windows: the accounting date's period, the document kind and the
// accounting direction with their captions and pick lists, the currency of the deal type, the tags
// and tab order of the entry-order check and the fields it walks, the direction's account and
// scheme, and the check that the typed number is free.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "documents/QuietFocus.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"

namespace documents {
class TFmCust_M;
}

namespace sales {

// A blank date field: empty, or the mask with no digit typed.
bool BlankDate(const ui::MaskEdit& e);
// The date in a date field; today when it holds none.
core::DateTime DateOrToday(const ui::MaskEdit& e);

// The accounting date typed, checked against the closed periods (and the VAT-closed ones with
// vatClosed), its period kept in the form's Period; a refused date is emptied and refocused. False
// when the field is blank (by blank) or the date is refused.
bool TakeAccountingPeriod(documents::TFmCust_M& f, bool (*blank)(const ui::MaskEdit&) = BlankDate,
                          bool vatClosed = false);

// How a window says a refusal and moves the focus back.
struct CheckReply {
    std::function<void(const std::string&)> Say;
    std::function<void(ui::Control&)> Focus;
};

// Refusals said as plain messages, the focus moved quietly.
CheckReply PlainReply(documents::QuietFocus& quiet);

// The captions, places and lengths of the document kind (WidDoc) and the direction (Napr).
void LayOutKindAndDirection(ui::Label& kindCap, ui::Edit& kind, ui::Label& kindName,
                            ui::Label& directionCap, ui::Edit& direction, ui::Label& directionName);

// Binds the exit, double click and F10 of the document kind and the direction, and the exit of
// the number, to the window's handlers of those names.
template <class Window> void BindKindAndDirection(Window& w) {
    w.WidDoc.OnExit = [&w](ui::Component&) { w.WidDocExit(); };
    w.WidDoc.OnDblClick = [&w](ui::Component&) { w.WidDocDblClick(); };
    w.WidDoc.OnKeyUp = [&w](ui::Component&, int& key, ui::ShiftState) { w.WidDocKeyUp(key); };
    w.Napr.OnExit = [&w](ui::Component&) { w.NaprExit(); };
    w.Napr.OnDblClick = [&w](ui::Component&) { w.NaprDblClick(); };
    w.Napr.OnKeyUp = [&w](ui::Component&, int& key, ui::ShiftState) { w.NaprKeyUp(key); };
    w.ENDoc.OnExit = [&w](ui::Component&) { w.ENDocExit(); };
}

// The currency after the base's deal-type exit: a deal abroad ("2") empties it and frees it and its
// rate; another deal puts the local currency through the base's exit and locks both, before that
// exit (lockFirst) or after it.
void SetDealCurrency(documents::TFmCust_M& f, bool lockFirst);

// The tags of the entry-order check and the tab order of the header, from the accounting date to
// the line buttons.
void SetHeaderEntryOrder(documents::TFmCust_M& f, ui::Edit& kind, ui::Edit& direction);

// The header fields the entry-order check walks, each filled from the tag From on.
struct HeaderEntryRules {
    const char* DealText = "Не е избран вид сделка!";
    const char* KindText = "Не е избран вид документ!";
    const char* DirectionText = "Не е зададено счетоводно направление!";
    int PaymentFrom = 116;
    int DirectionFrom = 117;
    bool (*Blank)(const ui::MaskEdit&) = BlankDate;
    // A price list the window requires, checked with the currency's tag.
    ui::Edit* PriceList = nullptr;
};
struct HeaderEntryStep {
    int From;
    bool Missing;
    ui::Control* Field;
    const char* Text;
};
std::vector<HeaderEntryStep> HeaderEntrySteps(documents::TFmCust_M& f, ui::Edit& kind,
                                              ui::Edit& direction, const HeaderEntryRules& rules);
// The first step the control with the tag has to have filled and is empty; null when none.
const HeaderEntryStep* FirstMissingHeaderStep(int tag, const std::vector<HeaderEntryStep>& steps);

// A window's pick list of the document kinds: its place in the menu, columns and width.
struct DocumentKindList {
    // Only the kinds of the deal type typed (Sdelki_Fakt); a deal type that is no number opens
    // none. Otherwise all kinds, narrowed by Filter.
    bool OfDeal = true;
    std::string Filter{};
    int Group = 4, Menu = 801, Feature = 810;
    const char* Columns = "";
    int Width = 320;
    // Without a deal type the field and its name are emptied too.
    bool RefusalEmpties = true;
    // Without a choice the field is emptied (NoChoiceEmpties) and its name cleared
    // (NoChoiceClearsName).
    bool NoChoiceEmpties = false;
    bool NoChoiceClearsName = true;
};

// The entry-order check on entering a field with the tag, from the tag from on: the first
// customer field left empty (FirstMissingCustomerField(withVatNumber)), or else the first of the
// steps left empty, goes to stop with its text; plain when the customer check says it plainly.
using EntryStop = std::function<void(ui::Control& field, const std::string& text, bool plain)>;
void StopAtFirstMissingEntry(documents::TFmCust_M& f, int tag, int from, bool withVatNumber,
                             const std::function<std::vector<HeaderEntryStep>()>& steps,
                             const EntryStop& stop);
// The usual stop: a plain text as a plain message, another said by say; the field focused, and
// StopFL set after the move, whose own entry check starts from false.
EntryStop FocusingStop(documents::TFmCust_M& f, std::function<void(const std::string&)> say);

// The pick list of the document kinds (F10 and double click on WidDoc); without a deal type it is
// refused and the focus goes to it. kindExit: the field's exit for a choice.
void PickDocumentKind(documents::TFmCust_M& f, ui::Edit& kind, ui::Label& kindName,
                      const CheckReply& reply, const std::function<void()>& kindExit,
                      const DocumentKindList& list = {});

// How a window refuses a document kind: the text for a kind its catalogue lacks and how that is
// said (as the reply says when null), and whether a kind that does not fit the deal type empties
// the deal type too.
struct KindRefusals {
    const char* UnknownText = "Липсва ";
    std::function<void(const std::string&)> SayUnknown{};
    bool ClearsDeal = false;
};

// The document kind typed, checked against its catalogue and the deal type, its name shown;
// false when the field is empty or the kind is refused (the field emptied and refocused).
bool TakeDocumentKind(documents::TFmCust_M& f, ui::Edit& kind, ui::Label& kindName,
                      const CheckReply& reply, const KindRefusals& refusals = {});

// The direction typed, its name shown and its account and scheme in GSmetka and GVari; false
// when the field is empty or there is no such direction (the field emptied and refocused).
bool TakeDirection(documents::TFmCust_M& f, ui::Edit& direction, ui::Label& directionName,
                   const CheckReply& reply);

// The sales directions' pick list (F10 and double click on Napr) at the window's place in the
// menu, with its title and width. A choice goes into the field; without one the field is emptied
// (NoChoiceEmpties) and its name cleared (NoChoiceClearsName).
struct DirectionList {
    int Group = 0, Menu = 0, Feature = 0;
    const char* Title = "";
    int Width = 0;
    bool NoChoiceEmpties = false;
    bool NoChoiceClearsName = true;
};
// True when a direction was chosen.
bool PickDirection(ui::Edit& direction, ui::Label& directionName, const DirectionList& list);
// After a chosen direction: the focus goes to the lines when toLines (leaving the direction runs
// its exit), otherwise the exit runs now.
void LeaveChosenDirection(bool toLines, ui::Control& lines, const std::function<void()>& exit);

// A sales direction's catalogue row (Napr_Prod).
struct SalesDirection {
    std::string Account, Scheme, Name;
    bool Margin = false;
};
// The direction typed, looked up as typed; an empty field clears its name, an unknown one is
// refused (the field and its name emptied). Nothing in both cases.
std::optional<SalesDirection> TakeSalesDirection(ui::Edit& direction, ui::Label& directionName,
                                                 const CheckReply& reply);

// The direction typed, read by its code as the second and the direction invoices read it, its name
// shown; an empty field clears the name, an unknown one is refused with unknownText (the field and
// its name emptied). Nothing in both cases.
std::optional<SalesDirection> ReadTypedDirection(ui::Edit& direction, ui::Label& directionName,
                                                 const char* unknownText, const CheckReply& reply);

// Whether the number typed is free in the number table: a taken number (emptied with
// clearTaken) or a check that got no answer is said and refocused.
bool NumberIsFree(ui::Edit& number, const std::string& table, const std::string& takenText,
                  const CheckReply& reply, bool clearTaken);

// The prefix of the sales invoices' numbers (setting 1/703/789/3019), which every window that
// numbers an invoice spells its numbers with.
std::string InvoiceNumberPrefix();

// The sales invoice number typed into number, brought to the invoices' spelling (leading zeros,
// a plus sign and blanks read as the one number they stand for) and then checked free in F_Prod
// as NumberIsFree checks it. A text that stands for no number is said with the form expected
// and refocused. The counter's number when the typed one is free; nothing otherwise.
std::optional<std::int64_t> TakeTypedInvoiceNumber(ui::Edit& number, const std::string& takenText,
                                                   const CheckReply& reply, bool clearTaken);

} // namespace sales
