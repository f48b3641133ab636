// The column-assignment window of the document-row import and the procedure that opens it.
#include "exchange/TDocImport_Frm.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <vector>

#include "catalogs/KartImport.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "common/SpreadsheetReader.h"
#include "documents/GoodsLineHost.h"
#include "documents/TAFOtsStoki.h"
#include "exchange/gridimport/ImportedGoodsLines.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

constexpr const char* kImportCaption = "PELVA '98";
constexpr const char* kFileFilter =
    "Excel (*.xls;*.xlsx)|*.xls;*.xlsx|Coma Separated (*.csv)|*.csv|Всички файлове (*.*)|*.*";
constexpr const char* kNotImported = kColumnRoles[0];
constexpr const char* kWarehouse = kColumnRoles[1];
constexpr const char* kCode = kColumnRoles[2];
constexpr const char* kQuantity = kColumnRoles[3];
constexpr const char* kPrice = kColumnRoles[4];
constexpr const char* kSecondQuantity = kColumnRoles[5];

void Focus(ui::Control& c) {
    if (c.CanFocus())
        c.SetFocus();
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kImportCaption, {ui::mbOK});
}

// The first part of a catalogue lookup's answer (the rest is the key).
std::string FirstValue(const std::string& res) {
    return res.substr(0, res.find('\0'));
}

// A number of a cell; false for an empty cell or one that is no number.
bool CellNumber(const std::string& text, double& value) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return false;
    value = core::ParseAmountDef(t, std::numeric_limits<double>::quiet_NaN());
    return std::isfinite(value);
}

// Passes the document's discount and credit rows through, and notes a stop of the import.
class ImportLineHost : public documents::GoodsLineHost {
public:
    ImportLineHost(documents::GoodsLineHost* document, bool& stopped)
        : document_(document), stopped_(stopped) {}
    void GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const override {
        if (document_)
            document_->GoodsLineDiscount(on, value, byGoodsGroups);
    }
    data::DataSet* GoodsLineCreditRows() override {
        return document_ ? document_->GoodsLineCreditRows() : nullptr;
    }
    int GoodsLineExciseKind() const override {
        return document_ ? document_->GoodsLineExciseKind() : 0;
    }
    void SetGoodsLineStop(bool stop) override {
        stopped_ = stop;
        if (document_)
            document_->SetGoodsLineStop(stop);
    }
    void SetGoodsLineDiscountFlag(bool on) override {
        if (document_)
            document_->SetGoodsLineDiscountFlag(on);
    }
    void SubtractGoodsLineTotals(core::Currency sum, core::Currency vat,
                                 core::Currency total) override {
        if (document_)
            document_->SubtractGoodsLineTotals(sum, vat, total);
    }
    void EditCurrentGoodsLine() override {
        if (document_)
            document_->EditCurrentGoodsLine();
    }

private:
    documents::GoodsLineHost* document_;
    bool& stopped_;
};

} // namespace

void TDocImport_Frm::PlaceControls() {
    ui::RowLayout head(SklPan, 4);
    head.Place(SklLb, "Склад", {{&Skld, 8}, {&SklCap, 32}}, 0);
    head.Place(StRowLb, "Импорт от ", {{&StRow, 5}, {&StRowLb2, 0}}, 0, 1);
    head.PlaceFree({{&Stoki, 0}, {&Materiali, 0}, {&GProd, 0}}, 1);
    head.PlaceFree({{&ColMark, 0}, {&ColRole, 30}}, 2);
    head.SizeToFit(SklPan);
    ui::RowLayout rows(*this, 0);
    const int top = rows.RowsFor(SklPan.Height());
    rows.PlaceFree({{&SklPan, ui::RowLayout::kOwnSize}}, 0, 0, top);
    rows.PlaceFree({{&TextGRID, 100}}, top, 0, 16);
    rows.Place(PriceLb, "Ценова листа", {{&EdPrice, 8}, {&PrcCap, 32}}, top + 16);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, top + 17);
    rows.SizeToFit(*this);
}

