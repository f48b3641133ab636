// The shop's revaluation window: the grid of the holder's stock with its new prices, the
// fillings, the statement on the warehouse revaluation's layout and the generation through
// the server.
#include "shop/TfmMAG_Preoc.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
#include "documents/LineEntry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/posting/ShopRevaluation.h"
#include "shop/posting/ShopStock.h"
#include "shop/reports/ShopHolderSteps.h"
#include "shop/reports/ShopStockReports.h"
#include "warehouse/revaluation/TfmMAT_reval.h"

namespace shop {

namespace {

// Lets the user set new unit prices on a copy of the shop's stock and sends the changed ones to
// the server. StartShopRevaluation collects the date, the holder and the stock, and must set Date,
// Shop and Mol before the window is shown, since BitBtn1Click passes them on. Grid typing and the
// filling buttons change Nova in Temp, and each Post runs Calc, which derives Price and Razlika
// from it. BitBtn2Click prints the rows whose Nova is not 0, while BitBtn1Click sends those whose
// Razlika is not 0, so a new price equal to the old one is printed but not sent.
constexpr const char* kPreocCaption = "PELVA '98";

void SayPreoc(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kPreocCaption, {ui::mbOK});
}

// A row with no quantity gets price 0 instead of a division by zero. The quotient is not rounded:
// a value of 250 for 20 pieces gives 12.5.
double PriceOf(double value, double amount) {
    return amount != 0 ? value / amount : 0;
}

// The decimals of the session's price mask.
int PriceDecimals() {
    const std::string& mask = common::CurrentSession().PriceMask;
    const auto dot = mask.rfind('.');
    // Counts what follows the last dot: a mask of "0.00" gives 2, and one without a dot gives 0.
    return dot == std::string::npos ? 0 : core::Length(mask.substr(dot + 1));
}

// What the user answers about a row without a new price.
enum class Unpriced { GoOn, Stop, GoOnWithoutAsking };

Unpriced AskUnpriced(const std::string& no) {
    const std::string question = "На №" + no +
                                 " не е зададена нова стойност и няма да бъде преоценен!\r\n"
                                 "Желеате ли да продължи генерирането?";
    switch (ui::ShowMessageDialog(question, ui::mtConfirmation, "PELVA'98",
                                  {ui::mbYes, ui::mbNo, ui::mbAll})) {
    case ui::mrYes:
        return Unpriced::GoOn;
    case ui::mrAll:
        return Unpriced::GoOnWithoutAsking;
    // No and a dialog closed without an answer both end here, so the generation goes on only after
    // an explicit Yes or All.
    default:
        return Unpriced::Stop;
    }
}

// Trimmed, so that padding in the stored codes does not spoil the comparison of groups or the
// codes sent to the server.
std::string Field(data::DataSet& d, const char* name) {
    return core::Trim(d.FieldByName(name).AsString());
}

} // namespace

std::optional<double> AskNewShopPrice() {
    std::string text;
    while (ui::InputQuery("Автоматично попълване", "Въведете нова стойност", text)) {
        const std::string typed = core::Trim(text);
        if (typed.empty())
            break;
        double price = 0;
        // Text that is not a number is asked for again without a message; a negative number gets
        // the warning first. An answer of 0 is accepted and in effect takes the new price back off
        // the filled rows, because Calc then sets Razlika to 0.
        const bool number = documents::line_entry::Number(typed, price);
        if (number && price >= 0)
            return price;
        if (number)
            SayPreoc(kNegativeShopPrice);
        text.clear();
    }
    return std::nullopt;
}

