// The menu entries of cash, bank and print procedures.
#include "documents/EntryWrappers.h"

#include <cstddef>

#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

using Procedure = MenuEntryTargets::Procedure;

// As the dispatcher names a feature that is not built: by its caption, else by the entry.
void NotAvailable(const std::string& caption, const char* entry) {
    // A caption of blanks counts as missing, so the message then falls back to the entry's own
    // name. Any other caption is quoted as it came, untrimmed.
    const std::string name = core::Trim(caption).empty() ? std::string(entry) : caption;
    ui::ShowMessageDialog("Функцията \"" + name + "\" все още не е изградена.", ui::mtInformation,
                          "PELVA '98", {ui::mbOK});
}

// The common path of the entries that take a caption and three numbers. The target comes as a
// pointer to member and is looked up in EntryTargets() at each call, so one installed or replaced
// later takes effect without registering the entry again.
void Forward(Procedure MenuEntryTargets::*target, const char* entry, const std::string& caption,
             int menu1, int menu2, int feature) {
    // A copy: the target may install targets while it runs.
    const Procedure run = EntryTargets().*target;
    // Calling an empty std::function throws std::bad_function_call, so a target not yet installed
    // has to end here with a message.
    if (!run) {
        NotAvailable(caption, entry);
        return;
    }
    run(caption, menu1, menu2, feature);
}

// The entries of the rows "caption,menu1,menu2,feature", by name.
struct TripleEntry {
    // Only the pointer is kept, here and in the registered lambdas, so the name must be a string
    // that lives as long as the program, such as a literal.
    const char* Name;
    Procedure MenuEntryTargets::*Target;
};
// Only targets of type Procedure fit this table; the proforma and payment order entries have other
// parameters and are registered on their own. A new row also needs its member in MenuEntryTargets,
// a PELVA_TRIPLE_ENTRY line and a declaration in the header.
constexpr TripleEntry kTripleEntries[] = {
    {"CallReprintCurrencyReceiptOrder", &MenuEntryTargets::ReprintCurrencyReceiptOrder},
    {"CallReprintCurrencyPaymentOrder", &MenuEntryTargets::ReprintCurrencyPaymentOrder},
    {"CallReprintReceiptOrderLv", &MenuEntryTargets::ReprintReceiptOrderLv},
    {"CallAskCashBookDay", &MenuEntryTargets::AskCashBookDay},
    {"CallPrintCurrencyCashBook", &MenuEntryTargets::PrintCurrencyCashBook},
    {"CallReportUnprocessedBankRowsLv", &MenuEntryTargets::ReportUnprocessedBankRowsLv},
    {"CallReportUnprocessedBankRows", &MenuEntryTargets::ReportUnprocessedBankRows},
    {"CallOpenBankSettings", &MenuEntryTargets::OpenBankSettings},
    {"CallRunProvisionsReport", &MenuEntryTargets::RunProvisionsReport},
    {"CallAskChronologicalRegister", &MenuEntryTargets::AskChronologicalRegister},
    {"CallAskPartialChronologicalRegister", &MenuEntryTargets::AskPartialChronologicalRegister},
};

// The row's caption argument, else what the dispatcher gave the call, else the row's menu text:
// a feature is named as the user knows it.
std::string CaptionArg(const features::FeatureCall& call) {
    // call.Caption is used only when the call has no arguments at all. A first argument that is
    // present but blank goes on to the menu text below.
    std::string caption = call.Args.empty() ? call.Caption : call.Args[0].AsString();
    // Row may be null; the blank caption then stays, and NotAvailable falls back to the entry
    // name. With a row, feature 357 and menu text "X" give "357. X".
    if (core::Trim(caption).empty() && call.Row != nullptr)
        caption = std::to_string(call.Feature) + ". " + call.Row->Text;
    return caption;
}
int IntArg(const features::FeatureCall& call, std::size_t i, int fallback) {
    // Only an absent argument takes the fallback; a 0 that is given stays 0. With two arguments,
    // index 1 is read while 2 and 3 fall back.
    return i < call.Args.size() ? call.Args[i].AsInteger() : fallback;
}

} // namespace

MenuEntryTargets& EntryTargets() {
    // Created at the first call, so a subsystem can install its target at any moment of start-up,
    // whatever the order in which the files' globals are built. The whole program shares this one
    // object.
    static MenuEntryTargets targets;
    return targets;
}

