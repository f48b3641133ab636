// The production-course prints: the rows read through ReadCourseForPrint, the print tables
// filled here (the quantities as the list shows them, the model list folded, one row a pack
// label with its bar code), and the layouts as data on the report engine.
#include "custom/furniture/CoursePrints.h"

#include <map>
#include <utility>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "custom/posting/CoursePrintData.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/Report.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

using data::FieldType;

// CuttingListPrint sets the five variables declared here and the row band walks TBSemi, so a
// renamed variable or field has to change in both places. The quantity cell prints the ready text
// Shown, because its format depends on the mode. The last column has a caption but no cell in the
// row band, so its space stays blank on paper. The width of 718 units is the A4 sheet less its two
// 10 mm margins: 190 mm at 96 units an inch.
constexpr const char* kPrnSemi1 = R"xml(<layout title="Курс за разкрой">
  <page paper="A4" top="10" bottom="10" left="10" right="10"/>
  <dataset name="TBSemi"/>
  <variable name="Title"/>
  <variable name="NDoc"/>
  <variable name="DocDate"/>
  <variable name="QtyCap"/>
  <variable name="CutCap"/>
  <band type="title" name="TitleBand" height="60">
    <text name="TitleText" left="0" top="0" width="718" height="24" size="14" bold="1" align="center">[Title]</text>
    <text name="NumberText" left="0" top="30" width="718" height="20" size="11" align="center">№ [NDoc] от [DocDate]</text>
  </band>
  <band type="columnheader" name="HeadBand" height="34">
    <text name="RnCap" left="0" top="0" width="36" height="30" size="8" bold="1">№</text>
    <text name="MatIDCap" left="40" top="0" width="130" height="30" size="8" bold="1">Код/Означение</text>
    <text name="MatNameCap" left="174" top="0" width="290" height="30" size="8" bold="1">Наименование</text>
    <text name="QtyCap" left="468" top="0" width="120" height="30" size="8" bold="1" wrap="1" align="right">[QtyCap]</text>
    <text name="CutCap" left="592" top="0" width="126" height="30" size="8" bold="1" wrap="1" align="right">[CutCap]</text>
  </band>
  <band type="masterdata" name="RowBand" height="18" dataset="TBSemi">
    <text name="Rn" left="0" top="0" width="36" height="16" size="8">[TBSemi.Rn]</text>
    <text name="MatID" left="40" top="0" width="130" height="16" size="8">[TBSemi.MatID]</text>
    <text name="MatName" left="174" top="0" width="290" height="16" size="8" wrap="1" stretch="1">[TBSemi.MatName]</text>
    <text name="Qty" left="468" top="0" width="120" height="16" size="8" align="right">[TBSemi.Shown]</text>
  </band>
</layout>)xml";

// The head of the production course's layouts: the page, the lines and the variables.
constexpr const char* kCourseHead = R"xml(
  <page paper="A4" top="10" bottom="10" left="10" right="10"/>
  <dataset name="PrnMain"/>
  <variable name="FirmaName"/>
  <variable name="KursNom"/>
  <variable name="KursData"/>
)xml";