TfmMAG_Preoc::TfmMAG_Preoc(ui::Component* owner) : ui::Form(owner, "fmMAG_Preoc") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    Temp.Name = "Mag_Preoc";
    for (const char* f : {"NoMat", "MatGrupa"})
        Temp.AddFieldDef(f, data::FieldType::String, 30);
    Temp.AddFieldDef("MatName", data::FieldType::String, 120);
    for (const char* f : {"Amount", "Value", "Price", "Nova", "Razlika", "Nadc", "DDS", "ProcDDS"})
        Temp.AddFieldDef(f, data::FieldType::Float);
    Temp.CreateDataSet();
    // Hooked to BeforePost so that the derived fields are set by one routine whether the row comes
    // from SetStock, a filling or the grid.
    Temp.BeforePost = [this](data::DataSet&) { Calc(); };
    const auto& s = common::CurrentSession();
    DBGrid1.SetDataSet(&Temp);
    // SpeedButton1Click depends on this: it reads the marked rows through SelectedRows.
    DBGrid1.SetMultiSelect(true);
    DBGrid1.SetColumns({{"NoMat", "№ стока", 90, true, true},
                        {"MatName", "Наименование", 210, true, true},
                        {"Amount", "Количество", 80, true, true, {}, false, s.QuantityMask},
                        {"Value", "Стойност", 80, true, true, {}, false, s.AmountMask},
                        {"Price", "Цена", 70, true, true, {}, false, s.PriceMask},
                        {"Nova", "Нова цена", 70, true, false, {}, false, s.PriceMask},
                        {"Razlika", "Разлика", 70, true, true, {}, false, s.PriceMask}});
    DateCaptionL.SetCaption("Счетоводна дата:");
    SpeedButton1.SetCaption("Маркирани");
    SpeedButton1.SetHint("Автоматично попълване на маркираните редове");
    SpeedButton2.SetCaption("Група");
    SpeedButton2.SetHint("Автоматично попълване на цяла сметка");
    SpeedButton4.SetCaption("Търсене");
    SpeedButton4.SetHint("Автоматично попълване по група материали");
    SpeedButton5.SetCaption("...");
    BitBtn2.SetCaption("Ведомост");
    BitBtn1.SetCaption("Генериране на статиите");
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetCancel(true);
    SpeedButton3.SetModalResult(ui::mrCancel);
    ui::RowLayout layout(*this);
    layout.PlaceFree({{&DateCaptionL}, {&DateL, 12}}, 0);
    const int gridRows = layout.RowsFor(320);
    layout.PlaceFree({{&DBGrid1, 110}}, 1, 0, gridRows);
    const int last = 1 + gridRows;
    layout.PlaceFree(
        {{&SpeedButton1, 12}, {&SpeedButton2, 12}, {&SpeedButton4, 12}, {&SpeedButton5, 4}}, last);
    layout.PlaceButtons({&BitBtn2, &BitBtn1, &SpeedButton3}, last);
    layout.SizeToFit(*this);
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton5.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

TfmMAG_Preoc::~TfmMAG_Preoc() {
    // Detached before the members are destroyed, so that the grid holds no pointer to Temp while
    // the two are torn down.
    DBGrid1.SetDataSet(nullptr);
}

// A typed price below 0 is refused and cleared; the price and the difference follow the row.
void TfmMAG_Preoc::Calc() {
    // Runs inside a Post, when the row is already being edited, so the fields are written
    // directly; an Edit and Post from here would enter Calc again.
    data::Field& nova = Temp.FieldByName("Nova");
    if (!nova.IsNull() && nova.AsFloat() < 0) {
        SayPreoc(kNegativeShopPrice);
        // The price is reset instead of the post being stopped, so the row is still stored, now as
        // one without a new price.
        nova.SetAsFloat(0);
    }
    const double price =
        PriceOf(Temp.FieldByName("Value").AsFloat(), Temp.FieldByName("Amount").AsFloat());
    const double n = nova.IsNull() ? 0 : nova.AsFloat();
    Temp.FieldByName("Price").SetAsFloat(price);
    // Nova 0 means "no new price", so it gives no difference. With value 250, amount 20 and Nova
    // 14 the price is 12.5 and Razlika 1.5; with Nova 0 Razlika is 0, not -12.5.
    Temp.FieldByName("Razlika").SetAsFloat(n != 0 ? n - price : 0);
}

