// The sale price import window: rows and columns of its own, the grid shared with the other
// import windows, the prices written by the server (ImportSalePrices).
#include "exchange/gridimport/TImportPrice_Frm.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <utility>

#include "common/Settings.h"
#include "common/SpreadsheetReader.h"
#include "exchange/SalePrices.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace exchange {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPriceCaption = "Импорт на продажни цени";
constexpr const char* kPriceFilter = "Excel (*.xls;*.xlsx)|*.xls;*.xlsx|Текстови файлове "
                                     "(*.csv;*.txt)|*.csv;*.txt|Всички файлове (*.*)|*.*";
constexpr std::size_t kShownRefusals = 20;

// A price cell: a number with "." or "," as the decimal point.
bool PriceCell(const std::string& text, double& value) {
    const std::string t = core::Trim(text);
    if (t.empty()) {
        value = 0;
        return true;
    }
    value = core::ParseAmount(t);
    return value != core::kNotANumber && std::isfinite(value);
}

// A date cell as ISO; empty when blank or not a date.
std::string DateCell(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    return d ? core::ToIsoDate(*d) : std::string();
}

bool TrueCell(const std::string& text) {
    const std::string t = core::Trim(text);
    return t == "1" || core::SameText(t, "True");
}

} // namespace

std::vector<std::string> SalePriceMeanings(bool promo) {
    std::vector<std::string> m = {"№ ценова листа", "Код на стоката(изделие,материл)", "Цена"};
    if (promo)
        m.insert(m.end(), {"Промоция (True/False)", "Начала дата на промоцията",
                           "Крайна дата на промоцията", "Промоционална цена"});
    return m;
}

TImportPrice_Frm::TImportPrice_Frm(ui::Component* owner)
    : TImportPrice_Frm(owner, "ImportPrice_Frm", kPriceCaption,
                       SalePriceMeanings(common::ReadBoolSetting(955, 0, 0, 19))) {
    EnablePromoPrices = common::ReadBoolSetting(955, 0, 0, 19);
    PlaceControls();
}

TImportPrice_Frm::TImportPrice_Frm(ui::Component* owner, const std::string& name,
                                   std::string caption, std::vector<std::string> meanings)
    : ui::Form(owner, name), caption_(std::move(caption)),
      grid_(GRD, ColMark, ColRole, std::move(meanings)) {
    SetCaption(caption_);
    SpeedButton1.SetCaption("Избор на файл");
    SpeedButton2.SetCaption("Импортиране");
    StRow.SetText("2");
    ColMark.SetCaption("Импортира се");
    CloseBtn.SetCaption("Изход");
    CloseBtn.SetCancel(true);
    Panel2.SetCaption("Общ брой редове: 0");
    SpeedButton1.OnClick = [this](ui::Component&) { ChooseFile(); };
    SpeedButton2.OnClick = [this](ui::Component&) { ImportClick(); };
    CloseBtn.OnClick = [this](ui::Component&) { Close(); };
    StRow.OnExit = [this](ui::Component&) { StRowExit(); };
    GRD.OnClick = [this](ui::Component&) { grid_.ShowCurrent(); };
    ColMark.OnClick = [this](ui::Component&) { grid_.MarkChanged(); };
    ColRole.OnChange = [this](ui::Component&) { grid_.MeaningChanged(); };
    OnClose = [this](ui::Component&, ui::CloseAction&) { grid_.SaveWidths(); };
    SpeedButton2.SetEnabled(false);
    grid_.KeepWidths(name);
    grid_.MarkStartRow(SR);
}

void TImportPrice_Frm::PlaceControls(int ownRows,
                                     const std::function<void(ui::RowLayout&, int)>& own) {
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&SpeedButton1, 0}, {&SpeedButton2, 0}}, 0);
    rows.Place(StRowLb, "Стартов ред", StRow, 6, 0, 1);
    if (own)
        own(rows, 1);
    const int top = 1 + ownRows;
    rows.PlaceFree({{&ColMark, 0}}, top);
    rows.Place(ColRoleLb, "Значение", ColRole, 34, top, 1);
    rows.PlaceFree({{&GRD, 100}}, top + 1, 0, 16);
    rows.PlaceFree({{&Panel2, 40}}, top + 17);
    rows.PlaceButtons({&CloseBtn}, top + 17);
    rows.SizeToFit(*this);
}

