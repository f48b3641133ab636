// The save of the transfer between warehouses: its checks, number, rows, stock check and the
// post through the server, then the print and the next transfer or the invoice made from it.
#include "warehouse/transfers/TransferSave.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/StockShortage.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/transfers/TPrem_form.h"
#include "warehouse/transfers/TransferInvoice.h"
#include "warehouse/transfers/TransferLineFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

const NumberRegister kTransferNumbers{"Prem_Skl", "MPreCount", "FBDATA"};
// The positions (from 0) of account, levels, quantity, two unused and the name.
constexpr const char* kStockPositions = "6,7,8,9,10,11,4,999,999,1";

// Values 1-16, the same in stock and low-value lines.
template <class Writer> void FillLine(Writer& w, data::DataSet& l, const std::string& toSkl) {
    // A template because the two line writers are separate types that share these setters. It
    // reads the current row of the lines and does not move it. Empty numbers are stored as "", not
    // as 0.
    w.SetMatNo(LineText(l, "MatNo"))
        .SetMatDesc(LineText(l, "MatDesc"))
        .SetMesure(LineText(l, "Mesure"));
    w.SetPriceText(LineNumberText(l, "Price")).SetAmountText(LineNumberText(l, "Amount"));
    w.SetStoinostText(LineNumberText(l, "Value"));
    w.SetSmetka(LineText(l, "Smetka")).SetAN1(LineText(l, "AN1")).SetAN2(LineText(l, "AN2"));
    w.SetAN3(LineText(l, "AN3")).SetAN4(LineText(l, "AN4")).SetAN5(LineText(l, "AN5"));
    // The receiving warehouse comes from the header and is repeated on each stored line.
    w.SetToSKL(toSkl).SetIsPrice2Text(LineFlagText(l, "IsPrice2"));
    w.SetVidPrice2(LineText(l, "VidPrice2")).SetPrice2Text(LineNumberText(l, "Price2"));
}

// Names and totals are taken from the labels as shown, so the stored totals are text already
// formatted by the session's masks and not sums worked out anew.
tr::HeaderWriter HeaderRow(const TPrem_form& f) {
    tr::HeaderWriter h;
    h.SetDataSch(f.DataSch.Text()).SetNomDoc(f.NomDoc.Text()).SetDataDoc(f.DataDoc.Text());
    h.SetFromSKL(f.FromSKL.Text()).SetFromSKLName(f.Label15.Caption());
    h.SetToSKL(f.ToSKL.Text()).SetToSKLName(f.Label17.Caption());
    h.SetFromSKLMOL(f.FromSKLMOL.Text()).SetFromSKLMOLName(f.Label18.Caption());
    h.SetToSKLMOL(f.ToSKLMOL.Text()).SetToSKLMOLName(f.Label16.Caption());
    h.SetPrevoz(f.Edit5.Text()).SetPrevozName(f.Label9.Caption());
    h.SetPrevozKind(std::to_string(f.Edit5.Tag())).SetCustOTS(f.CustOTS);
    h.SetKolSuma(f.KolSumaLb.Caption()).SetSumSuma(f.SumSumaLb.Caption());
    h.SetPrSuma(f.PrSumaLb.Caption()).SetEmpty19("");
    h.SetMail1(f.Mail1).SetMail2(f.Mail2).SetPoZaiavki(f.PoZaiavki).SetKantarFL(f.KantarFL);
    return h;
}

// An empty field fails as well, since it does not parse as a date.
bool ValidDate(const ui::Edit& e) {
    return core::TryStrToDate(core::Trim(e.Text())).has_value();
}

} // namespace

