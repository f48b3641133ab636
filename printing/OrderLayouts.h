// Layouts of customer orders and protocols made for single customer firms. They read the print
// tables: the head HeadTb and the rows RPrn.
#pragma once
#include <string>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The customer order of ZUQ, A4 landscape.
class TZUQZaiavka : public ui::Form {
public:
    // By the time the constructor body runs, the in-class initializers below have built the
    // report, its bands and its controls in the order they are declared. The body can therefore
    // reach them all, and whatever the initializers do not give, such as sizes, captions and field
    // bindings, has to be set by code.
    explicit TZUQZaiavka(ui::Component* owner);
    // Takes table names, not rows, so the data must already stand in those tables. PreviewDocument
    // has no parameters and can work only with what is open at that moment, so this call comes
    // before it.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // Set by the caller when the logo is loaded already.
    bool LG = false;

    // The tables stand above QRep. Members are destroyed in reverse order of declaration, so the
    // report and its controls go first and cannot outlive the data sets they point to.
    data::Table HeadTb;
    data::Table RPrn;
    // QRep must stay above the bands and each band above its controls, because the initializers
    // pass on their addresses. Moved lower, it would be handed over before it is constructed.
    // Since these addresses and `this` are kept inside the object, a form has to stay where it was
    // built.
    report::Report QRep{this, "QRep"};
    report::QRBand Head{this, "Head", &QRep, report::BandType::Title};
    report::QRImage Logo{this, "Logo", &Head};
    // The string names the control and the last argument is the band it sits on; no data field is
    // given here. Moving a control to another band means changing that address, not just its place
    // in this list.
    report::QRDBText Nm1{this, "Nm1", &Head};
    report::QRDBText Addr1{this, "Addr1", &Head};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &Head};
    report::QRDBText DanN1{this, "DanN1", &Head};
    report::QRDBText BankCode1{this, "BankCode1", &Head};
    report::QRDBText Bank1{this, "Bank1", &Head};
    report::QRDBText MOL1{this, "MOL1", &Head};
    report::QRDBText Nm2{this, "Nm2", &Head};
    report::QRDBText Addr2{this, "Addr2", &Head};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &Head};
    report::QRDBText DanN2{this, "DanN2", &Head};
    report::QRDBText BankCode2{this, "BankCode2", &Head};
    report::QRDBText Bank2{this, "Bank2", &Head};
    report::QRDBText MOL2{this, "MOL2", &Head};
    report::QRDBText ARH{this, "ARH", &Head};
    // Takes a parent band where the others take a band type. It has no place of its own in the
    // report and prints directly after Head, which puts the document's kind, number and date under
    // the two parties.
    report::QRChildBand HeadChild{this, "HeadChild", &QRep, &Head};
    report::QRDBText WidDoc{this, "WidDoc", &HeadChild};
    report::QRDBText NoDoc{this, "NoDoc", &HeadChild};
    report::QRDBText DateDoc{this, "DateDoc", &HeadChild};
    report::QRDBText Info{this, "Info", &HeadChild};
    // These three are labels, not field controls. They read nothing from the tables, so their text
    // has to be set by code before the report runs.
    report::QRLabel PoProfN{this, "PoProfN", &HeadChild};
    report::QRLabel DogLabel{this, "DogLabel", &HeadChild};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &HeadChild};

    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRShape Rect{this, "Rect", &Row};
    report::QRDBText No{this, "No", &Row};
    report::QRDBText Id{this, "Id", &Row};
    report::QRDBText Text{this, "Text", &Row};
    report::QRDBText Mrka1{this, "Mrka1", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRDBText EdCena{this, "EdCena", &Row};
    report::QRDBText Suma{this, "Suma", &Row};
    report::QRDBText SUMBezDDS{this, "SUMBezDDS", &Row};
    report::QRDBText OtsPrcSum{this, "OtsPrcSum", &Row};
    report::QRDBText OtsStoinost{this, "OtsStoinost", &Row};
    report::QRDBText Razl{this, "Razl", &Row};
    report::QRDBText DDSsum{this, "DDSsum", &Row};
    report::QRDBText ObSum{this, "ObSum", &Row};
    // No control sits on this group. Totals is a GroupFooter band, which needs a group to close,
    // and AllRows is the only one in this layout.
    report::QRGroup AllRows{this, "AllRows", &QRep};
    report::QRBand Totals{this, "Totals", &QRep, report::BandType::GroupFooter};
    // The expressions are worked out by the report, while HSuma, HDDS and HAll on the Summary band
    // read stored fields. Nothing here ties the two sets together, so rows changed without their
    // head would print totals that differ. Mind the names too: sum is the footer expression and
    // Suma the row field.
    report::QRExpr OtsTotal{this, "OtsTotal", &Totals};
    report::QRExpr sum{this, "sum", &Totals};
    report::QRExpr Total{this, "Total", &Totals};

    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRDBText HSuma{this, "HSuma", &Summary};
    report::QRDBText HDDS{this, "HDDS", &Summary};
    report::QRDBText HAll{this, "HAll", &Summary};
    report::QRDBText Poluchil{this, "Poluchil", &Summary};
    report::QRDBText NachPl{this, "NachPl", &Summary};
    report::QRDBText Slovom{this, "Slovom", &Summary};
    report::QRDBText Creator{this, "Creator", &Summary};
    report::QRDBText PoluchilAddr{this, "PoluchilAddr", &Summary};
    report::QRDBText PoluchilEGN{this, "PoluchilEGN", &Summary};
    report::QRDBText PoluchilPass{this, "PoluchilPass", &Summary};
    report::QRDBText SrokPl{this, "SrokPl", &Summary};
    report::QRDBText MiastoSd{this, "MiastoSd", &Summary};
    report::QRDBText DataDost{this, "DataDost", &Summary};
    report::QRLabel Telefon{this, "Telefon", &Summary};
    report::QRLabel RSvText{this, "RSvText", &Summary};

    void FormCreate();
};