// A fragment, not a whole layout: it ends the layout element that CourseLayoutText opens, with
// kCourseHead in between, so it can't be loaded alone. Each PrnMain field named here has to be
// defined in DefineLineTable. The needs text is the one text that stretches, and it sits lowest in
// the band, so its growth covers no other text of the row.
constexpr const char* kPrnMain = R"xml(  <band type="pageheader" name="PageBand" height="24">
    <text name="FirmText" left="0" top="0" width="718" height="20" size="10" bold="1">[FirmaName]</text>
  </band>
  <band type="columnheader" name="HeadBand" height="48">
    <text name="ListTitle" left="0" top="0" width="718" height="20" size="11" bold="1">Списък на моделите включвни в курс № [KursNom]/ [KursData]</text>
    <text name="CustCap" left="0" top="24" width="250" height="20" size="8" bold="1">Клиент номер - наименование</text>
    <text name="OrderCap" left="254" top="24" width="150" height="20" size="8" bold="1">Заявка № / Дата</text>
    <text name="ExpCap" left="408" top="24" width="120" height="20" size="8" bold="1">Дата за експедиция</text>
    <text name="CityCap" left="532" top="24" width="186" height="20" size="8" bold="1">Град за доставка</text>
  </band>
  <band type="masterdata" name="ModelBand" height="96" dataset="PrnMain">
    <text name="Cust" left="0" top="0" width="250" height="16" size="8">[PrnMain.Cust] - [PrnMain.CustName]</text>
    <text name="Order" left="254" top="0" width="150" height="16" size="8">[PrnMain.ZNum] / [PrnMain.ZDataText]</text>
    <text name="Exped" left="408" top="0" width="120" height="16" size="8">[PrnMain.ExpText]</text>
    <text name="City" left="532" top="0" width="186" height="16" size="8">[PrnMain.FCity]</text>
    <text name="ModelCap" left="0" top="20" width="330" height="14" size="7" bold="1">№   Продуктов код - наименование</text>
    <text name="CuItemCap" left="334" top="20" width="190" height="14" size="7" bold="1">Код от клиента</text>
    <text name="KolCap" left="528" top="20" width="190" height="14" size="7" bold="1" align="right">Количество</text>
    <text name="Model" left="0" top="36" width="330" height="16" size="8">[PrnMain.RowId]   [PrnMain.Product] - [PrnMain.MatName]</text>
    <text name="CuItem" left="334" top="36" width="190" height="16" size="8">[PrnMain.CuItemID]</text>
    <text name="Kol" left="528" top="36" width="190" height="16" size="8" align="right">[PrnMain.KolText]</text>
    <text name="RecDesc" left="0" top="54" width="470" height="16" size="7">[PrnMain.RecDesc]</text>
    <text name="PPCNom" left="474" top="54" width="120" height="16" size="7">[PrnMain.PPC_Nom]</text>
    <text name="OrgRec" left="598" top="54" width="120" height="16" size="7">[PrnMain.OrgRec]</text>
    <text name="Needs" left="20" top="72" width="698" height="20" size="7" wrap="1" stretch="1">[PrnMain.NeedTexts]</text>
  </band>
</layout>)xml";

// Also a fragment that needs kCourseHead before it. The firm line is hidden for rows whose HeadFL
// is 'N'; the condition is written with &lt;&gt; because it stands inside an XML attribute. The
// bar code is drawn without its text, so the readable pack number comes from PackNo. The band is
// 300 units high and A4 leaves 277 mm, about 1047 units, between the margins, so three labels fit
// on a sheet.
constexpr const char* kPacks =
    R"xml(  <band type="masterdata" name="LabelBand" height="300" dataset="PrnMain">
    <text name="HeadLine" left="0" top="0" width="500" height="20" size="11" bold="1" visible="PrnMain.HeadFL &lt;&gt; 'N'">[FirmaName]</text>
    <text name="PackCap" left="504" top="0" width="60" height="20" size="10">пакет</text>
    <text name="PackNo" left="568" top="0" width="150" height="20" size="12" bold="1">[PrnMain.PackNo]</text>
    <text name="CourseLine" left="0" top="24" width="718" height="16" size="9">Курс № [KursNom] / [KursData] г.</text>
    <text name="OrderLine" left="0" top="42" width="718" height="16" size="9">Пор. № [PrnMain.ZNum] Кл. № [PrnMain.PPC_Nom]</text>
    <text name="CodeLine" left="0" top="60" width="718" height="16" size="9" bold="1">Артикулен код: [PrnMain.MatId]</text>
    <text name="DatesLine" left="0" top="78" width="718" height="16" size="9">Приета: [PrnMain.ZDataText] г.   Срок: [PrnMain.ExpText] г.</text>
    <text name="CustLine" left="0" top="96" width="718" height="16" size="9">[PrnMain.CustName]</text>
    <text name="ModelLine" left="0" top="114" width="718" height="16" size="9" bold="1">[PrnMain.MatName]</text>
    <text name="CityLine" left="0" top="132" width="718" height="16" size="9">Поделение: [PrnMain.FCity]</text>
    <text name="DescLine" left="0" top="150" width="718" height="16" size="8">[PrnMain.RecDesc]</text>
    <text name="RecipeLine" left="0" top="168" width="500" height="16" size="8">[PrnMain.RecName]</text>
    <text name="OrgRecLine" left="504" top="168" width="214" height="16" size="8">[PrnMain.OrgRec]</text>
    <text name="NeedsText" left="0" top="186" width="420" height="100" size="7" wrap="1">[PrnMain.NeedTexts]</text>
    <barcode name="PackBarcode" type="code128" showtext="0" left="430" top="196" width="288" height="80">[PrnMain.BarCode]</barcode>
  </band>
