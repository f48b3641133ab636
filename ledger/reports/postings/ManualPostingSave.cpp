// "Запис" of the manual posting window: the checks, the posting lines and the record set built
// from a copy of the articles, the send through the server, and what follows a stored document.
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerTableSource.h"
#include "common/SettingChecks.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/reports/postings/ManualPostingLines.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

namespace {

constexpr int kReopenMessage = 2015;
constexpr int kReopenGroup = 805;

} // namespace

void Tform888::OkBtnClick() {
    // A side being edited or a row in edit state would reach the document half made.
    if (!HeaderComplete() || AccntP.Visible() || (tbW888 && tbW888->Editing())) {
        ui::ShowPlainMessage("Не са въведени всички данни!");
        return;
    }
    const bool vatRow = common::IsFirmVatRegistered() && DDSFl;
    if ((!tbW888 || tbW888->IsEmpty()) && !vatRow) {
        ui::ShowPlainMessage("Липсват въведени статии!");
        return;
    }
    auto& s = common::CurrentSession();
    const auto date = core::TryStrToDate(core::Trim(AMEdit.Text()));
    if (!date || *date < s.WorkPeriodStart || *date > s.WorkPeriodEnd) {
        ui::ShowPlainMessage("Неразрешен счетоводен период");
        AMEdit.Clear();
        SetActiveControl(&AMEdit);
        return;
    }
    int article = 0;
    if (tbW888 && CheckArticleBalances(*tbW888, s.AmountMask, article)) {
        ui::ShowPlainMessage("Разлики в стойностите! Статия номер " + std::to_string(article));
        return;
    }
    std::unique_ptr<data::MemTable> lines;
    if (!common::BorrowServerTable(lines, "STemp888", true, 0) || !lines) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    if (!lines->Active())
        lines->Open();
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    if (tbW888)
        BuildManualPostingRecords(*tbW888, Header(), vatRow ? &SLDDS : nullptr, *lines, *records);
    else
        FillDocumentRecordSet(*records, Header(), *lines, vatRow ? &SLDDS : nullptr);
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    if (!documents::SaveDocumentViaServer(*stream, s.CurrentUserNo, kManualPostingDoc, size, sar1,
                                          sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                          core::DateTime()))
        return; // the refusal was shown; the document stays as entered
    // The VAT row belongs to the stored document now.
    DDSFl = false;
    SLDDS.clear();
    s.Sar1 = sar1;
    s.Sar2 = sar2;
    const core::DateTime schDate = *date;
    ForgetTypedWork();
    Close();
    documents::AfterDocumentSaved(true, "", "", schDate, kManualPostingDoc, sar1, sar2, "");
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, kReopenGroup, kManualPostingDoc);
}

} // namespace ledger
