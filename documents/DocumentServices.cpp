// The one set of installed document services.
#include "documents/DocumentServices.h"

#include "common/PostingSchemes.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

DocumentServices& Services() {
    static DocumentServices services;
    return services;
}

void ResolvePostingScheme(const std::string& Code, std::string& Res) {
    if (Services().ResolvePostingScheme)
        Services().ResolvePostingScheme(Code, Res);
    else
        common::ResolvePostingScheme(Code, Res);
}

void AskPostingMethod(bool UseCurrent, std::string& Res) {
    Res.clear();
    if (Services().AskPostingMethod)
        Services().AskPostingMethod(UseCurrent, Res);
    else
        common::AskPostingMethod(UseCurrent, Res);
}

void CustomerDisplayText(bool upperLine, const std::string& text) {
    if (Services().CustomerDisplayText)
        Services().CustomerDisplayText(upperLine, text);
}

void CustomerDisplayDateTime() {
    if (Services().CustomerDisplayDateTime)
        Services().CustomerDisplayDateTime();
}

std::string PickContract() {
    std::string res(1, '0');
    if (Services().PickContract)
        Services().PickContract(res);
    return res.empty() ? std::string(1, '0') : res;
}

double GetCustomerDebt(const std::string& CustId, const std::string& DateText, bool& Overdue,
                       int CheckInvoices, bool AddBonusDays, int BonusDays) {
    Overdue = false;
    if (!Services().GetCustomerDebt)
        return 0;
    return Services().GetCustomerDebt(CustId, DateText, Overdue, CheckInvoices, AddBonusDays,
                                      BonusDays);
}

void EditIntrastatData(IntrastatData& data) {
    if (Services().EditIntrastatData) {
        Services().EditIntrastatData(data);
        return;
    }
    ui::ShowMessageDialog("Не е налично: прозорецът \"Данни за интрастат\"", ui::mtWarning,
                          "PELVA '98", {ui::mbOK});
}

void PrintPackingListAndLabels(const std::string& Number) {
    if (Services().PrintPackingListAndLabels) {
        Services().PrintPackingListAndLabels(Number);
        return;
    }
    ui::ShowMessageDialog("Печатът на пакетажни листове и етикети все още не е достъпен.",
                          ui::mtInformation, "PELVA '98", {ui::mbOK});
}

bool PickProformaOrPackList(std::string& NDoc, bool HideUsed, const std::string& Table,
                            const std::string& CustFilter) {
    // A copy: the pick list may install services while it runs.
    const auto pick = Services().PickProformaOrPackList;
    return pick && pick(NDoc, HideUsed, Table, CustFilter);
}

bool PickPackingList(const std::string& InitValue, std::string& Result) {
    const auto pick = Services().PickPackingList;
    return pick && pick(InitValue, Result);
}

bool PickUnpaidInvoice(const std::string& Counterparty, int Kind, core::DateTime Date,
                       std::string& Remainder, std::string& Invoice, std::string& Code) {
    const auto pick = Services().PickUnpaidInvoice;
    return pick && pick(Counterparty, Kind, Date, Remainder, Invoice, Code);
}

} // namespace documents