</layout>)xml";

// The third fragment on kCourseHead. Needs, operations and pillow slips each get a box of fixed
// height without stretching, which keeps the card at 470 units, so two cards (940 units) fit in
// the roughly 1047 units of an A4 page. The bar code carries WCode, which has no pack numbers in
// it, unlike the BarCode field of the pack labels.
constexpr const char* kWCard =
    R"xml(  <band type="masterdata" name="CardBand" height="470" dataset="PrnMain">
    <text name="CourseLine" left="0" top="0" width="470" height="18" size="10" bold="1">Курс № [KursNom] / [KursData] г.</text>
    <text name="ClientOrder" left="474" top="0" width="244" height="18" size="9">Поръчка от клиент № [PrnMain.PPC_Nom]</text>
    <text name="OrderLine" left="0" top="20" width="470" height="16" size="9">Поръчка № [PrnMain.ZNum] / [PrnMain.ZDataText] г.</text>
    <text name="CodeLine" left="0" top="38" width="470" height="16" size="9" bold="1">Артикулен код: [PrnMain.MatId]</text>
    <text name="TermLine" left="0" top="56" width="470" height="16" size="9">Срок за изпълнение: [PrnMain.ExpText] г.</text>
    <text name="CustLine" left="0" top="74" width="718" height="16" size="9">Клиент:  [PrnMain.CustName]  / [PrnMain.FCity]</text>
    <text name="ModelLine" left="0" top="92" width="718" height="16" size="9" bold="1">Модел - [PrnMain.MatName]</text>
    <text name="RecipeLine" left="0" top="110" width="718" height="30" size="8" wrap="1">[PrnMain.RecipeId] [PrnMain.RecName] [PrnMain.RecDesc]</text>
    <text name="ColourLine" left="0" top="142" width="470" height="16" size="9">Цвят задънка: [PrnMain.ZDColor]</text>
    <barcode name="CardBarcode" type="code128" showtext="0" left="474" top="20" width="244" height="70">[PrnMain.WCode]</barcode>
    <text name="NeedsText" left="0" top="162" width="350" height="180" size="7" wrap="1">[PrnMain.NeedTexts]</text>
    <text name="OpsText" left="358" top="162" width="360" height="180" size="7" wrap="1">[PrnMain.OpsText]</text>
    <text name="PillowText" left="0" top="346" width="718" height="110" size="7" wrap="1">[PrnMain.PillowText]</text>
  </band>
</layout>)xml";

