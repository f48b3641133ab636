// The older VAT diskette: questions, check, renumbering, working ledgers, files.
#include "vat/OlderVatDiskette.h"

#include <memory>

#include "common/DataSetHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/StepDialog.h"
#include "server/TServerMethods1Client.h"
#include "vat/OlderVatFiles.h"
#include "vat/OlderWorkLedgers.h"
#include "vat/VatFileFields.h"
#include "vat/posting/OlderLedgerRenumbering.h"

namespace vat {

namespace {

struct Choices {
    int Method = 0; // the first preset; after OK 1 chronological, 2 by document number
    bool OnlyCounter1 = false;
};

// The document numbers the renumbering by number will leave: without leading zeros; a number
// that is no number refuses the files as the renumbering would fail.
void PreviewNumbers(const char* table, const char* ledger) {
    // Works on the session's ledger in Temp, not on the server's, so the numbers written here are
    // a trial that the later rebuilding replaces. The first number that cannot be read as numeric
    // stops the run, with the ledger and row named in the message.
    std::unique_ptr<data::Table> t;
    common::OpenTable(t, "Temp", table);
    for (t->First(); !t->Eof(); t->Next()) {
        const std::string ndoc = t->FieldByName("NDoc").AsString();
        const auto n = NumericDocumentNumber(ndoc);
        if (!n)
            throw VatFileError(std::string(ledger) + ", ред " + t->FieldByName("No").AsString() +
                               ": Номер на документ '" + core::TrimLeft(ndoc) + "' не е число");
        t->Edit();
        t->FieldByName("NDoc").SetAsString(ZeroPadding(*n, 10));
        t->Post();
    }
}

using Files = std::vector<std::pair<std::string, std::string>>;

// The three files from the working ledgers as they stand.
Files BuildFiles(int Year, int Month, const OlderVatFirm& firm, const OlderVatFileModes& modes) {
    // The result holds file names with finished texts, so it does not depend on the two tables,
    // which are released on return.
    std::unique_ptr<data::Table> prod, pok;
    common::OpenTable(prod, "Temp", "DnProd");
    common::OpenTable(pok, "Temp", "DnPok");
    return {{"ETIKET.TXT", VatLabelFileText(firm, modes, Year, Month)},
            {"PRODAGBI.TXT", SalesLedgerFileText(*prod, firm, modes)},
            {"POKUPKI.TXT", PurchaseLedgerFileText(*pok, firm, modes)}};
}

// Refusing any question gives false, and the caller then stops before touching a ledger. C may be
// partly filled by that time, so it is of use only after true.
bool Ask(Choices& c) {
    if (ui::AskYesNo("Създаването на ДДС дискета ще преномерира дневниците на покупките и "
                     "продажбите. Сигурен ли сте?") != ui::mrYes)
        return false;
    if (!reporting::AskTwoOptions("Метод на преномериране ...", "По хронология", "По № документ",
                                  c.Method))
        return false;
    // When this question does not apply, OnlyCounter1 keeps its false and all sales rows are
    // taken.
    if (OlderVatCounterQuestion()) {
        int filter = 0; // "Всички" preset
        if (reporting::AskTwoOptionsStep("Филтър дневник продажби", "Всички", "Само брояч 1",
                                         filter, false) != reporting::kStepOk)
            return false;
        c.OnlyCounter1 = filter == 2;
    }
    return true;
}

} // namespace

// Runs the work twice: first a trial on the working ledgers, then the renumbering on the server
// and the real files from the ledgers read again. True is returned only after the files are
// written; a cancelled question and a reported error both give false.
bool CreateVatFilesBefore2007(int Year, int Period, const std::string& Directory,
                              const std::string& Date) {
    Choices c;
    if (!Ask(c))
        return false;
    try {
        const auto date = core::TryStrToDate(core::Trim(Date));
        if (!date)
            throw VatFileError("Невалидна дата на периода: '" + Date + "'");
        // The month for the files comes from the date and not from Period, which only selects the
        // ledger rows.
        const int month = core::DecodeDate(*date).month;
        const OlderVatFirm firm = ReadOlderVatFirm();
        const OlderVatFileModes modes = ReadOlderVatFileModes();
        CheckVatFilesDirectory(Directory);
        // Every row is checked as the renumbering will leave it, before anything changes.
        BuildSalesWorkLedger(Year, Period, c.OnlyCounter1);
        BuildPurchaseWorkLedger(Year, Period);
        if (c.Method == 2) {
            PreviewNumbers("DnProd", "ПРОДАЖБИ");
            PreviewNumbers("DnPok", "ПОКУПКИ");
        }
        // The result is dropped on purpose: the call is made for the errors it can throw, which
        // end the run while the server's numbering is still untouched.
        BuildFiles(Year, month, firm, modes);

        TServerMethods1Client& server = common::ConnectedServer();
        // Sales (1) go first, and if they are refused the purchases (2) are not tried. Either
        // refusal stops the run before a file is written.
        if (!server.ReNumOlderDDS(Year, Period, 1, c.Method) ||
            !server.ReNumOlderDDS(Year, Period, 2, c.Method))
            throw core::Error("Дневниците по ДДС не бяха преномерирани!");
        // The working ledgers still hold the old row numbers and the trial's edits, so both are
        // rebuilt before the final texts are made.
        BuildSalesWorkLedger(Year, Period, c.OnlyCounter1);
        BuildPurchaseWorkLedger(Year, Period);
        WriteVatFilesTogether(Directory, BuildFiles(Year, month, firm, modes));
    } catch (const core::Error& e) {
        ShowVatFileError(e.what());
        return false;
    }
    ui::ShowMessageDialog("Дискетата за ДДС е успешно записана!", ui::mtWarning, "PELVA '98",
                          {ui::mbOK});
    return true;
}

} // namespace vat
