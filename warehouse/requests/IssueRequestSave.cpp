// The save of the issue request: its checks, number, rows and the post through the server, then
// the print and the next request.
#include "warehouse/requests/IssueRequestSave.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/posting/IssueRequestRowViews.h"
#include "warehouse/posting/IssueRequestTwoMeasuresRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/requests/IssueRequestFields.h"
#include "warehouse/requests/IssueRequestForm.h"
#include "warehouse/transfers/TransferLineFields.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace i2 = issue2m_rows;
namespace ir = issue_rows;

// The kind of a line is told by its Part text alone, compared after trimming, so padding around
// the stored mark does not turn a free text into a material line.
bool FreeTextLine(data::DataSet& l) {
    return core::Trim(LineText(l, "Part")) == kFreeTextPart;
}

// The header row of either request: the dates, number, sides and cost code with their names.
template <class Writer> Writer HeaderRow(const IssueRequestForm& f) {
    // The values come straight from the controls: codes from the edits, names from the label
    // captions beside them. A number drawn during the save must therefore be in NomDoc before this
    // runs. The writer goes back by value so that a caller can add its own fields, as the
    // one-measure request does with SetNed.
    Writer h;
    h.SetDataSch(f.MaskEdit2.Text()).SetNomDoc(f.NomDoc.Text()).SetDataDoc(f.MaskEdit1.Text());
    h.SetSkl(f.Edit3.Text()).SetSklName(f.Label15.Caption());
    h.SetPrMol(f.Edit1.Text()).SetPrMolName(f.Label16.Caption());
    h.SetZvenoPol(f.ZvenoPol.Text()).SetZvenoPolName(f.Label17.Caption());
    h.SetPolMol(f.Edit10.Text()).SetPolMolName(f.Label18.Caption());
    h.SetKodRaz(f.Edit5.Text()).SetKodRazName(f.Label14.Caption());
    return h;
}

// A material line of either request in the unit mesure.
template <class Writer> void FillLine(Writer& w, data::DataSet& l, const std::string& mesure) {
    // The unit is a parameter and not read from the line here, because a two-measure request
    // writes the same line twice, once with Mesure and once with Mesure2.
    w.SetMatNo(LineText(l, "MatNo")).SetMatDesc(LineText(l, "MatDesc")).SetMesure(mesure);
    w.SetPriceText(LineNumberText(l, "Price")).SetAmountText(LineNumberText(l, "Amount"));
    w.SetStoinostText(LineNumberText(l, "Value"));
    w.SetSmetka(LineText(l, "Smetka")).SetAN1(LineText(l, "AN1")).SetAN2(LineText(l, "AN2"));
    w.SetAN3(LineText(l, "AN3")).SetAN4(LineText(l, "AN4")).SetAN5(LineText(l, "AN5"));
    w.SetMej_smetka(LineText(l, "Mej_smetka")).SetSmetka60(LineText(l, "Smetka60"));
    w.SetAN1_60(LineText(l, "AN1_60")).SetAN2_60(LineText(l, "AN2_60"));
    w.SetAN3_60(LineText(l, "AN3_60")).SetAN4_60(LineText(l, "AN4_60"));
    w.SetAN5_60(LineText(l, "AN5_60")).SetMej_smetka60(LineText(l, "Mej_smetka60"));
}

template <class Writer>
void FillTwoMeasureLine(Writer& w, data::DataSet& l, const std::string& mesure) {
    FillLine(w, l, mesure);
    // Kol2 is turned into text with a dot as decimal sign. Both rows of a two-measure line pass
    // through here, so each carries the same Amount and the same Kol2; they differ in unit and
    // record kind.
    w.SetKol2Text(core::DotFloatToStr(LineNumber(l, "Kol2")));
}

