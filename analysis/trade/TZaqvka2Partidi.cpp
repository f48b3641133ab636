// The dialog that adds batches to a posted customer order.
#include "analysis/trade/TZaqvka2Partidi.h"

#include <exception>
#include <stdexcept>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/FixedCodeAsks.h"
#include "sales/posting/ProformaRowViews.h"
#include "server/TServerMethods1Client.h"
#include "warehouse/transfers/TPremFormRed.h"

namespace analysis {

namespace {

namespace pr = sales::proforma_rows;

// Rebuilds a stored order so that its goods lines name the batches they are taken from. When the
// form shows, FormShow reads the order, copies the rows that are not goods into NewCDS and gives
// each goods row to TakeLine. TakeLine adds a list row to TempCDS, runs the row dialog on it and
// turns the outcome into a row of NewCDS, repeating while a quantity is left and the user wants
// another batch. TempCDS is what the grid shows; NewCDS is what OkBtnClick sends. Saving is
// possible only after FormShow ran to its end, which prepared_ records.
constexpr int kOrderType = 610;

// The header values the customer panel shows, in its rows.
struct CustValue {
    const char* Name;
    const char* Caption;
    const std::string& (pr::HeaderRow::*Value)() const;
};
// cust_ is filled in this order and shares its index with this table, so ShowHeader and CustField
// can pair a control with its entry by position.
const CustValue kCustValues[] = {
    {"CustCode", "Код", &pr::HeaderRow::CustId},
    {"CustName", "Име", &pr::HeaderRow::CustName},
    {"CustTown", "Град", &pr::HeaderRow::CustCity},
    {"CustAddress", "Адрес", &pr::HeaderRow::CustAddr},
    {"CustPhone", "Телефон", &pr::HeaderRow::CustPhone},
    {"CustBank", "Банка", &pr::HeaderRow::Empty22},
    {"CustAccount", "Сметка", &pr::HeaderRow::Empty23},
    {"CustMol", "МОЛ", &pr::HeaderRow::CustMol},
    {"CustReceiver", "Получател", &pr::HeaderRow::CustReceiver},
    {"CustVatNo", "ДДС №", &pr::HeaderRow::CustVatNo},
    {"CustBulstat", "ЕИК", &pr::HeaderRow::CustBulstat},
    {"RecAddress", "Адрес получ.", &pr::HeaderRow::PoluAddr},
    {"RecPassport", "Л.К. получ.", &pr::HeaderRow::PoluPass},
    {"RecEgn", "ЕГН получ.", &pr::HeaderRow::PoluEGN},
};
// Entries fill a column downwards before the next begins: index 6 (CustAccount) is row 6 of column
// 0, index 7 (CustMol) is row 0 of column 1.
constexpr int kCustRows = 7;

// Indexed by the result of ArticleKind, so the order here must follow the order of the account
// fields there.
const char* const kKindCaptions[] = {"Материал", "Стока", "Готова продукция"};

const std::string& QuantityMask() {
    return common::CurrentSession().QuantityMask;
}
const std::string& AmountMask() {
    return common::CurrentSession().AmountMask;
}
double UpQty(double q) {
    // Quantities pass through here before they are compared or subtracted, so the tests for
    // equality and for a remaining rest work on values rounded to the same mask.
    return common::RoundUpByMask(QuantityMask(), q);
}

std::string FieldText(data::DataSet& ds, const char* name) {
    // A field the table lacks and a null field both read as an empty text.
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

void Set(data::DataSet& ds, const char* name, const data::Value& v) {
    // A name the table lacks is skipped without an error, so a misspelt field name shows only as a
    // value that never arrives.
    if (data::Field* f = ds.FindField(name))
        f->SetValue(v);
}

// Values as the record set sends them: each followed by CR LF.
std::string Lines(const std::vector<std::string>& values) {
    std::string out;
    for (const std::string& v : values)
        out += v + "\r\n";
    return out;
}

// The order line's ordered and delivered quantity; false when the order has no such line.
bool LineQuantities(const std::string& order, const std::string& article, double& ordered,
                    double& delivered) {
    std::unique_ptr<data::MemTable> t;
    // A failed query, a missing table and an empty result all return false and leave both output
    // quantities as the caller set them.
    if (!common::ServerSqlTable("SELECT ZKol, DKol FROM DBSys.ZaiaveniKol WHERE NDoc = :nd AND "
                                "St = :st",
                                {{"nd", data::Value(order)}, {"st", data::Value(article)}}, 1, t) ||
        !t || t->RecordCount() == 0)
        return false;
    t->First();
    ordered = UpQty(t->FieldByName("ZKol").AsFloat());
    delivered = UpQty(t->FieldByName("DKol").AsFloat());
    return true;
}

// 0 material, 1 goods, 2 finished product by the article's accounts; -1 when none matches.
int ArticleKind(const std::string& article, const std::string& account) {
    std::unique_ptr<data::MemTable> t;
    if (!common::ServerSqlTable("SELECT Smetka, Smetka304, Smetka303 FROM DBKart.Mat WHERE Id = "
                                ":id",
                                {{"id", data::Value(article)}}, 1, t) ||
        !t || t->RecordCount() == 0)
        return -1;
    t->First();
    const char* const fields[] = {"Smetka", "Smetka304", "Smetka303"};
    // The first match wins: an article with the same account in Smetka and Smetka303 counts as 0,
    // a material. The account must come trimmed, since only the stored side is trimmed here.
    for (int i = 0; i < 3; ++i)
        if (core::Trim(FieldText(*t, fields[i])) == account)
            return i;
    return -1;
}

std::int64_t RowNumber(const std::string& text) {
    // A text that is no number gives 0, the same number TakeLine uses for rows added to the order.
    return core::TryStrToInt64(core::Trim(text)).value_or(0);
}

} // namespace

// Builds the controls and the structure of NewCDS, but binds no data: the grid's table exists only
// after MakeDatasets, and the order's numbers are set by the caller after construction.
TZaqvka2Partidi::TZaqvka2Partidi(ui::Component* owner) : ui::Form(owner, "TZaqvka2Partidi") {
    SetCaption("Добавяне на партиди към заявката");
    ui::RowLayout cust(CustPanel);
    int i = 0;
    for (const CustValue& v : kCustValues) {
        CustEntry e;
        e.Caption = std::make_unique<ui::Label>(this, std::string(v.Name) + "Lb", &CustPanel);
        e.Field = std::make_unique<ui::Edit>(this, v.Name, &CustPanel);
        cust.Place(*e.Caption, v.Caption, *e.Field, 22, i % kCustRows, i / kCustRows);
        cust_.push_back(std::move(e));
        ++i;
    }
    cust.SizeToFit(CustPanel);
    // The panel only displays the stored header; disabling it as a whole keeps the user out of
    // every field in it.
    CustPanel.SetEnabled(false);
    ui::RowLayout dates(DatesPanel);
    dates.Place(SchDateLb, "Счетоводна дата", SchDate, 12, 0, 0);
    dates.Place(NomDocLb, "№ документ", NomDoc, 12, 0, 1);
    dates.Place(DataDokLb, "Дата на документа", DataDok, 12, 0, 2);
    dates.SizeToFit(DatesPanel);
    DatesPanel.SetEnabled(false);

    // AppendCopy and TakeLine add records by position, so a change in the order or number of these
    // fields has to be repeated in both.
    NewCDS.Name = "NewCDS";
    NewCDS.AddFieldDef("No", data::FieldType::LargeInt);
    NewCDS.AddFieldDef("TipRec", data::FieldType::LargeInt);
    NewCDS.AddFieldDef("SUD", data::FieldType::Memo, 2000);
    NewCDS.AddFieldDef("OldMat", data::FieldType::String, 20);
    NewCDS.AddFieldDef("OldSarN", data::FieldType::String, 20);
    NewCDS.CreateDataSet();

    DBGrid1.SetReadOnly(true);
    const std::string mask = QuantityMask();
    // AN1_60 keeps the code of the order line while MatNo holds the code of the row taken, so a
    // grid row shows both side by side.
    const int width = ui::SetListColumns(DBGrid1,
                                         {{"AN1_60", "Код заявка", 90},
                                          {"MatNo", "Нов код", 90},
                                          {"MatDesc", "Наименование", 220},
                                          {"Mesure", "Мярка", 60},
                                          {"AN2_60", "Заявено кол.", 90},
                                          {"Amount", "Количество", 90, true}},
                                         mask);

    OkBtn.SetCaption("Запис");
    EdBtn.SetCaption("Корекция");
    Button1.SetCaption("Изход");
    ui::RowLayout form(*this);
    // The panels and the grid are stacked by rows of the layout: each start row is the sum of the
    // rows above it, and the buttons follow the eight rows given to the grid.
    form.PlaceFree({{&CustPanel, ui::RowLayout::kOwnSize}}, 0);
    const int custRows = form.RowsFor(CustPanel.Height());
    form.PlaceFree({{&DatesPanel, ui::RowLayout::kOwnSize}}, custRows);
    const int gridRow = custRows + form.RowsFor(DatesPanel.Height());
    form.PlaceFree({{&DBGrid1, width / form.CharWidth() + 4}}, gridRow, 0, 8);
    form.PlaceButtons({&OkBtn, &EdBtn, &Button1}, gridRow + 8);
    form.SizeToFit(*this);

    OnShow = [this](ui::Component&) { FormShow(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    EdBtn.OnClick = [this](ui::Component&) { EdBtnClick(); };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
}

TZaqvka2Partidi::~TZaqvka2Partidi() {
    // TempCDS is declared after DBGrid1 and so is destroyed before it; without this the grid would
    // still point at a deleted table.
    DBGrid1.SetDataSet(nullptr);
}

ui::Edit& TZaqvka2Partidi::CustField(const std::string& name) {
    for (std::size_t i = 0; i < cust_.size(); ++i)
        if (name == kCustValues[i].Name)
            return *cust_[i].Field;
    // An unknown name is a programming error and throws, so a caller never gets a reference to
    // nothing.
    throw std::out_of_range("TZaqvka2Partidi: no field " + name);
}

bool TZaqvka2Partidi::LoadOrder(data::MemTable& order) {
    documents::ExtractRequest r;
    r.Godina = God;
    r.Mesec = Mes;
    r.NED = kOrderType;
    r.STAR1 = Sar1;
    r.STAR2 = Sar2;
    r.UseNED = true;
    r.DataSch = DataDoc;
    // Starts below 1, so a call that does not set the user is treated as a document not found,
    // even if rows were unpacked.
    std::int32_t user = -1;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    try {
        loaded = documents::ExtractDocument(r, user, stream, size, idx) && stream &&
                 data::StreamToClientDataSet(stream, rows, size, idx, true) && rows;
    } catch (const std::exception&) {
        // An exception is not told apart from a missing document: both lead to the same warning
        // with the year, month and archive numbers.
        loaded = false;
    }
    if (!loaded || user < 1) {
        ui::ShowMessageDialog("Не съществува документ, въведен с екранен документ номер 610, "
                              "година " +
                                  std::to_string(God) + ", месец " + std::to_string(Mes) +
                                  ", със арх. номер документ " + std::to_string(Sar1) + "-" +
                                  std::to_string(Sar2),
                              ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    order.CopyDataSet(*rows, true);
    return true;
}

bool TZaqvka2Partidi::OrderStillOpen() {
    std::unique_ptr<data::MemTable> t;
    // Both sums start at 0, so a query that brings no row leaves them equal and ends the preparing
    // in the same way as a fulfilled order. With 100 ordered and 60 delivered the order is open.
    double ordered = 0, delivered = 0;
    if (common::ServerSqlTable("SELECT SUM(ZKol) AS ZKol, SUM(DKol) AS DKol FROM "
                               "DBSys.ZaiaveniKol WHERE NDoc = :nd",
                               {{"nd", data::Value(ZN)}}, 1, t) &&
        t && t->RecordCount() > 0) {
        t->First();
        ordered = UpQty(t->FieldByName("ZKol").AsFloat());
        delivered = UpQty(t->FieldByName("DKol").AsFloat());
    }
    if (ordered != delivered)
        return true;
    ui::ShowMessageDialog("Тази заявка вече е изпълнена !!!", ui::mtError, ui::kProgramCaption,
                          {ui::mbNo});
    return false;
}

bool TZaqvka2Partidi::MakeDatasets() {
    // The grid must let go of the old table before reset deletes it. This matters when the form is
    // shown again.
    DBGrid1.SetDataSet(nullptr);
    TempCDS.reset();
    LimitTB.reset();
    // Both tables are needed, as the row dialog gets pointers to both; if either is missing the
    // preparing stops.
    if (!common::BorrowServerTable(TempCDS, "SPrem", true, 0) || !TempCDS ||
        !common::BorrowServerTable(LimitTB, "SLimits", true, 0) || !LimitTB) {
        ui::ShowPlainMessage("Borrow error");
        return false;
    }
    TempCDS->Name = "TempCDS";
    LimitTB->Name = "LimitTB";
    LimitTB->SetIndexFieldNames("Sklad;Mat;Vid");
    DBGrid1.SetDataSet(TempCDS.get());
    return true;
}

void TZaqvka2Partidi::ShowHeader(const std::string& sud) {
    const pr::HeaderRow h = pr::HeaderRow::FromSud(pr::kHeader, 1, sud);
    // Each entry carries a pointer to the HeaderRow method that reads its value, so a new panel
    // field needs only a new line in kCustValues.
    for (std::size_t i = 0; i < cust_.size(); ++i)
        cust_[i].Field->SetText((h.*kCustValues[i].Value)());
    SchDate.SetText(h.SchDate());
    NomDoc.SetText(h.ENDoc());
    DataDok.SetText(h.DocDate());
}

void TZaqvka2Partidi::AppendCopy(std::int64_t rowNo, std::int64_t tipRec, const std::string& sud) {
    // The row keeps its number and kind and gets "0" as OldMat. OldSarN repeats its own number:
    // row 3 is stored with No 3 and OldSarN "3".
    NewCDS.AppendRecord({data::Value(rowNo), data::Value(tipRec),
                         data::Value(Lines(data::SudValues(sud))), data::Value("0"),
                         data::Value(std::to_string(rowNo))});
}

void TZaqvka2Partidi::FormShow() {
    // Cleared first, so that a return from any step below leaves the form open but OkBtnClick
    // without effect.
    prepared_ = false;
    NewCDS.EmptyDataSet();
    data::MemTable order;
    // The cheap refusals come before the tables are borrowed and the user is asked for a
    // warehouse. LoadOrder and OrderStillOpen show their own messages.
    if (!LoadOrder(order) || !OrderStillOpen())
        return;
    if (!MakeDatasets())
        return;
    if (!reporting::AskWarehouse(StockWarehouse, "Изберете склад с наличностите."))
        return;
    StockWarehouse = core::Trim(StockWarehouse);
    for (order.First(); !order.Eof(); order.Next()) {
        const std::int64_t no = order.FieldByName("No").AsLargeInt();
        const std::int64_t kind = order.FieldByName("TipRec").AsLargeInt();
        const std::string sud = order.FieldByName("SUD").AsString();
        // Showing the header does not use the row up; it still goes through the test below like
        // the other rows.
        if (kind == pr::kHeader)
            ShowHeader(sud);
        if (!pr::GoodsRow::IsKind(kind)) {
            AppendCopy(no, kind, sud);
            continue;
        }
        if (!TakeLine(no, sud)) {
            // The user gave up in the middle of the order. The rows gathered so far are dropped,
            // since a partly rewritten order must not be sent.
            NewCDS.EmptyDataSet();
            return;
        }
    }
    // Reached only when every row of the order has been handled; this is what allows OkBtnClick to
    // save.
    prepared_ = true;
    TempCDS->First();
}

bool TZaqvka2Partidi::TakeLine(std::int64_t r, const std::string& sud) {
    const pr::GoodsRow line = pr::GoodsRow::FromSud(pr::kGoods, r, sud);
    const std::string article = core::Trim(line.Mat_Usl());
    double ordered = 0, delivered = 0;
    // Both quantities were rounded in LineQuantities, so comparing them exactly is sound. Equal
    // means that nothing is left to take for this article.
    if (!LineQuantities(ZN, article, ordered, delivered) || ordered == delivered)
        return true;
    std::string name, unit;
    common::KartNoToName("FBDATA", "Mat", "Text_Text", article, name, true);
    common::KartNoToName("FBDATA", "Mrka", "Text_text", core::Trim(line.Mrka1()), unit, true);
    const int kind = ArticleKind(article, core::Trim(line.Smetka()));
    // Only a warning: the line is still processed. Its MatORstok stays unset and RunRowDialog then
    // takes kind 0.
    if (kind < 0)
        ui::ShowMessageDialog("За " + article +
                                  " е невъзможно да се определи дали е С,М или ГП. Проверете "
                                  "дали номенклатурния номер е коректно зададен в картотеката.",
                              ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
    const double price = line.EdCena();
    // A list row of the line with the quantity, and the order row it becomes.
    const auto listRow = [&](double qty, double value, const std::string& rowNo) {
        // Append and Post leave the new row current, and RunRowDialog and the reads after it
        // depend on that. AN3_60 holds the number of the row in the new order, AN4_60 the number
        // of the line it came from.
        TempCDS->Append();
        Set(*TempCDS, "ZSkl", data::Value(core::Trim(line.Skld())));
        Set(*TempCDS, "MatNo", data::Value(article));
        Set(*TempCDS, "AN1_60", data::Value(article));
        Set(*TempCDS, "MatDesc", data::Value(name));
        Set(*TempCDS, "Mesure", data::Value(unit));
        Set(*TempCDS, "Amount", data::Value(qty));
        Set(*TempCDS, "AN2_60", data::Value(line.Kol1Text()));
        Set(*TempCDS, "AN3_60", data::Value(rowNo));
        Set(*TempCDS, "AN4_60", data::Value(std::to_string(r)));
        Set(*TempCDS, "AN5_60", data::Value(StockWarehouse));
        Set(*TempCDS, "Price", data::Value(price));
        Set(*TempCDS, "Price2", data::Value(price));
        Set(*TempCDS, "Value", data::Value(common::RoundUpByMask(AmountMask(), value)));
        Set(*TempCDS, "Smetka", data::Value(core::Trim(line.Smetka())));
        const std::string* levels[] = {&line.An1(), &line.An2(), &line.An3(), &line.An4(),
                                       &line.An5()};
        const char* const fields[] = {"AN1", "AN2", "AN3", "AN4", "AN5"};
        for (int i = 0; i < 5; ++i)
            Set(*TempCDS, fields[i], data::Value(*levels[i]));
        if (kind >= 0)
            Set(*TempCDS, "MatORstok", data::Value(static_cast<std::int64_t>(kind)));
        TempCDS->Post();
    };
    const auto orderRow = [&](const std::string& rowNo, const std::string& code, double qty,
                              double value, const std::string& oldMat) {
        // The writer starts from the original line, and only the code, quantity and value are
        // replaced. OldSarN is set to the line's number for every part, which ties the split rows
        // to their source.
        pr::GoodsWriter w(line);
        w.SetMat_Usl(code).SetKol1(qty).SetSuma(value);
        NewCDS.AppendRecord({data::Value(RowNumber(rowNo)), data::Value(line.TipRec()),
                             data::Value(w.Sud()), data::Value(oldMat),
                             data::Value(std::to_string(r))});
    };

    double rest = UpQty(line.Kol1());
    std::string rowNo = std::to_string(r);
    for (;;) {
        listRow(rest, line.Suma(), rowNo);
        RunRowDialog(rest, core::FormatDateTime("dd.mm.yyyy", core::Date()), StockWarehouse);
        // The dialog works on the list row itself, so the quantity, code and value are read back
        // from there.
        const double taken = UpQty(TempCDS->FieldByName("Amount").AsFloat());
        orderRow(rowNo, core::Trim(FieldText(*TempCDS, "MatNo")), taken,
                 TempCDS->FieldByName("Value").AsFloat(),
                 core::Trim(FieldText(*TempCDS, "AN1_60")));
        rest = UpQty(rest - taken);
        if (rest <= 0)
            return true;
        const std::string q = core::FormatFloat(QuantityMask(), taken);
        const std::string left = core::FormatFloat(QuantityMask(), rest);
        // This is the quantity open in the current pass, not that of the whole line: of 10 pieces
        // with 6 taken the message says 10, 6 and 4, and when 3 more are taken it says 4, 3 and 1.
        const std::string whole = core::FormatFloat(QuantityMask(), UpQty(taken + rest));
        const int answer = ui::ShowMessageDialog(
            "Има недостиг на количество.\r\nЗа " + article + " - " + name + "\r\n" +
                "Заявено кол-во:" + whole + "   Изписано кол-во:" + q + "\r\n" +
                "Остатък кол-во:" + left + "\r\n" + "\r\n" + "Добавяне на нова партида (Yes)" +
                "\r\n" + "Няма да се изпълнява цялото количество(No)?" + "\r\n" +
                "Запазва се основния код (All)" + "\r\n" + "Изход (Ignore)",
            ui::mtConfirmation, ui::kProgramCaption,
            {ui::mbYes, ui::mbNo, ui::mbAll, ui::mbIgnore});
        if (answer == ui::mrYes) {
            // The first part keeps the number of the line; further parts are new rows and carry 0.
            rowNo = "0";
            continue;
        }
        if (answer == ui::mrAll) {
            // The rest stays on the order's own code, at the line's price.
            const double value = common::RoundUpByMask(AmountMask(), rest * price);
            orderRow("0", article, rest, value, article);
            // Adds the rest to the grid as well, so that the list shows the same parts as the
            // order. No dialog runs for it.
            listRow(rest, value, "0");
            return true;
        }
        // The line ends with what was taken; the rest gets no row in the new order.
        if (answer == ui::mrNo)
            return true;
        SetModalResult(ui::mrCancel);
        return false;
    }
}

int TZaqvka2Partidi::RunRowDialog(double most, const std::string& date, const std::string& source) {
    auto d = ui::MakeForm<warehouse::TPremFormRed>();
    // A null kind, left by an article whose accounts did not match, counts as 0.
    const std::int64_t kind = TempCDS->FieldByName("MatORstok").IsNull()
                                  ? 0
                                  : TempCDS->FieldByName("MatORstok").AsLargeInt();
    d->FLZaiavka = true;
    d->F9KolOnly = true;
    d->MaxKol = most;
    d->MoveFromSkl = source;
    d->SchDataNaDoc = date;
    d->MOSItemIndex = static_cast<int>(kind);
    // The dialog borrows the form's tables and does not own them. Both row pointers lead to the
    // same table, so it works on the row that is current here.
    d->TMPTb = TempCDS.get();
    d->TmpTB1 = TempCDS.get();
    d->TmpLimTB = LimitTB.get();
    // The range test guards the array: a kind outside 0 to 2 gets the first caption.
    const char* caption = kind >= 0 && kind <= 2 ? kKindCaptions[kind] : kKindCaptions[0];
    d->Label1.SetCaption(caption);
    d->SetCaption(caption);
    d->MatID.SetText(FieldText(*TempCDS, "MatNo"));
    d->Label2.SetCaption(FieldText(*TempCDS, "MatDesc"));
    d->Label4.SetCaption(FieldText(*TempCDS, "Mesure"));
    d->Label6.SetCaption(core::FormatFloat(common::CurrentSession().PriceMask,
                                           TempCDS->FieldByName("Price").AsFloat()));
    d->Kol1.SetText(core::FormatFloat(QuantityMask(), TempCDS->FieldByName("Amount").AsFloat()));
    d->Suma.SetText(core::FormatFloat(AmountMask(), TempCDS->FieldByName("Value").AsFloat()));
    d->Label17.SetCaption(core::FormatFloat(common::CurrentSession().PriceMask,
                                            TempCDS->FieldByName("Price2").AsFloat()));
    d->edPrice.SetText(FieldText(*TempCDS, "VidPrice2"));
    d->PanelCena.SetVisible(!TempCDS->FieldByName("IsPrice2").IsNull() &&
                            TempCDS->FieldByName("IsPrice2").AsBoolean());
    const int result = d->ShowModal();
    // A row still being edited or inserted when the dialog closes is taken back, so the callers
    // read posted values only.
    if (TempCDS->State() != data::DataSetState::Browse)
        TempCDS->Cancel();
    d->TMPTb = nullptr;
    d->TmpTB1 = nullptr;
    d->TmpLimTB = nullptr;
    return result;
}

void TZaqvka2Partidi::EdBtnClick() {
    // TempCDS is null until MakeDatasets has succeeded, so the button does nothing if the
    // preparing stopped earlier.
    if (!TempCDS || TempCDS->RecordCount() == 0)
        return;
    // The warehouse comes from the row, where TakeLine stored it, and the date from the order's
    // header instead of today.
    RunRowDialog(0, SchDate.Text(), FieldText(*TempCDS, "AN5_60"));
}

void TZaqvka2Partidi::OkBtnClick() {
    if (!prepared_ || NewCDS.RecordCount() == 0)
        return;
    const std::string customer = core::Trim(CustField("CustCode").Text());
    const data::Bytes stream = data::SaveDataSetToBytes(NewCDS);
    // The call works on copies, and the members take the numbers over only after success, so a
    // failed attempt leaves the form's own numbers as they were.
    std::int64_t sar1 = Sar1, sar2 = Sar2;
    std::string why;
    bool saved = false;
    try {
        saved = common::ConnectedServer().Zaqvka2Partidi(
            stream, static_cast<std::int64_t>(stream.size()), customer, ZN, DataDoc,
            static_cast<std::uint16_t>(God), static_cast<std::uint16_t>(Mes), sar1, sar2);
    } catch (const std::exception& e) {
        why = e.what();
    }
    if (!saved) {
        // A plain refusal gives only the first line of the message; an exception adds its text
        // below. The form stays open with NewCDS intact, so the user can press the button again.
        ui::ShowPlainMessage("Грешка при запис на данните!" + (why.empty() ? "" : "\r\n" + why));
        return;
    }
    Sar1 = sar1;
    Sar2 = sar2;
    // A DataDoc that cannot be read as a date is replaced by today's date for the steps after
    // saving.
    const core::DateTime date = core::TryStrToDate(core::Trim(DataDoc)).value_or(core::Date());
    documents::AfterDocumentSaved(true, "", "", date, kOrderType, sar1, sar2, "");
    SetModalResult(ui::mrOk);
}

void TZaqvka2Partidi::Button1Click() {
    SetModalResult(ui::mrCancel);
}

bool AddBatchesToOrder(std::int64_t Sar1, std::int64_t Sar2, int God, int Mes,
                       const std::string& ZN, const std::string& DataDoc) {
    // FormShow reads these members as soon as the form shows, so all six must be set before
    // ShowModal.
    auto f = ui::MakeForm<TZaqvka2Partidi>();
    f->Sar1 = Sar1;
    f->Sar2 = Sar2;
    f->God = God;
    f->Mes = Mes;
    f->ZN = ZN;
    f->DataDoc = DataDoc;
    // Only OkBtnClick sets mrOk, and only after the server has accepted the order.
    return f->ShowModal() == ui::mrOk;
}

} // namespace analysis