TDocImport_Frm::TDocImport_Frm(ui::Component* owner)
    : ui::Form(owner, "DocImport_Frm"),
      grid_(TextGRID, ColMark, ColRole, {std::begin(kColumnRoles), std::end(kColumnRoles)},
            kNotImported) {
    SetCaption("Импорт на документ ");
    StRow.SetText("2");
    StRowLb2.SetCaption("ред");
    Stoki.SetCaption("Стоки");
    Stoki.SetChecked(true);
    Materiali.SetCaption("Материали");
    GProd.SetCaption("Готова продукция");
    ColMark.SetCaption("Импортира се");
    PrcCap.SetCaption("");
    SklCap.SetCaption("");
    BitBtn1.SetCaption("Отказ / Изход");
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(ui::mrCancel);
    BitBtn2.SetCaption("Импортиране");
    PlaceControls();

    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    grid_.KeepWidths(Name());
    OnClose = [this](ui::Component&, ui::CloseAction&) { grid_.SaveWidths(); };
    Skld.OnExit = [this](ui::Component&) { SkldExit(); };
    Skld.OnDblClick = [this](ui::Component&) { SkldDblClick(); };
    EdPrice.OnExit = [this](ui::Component&) { EdPriceExit(); };
    EdPrice.OnDblClick = [this](ui::Component&) { EdPriceDblClick(); };
    StRow.OnExit = [this](ui::Component&) { StRowExit(); };
    StRow.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'\r')
            StRowExit();
    };
    for (ui::Edit* e : {&Skld, &EdPrice})
        e->OnKeyUp = [e](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                e->DblClick();
            }
        };
    TextGRID.OnClick = [this](ui::Component&) { TextGRIDClick(); };
    ColMark.OnClick = [this](ui::Component&) { ColMarkClick(); };
    ColRole.OnChange = [this](ui::Component&) { ColRoleChange(); };
    OnShow = [this](ui::Component&) { FormShow(); };
}

void TDocImport_Frm::LoadRows(const std::vector<std::vector<std::string>>& rows) {
    grid_.Load(rows, false);
}

void TDocImport_Frm::SetColumn(int c, bool marked, const std::string& role) {
    grid_.SetColumn(c, marked, role);
}

void TDocImport_Frm::FormShow() {
    Focus(StRow);
}

void TDocImport_Frm::TextGRIDClick() {
    grid_.ShowCurrent();
}

void TDocImport_Frm::ColMarkClick() {
    grid_.MarkChanged();
}

void TDocImport_Frm::ColRoleChange() {
    grid_.MeaningChanged();
}

void TDocImport_Frm::SkldExit() {
    std::string name;
    const std::string code = core::Trim(Skld.Text());
    if (!code.empty() && common::KartNoToName("FBDATA", "Skld", "Text_Text", code, name, true))
        SklCap.SetCaption(FirstValue(name));
    else
        SklCap.SetCaption("");
}

void TDocImport_Frm::SkldDblClick() {
    std::string result;
    common::ShowHelpList(Skld.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", "", 4, 701, 756,
                         "756. Картотека - Складове", "", 320, result);
    if (!result.empty())
        Skld.SetText(result);
    SkldExit();
}

void TDocImport_Frm::EdPriceExit() {
    const std::string code = core::Trim(EdPrice.Text());
    if (code.empty()) {
        PrcCap.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Prices", "Text_Text", code, name, true)) {
        ui::ShowMessageDialog("Липсва такъв вид цена!", ui::mtInformation, "", {ui::mbOK});
        EdPrice.SetText("");
        PrcCap.SetCaption("");
        Focus(EdPrice);
        return;
    }
    PrcCap.SetCaption(FirstValue(name));
}

void TDocImport_Frm::EdPriceDblClick() {
    std::string result;
    common::ShowHelpList(EdPrice.Text(), "FBDATA", "Prices", "id", "Text_Text", "", "", "", 4, 701,
                         793, "793. Вид цена", "", 320, result);
    if (!result.empty())
        EdPrice.SetText(result);
    EdPriceExit();
}

void TDocImport_Frm::StRowExit() {
    const double n = core::ParseAmountDef(core::Trim(StRow.Text()), 0);
    if (n > TextGRID.RowCount()) {
        ui::ShowMessageDialog("Броят на редовете е " + std::to_string(TextGRID.RowCount()),
                              ui::mtInformation, "", {ui::mbOK});
        StRow.SetText("1");
    }
}