// Writes the header as record 1 and then one record per grid line in grid order, so three lines
// become records 2, 3 and 4. f.TempCDS must exist; the save checks that beforehand. The walk moves
// the grid's cursor and leaves it at the end.
void AppendTransferRecords(const TPrem_form& f, data::DataSet& records, bool redMovement) {
    std::int64_t no = 1;
    // Each record has the same three values: running number, record kind and the packed row. The
    // number grows here alone, so the sequence has no gaps.
    const auto append = [&](const data::RowWriter& row) {
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    append(HeaderRow(f));
    data::DataSet& l = *f.TempCDS;
    const std::string toSkl = f.ToSKL.Text();
    for (l.First(); !l.Eof(); l.Next()) {
        // The text test comes first, so a line of kind 4 with batch "M" is stored as text, with
        // nothing but its description.
        if (IsFreeTextLine(l)) {
            append(tr::TextWriter().SetMatDesc(LineText(l, "MatDesc")));
        } else if (IsLowValueLine(l)) {
            tr::LowValueLineWriter w;
            FillLine(w, l, toSkl);
            // The receiving MOL is written on low-value lines; the other lines leave it to the
            // header.
            w.SetToSKLMOL(f.ToSKLMOL.Text());
            append(w);
        } else {
            const std::string smetka60 = LineText(l, "Smetka60");
            // A line becomes red only when the setting asks for it and its Smetka60 is blank. With
            // the setting on, a line with an empty Smetka60 is stored as kRedLine, and one that
            // has an account there as kLine.
            tr::LineWriter w(redMovement && core::Trim(smetka60).empty() ? tr::kRedLine
                                                                         : tr::kLine);
            FillLine(w, l, toSkl);
            w.SetIntrSndCntr(LineText(l, "IntrSndCntr"))
                .SetIntrMadeCntr(LineText(l, "IntrMadeCntr"));
            w.SetIntrStatPrc(LineText(l, "IntrStatPrc"))
                .SetIntrStatSt(LineNumberText(l, "IntrStatSt"));
            w.SetZGod(LineText(l, "Zgod"))
                .SetZMes(LineText(l, "ZMes"))
                .SetZNom(LineText(l, "ZNom"));
            w.SetZCust(LineText(l, "ZCust")).SetZSkl(LineText(l, "ZSkl")).SetSmetka60(smetka60);
            // The kind goes into the row as text; AppendStockCheckedRows reads it back from there
            // to decide about the stock check.
            w.SetMatOrStok(std::to_string(LineKind(l))).SetPart(LineText(l, "Part"));
            w.SetQEmptyText(LineNumberText(l, "QEmpty")).SetQFullText(LineNumberText(l, "QFull"));
            w.SetStartTime(LineText(l, "StartTime")).SetEndTime(LineText(l, "EndTime"));
            append(w);
        }
    }
}

// Settings 101, 102 and 103 belong to kinds 0, 1 and 2. Only the exact text "True" exempts a kind;
// "1", "true" or a missing setting leaves it checked.
std::set<int> StockCheckExemptKinds() {
    std::set<int> exempt;
    for (int kind = 0; kind < 3; ++kind)
        if (core::Trim(SettingText(1, 703, 788, 101 + kind)) == "True")
            exempt.insert(kind);
    return exempt;
}

// Picks the rows to check out of the finished records and copies them unchanged, with their
// original numbers. Rows that are not of a LineRow kind are passed over.
void AppendStockCheckedRows(data::DataSet& records, const std::set<int>& exempt,
                            data::DataSet& checked) {
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
        if (!tr::LineRow::IsKind(kind))
            continue;
        const std::string sud = records.FieldByName("SUD").AsString();
        const tr::LineRow line = tr::LineRow::FromSud(kind, 0, sud);
        // A kind that cannot be read as a number is not exempt, so the row is checked. With exempt
        // kinds {1}, a row of kind "1" is left out, while "0" and "" are copied.
        const auto lineKind = core::TryStrToInt(core::Trim(line.MatOrStok()));
        if (lineKind && exempt.count(*lineKind))
            continue;
        checked.AppendRecord({records.FieldByName("No").AsValue(), kind, sud});
    }
}

