// The sales-price check: the invoices' heads and rows read in one bound select over both
// document arrays, each goods line priced by the server's GetPrice_Stoka.
#include "reports/trade/prices/SalesPriceCheck.h"

#include <cmath>
#include <exception>
#include <map>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TValProgress.h"
#include "reporting/StepDialog.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/TServerMethods1Client.h"

namespace trade {

namespace price_check {

constexpr std::size_t kMaxCheckCode = 30;

std::string InvoiceRowsSelect(ledger::DocumentArray rowsArray, const char* tag) {
    std::string heads;
    for (const auto a : {ledger::DocumentArray::Daily, ledger::DocumentArray::Archive}) {
        if (!heads.empty())
            heads += " UNION ALL ";
        heads += "SELECT Godina, Mesec, NED, SAR1, SAR2, SPOT, DataSch, DataW, TimeW FROM " +
                 ledger::ArrayTable(a, "SYS_VD") +
                 " WHERE NED IN (788, 789, 799) AND DataSch >= :from AND DataSch <= :to"
                 " AND BelStorno = 0";
    }
    return std::string("SELECT '") + tag +
           "' AS Arr, H.Godina, H.Mesec, H.NED, H.SAR1, H.SAR2, H.SPOT, H.DataSch, H.DataW,"
           " H.TimeW, R.SARN, R.BelR, R.SUD FROM (" +
           heads + ") H JOIN " + ledger::ArrayTable(rowsArray, "SYS_VR") +
           " R ON R.Godina = H.Godina AND R.Mesec = H.Mesec AND R.NED = H.NED"
           " AND R.SAR1 = H.SAR1 AND R.SAR2 = H.SAR2 WHERE R.BelR IN (20, 22)";
}

std::unique_ptr<data::MemTable> EmptyCheckResult() {
    auto t = std::make_unique<data::MemTable>();
    for (const char* f : {"Skld", "Mat_Usl", "An1", "An2", "VidCena"})
        t->AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"FirstEdCena", "FirstEdCenaIzp", "FirstKol", "Koef", "OtsSumPrc"})
        t->AddFieldDef(f, data::FieldType::Float);
    for (const char* f : {"Smetka_Pr", "An1_pr", "An2_pr", "An3_pr", "An4", "An5", "MSmetka"})
        t->AddFieldDef(f, data::FieldType::String, 40);
    for (const char* f : {"CuName", "MatName", "UsrName"})
        t->AddFieldDef(f, data::FieldType::String, 120);
    t->CreateDataSet();
    return t;
}

// Names of codes, each asked once.
class NameCache {
public:
    explicit NameCache(std::string sql) : sql_(std::move(sql)) {}
    const std::string& Name(const std::string& code) {
        auto it = names_.find(code);
        if (it != names_.end())
            return it->second;
        std::string name;
        if (!code.empty())
            common::ServerSqlFields(sql_, {{"c", code}}, "N", name);
        return names_.emplace(code, name).first->second;
    }

private:
    std::string sql_;
    std::map<std::string, std::string> names_;
};

struct InvoiceHead {
    bool Checked = false;
    std::string Date, Number, Currency, PriceList, Customer;
};

} // namespace price_check