// The customer order of Sabrelu, A4 landscape: the alternative code and the supplier's number in
// place of the VAT columns, and the product's unit weight when asked for.
class TSabreluZaiavka : public ui::Form {
public:
    explicit TSabreluZaiavka(ui::Component* owner);
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the layout's own window with its print-history key.
    bool PreviewDocument();

    bool LG = false;
    // Starts false, so the weight is left out by default. The flag belongs to the form and keeps
    // its value between previews, so a caller that reuses the form has to set it again for each
    // document.
    bool ShowTegloFl = false;
    std::string HStr;

    data::Table HeadTb;
    // The rows come through a Query here, while the ZUQ order has a Table under the same name.
    // Code carried over from that layout has to be checked against the query's own interface.
    data::Query RPrn;
    report::Report QRep{this, "QRep"};
    report::QRBand Head{this, "Head", &QRep, report::BandType::Title};
    report::QRImage Logo{this, "Logo", &Head};
    // It sits on the Title band, which prints once at the start of the report, so it does not
    // repeat on the following pages. The PageNo of TPrnEFakturaProt_Frm is on a page header and
    // does.
    report::QRSysData PageNo{this, "PageNo", &Head};
    report::QRLabel ISOCap{this, "ISOCap", &Head};
    report::QRDBText Nm1{this, "Nm1", &Head};
    report::QRDBText Addr1{this, "Addr1", &Head};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &Head};
    report::QRDBText DanN1{this, "DanN1", &Head};
    report::QRDBText BankCode1{this, "BankCode1", &Head};
    report::QRDBText Bank1{this, "Bank1", &Head};
    report::QRDBText MOL1{this, "MOL1", &Head};
    report::QRDBText Nm2{this, "Nm2", &Head};
    report::QRDBText Addr2{this, "Addr2", &Head};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &Head};
    report::QRDBText DanN2{this, "DanN2", &Head};
    report::QRDBText BankCode2{this, "BankCode2", &Head};
    report::QRDBText Bank2{this, "Bank2", &Head};
    report::QRDBText MOL2{this, "MOL2", &Head};
    report::QRDBText ARH{this, "ARH", &Head};
    report::QRChildBand HeadChild{this, "HeadChild", &QRep, &Head};
    report::QRDBText WidDoc{this, "WidDoc", &HeadChild};
    report::QRDBText NoDoc{this, "NoDoc", &HeadChild};
    report::QRDBText DateDoc{this, "DateDoc", &HeadChild};
    report::QRDBText Info{this, "Info", &HeadChild};
    report::QRLabel PoProfN{this, "PoProfN", &HeadChild};
    report::QRLabel DogLabel{this, "DogLabel", &HeadChild};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &HeadChild};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRShape Rect{this, "Rect", &Row};
    report::QRDBText No{this, "No", &Row};
    report::QRDBText Id{this, "Id", &Row};
    report::QRDBText Text{this, "Text", &Row};
    // A label among field controls: the report has no field to fill it from, so its text must be
    // set anew before each row prints. Otherwise a row would show the text left by the row before
    // it.
    report::QRLabel Teglo{this, "Teglo", &Row};
    report::QRDBText Mrka1{this, "Mrka1", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRDBText EdCena{this, "EdCena", &Row};
    report::QRDBText Suma{this, "Suma", &Row};
    report::QRDBText SUMBezDDS{this, "SUMBezDDS", &Row};
    report::QRDBText OtsPrcSum{this, "OtsPrcSum", &Row};
    report::QRDBText OtsStoinost{this, "OtsStoinost", &Row};
    report::QRDBText Razl{this, "Razl", &Row};
    // DostKod and Partida stand where the ZUQ row has DDSsum and ObSum. The Totals band follows
    // suit and has no Total expression, so a column added to the row needs its footer control
    // considered as well.
    report::QRDBText DostKod{this, "DostKod", &Row};
    report::QRDBText Partida{this, "Partida", &Row};
    report::QRGroup AllRows{this, "AllRows", &QRep};
    report::QRBand Totals{this, "Totals", &QRep, report::BandType::GroupFooter};
    report::QRExpr OtsTotal{this, "OtsTotal", &Totals};
    report::QRExpr sum{this, "sum", &Totals};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRDBText HSuma{this, "HSuma", &Summary};
    // DDS and All hold the places that the ZUQ order and the Nusk invoice call HDDS and HAll. Code
    // that reaches the summary controls by name cannot be shared between the layouts as it stands.
    report::QRDBText DDS{this, "DDS", &Summary};
    report::QRDBText All{this, "All", &Summary};
    report::QRDBText Poluchil{this, "Poluchil", &Summary};
    report::QRDBText NachPl{this, "NachPl", &Summary};
    report::QRDBText Slovom{this, "Slovom", &Summary};
    report::QRDBText Creator{this, "Creator", &Summary};
    report::QRDBText SrokPl{this, "SrokPl", &Summary};
    report::QRLabel Telefon{this, "Telefon", &Summary};

    void FormCreate();

private:
    // Takes no arguments, so it cannot itself refuse the row through the print flag that a band's
    // BeforePrint handler receives. The handler that calls it would have to do that.
    void RowBeforePrint();
};

