// The purchase payment accounts: the paid documents and their protocols from the server, the
// question and the template's variables.
#include "reports/trade/PurchasePaymentAccountPrint.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>

#include "common/AmountInWords.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "printing/CashOrderPrints.h"
#include "reporting/TPreviewFR_form.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace {

// Reads the documents a payment order paid and, for each one, fetches two row sets from the
// server, asks the user and fills a preview form with them. PrintPurchasePaymentAccounts walks the
// paid rows and hands amount, counterparty and document number as text to
// PrintPurchasePaymentAccount, which makes the server call, asks the question and opens the
// preview. Both turn the server's streams into tables through LoadedAccountRows, where null stands
// for rows that did not load. In the preview the rows are copied in before Inicial, the variables
// are set after it, and ShowReport must succeed before the window opens.
constexpr const char* kNoPurchaseAccountData = "Няма  данни";

// Gives back an opened table at its first row, or null when there is no stream or the loading
// fails, so a caller has one pointer to test.
std::unique_ptr<data::MemTable> LoadedAccountRows(std::unique_ptr<data::Stream>& stream,
                                                  std::int64_t size) {
    std::unique_ptr<data::MemTable> rows;
    if (!stream || !data::StreamToMemTable(stream, rows, size, true) || !rows)
        return nullptr;
    rows->Open();
    rows->First();
    return rows;
}

// The amount in words in leva; empty for a text that is no amount.
std::string InWords(const std::string& amount) {
    const auto v = core::TryStrToFloat(core::Trim(amount));
    if (!v)
        return "";
    std::string words;
    try {
        char buf[64];
        // Whole leva without a fraction: "50", not "50.00".
        const double cents = std::round(*v * 100);
        // Rounding to whole cents first makes the test for a fraction exact: 49.999 becomes 5000
        // cents, the remainder is 0 and the text is "50"; 12.5 becomes 1250, the remainder is 50
        // and the text is "12.50".
        std::snprintf(buf, sizeof buf, std::fmod(cents, 100) == 0 ? "%.0f" : "%.2f", cents / 100);
        common::AmountInWords(buf, "1", words);
    } catch (const std::exception&) {
        // A failure here costs only the words: Slovom is set to an empty text and the print goes
        // on.
        return "";
    }
    return words;
}

} // namespace

void PrintPurchasePaymentAccounts(std::int64_t Sar1, std::int64_t Sar2) {
    std::unique_ptr<data::MemTable> paid;
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (common::ConnectedServer().PurchasePaymentDocuments(Sar1, Sar2, stream, size))
            paid = LoadedAccountRows(stream, size);
    } catch (const std::exception&) {
        paid.reset();
    }
    // A refusal, a failed load and an exception all arrive here as null. A table that loaded
    // without rows passes, and the loop below then does nothing.
    if (!paid) {
        ui::ShowPlainMessage(kNoPurchaseAccountData);
        return;
    }
    // A document that is declined, has no rows or fails in the server call only returns from its
    // own print, so the loop goes on and the question comes once per document.
    for (paid->First(); !paid->Eof(); paid->Next())
        PrintPurchasePaymentAccount(core::FloatToStr(paid->FieldByName("Suma").AsFloat()),
                                    paid->FieldByName("IdKl").AsString(),
                                    paid->FieldByName("NDok").AsString());
}

void PrintPurchasePaymentAccount(const std::string& Suma, const std::string& IdKl,
                                 const std::string& NDok) {
    std::unique_ptr<data::MemTable> head, goods;
    bool found = false;
    try {
        std::unique_ptr<data::Stream> h, g;
        std::int64_t hSize = 0, gSize = 0;
        found = common::ConnectedServer().PurchasePaymentAccount(IdKl, NDok, h, hSize, g, gSize);
        if (found) {
            head = LoadedAccountRows(h, hSize);
            goods = LoadedAccountRows(g, gSize);
        }
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    if (!found)
        return; // no protocol from a private person: nothing to offer
    if (ui::AskYesNo("Желаете ли отпечатване на 'Покупно-изплащателна сметка'?") != ui::mrYes)
        return;
    // The protocol can exist while its streams did not load, so both tables are tested for null as
    // well as for rows.
    if (!head || head->RecordCount() == 0 || !goods || goods->RecordCount() == 0) {
        ui::ShowPlainMessage(kNoPurchaseAccountData);
        return;
    }
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    w->MemTable1.CopyDataSet(*goods, true);
    w->MemTable1.First();
    w->DataSource1 = &w->MemTable1;
    if (!w->Inicial(1, 973, 9713, "покупно-изплащателната сметка", "3", 3, 2, "0", "0"))
        return;
    const auto text = [&](const char* f) { return head->FieldByName(f).AsString(); };
    // SumaPl is the amount paid, as the caller passed it; Suma further down is read from the head
    // row.
    w->SetVariable("SumaPl", Suma);
    w->SetVariable("Slovom", InWords(Suma));
    w->SetVariable("Nomer", text("NPis"));
    w->SetVariable("MqstoSd", common::GetNastr(1, 703, 789, 515));
    w->SetVariable("DataSpr", text("DataDok"));
    w->SetVariable("Suma", core::FloatToStr(head->FieldByName("Suma").AsFloat()));
    w->SetVariable("Danyk", core::FloatToStr(head->FieldByName("Danyk").AsFloat()));
    std::string seller;
    if (common::ServerSqlFields("SELECT Text_Text, Sity, Addr, BulStat, PolfaktPass FROM "
                                "DBKart.Klienty WHERE Id = :id",
                                {{"id", core::Trim(IdKl)}},
                                "Text_Text,Sity,Addr,BulStat,PolfaktPass", seller) &&
        !seller.empty()) {
        // These names pair by position with the columns of the query above, so the two lists must
        // keep the same order.
        const char* names[] = {"ImeKl", "Sity", "Adr", "EGN", "LK"};
        std::size_t start = 0;
        for (const char* name : names) {
            const auto end = seller.find('\0', start);
            w->SetVariable(name, seller.substr(start, end == std::string::npos ? std::string::npos
                                                                               : end - start));
            // The fields come in one string parted by zero characters. Once no further separator
            // is found, start stays at the end of the string, which is still a valid position for
            // substr, so the remaining names get an empty text.
            start = end == std::string::npos ? seller.size() : end + 1;
        }
    }
    if (!w->ShowReport())
        return;
    w->ShowModal();
}

void InstallPurchasePaymentAccountsPrint() {
    printing::SetPurchasePaymentAccountsPrint(
        [](std::int64_t sar1, std::int64_t sar2) { PrintPurchasePaymentAccounts(sar1, sar2); });
}

} // namespace trade
