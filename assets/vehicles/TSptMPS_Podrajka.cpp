// The maintenance due report window.
#include "assets/vehicles/TSptMPS_Podrajka.h"

#include "analysis/accounts/shared/FieldCaptions.h"
#include "assets/posting/VehicleOperations.h"
#include "assets/posting/VehicleProtocol.h"
#include "assets/vehicles/VehicleLookups.h"
#include "common/KeyboardHelpers.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

// Shows upcoming vehicle service for a date, a mileage tolerance and three optional filters.
// Changes to the date or tolerance go through ParamsChanged, which enables the report button only
// while both can be read. BitBtnSprClick reads them again, has ReadMaintenanceDue build the table
// and hands that table to the grid. result_ owns the table and the grid only points at it, so the
// grid is detached before the table is replaced or destroyed. reportDate_ keeps the date of the
// last run for the cell colouring.
constexpr ui::Color kDueRed = 0x0000FF;
constexpr const char* kNoData = "Няма  данни";

// Blank text and a malformed date both come back as nothing, so callers show the same message for
// either.
std::optional<core::DateTime> ReadReportDate(const std::string& text) {
    if (documents::DateTextBlank(text))
        return std::nullopt;
    return core::TryStrToDate(core::Trim(text));
}

} // namespace

std::optional<int> ReadTolerance(const std::string& text) {
    const auto n = core::TryStrToInt(core::Trim(text));
    // " 500 " gives 500 and "0" is accepted; "-1" parses as a number but is refused here.
    if (!n || *n < 0)
        return std::nullopt;
    return n;
}

TSptMPS_Podrajka::TSptMPS_Podrajka(ui::Component* owner) : ui::Form(owner, "SptMPS_Podrajka") {
    SetCaption("Предстоящи такси и обслужване на МПС");
    Bdate.SetEditMask("!99/99/9999;0;_");
    CheckBox1.SetCaption("Само изтичащи");
    CheckBox1.SetChecked(true);
    BitBtnSpr.SetCaption("СПРАВКА");
    lbKm.SetCaption("км.");
    lbPlus.SetCaption("+");
    ui::RowLayout rows(*this);
    rows.Place(lbBdate, "Към дата", {{&Bdate, 11}, {&lbPlus, 0}, {&Edit1, 8}, {&lbKm, 0}}, 0);
    rows.Place(lbEdit2, "Рег. номер", {{&Edit2, 12}, {&LB_Edit2, 40}}, 1);
    rows.Place(lbEdit3, "Обслужване:", {{&Edit3, 12}, {&LB_Edit3, 40}}, 2);
    rows.Place(lbEdit4, "Превозно с-во", {{&Edit4, 12}, {&LB_Edit4, 40}}, 3);
    rows.PlaceFree({{&CheckBox1, 0}, {&BitBtnSpr, 16}}, 4);
    rows.PlaceFree({{&DBGrid1, 86}}, 5, 0, 14);
    SetBounds(0, 0, rows.Width(), rows.Height());
    DBGrid1.SetReadOnly(true);
    BitBtnSpr.SetEnabled(false);
    Edit1.SetText("1000");

    // Closing frees the form, so a pointer to it must not be used after that.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    Bdate.OnChange = [this](ui::Component&) { ParamsChanged(); };
    Edit1.OnChange = Bdate.OnChange;
    Bdate.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // Zeroing the key swallows it once PlusKeyToday has handled it, so it is not typed into
        // the date as well.
        if (common::PlusKeyToday(&Bdate, key))
            key = 0;
    };
    Bdate.OnDblClick = [this](ui::Component&) { common::PickDate(Bdate); };
    Bdate.OnExit = [this](ui::Component&) {
        if (!ReadReportDate(Bdate.Text())) {
            ui::ShowPlainMessage("Некоректно въведена дата");
            SetActiveControl(&Bdate);
        }
    };
    Edit1.OnExit = [this](ui::Component&) {
        if (!ReadTolerance(Edit1.Text())) {
            ui::ShowPlainMessage(kBadTolerance);
            SetActiveControl(&Edit1);
        }
    };
    for (ui::Edit* e : {&Edit2, &Edit3, &Edit4})
        e->OnExit = [this](ui::Component&) { ShowNames(); };
    const auto names = [this] { ShowNames(); };
    BindVehiclePick(
        *this, Edit2,
        [this] {
            return PickFromCatalogue({.Table = "TR_KART_MPS",
                                      .Key = "ID",
                                      .Shown = "Marka,Model",
                                      .Feature = 9101,
                                      .Caption = "9101 - Картотека МПС"},
                                     Edit2.Text());
        },
        names, nullptr);
    BindVehiclePick(
        *this, Edit3, [this] { return PickServiceKind(Edit3.Text()); }, names, nullptr);
    BindVehiclePick(
        *this, Edit4,
        [this] {
            return PickFromCatalogue(
                {.Table = "TR_KART_PREVSVO", .Feature = 9106, .Caption = "9106 - Вид МПС"},
                Edit4.Text());
        },
        names, &BitBtnSpr);
    BitBtnSpr.OnClick = [this](ui::Component&) { BitBtnSprClick(); };
    DBGrid1.OnGetCellStyle = [this](ui::DBGrid& grid, int row, const std::string& field,
                                    ui::DBGridCellStyle& style) {
        if (field == "NEXT_KM") {
            const auto next = core::TryStrToInt64(core::Trim(grid.FieldTextAt(row, "NEXT_KM")));
            const auto current = core::TryStrToInt64(core::Trim(grid.FieldTextAt(row, "KMR")));
            // Red once the current reading reaches the next one: with NEXT_KM 120000, a KMR of
            // 120000 is red and 119999 is not. A next mileage of 0 or unreadable text stays
            // uncoloured, and the tolerance plays no part.
            if (next && *next != 0 && current && *current >= *next)
                style.FontColor = kDueRed;
        } else if (field == "NEXT_DATA") {
            const auto next = core::TryStrToDate(core::Trim(grid.FieldTextAt(row, "NEXT_DATA")));
            // Compared with the date of the last run, not with what Bdate holds now, so editing
            // the date does not recolour rows already shown. A next date equal to the report date
            // counts as due.
            if (next && *next != NoServiceDate() && !(*next > reportDate_))
                style.FontColor = kDueRed;
        }
    };
    // Set last, when Edit1 already holds 1000 and OnChange is bound, so that ParamsChanged finds
    // two valid parameters.
    Bdate.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
}