// The invoice of Nusk, A4 landscape: delivery and sales units side by side and the document
// discount block.
class TNuskFaktFm : public ui::Form {
public:
    explicit TNuskFaktFm(ui::Component* owner);
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the shared window.
    bool PreviewDocument();

    bool LG = false;

    data::Table HeadTb;
    data::Table RPrn;
    report::Report QRep{this, "QRep"};
    report::QRBand Head{this, "Head", &QRep, report::BandType::Title};
    report::QRImage Logo{this, "Logo", &Head};
    report::QRDBText Nm1{this, "Nm1", &Head};
    report::QRDBText Addr1{this, "Addr1", &Head};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &Head};
    report::QRDBText DanN1{this, "DanN1", &Head};
    report::QRDBText BankCode1{this, "BankCode1", &Head};
    report::QRDBText Bank1{this, "Bank1", &Head};
    report::QRDBText MOL1{this, "MOL1", &Head};
    report::QRDBText Nm2{this, "Nm2", &Head};
    report::QRDBText Addr2{this, "Addr2", &Head};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &Head};
    report::QRDBText DanN2{this, "DanN2", &Head};
    report::QRDBText BankCode2{this, "BankCode2", &Head};
    report::QRDBText Bank2{this, "Bank2", &Head};
    report::QRDBText MOL2{this, "MOL2", &Head};
    report::QRDBText ARH{this, "ARH", &Head};
    report::QRChildBand HeadChild{this, "HeadChild", &QRep, &Head};
    report::QRDBText WidDoc{this, "WidDoc", &HeadChild};
    report::QRDBText NoDoc{this, "NoDoc", &HeadChild};
    report::QRDBText DateDoc{this, "DateDoc", &HeadChild};
    report::QRDBText Info{this, "Info", &HeadChild};
    report::QRDBText PoNO{this, "PoNO", &HeadChild};
    // On the child band of the heading, so it prints before the rows. The ZUQ order has its
    // DataDost on the Summary band, after them.
    report::QRDBText DataDost{this, "DataDost", &HeadChild};
    report::QRDBText SrNum{this, "SrNum", &HeadChild};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &HeadChild};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRShape Rect{this, "Rect", &Row};
    report::QRDBText No{this, "No", &Row};
    report::QRDBText DostKod{this, "DostKod", &Row};
    report::QRDBText Text{this, "Text", &Row};
    report::QRDBText Mrka1{this, "Mrka1", &Row};
    report::QRDBText koef{this, "koef", &Row};
    report::QRDBText EdCena{this, "EdCena", &Row};
    report::QRDBText Suma{this, "Suma", &Row};
    report::QRDBText Id{this, "Id", &Row};
    report::QRDBText Skod{this, "Skod", &Row};
    report::QRDBText Kol2{this, "Kol2", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    // This layout has no group and no group footer, so its two expressions, BezOts and OtsSt,
    // stand on the Summary band itself, next to the controls that read stored fields.
    report::QRExpr BezOts{this, "BezOts", &Summary};
    report::QRDBText DocOtsPrc{this, "DocOtsPrc", &Summary};
    report::QRExpr OtsSt{this, "OtsSt", &Summary};
    report::QRLabel UnitsNote{this, "UnitsNote", &Summary};
    report::QRDBText HSuma{this, "HSuma", &Summary};
    report::QRDBText HDDS{this, "HDDS", &Summary};
    report::QRDBText HAll{this, "HAll", &Summary};
    report::QRDBText Poluchil{this, "Poluchil", &Summary};
    report::QRDBText NachPl{this, "NachPl", &Summary};
    report::QRDBText Slovom{this, "Slovom", &Summary};
    report::QRDBText Creator{this, "Creator", &Summary};

    void FormCreate();
};

