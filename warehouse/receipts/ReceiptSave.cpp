// The save of the warehouse receipt: its checks, number, rows and the post through the server,
// then the print and the next receipt.
#include "warehouse/receipts/ReceiptSave.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/Settings.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"
#include "warehouse/receipts/ReceiptLines.h"
#include "warehouse/receipts/TZaprihForm.h"
#include "warehouse/transfers/TransferLineFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace rr = receipt_rows;

// Checks a filled receipt window, turns it into numbered records and posts them through the
// server. BitBtn1Click runs the steps in order: dates, required fields, lines, document number,
// records, post, print and the next window. AppendRecords supplies the rows, joining the low-value
// settings from ReceiptLowValueOf with the lines of MatTable in AppendReceiptRecords. The save
// button's enabled state is the lock for a running save, so a path that gives up after disabling
// it must enable it again.
const NumberRegister kReceiptNumbers{"MSkr", "MSkrCount", "FBDATA"};

rr::HeaderWriter ReceiptHeaderRow(const TZaprihForm& f) {
    rr::HeaderWriter h;
    FillReceiptHeader(h, f);
    h.SetMMP(f.MalCB.Checked() ? "True" : "False").SetMMPMol(f.Label11.Caption());
    return h;
}

bool ReceiptDateValid(const ui::Edit& e) {
    return core::TryStrToDate(core::Trim(e.Text())).has_value();
}

} // namespace

ReceiptLowValue ReceiptLowValueOf(const TZaprihForm& f) {
    ReceiptLowValue lv;
    // The empty Account returned here is what tells AppendReceiptRecords to write no low-value
    // rows.
    if (!f.PanelMAL.Visible() || !f.MalCB.Checked())
        return lv;
    lv.Account = core::Trim(SettingText(4, 704, 705, 1));
    lv.Counter = core::Trim(SettingText(4, 704, 705, 2));
    lv.WithoutBalance = common::ReadBoolSetting(4, 704, 705, 4);
    const std::string person = core::Trim(f.Label11.Caption());
    // The scheme decides which levels are filled. With person 12 and 5 in Label10, scheme 0 gives
    // 12,0,0,0,0 and scheme 1 gives 12,0,5,0,0; scheme 2 puts the warehouse first instead of the
    // person. The second level is only a placeholder, as the rows put the material number there.
    switch (f.LowValueSchemeIndex) {
    case 0:
        lv.Levels = {person, "0", "0", "0", "0"};
        break;
    case 1:
        lv.Levels = {person, "0", core::Trim(f.Label10.Caption()), "0", "0"};
        break;
    case 2:
        lv.Levels = {core::Trim(f.Edit8.Text()), "0", "0", "0", "0"};
        break;
    default:
        break;
    }
    return lv;
}

