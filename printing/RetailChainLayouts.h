// The layouts of the retail chains: the Metro invoice and goods receipt, the Billa invoice and
// goods receipt, the Ramstor goods receipt and the chain invoice with delivery and sales units
// in a plain and a two-logo form.
#pragma once
#include <initializer_list>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Table.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace printing {

// The Metro invoice over the chain's print streams (head tbPrintF, rows tbSUD).
class TFmPrnFaktMetro : public ui::Form {
public:
    explicit TFmPrnFaktMetro(ui::Component* owner);
    // The preview in the shared window; "Няма  данни" instead without rows.
    bool PreviewDocument();

    // The two tables are declared ahead of the report, so they are built before it. C++ destroys
    // members in reverse order, so they also outlive the report, its bands and its fields. Keep
    // them above QRep if members are rearranged.
    data::MemTable tbPrintF, tbSUD;
    // Declaration order is construction order, and the initializers depend on it: QRep takes the
    // form, a band takes the address of QRep, a field takes the address of its band. A field moved
    // above its band would receive a pointer to an object that is not yet constructed. The string
    // repeats the member name, so a rename has to change both. All parts are members by value:
    // they die with the form and must not be deleted separately.
    report::Report QRep{this, "QRep"};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRDBText WidDoc{this, "WidDoc", &Title};
    report::QRDBText NoDoc{this, "NoDoc", &Title};
    report::QRDBText DateDoc{this, "DateDoc", &Title};
    report::QRDBText Info{this, "Info", &Title};
    report::QRDBText Nm1{this, "Nm1", &Title};
    report::QRDBText Nm2{this, "Nm2", &Title};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &Title};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &Title};
    report::QRDBText DanN1{this, "DanN1", &Title};
    report::QRDBText DanN2{this, "DanN2", &Title};
    report::QRDBText MOL1{this, "MOL1", &Title};
    report::QRDBText MOL2{this, "MOL2", &Title};
    // An expression worked out during the run, where the data fields around it show a column as it
    // stands.
    report::QRExpr KrExpr{this, "KrExpr", &Title};
    // A label is not tied to a column, so text that depends on the document has to be assigned for
    // each document; moving to another head record does not change it.
    report::QRLabel DataDan{this, "DataDan", &Title};
    // The order data of the chain: caption and value per line (line 4 off).
    report::QRDBText Text1{this, "Text1", &Title};
    report::QRDBText Text2{this, "Text2", &Title};
    report::QRDBText Text3{this, "Text3", &Title};
    report::QRDBText Text4{this, "Text4", &Title};
    report::QRDBText Text5{this, "Text5", &Title};
    // ZipN and TextN with the same number form one line of the order data, so Zip5 goes with
    // Text5. A change that renumbers or switches off one member of a pair has to treat the other
    // alike, or captions and values no longer match.
    report::QRDBText Zip1{this, "Zip1", &Title};
    report::QRDBText Zip2{this, "Zip2", &Title};
    report::QRDBText Zip3{this, "Zip3", &Title};
    report::QRDBText Zip4{this, "Zip4", &Title};
    report::QRDBText Zip5{this, "Zip5", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText Code_Metro{this, "Code_Metro", &Detail};
    report::QRDBText Id{this, "Id", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText ME{this, "ME", &Detail};
    report::QRDBText Kol_Metro{this, "Kol_Metro", &Detail};
    report::QRDBText EdCena_Metro{this, "EdCena_Metro", &Detail};
    report::QRDBText EdCena{this, "EdCena", &Detail};
    report::QRDBText Suma{this, "Suma", &Detail};
    report::QRDBText TipOp{this, "TipOp", &Detail};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRLabel ddscap{this, "ddscap", &Summary};
    report::QRDBText SumaDoc{this, "SumaDoc", &Summary};
    report::QRDBText DDSDoc{this, "DDSDoc", &Summary};
    report::QRDBText AllDoc{this, "AllDoc", &Summary};
    report::QRDBText Slovom{this, "Slovom", &Summary};
    report::QRDBText Creator{this, "Creator", &Summary};
    report::QRDBText NachPl{this, "NachPl", &Summary};
    report::QRDBText Poluchil{this, "Poluchil", &Summary};
    report::QRDBText PoluchilAddr{this, "PoluchilAddr", &Summary};
    report::QRDBText PoluchilPass{this, "PoluchilPass", &Summary};
    report::QRDBText Bank2{this, "Bank2", &Summary};
    report::QRDBText BankCode2{this, "BankCode2", &Summary};
};

// The Metro goods receipt: the delivered quantity totalled over the rows of each run.
class TPrnStokovaMetro : public ui::Form {
public:
    explicit TPrnStokovaMetro(ui::Component* owner);
    bool PreviewDocument();

    // The initializer sets 0 only when the form is constructed, while the total is meant for a
    // single run. Rows of 5 and 7 leave 12 here; a second run on the same form that did not begin
    // from 0 would end at 24.
    double KL = 0; // the delivered quantity of the rows printed so far

    data::MemTable tbPrintF, tbSUD;
    report::Report QRep{this, "QRep"};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRDBText Nm1{this, "Nm1", &Title};
    report::QRDBText Nm2{this, "Nm2", &Title};
    report::QRDBText City1{this, "City1", &Title};
    report::QRLabel QRLabel8{this, "QRLabel8", &Title};
    report::QRLabel QRLabel16{this, "QRLabel16", &Title};
    report::QRDBText NoDoc{this, "NoDoc", &Title};
    report::QRDBText DateDoc{this, "DateDoc", &Title};
    report::QRDBText Zip6{this, "Zip6", &Title};
    report::QRDBText Zip7{this, "Zip7", &Title};
    report::QRDBText Zip8{this, "Zip8", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    report::QRDBText Nomer{this, "Nomer", &Detail};
    report::QRDBText Code_Metro{this, "Code_Metro", &Detail};
    report::QRDBText Id{this, "Id", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText ME{this, "ME", &Detail};
    report::QRDBText Ordered{this, "Ordered", &Detail};
    report::QRDBText Delivered{this, "Delivered", &Detail};
    report::QRDBText TipOP{this, "TipOP", &Detail};
    report::QRDBText Partida{this, "Partida", &Detail};
    // Takes the report and then its parent band, so it belongs to Detail and prints once after
    // each detail row. Its two fields thus form a second line of the same article and read the
    // same record as the line above.
    report::QRChildBand DetailChild{this, "DetailChild", &QRep, &Detail};
    report::QRDBText ENG_Text{this, "ENG_Text", &DetailChild};
    report::QRDBText Godnost{this, "Godnost", &DetailChild};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    // The summary of this form holds labels only, so its texts come from code and not from a
    // column. Text that depends on KL is final only after the last detail row has been counted,
    // which is why it cannot be prepared before the run.
    report::QRLabel PK1{this, "PK1", &Summary};
    report::QRLabel PK2{this, "PK2", &Summary};
    report::QRLabel Slovom{this, "Slovom", &Summary};
};

// The Billa invoice: every head and total value is a label that the print procedure fills.
class TFmPrnFaktBilla : public ui::Form {
public:
    explicit TFmPrnFaktBilla(ui::Component* owner);
    bool PreviewDocument();

    // This table feeds the Detail band only, the one place in the form with data fields. A
    // document therefore needs two things from the caller: the rows here and the texts of the
    // labels. If only one of them is renewed, the page mixes two documents.
    data::MemTable RowCDS;
    report::Report PrnFaktBillaQR{this, "PrnFaktBillaQR"};
    report::QRBand Title{this, "Title", &PrnFaktBillaQR, report::BandType::Title};
    // A label keeps its last text until it is assigned again. When the form is used for several
    // documents, a value that is empty in the next one must still be written as empty, or the
    // previous document's text prints.
    report::QRLabel BillaName{this, "BillaName", &Title};
    report::QRLabel BillaAddr{this, "BillaAddr", &Title};
    report::QRLabel BillaGrad{this, "BillaGrad", &Title};
    report::QRLabel BillaTel{this, "BillaTel", &Title};
    report::QRLabel WidDocL{this, "WidDocL", &Title};
    report::QRLabel NDoc{this, "NDoc", &Title};
    report::QRLabel Data{this, "Data", &Title};
    report::QRLabel DostName{this, "DostName", &Title};
    report::QRLabel DostAddr{this, "DostAddr", &Title};
    report::QRLabel DostGrad{this, "DostGrad", &Title};
    report::QRLabel DostTel{this, "DostTel", &Title};
    report::QRLabel ArhN{this, "ArhN", &Title};
    report::QRLabel Info{this, "Info", &Title};
    report::QRLabel NomerSR{this, "NomerSR", &Title};
    // Captions that the print completes with the document's values.
    report::QRLabel BillaDanN{this, "BillaDanN", &Title};
    // These labels start as captions, so code that adds a value to the current text must do so
    // once per document. Adding to an already completed caption would print the earlier value as
    // well.
    report::QRLabel BillaBulstat{this, "BillaBulstat", &Title};
    report::QRLabel BillaMOL{this, "BillaMOL", &Title};
    report::QRLabel BillaNL{this, "BillaNL", &Title};
    report::QRLabel BillaFilNoL{this, "BillaFilNoL", &Title};
    report::QRLabel BillaFilUlNoL{this, "BillaFilUlNoL", &Title};
    report::QRLabel BillaFilPKNo{this, "BillaFilPKNo", &Title};
    report::QRLabel QRLabel13{this, "QRLabel13", &Title};
    report::QRLabel DostDanN{this, "DostDanN", &Title};
    report::QRLabel DostBulstat{this, "DostBulstat", &Title};
    report::QRLabel DostMOL{this, "DostMOL", &Title};
    report::QRLabel PorachkaL{this, "PorachkaL", &Title};
    report::QRLabel DataL{this, "DataL", &Title};
    report::QRLabel DataDanS{this, "DataDanS", &Title};
    report::QRBand Columns{this, "Columns", &PrnFaktBillaQR, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &PrnFaktBillaQR, report::BandType::Detail};
    report::QRDBText Nomer{this, "Nomer", &Detail};
    report::QRDBText Billa_Id{this, "Billa_Id", &Detail};
    report::QRDBText Id{this, "Id", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText Mrka{this, "Mrka", &Detail};
    report::QRDBText DE{this, "DE", &Detail};
    report::QRDBText PE{this, "PE", &Detail};
    report::QRDBText PE_DE{this, "PE_DE", &Detail};
    report::QRDBText EdCena{this, "EdCena", &Detail};
    report::QRDBText Suma{this, "Suma", &Detail};
    report::QRBand Summary{this, "Summary", &PrnFaktBillaQR, report::BandType::Summary};
    // The report does not add up anything in this band. A further row of 10 in RowCDS leaves Neto,
    // DDS and Obshto as they were until their labels are set again, so rows and totals have to be
    // prepared from the same data.
    report::QRLabel NachPl{this, "NachPl", &Summary};
    report::QRLabel SrokPl{this, "SrokPl", &Summary};
    report::QRLabel Neto{this, "Neto", &Summary};
    report::QRLabel DDS{this, "DDS", &Summary};
    report::QRLabel Obshto{this, "Obshto", &Summary};
    report::QRLabel Slovom{this, "Slovom", &Summary};
    report::QRLabel creator{this, "creator", &Summary};
    report::QRLabel BankaL{this, "BankaL", &Summary};
    report::QRLabel BKodSmetkaL{this, "BKodSmetkaL", &Summary};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
};

// The Billa goods receipt, A4 landscape, with the consumption statement of the settings.
class TFmPrnSRBilla : public ui::Form {
public:
    explicit TFmPrnSRBilla(ui::Component* owner);
    bool PreviewDocument();

    // As in the Billa invoice, only the detail rows are bound to data; head and summary are labels
    // that need their text before they print.
    data::MemTable RowCDS;
    report::Report PrnSRBillaQR{this, "PrnSRBillaQR"};
    report::QRBand Title{this, "Title", &PrnSRBillaQR, report::BandType::Title};
    report::QRLabel WidDocL{this, "WidDocL", &Title};
    report::QRLabel VetNom{this, "VetNom", &Title};
    report::QRLabel NDoc{this, "NDoc", &Title};
    report::QRLabel Data{this, "Data", &Title};
    report::QRLabel ArhN{this, "ArhN", &Title};
    report::QRLabel BillaName{this, "BillaName", &Title};
    report::QRLabel BillaAddr{this, "BillaAddr", &Title};
    report::QRLabel BillaGrad{this, "BillaGrad", &Title};
    report::QRLabel BillaTel{this, "BillaTel", &Title};
    report::QRLabel BillaNL{this, "BillaNL", &Title};
    report::QRLabel FilialNom{this, "FilialNom", &Title};
    report::QRLabel FilialAdres{this, "FilialAdres", &Title};
    report::QRLabel FilialPK{this, "FilialPK", &Title};
    report::QRLabel DostName{this, "DostName", &Title};
    report::QRLabel DostAddr{this, "DostAddr", &Title};
    report::QRLabel DostGrad{this, "DostGrad", &Title};
    report::QRLabel DostTel{this, "DostTel", &Title};
    report::QRLabel PorachkaL{this, "PorachkaL", &Title};
    report::QRLabel DataL{this, "DataL", &Title};
    report::QRBand Columns{this, "Columns", &PrnSRBillaQR, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &PrnSRBillaQR, report::BandType::Detail};
    report::QRDBText Billa_Id{this, "Billa_Id", &Detail};
    report::QRDBText Id{this, "Id", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText Mrka{this, "Mrka", &Detail};
    report::QRDBText DE{this, "DE", &Detail};
    report::QRDBText PE{this, "PE", &Detail};
    report::QRDBText PE_DE{this, "PE_DE", &Detail};
    report::QRDBText SKod{this, "SKod", &Detail};
    report::QRDBText Partida{this, "Partida", &Detail};
    report::QRDBText Godnost{this, "Godnost", &Detail};
    report::QRDBText Proizhod{this, "Proizhod", &Detail};
    report::QRBand Summary{this, "Summary", &PrnSRBillaQR, report::BandType::Summary};
    // A label and not an expression, so the report does not compute it from the rows; the value
    // has to be supplied.
    report::QRLabel ObshtoDEL{this, "ObshtoDEL", &Summary};
    report::QRLabel PelvaLogo{this, "PelvaLogo", &Summary};
    // Attached to Summary and printed after it. With its text in a band of its own, a statement of
    // several lines can take more height without pushing into the labels of Summary.
    report::QRChildBand SummaryChild{this, "SummaryChild", &PrnSRBillaQR, &Summary};
    report::QRLabel SVText{this, "SVText", &SummaryChild};

    void FormCreate();
};

// The Ramstor goods receipt, Letter paper: rows from a query over the row table in the order of
// the supplier's codes, numbered from 1 in every run.
class TPrnRamstorRazp : public ui::Form {
public:
    explicit TPrnRamstorRazp(ui::Component* owner);
    // Points the head at headTable and the query at rowsTable of the work session's Temp.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // Call OpenPrintTables first: it decides which head and rows this preview shows.
    bool PreviewDocument();

    // Printing three rows takes this from 1 to 4. The initializer runs only at construction, so
    // each later run has to begin at 1 again, or its first row would be numbered 4.
    int Row = 1; // the number of the next row

    data::Table HeadTb;
    // The numbering follows the query's order, not the order in which the rows were stored. Rows
    // stored with supplier codes B and then A print as 1 for A and 2 for B, so a change of the
    // sort also changes the printed numbers.
    data::Query Query1;
    report::Report QRep{this, "QRep"};
    report::QRBand Title{this, "Title", &QRep, report::BandType::Title};
    report::QRDBText Nm2{this, "Nm2", &Title};
    report::QRLabel SRNum{this, "SRNum", &Title};
    report::QRDBText Nm1{this, "Nm1", &Title};
    report::QRDBText MOL1{this, "MOL1", &Title};
    report::QRDBText PoNo{this, "PoNo", &Title};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    report::QRBand Detail{this, "Detail", &QRep, report::BandType::Detail};
    // A label, since the number belongs to the run and is not a column of the query. It has to be
    // set from Row once for each detail record; setting it twice for one record would leave a gap
    // in the numbering.
    report::QRLabel Rnum{this, "Rnum", &Detail};
    report::QRDBText Id{this, "Id", &Detail};
    report::QRDBText DostKod{this, "DostKod", &Detail};
    report::QRDBText SKod{this, "SKod", &Detail};
    report::QRDBText Text{this, "Text", &Detail};
    report::QRDBText Kol2{this, "Kol2", &Detail};
    report::QRDBText Kol1{this, "Kol1", &Detail};
    // Calculated by the report for the current row, whereas the Billa layouts read their PE_DE
    // from a column.
    report::QRExpr PeDe{this, "PeDe", &Detail};
    report::QRBand Summary{this, "Summary", &QRep, report::BandType::Summary};
    report::QRExpr Total{this, "Total", &Summary};

    void FormCreate();
};

// The chain invoice with delivery and sales units, client and supplier codes.
class TPrintOtsFakt : public ui::Form {
public:
    explicit TPrintOtsFakt(ui::Component* owner);
    // The rows come through a plain table here, not through a sorting query as in the Ramstor
    // receipt, so any particular order has to come from the table itself or its index.
    void OpenPrintTables(const std::string& headTable, const std::string& rowsTable);
    // Virtual so that a caller holding a TPrintOtsFakt pointer gets the two-picture form's own
    // preview when the object is one.
    virtual bool PreviewDocument();

    data::Table HeadTb;
    data::Table RPrn;
    report::Report QRep{this, "QRep"};
    // The derived form with pictures places its additional fields on this same band, so a change
    // to its height or layout affects both forms.
    report::QRBand QRBand1{this, "QRBand1", &QRep, report::BandType::Title};
    report::QRShape Border{this, "Border", &QRBand1};
    report::QRDBText Nm1{this, "Nm1", &QRBand1};
    report::QRDBText Nm2{this, "Nm2", &QRBand1};
    report::QRDBText Addr1{this, "Addr1", &QRBand1};
    report::QRDBText Addr2{this, "Addr2", &QRBand1};
    report::QRDBText BULSTAT1{this, "BULSTAT1", &QRBand1};
    report::QRDBText BULSTAT2{this, "BULSTAT2", &QRBand1};
    // Printed directly after the title band, so the document's lines start below the parties'
    // block whatever height that block has.
    report::QRChildBand ChildBand1{this, "ChildBand1", &QRep, &QRBand1};
    report::QRDBText WidDoc{this, "WidDoc", &ChildBand1};
    report::QRDBText NoDoc{this, "NoDoc", &ChildBand1};
    report::QRDBText DateDoc{this, "DateDoc", &ChildBand1};
    report::QRDBText Info{this, "Info", &ChildBand1};
    report::QRLabel ValutaTextL{this, "ValutaTextL", &ChildBand1};
    report::QRBand Columns{this, "Columns", &QRep, report::BandType::ColumnHeader};
    // In this class Row is the detail band, while in TPrnRamstorRazp the same name is the integer
    // row counter.
    report::QRBand Row{this, "Row", &QRep, report::BandType::Detail};
    report::QRDBText No{this, "No", &Row};
    report::QRDBText DostKod{this, "DostKod", &Row};
    report::QRDBText Text{this, "Text", &Row};
    report::QRDBText SKod{this, "SKod", &Row};
    report::QRDBText Id{this, "Id", &Row};
    report::QRDBText Koef{this, "Koef", &Row};
    report::QRDBText Mrka2{this, "Mrka2", &Row};
    report::QRDBText Kol2{this, "Kol2", &Row};
    report::QRDBText Mrka1{this, "Mrka1", &Row};
    report::QRDBText Kol1{this, "Kol1", &Row};
    report::QRDBText EdCena{this, "EdCena", &Row};
    report::QRDBText Suma{this, "Suma", &Row};
    report::QRDBText OtsPrcSum{this, "OtsPrcSum", &Row};
    report::QRDBText OtsStoinost{this, "OtsStoinost", &Row};
    report::QRDBText sumBezDDS{this, "sumBezDDS", &Row};
    report::QRDBText DDSPrc{this, "DDSPrc", &Row};
    report::QRDBText DDSsum{this, "DDSsum", &Row};
    report::QRDBText ObSum{this, "ObSum", &Row};
    report::QRGroup AllRows{this, "AllRows", &QRep};
    // Neither initializer names the other part, so declaring AllRows and Totals does not by itself
    // join the footer to its group; that link has to be set before the run.
    report::QRBand Totals{this, "Totals", &QRep, report::BandType::GroupFooter};
    // Totals holds expressions evaluated over the printed rows, while the amounts in QRBand2 are
    // data fields. Nothing in the declarations makes them agree: rows of 10 and 20 add up to 30
    // here even if the document's stored amount says 31.
    report::QRExpr SumSuma{this, "SumSuma", &Totals};
    report::QRExpr SumOts{this, "SumOts", &Totals};
    report::QRBand QRBand2{this, "QRBand2", &QRep, report::BandType::Summary};
    report::QRDBText SumaDoc{this, "SumaDoc", &QRBand2};
    report::QRDBText DDSDoc{this, "DDSDoc", &QRBand2};
    report::QRDBText AllDoc{this, "AllDoc", &QRBand2};
    report::QRDBText Slovom{this, "Slovom", &QRBand2};
    report::QRDBText Creator{this, "Creator", &QRBand2};
    report::QRDBText NachPl{this, "NachPl", &QRBand2};
    report::QRDBText Poluchil{this, "Poluchil", &QRBand2};
    report::QRDBText SrokPl{this, "SrokPl", &QRBand2};
    report::QRDBText MiastoSd{this, "MiastoSd", &QRBand2};

    // Not virtual, and the form with pictures declares none of its own, so a call on either form
    // runs this one.
    void FormCreate();

protected:
    // Lets a derived form reuse the whole layout under its own component name and layout class. It
    // is protected, so other code can only use the constructor that takes just the owner.
    TPrintOtsFakt(ui::Component* owner, std::string name, std::string layoutClass);
    // Declared after the report parts and therefore constructed after them. Their initializers
    // must not read it; it is usable from the constructor's body onwards.
    std::string layoutClass_;
    // Remains 0 until the head has been measured, so anything placed relative to it must be
    // positioned after that step. Protected so that the derived form can use it too.
    int partyBottom_ = 0; // the bottom of the supplier's lines in the head

private:
    // The four builders are private and not virtual: a derived form cannot call or replace them
    // and can only adjust the finished bands and fields.
    void BuildHead();
    // The captions and the cells of BuildRows stand in line only if both calls receive the same
    // edges. An initializer_list merely refers to its values, so the list must not be kept after
    // the call returns.
    void BuildColumnHeads(std::initializer_list<int> edges);
    void BuildRows(std::initializer_list<int> edges);
    void BuildSummary();
};

// The chain invoice with the firm's two pictures, the first sized by the workstation's setting.
class TPrintOtsFakt_WithLogo : public TPrintOtsFakt {
public:
    // The base is fully constructed before the four members below exist. A virtual call made from
    // the base constructor would still reach the base version, so nothing there can prepare the
    // pictures.
    explicit TPrintOtsFakt_WithLogo(ui::Component* owner);

    // The parent band is inherited from TPrintOtsFakt. It already exists at this point, because
    // base members are constructed before those of the derived class.
    report::QRDBText DDSSM{this, "DDSSM", &QRBand1};
    report::QRDBText DDSBank{this, "DDSBank", &QRBand1};
    report::QRImage Logo{this, "Logo", &QRBand1};
    report::QRImage BMP{this, "BMP", &QRBand1};

    // The pictures have to be ready before the report starts, since the title band that carries
    // them is among the first things printed. Calling the base version by its qualified name alone
    // would bypass this override and with it any preparation done here.
    bool PreviewDocument() override;
    // The pictures sized by the setting and loaded, before the preview's run.
    void PrepareLogos();
};

} // namespace printing