void TfmMAG_Preoc::SetStock(data::DataSet& stock) {
    // Rows of an earlier call are dropped, together with any prices typed in them.
    Temp.EmptyDataSet();
    for (stock.First(); !stock.Eof(); stock.Next()) {
        Temp.Append();
        // These fields have the same names in both sets. The group is copied separately because
        // the stock calls it Grupa and Temp calls it MatGrupa.
        for (const char* f : {"NoMat", "MatName", "Amount", "Value", "Nadc", "DDS", "ProcDDS"})
            Temp.FieldByName(f).SetValue(stock.FieldByName(f).AsValue());
        Temp.FieldByName("MatGrupa").SetAsString(Field(stock, "Grupa"));
        Temp.FieldByName("Nova").SetAsFloat(0);
        Temp.Post();
    }
    Temp.First();
}

// Works on the row Temp stands on, so the callers position it first. Going through Edit and Post
// is what makes Calc refresh Razlika, which the generation relies on.
void TfmMAG_Preoc::SetNova(double price) {
    Temp.Edit();
    Temp.FieldByName("Nova").SetAsFloat(price);
    Temp.Post();
}

// The predicate gets no row: it reads the current record of Temp and must not move the cursor. The
// bookmark brings the user back to the row they were on.
void TfmMAG_Preoc::FillRows(const std::function<bool()>& matches, double price) {
    const auto mark = Temp.GetBookmark();
    for (Temp.First(); !Temp.Eof(); Temp.Next())
        if (matches())
            SetNova(price);
    Temp.GotoBookmark(mark);
}

