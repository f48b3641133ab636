// The purchase protocol's line import: the articles and units read once, each file row checked
// and computed whole before it is appended, so a row that fails never reaches the protocol.
#include "exchange/gridimport/TImportVOPPrt_Frm.h"

#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace exchange {

namespace {

constexpr const char* kProtocolImportCaption = "Импортиране от файл";
constexpr int kReceivedProtocolLine = 97132;

enum class Col {
    Warehouse,
    Code,
    Quantity,
    Value,
    Vat,
    Total,
    SendCountry,
    OriginCountry,
    StatProcedure,
    StatValue,
    Debit,
    UnitPrice,
    Batch,
};

struct CatalogueArticle {
    std::string Name, Mr1, Mr2, Smetka, Smetka304;
    double VatRate = 0;
};

// What one file row becomes in the protocol's lines.
struct ProtocolLine {
    std::string Warehouse, Code, Account, Mr1Text, SendCountry, OriginCountry, StatProcedure;
    const CatalogueArticle* Mat = nullptr;
    double Quantity = 0, Value = 0, Vat = 0, Total = 0, UnitPrice = 0, StatValue = 0;
};

std::string MaskOr(const std::string& mask, const char* fallback) {
    return mask.empty() ? fallback : mask;
}

// A number cell: empty is 0, "." or "," the decimal point; none when it is no number.
std::optional<double> ProtocolNumberCell(const std::string& text) {
    if (text.empty())
        return 0.0;
    const double v = core::ParseAmount(text);
    if (v == core::kNotANumber || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The amount as the amount mask shows it.
double ShownAmount(const std::string& mask, double v) {
    const double r = core::ParseAmount(core::FormatFloat(mask, v));
    return r == core::kNotANumber ? v : r;
}

std::string FieldTrimmed(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f ? core::Trim(f->AsString()) : std::string();
}

// The articles without "." in their code and the short names of the units; false when the
// server did not give them.
bool LoadProtocolCatalogue(std::map<std::string, CatalogueArticle>& articles,
                           std::map<std::string, std::string>& units) {
    std::unique_ptr<data::MemTable> mat, mrka;
    if (!common::ServerSqlTable("SELECT Id, Text_Text, FirstMr, SecondMr, PrDDS, Smetka, "
                                "Smetka304 FROM DBKart.Mat WHERE NOT (Id LIKE '%.%')",
                                {}, 1, mat) ||
        !mat || !common::ServerSqlTable("SELECT Id, TextS_Text FROM DBKart.Mrka", {}, 1, mrka) ||
        !mrka)
        return false;
    for (mat->First(); !mat->Eof(); mat->Next()) {
        CatalogueArticle a;
        a.Name = FieldTrimmed(*mat, "Text_Text");
        a.Mr1 = FieldTrimmed(*mat, "FirstMr");
        a.Mr2 = FieldTrimmed(*mat, "SecondMr");
        a.Smetka = FieldTrimmed(*mat, "Smetka");
        a.Smetka304 = FieldTrimmed(*mat, "Smetka304");
        const data::Field* vat = mat->FindField("PrDDS");
        a.VatRate = vat && !vat->IsNull() ? vat->AsFloat() : 0;
        articles[FieldTrimmed(*mat, "Id")] = std::move(a);
    }
    for (mrka->First(); !mrka->Eof(); mrka->Next())
        units[FieldTrimmed(*mrka, "Id")] = FieldTrimmed(*mrka, "TextS_Text");
    return true;
}

// The price of the article in the price list, 0 when it has none.
double PriceListPrice(const std::string& code, const std::string& list) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT Price FROM DBKart.PricesMat WHERE IdMat = :code AND Id = "
                                ":list",
                                {{"code", data::Value(code)}, {"list", data::Value(list)}}, 1,
                                rows) ||
        !rows || rows->IsEmpty())
        return 0;
    const data::Field* f = rows->FindField("Price");
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// The amounts of the line; false when they cannot be computed (no quantity to divide by).
bool ComputeLineAmounts(ProtocolLine& l) {
    const auto& s = common::CurrentSession();
    const std::string amounts = MaskOr(s.AmountMask, "0.00");
    const std::string prices = MaskOr(s.PriceMask, "0.00");
    if (l.UnitPrice == 0 || l.Value != 0) {
        if (l.Quantity == 0)
            return false;
        l.UnitPrice = common::RoundUpByMask(prices, l.Value / l.Quantity);
        return std::isfinite(l.UnitPrice);
    }
    const double price = l.UnitPrice;
    l.UnitPrice = common::RoundUpByMask(prices, price);
    l.Value = ShownAmount(amounts, l.Quantity * price);
    l.Vat = ShownAmount(amounts, l.Quantity * price * l.Mat->VatRate / 100);
    l.Total = ShownAmount(amounts, l.Value + l.Vat);
    return true;
}

// The new row of the lines filled and posted; on any failure it is cancelled.
bool AppendProtocolLine(data::DataSet& t, const ProtocolLine& l, bool goods, double rate) {
    const std::string amounts = MaskOr(common::CurrentSession().AmountMask, "0.00");
    const auto set = [&t](const char* name, const std::string& v) {
        if (data::Field* f = t.FindField(name))
            f->SetAsString(v);
    };
    const auto setNumber = [&t](const char* name, double v) {
        if (data::Field* f = t.FindField(name))
            f->SetAsFloat(v);
    };
    t.Append();
    try {
        set("Skld", l.Warehouse);
        set("Mat_Usl", l.Code);
        set("Text", l.Mat->Name);
        set("mrka1", l.Mat->Mr1);
        set("mrka2", l.Mat->Mr2);
        setNumber("DDSPrc", l.Mat->VatRate);
        set("Smetka", l.Account);
        set("An1", l.Warehouse);
        set("An2", l.Code);
        set("An3", "0");
        set("An4", "0");
        set("An5", "0");
        set("MSmetka", "");
        set("mrka1T", l.Mr1Text);
        setNumber("Kol1", l.Quantity);
        setNumber("Kol2", 0);
        setNumber("edcena", l.UnitPrice);
        setNumber("Suma", l.Value);
        setNumber("DDS", l.Vat);
        setNumber("SumaDDS", l.Total);
        setNumber("CenaSch", common::RoundUpByMask(amounts, l.Value * rate));
        set("Sign", std::to_string(kReceivedProtocolLine));
        set("Wath", goods ? "205" : "200");
        setNumber("DanOsnova", l.Value);
        set("IntraSndCntr", l.SendCountry);
        set("IntraMdCntr", l.OriginCountry);
        set("IntraStatPrc", l.StatProcedure);
        setNumber("IntraStojn", l.StatValue);
        t.Post();
        return true;
    } catch (const std::exception&) {
        t.Cancel();
        return false;
    }
}

} // namespace