bool TImportPrice_Frm::ChooseFile() {
    std::string file;
    if (!ui::OpenFileDialog("", kPriceFilter, true, file) || core::Trim(file).empty())
        return false;
    std::error_code ec;
    if (!fs::exists(file, ec))
        return false;
    try {
        LoadRows(ReadColumnImportFile(file), file);
        return true;
    } catch (const std::exception&) {
        ui::ShowMessageDialog("Грешка при зареждане на файла!", ui::mtWarning, "", {ui::mbOK});
        return false;
    }
}

void TImportPrice_Frm::LoadRows(const std::vector<std::vector<std::string>>& rows,
                                const std::string& file) {
    SetCaption(caption_ + ".   файл: " + fs::path(file).filename().string());
    grid_.Load(rows, true);
    Panel2.SetCaption("Общ брой редове: " + std::to_string(GRD.RowCount()));
    SpeedButton2.SetEnabled(true);
}

void TImportPrice_Frm::StRowExit() {
    const auto n = core::TryStrToInt(core::Trim(StRow.Text()));
    // Other values leave the start row as it was.
    if (n && *n > 1 && *n < GRD.RowCount())
        SR = *n;
    grid_.MarkStartRow(SR);
}

bool TImportPrice_Frm::CheckStartRow() {
    StRowExit();
    if (GRD.RowCount() <= SR) {
        ui::ShowPlainMessage("Невалиден стартов ред!!!");
        return false;
    }
    return true;
}

void TImportPrice_Frm::ImportClick() {
    if (!CheckStartRow())
        return;
    const std::vector<int> column = grid_.MeaningColumns();
    const auto cell = [this, &column](std::size_t meaning, int row) {
        return meaning < column.size() && column[meaning] > 0
                   ? core::Trim(GRD.Cells(column[meaning], row))
                   : std::string();
    };
    std::vector<SalePriceRow> rows;
    std::vector<int> fileRows;
    int problems = 0;
    for (int r = SR; r < GRD.RowCount(); ++r) {
        SalePriceRow p;
        p.List = cell(0, r);
        p.Article = cell(1, r);
        p.WithPromo = EnablePromoPrices;
        if (!PriceCell(cell(2, r), p.Price) ||
            (EnablePromoPrices && !PriceCell(cell(6, r), p.PromoPrice))) {
            ++problems;
            continue;
        }
        if (EnablePromoPrices) {
            p.Promo = TrueCell(cell(3, r));
            p.FromDate = DateCell(cell(4, r));
            p.ToDate = DateCell(cell(5, r));
        }
        rows.push_back(std::move(p));
        fileRows.push_back(r);
    }
    std::vector<SalePriceAnswer> answers;
    try {
        answers = SendSalePrices(rows);
    } catch (const std::runtime_error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return;
    }
    int written = 0;
    std::string refused;
    std::size_t refusedCount = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        if (answers[i].Written) {
            ++written;
            continue;
        }
        if (++refusedCount <= kShownRefusals)
            refused += "\r\nРед " + std::to_string(fileRows[i]) + ": " + answers[i].Reason;
    }
    std::string text =
        "Импорирането завърши\r\nПроблеми с типовете данни: " + std::to_string(problems) + "\r\n" +
        "Импортирани записи: " + std::to_string(written);
    if (refusedCount > 0)
        text += "\r\nОтказани записи: " + std::to_string(refusedCount) + refused;
    ui::ShowPlainMessage(text);
}

void ShowSalePriceImport() {
    auto& f = ui::CreateForm<TImportPrice_Frm>(ui::App());
    f.Show();
}

} // namespace exchange