// A complete layout with no variables, bound to the server's own rows, so PIC and LotNum have to
// be in the set that ReadCourseForPrint returns. The page is 105 mm less two 5 mm margins, which
// is 95 mm or about 359 units, so the 358-unit picture just fits. Each row starts a new page,
// which gives one label a sheet.
constexpr const char* kBustarovLB = R"xml(<layout title="Етикети Бустаров">
  <page paper="105x105" top="2" bottom="2" left="5" right="5"/>
  <dataset name="PrnRec"/>
  <band type="masterdata" name="PictureBand" height="370" newPage="1" dataset="PrnRec">
    <picture name="LabelPicture" field="PrnRec.PIC" left="0" top="0" width="358" height="330" stretch="1"/>
    <text name="LotNum" left="0" top="338" width="358" height="24" size="14" bold="1" align="center">[PrnRec.LotNum]</text>
  </band>
</layout>)xml";

// The operations printed when a product has none of its own.
constexpr const char* kFixedOperations[] = {
    "Кроене:",     "Очертаване и окрайчване:",   "Монтиране:",     "Сглобяване на корпус:",
    "Тапициране:", "Шиене на двуиглена машина:", "Шиене на в-ци:", "Шиене - съединяване:"};

// Shown in two cases: when the server refuses without a message of its own, and when it answers
// but the rows are missing or can't be loaded.
const char* const kNoData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";

// Turns an ISO date text into day.month.year. Text that FromIso can't read comes back trimmed but
// otherwise unchanged, so an odd value is still printed instead of being lost.
std::string DateText(data::Field& f) {
    const std::string v = core::Trim(f.AsString());
    const auto d = core::FromIso(v);
    return d ? core::FormatDateTime("dd.mm.yyyy", *d) : v;
}

// Asks the server; false (shown) when it gives nothing.
bool ReadPrint(int kind, const std::string& course, const std::string& matId, CoursePrint& p,
               core::DateTime& day) {
    // The server hands over two streams with their sizes: the course rows, without which there is
    // no print, and the needs, which may be absent.
    std::unique_ptr<data::Stream> rows, needs;
    std::int64_t rowsSize = 0, needsSize = 0;
    std::string msg;
    // The course number is trimmed for the query. A message from the server takes precedence over
    // the general no-data text.
    if (!common::ConnectedServer().ReadCourseForPrint(kind, core::Trim(course), matId, rows,
                                                      rowsSize, needs, needsSize, day, msg)) {
        ui::ShowPlainMessage(msg.empty() ? kNoData : msg);
        return false;
    }
    // The order of the tests matters: the stream is checked before it is read, and p.Rows is
    // checked last because the callers dereference it without a test of their own once this method
    // returns true.
    if (!rows || rowsSize <= 0 || !data::StreamToClientDataSet(rows, p.Rows, rowsSize, 0, true) ||
        !p.Rows) {
        ui::ShowPlainMessage(kNoData);
        return false;
    }
    // The result of this load is ignored on purpose of the flow: p.Needs may stay null, and
    // NeedTexts and OperationTexts both accept null and return an empty map.
    if (needs && needsSize > 0)
        data::StreamToClientDataSet(needs, p.Needs, needsSize, 0, true);
    return true;
}

// The needs of each course line as text, one need a line.
std::map<std::int64_t, std::string> NeedTexts(data::MemTable* needs) {
    // The key is the needs' Line field, which CourseLinesPrint looks up with its own row counter
    // starting at 0. A course line without needs gets no entry.
    std::map<std::int64_t, std::string> out;
    if (needs == nullptr)
        return out;
    for (needs->First(); !needs->Eof(); needs->Next()) {
        // Needs and operations share one table; rows with Oper "1" are operations and belong to
        // OperationTexts. The two tests have to stay opposite, or a row would appear in both texts
        // or in neither.
        if (needs->FieldByName("Oper").AsString() == "1")
            continue;
        // The index operator creates an empty text at the first need of a line, and that emptiness
        // then decides whether a line break goes in front. The rows of one line therefore needn't
        // be adjacent in the table.
        std::string& t = out[needs->FieldByName("Line").AsInteger()];
        // One need reads as id, text, quantity and unit: id F1, text Foam, obKol 2.5 and MrName kg
        // give "F1 - Foam   2.5 kg".
        t += (t.empty() ? "" : "\r\n") + core::Trim(needs->FieldByName("NeedId").AsString()) +
             " - " + core::Trim(needs->FieldByName("Need_Text").AsString()) + "   " +
             core::FloatToStr(needs->FieldByName("obKol").AsFloat()) + " " +
             core::Trim(needs->FieldByName("MrName").AsString());
    }
    return out;
}