// The currency protocol, with running totals of quantity and value in its summary.
class TFmprotValRep : public ui::Form {
public:
    explicit TFmprotValRep(ui::Component* owner);
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // Running totals of the rows printed in the current run.
    double KOL = 0;
    // The initializers set KOL and SUM to zero once for each form object, not for each run. If
    // rows of 10 and 5 are printed twice without setting the total back, it ends at 30 instead of
    // 15. Both are binary doubles (0.1 + 0.2 is not exactly 0.3), so they need rounding when
    // turned into text.
    double SUM = 0;

    // Head and rows are called tbPrintF and tbSud here, as in the multi-column invoices, and not
    // HeadTb and RPrn as in the customer orders above.
    data::Table tbPrintF;
    data::Table tbSud;
    report::Report QRep{this, "QRep"};
    report::QRBand Head{this, "Head", &QRep, report::BandType::Title};
    report::QRChildBand HeadChild{this, "HeadChild", &QRep, &Head};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &HeadChild};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRLabel Nom{this, "Nom", &Row};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    // Labels and not QRExpr controls, so the report adds nothing up for them. Text taken from KOL
    // and SUM is right only if it is set after the last row has been counted and before this band
    // prints.
    report::QRLabel KolSUm{this, "KolSUm", &Summary};
    report::QRLabel SumCap{this, "SumCap", &Summary};
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
};

// The packing list: the rows grouped by package, the title repeated on the pages that begin with
// a new package when every package starts a new page.
class TPrn_PackList : public ui::Form {
public:
    explicit TPrn_PackList(ui::Component* owner);
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    data::Table HeadTb;
    data::Query qr;
    report::Report QRep{this, "QRep"};
    report::QRBand PHD{this, "PHD", &QRep, report::BandType::PageHeader};
    report::QRDBText ARH{this, "ARH", &PHD};
    report::QRLabel F_Text{this, "F_Text", &PHD};
    // Child of the page header, so it can print on any page, while the Title band prints once at
    // the start. Left enabled throughout, it would repeat the title on pages that merely continue
    // a package, so it has to be switched page by page.
    report::QRChildBand HDBand{this, "HDBand", &QRep, &PHD};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRDBText DateDoc{this, "DateDoc", &Title};
    report::QRDBText NoDoc{this, "NoDoc", &Title};
    report::QRDBText NoDocK{this, "NoDocK", &Title};
    report::QRDBText Addr2{this, "Addr2", &Title};
    // The four HD controls are the counterparts of DateDoc, NoDoc, NoDocK and Addr2 on the Title
    // band. A change to one set has to be made in the other, or the repeated title will differ
    // from the first.
    report::QRDBText HDDateDoc{this, "HDDateDoc", &HDBand};
    report::QRDBText HDNoDoc{this, "HDNoDoc", &HDBand};
    report::QRDBText HDNoDocK{this, "HDNoDocK", &HDBand};
    report::QRDBText HDAddr2{this, "HDAddr2", &HDBand};
    // A group breaks when its value changes from one row to the next, so the rows must arrive
    // ordered by package. Rows of packages 1, 1, 2, 1 would print three groups, with package 1
    // appearing twice.
    report::QRGroup PackNum{this, "PackNum", &QRep};
    report::QRDBText Koef{this, "Koef", &PackNum};
    report::QRDBText SKod{this, "SKod", &PackNum};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRDBText Akciz{this, "Akciz", &Row};
    report::QRDBText Id{this, "Id", &Row};
    report::QRDBText Text{this, "Text", &Row};
    report::QRDBText Mrka2{this, "Mrka2", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRDBText Partida{this, "Partida", &Row};
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PFt};
    report::QRLabel MakerL{this, "MakerL", &PFt};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PFt};

    void FormCreate();
};