void TDocImport_Frm::BitBtn2Click() {
    // The first marked column of each role.
    const std::vector<int> column = grid_.MeaningColumns();
    const int warehouseCol = column[1], codeCol = column[2], quantityCol = column[3],
              priceCol = column[4], secondCol = column[5];
    if (warehouseCol < 0 && core::Trim(Skld.Text()).empty()) {
        Warn(std::string("Липсва колона ") + "\"" + kWarehouse + "\"" + "! \r\nПосочете склад");
        SklPan.SetVisible(true);
        Focus(Skld);
        return;
    }
    if (codeCol < 0) {
        Warn(std::string("Липсва колона ") + "\"" + kCode + "\"" + "!");
        return;
    }
    // The first file row is grid row 2; a smaller number starts there.
    const int start =
        std::max(kControlRows, static_cast<int>(core::ParseAmountDef(core::Trim(StRow.Text()), 0)));
    if (start >= TextGRID.RowCount()) {
        Warn("Невалиден стартов ред!!!");
        return;
    }
    if (quantityCol < 0 && secondCol < 0) {
        Warn("Не сте посочили колона за кол-вото?");
        return;
    }
    if (!TempCDS)
        return;
    const std::string typedList = core::Trim(EdPrice.Text());
    const std::string priceList = typedList.empty() ? PriceList : typedList;
    const int kind = Materiali.Checked() ? 200 : GProd.Checked() ? 210 : 205;
    ImportLineHost host(Owner, SACancel);
    SACancel = false;
    std::string warehouse;
    int problems = 0, imported = 0;
    for (int row = start; row < TextGRID.RowCount() && !SACancel; ++row) {
        const auto cell = [&](int c) { return core::Trim(TextGRID.Cells(c, row)); };
        if (warehouseCol >= 0 && !cell(warehouseCol).empty())
            warehouse = cell(warehouseCol);
        else if (!core::Trim(Skld.Text()).empty())
            warehouse = core::Trim(Skld.Text());
        const std::string code = cell(codeCol);
        std::string res;
        if (code.empty() || !common::KartNoToName("FBDATA", "Mat", "Koef", code, res, true)) {
            ++problems;
            continue;
        }
        double quantity = 0;
        if (!CellNumber(cell(quantityCol >= 0 ? quantityCol : secondCol), quantity) ||
            quantity == 0) {
            ++problems;
            continue;
        }
        if (quantityCol < 0) {
            // The second unit's quantity in the first unit; no coefficient, no line.
            const double koef = core::ParseAmountDef(core::Trim(FirstValue(res)), 0);
            if (!std::isfinite(koef) || koef == 0) {
                ++problems;
                continue;
            }
            quantity /= koef;
        }
        double price = -1;
        if (priceCol >= 0 && (!CellNumber(cell(priceCol), price) || price < 0)) {
            ++problems;
            continue;
        }
        documents::GoodsLineRequest req = ImportedGoodsLine(code, quantity, TempCDS, SchDt);
        req.PriceList = priceCol >= 0 ? PriceList : priceList;
        req.Currency = TopVal;
        req.Vat = FDDS;
        req.DefaultVatColumn = FDDS ? "0" : "";
        req.Warehouse = warehouse;
        req.Kind = kind;
        req.Customer = CustNum;
        req.DocType = NNED;
        req.ImportPrice = price;
        req.Owner = &host;
        if (documents::CallEditInvoiceGoodsLine(req))
            ++imported;
    }
    ShowLinesImported(problems, imported);
    SetModalResult(ui::mrOk);
}

std::vector<std::vector<std::string>> ReadDocumentRowsFile(const std::string& path) {
    return ReadColumnImportFile(path);
}

void ImportDocumentRowsFromFile(const std::string& customer, const std::string& priceList,
                                const std::string& currency, const std::string& date, bool vat,
                                data::DataSet& lines, int docType,
                                documents::GoodsLineHost* owner) {
    std::string file = core::Trim(common::ReadRegSetting("ImportPath"));
    std::error_code ec;
    if (file.empty() || !fs::is_directory(file, ec))
        file.clear();
    else if (file.back() != '/')
        file += '/';
    if (!ui::OpenFileDialog("", kFileFilter, true, file) || core::Trim(file).empty())
        return;
    std::vector<std::vector<std::string>> rows;
    try {
        rows = ReadDocumentRowsFile(file);
    } catch (const common::SheetTooLarge& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return;
    } catch (const std::exception&) {
        ui::ShowMessageDialog("Файлът не може да бъде отворен!\r\nВероятно е отворен от друго "
                              "приложение или е в неподходящ формат!",
                              ui::mtError, "", {ui::mbOK});
        return;
    }
    ui::Owned<TDocImport_Frm> form = ui::MakeForm<TDocImport_Frm>();
    TDocImport_Frm& f = *form;
    f.CustNum = customer;
    f.PriceList = priceList;
    f.TopVal = currency;
    f.FDDS = vat;
    f.NNED = docType;
    f.TempCDS = &lines;
    f.Owner = owner;
    f.SchDt = core::TryStrToDate(core::Trim(date)).value_or(core::DateOf(core::Now()));
    if (!core::Trim(priceList).empty()) {
        f.EdPrice.SetText(core::Trim(priceList));
        f.EdPriceExit();
    }
    f.LoadRows(rows);
    f.ShowModal();
}

} // namespace exchange