// The operations of each course line, one a line with its dotted field; the fixed block for a
// line whose product has none.
std::map<std::int64_t, std::string> OperationTexts(data::MemTable* needs) {
    std::map<std::int64_t, std::string> out;
    if (needs == nullptr)
        return out;
    // The dots are the writing space after each operation's name; they are built once, as they are
    // the same for each row.
    const std::string dots(85, '.');
    for (needs->First(); !needs->Eof(); needs->Next()) {
        if (needs->FieldByName("Oper").AsString() != "1")
            continue;
        // Same grouping by Line as in NeedTexts. A line that has no operation rows stays out of
        // the map, and AppendLine later puts the fixed block in its place.
        std::string& t = out[needs->FieldByName("Line").AsInteger()];
        t += (t.empty() ? "" : "\r\n") + core::Trim(needs->FieldByName("NeedId").AsString()) + " " +
             core::Trim(needs->FieldByName("Need_Text").AsString()) + " :" + dots;
    }
    return out;
}

// Joins kFixedOperations into one text, each entry followed by 60 dots. The entries already end in
// a colon, so none is added here, while OperationTexts adds its own.
std::string FixedOperations() {
    std::string t;
    for (const char* op : kFixedOperations)
        t += (t.empty() ? "" : "\r\n") + std::string(op) + " " + std::string(60, '.');
    return t;
}

// The pillow slips of a line: as many as its recipe's pillows.
std::string PillowSlips(data::MemTable& line) {
    const auto s = [&line](const char* f) { return core::Trim(line.FieldByName(f).AsString()); };
    // The cast drops the fraction, so 2.9 gives two slips. Zero or a negative number gives an
    // empty text, and the loop stops at 50 slips however large the field is.
    const int pillows = static_cast<int>(line.FieldByName("Pilows").AsFloat());
    std::string t;
    for (int i = 0; i < pillows && i < 50; ++i)
        t += (t.empty() ? "" : "\r\n") + std::string("Поръчка № ") + s("ZNum") + " / " +
             DateText(line.FieldByName("ZData")) + " г.   Изделие №: " + s("Product") + "  -  " +
             s("MatName") + "   Изработил:";
    return t;
}

// The order of these definitions is a contract with AppendLine, which passes its values by
// position: 22 strings, three memos, then ZKol. A field added, removed or moved here needs the
// same change there, or the later values land in the wrong columns.
void DefineLineTable(data::MemTable& t) {
    for (const char* f : {"RowId",   "MatId",     "Product",  "ZNum",   "Cust",    "CustName",
                          "MatName", "ZDataText", "ExpText",  "FCity",  "PPC_Nom", "RecDesc",
                          "RecName", "OrgRec",    "CuItemID", "HeadFL", "KolText", "PackNo",
                          "BarCode", "RecipeId",  "ZDColor",  "WCode"})
        t.AddFieldDef(f, FieldType::String, 200);
    // These three hold joined texts of many lines, which can outgrow the 200 characters given to
    // the string fields.
    t.AddFieldDef("NeedTexts", FieldType::Memo);
    t.AddFieldDef("OpsText", FieldType::Memo);
    t.AddFieldDef("PillowText", FieldType::Memo);
    // The quantity is kept as a number beside its printed form KolText, because the folding of the
    // model list has to add to it.
    t.AddFieldDef("ZKol", FieldType::Float);
    t.CreateDataSet();
}

