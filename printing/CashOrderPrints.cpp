// The cash-order prints.
#include "printing/CashOrderPrints.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <utility>

#include "cash/posting/CashOrderRecords.h"
#include "common/AmountInWords.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/LayoutSession.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "printing/CashLayouts.h"
#include "printing/FiscalPrinting.h"
#include "printing/FiscalReceipt.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "server/TDataSnapClient_Frm.h"

namespace printing {

namespace {

// Title of the message boxes raised through Warn and of the fiscal receipt question.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kNoData = "Няма  данни";

// Failures in these prints end in this warning and a plain return, so callers of the print
// procedures get neither a result nor an exception for them.
void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCaption, {ui::mbOK});
}

// A text that cannot be read comes back empty, so the order still prints with that place blank
// instead of being stopped by the error.
std::string FirmText(const char* key) {
    try {
        return common::CurrentSession().FirmText(key);
    } catch (const std::exception&) {
        return {};
    }
}

// The session's own text wins; the name held by the layout session stands in when that text is
// empty or could not be read.
std::string FirmName() {
    const std::string firm = FirmText("f_text");
    return firm.empty() ? report::LayoutSession().FirmName : firm;
}

// The amount in words in the local currency; "" when it cannot be said.
std::string Words(double amount) {
    // A blank currency setting, spaces included, is replaced by "1", so AmountInWords is not
    // called with an empty currency code.
    std::string currency = common::CurrentSession().Nastr_4_802_700_5;
    if (core::Trim(currency).empty())
        currency = "1";
    // The amount is rounded to two decimals before it is put in words: 12.5 is handed over as
    // 12.50. snprintf keeps within the 64 bytes and ends the text with a zero.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", amount);
    std::string words;
    try {
        common::AmountInWords(buf, currency, words);
    } catch (const std::exception&) {
        return {};
    }
    return words;
}

// The code is bound as a number parameter, not pasted into the SQL. "12" looks for MD_id 12, while
// a code that is not a number looks for -1. A failed query or an exception gives an empty name,
// and the order prints without it.
std::string DocumentKindName(const std::string& code) {
    std::string res;
    try {
        if (!common::ServerSqlFields("SELECT MD_Text FROM DBKart.MD WHERE MD_id = :id",
                                     {{"id", data::Value(core::TryStrToInt64(code).value_or(-1))}},
                                     "MD_Text", res))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return res;
}

// Bundles what the order-filling routines need from this side: two functions they can call back,
// for the words and the document kind's name, and the session's mask for amounts. The leva orders
// and the 7075 order all take their texts from here.
cash::OrderTexts Texts() {
    cash::OrderTexts t;
    t.Words = Words;
    t.AmountMask = SessionMask(MaskKind::Amount);
    t.DocumentKindName = DocumentKindName;
    return t;
}

// The records of a posted order through the server; false when there is no such order or they
// do not load.
bool ExtractOrder(int godina, int mesec, int ned, std::int64_t sar1, std::int64_t sar2,
                  const std::string& dataSch, std::unique_ptr<data::MemTable>& records) {
    // The connection, the extraction and the unpacking share one try, so a server failure looks to
    // the caller the same as an order that does not exist.
    try {
        std::int32_t user = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!common::ConnectedServer().ExtractDocument(godina, mesec, ned, sar1, sar2, true, user,
                                                       stream, size, idx, true, dataSch, ""))
            return false;
        // Both conditions count: the load must succeed and must have produced a table, since
        // callers dereference records as soon as they see true.
        return data::StreamToMemTable(stream, records, size, true) && records;
    } catch (const std::exception&) {
        return false;
    }
}

