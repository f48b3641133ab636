// The label printers, found among the CUPS queues.
#include "printing/LabelPrinters.h"

#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/report/Output.h"

namespace printing {

std::string FindLabelPrinterQueue(const std::string& model) {
    const std::string want = core::LowerCase(core::Trim(model));
    // A blank model ends the search here; otherwise a queue with an empty description would equal
    // the empty text and be returned.
    if (want.empty())
        return {};
    // "Citizen CL-S621" gives "citizen_cl-s621" and "citizen-cl-s621"; the form with blanks is
    // kept for the description.
    std::string underscored = want, dashed = want;
    for (char& c : underscored)
        if (c == ' ')
            c = '_';
    for (char& c : dashed)
        if (c == ' ')
            c = '-';
    for (const report::PrinterQueue& q : report::ListPrinterQueueDescriptions()) {
        const std::string name = core::LowerCase(q.Name);
        if (name == underscored || name == dashed ||
            core::LowerCase(core::Trim(q.Description)) == want)
            return q.Name;
    }
    return {};
}

std::string LabelPrinterSetting(const char* name, const char* def) {
    // Trimming first makes a setting of nothing but blanks count as not set.
    const std::string v = core::Trim(common::ReadRegSetting(name));
    return v.empty() ? std::string(def) : v;
}

std::string LabelPrinterName(const LabelPrinterChoice& choice) {
    return LabelPrinterSetting(choice.Setting, choice.Model);
}

std::string LabelPrinterQueue(const LabelPrinterChoice& choice) {
    return FindLabelPrinterQueue(LabelPrinterName(choice));
}

std::string LabelPrinterMissing(const LabelPrinterChoice& choice) {
    return "Не е открит принтер " + LabelPrinterName(choice);
}

} // namespace printing