// A course line into the print table, its needs' text and the pack label k of n.
void AppendLine(data::MemTable& t, data::MemTable& line, const std::string& needs,
                const std::string& ops, double kol, int k, int n, const std::string& course) {
    const auto s = [&line](const char* f) { return core::Trim(line.FieldByName(f).AsString()); };
    // The recipe name is the part of Rec_Text before the first '#': "Oak#12" prints as "Oak". A
    // text without the mark is kept whole, and one that starts with it gives an empty name.
    const std::string recText = s("Rec_Text");
    const std::size_t hash = recText.find('#');
    // Values go in by position, in the order of DefineLineTable. With course 15, order 7, product
    // A1 and pack 2 of 3, PackNo is "2 - 3" and BarCode is "15/7/A1/2/3". With recipe R4 the
    // card's WCode is "A1/R4/7/15". Empty ops are replaced by the fixed operations here, so the
    // callers can pass an empty text.
    t.AppendRecord({s("RowId"),
                    s("MatId"),
                    s("Product"),
                    s("ZNum"),
                    s("Cust"),
                    s("CustName"),
                    s("MatName"),
                    DateText(line.FieldByName("ZData")),
                    DateText(line.FieldByName("Exped_Date")),
                    s("FCity"),
                    s("PPC_Nom"),
                    s("RecDesc"),
                    hash == std::string::npos ? recText : recText.substr(0, hash),
                    s("OrgRec"),
                    s("CuItemID"),
                    s("HeadFL"),
                    core::FloatToStr(kol),
                    std::to_string(k) + " - " + std::to_string(n),
                    course + "/" + s("ZNum") + "/" + s("MatId") + "/" + std::to_string(k) + "/" +
                        std::to_string(n),
                    s("ReceptaId"),
                    s("ZDColor"),
                    s("MatId") + "/" + s("ReceptaId") + "/" + s("ZNum") + "/" + course,
                    needs,
                    ops.empty() ? FixedOperations() : ops,
                    PillowSlips(line),
                    kol});
}