std::vector<std::string> ProtocolLineMeanings() {
    return {"№ на склад",
            "Код на стоката(изделие,материл)",
            "Количество",
            "Стойност",
            "ДДС",
            "Обща сума",
            "Страна на изпращане",
            "Страна на произход",
            "Стат. процедура",
            "Стат. стойност",
            "Сметка Дебит (30-ста група)",
            "Ед.Цена (Без ДДС)",
            "Партида №"};
}

TImportVOPPrt_Frm::TImportVOPPrt_Frm(ui::Component* owner)
    : TImportPrice_Frm(owner, "ImportVOPPrt_Frm", kProtocolImportCaption, ProtocolLineMeanings()) {
    RowType.SetStyle(ui::ComboStyle::DropDownList);
    RowType.Items().Add("Материали");
    RowType.Items().Add("Стоки");
    RowType.SetItemIndex(0);
    SkipNull.SetCaption("Без нулеви кол-ва и стойности ");
    SkipNull.SetChecked(true);
    PlaceControls(2, [this](ui::RowLayout& rows, int row) {
        rows.Place(PLSTLb, "Ценова листа", PLST, 6, row, 0);
        rows.Place(RowTypeLb, "Импорт като", RowType, 14, row, 1);
        rows.PlaceFree({{&SkipNull, 0}}, row + 1, 0);
    });
}

