// The pull routines of the sales windows, chosen by the window's class.
#include "documents/SourcePulls.h"

#include <array>
#include <utility>

#include "documents/TFmCust_M.h"
#include "platform/core/Error.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

// Keeps the pull routines that are registered at run time and calls them for a window. A fixed
// table holds one slot per window class with its routine and an optional class test, and a pull
// uses the first slot that fits the form. The proforma routine lives apart in a single place,
// where a new one replaces the old. An unset routine leads to a warning instead of a call.
struct PullSlot {
    const char* ClassName;
    const char* What; // what is missing, as the user knows it
    SourcePullRoutine Routine;
    WindowClassTest IsOfClass;
};

// In the order the windows are tested.
std::array<PullSlot, 3>& Slots() {
    // Built on the first call, so a registration made during static initialization already finds
    // the table ready.
    static std::array<PullSlot, 3> slots = {{
        {"TOtsProt", "редовете от документ към протокола", {}, {}},
        {"TNewOtsFAFakt", "редовете от документ към фактурата", {}, {}},
        {"TProforma", "редовете от документ към проформата", {}, {}},
    }};
    return slots;
}

PullProformaLinesRoutine& ProformaRoutine() {
    static PullProformaLinesRoutine routine;
    return routine;
}

void NotAvailable(const std::string& what) {
    ui::ShowMessageDialog("Не е налично: " + what, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

void RegisterSourcePull(const std::string& className, SourcePullRoutine routine,
                        WindowClassTest isOfClass) {
    for (PullSlot& slot : Slots())
        if (className == slot.ClassName) {
            slot.Routine = std::move(routine);
            // Tests the slot after the move above. Registering an empty routine also drops the
            // class test, and the slot matches by exact name again.
            slot.IsOfClass = slot.Routine ? std::move(isOfClass) : WindowClassTest();
            return;
        }
    throw core::Error("Няма изтегляне на редове за прозорец от вид " + className);
}

void PullLinesFromSourceDocument(TFmCust_M& form, const std::string& number, data::DataSet& lines,
                                 const std::string& dateText, std::string& currency, int sourceKind,
                                 bool flag) {
    const std::string className = form.ClassName();
    for (const PullSlot& slot : Slots()) {
        // A registered test decides alone; the name counts only without one. A form that fits no
        // slot leaves the loop with no message.
        const bool isOf = slot.IsOfClass ? slot.IsOfClass(form) : className == slot.ClassName;
        if (!isOf)
            continue;
        // A copy: the routine may register routines while it runs.
        const SourcePullRoutine routine = slot.Routine;
        if (!routine) {
            NotAvailable(slot.What);
            return;
        }
        routine(form, number, lines, dateText, currency, sourceKind, flag);
        return;
    }
}

void SetPullProformaLines(PullProformaLinesRoutine routine) {
    ProformaRoutine() = std::move(routine);
}

void CallPullProformaLines(TFmCust_M& form, const std::string& number, data::DataSet& lines,
                           const std::string& date, std::string& currency) {
    // Copied so that a routine which sets another one while it runs does not replace the function
    // being executed.
    const PullProformaLinesRoutine routine = ProformaRoutine();
    if (!routine) {
        NotAvailable("редовете от проформа");
        return;
    }
    routine(form, number, lines, date, currency);
}

} // namespace documents
