// The issue requests and their labels.
#include "printing/IssueRequestPrints.h"

#include <memory>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/Output.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "printing/LabelPrinters.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PostedDocumentPrint.h"
#include "printing/TPrnSabreluLabel_Frm.h"
#include "printing/WarehouseLayouts.h"
#include "server/TServerMethods1Client.h"
#include "warehouse/posting/IssueRequestRowViews.h"

namespace printing {

namespace issue_rows = warehouse::issue_rows;

// Named: the library is built in unity batches.
namespace issue_prints {

// Fills and prints the issue request layout TFormPrintIskane from two sources. PrintIssueRequest
// reads the posted rows of one document and FillIssueRequest sorts them into the form's HeadCDS
// and BodyCDS; PrintSalesIssueRequest gets a ready head and body from the server and previews one
// form per head row, that is, per warehouse entry. Both paths set titles, captions and tables
// first and then call PrepareDocumentLayout and a preview, so changes to a form belong before that
// pair. Labels are offered on the posted path, after its preview, and reuse the tables still held
// by the form.
constexpr const char* kCaption = "PELVA '98";

// The separator is added whatever the parts hold, so an empty code and name give " - ".
std::string Joined(const std::string& code, const std::string& name) {
    return code + " - " + name;
}

// A field the table does not have is skipped silently: a misspelt name here loses the text without
// an error.
void SetText(data::DataSet& t, const char* field, const std::string& value) {
    if (data::Field* f = t.FindField(field))
        f->SetValue(value);
}

// The title of the issue request by setting 1/705/302/1: Qr2 off, Qr1 in both lines' room.
void TitleBySetting(TFormPrintIskane& f, const std::string& text) {
    f.Qr2.SetEnabled(false);
    // With heights 20 and 15 Qr1 becomes 35. The sum starts from the current height, so a second
    // call on the same form would add Qr2's height again.
    f.Qr1.SetHeight(f.Qr1.Height() + f.Qr2.Height());
    f.Qr1.SetCaption(text);
}

// The text before the first "#", or after it (at most 100 characters); the whole text without
// one.
std::string HashPart(const std::string& text, bool after) {
    const std::size_t at = text.find('#');
    if (at == std::string::npos)
        return text;
    // "A#B#C" gives "A" before and "B#C" after, because the split is at the first "#". A "#" at
    // the very end gives an empty second part: substr accepts a start equal to the length.
    return after ? core::Copy(text.substr(at + 1), 1, 100) : text.substr(0, at);
}

// The labels of the request's rows on the label printer.
void PrintIssueLabels(TFormPrintIskane& form) {
    // The printer is checked before the order number is asked for, so that nobody types a number
    // for labels that cannot be printed.
    const std::string queue = LabelPrinterQueue(kIssueLabels);
    if (queue.empty()) {
        ui::ShowPlainMessage(LabelPrinterMissing(kIssueLabels));
        return;
    }
    // Asked until an answer is given; "Отказ" prints no labels.
    std::string order;
    while (order.empty()) {
        std::string value;
        if (!ui::InputQuery("Печат на етикети", "Въведете номер на поръчката:", value))
            return;
        order = value;
    }
    data::MemTable& rows = form.BodyCDS;
    data::MemTable& head = form.HeadCDS;
    head.First();
    // The head table is empty when the posted document had no header row; the labels then carry
    // "Name: " with nothing after it.
    const std::string firma = head.IsEmpty() ? std::string() : head.FieldByName("Firma").AsString();
    auto labels = ui::MakeForm<TPrnSabreluLabel_Frm>();
    report::PrintOptions options;
    options.Queue = queue;
    options.Title = "Етикети";
    try {
        // The setting chooses between two layouts: a separate print run of QRep per row with
        // captions set by hand, or a single run of QuickRep1 that walks the rows as its data set.
        if (Flag(1, 705, 302, 102)) {
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const std::string mat = rows.FieldByName("NoMat").AsString();
                labels->Name1.SetCaption(rows.FieldByName("NameMat").AsString());
                labels->Name2.SetCaption(CatalogueName("Mat", "Text_AltText", mat));
                labels->OrderNum.SetCaption(order);
                labels->ZVName.SetCaption("Name: " + firma);
                labels->RefLB.SetCaption(mat);
                const data::Field& amount = rows.FieldByName("Amount");
                // Amount is null for text rows and for lines whose figure gave no value; the label
                // then shows a blank quantity. The blank has to be assigned, because the same
                // label form serves the whole loop and would otherwise keep the quantity of the
                // previous row.
                labels->QTY.SetCaption(amount.IsNull() ? std::string()
                                                       : core::FloatToStr(amount.AsFloat()));
                report::PrintRun(labels->QRep, options);
            }
        } else {
            labels->QuickRep1.SetDataSet(&rows);
            labels->BindSheetRows();
            labels->QRLabel12.SetCaption(head.IsEmpty() ? std::string()
                                                        : head.FieldByName("NomDoc").AsString());
            labels->QRLabel5.SetCaption("Name: " + firma);
            report::PrintRun(labels->QuickRep1, options);
        }
    } catch (const std::exception& e) {
        // A failure ends the label printing with a message and does not reach the caller. In the
        // row-by-row layout the runs finished before it have already gone out.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

// The food-business form of the sales request for the firm's veterinary number.
void FoodBusinessForm(TFormPrintIskane& f, const std::string& vetNo, const std::string& place,
                      const std::string& order) {
    if (!Flag(1, 703, 789, 303)) {
        f.QRLabel16.SetEnabled(false);
        f.QRLabel16.SetCaption(" ");
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &f.PolMol, &f.OtpusnalCap, &f.PrMol, &f.KrPol, &f.QRLabel10})
            c->SetEnabled(false);
        f.PoiskalCap.SetCaption("Място на получаване:");
    }
    const std::string quantityMask = SessionMask(MaskKind::Quantity);
    // The value column shows the quantity, the price column the storage or class under the
    // title of the last three columns.
    f.QRLabel17.SetCaption("Количество");
    f.EdCenaCap.SetEnabled(false);
    // Must come before AmountE gets its new expression below: the value column takes over the
    // quantity expression that AmountE still holds here.
    f.ValueE.SetExpression(f.AmountE.ExpressionText());
    f.ValueE.SetMask(quantityMask);
    f.QRExpr5.SetEnabled(false);
    f.PriceE.SetBounds(530, f.PriceE.Top(), 40, f.PriceE.Height());
    f.PriceE.SetAlignment(ui::TextAlignment::Center);
    f.PriceE.SetExpression("BodyCDS.Res3");
    f.PriceE.SetMask("");
    // The total follows the value column, which now shows quantities, so it sums Amount and uses
    // the quantity mask.
    f.QRExpr4.SetExpression("Sum(BodyCDS.Amount)");
    f.QRExpr4.SetMask(quantityMask);
    // Puts the right edge of the caption at the left edge of TD: with TD at 500 and a caption 80
    // wide, it starts at 420.
    f.TotalCaption.SetLeft(f.TD.Left() - f.TotalCaption.Width());
    f.Mesure.SetDataField("Res2");
    f.Mesure.SetWidth(60);
    f.AmountE.SetBounds(445, f.AmountE.Top(), 80, f.AmountE.Height());
    f.AmountE.SetAlignment(ui::TextAlignment::Center);
    f.AmountE.SetExpression("BodyCDS.Res4");
    f.AmountE.SetMask("");
    f.TD.SetEnabled(true);
    f.TD.SetExpression("BodyCDS.Res5");
    // One heading spans three columns, from 455 to 590, and its words are spaced by hand over
    // them. Moving AmountE, PriceE or TD means adjusting the spaces in both captions below.
    f.QRLabel9.SetBounds(455, f.QRLabel9.Top(), 135, f.QRLabel9.Height());
    f.QRLabel9.SetAlignment(ui::TextAlignment::Left);
    f.QRLabel9.SetCaption(Flag(1, 703, 789, 304) ? "Произход      Клас           ТД"
                                                 : "Произход   Съхранение        ТД");
    f.QRLabel8.SetCaption("Годно до");
    f.QRLabel7.SetCaption("Партида / Наименование");
    // Two lines: what prints below them moves down by one.
    f.ChrezCap.SetAutoSize(true);
    for (int i = 0; i < f.ComponentCount(); ++i) {
        auto* c = dynamic_cast<report::QRPrintable*>(f.Components(i));
        // The component list covers the whole form, so the parent test keeps the other bands
        // still. The comparison is strict: with ChrezCap at 30, a control at 30 stays and one at
        // 46 goes to 62.
        if (c && c->Parent() == &f.Summary && c->Top() > f.ChrezCap.Top())
            c->SetTop(c->Top() + 16);
    }
    // The band grows by the same 16 as the shift, so the lowest moved controls keep their distance
    // from its bottom edge.
    f.Summary.SetHeight(f.Summary.Height() + 16);
    // A given order replaces the whole second line, its label included; without one the transport
    // label is printed with no number.
    f.ChrezCap.SetCaption("Място на товарене:" + place + "\r\n" +
                          (order.empty() ? std::string("Транспортно с-во №:") : order));
    const common::ClientSession& s = common::CurrentSession();
    f.QRLabel18.SetEnabled(true);
    f.QRLabel18.SetCaption("ЕИК:" + s.FirmText("f_bulstat"));
    f.QRLabel19.SetEnabled(true);
    f.QRLabel19.SetCaption(s.FirmText("faddr_text") + "  тел." + s.FirmText("f_tel"));
    f.ZvenoLabel.SetBounds(185, f.ZvenoLabel.Top(), 165, f.ZvenoLabel.Height());
    f.ZvenoLabel.SetCaption("Ветеринарен рег. номер:");
    // Changes the current row of the head table, so the caller has to position it first, as
    // PrintSalesIssueRequest does with Locate.
    f.HeadCDS.Edit();
    f.HeadCDS.FieldByName("PolNameZve").SetValue(vetNo);
    f.HeadCDS.Post();
}

// Turns a missing stream, a failed load and an exception into the same false, so the caller can
// chain both loads with &&. True guarantees that t holds a table; after an exception t is emptied.
bool LoadStream(std::unique_ptr<data::Stream>& s, std::unique_ptr<data::MemTable>& t,
                std::int64_t size, std::int64_t idx) {
    try {
        return s && data::StreamToClientDataSet(s, t, size, idx, true, 65536, 3) && t;
    } catch (const std::exception&) {
        t.reset();
        return false;
    }
}

} // namespace issue_prints

