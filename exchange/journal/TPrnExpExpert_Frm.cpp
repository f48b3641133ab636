// The journal's print.
#include "exchange/journal/TPrnExpExpert_Frm.h"

#include <utility>

#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"

namespace exchange {

namespace {

// Builds and fills the landscape print of the journal. The constructor lays out the bands and
// binds the detail fields to TB, CopyJournal turns the journal's rows into text rows of TB, and
// Preview sets the captions and runs the report over them. A caller therefore copies the journal
// before it previews. The sixteen columns are given by position in several lists, so the edges,
// TB's fields, the headings, the bound controls and the appended values have to keep one common
// order.
constexpr int kPrintWidth = 1060;
// The columns' left edges and the right edge of the last one.
constexpr int kEdges[] = {0,   40,  76,  124, 214, 260, 380, 426,        516,
                          596, 676, 736, 776, 822, 882, 992, kPrintWidth};
// The order here is the order of the values in CopyJournal's AppendRecord. A field moved or added
// in one list only would put texts under the wrong heading. Sixteen fields go with seventeen
// edges, because the last column needs a right edge too.
constexpr const char* kTbFields[] = {"godina", "mesec", "ned",     "Arh",     "UserID", "Real_DT",
                                     "VidDoc", "ndoc",  "datadoc", "datasch", "npapka", "Storno",
                                     "VidVal", "vkurs", "StArh",   "mas"};

} // namespace

TPrnExpExpert_Frm::TPrnExpExpert_Frm(ui::Component* owner) : ui::Form(owner, "PrnExpExpert_Frm") {
    TB.Name = "TB";
    // Every column is text, numbers and dates included, since the rows are formatted once while
    // being copied and the report prints them as they are.
    for (const char* f : kTbFields)
        TB.AddFieldDef(f, data::FieldType::String, 40);
    TB.CreateDataSet();
    QRep.SetDataSet(&TB);
    QRep.Page.PageOrientation = report::Orientation::Landscape;
    PHD.SetHeight(40);
    using printing::Cap;
    Cap(F_Text, "", 0, 2, 500);
    Cap(PelvaLogo, " Pelva v.98W ", 520, 2, 80);
    printing::Captions(*this, PHD, {{"стр.", kPrintWidth - 70, 2, 36}});
    PageNo.SetData(report::SysDataKind::PageNumber);
    // The caption "стр." starts at 1060 - 70 = 990 and is 36 wide, so it ends at 1026, exactly
    // where the number begins; the number ends at the right edge, 1060.
    PageNo.SetBounds(kPrintWidth - 34, 2, 34, 16);
    Cap(PathL, "", 0, 20, 600);
    TitleBnd.SetHeight(44);
    Cap(TitleL, "Дневник на въведени документи", 300, 2, 460, 18, true);
    TitleL.SetAlignment(ui::TextAlignment::Center);
    Cap(FCap, "", 200, 22, 660, 16);
    FCap.SetAlignment(ui::TextAlignment::Center);
    ColBnd.FrameRef() = report::Frame{true, true, true, true};
    printing::ColumnCaptions(*this, ColBnd, kEdges,
                             {"Го дина", "Ме сец", "НЕД", "Архивен номер", "№ Потр.",
                              "Дата и час на въвеждане", "Вид д-т", "№ документ",
                              "Дата на документа", "Счетоводна дата", "№ на папка", "Сто рно",
                              "Вид валута", "Валутен курс ", "Сторно Архивен номер", "Масив"},
                             true);
    // The band may hold printables that are not labels; the cast passes over them.
    for (report::QRPrintable* p : ColBnd.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            printing::FitText(*l, 2);
    ColBnd.SetHeight(printing::LinesHeight(2) + 4);
    DtBnd.SetHeight(18);
    // Pairs follow kEdges: godina gets 0 to 40, Arh the fourth span, 124 to 214.
    printing::ColumnFields(&TB, kEdges, 0,
                           {{&godina, "godina"},
                            {&mesec, "mesec"},
                            {&ned, "ned"},
                            {&Arh, "Arh"},
                            {&UserID, "UserID"},
                            {&Real_DT, "Real_DT"},
                            {&VidDoc, "VidDoc"},
                            {&ndoc, "ndoc"},
                            {&datadoc, "datadoc"},
                            {&datasch, "datasch"},
                            {&npapka, "npapka"},
                            {&Storno, "Storno"},
                            {&VidVal, "VidVal"},
                            {&vkurs, "vkurs"},
                            {&StArh, "StArh"},
                            {&mas, "mas"}});
    printing::ShrinkTexts(DtBnd);
    // The colour is taken before the flag is turned, so the rows go white, shaded, white and so
    // on.
    DtBnd.BeforePrint = [this](report::QRBand& band, bool&) {
        band.SetColor(CFl ? ui::clBtnFace : ui::clWhite);
        CFl = !CFl;
    };
    PFt.SetHeight(20);
    printing::Captions(*this, PFt, {{"Печат", 0, 2, 50}});
    Printed.SetData(report::SysDataKind::DateTime);
    Printed.SetBounds(50, 2, 150, 16);
    // Closing the form frees it, so a caller must not use it, its TB or its report afterwards.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    QRep.OnPreview = [this](report::Report&) {
        printing::ShowPreview(*this, QRep, printing::PreviewForm::Created);
    };
}

// Replaces whatever TB held, so a repeated call does not double the rows. The journal is walked
// with its own cursor and left on its first row; the caller's current row is not kept. An empty
// journal gives an empty TB.
void TPrnExpExpert_Frm::CopyJournal(data::DataSet& journal) {
    TB.EmptyTable();
    // A null value reads as "", a date as dd.MM.yyyy.
    const auto text = [&journal](const char* field) {
        return journal.FieldByName(field).AsString();
    };
    for (journal.First(); !journal.Eof(); journal.Next()) {
        const data::Field& moment = journal.FieldByName("Real_DT");
        // Archive numbers 120 and 1 become "120-1"; when both parts are null only "-" remains.
        TB.AppendRecord({text("Godina"), text("Mesec"), text("Ned"),
                         text("Sar1") + "-" + text("Sar2"), text("UserID"),
                         moment.IsNull() ? std::string() : core::DateTimeToStr(moment.AsDateTime()),
                         text("VidDoc"), text("NDoc"), text("DataDoc"), text("DataSch"),
                         text("NPapka"), text("Storno"), text("VidVal"), text("VKurs"),
                         text("Star1") + "-" + text("Star2"), text("Mas")});
    }
    journal.First();
    TB.First();
}

void TPrnExpExpert_Frm::Preview() {
    printing::SetFirmCaptions(QRep);
    printing::SetProductLabels(QRep);
    // The flag keeps its last state from an earlier run; resetting it makes the first row white
    // each time.
    CFl = false;
    QRep.Preview();
}

} // namespace exchange
