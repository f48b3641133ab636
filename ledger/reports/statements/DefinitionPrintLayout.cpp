// The shared frame of the definition prints, and the reads they make.
#include "ledger/reports/statements/DefinitionPrintLayout.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/data/Database.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

// Builds the common page of the definition prints and offers the helpers that fill it. The
// constructor wires the report to Table1 and places the fixed bands and captions; a print then
// adds its own columns through the Add methods, which keep what they create in made_.
// ReadDefinitionRows fetches a definition table into a table the caller supplies, and SetFirmName
// puts one name in two places. Bands are constructed before the labels that take their address as
// parent, so the member order in the class has to stay in step with this initializer list.
DefinitionPrintLayout::DefinitionPrintLayout(ui::Component* owner, std::string name,
                                             const std::string& reportName,
                                             const std::string& detailName,
                                             const std::string& suffix,
                                             report::Orientation orientation)
    : ui::Form(owner, std::move(name)), QRep(this, reportName),
      PageHeader(this, "PageHeader" + suffix, &QRep, report::BandType::PageHeader),
      Firm(this, "Firm" + suffix, &PageHeader), PageNo(this, "PageNo" + suffix, &PageHeader),
      TitleBand(this, "TitleBand" + suffix, &QRep, report::BandType::Title),
      NastrL(this, "NastrL" + suffix, &TitleBand), QRLabel1(this, "QRLabel1" + suffix, &TitleBand),
      ZaL(this, "ZaL" + suffix, &TitleBand), Frm(this, "Frm" + suffix, &TitleBand),
      ColumnHeader(this, "ColumnHeader" + suffix, &QRep, report::BandType::ColumnHeader),
      BRow(this, detailName, &QRep, report::BandType::Detail),
      PageFooter(this, "PageFooter" + suffix, &QRep, report::BandType::PageFooter),
      PelvaL(this, "PelvaL" + suffix, &PageFooter),
      TirvasolL(this, "TirvasolL" + suffix, &PageFooter),
      PrintedL(this, "PrintedL" + suffix, &PageFooter), suffix_(suffix) {
    QRep.Page.PageOrientation = orientation;
    QRep.SetDataSet(&Table1);
    // The orientation is assigned before the width is read, because the right-hand positions below
    // derive from this value. With a width of 700, Firm spans 0 to 580 and PageNo 590 to 700,
    // leaving a gap of 10.
    const int width = QRep.PrintableWidth();
    PageHeader.SetHeight(22);
    Firm.SetBounds(0, 2, width - 120, 16);
    PageNo.SetBounds(width - 110, 2, 110, 16);
    PageNo.SetText("Стр. ");
    PageNo.SetAlignment(ui::TextAlignment::Right);
    TitleBand.SetHeight(50);
    NastrL.SetCaption("Настройка на");
    NastrL.SetBounds(0, 4, width, 18);
    NastrL.SetAlignment(ui::TextAlignment::Center);
    QRLabel1.SetBounds(0, 22, width, 20);
    QRLabel1.SetAlignment(ui::TextAlignment::Center);
    QRLabel1.FontRef().Bold = true;
    QRLabel1.FontRef().Size = 11;
    QRLabel1.SetWordWrap(true);
    ZaL.SetCaption("за ");
    ZaL.SetBounds(0, 44, 30, 18);
    Frm.SetBounds(30, 44, width - 30, 18);
    // The lowest row starts at 44 and is 18 high, so it ends at 62; 66 leaves room for it.
    TitleBand.SetHeight(66);
    PageFooter.SetHeight(20);
    PelvaL.SetCaption("Pelva v.98W");
    PelvaL.SetBounds(0, 2, 120, 14);
    TirvasolL.SetCaption("TIRVASOL Ltd.");
    TirvasolL.SetBounds(130, 2, 140, 14);
    PrintedL.SetData(report::SysDataKind::DateTime);
    PrintedL.SetText("Printed: ");
    // Placed from the right edge, while the two captions before it are placed from the left and
    // end at 270. The three stay apart as long as the printable width is at least 490.
    PrintedL.SetBounds(width - 220, 2, 220, 14);
    PrintedL.SetAlignment(ui::TextAlignment::Right);
    for (report::QRCustomLabel* l :
         std::initializer_list<report::QRCustomLabel*>{&PelvaL, &TirvasolL, &PrintedL})
        l->FontRef().Size = 7;
}