// Goes through the rows once and sends them by kind: the header to HeadCDS, item and text lines to
// BodyCDS. The form's tables must exist already, which is why CreateTables is called first. A
// header has to come before its lines, because they take their warehouse from it.
void FillIssueRequest(TFormPrintIskane& form, data::DataSet& ed, const PostedDocumentKey& key,
                      AmountLines& amounts) {
    // The rows of the requested document only: the set may go on with the next one.
    data::Field& godina = ed.FieldByName("Godina");
    data::Field& mesec = ed.FieldByName("Mesec");
    data::Field& ned = ed.FieldByName("NED");
    data::Field& sar1 = ed.FieldByName("SAR1");
    data::Field& sar2 = ed.FieldByName("SAR2");
    data::Field& kind = ed.FieldByName("BelR");
    data::Field& sud = ed.FieldByName("SUD");
    std::string warehouse; // of the head, for the rows after it
    std::int64_t place = 0;
    for (ed.First(); !ed.Eof(); ed.Next()) {
        // Stops at the first foreign row instead of skipping it, so the document's rows must stand
        // together at the start of the set.
        if (godina.AsLargeInt() != key.Godina || mesec.AsLargeInt() != key.Mesec ||
            ned.AsLargeInt() != key.Ned || sar1.AsLargeInt() != key.Sar1 ||
            sar2.AsLargeInt() != key.Sar2)
            break;
        // Counted before the empty test, so SarN keeps the position in the document: a header, an
        // empty row and an item give the item SarN 3.
        ++place;
        const ValueList v(sud.IsNull() ? std::string() : sud.AsString());
        if (v.Empty())
            continue;
        const std::int64_t rowKind = kind.AsLargeInt();
        switch (rowKind) {
        case issue_rows::kHeader: {
            const auto r = v.As<issue_rows::HeaderRow>(rowKind, place);
            data::MemTable& h = form.HeadCDS;
            h.Append();
            issue_prints::SetText(h, "NomDoc", r.NomDoc());
            issue_prints::SetText(h, "Date", r.DataDoc());
            issue_prints::SetText(h, "PrNoSkl", r.Skl());
            issue_prints::SetText(h, "Firma", issue_prints::Joined(r.ZvenoPol(), r.ZvenoPolName()));
            issue_prints::SetText(h, "PolMol", issue_prints::Joined(r.PolMol(), r.PolMolName()));
            issue_prints::SetText(h, "PrMol", issue_prints::Joined(r.PrMol(), r.PrMolName()));
            h.Post();
            form.QRLabel2.SetCaption("За звено:");
            form.QRLabel2.SetEnabled(true);
            form.SkladPredCap.SetCaption("От склад:");
            form.SkladPredCap.SetEnabled(true);
            form.SkladPred.SetEnabled(true);
            form.SkladPred.SetCaption(issue_prints::Joined(r.Skl(), r.SklName()));
            warehouse = r.Skl();
            break;
        }
        case issue_rows::kLine: {
            using F = issue_rows::LineRow::Field;
            const auto r = v.As<issue_rows::LineRow>(rowKind, place);
            data::MemTable& b = form.BodyCDS;
            b.Append();
            issue_prints::SetText(b, "PrNoSkl", warehouse);
            b.FieldByName("SarN").SetValue(place);
            issue_prints::SetText(b, "NoMat", r.MatNo());
            issue_prints::SetText(b, "NameMat", r.MatDesc());
            issue_prints::SetText(b, "Mesure", r.Mesure());
            const std::pair<const char*, data::RowField> figures[] = {
                {"Amount", F::Amount}, {"Price", F::Price}, {"Value", F::Stoinost}};
            // A figure without a value leaves its field unset instead of writing zero;
            // PrintIssueLabels relies on that null.
            for (const auto& [field, value] : figures)
                if (const auto x = amounts.Read(r, value))
                    b.FieldByName(field).SetValue(*x);
            b.Post();
            break;
        }
        case issue_rows::kText:
            form.BodyCDS.Append();
            issue_prints::SetText(form.BodyCDS, "PrNoSkl", warehouse);
            form.BodyCDS.FieldByName("SarN").SetValue(place);
            issue_prints::SetText(form.BodyCDS, "NameMat",
                                  v.As<issue_rows::TextRow>(rowKind, place).MatDesc());
            form.BodyCDS.Post();
            break;
        default:
            break;
        }
    }
}