// The low-value posting after a material line: level 2 takes the line's article.
template <class Writer> void FillLowValue(Writer& m, const LowValuePosting& low, data::DataSet& l) {
    // Levels[1] is never read, since the article number takes its place. With scheme 1, mol 12,
    // unit 40 and article 1001 the levels written are 12, 1001, 40, 0, 0.
    m.SetMMPSmetka(low.Account).SetMMPAn1(low.Levels[0]).SetMMPAn2(LineText(l, "MatNo"));
    m.SetMMPAn3(low.Levels[2]).SetMMPAn4(low.Levels[3]).SetMMPAn5(low.Levels[4]);
    m.SetKorSmetka(low.Corresponding).SetAmountText(LineNumberText(l, "Amount"));
    m.SetStoinostText(LineNumberText(l, "Value"));
}

} // namespace

std::array<std::string, 5> LowValueLevels(const std::string& scheme, const std::string& mol,
                                          const std::string& unit) {
    // Text that does not parse as a number counts as scheme 0, while a number other than 0, 1 or 2
    // reaches the default and gives five empty strings, not zeros.
    const int n = core::TryStrToInt(core::Trim(scheme)).value_or(0);
    switch (n) {
    case 0:
        return {mol, "0", "0", "0", "0"};
    case 1:
        return {mol, "0", unit, "0", "0"};
    case 2:
        return {unit, "0", "0", "0", "0"};
    default:
        return {};
    }
}

std::optional<LowValuePosting> FirmLowValuePosting(const std::string& mol,
                                                   const std::string& unit) {
    LowValuePosting low;
    low.Account = core::Trim(SettingText(4, 704, 705, 1));
    // The account switches the whole posting: without one the callers get nullopt and write no
    // low-value rows, even when the box is ticked.
    if (low.Account.empty())
        return std::nullopt;
    low.Corresponding = core::Trim(SettingText(4, 704, 705, 2));
    low.Levels = LowValueLevels(SettingText(4, 704, 705, 3), mol, unit);
    low.WithText = Flag(1, 703, 789, 925);
    return low;
}

