// Pulling the lines of a source document (a proforma, an order, an offer) into a sales
// document window. Each sales window registers the routine of its class; the windows call
// PullLinesFromSourceDocument, which picks the routine by the class of the window.
#pragma once
#include <functional>
#include <string>

namespace data {
class DataSet;
}

namespace documents {

class TFmCust_M;

// (window, source number, line dataset, date text, currency (receives the source's), source
// kind 555 / 444 / 100, flag).
using SourcePullRoutine = std::function<void(TFmCust_M& form, const std::string& number,
                                             data::DataSet& lines, const std::string& dateText,
                                             std::string& currency, int sourceKind, bool flag)>;
// Whether a window is of the routine's class (or derives from it); by default the window's
// class name equals it.
using WindowClassTest = std::function<bool(const TFmCust_M& form)>;

// Registers the pull routine of one of the classes TOtsProt, TNewOtsFAFakt and TProforma (an
// empty routine takes it off); throws core::Error for another class.
void RegisterSourcePull(const std::string& className, SourcePullRoutine routine,
                        WindowClassTest isOfClass = {});

// Calls the routine of the first class the window is of, in the order TOtsProt,
// TNewOtsFAFakt, TProforma, with the same arguments. A window of another class: nothing
// happens. A window of one of them whose routine is not installed: a message names it.
void PullLinesFromSourceDocument(TFmCust_M& form, const std::string& number, data::DataSet& lines,
                                 const std::string& dateText, std::string& currency, int sourceKind,
                                 bool flag);

// The proforma import of the sales windows: (window, proforma number, line dataset, date as
// DDMMYYYY, currency (receives the proforma's)).
using PullProformaLinesRoutine =
    std::function<void(TFmCust_M& form, const std::string& number, data::DataSet& lines,
                       const std::string& date, std::string& currency)>;
void SetPullProformaLines(PullProformaLinesRoutine routine);
// Forwards to the installed routine; without one a message says it is not available and
// nothing changes.
void CallPullProformaLines(TFmCust_M& form, const std::string& number, data::DataSet& lines,
                           const std::string& date, std::string& currency);

} // namespace documents