void TImportVOPPrt_Frm::ImportClick() {
    if (!T || !CheckStartRow())
        return;
    std::map<std::string, CatalogueArticle> articles;
    std::map<std::string, std::string> units;
    if (!LoadProtocolCatalogue(articles, units)) {
        ui::ShowMessageDialog("Картотеката на материалите не може да бъде прочетена от сървъра!",
                              ui::mtError, "", {ui::mbOK});
        return;
    }
    const std::vector<int> column = Grid().MeaningColumns();
    const auto cell = [this, &column](Col m, int row, const char* fallback) {
        const std::string v = column[static_cast<std::size_t>(m)] > 0
                                  ? core::Trim(GRD.Cells(column[static_cast<std::size_t>(m)], row))
                                  : std::string();
        return v.empty() ? std::string(fallback) : v;
    };
    const bool goods = RowType.ItemIndex() == 1;
    const std::string list = core::Trim(PLST.Text());
    const std::string quantities = MaskOr(common::CurrentSession().QuantityMask, "0.00");
    int problems = 0, imported = 0;
    for (int r = SR; r < GRD.RowCount(); ++r) {
        if (r % 5 == 0)
            common::CurrentSession().LastActivity = core::Now();
        ProtocolLine l;
        l.Warehouse = cell(Col::Warehouse, r, "0");
        l.Code = cell(Col::Code, r, "0");
        const auto qty = ProtocolNumberCell(cell(Col::Quantity, r, ""));
        const auto value = ProtocolNumberCell(cell(Col::Value, r, ""));
        const auto vat = ProtocolNumberCell(cell(Col::Vat, r, ""));
        const auto total = ProtocolNumberCell(cell(Col::Total, r, ""));
        const auto stat = ProtocolNumberCell(cell(Col::StatValue, r, ""));
        const auto price = ProtocolNumberCell(cell(Col::UnitPrice, r, ""));
        if (!qty || !value || !vat || !total || !stat || !price) {
            ++problems;
            continue;
        }
        l.Quantity = *qty;
        l.Value = *value;
        l.Vat = *vat;
        l.Total = *total;
        l.StatValue = *stat;
        l.UnitPrice = *price;
        // A row left out is not counted: the closing message counts only the rows written.
        if (SkipNull.Checked() && common::RoundUpByMask(quantities, l.Quantity) == 0)
            continue;
        const auto mat = articles.find(l.Code);
        if (mat == articles.end()) {
            ui::ShowMessageDialog("Внимание!Внимание!Внимание!\r\n" + l.Code +
                                      " не е открит в картотеката," + "\r\n" +
                                      "което ще предизвика неправилно осчетоводявне на документа!",
                                  ui::mtWarning, "", {ui::mbOK});
            continue;
        }
        l.Mat = &mat->second;
        const std::string debit = cell(Col::Debit, r, "");
        l.Account = !debit.empty() ? debit : goods ? l.Mat->Smetka304 : l.Mat->Smetka;
        const auto unit = units.find(l.Mat->Mr1);
        l.Mr1Text = unit != units.end() ? unit->second : std::string();
        l.SendCountry = cell(Col::SendCountry, r, "0");
        l.OriginCountry = cell(Col::OriginCountry, r, "0");
        l.StatProcedure = cell(Col::StatProcedure, r, "0");
        if (l.UnitPrice == 0 && l.Value == 0 && !list.empty())
            l.UnitPrice = PriceListPrice(l.Code, list);
        if (!ComputeLineAmounts(l) || !AppendProtocolLine(*T, l, goods, ValKurs)) {
            ++problems;
            continue;
        }
        ++imported;
    }
    ui::ShowPlainMessage(
        "Импорирането завърши\r\nПроблеми с типовете данни: " + std::to_string(problems) + "\r\n" +
        "Импортирани записи: " + std::to_string(imported));
}

void ShowProtocolLineImport(data::DataSet& lines, double rate) {
    auto f = ui::MakeForm<TImportVOPPrt_Frm>();
    f->T = &lines;
    f->ValKurs = rate;
    f->ShowModal();
}

} // namespace exchange