void AppendReceiptRecords(const TZaprihForm& f, const ReceiptLowValue& lowValue,
                          data::DataSet& records) {
    std::int64_t no = 1;
    const auto append = [&](const data::RowWriter& row) {
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    append(ReceiptHeaderRow(f));
    data::DataSet& l = *f.MatTable;
    const bool withLowValue = !lowValue.Account.empty();
    const bool offBalance = withLowValue && lowValue.WithoutBalance;
    // The walk moves the table's current row and leaves it at the end, even though the form is
    // passed as const.
    for (l.First(); !l.Eof(); l.Next()) {
        // Text lines are handled first because they have no material or amounts; they get no
        // low-value row.
        if (IsReceiptTextLine(l)) {
            append(rr::TextWriter().SetMatDesc(LineText(l, "MatDesc")));
            continue;
        }
        const std::string matNo = LineText(l, "MatNo");
        if (offBalance) {
            ++no; // the material line's number stays unused
        } else {
            rr::LineWriter w;
            FillReceiptLine(w, l);
            w.SetProdSm(LineText(l, "ProdSm")).SetKodPriVari(f.KodPriVari);
            w.SetPart(LineText(l, "Part"));
            append(w);
        }
        if (!withLowValue)
            continue;
        const auto& lv = lowValue.Levels;
        if (offBalance) {
            rr::LowValueOffBalanceWriter w;
            w.SetMMPSmetka(lowValue.Account).SetMMPAn1(lv[0]).SetMMPAn2(matNo);
            w.SetMMPAn3(lv[2]).SetMMPAn4(lv[3]).SetMMPAn5(lv[4]).SetKorSmetka(lowValue.Counter);
            w.SetAmountText(LineNumberText(l, "Amount"))
                .SetStoinostText(LineNumberText(l, "Value"));
            // In this mode no material line is written, so this row itself carries the counter
            // account and the levels of the receipt code.
            const auto& k = f.KodPriPosting.Levels;
            w.SetKodPriAn1(k[0]).SetKodPriAn2(k[1]).SetKodPriAn3(k[2]).SetKodPriAn4(k[3]);
            w.SetKodPriAn5(k[4]);
            append(w);
        } else {
            rr::LowValueWriter w;
            w.SetMMPSmetka(lowValue.Account).SetMMPAn1(lv[0]).SetMMPAn2(matNo);
            w.SetMMPAn3(lv[2]).SetMMPAn4(lv[3]).SetMMPAn5(lv[4]);
            w.SetAmountText(LineNumberText(l, "Amount"))
                .SetStoinostText(LineNumberText(l, "Value"));
            append(w);
        }
    }
}

void TZaprihForm::AppendRecords(data::DataSet& records) {
    AppendReceiptRecords(*this, ReceiptLowValueOf(*this), records);
}

void TZaprihForm::BitBtn1Click() {
    // The button is disabled while a save runs, so a second call during it ends here.
    if (!BitBtn1.Enabled())
        return;
    // 1. The dates: a date the checks refuse or leave empty stops the save.
    MaskEdit2Exit();
    // The exit handler runs first because it applies the field's own checks; this test then looks
    // at the text it left behind.
    if (!ReceiptDateValid(MaskEdit2)) {
        SetActiveControl(&MaskEdit2);
        return;
    }
    MaskEdit1Exit();
    if (!ReceiptDateValid(MaskEdit1)) {
        SetActiveControl(&MaskEdit1);
        return;
    }
    // 2. The required fields and the lines.
    const struct {
        ui::Edit& E;
        const char* Message;
    } required[] = {{Edit8, "Не е въведен склад!"},
                    {Edit10, "Не е въведен МОЛ"},
                    {Edit5, "Има непопълнени полета!"}};
    // The order of the table is the order of the messages: only the first empty field is reported
    // and given the focus. Blanks count as empty.
    for (const auto& r : required)
        if (core::Trim(r.E.Text()).empty()) {
            ui::ShowPlainMessage(r.Message);
            SetActiveControl(&r.E);
            return;
        }
    if (!MatTable || MatTable->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&BitBtn3);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        // 3. The number: a typed one is checked again.
        if (!TakeDocumentNumber(*this, NumDoc, kReceiptNumbers))
            return;
        // 4, 5. The rows.
        BitBtn1.SetEnabled(false);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream)) {
            BitBtn1.SetEnabled(true);
            return;
        }
        AppendRecords(*records);
        // 6, 7. The post; a refused one keeps the window and its lines.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        // sar1 and sar2 are filled by the call and reach the session only after a successful post,
        // so a refused one leaves the session's earlier values in place.
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            BitBtn1.SetEnabled(true);
            return;
        }
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        ForgetTypedWork();
        // 8. The print, then the next receipt.
        const core::DateTime date = *core::TryStrToDate(core::Trim(MaskEdit2.Text()));
        // Copied before Close, so that reopening does not read from a closed window.
        const int tag = Tag();
        documents::AfterDocumentSaved(true, "", "", date, tag, sar1, sar2, "");
        Close();
        ReopenDocumentWindow(tag);
    } catch (const std::exception& e) {
        // An exception leaves the window open with its lines, and the button must work again for
        // another try.
        BitBtn1.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

} // namespace warehouse