// The common path of the model list, the pack labels and the work cards. It reads the server's
// rows, rewrites them into a table made by DefineLineTable, puts that table in place of the
// server's rows and binds the layout to it. The kind decides how one course line becomes print
// rows: one a pack, one a card, or folded with its repeats.
std::unique_ptr<CoursePrint> CourseLinesPrint(int kind, const std::string& course,
                                              const std::string& matId) {
    auto p = std::make_unique<CoursePrint>();
    core::DateTime day{};
    if (!ReadPrint(kind, course, matId, *p, day))
        return nullptr;
    const auto needs = NeedTexts(p->Needs.get());
    const auto ops = OperationTexts(p->Needs.get());
    auto t = std::make_unique<data::MemTable>();
    DefineLineTable(*t);
    // The stored value is the zero-based index of the row in t. Only the model list uses the map.
    std::map<std::pair<std::string, std::string>, int> folded; // position and product → row
    // Counts the server's rows from 0 and has to advance with each one, since it is the key into
    // the needs and operations. It sits in the loop header so that the continue statements below
    // can't skip it.
    std::int64_t line = 0;
    for (p->Rows->First(); !p->Rows->Eof(); p->Rows->Next(), ++line) {
        data::MemTable& r = *p->Rows;
        const auto it = needs.find(line);
        const std::string needText = it == needs.end() ? "" : it->second;
        const auto op = ops.find(line);
        const std::string opText = op == ops.end() ? "" : op->second;
        if (kind == kPackLabelsPrint) {
            // NumPacks is text: an empty or non-numeric value counts as 1, and zero or a negative
            // number is raised to 1, so each course line gets at least one label. A value of 3
            // gives the rows "1 - 3", "2 - 3" and "3 - 3", each with the line's full quantity.
            const int n = std::max(
                1, core::TryStrToInt(core::Trim(r.FieldByName("NumPacks").AsString())).value_or(1));
            for (int k = 1; k <= n; ++k)
                AppendLine(*t, r, needText, opText, r.FieldByName("ZKol").AsFloat(), k, n, course);
            continue;
        }
        // A card is made for each course line, without folding, and counts as pack 1 of 1.
        if (kind == kWorkCardPrint) {
            AppendLine(*t, r, needText, opText, r.FieldByName("ZKol").AsFloat(), 1, 1, course);
            continue;
        }
        // Rows with the same position and product become one row of the list; the same product
        // under another position stays separate.
        const auto key = std::make_pair(core::Trim(r.FieldByName("RowId").AsString()),
                                        core::Trim(r.FieldByName("Product").AsString()));
        const auto f = folded.find(key);
        if (f == folded.end()) {
            // The record count is taken before the append, so it equals the index the new row will
            // have: 0 for the first one.
            folded[key] = static_cast<int>(t->RecordCount());
            AppendLine(*t, r, needText, opText, r.FieldByName("ZKol").AsFloat(), 1, 1, course);
        } else {
            // The stored index starts at 0 and record numbers at 1, hence the + 1.
            t->SetRecNo(f->second + 1);
            t->Edit();
            // A repeat adds 1, whatever its own ZKol says: a first row with quantity 1 that is met
            // three times ends at 3. Its other values are dropped, so the needs and operations
            // shown are those of the first row.
            const double kol = t->FieldByName("ZKol").AsFloat() + 1;
            t->FieldByName("ZKol").SetAsFloat(kol);
            // The layout prints KolText, not ZKol, so the text has to be renewed together with the
            // number.
            t->FieldByName("KolText").SetAsString(core::FloatToStr(kol));
            t->Post();
        }
    }
    t->First();
    // Frees the server's rows, so nothing may refer to them from here on. It has to come before
    // LoadLayout, which is given the raw pointer of the table now held in p.
    p->Rows = std::move(t);
    const char* layout = kind == kPackLabelsPrint ? "frxPacks"
                         : kind == kWorkCardPrint ? "frxWCard"
                                                  : "frxPrn_Main";
    p->Layout = report::LoadLayout(CourseLayoutText(layout), {{"PrnMain", p->Rows.get()}}, layout);
    // The three names must match the variables declared in kCourseHead. The course date is the one
    // ReadPrint received from the server.
    p->Layout->SetVariable("FirmaName", common::FirmText("f_text"));
    p->Layout->SetVariable("KursNom", core::Trim(course));
    p->Layout->SetVariable("KursData", core::FormatDateTime("dd.mm.yyyy", day));
    return p;
}

} // namespace

// Both are defined here and not in the header, where MemTable and LoadedLayout are only
// forward-declared: unique_ptr needs the complete types to delete them. Members are destroyed in
// reverse order, so Layout goes before the tables it was bound to.
CoursePrint::CoursePrint() = default;
CoursePrint::~CoursePrint() = default;

// Two layouts are stored whole; the other three are assembled from an opening tag with the title,
// kCourseHead and a band fragment that carries the closing tag.
std::string CourseLayoutText(const std::string& name) {
    if (name == "frxPrn_Semi1")
        return kPrnSemi1;
    if (name == "frxPrn_Main")
        return std::string("<layout title=\"Списък на моделите\">") + kCourseHead + kPrnMain;
    if (name == "frxPacks")
        return std::string("<layout title=\"Етикети на пакети\">") + kCourseHead + kPacks;
    if (name == "frxBustarovLB")
        return kBustarovLB;
    if (name == "frxWCard")
        return std::string("<layout title=\"Работна карта\">") + kCourseHead + kWCard;
    // An unknown name gives an empty text, not an error.
    return "";
}