void TfmMAG_Preoc::SpeedButton1Click() {
    if (Temp.IsEmpty())
        return;
    const auto price = AskNewShopPrice();
    if (!price)
        return;
    const auto marks = DBGrid1.SelectedRows();
    // Only two or more marks fill the marked rows directly. With one mark or none the user is
    // asked whether the price should go to the whole grid.
    if (marks.size() > 1) {
        const auto current = Temp.GetBookmark();
        for (const auto mark : marks) {
            Temp.GotoBookmark(mark);
            SetNova(*price);
        }
        Temp.GotoBookmark(current);
        return;
    }
    if (ui::ShowMessageDialog("Няма маркирани редове.\r\nВъведената стойност ще промени всички "
                              "редове",
                              ui::mtConfirmation, "Автоматично попълване",
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        FillRows([] { return true; }, *price);
}

void TfmMAG_Preoc::SpeedButton2Click() {
    std::string group;
    if (!ui::InputQuery("Aвтоматично маркиране", "Въведете група материал", group))
        return;
    group = core::Trim(group);
    const auto price = AskNewShopPrice();
    if (!price)
        return;
    // The group must match whole and in the same letter case, unlike the search in
    // SpeedButton4Click. A blank answer is not refused and picks the rows that have no group.
    FillRows([this, &group] { return Field(Temp, "MatGrupa") == group; }, *price);
}

void TfmMAG_Preoc::SpeedButton4Click() {
    std::string text;
    if (!ui::InputQuery(kPreocCaption, "Низ за търсене:", text) || core::Trim(text).empty())
        return;
    const auto price = AskNewShopPrice();
    if (!price)
        return;
    // Both sides are upper-cased, so the search ignores case and finds the text anywhere in a
    // field. The needle is prepared once, outside the row loop.
    const std::string needle = core::UpperCase(core::Trim(text));
    // Only this filling rounds the price, to four decimals: 12.34567 is stored as 12.3457. The
    // other two store it as typed.
    FillRows(
        [this, &needle] {
            for (const char* f : {"NoMat", "MatName", "MatGrupa"})
                if (core::UpperCase(Temp.FieldByName(f).AsString()).find(needle) !=
                    std::string::npos)
                    return true;
            return false;
        },
        std::round(*price * 10000.0) / 10000.0);
    // Overrides the position FillRows has just restored: after a search the grid stands on its
    // first row.
    Temp.First();
}

void TfmMAG_Preoc::BitBtn2Click() {
    // A price still being typed is posted first, otherwise the statement would miss it; the post
    // also runs Calc on it.
    if (Temp.State() != data::DataSetState::Browse)
        Temp.Post();
    auto layout = ui::MakeForm<warehouse::TfmMAT_reval>();
    // The heading: the layout's title with the text of the window's date label after "За дата:".
    layout->QRLabel3.SetCaption(DateL.Caption());
    // The group is taken off the report, as the rows put into Table1 below carry no account to
    // group by.
    layout->AccountGroup.SetReport(nullptr);
    data::MemTable& t = layout->Table1;
    for (const char* f : {"NoMat", "MatName"})
        t.AddFieldDef(f, data::FieldType::String, 120);
    for (const char* f : {"Amount", "Value", "Nova"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    const auto mark = Temp.GetBookmark();
    for (Temp.First(); !Temp.Eof(); Temp.Next()) {
        if (Temp.FieldByName("Nova").IsNull() || Temp.FieldByName("Nova").AsFloat() == 0)
            continue;
        t.AppendRecord({Temp.FieldByName("NoMat").AsValue(), Temp.FieldByName("MatName").AsValue(),
                        Temp.FieldByName("Amount").AsValue(), Temp.FieldByName("Value").AsValue(),
                        Temp.FieldByName("Nova").AsValue()});
    }
    Temp.GotoBookmark(mark);
    // With no priced row the preview is not opened at all.
    if (t.RecordCount() == 0) {
        SayPreoc("Няма  данни за справката!");
        return;
    }
    t.First();
    // The shop's difference is the new price less the old one.
    warehouse::TfmMAT_reval* f = layout.get();
    // The handler lives in the layout it points to, so a plain pointer is enough: ShowPreviewModal
    // returns before layout goes out of scope.
    f->DetailBand.BeforePrint = [f](report::QRBand&, bool&) {
        const auto& s = common::CurrentSession();
        data::MemTable& r = f->Table1;
        // The old price is worked out again because only the value and the amount were copied into
        // Table1.
        const double amount = r.FieldByName("Amount").AsFloat(),
                     value = r.FieldByName("Value").AsFloat(),
                     nova = r.FieldByName("Nova").AsFloat(), price = PriceOf(value, amount);
        f->Cells[0]->SetCaption(r.FieldByName("NoMat").AsString());
        f->Cells[1]->SetCaption(r.FieldByName("MatName").AsString());
        f->Cells[2]->SetCaption(core::FormatFloat(s.QuantityMask, amount));
        f->Cells[3]->SetCaption(core::FormatFloat(s.PriceMask, price));
        f->Cells[4]->SetCaption(core::FormatFloat(s.AmountMask, value));
        f->Cells[5]->SetCaption(core::FormatFloat(s.PriceMask, nova));
        f->Cells[6]->SetCaption(core::FormatFloat(s.PriceMask, nova - price));
    };
    reporting::ShowPreviewModal(f->QuickRep1, "Преоценка на стоки в магазин");
}

void TfmMAG_Preoc::BitBtn1Click() {
    // Razlika is read from the stored rows below, so an edit in progress must be posted before the
    // loop.
    if (Temp.State() != data::DataSetState::Browse)
        Temp.Post();
    data::MemTable prices;
    prices.AddFieldDef("NoMat", data::FieldType::String, 30);
    prices.AddFieldDef("Nova", data::FieldType::Float);
    prices.CreateDataSet();
    bool askAgain = true;
    for (Temp.First(); !Temp.Eof(); Temp.Next()) {
        const std::string no = Field(Temp, "NoMat");
        // Razlika is 0 both for a row without a new price and for one whose new price equals the
        // old, so the question comes for either. The old price is unrounded: 10 for 3 pieces is
        // 3.333..., so a typed 3.33 still counts as a change.
        if (askAgain && Temp.FieldByName("Razlika").AsFloat() == 0) {
            const Unpriced answer = AskUnpriced(no);
            // Nothing has been sent yet; the window stays open with the cursor on the row in
            // question, ready for its price.
            if (answer == Unpriced::Stop)
                return;
            // After "All" the remaining rows are skipped without a question, but this still does
            // not put them into prices.
            askAgain = answer == Unpriced::GoOn;
        }
        if (Temp.FieldByName("Razlika").AsFloat() != 0)
            prices.AppendRecord({data::Value(no), Temp.FieldByName("Nova").AsValue()});
    }
    Temp.First();
    const auto day = core::DecodeDate(Date);
    // Asked before anything is sent. A refusal closes the window as cancelled, and the typed
    // prices go with it.
    if (!documents::AskMonthPostingReplacement(day.year, day.month, kShopRevaluationKind)) {
        SetModalResult(ui::mrCancel);
        return;
    }
    const int steps = Temp.RecordCount() + 3;
    ui::ShowProgress("Генериране на статиите", steps);
    std::string msg;
    bool written = false;
    // An exception only fills msg and leaves written false, so the progress window is closed on
    // both paths and a failure is reported in one place.
    try {
        const data::Bytes bytes = data::SaveDataSetToBytes(prices);
        ui::StepProgress(steps, 1);
        // The decimals come from this session's price mask and travel with the rows. The byte
        // count is passed along with the data, so it must be that of the same buffer.
        written = common::ConnectedServer().GenerateShopRevaluation(
            Date, Shop, Mol, bytes, static_cast<std::int64_t>(bytes.size()), PriceDecimals(), msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    ui::CloseProgress();
    // The window is not closed after a failure, so the prices stay in the grid and the generation
    // can be started again.
    if (!written) {
        SayPreoc(msg.empty() ? "Възникна грешка при  обработване на данните!" : msg);
        return;
    }
    SayPreoc("Генерирането на статиите завърши!");
    SetModalResult(ui::mrOk);
}

namespace {

// The revaluation's date in the session's working period; false when it was not given.
bool AskRevaluationDate(core::DateTime& date) {
    const auto& s = common::CurrentSession();
    for (;;) {
        std::string text;
        if (!reporting::AskDateText(text))
            return false;
        // Text that is not a date brings the question back without a message; only cancelling the
        // question leaves the loop.
        const auto d = core::TryStrToDate(core::Trim(text));
        if (!d)
            continue;
        // The first and the last day of the working period are both allowed.
        if (*d < s.WorkPeriodStart || *d > s.WorkPeriodEnd) {
            ui::ShowPlainMessage("Неразрешен счетоводен период");
            continue;
        }
        date = *d;
        return true;
    }
}

} // namespace

void StartShopRevaluation(const std::string& Caption) {
    core::DateTime date{};
    if (!AskRevaluationDate(date))
        return;
    const auto accounts = ReadShopAccountsOfFirm();
    if (!accounts) {
        ui::ShowPlainMessage(kShopAccountsMissing);
        return;
    }
    const int kind = accounts->MagSmetkaVID;
    if (kind == 4) {
        ui::ShowPlainMessage(kShopStockByMolRefused);
        return;
    }
    std::string shop, mol;
    // Kind 1 asks for the shop only, kind 2 for the MOL only, and the other kinds that get this
    // far for both. The one not asked for stays empty and is passed on like that. Any result other
    // than kStepOk ends the whole feature.
    if (kind != 2 && AskShopHolderStep(false, true, shop) != reporting::kStepOk)
        return;
    if (kind != 1 && AskShopHolderStep(true, true, mol) != reporting::kStepOk)
        return;
    const auto day = core::DecodeDate(date);
    // The stock is requested by year and month only; the day matters for the label and for the
    // date sent to the server.
    const auto rows = FetchShopStock("НАМИРАНЕ НА НАЛИЧНОСТТА НА Стоки в магазина",
                                     HolderStockRequest(kind, day.year, day.month, shop, mol, 1));
    if (!rows)
        return;
    auto f = ui::MakeForm<TfmMAG_Preoc>();
    f->SetCaption(Caption);
    f->Date = date;
    f->Shop = shop;
    f->Mol = mol;
    f->DateL.SetCaption(core::DateToStr(date));
    f->SetStock(*rows);
    f->ShowModal();
}

} // namespace shop