// The fiscal receipt of a cash receipt order, when the user asks it.
void OfferFiscalReceipt(data::DataSet& rows, const std::string& number, double total) {
    // The question below is reached only if AskPrintFiscalReceipt agrees and the flag is off; when
    // the first says no, the flag is not even read.
    if (!AskPrintFiscalReceipt(0, total) || Flag(1, 703, 800, 12))
        return;
    if (ui::ShowMessageDialog("Отпечатване на касова бележка?", ui::mtConfirmation, kCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // Only a result of 1 counts as printed. An exception gives its own warning and returns, so the
    // user does not also get the general one. Neither case stops the order itself from printing.
    int result = 0;
    try {
        result = PrintFiscalReceipt(&rows, "-1", number, total, 0, false, 0, "", 0, "", 0);
    } catch (const std::exception& e) {
        Warn(std::string("Касовата бележка не е отпечатана: ") + e.what());
        return;
    }
    if (result != 1)
        Warn("Касовата бележка не е отпечатана.");
}

// Loads a result stream into the layout's dataset.
bool LoadInto(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
              data::MemTable& target) {
    // The stream is first gathered in memory because the dataset loader works on bytes. A false
    // result leaves the target as it was; an error in the loader itself is thrown on to the
    // caller.
    std::unique_ptr<data::MemoryStream> mem;
    if (!data::StreamToMemory(stream, mem, 3, size, idx) || !mem)
        return false;
    data::LoadDataSetFromBytes(mem->Data(), target);
    return true;
}

} // namespace

// Prints a posted order of kind 7073: extracts its records, fills the layout's tables, offers the
// fiscal receipt, then previews either the order alone or the order with its postings.
void PrintCashReceiptOrder(int year, int month, std::int64_t sar1, std::int64_t sar2,
                           core::DateTime date) {
    // Read once and used twice: it decides whether STB is filled and which preview opens. The two
    // must agree, or the composite would show an empty postings page.
    const bool postings = Flag(1, 707, 7073, 12);
    std::unique_ptr<data::MemTable> records;
    if (!ExtractOrder(year, month, 7073, sar1, sar2, DocumentDateText(date), records)) {
        Warn("Липсва такъв Приходен касов ордер");
        return;
    }
    auto layout = ui::MakeForm<TFRepPKO>();
    cash::FilledOrder order;
    {
        // The inner block bounds the life of the progress display, which is destroyed before the
        // fiscal question and the preview come up.
        PrintProgress progress("Отпечатване на Приходен касов ордер");
        const cash::OrderKey key{year, month, 7073, sar1, sar2};
        try {
            // A null last argument asks for no postings. The filling returns the order's number
            // and total, which the fiscal receipt needs further on, so order is declared outside
            // the block.
            order = cash::FillLevaOrder(*records, key, Texts(), layout->HeadCDS, layout->RowsCDS,
                                        postings ? &layout->STB : nullptr);
        } catch (const std::exception& e) {
            Warn(e.what());
            return;
        }
    }
    // Without a head there is no number or total to put on a fiscal receipt, so nothing is
    // offered.
    if (order.HasHead)
        OfferFiscalReceipt(layout->RowsCDS, order.Plain, order.Total);
    const std::string firm = FirmName();
    // The order and the receipt beside it each carry the firm's name, hence two labels with one
    // text.
    layout->FName.SetCaption(firm);
    layout->FName1.SetCaption(firm);
    if (layout->RowsCDS.IsEmpty()) {
        Warn(kNoData);
        return;
    }
    layout->RowsCDS.First();
    try {
        if (!postings) {
            layout->QuickRep1.ReportTitle.clear();
            layout->QuickRep1.Preview();
            return;
        }
        // Concerns only the print with postings; the plain print has already returned above.
        if (Flag(1, 707, 7073, 14)) {
            layout->QRLabel28.SetEnabled(false);
            layout->QRLabel43.SetEnabled(false);
            layout->QRSysData3.SetEnabled(false);
            layout->QRSysData4.SetEnabled(false);
        }
        layout->STB.First();
        // The composite is prepared before its window is opened, as the window is given the
        // composite to show.
        layout->QRCR.Prepare();
        report::OpenPreviewWindow(*layout, layout->QRCR);
    } catch (const std::exception& e) {
        Warn(e.what());
    }
}

namespace {

// The function-local static is created on first use, so the print can be installed at any point of
// start-up. Until then it is empty, which the payment order tests before calling it.
PurchasePaymentAccountsPrint& PurchaseAccountsPrint() {
    static PurchasePaymentAccountsPrint print;
    return print;
}

} // namespace

// Follows the same path as the receipt order for kind 7077, but leaves the choice between plain
// and composite preview to the layout and may go on to the purchase accounts print.
void PrintCashPaymentOrder(int year, int month, std::int64_t sar1, std::int64_t sar2,
                           core::DateTime date) {
    const bool postings = Flag(1, 707, 7077, 12);
    std::unique_ptr<data::MemTable> records;
    if (!ExtractOrder(year, month, 7077, sar1, sar2, DocumentDateText(date), records)) {
        Warn("Липсва такъв Разходен касов ордер!");
        return;
    }
    auto layout = ui::MakeForm<TFmRKO1Rep>();
    {
        PrintProgress progress("Отпечатване на Разходен касов ордер");
        const cash::OrderKey key{year, month, 7077, sar1, sar2};
        try {
            cash::FillLevaOrder(*records, key, Texts(), layout->HeadCDS, layout->RowsCDS,
                                postings ? &layout->STB : nullptr);
        } catch (const std::exception& e) {
            Warn(e.what());
            return;
        }
    }
    layout->FirmaName.SetCaption(FirmName());
    layout->FBoss_Text.SetCaption(FirmText("fboss_text"));
    layout->GlavSchet_Name.SetCaption(FirmText("fschet_text"));
    if (layout->RowsCDS.IsEmpty()) {
        Warn(kNoData);
        return;
    }
    layout->RowsCDS.First();
    try {
        if (postings) {
            // Must be set before Preview, which reads it to choose between QRCmps and QuickRep1.
            layout->CompositePrint = true;
            if (Flag(1, 707, 7073, 14)) {
                layout->QRLabel25.SetEnabled(false);
                layout->QRLabel28.SetEnabled(false);
                layout->QRSysData3.SetEnabled(false);
                layout->QRSysData2.SetEnabled(false);
            }
            layout->STB.First();
            layout->QRCmps.Prepare();
        }
        // An error here is only shown; the clearing and the purchase accounts print below still
        // run. The earlier returns, for a missing order, a failed filling or no rows, skip both.
        layout->Preview();
    } catch (const std::exception& e) {
        Warn(e.what());
    }
    // The composite print ends with this print.
    layout->ClearTmpTb();
    layout->CompositePrint = false;
    // With the flag on, the order's two keys go to the installed print; if none was installed the
    // user is told so.
    if (Flag(1, 707, 7077, 15)) {
        if (PurchaseAccountsPrint())
            PurchaseAccountsPrint()(sar1, sar2);
        else
            Warn("Печатът на покупно-изплащателни сметки не е наличен.");
    }
}

// A later call replaces the earlier print, and passing an empty one brings back the "not
// available" warning.
void SetPurchasePaymentAccountsPrint(PurchasePaymentAccountsPrint print) {
    PurchaseAccountsPrint() = std::move(print);
}

namespace {

// One routine serves both currency orders; receipt selects the server call, the layout and the
// messages. Unlike the leva orders, the server delivers head and rows as two ready streams.
void PrintCurrencyOrder(bool receipt, std::int64_t sar1, std::int64_t sar2, core::DateTime date) {
    const char* missing = receipt ? "Липсва такъв Валутен приходен касов ордер!"
                                  : "Липсва такъв валутен разходен касов ордер!";
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The server calls take 32-bit keys, so a key outside 0 to 2147483647 is refused before the
    // casts. Otherwise 4294967297 would be cut down to 1 and could bring up another order.
    if (sar1 < 0 || sar2 < 0 || sar1 > kMax || sar2 > kMax) {
        Warn(missing);
        return;
    }
    std::unique_ptr<data::Stream> h, r;
    std::int64_t hSize = 0, rSize = 0, hIdx = 0, rIdx = 0;
    bool found = false;
    try {
        auto& server = common::ConnectedServer();
        const auto a1 = static_cast<std::int32_t>(sar1), a2 = static_cast<std::int32_t>(sar2);
        found = receipt ? server.Print_ValPKO(DocumentDateText(date), a1, a2, h, r, hSize, rSize,
                                              hIdx, rIdx)
                        : server.Print_ValRKO(DocumentDateText(date), a1, a2, h, r, hSize, rSize,
                                              hIdx, rIdx);
    } catch (const std::exception&) {
        found = false;
    }
    if (!found) {
        Warn(missing);
        return;
    }
    // The two layouts are different classes, so the form is kept here under its base type while
    // head, rows and rep point into it. Releasing the pointer does not move the form, so they stay
    // valid until owner goes at the end of the function.
    ui::Owned<ui::Form> owner;
    data::MemTable* head = nullptr;
    data::MemTable* rows = nullptr;
    report::Report* rep = nullptr;
    if (receipt) {
        auto l = ui::MakeForm<TValPKO_Rep>();
        head = &l->HeadCDS;
        rows = &l->RowsCDS;
        rep = &l->QuickRep1;
        owner.reset(l.release());
    } else {
        auto l = ui::MakeForm<TValRKO_Rep>();
        head = &l->HeadCDS;
        rows = &l->RowsCDS;
        rep = &l->QuickRep1;
        owner.reset(l.release());
    }
    try {
        // Both tables must load; if the head fails, the rows are not tried and the order is
        // reported as missing.
        if (!LoadInto(h, hSize, hIdx, *head) || !LoadInto(r, rSize, rIdx, *rows)) {
            Warn(missing);
            return;
        }
        head->Name = "HeadCDS";
        rows->Name = "RowsCDS";
        // The words of the amount in the workstation's currency names.
        for (head->First(); !head->Eof(); head->Next()) {
            // FindField gives a null pointer for a column that is not there, and such a head is
            // left alone. Words already filled in are kept; only blank ones are made from Suma, so
            // 100 in Suma is worded as 100.00.
            data::Field* words = head->FindField("SumaText");
            data::Field* amount = head->FindField("Suma");
            if (words && amount && core::Trim(words->AsString()).empty()) {
                head->Edit();
                words->SetValue(Words(amount->AsFloat()));
                head->Post();
            }
        }
        // The loop above leaves the head past its last record, so it is brought back to the first
        // before printing.
        head->First();
        rows->First();
        if (rows->IsEmpty()) {
            if (receipt)
                ui::ShowPlainMessage(kNoData);
            else
                Warn(kNoData);
            return;
        }
        rep->ReportTitle =
            receipt ? "Валутен приходен касов ордер" : "Валутен разходен касов ордер";
        rep->Preview();
    } catch (const std::exception& e) {
        Warn(e.what());
    }
}

} // namespace

void PrintCurrencyCashReceiptOrder(std::int64_t sar1, std::int64_t sar2, core::DateTime date) {
    PrintCurrencyOrder(true, sar1, sar2, date);
}

void PrintCurrencyCashPaymentOrder(std::int64_t sar1, std::int64_t sar2, core::DateTime date) {
    PrintCurrencyOrder(false, sar1, sar2, date);
}

// The layout gets its own copy of the table, made by saving it to bytes and loading them again, so
// the caller's table is not touched and need not belong to the form.
void PrintPaymentOrderForm(const data::MemTable& RPrintRKO) {
    auto layout = ui::MakeForm<TFmRKO_Rep>();
    data::LoadDataSetFromBytes(data::SaveDataSetToBytes(RPrintRKO), layout->Table1);
    layout->Table1.Name = "Table1";
    PreviewLayout(layout->QuickRep1, "TFmRKO_Rep");
}

// Prints kind 7075, which is extracted without a date text. Its records are gathered into one
// table instead of separate head and rows.
void PrintCashPaymentOrderLocal(int godina, int mesec, std::int64_t sar1, std::int64_t sar2) {
    std::unique_ptr<data::MemTable> records;
    if (!ExtractOrder(godina, mesec, 7075, sar1, sar2, "", records)) {
        Warn("Липсва такъв Разходен касов ордер!");
        return;
    }
    data::MemTable table;
    {
        PrintProgress progress("Отпечатване на РАЗХОДЕН КАСОВ ОРДЕР");
        // The table's structure has to exist before the filling writes records into it.
        cash::MakePaymentOrderTable(table);
        try {
            cash::FillPaymentOrderTable(*records, {godina, mesec, 7075, sar1, sar2}, Texts(),
                                        table);
        } catch (const std::exception& e) {
            Warn(e.what());
            return;
        }
    }
    PrintPaymentOrderForm(table);
}

// Connects each document kind number with its print procedure. The functions capture nothing, so
// the registry can keep them after this procedure has returned. It has to run before a document of
// these kinds is printed through the registry.
void InstallCashOrderPrints() {
    using documents::PostedDocument;
    // The one kind here with a Reprint besides its Print; the others register Print alone.
    documents::RegisterDocumentKind(
        {.Ned = 7075,
         .Name = "разходен касов ордер",
         .Print =
             [](const PostedDocument& d) {
                 PrintCashPaymentOrderLocal(d.Godina, d.Mesec, d.Sar1Low(), d.Sar2Low());
             },
         .Reprint =
             [](const PostedDocument& d) {
                 PrintCashPaymentOrderLocal(d.Godina, d.Mesec, d.Sar1, d.Sar2);
                 return true;
             }});
    // The currency kinds, 7072 and 7076, are found by keys and date, so year and month are not
    // passed; the leva kinds 7073 and 7077 need all five values.
    documents::RegisterDocumentKind(
        {.Ned = 7072, .Name = "валутен приходен касов ордер", .Print = [](const PostedDocument& d) {
             PrintCurrencyCashReceiptOrder(d.Sar1, d.Sar2, d.Date);
         }});
    documents::RegisterDocumentKind(
        {.Ned = 7073, .Name = "приходен касов ордер", .Print = [](const PostedDocument& d) {
             PrintCashReceiptOrder(d.Godina, d.Mesec, d.Sar1, d.Sar2, d.Date);
         }});
    documents::RegisterDocumentKind(
        {.Ned = 7076, .Name = "валутен разходен касов ордер", .Print = [](const PostedDocument& d) {
             PrintCurrencyCashPaymentOrder(d.Sar1, d.Sar2, d.Date);
         }});
    documents::RegisterDocumentKind(
        {.Ned = 7077, .Name = "разходен касов ордер", .Print = [](const PostedDocument& d) {
             PrintCashPaymentOrder(d.Godina, d.Mesec, d.Sar1, d.Sar2, d.Date);
         }});
}

} // namespace printing