// The same name appears in the page header and after "за " in the title band, so both labels are
// set together here.
void DefinitionPrintLayout::SetFirmName(const std::string& name) {
    Firm.SetCaption(name);
    Frm.SetCaption(name);
}

// Numbers the labels through next_, so the first two are L1 and L2, each followed by the suffix.
// The returned reference stays valid as made_ grows, since the vector moves the pointers and not
// the labels; it ends with the layout. Column headings and detail texts can both use this, as the
// band is a parameter.
report::QRLabel& DefinitionPrintLayout::AddLabel(report::QRBand& band, const std::string& text,
                                                 int left, int top, int width, int height,
                                                 bool bold) {
    auto l = std::make_unique<report::QRLabel>(this, Unique("L" + std::to_string(++next_)), &band);
    l->SetCaption(text);
    l->SetBounds(left, top, width, height);
    l->SetWordWrap(true);
    l->SetAlignment(ui::TextAlignment::Center);
    l->FontRef().Size = 7;
    l->FontRef().Bold = bold;
    auto& ref = *l;
    made_.push_back(std::move(l));
    return ref;
}

// Binds the text to a column of Table1 on the detail band, so it prints the value of the current
// row. The component takes its name from the field plus the suffix, so a second call for the same
// field yields the same name.
report::QRDBText& DefinitionPrintLayout::AddField(const std::string& field, int left, int top,
                                                  int width, int height) {
    auto t = std::make_unique<report::QRDBText>(this, Unique(field), &BRow);
    t->SetDataSet(&Table1);
    t->SetDataField(field);
    t->SetBounds(left, top, width, height);
    t->SetWordWrap(true);
    t->FontRef().Size = 8;
    auto& ref = *t;
    made_.push_back(std::move(t));
    return ref;
}

// Unlike AddField, this binds no dataset: the caller has to supply the memo's lines through the
// returned reference.
report::QRMemo& DefinitionPrintLayout::AddMemo(const std::string& name, int left, int top,
                                               int width, int height) {
    auto m = std::make_unique<report::QRMemo>(this, Unique(name), &BRow);
    m->SetBounds(left, top, width, height);
    m->FontRef().Size = 8;
    auto& ref = *m;
    made_.push_back(std::move(m));
    return ref;
}

report::QRShape& DefinitionPrintLayout::AddFrame(const std::string& name, int left, int top,
                                                 int width, int height) {
    auto s = std::make_unique<report::QRShape>(this, Unique(name), &BRow);
    s->SetBounds(left, top, width, height);
    auto& ref = *s;
    made_.push_back(std::move(s));
    return ref;
}

std::string DefinitionFirmName() {
    return common::CurrentSession().FirmData["f_text"];
}

// A table name cannot be passed as an SQL parameter, so it is checked and quoted before it is
// joined to the statement; a name that fails the check never reaches the server. A refusal, an
// exception and a missing result all end in the same message, and rows is left as it was.
bool ReadDefinitionRows(const std::string& table, data::MemTable& rows) {
    std::unique_ptr<data::MemTable> read;
    bool ok = false;
    if (data::IsValidIdentifier(table)) {
        try {
            ok = common::ServerSqlTable("SELECT * FROM DBSys." + data::QuoteIdentifier(table), {},
                                        1, read) &&
                 read != nullptr;
        } catch (const std::exception&) {
            ok = false;
        }
    }
    if (!ok) {
        ui::ShowMessageDialog("Грешка при опит за достъп до таблицата " + table, ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return false;
    }
    // Filling the caller's own object keeps its address, which matters when it is a layout's
    // Table1, to which the report and its fields already point.
    rows.CloneFrom(*read);
    return true;
}

} // namespace ledger
