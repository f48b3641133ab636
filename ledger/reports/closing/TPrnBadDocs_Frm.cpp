// The unbalanced-documents check's print.
#include "ledger/reports/closing/TPrnBadDocs_Frm.h"

#include <array>

#include "common/ClientSession.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/report/NumberMasks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// Prints the documents found unbalanced, one line each, from a table built in memory. The
// constructor lays out the page from kBadDocColumns, making a heading and a data cell per column,
// and binds the cells to Qr. Open then copies the chosen rows of Temp.BadDocs into Qr, and
// PreviewBadDocs sets the titles and number masks and shows the report. Qr must be created before
// the cells are bound and filled before the preview, as the report reads its lines from it.
struct BadDocColumn {
    const char* Field;
    const char* Heading;
    int Left, Width;
    bool Amount;
};
// Each Left is the previous Left plus its Width plus a gap of 2: 42 + 46 + 2 = 90 for Mesec.
// Widening a column means shifting those to its right, and the positions of the two sums in the
// constructor as well.
constexpr std::array<BadDocColumn, 12> kBadDocColumns{{{"Ned", "НЕД", 0, 40, false},
                                                       {"Godina", "Година", 42, 46, false},
                                                       {"Mesec", "Месец", 90, 40, false},
                                                       {"Datasch", "Сч. Дата", 132, 84, false},
                                                       {"Arh", "Архивен номер", 218, 140, false},
                                                       {"Ndoc", "Документ №", 360, 90, false},
                                                       {"SD", "Сума по дебита", 452, 96, true},
                                                       {"SK", "Сума по кредита", 550, 96, true},
                                                       {"Dif", "Разлика", 648, 80, true},
                                                       {"VD", "Сума по дебита", 730, 96, true},
                                                       {"VK", "Сума по кредита", 828, 96, true},
                                                       {"Vdif", "Разлика", 926, 80, true}}};

} // namespace

TPrnBadDocs_Frm::TPrnBadDocs_Frm(ui::Component* owner) : report::TFormR_M(owner, "PrnBadDocs_Frm") {
    // The summary expressions refer to the table by this name, as in SUM(Qr.Dif).
    Qr.Name = "Qr";
    // The order of these definitions is the order in which Open lists its values for AppendRecord;
    // a field added here needs its value at the same place there.
    for (const char* f : {"Ned", "Godina", "Mesec"})
        Qr.AddFieldDef(f, data::FieldType::Integer);
    Qr.AddFieldDef("Datasch", data::FieldType::String, 10);
    Qr.AddFieldDef("Arh", data::FieldType::String, 45);
    Qr.AddFieldDef("Ndoc", data::FieldType::String, 20);
    for (const char* f : {"SD", "SK", "Dif", "VD", "VK", "Vdif"})
        Qr.AddFieldDef(f, data::FieldType::Float);
    Qr.CreateDataSet();
    R833.SetDataSet(&Qr);
    PathL.SetCaption("(2-850)№872 Проверка за небалансирани документи");
    Arh.SetCaption("Арх. номер :");
    QRBand2.SetHeight(QRBand2.Height() + 18); // the label under the firm's name
    Arh.SetBounds(12, QRBand2.Height() - 18, 120, 16);
    for (auto* l : {&QRLabel5, &Year, &QRLabel6, &Mon})
        l->SetEnabled(false);
    PerCap.SetBounds(12, 44, 400, 17);
    QRBand1.SetHeight(66);

    ColumnHeader.SetHeight(38);
    ColumnHeader.FrameRef().Bottom = true;
    Detail.SetHeight(18);
    Summary.SetHeight(22);
    Summary.FrameRef().Top = true;
    for (const BadDocColumn& c : kBadDocColumns) {
        auto h = std::make_unique<report::QRLabel>(this, std::string("H") + c.Field, &ColumnHeader);
        h->SetCaption(c.Heading);
        h->SetAlignment(ui::TextAlignment::Center);
        h->SetWordWrap(true);
        h->SetBounds(c.Left, 2, c.Width, 34);
        // items_ owns the headings and cells, which keeps them alive as long as the form; the
        // pointers made in this loop are emptied by the move.
        items_.push_back(std::move(h));
        auto t = std::make_unique<report::QRDBText>(this, std::string("D") + c.Field, &Detail);
        t->SetDataSet(&Qr);
        t->SetDataField(c.Field);
        t->SetBounds(c.Left + 1, 1, c.Width - 2, 16);
        if (c.Amount) {
            t->SetAlignment(ui::TextAlignment::Right);
            t->SetTag(999);
        }
        items_.push_back(std::move(t));
    }
    // The left and width repeat those of Dif and Vdif in kBadDocColumns, so that each sum stands
    // under its own column.
    for (auto [sum, field, left, width] :
         {std::tuple{&SumDif, "Dif", 648, 80}, std::tuple{&SumVdif, "Vdif", 926, 80}}) {
        sum->SetExpression(std::string("SUM(Qr.") + field + ")");
        sum->SetAlignment(ui::TextAlignment::Right);
        sum->SetBounds(left + 1, 3, width - 2, 16);
        sum->SetTag(777);
    }
    R833.OnPreview = [](report::Report& r) {
        reporting::ShowPreviewModal(r, "Проверка за небалансирани документи");
    };
}

int TPrnBadDocs_Frm::Open(data::Session& Temp) {
    data::Query q(Temp);
    // A row is listed for a journal difference or for NStat = 1, even when its Dif is zero. Vdif
    // is printed but plays no part in the choice.
    q.SetSQL("SELECT * FROM Temp.BadDocs WHERE Dif <> 0.00 OR NStat = 1 ORDER BY Godina, Mesec, "
             "Ned, Sar1");
    q.Open();
    // Emptying first lets Open be called again without doubling the lines.
    Qr.EmptyDataSet();
    for (; !q.Eof(); q.Next()) {
        auto f = [&](const char* n) { return q.FieldByName(n).AsValue(); };
        // Amounts are converted to floating point to suit the Float fields of Qr, while the other
        // values are passed on as read.
        auto amount = [&](const char* n) { return data::Value(q.FieldByName(n).AsFloat()); };
        Qr.AppendRecord(
            {f("Ned"), f("Godina"), f("Mesec"), f("Datasch"),
             q.FieldByName("Sar1").AsString() + " - " + q.FieldByName("sar2").AsString(), f("Ndoc"),
             amount("SD"), amount("SK"), amount("Dif"), amount("VD"), amount("VK"),
             amount("Vdif")});
    }
    // Appending leaves the cursor on the last row, so it is put back to the start for printing.
    Qr.First();
    return Qr.RecordCount();
}

bool PreviewBadDocs(data::Session& Temp, const std::string& Title, const std::string& Caption) {
    auto f = ui::MakeForm<TPrnBadDocs_Frm>();
    // With no rows the function ends before any title is set, and the form is destroyed with its
    // pointer.
    if (f->Open(Temp) == 0)
        return false;
    const common::ClientSession& cs = common::CurrentSession();
    // The key is tested before at is used, because at throws when the key is absent; the firm's
    // line is then left blank.
    f->F_Text.SetCaption(cs.FirmData.count("f_text") ? cs.FirmData.at("f_text") : std::string());
    report::ApplyReportNumberMasks(*f,
                                   core::DisplayMasks{cs.AmountMask, cs.QuantityMask, cs.PriceMask,
                                                      cs.RateMask, cs.CurrencyAmountMask},
                                   cs.LongCodesInReports);
    f->QRL.SetCaption(Title);
    f->PerCap.SetCaption(Caption);
    f->R833.Preview();
    return true;
}

} // namespace ledger