// The steps run from cheap checks in the window to the server call, and each failure returns with
// the window still open. The button is disabled from the building of the rows onward to prevent a
// second save. Each failing exit after that has to enable it again, while the successful paths
// leave it disabled.
void TPrem_form::BitBtn1Click() {
    if (!BitBtn1.Enabled())
        return;
    // 1. The dates: a date the checks refuse or leave empty stops the save.
    DataSchExit();
    // The exit handler has just run on the typed text, so this tests its result. The stock check
    // later dereferences the parsed DataSch without testing it, and relies on this return.
    if (!ValidDate(DataSch)) {
        SetActiveControl(&DataSch);
        return;
    }
    DataDocExit();
    if (!ValidDate(DataDoc)) {
        SetActiveControl(&DataDoc);
        return;
    }
    // 2. The warehouses and MOLs.
    for (ui::Edit* e : {&FromSKL, &FromSKLMOL, &ToSKL, &ToSKLMOL})
        if (core::Trim(e->Text()).empty()) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(e);
            return;
        }
    // 3. The lines.
    if (!TempCDS || TempCDS->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        if (BitBtn3.Enabled())
            SetActiveControl(&BitBtn3);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        // 4. The number: a typed one is checked in the register as it would be stored there.
        if (!TakeDocumentNumber(*this, NomDoc, kTransferNumbers))
            return;
        // 5, 6. The rows.
        BitBtn1.SetEnabled(false);
        // The table and its stream are created as a pair: the rows are collected in the table and
        // then written to the stream that goes to the server.
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream)) {
            BitBtn1.SetEnabled(true);
            return;
        }
        AppendTransferRecords(*this, *records, core::Trim(SettingText(4, 702, 800, 3)) == "1");
        // 7. The stock of the lines whose kind may not go below zero.
        const core::DateTime date = *core::TryStrToDate(core::Trim(DataSch.Text()));
        {
            // A second record set, because the check must see only the rows that are not exempt
            // while the post needs them all. Its stream is required by the creating call but not
            // used.
            std::unique_ptr<data::MemTable> checked;
            std::unique_ptr<data::MemoryStream> unused;
            if (!data::CreateDocumentRecordSet(checked, unused)) {
                BitBtn1.SetEnabled(true);
                return;
            }
            AppendStockCheckedRows(*records, StockCheckExemptKinds(), *checked);
            // With nothing to check, as in a transfer of free-text lines alone, the shortage call
            // is skipped and the save goes on.
            if (checked->RecordCount() > 0 &&
                !common::CheckStockShortage(*checked, "3012,3014", kStockPositions, Tag(), date)) {
                BitBtn1.SetEnabled(true);
                ui::ShowPlainMessage("Има недостиг на количество. Корегирайте някой от редовете.");
                return;
            }
        }
        // 8. The post.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        // Filled in by the server call. They reach the session only after it succeeds, so a
        // refused save leaves the session's previous numbers in place.
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0,
                                              ExpMarkFL, 0, core::DateTime())) {
            BitBtn1.SetEnabled(true);
            return;
        }
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        // Runs only once the server has accepted the document; after a refusal the typed work is
        // still kept.
        ForgetTypedWork();
        // 10. The archive number and the print while the window still shows the number.
        documents::AfterDocumentSaved(true, "", "", date, Tag(), sar1, sar2, "");
        // A check mark left in a hidden box does not count. This path returns before Close and the
        // reopening, because MakeInvoiceFromTransfer closes the transfer itself.
        if (MakeFakt.Visible() && MakeFakt.Checked()) {
            MakeInvoiceFromTransfer(*this);
            return;
        }
        Close();
        // Opens the next document window of the same kind, identified by this window's Tag.
        ReopenDocumentWindow(Tag());
    } catch (const std::exception& e) {
        // A failing server call: the window keeps its header and lines.
        BitBtn1.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

} // namespace warehouse