// The protocol with factory and warranty card numbers written in by hand.
class TProtExtendFrm : public ui::Form {
public:
    explicit TProtExtendFrm(ui::Component* owner);
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // The same two tables as in the currency protocol, but with no running totals kept in the
    // form. No member control stands on Summary or PFt, so code outside the constructor has no
    // named handle to what they show.
    data::Table tbPrintF;
    data::Table tbSud;
    report::Report QRep{this, "QRep"};
    report::QRBand Head{this, "Head", &QRep, report::BandType::Title};
    report::QRChildBand HeadChild{this, "HeadChild", &QRep, &Head};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &HeadChild};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRLabel Nom{this, "Nom", &Row};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
};

// The protocol of Beck over the client datasets the caller fills.
class TFmprotBeck : public ui::Form {
public:
    explicit TFmprotBeck(ui::Component* owner);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // There is no OpenPrintTables in this class: the caller writes straight into CDSHead and
    // CDSRow and must finish before calling PreviewDocument. Both are members, so their rows last
    // no longer than the form.
    data::MemTable CDSHead;
    data::MemTable CDSRow;
    report::Report QRep{this, "QRep"};
    report::QRBand Head{this, "Head", &QRep, report::BandType::Title};
    report::QRChildBand HeadChild{this, "HeadChild", &QRep, &Head};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &HeadChild};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRLabel Rnom{this, "Rnom", &Row};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    // Totals worked out by the report from its data, unlike those of the currency protocol, which
    // are kept in the form. There is no counter here to set back between runs.
    report::QRExpr KolTotal{this, "KolTotal", &Summary};
    report::QRExpr SumTotal{this, "SumTotal", &Summary};
    report::QRLabel Telefon{this, "Telefon", &Summary};
    // The signature captions of the two parties, set by the print procedure.
    report::QRLabel IzpalnQRL{this, "IzpalnQRL", &Summary};
    report::QRLabel PoluchQRL{this, "PoluchQRL", &Summary};
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};

    void FormCreate();
};

// The protocol of the invoices exported as XML; the export fills RCDS.
class TPrnEFakturaProt_Frm : public ui::Form {
public:
    explicit TPrnEFakturaProt_Frm(ui::Component* owner);
    // RCDS with its fields and no rows (emptied when made before).
    void CreateRows();
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // CreateRows gives the table its fields, so it comes before the first row is added, then the
    // export fills the rows, and PreviewDocument comes last. Calling CreateRows again after the
    // filling would throw the rows away.
    data::MemTable RCDS;
    report::Report QRep{this, "QRep"};
    report::QRBand PHD{this, "PHD", &QRep, report::BandType::PageHeader};
    // On the page header, together with the HeadL labels, so these repeat on every page, while the
    // protocol's title and PrNom print once on the Title band.
    report::QRSysData PageNo{this, "PageNo", &PHD};
    report::QRLabel F_Text{this, "F_Text", &PHD};
    report::QRLabel HeadL1{this, "HeadL1", &PHD};
    report::QRLabel HeadL2{this, "HeadL2", &PHD};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRLabel TitleLabel{this, "TitleLabel", &Title}; // "П Р О Т О К О Л"
    report::QRLabel SprCap{this, "SprCap", &Title};
    report::QRLabel PrNom{this, "PrNom", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRDBText Rnum{this, "Rnum", &Row};
    report::QRDBText NFakt{this, "NFakt", &Row};
    report::QRDBText OtData{this, "OtData", &Row};
    report::QRDBText CustID{this, "CustID", &Row};
    report::QRDBText CustName{this, "CustName", &Row};
    report::QRDBText Suma{this, "Suma", &Row};
    report::QRDBText ExpDate{this, "ExpDate", &Row};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRExpr SumTotal{this, "SumTotal", &Summary};
    report::QRLabel Sustavil{this, "Sustavil", &Summary}; // "Съставител:" and the author
    report::QRBand PFt{this, "PFt", &QRep, report::BandType::PageFooter};
    report::QRSysData Printed{this, "Printed", &PFt};
    report::QRLabel MakerL{this, "MakerL", &PFt};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &PFt};

    void FormCreate();
};

} // namespace printing