void AppendIssueRequestRecords(const IssueRequestForm& f, data::DataSet& records,
                               const std::optional<LowValuePosting>& low) {
    std::int64_t no = 1;
    const auto append = [&](const data::RowWriter& row) {
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    // The form's Tag, the document type, goes into the header as text; it is what tells a request
    // from the samples protocol 3021 in these rows.
    append(HeaderRow<ir::HeaderWriter>(f).SetNed(std::to_string(f.Tag())));
    data::DataSet& l = *f.MatTable;
    // The form is const but its table is not: the loop moves the cursor of the table behind the
    // grid and leaves it past the last line.
    for (l.First(); !l.Eof(); l.Next()) {
        if (FreeTextLine(l)) {
            // A free text moves nothing: no low-value posting follows it.
            append(ir::TextWriter().SetMatDesc(LineText(l, "MatDesc")));
            continue;
        }
        ir::LineWriter w;
        FillLine(w, l, LineText(l, "Mesure"));
        append(w);
        if (!low)
            continue;
        ir::LowValueWriter m;
        FillLowValue(m, *low, l);
        m.SetMatDesc(low->WithText ? LineText(l, "MatDesc") : std::string());
        append(m);
    }
}

void AppendTwoMeasureIssueRecords(const IssueRequestForm& f, data::DataSet& records) {
    std::int64_t no = 1;
    const auto append = [&](const data::RowWriter& row) {
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    append(HeaderRow<i2::HeaderWriter>(f));
    // The posting is worked out here from the form, where the one-measure builder receives it as
    // an argument. Its rows get no MatDesc, so WithText has no effect on them.
    std::optional<LowValuePosting> low;
    if (f.PanelMAL.Visible() && f.MalCB.Checked())
        low = FirmLowValuePosting(core::Trim(f.Edit10.Text()), core::Trim(f.ZvenoPol.Text()));
    data::DataSet& l = *f.MatTable;
    for (l.First(); !l.Eof(); l.Next()) {
        const std::string part = core::Trim(LineText(l, "Part"));
        if (part == kFreeTextPart) {
            append(i2::TextWriter().SetMatDesc(LineText(l, "MatDesc")));
            continue;
        }
        i2::LineWriter first;
        FillTwoMeasureLine(first, l, LineText(l, "Mesure"));
        append(first);
        // A converted line is written in its first unit only; other material lines get a second
        // row in Mesure2. With a low-value posting an ordinary line after the header takes numbers
        // 2, 3 and 4, a converted one just 2 and 3.
        if (part != kConvertedPart) {
            i2::LineWriter second(i2::kSecondMeasureLine);
            FillTwoMeasureLine(second, l, LineText(l, "Mesure2"));
            append(second);
        }
        if (!low)
            continue;
        i2::LowValueWriter m;
        FillLowValue(m, *low, l);
        append(m);
    }
}

void IssueRequestForm::BitBtn1Click() {
    // F2 calls this handler directly, so the disabled button has to be tested here; the same test
    // stops a second save while one is being posted.
    if (!BitBtn1.Enabled())
        return;
    // 1. The dates: a date the checks refuse or leave empty stops the save.
    MaskEdit2Exit();
    if (!IssueDateValid(MaskEdit2)) {
        SetActiveControl(&MaskEdit2);
        return;
    }
    MaskEdit1Exit();
    if (!IssueDateValid(MaskEdit1)) {
        SetActiveControl(&MaskEdit1);
        return;
    }
    // 2. The header; the samples protocol needs its customer.
    ui::Edit* required[] = {&Edit3, &Edit1, &ZvenoPol, &Edit10, Samples() ? &CustID : &Edit5};
    // The fields are tested in array order and the first empty one gets the focus. For the samples
    // protocol the customer replaces the cost code in the last place.
    for (ui::Edit* e : required)
        if (!IssueFieldFilled(*e)) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(e);
            return;
        }
    // 3. The lines.
    if (!MatTable || MatTable->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&BitBtn3);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        // 4. The number: a typed one is checked again, an empty one drawn.
        const std::string typed = StoredDocumentNumber(NomDoc.Text());
        if (!typed.empty()) {
            if (common::DocNumberExists(kIssueRegister, typed)) {
                // A number already in the register is handed to the field's own exit check, and
                // the save ends before any row is built.
                NomDocExit();
                return;
            }
        } else {
            const auto drawn =
                common::DrawDocumentNumber(kIssueCounter, kIssueRegister, "", 0, false, "", "");
            if (!drawn)
                return;
            // The drawn number goes into the field because HeaderRow reads it there. It stays
            // after a failed post, so the next attempt treats it as typed and checks it against
            // the register instead of drawing another.
            NomDoc.SetText(*drawn);
        }
        // 5, 6. The rows with the low-value posting.
        std::optional<LowValuePosting> low;
        // Only the one-measure request resolves the posting here; the two-measure builder does it
        // itself.
        if (!TwoMeasures() && PanelMAL.Visible() && MalCB.Checked())
            low = FirmLowValuePosting(core::Trim(Edit10.Text()), core::Trim(ZvenoPol.Text()));
        // From here on every way out that leaves the window open must enable the button again, or
        // the user could not retry: the two failure returns and the catch block do so.
        BitBtn1.SetEnabled(false);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream)) {
            BitBtn1.SetEnabled(true);
            return;
        }
        if (TwoMeasures())
            AppendTwoMeasureIssueRecords(*this, *records);
        else
            AppendIssueRequestRecords(*this, *records, low);
        // 7, 8. The post.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            BitBtn1.SetEnabled(true);
            return;
        }
        // The two identifiers returned by the post are kept in the session only after it succeeds,
        // so a refused save leaves the previous ones in place.
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        ForgetTypedWork();
        // 9. The print, then the next request of the same feature.
        const int ned = Tag();
        // The type and date are copied into locals first, since the print step needs both and the
        // type is used again after Close to open the next window. The date relies on the check of
        // MaskEdit2 at the start of the save.
        const core::DateTime date = *core::TryStrToDate(core::Trim(MaskEdit2.Text()));
        documents::RunAfterSaveStep(true, false, "", "", date, ned, sar1, sar2, "");
        Close();
        ReopenDocumentWindow(ned);
    } catch (const std::exception& e) {
        // A failing server call: the window keeps its header and lines.
        BitBtn1.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

} // namespace warehouse
