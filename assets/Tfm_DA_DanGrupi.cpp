// The tax groups window: each posted or deleted row writes the year's groups at once.
#include "assets/Tfm_DA_DanGrupi.h"

#include <cmath>

#include "assets/AssetWrites.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/TFormSprCr.h"

namespace assets {

namespace {

// Keeps one year's groups in an in-memory table and, after a posted or deleted row, hands the
// whole table to WriteAssetTaxGroups under year_. The year buttons go through SetYear, which posts
// a half-edited row before LoadYear refills the table from the server. The loading_ flag separates
// that refill from the user's edits, so reading a year does not write it back. The copy works past
// the grid: it reads the source year, writes it under the target year and then shows the target.
constexpr int kFirstGroupYear = 1990, kLastGroupYear = 2100;

// A year typed by the user: a whole number between 1990 and 2100.
std::optional<int> ReadYear(const std::string& text) {
    const auto y = core::TryStrToInt(core::Trim(text));
    // Both bounds are accepted: 1990 and 2100 pass, while 1989, 2101, blank or non-numeric text
    // give nullopt.
    if (!y || *y < kFirstGroupYear || *y > kLastGroupYear)
        return std::nullopt;
    return y;
}

} // namespace

Tfm_DA_DanGrupi::Tfm_DA_DanGrupi(ui::Component* owner) : ui::Form(owner, "fm_DA_DanGrupi") {
    SetCaption("Данъчни групи на ДА по години");
    btnUp.SetCaption("+");
    btnDown.SetCaption("-");
    btnCopy.SetCaption("Копиране на групите от др. година");
    OKBtn.SetCaption("OK");
    ui::RowLayout rows(*this);
    rows.Place(lbGodina, "Година", {{&seGodina, 8}, {&btnUp, 2}, {&btnDown, 2}, {&btnCopy, 0}}, 0);
    seGodina.SetReadOnly(true);
    rows.PlaceFree({{&DBGrid1, 70}}, 1, 0, 12);
    rows.PlaceButtons({&OKBtn}, 13);
    SetBounds(0, 0, rows.Width(), rows.Height());

    DA_DanGrupi.AddFieldDef("Grupa", data::FieldType::Integer);
    DA_DanGrupi.AddFieldDef("Ime", data::FieldType::String, 60);
    DA_DanGrupi.AddFieldDef("Procent", data::FieldType::Float);
    DA_DanGrupi.CreateDataSet();
    // The loading_ test matters because LoadYear appends rows to this same table; a save during
    // the refill would write an incomplete set.
    DA_DanGrupi.AfterPost = [this](data::DataSet&) {
        if (!loading_)
            SaveYear();
    };
    // This copies the handler as it stands, so it must follow the AfterPost assignment; deleting a
    // row then rewrites the year just as posting one does.
    DA_DanGrupi.AfterDelete = DA_DanGrupi.AfterPost;
    DBGrid1.SetDataSet(&DA_DanGrupi);
    DBGrid1.SetColumns(
        {{"Grupa", "Група", 60}, {"Ime", "Наиеменование", 300}, {"Procent", "Годишен %", 80}});

    OnCreate = [this](ui::Component&) { FormCreate(); };
    btnUp.OnClick = [this](ui::Component&) { SetYear(year_ + 1); };
    btnDown.OnClick = [this](ui::Component&) { SetYear(year_ - 1); };
    btnCopy.OnClick = [this](ui::Component&) { btnCopyClick(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

// The table is declared after the grid and so is destroyed before it. Unhooking first keeps the
// grid from pointing at a dead table and the handlers from calling into a half-destroyed form.
Tfm_DA_DanGrupi::~Tfm_DA_DanGrupi() {
    DA_DanGrupi.AfterPost = nullptr;
    DA_DanGrupi.AfterDelete = nullptr;
    DBGrid1.SetDataSet(nullptr);
}

void Tfm_DA_DanGrupi::FormCreate() {
    SetYear(common::CurrentSession().WorkYear);
}

void Tfm_DA_DanGrupi::SetYear(int year) {
    // The pending row is posted while year_ still names the old year, so AfterPost writes it
    // there. When PostRow fails, the window stays on the old year with the row still open.
    if (DA_DanGrupi.State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    year_ = year;
    seGodina.SetText(std::to_string(year_));
    LoadYear();
}

void Tfm_DA_DanGrupi::LoadYear() {
    std::unique_ptr<data::MemTable> read;
    common::ServerSqlTable("SELECT Grupa, Ime, Procent FROM DBKart.DA_DanGrupi WHERE Godina = :y "
                           "ORDER BY Grupa",
                           {{"y", data::Value(year_)}}, 1, read);
    // Raised before the table is touched: with three groups to load, a save on the first append
    // would replace the year's set with that one row.
    loading_ = true;
    DA_DanGrupi.EmptyDataSet();
    if (read)
        for (read->First(); !read->Eof(); read->Next())
            DA_DanGrupi.AppendRecord({read->FieldByName("Grupa").AsValue(),
                                      read->FieldByName("Ime").AsValue(),
                                      read->FieldByName("Procent").AsValue()});
    DA_DanGrupi.First();
    loading_ = false;
}

bool Tfm_DA_DanGrupi::SaveYear() {
    std::string msg;
    if (WriteAssetTaxGroups(year_, DA_DanGrupi, msg))
        return true;
    ui::ShowPlainMessage(msg.empty() ? "POST ERROR" : "POST ERROR\r\n" + msg);
    return false;
}

void Tfm_DA_DanGrupi::btnCopyClick() {
    const int work = common::CurrentSession().WorkYear;
    // The prompts start from the working year: for 2024 they offer 2023 as the source and 2024 as
    // the target. Cancelling either one ends the copy with nothing written.
    std::string from = std::to_string(work - 1), to = std::to_string(work);
    if (!ui::InputQuery(Caption(), "От коя година да се вземат данните", from) ||
        !ui::InputQuery(Caption(), "Коя година да се създаде", to))
        return;
    const auto source = ReadYear(from), target = ReadYear(to);
    if (!source || !target) {
        ui::ShowMessageDialog("Невалидна година!", ui::mtWarning, "PELVA '98", {ui::mbOK});
        return;
    }
    std::string count;
    common::ServerSqlFields("SELECT COUNT(*) AS CNT FROM DBKart.DA_DanGrupi WHERE Godina = :y",
                            {{"y", data::Value(*target)}}, "CNT", count);
    // The question is asked only when the target year already has groups. An answer other than 1
    // leaves the target as it is and reloads the shown year.
    if (core::TryStrToInt(core::Trim(count)).value_or(0) > 0 &&
        reporting::AskConfirmationStep("Данните за " + std::to_string(*target) +
                                           " година ще\nбъдат изтрити.\nЖелаете ли да продължите?",
                                       false) != 1) {
        LoadYear();
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    // A failed read of the source returns here, before the write, so the target's groups are not
    // replaced by an empty set.
    if (!common::ServerSqlTable("SELECT Grupa, Ime, Procent FROM DBKart.DA_DanGrupi WHERE Godina "
                                "= :y ORDER BY Grupa",
                                {{"y", data::Value(*source)}}, 1, rows) ||
        !rows) {
        ui::ShowPlainMessage("POST ERROR");
        return;
    }
    std::string msg;
    if (!WriteAssetTaxGroups(*target, *rows, msg)) {
        ui::ShowPlainMessage(msg.empty() ? "POST ERROR" : "POST ERROR\r\n" + msg);
        return;
    }
    year_ = *target;
    seGodina.SetText(std::to_string(year_));
    // Reading the target back shows what the server now holds rather than the copied rows.
    LoadYear();
}

void Tfm_DA_DanGrupi::OKBtnClick() {
    // Posting the open row lets AfterPost write it before the window goes; if the post fails, the
    // window stays open for the user to correct it.
    if (DA_DanGrupi.State() != data::DataSetState::Browse && !DBGrid1.PostRow())
        return;
    Close();
}

} // namespace assets