void PrintIssueRequest(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2,
                       const std::string& DocDate) {
    const PostedDocumentKey key{Godina, Mesec, NED, Sar1, Sar2};
    std::unique_ptr<data::MemTable> ed;
    // Both a row count below one and a missing table count as not found, so ed can be dereferenced
    // below.
    if (FetchDocumentRows(key, DocDate, ed, true, true) < 1 || !ed) {
        ui::ShowPlainMessage("Липсва такова искане за разход !");
        return;
    }
    auto form = ui::MakeForm<TFormPrintIskane>();
    TFormPrintIskane& f = *form;
    f.CreateTables();
    // The samples protocol has fixed titles and does not consult the title setting.
    if (NED == 3021) {
        f.Qr1.SetCaption("П Р О Т О К О Л");
        f.Qr2.SetCaption("за предадени мостри");
    } else if (const std::string t = FirmSettingText(1, 705, 302, 1); !t.empty()) {
        issue_prints::TitleBySetting(f, issue_prints::HashPart(t, false));
    }
    AmountLines amounts("Искане за разход");
    FillIssueRequest(f, *ed, key, amounts);
    // The form's tables now hold what is printed, so the fetched rows are released before the
    // preview.
    ed.reset();
    if (const std::string iso = FirmSettingText(900, 302, 1, 1); !iso.empty()) {
        f.ISOCap.SetEnabled(true);
        f.ISOCap.SetCaption(iso);
    }
    f.QRL_ARH.SetCaption(std::to_string(Sar1) + "-" + std::to_string(Sar2));
    amounts.WarnOnce();
    // Appending left the table on its last row; the layout starts from the first.
    f.BodyCDS.First();
    PrepareDocumentLayout(f, f.QRep, nullptr, Sar1, Sar2, &f.Detail);
    PreviewUnderTitle(f, f.QRep, "ИСКАНЕ ЗА ОТПУСКАНЕ НА МАТЕРИАЛИ");
    // The conditions are tested in order, so the question appears just when the setting is on and
    // there are rows to label.
    if (Flag(1, 705, 302, 101) && f.BodyCDS.RecordCount() > 0 &&
        ui::ShowMessageDialog("Желаете ли печат на етикети?", ui::mtConfirmation,
                              issue_prints::kCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        issue_prints::PrintIssueLabels(f);
}

void PrintSalesIssueRequest(core::DateTime DocDate, int NED, std::int64_t Sar1, std::int64_t Sar2) {
    std::unique_ptr<data::MemTable> head, body;
    bool ok = false;
    try {
        std::unique_ptr<data::Stream> rpf, rpfp;
        std::int64_t rpfSize = 0, rpfpSize = 0, rpfIdx = 0, rpfpIdx = 0;
        // The server takes 32-bit archive numbers; others name no document it has.
        const bool fits =
            Sar1 == static_cast<std::int32_t>(Sar1) && Sar2 == static_cast<std::int32_t>(Sar2);
        // The order matters: the size check comes before the casts, since 4294967297 would be cut
        // to 1 and name another document, and the server call fills the streams and sizes that the
        // two loads then read.
        ok = fits &&
             common::ConnectedServer().Print_Iskane_Prodajba(
                 core::DateToStr(DocDate), NED, static_cast<std::int32_t>(Sar1),
                 static_cast<std::int32_t>(Sar2), rpf, rpfp, rpfSize, rpfpSize, rpfIdx, rpfpIdx) &&
             issue_prints::LoadStream(rpf, head, rpfSize, rpfIdx) &&
             issue_prints::LoadStream(rpfp, body, rpfpSize, rpfpIdx);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        ui::ShowPlainMessage("NotFound");
        return;
    }
    head->Open();
    body->Open();
    head->First();
    // Taken from the first head row and used for the forms of all the warehouses.
    const std::string order =
        head->IsEmpty() ? std::string() : core::Trim(head->FieldByName("PoZaiavka").AsString());
    const common::ClientSession& s = common::CurrentSession();
    const std::string vetNo = core::Trim(s.FirmText("vetnom"));
    const std::string title = FirmSettingText(1, 705, 302, 1);
    for (head->First(); !head->Eof(); head->Next()) {
        const data::Value skl = head->FieldByName("PrNoSkl").AsValue();
        std::string place = head->FieldByName("MiastoSD").AsString();
        // Keeps the text before the first comma: "Склад 2, рампа 3" becomes "Склад 2".
        if (const std::size_t comma = place.find(','); comma != std::string::npos)
            place.erase(comma);
        auto form = ui::MakeForm<TFormPrintIskane>();
        TFormPrintIskane& f = *form;
        // The form gets its own tables, so the edit in FoodBusinessForm and the index and range
        // below are not applied to the head this loop is walking.
        f.HeadCDS.CopyDataSet(*head, true);
        f.BodyCDS.CopyDataSet(*body, true);
        f.HeadCDS.Open();
        f.HeadCDS.Locate("PrNoSkl", {skl}, {});
        if (const std::string iso = FirmSettingText(900, 789, 1, 1); !iso.empty()) {
            f.ISOCap.SetEnabled(true);
            f.ISOCap.SetCaption(iso);
        }
        if (const std::string hd = FirmSettingText(1, 703, 788, 59); !hd.empty()) {
            f.Title.FrameRef() = report::Frame{true, false, true, true};
            f.Title.SetHeight(155);
            f.HDText.SetEnabled(true);
            f.HDText.SetCaption(hd);
        }
        if (Flag(1, 703, 789, 4041))
            f.DHorLine.SetEnabled(true);
        if (!vetNo.empty())
            issue_prints::FoodBusinessForm(f, vetNo, place, order);
        // One setting can hold two titles: with "ИСКАНЕ#ПОРЪЧКА", 789 and 788 print "ПОРЪЧКА" and
        // other kinds "ИСКАНЕ". A text without "#" serves both.
        if (!title.empty())
            issue_prints::TitleBySetting(f,
                                         issue_prints::HashPart(title, NED == 789 || NED == 788));
        f.SkladPred.SetCaption("");
        for (report::QRPrintable* c : std::initializer_list<report::QRPrintable*>{
                 &f.QRLabel2, &f.SkladPredCap, &f.SkladPred})
            c->SetEnabled(true);
        f.QRL_ARH.SetCaption(std::to_string(Sar1) + "-" + std::to_string(Sar2));
        f.BodyCDS.Open();
        // PrNoSkl has to lead either index, because the range below is set on the first index
        // field. The setting changes just the order within the warehouse: by material or by row
        // number.
        f.BodyCDS.SetIndexFieldNames(Flag(1, 703, 789, 802) ? "PrNoSkl;NoMat" : "PrNoSkl;SarN");
        // Equal bounds leave the rows of this warehouse, so both the printed lines and the sums
        // cover it alone.
        f.BodyCDS.SetRange({skl}, {skl});
        PrepareDocumentLayout(f, f.QRep, nullptr, Sar1, Sar2, &f.Detail);
        f.QRep.ReportTitle = "Искане за отпускане на стоки";
        PreviewLayout(f.QRep, "TFormPrintIskane");
        // The form is destroyed before pending messages are processed and the next warehouse gets
        // its own.
        form.reset();
        ui::Application::Instance().ProcessMessages();
    }
}

void InstallIssueRequestPrints() {
    // One handler serves both kinds: the document's own number reaches PrintIssueRequest, which
    // picks the titles by it. The low parts of the archive numbers are passed because that
    // function takes 32-bit values.
    const auto print = [](const documents::PostedDocument& d) {
        PrintIssueRequest(d.Godina, d.Mesec, d.Ned, d.Sar1Low(), d.Sar2Low(), d.DateText);
    };
    documents::RegisterDocumentKind(
        {.Ned = 302, .Name = "искане за отпускане на материали", .Print = print});
    documents::RegisterDocumentKind(
        {.Ned = 3021, .Name = "протокол за предадени мостри", .Print = print});
}

} // namespace printing