std::unique_ptr<data::MemTable>
SalesPriceDifferences(const SalesPriceCheckQuery& q,
                      const std::function<void(int, int)>& progress) {
    namespace pc = price_check;
    const std::string list = core::Trim(q.PriceList), user = core::Trim(q.User);
    if (list.size() > pc::kMaxCheckCode || user.size() > pc::kMaxCheckCode)
        return nullptr;
    std::unique_ptr<data::MemTable> rows;
    // Archive rows before daily ones of the same invoice: an invoice takes the archive's rows
    // when it has any there.
    if (!common::ServerSqlTable(
            pc::InvoiceRowsSelect(ledger::DocumentArray::Archive, "A") + " UNION ALL " +
                pc::InvoiceRowsSelect(ledger::DocumentArray::Daily, "D") +
                " ORDER BY 2, 3, 4, 5, 6, 1, 11",
            {{"from", core::ToIsoDate(q.From)}, {"to", core::ToIsoDate(q.To)}}, 1, rows) ||
        !rows)
        return nullptr;
    auto result = pc::EmptyCheckResult();
    pc::NameCache customers("SELECT Text_Text AS N FROM DBKart.Klienty WHERE Id = :c");
    pc::NameCache materials("SELECT Text_Text AS N FROM DBKart.Mat WHERE Id = :c");
    pc::NameCache users(
        "SELECT SPOTRNm_Text AS N FROM DBPelva.SPOTR WHERE CAST(SPOTR_Id AS TEXT) = :c");
    const std::string mask =
        common::CurrentSession().PriceMask.empty() ? "0.00" : common::CurrentSession().PriceMask;
    std::string key, arr;
    pc::InvoiceHead head;
    int invoices = 0, place = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::string k;
        for (const char* f : {"Godina", "Mesec", "NED", "SAR1", "SAR2"})
            k += rows->FieldByName(f).AsString() + "|";
        if (k != key)
            ++invoices;
        key = k;
    }
    key.clear();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        std::string k;
        for (const char* f : {"Godina", "Mesec", "NED", "SAR1", "SAR2"})
            k += rows->FieldByName(f).AsString() + "|";
        if (k != key) {
            key = k;
            arr = rows->FieldByName("Arr").AsString();
            head = {};
            if (progress)
                progress(++place, invoices);
        } else if (rows->FieldByName("Arr").AsString() != arr) {
            continue;
        }
        const auto belR = rows->FieldByName("BelR").AsLargeInt();
        const auto sarn = rows->FieldByName("SARN").AsLargeInt();
        const std::string sud = rows->FieldByName("SUD").AsString();
        const std::string spot = rows->FieldByName("SPOT").AsString();
        try {
            if (belR == 20) {
                const auto h = sales::invoice_rows::HeaderRow::FromSud(belR, sarn, sud);
                head.Date = core::Trim(h.SchDate());
                head.Number = core::Trim(h.ENDoc());
                head.Currency = core::Trim(h.Valuta());
                head.PriceList = core::Trim(h.PriceList());
                head.Customer = core::Trim(h.CustId());
                head.Checked = !head.PriceList.empty() &&
                               (list.empty() || head.PriceList == list) &&
                               (user.empty() || core::Trim(spot) == user);
                continue;
            }
            if (!head.Checked)
                continue;
            const auto g = sales::invoice_rows::GoodsRow::FromSud(belR, sarn, sud);
            const std::string mat = core::Trim(g.Mat_Usl());
            bool promo = false;
            double discount = 0;
            const double price = common::ConnectedServer().GetPrice_Stoka(
                head.Date, mat, head.PriceList, promo, discount, head.Currency, "", "", "");
            if (price < 0) // no price of the article in the list
                continue;
            const double sold = common::RoundUpByMask(mask, g.EdCena());
            const double koef = common::RoundUpByMask(mask, sold - price);
            if (std::fabs(koef) < 1e-9)
                continue;
            const double qty = g.Kol1();
            result->Append();
            result->FieldByName("Skld").SetAsString(core::Trim(g.Skld()));
            result->FieldByName("Mat_Usl").SetAsString(mat);
            result->FieldByName("An1").SetAsString(head.Customer);
            result->FieldByName("An2").SetAsString(head.Number);
            result->FieldByName("VidCena").SetAsString(head.PriceList);
            result->FieldByName("FirstEdCena").SetAsFloat(price);
            result->FieldByName("FirstEdCenaIzp").SetAsFloat(sold);
            result->FieldByName("FirstKol").SetAsFloat(qty);
            result->FieldByName("Koef").SetAsFloat(koef);
            result->FieldByName("OtsSumPrc").SetAsFloat(qty * koef);
            result->FieldByName("Smetka_Pr").SetAsString(spot);
            result->FieldByName("An1_pr").SetAsString(rows->FieldByName("DataSch").AsString());
            result->FieldByName("An2_pr").SetAsString(rows->FieldByName("DataW").AsString());
            result->FieldByName("An3_pr").SetAsString(rows->FieldByName("TimeW").AsString());
            result->FieldByName("An4").SetAsString(rows->FieldByName("SAR1").AsString());
            result->FieldByName("An5").SetAsString(rows->FieldByName("SAR2").AsString());
            result->FieldByName("MSmetka").SetAsString(rows->FieldByName("NED").AsString());
            result->FieldByName("CuName").SetAsString(customers.Name(head.Customer));
            result->FieldByName("MatName").SetAsString(materials.Name(mat));
            result->FieldByName("UsrName").SetAsString(users.Name(spot));
            result->Post();
        } catch (const ui::ScriptError&) {
            throw;
        } catch (const std::exception&) {
            // A row that cannot be read, or a price the server refused, is not checked.
            if (belR == 20)
                head.Checked = false;
        }
    }
    result->First();
    return result;
}