// The planning mode doubles as the print kind sent to the server. The product filter is left
// empty, so the list covers the whole course.
std::unique_ptr<CoursePrint> CuttingListPrint(int mode, const std::string& course) {
    auto p = std::make_unique<CoursePrint>();
    core::DateTime day{};
    if (!ReadPrint(mode, course, "", *p, day))
        return nullptr;
    const bool reservation = mode == 100;
    // This reference is to the server's table and dangles once p->Rows is replaced below, so it
    // may be used only up to the end of the loop.
    data::MemTable& rows = *p->Rows;
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"MatID", "MatName"})
        t->AddFieldDef(f, FieldType::String, 200);
    t->AddFieldDef("Rn", FieldType::Integer);
    for (const char* f : {"ZKol", "NalKol", "CutKol"})
        t->AddFieldDef(f, FieldType::Float);
    // Holds the one quantity that is printed, already formatted; the numeric fields beside it
    // aren't used by the layout.
    t->AddFieldDef("Shown", FieldType::String, 40);
    t->CreateDataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const double z = rows.FieldByName("ZKol").AsFloat(),
                     cut = rows.FieldByName("CutKol").AsFloat();
        // Values follow the order of the field definitions above. A reservation shows ZKol with
        // three decimals, so 2.5 prints as 2.500; the other modes show CutKol in its plain form.
        t->AppendRecord({rows.FieldByName("MatID").AsString(),
                         rows.FieldByName("MatName").AsString(), rows.FieldByName("Rn").AsInteger(),
                         z, rows.FieldByName("NalKol").AsFloat(), cut,
                         reservation ? core::FormatFloat("0.000", z) : core::FloatToStr(cut)});
    }
    t->First();
    p->Rows = std::move(t);
    // The dataset name has to be TBSemi, as in the layout, and the table must already be in p,
    // which keeps it alive as long as the layout.
    p->Layout = report::LoadLayout(kPrnSemi1, {{"TBSemi", p->Rows.get()}}, "frxPrn_Semi1");
    report::LoadedLayout& l = *p->Layout;
    l.SetVariable("Title", reservation ? "Резервация на дамаски" : "Курс за разкрой");
    l.SetVariable("NDoc", core::Trim(course));
    l.SetVariable("DocDate", core::FormatDateTime("dd.mm.yyyy", day));
    l.SetVariable("QtyCap", reservation ? "Резервирано количество" : "Количество за разкрой");
    // For a reservation the second quantity heading is blanked, not removed, so the other columns
    // keep their places.
    l.SetVariable("CutCap", reservation ? "" : "Разкроено количество");
    return p;
}

std::unique_ptr<CoursePrint> ModelListPrint(const std::string& course, const std::string& matId) {
    return CourseLinesPrint(kModelListPrint, course, matId);
}

std::unique_ptr<CoursePrint> PackLabelsPrint(const std::string& course, const std::string& matId) {
    return CourseLinesPrint(kPackLabelsPrint, course, matId);
}

// Unlike the other prints it builds no table: the rows are bound as the server sent them, and no
// variables are set because the layout declares none.
std::unique_ptr<CoursePrint> PictureLabelsPrint(const std::string& course,
                                                const std::string& matId) {
    auto p = std::make_unique<CoursePrint>();
    core::DateTime day{};
    if (!ReadPrint(kPictureLabelsPrint, course, matId, *p, day))
        return nullptr;
    p->Rows->First();
    p->Layout = report::LoadLayout(kBustarovLB, {{"PrnRec", p->Rows.get()}}, "frxBustarovLB");
    return p;
}

std::unique_ptr<CoursePrint> WorkCardsPrint(const std::string& course, const std::string& matId) {
    return CourseLinesPrint(kWorkCardPrint, course, matId);
}

// Does nothing when there is no layout. It takes a reference, so a null result from one of the
// print builders has to be caught by the caller first.
void PreviewCoursePrint(CoursePrint& print, const std::string& caption) {
    if (print.Layout)
        reporting::ShowPreviewModal(print.Layout->GetReport(), caption);
}

} // namespace custom
