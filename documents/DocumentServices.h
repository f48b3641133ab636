// Services of the shell and of other subsystems that the document helpers call. Those
// subsystems sit above or beside this folder, so the program installs them here at start-up;
// until then each caller does the least its text allows (see the members).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}
namespace ui {
class Component;
class Form;
} // namespace ui

namespace documents {

// The Intrastat data of one document as the dialog "Данни за интрастат" takes and gives it back:
// the captions of its two labels, the seven codes, the gross quantity and the pallets (texts;
// empty: not given).
struct IntrastatData {
    std::string CountryCaption, RegionCaption;
    std::string SndCntr, VidSd, StatPrc, UslDost, Region, Transport, NacTR;
    std::string EdBrutto, EdBrPaleti;
};

// One goods line of a supplier order taken into a purchase protocol: the warehouse, the
// material and its name, the units, the quantity and price, the stock account path and the
// order it comes from.
struct ProtocolOrderLine {
    std::string Warehouse, Material, Name, Mrka1, Mrka2;
    double Quantity = 0, Price = 0, VatRate = 0;
    std::string Smetka, An1, An2, An3, An4, An5;
    std::string Order, OrderDate;
};

struct DocumentServices {
    // The main window's inactivity timer, stopped (false) and started again (true) around long
    // saves; nothing when not installed.
    std::function<void(bool running)> SetInactivityTimer;
    // Opens a "mailto:" link in the user's mail program; the desktop's opener when not
    // installed.
    std::function<void(const std::string& link)> OpenMailLink;
    // The print router of posted documents (NED, true, the caller's print text, the accounting
    // date, the archive numbers). Not installed: a message says printing is not available yet.
    std::function<void(std::int64_t NED, bool fromSave, const std::string& PrintInfo,
                       core::DateTime SchDate, std::int64_t Sar1, std::int64_t Sar2)>
        PrintPostedDocument;
    // Data exchange: one posted document written as a package (year, month, NED, archive
    // numbers, silent); True when written. Not installed: False.
    std::function<bool(int year, int month, std::int64_t NED, std::int64_t Sar1, std::int64_t Sar2,
                       bool silent)>
        ExportDocumentPackage;
    // Data exchange: the package packed and sent to the two addresses; nothing when not
    // installed.
    std::function<void(const std::string& mail1, const std::string& mail2)> SendDailyData;
    // The postings of a saved document (the ledger's report 850); none: the notice's "Справка"
    // does nothing.
    std::function<void(int year, int month, std::int64_t Sar1, std::int64_t Sar2, std::int64_t NED,
                       core::DateTime AccountingDate)>
        ShowDocumentEntries;
    // The extraction window of a posted document (NED, year, month, archive number texts,
    // accounting date text); False when not installed.
    std::function<bool(std::int64_t NED, int year, int month, const std::string& sar1,
                       const std::string& sar2, const std::string& schDate)>
        ShowExtractDocument;
    // The posting-scheme resolver and the question "Въведете начин на осчетоводяване" in place
    // of common's (see ResolvePostingScheme and AskPostingMethod below); tests put theirs here.
    std::function<void(const std::string& Code, std::string& Res)> ResolvePostingScheme;
    std::function<void(bool UseCurrent, std::string& Res)> AskPostingMethod;
    // Enables (false) or disables (true) the menu group 890 of the daily processing; nothing when
    // not installed.
    std::function<void(bool lock)> LockMenuGroup890;
    // The manual-posting form (Tform888), modeless, owned by the owner given; the VAT-register
    // dialogs beside it, owned by the 888 form: the newer one (TNewDDSForm) and the older one
    // (TDDSForm), which copies the document kind of the 888 form. Not installed: the launcher
    // reports which window is missing.
    std::function<ui::Form&(ui::Component& owner)> CreateManualPostingForm;
    std::function<ui::Form&(ui::Form& form888)> CreateNewVatRegisterDialog;
    std::function<ui::Form&(ui::Form& form888)> CreateVatRegisterDialog;
    // The customer display of the fiscal device: a text on its upper or lower line, and the
    // date and time. Not installed: nothing is shown (the display is not available).
    std::function<void(bool upperLine, const std::string& text)> CustomerDisplayText;
    std::function<void()> CustomerDisplayDateTime;
    // The contract pick list: Res the chosen contract number, "0" for none. Not installed: "0".
    std::function<void(std::string& Res)> PickContract;
    // The customer's receivable at a date (DateText "dd.MM.yyyy"); with CheckInvoices above 0
    // Overdue tells whether an unpaid invoice is past its due date (moved on by BonusDays when
    // AddBonusDays). Not installed: 0 and nothing overdue.
    std::function<double(const std::string& CustId, const std::string& DateText, bool& Overdue,
                         int CheckInvoices, bool AddBonusDays, int BonusDays)>
        GetCustomerDebt;
    // The Intrastat dialog of the VAT and Intrastat subsystem (TDostIntrastat_Frm), modal: each
    // given value goes into its field through the field's check; the fields come back when OK
    // closed the dialog, otherwise the values stay as given. Not installed: see
    // EditIntrastatData.
    std::function<void(IntrastatData& data)> EditIntrastatData;
    // The packing list of the number printed with its labels, with the archive numbers and date
    // of its row in F_PackList. Not installed: a message says it is not available yet.
    std::function<void(const std::string& Number)> PrintPackingListAndLabels;
    // The pick list of a register's documents (server mode): proformas when Table is empty,
    // otherwise that register; used ones hidden on request, CustFilter a customer number or "".
    // NDoc receives the chosen number. Not installed: False and nothing is shown.
    std::function<bool(std::string& NDoc, bool HideUsed, const std::string& Table,
                       const std::string& CustFilter)>
        PickProformaOrPackList;
    // The packing lists ("Пакетажни листи") from InitValue on; Result receives the chosen number.
    // Not installed: False and nothing is shown.
    std::function<bool(const std::string& InitValue, std::string& Result)> PickPackingList;
    // The unpaid invoices of a counterparty ("" all) of the kind (3 supplier, 4 customer, 13
    // bonded goods) at the date, offered for a choice; on True the chosen row's remainder,
    // invoice number and counterparty as plain texts. Not installed: False and nothing is shown.
    std::function<bool(const std::string& Counterparty, int Kind, core::DateTime Date,
                       std::string& Remainder, std::string& Invoice, std::string& Code)>
        PickUnpaidInvoice;
    // Data exchange: the spreadsheet import of purchase protocol lines (TImportVOPPrt_Frm),
    // appending its goods lines to Lines at the rate ValKurs. Not installed: a message says
    // that the import is not available yet and nothing is added.
    std::function<void(data::DataSet& Lines, double ValKurs)> ImportProtocolLinesFromSpreadsheet;
    // Purchases: a new purchase protocol of received goods for the supplier with the given goods
    // lines, opened for the orders analysis. Not installed: nothing is opened.
    std::function<void(const std::string& Supplier, const std::vector<ProtocolOrderLine>& Lines)>
        OpenPurchaseProtocolFromOrders;
};

// The installed services (all empty at start).
DocumentServices& Services();

// The services above with their behaviour when not installed.
// The path of a scheme code over the posting context (which it may change), and the posting
// method asked over it ("" when cancelled): the installed service, else common's.
void ResolvePostingScheme(const std::string& Code, std::string& Res);
void AskPostingMethod(bool UseCurrent, std::string& Res);
void CustomerDisplayText(bool upperLine, const std::string& text);
void CustomerDisplayDateTime();
std::string PickContract();
double GetCustomerDebt(const std::string& CustId, const std::string& DateText, bool& Overdue,
                       int CheckInvoices, bool AddBonusDays, int BonusDays);
// The installed Intrastat dialog; without one a message says that it is not available and the
// values stay as given.
void EditIntrastatData(IntrastatData& data);
void PrintPackingListAndLabels(const std::string& Number);
bool PickProformaOrPackList(std::string& NDoc, bool HideUsed, const std::string& Table,
                            const std::string& CustFilter);
bool PickPackingList(const std::string& InitValue, std::string& Result);
bool PickUnpaidInvoice(const std::string& Counterparty, int Kind, core::DateTime Date,
                       std::string& Remainder, std::string& Invoice, std::string& Code);

} // namespace documents