void CallReprintProformaByNumber(const std::string& caption) {
    // Plain auto makes a copy here, not a reference, so the function stays alive even if its own
    // run replaces the installed target.
    const auto run = EntryTargets().ReprintProformaByNumber;
    if (!run) {
        NotAvailable(caption, "CallReprintProformaByNumber");
        return;
    }
    run(caption);
}

void CallReprintPaymentOrderLv(const std::string& caption, int menu1, int menu2, int feature,
                               bool flag) {
    // The extra flag does not fit Procedure, so this entry cannot go through Forward and repeats
    // its steps: copy, test, message or call.
    const auto run = EntryTargets().ReprintPaymentOrderLv;
    if (!run) {
        NotAvailable(caption, "CallReprintPaymentOrderLv");
        return;
    }
    run(caption, menu1, menu2, feature, flag);
}

// Name serves three times: as the member, after Call in the function's name and inside the entry
// text. OpenBankSettings thus gives the function CallOpenBankSettings, which forwards to
// MenuEntryTargets::OpenBankSettings under the text "CallOpenBankSettings".
#define PELVA_TRIPLE_ENTRY(Name)                                                                   \
    void Call##Name(const std::string& caption, int menu1, int menu2, int feature) {               \
        Forward(&MenuEntryTargets::Name, "Call" #Name, caption, menu1, menu2, feature);            \
    }
PELVA_TRIPLE_ENTRY(ReprintCurrencyReceiptOrder)
PELVA_TRIPLE_ENTRY(ReprintCurrencyPaymentOrder)
PELVA_TRIPLE_ENTRY(ReprintReceiptOrderLv)
PELVA_TRIPLE_ENTRY(AskCashBookDay)
PELVA_TRIPLE_ENTRY(PrintCurrencyCashBook)
PELVA_TRIPLE_ENTRY(ReportUnprocessedBankRowsLv)
PELVA_TRIPLE_ENTRY(ReportUnprocessedBankRows)
PELVA_TRIPLE_ENTRY(OpenBankSettings)
PELVA_TRIPLE_ENTRY(RunProvisionsReport)
PELVA_TRIPLE_ENTRY(AskChronologicalRegister)
PELVA_TRIPLE_ENTRY(AskPartialChronologicalRegister)
#undef PELVA_TRIPLE_ENTRY

void RegisterEntryWrapperFeatures() {
    // Arguments: caption.
    // Each entry counts as built only once its subsystem has installed the target.
    features::RegisterFeatureProcedure(
        "CallReprintProformaByNumber",
        [](features::FeatureCall& call) { CallReprintProformaByNumber(CaptionArg(call)); },
        [] { return static_cast<bool>(EntryTargets().ReprintProformaByNumber); });
    // Arguments: caption, menu1, menu2, feature.
    for (const TripleEntry& e : kTripleEntries) {
        // The lambdas below outlive this loop, so they capture the member pointer and the name by
        // value.
        const auto target = e.Target;
        const char* name = e.Name;
        features::RegisterFeatureProcedure(
            name,
            [target, name](features::FeatureCall& call) {
                // Argument 0 is the caption, so the numbers start at 1; each one missing from the
                // row is taken from the call itself.
                Forward(target, name, CaptionArg(call), IntArg(call, 1, call.Menu1),
                        IntArg(call, 2, call.Menu2), IntArg(call, 3, call.Feature));
            },
            [target] { return static_cast<bool>(EntryTargets().*target); });
    }
    // Arguments: caption, menu1, menu2, feature, flag (the preliminary order, feature 357).
    features::RegisterFeatureProcedure(
        "CallReprintPaymentOrderLv",
        [](features::FeatureCall& call) {
            // The feature is settled first because the flag's default depends on it. Feature 357
            // with four arguments or fewer gives true; a fifth argument decides alone, even for
            // 357.
            const int feature = IntArg(call, 3, call.Feature);
            const bool flag = call.Args.size() > 4 ? call.Args[4].AsBoolean() : feature == 357;
            CallReprintPaymentOrderLv(CaptionArg(call), IntArg(call, 1, call.Menu1),
                                      IntArg(call, 2, call.Menu2), feature, flag);
        },
        [] { return static_cast<bool>(EntryTargets().ReprintPaymentOrderLv); });
}

} // namespace documents