TCheckSellPrices_frm::TCheckSellPrices_frm(ui::Component* owner)
    : ui::Form(owner, "TCheckSellPrices_frm") {
    SetCaption("Проверка на продажбите по ценова листа");
    SetKeyPreview(true);
    GroupBox1.SetCaption(" За периода ");
    for (ui::MaskEdit* d : {&FromDate, &ToDate}) {
        d->SetEditMask("!99/99/0000;1;_");
        d->SetMaxLength(10);
        d->OnKeyPress = [](ui::Component& s, char32_t& k) {
            reporting::PlusToday(static_cast<ui::Control&>(s), k);
        };
        d->OnDblClick = [](ui::Component& s) { common::PickDate(static_cast<ui::MaskEdit&>(s)); };
    }
    ui::RowLayout period(GroupBox1, 20);
    period.Place(Label1, "От", FromDate, 11, 0);
    period.Place(Label2, "До", ToDate, 11, 0, 1);
    period.SizeToFit(GroupBox1);
    GroupBox2.SetCaption("Филтър по номер ценова листа  ");
    ui::RowLayout prices(GroupBox2, 20);
    prices.PlaceFree({{&PrcFilt, 8}, {&PrcCap, 24}}, 0);
    prices.SizeToFit(GroupBox2);
    GroupBox3.SetCaption(" Филтър по номер потребител  ");
    ui::RowLayout users(GroupBox3, 20);
    users.PlaceFree({{&UsrFilt, 8}, {&UsrCap, 12}}, 0);
    users.SizeToFit(GroupBox3);
    BitBtn1.SetCaption("Справка");
    ui::Font bold = BitBtn1.GetFont();
    bold.Bold = true;
    BitBtn1.SetFont(bold);
    ui::RowLayout top(Panel1);
    const int rows = top.RowsFor(GroupBox1.Height());
    top.PlaceFree({{&GroupBox1, ui::RowLayout::kOwnSize}}, 0, 0, rows);
    top.PlaceFree({{&GroupBox2, ui::RowLayout::kOwnSize}}, 0, 1, rows);
    top.PlaceFree({{&GroupBox3, ui::RowLayout::kOwnSize}}, 0, 2, rows);
    top.PlaceFree({{&BitBtn1, 12}}, 0, 3);
    Panel1.SetHeight(top.Height());
    Panel1.SetAlign(ui::Align::Top);

    RSTB.Name = "RSTB";
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetAlign(ui::Align::Client);
    std::vector<ui::DBGridColumn> columns;
    const auto column = [&columns](const char* field, const char* title, int width,
                                   bool number = false) {
        ui::DBGridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.TitleAlignment = ui::TextAlignment::Center;
        if (number) {
            c.Alignment = ui::TextAlignment::Right;
            c.DisplayFormat = "#,##0.00";
        }
        columns.push_back(std::move(c));
    };
    column("An2", "Фактура №", 80);
    column("An1_pr", "Дата", 80);
    column("An1", "Клиент", 60);
    column("CuName", "Наименование", 160);
    column("Skld", "Склад", 50);
    column("Mat_Usl", "Артикул", 80);
    column("MatName", "Наименование", 160);
    column("VidCena", "Ценова листа", 60);
    column("FirstEdCena", "Цена по листа", 80, true);
    column("FirstEdCenaIzp", "Продажна цена", 80, true);
    column("FirstKol", "Количество", 80, true);
    column("Koef", "Разлика", 70, true);
    column("OtsSumPrc", "Ефект", 80, true);
    column("Smetka_Pr", "Потребител", 60);
    column("UsrName", "Име", 120);
    DBGrid1.SetColumns(std::move(columns));
    SetBounds(0, 0, std::max(top.Width(), 900), top.Height() + 360);

    OnKeyPress = [](ui::Component& s, char32_t& k) { common::EnterAsTab(s, k); };
    OnClose = [](ui::Component&, ui::CloseAction& a) { a = ui::CloseAction::Free; };
    PrcFilt.OnExit = [this](ui::Component&) { PrcFiltExit(); };
    PrcFilt.OnDblClick = [this](ui::Component&) { PrcFiltDblClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

void TCheckSellPrices_frm::PrcFiltExit() {
    std::string name;
    const std::string code = core::Trim(PrcFilt.Text());
    if (!code.empty() && code.size() <= price_check::kMaxCheckCode)
        common::ServerSqlFields("SELECT Text_Text FROM DBKart.Prices WHERE Id = :c", {{"c", code}},
                                "Text_Text", name);
    PrcCap.SetCaption(name);
}

void TCheckSellPrices_frm::PrcFiltDblClick() {
    std::string result;
    common::ShowHelpList(PrcFilt.Text(), "DBkart", "Prices", "id",
                         "Text" + common::CurrentSession().LanguageSuffix, "", "", "", 793, 701, 4,
                         "793. Вид цена", "", 320, result);
    if (!result.empty())
        PrcFilt.SetText(result);
    PrcFiltExit();
}

bool TCheckSellPrices_frm::ReadDate(ui::MaskEdit& field, core::DateTime& out) {
    const auto d = reporting::FieldDate(field.Text());
    if (!d) {
        ui::ShowPlainMessage("'" + core::Trim(field.Text()) + "' не е валидна дата");
        field.SetFocus();
        field.SelectAll();
        return false;
    }
    out = *d;
    return true;
}

void TCheckSellPrices_frm::BitBtn1Click() {
    SalesPriceCheckQuery q;
    if (!ReadDate(FromDate, q.From) || !ReadDate(ToDate, q.To))
        return;
    q.PriceList = core::Trim(PrcFilt.Text());
    q.User = core::Trim(UsrFilt.Text());
    if (!q.PriceList.empty()) {
        PrcFiltExit();
        if (PrcCap.Caption().empty()) {
            std::string id;
            if (q.PriceList.size() > price_check::kMaxCheckCode ||
                !common::ServerSqlFields("SELECT Id FROM DBKart.Prices WHERE Id = :c",
                                         {{"c", q.PriceList}}, "Id", id) ||
                id.empty()) {
                ui::ShowMessageDialog("Няма такава ценова листа!", ui::mtWarning, "PELVA '98",
                                      {ui::mbOK});
                PrcFilt.SetFocus();
                return;
            }
        }
    }
    ui::ShowValProgress("Обработване на данните", 1, 0, false);
    std::unique_ptr<data::MemTable> result;
    try {
        result = SalesPriceDifferences(q, [](int place, int count) {
            ui::ShowValProgress("Обработване на данните", std::max(count - 1, 1), place, false);
        });
    } catch (const ui::ScriptError&) {
        ui::CloseValProgress();
        throw;
    } catch (const std::exception& e) {
        ui::CloseValProgress();
        ui::ShowPlainMessage(e.what());
        return;
    }
    ui::CloseValProgress();
    DBGrid1.SetDataSet(nullptr);
    RSTB.Close();
    if (result) {
        RSTB.CopyStructure(*result);
        RSTB.CreateDataSet();
        for (result->First(); !result->Eof(); result->Next()) {
            RSTB.Append();
            for (int i = 0; i < result->FieldCount(); ++i)
                RSTB.Fields(i).SetValue(result->Fields(i).AsValue());
            RSTB.Post();
        }
        RSTB.First();
    }
    DBGrid1.SetDataSet(&RSTB);
}

void ShowSalesPriceCheck() {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    auto& f = ui::CreateForm<TCheckSellPrices_frm>(owner);
    if (main != nullptr)
        f.SetFormStyle(ui::FormStyle::MDIChild);
    f.Show();
}

} // namespace trade