TSptMPS_Podrajka::~TSptMPS_Podrajka() {
    // result_ is declared after DBGrid1 and is therefore destroyed first; without this the grid
    // would be left pointing at a freed table.
    DBGrid1.SetDataSet(nullptr);
}

void TSptMPS_Podrajka::ParamsChanged() {
    BitBtnSpr.SetEnabled(ReadReportDate(Bdate.Text()).has_value() &&
                         ReadTolerance(Edit1.Text()).has_value());
}

// Runs when a filter field is left and after a pick. An unknown vehicle or kind only clears its
// caption; the typed filter stays and is still used by the report.
void TSptMPS_Podrajka::ShowNames() {
    const auto v = ReadVehicle(Edit2.Text());
    LB_Edit2.SetCaption(v ? CatalogueName("TR_KART_MARKA", "Text_Text", v->Make) + " " +
                                PairName("TR_KART_MODEL", v->Make, v->Model)
                          : "");
    const auto kind = ReadServiceKind(Edit3.Text());
    LB_Edit3.SetCaption(kind ? kind->Name : "");
    LB_Edit4.SetCaption(CatalogueName("TR_KART_PREVSVO", "Text_Text", Edit4.Text()));
}

void TSptMPS_Podrajka::BitBtnSprClick() {
    const auto date = ReadReportDate(Bdate.Text());
    const auto tolerance = ReadTolerance(Edit1.Text());
    // The grid lets go before the table is freed. As this precedes the checks, a refused or empty
    // run leaves the grid closed and Result() null.
    DBGrid1.SetDataSet(nullptr);
    result_.reset();
    // Checked here too because the method is public and can be called without the button. If both
    // values are wrong, only the date is reported.
    if (!date || !tolerance) {
        ui::ShowPlainMessage(!date ? "Некоректно въведена дата" : kBadTolerance);
        BitBtnSpr.SetEnabled(false);
        return;
    }
    // Must be set before the grid gets its rows, since the cell style handler reads it.
    reportDate_ = *date;
    ServiceFilter f;
    f.Vehicle = core::Trim(Edit2.Text());
    f.Kind = core::Trim(Edit3.Text());
    f.VehicleKind = core::Trim(Edit4.Text());
    f.OnlyDue = CheckBox1.Checked();
    std::string why;
    result_ = ReadMaintenanceDue(core::FormatDateTime("dd.mm.yyyy", *date), *tolerance, f, why);
    if (!result_) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    // Captions are put on the table before the grid takes it, and the columns are sized last, when
    // both captions and rows are there.
    analysis::ApplyInteractiveFieldCaptions(*result_, "");
    DBGrid1.SetDataSet(result_.get());
    DBGrid1.AutoSizeColumns();
}

} // namespace assets
