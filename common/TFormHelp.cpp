// The pick-list window and its handlers.
#include "common/TFormHelp.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/HelpListExport.h"
#include "common/HelpListQuery.h"
#include "common/HelpListRows.h"
#include "common/ProgramLaunch.h"
#include "common/ShellHooks.h"
#include "common/TPrintHelp_frm.h"
#include "common/TSearchFrm.h"
#include "platform/core/Text.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 350;

// The window's cursor is the hourglass while it lives.
class BusyCursor {
public:
    explicit BusyCursor(ui::Form& f) : form_(f) { form_.SetCursor(ui::Cursor::HourGlass); }
    ~BusyCursor() { form_.SetCursor(ui::Cursor::Default); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    ui::Form& form_;
};

bool OneOf(char32_t key, std::u32string_view keys) {
    return keys.find(key) != std::u32string_view::npos;
}

// The file of the export: a name typed in the platform's input box, with ".xlsx" added when it
// has no extension; false when the user cancels or leaves it empty.
bool AskExportFile(std::string& fileName) {
    std::string name;
    if (!ui::InputQuery("Експорт в Excel", "Файл (*.xlsx):", name))
        return false;
    name = core::Trim(name);
    if (name.empty())
        return false;
    const auto slash = name.find_last_of('/');
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        name += ".xlsx";
    fileName = name;
    return true;
}

} // namespace

TFormHelp::TFormHelp(ui::Component* owner) : ui::Form(owner, "FormHelp") {
    CDSHelp.Name = "CDSHelp";
    SetCaption("PELVA '98");
    SetBounds(0, 0, 327, 325);
    SetBorderIcons(ui::biSystemMenu | ui::biMaximize);
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::MainFormCenter);

    AdvPanel1.SetAlign(ui::Align::Bottom);
    AdvPanel1.SetHeight(72);
    AdvPanel1.SetColor(ui::clWhite);
    ExitBtn.SetCaption("Из&ход");
    ExitBtn.SetBounds(219, 8, 85, 25);
    ExitBtn.SetModalResult(ui::mrCancel);
    IdiNaBitBtn.SetCaption("&Иди на");
    IdiNaBitBtn.SetBounds(128, 40, 85, 25);
    AllBitBtn.SetCaption("&Всички");
    AllBitBtn.SetBounds(128, 8, 85, 25);
    SearchBitBtn.SetCaption("&Търсене");
    SearchBitBtn.SetBounds(40, 40, 85, 25);
    KartBitBtn.SetCaption("&Картотека");
    KartBitBtn.SetBounds(40, 8, 85, 25);
    // Without pictures of their own the buttons say what they do.
    PrintBtn.SetCaption("Печат");
    PrintBtn.SetHint("Рзпечатване");
    PrintBtn.SetFlat(true);
    PrintBtn.SetBounds(4, 39, 30, 25);
    XlsBtn.SetCaption("Excel");
    XlsBtn.SetHint("Експорт в Excel");
    XlsBtn.SetBounds(4, 7, 30, 25);
    OkBtn.SetCaption("&OK");
    OkBtn.SetBounds(219, 40, 85, 25);
    OkBtn.SetDefault(true);
    OkBtn.SetModalResult(ui::mrOk);

    HelpDbGrid.SetAlign(ui::Align::Client);
    HelpDbGrid.SetReadOnly(true);
    HelpDbGrid.SetShowTitles(false); // the launcher adds the titles it gives
    HelpDbGrid.SetDataSet(&CDSHelp);
    SetActiveControl(&HelpDbGrid);

    OnShow = ui::Bind(this, &TFormHelp::FormShow);
    OnActivate = ui::Bind(this, &TFormHelp::FormActivate);
    OnKeyDown = ui::Bind(this, &TFormHelp::FormKeyDown);
    OnKeyPress = ui::Bind(this, &TFormHelp::FormKeyPress);
    HelpDbGrid.OnDblClick = ui::Bind(this, &TFormHelp::HelpDBGridDblClick);
    SearchBitBtn.OnClick = ui::Bind(this, &TFormHelp::SearchBitBtnClick);
    AllBitBtn.OnClick = ui::Bind(this, &TFormHelp::AllBitBtnClick);
    IdiNaBitBtn.OnClick = ui::Bind(this, &TFormHelp::IdiNaBitBtnClick);
    KartBitBtn.OnClick = ui::Bind(this, &TFormHelp::btnNewClick);
    XlsBtn.OnClick = ui::Bind(this, &TFormHelp::XlsBtnClick);
    PrintBtn.OnClick = ui::Bind(this, &TFormHelp::PrintBtnClick);
    ExitBtn.OnClick = ui::Bind(this, &TFormHelp::ExitBtnClick);
}

TFormHelp::~TFormHelp() {
    HelpDbGrid.SetDataSet(nullptr);
}

std::vector<std::string> TFormHelp::ShownFields() const {
    std::vector<std::string> out;
    for (const auto& c : HelpDbGrid.ShownColumns())
        out.push_back(c.FieldName);
    return out;
}

std::string TFormHelp::ColumnTitle(int i) const {
    const auto columns = HelpDbGrid.ShownColumns();
    if (i < 0 || i >= static_cast<int>(columns.size()))
        return {};
    return core::Trim(columns[static_cast<std::size_t>(i)].Title);
}

ui::TextAlignment TFormHelp::ColumnAlignmentOf(int i) const {
    if (i < 0 || i >= static_cast<int>(ColumnAlignment.size()))
        return ui::TextAlignment::Left;
    return ColumnAlignment[static_cast<std::size_t>(i)];
}

void TFormHelp::FormShow() {
    ResetSessionClock();
}

void TFormHelp::FormActivate() {
    if (CurrentSession().Nastr_4_802_880_812 && CDSHelp.Active() && CDSHelp.RecordCount() > 10)
        SearchBitBtnClick();
}

void TFormHelp::FormResize() {
    if (Width() <= kMinWidth)
        SetWidth(kMinWidth);
    if (Height() <= kMinHeight)
        SetHeight(kMinHeight);
}

void TFormHelp::FormKeyDown(ui::Component&, int& Key, ui::ShiftState) {
    if (Key == ui::VK_F5) {
        if (GetWindowState() == ui::WindowState::Normal)
            SetWindowState(ui::WindowState::Maximized);
        else if (GetWindowState() == ui::WindowState::Maximized)
            SetWindowState(ui::WindowState::Normal);
    } else if (Key == ui::VK_ESCAPE) {
        Key = 0;
        ExitBtn.Click();
    }
}

void TFormHelp::FormKeyPress(ui::Component&, char32_t& Key) {
    ResetSessionClock();
    if (OneOf(Key, U"КкKk"))
        btnNewClick();
    else if (OneOf(Key, U"ВвWw"))
        AllBitBtnClick();
    else if (OneOf(Key, U"XxХх"))
        SetModalResult(ui::mrCancel);
    else if (OneOf(Key, U"ТтTt"))
        SearchBitBtnClick();
    else if (OneOf(Key, U"ИиIi"))
        IdiNaBitBtnClick();
}

void TFormHelp::HelpDBGridDblClick() {
    SetModalResult(ui::mrOk);
}

void TFormHelp::HelpDBGridTitleClick(int Column) {
    const auto fields = ShownFields();
    if (Column < 0 || Column >= static_cast<int>(fields.size()) || !CDSHelp.Active())
        return;
    CDSHelp.SetIndexFieldNames(fields[static_cast<std::size_t>(Column)]);
}

void TFormHelp::SearchBitBtnClick() {
    ResetSessionClock();
    SearchPickList();
    if (HelpDbGrid.CanFocus() || !Showing())
        HelpDbGrid.SetFocus();
}

void TFormHelp::AllBitBtnClick() {
    std::string key;
    if (CDSHelp.Active() && !CDSHelp.IsEmpty() && CDSHelp.FieldCount() > 0)
        key = CDSHelp.Fields(0).AsString();
    ShowAllRows(key);
    if (CurrentSession().Nastr_4_802_880_812 && CDSHelp.RecordCount() > 10)
        SearchBitBtnClick();
}

void TFormHelp::IdiNaBitBtnClick() {
    GoToPickListKey();
    if (OkBtn.CanFocus() || !Showing())
        OkBtn.SetFocus();
}

void TFormHelp::ExitBtnClick() {
    SetModalResult(ui::mrCancel);
}

void TFormHelp::ShowAllRows(const std::string& Key) {
    if (!AllCDS)
        return;
    const std::string order = CDSHelp.Active() ? CDSHelp.IndexFieldNames() : std::string();
    CDSHelp.CopyDataSet(*AllCDS, true);
    if (!order.empty())
        CDSHelp.SetIndexFieldNames(order);
    CDSHelp.First();
    if (Key.empty() || CDSHelp.FieldCount() == 0)
        return;
    if (core::SameText(CDSHelp.Fields(0).FieldName(), "KF"))
        CDSHelp.Locate("KF", {data::Value(Key)}, {.PartialKey = true});
    else if (CDSHelp.FindField("Shiff"))
        CDSHelp.Locate("Shiff", {data::Value(Key)}, {.PartialKey = true});
}

void TFormHelp::SearchPickList() {
    BusyCursor busy(*this);
    std::string text;
    if (CurrentSession().Nastr_4_802_880_813) {
        if (!ui::InputQuery("PELVA '98", "Низ за търсене:", text))
            text.clear();
    } else {
        auto prompt = ui::MakeForm<TSearchFrm>();
        prompt->SetPosition(ui::FormPosition::Designed);
        prompt->SetLeft(Left());
        prompt->SetTop(Top() + HelpDbGrid.Height());
        if (prompt->ShowModal() == ui::mrOk)
            text = prompt->SText.Text();
    }
    if (text.empty() || !CDSHelp.Active())
        return;
    // Only the window's copy loses rows: AllCDS keeps them for "Всички".
    const std::string needle = core::UpperCase(text);
    CDSHelp.DisableControls();
    CDSHelp.First();
    while (!CDSHelp.Eof() && !CDSHelp.IsEmpty()) {
        bool keep = false;
        for (int i = 0; i < CDSHelp.FieldCount() && !keep; ++i) {
            const data::Field& f = CDSHelp.Fields(i);
            keep = f.DataType() == data::FieldType::String &&
                   core::UpperCase(f.AsString()).find(needle) != std::string::npos;
        }
        if (keep)
            CDSHelp.Next();
        else
            CDSHelp.Delete();
    }
    CDSHelp.First();
    CDSHelp.EnableControls();
}

void TFormHelp::GoToPickListKey() {
    std::string key;
    if (!ui::InputQuery("PELVA '98", "Иди на:", key) || key.empty())
        return;
    if (CDSHelp.Active() && CDSHelp.FindField("KF"))
        CDSHelp.Locate("KF", {data::Value(key)}, {.PartialKey = true});
}

void TFormHelp::btnNewClick() {
    if (!UserHasRight(t1, t2, t3))
        return;
    std::string key;
    const auto fields = ShownFields();
    if (!fields.empty() && CDSHelp.Active() && !CDSHelp.IsEmpty())
        if (const data::Field* f = CDSHelp.FindField(fields.front()))
            key = f->AsString();
    CurrentSession().LastCardKey = key;
    OpenFeature(t1, t2, t3, WinName);
    if (CurrentSession().LastCardKey == key || core::SameText(AAlias, "LocalCDS")) {
        ShowAllRows(CurrentSession().LastCardKey);
        return;
    }
    RebuildFromCatalogue(CurrentSession().LastCardKey);
}

void TFormHelp::RebuildFromCatalogue(const std::string& key) {
    BusyCursor busy(*this);
    std::unique_ptr<data::MemTable> rows;
    switch (ReadHelpListRows(HelpListQueryAlias(AAlias), AllSQL, AllParams, rows)) {
    case HelpListRead::NoData:
        ui::ShowPlainMessage("Няма данни!");
        return;
    case HelpListRead::TransferError:
        ui::ShowPlainMessage("Transffer Error");
        return;
    case HelpListRead::Loaded:
        break;
    }
    AllCDS = std::move(rows);
    const std::string order = CDSHelp.Active() ? CDSHelp.IndexFieldNames() : std::string();
    CDSHelp.CopyDataSet(*AllCDS, true);
    if (!order.empty())
        CDSHelp.SetIndexFieldNames(order);
    CDSHelp.First();
    if (CDSHelp.FindField("KF"))
        CDSHelp.Locate("KF", {data::Value(key)}, {.CaseInsensitive = true});
}

void TFormHelp::XlsBtnClick() {
    std::string file;
    if (!AskExportFile(file))
        return;
    std::vector<PickListSheetColumn> columns;
    const auto shown = HelpDbGrid.ShownColumns();
    for (std::size_t c = 0; c < shown.size(); ++c)
        columns.push_back({shown[c].FieldName, ColumnTitle(static_cast<int>(c)), shown[c].Width,
                           ColumnAlignmentOf(static_cast<int>(c))});
    SavePickListXlsx(columns, CDSHelp, file);
    if (ui::ShowMessageDialog(
            "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel ?",
            ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes)
        ShellOpenFile(file, "", "", 0);
}

void TFormHelp::PrintBtnClick() {
    auto prn = ui::MakeForm<TPrintHelp_frm>();
    if (CDSHelp.Active())
        prn->PrnCDS.CopyDataSet(CDSHelp, true);
    prn->HlpTitle.SetCaption("Pelva Help");
    prn->PathL.SetCaption("Разпечатка от Pelva Help");

    const auto columns = HelpDbGrid.ShownColumns();
    const int bandHeight = prn->ColumnHeaderBand1.Height();
    ui::Font dataFont;
    dataFont.Name = "Times New Roman";
    dataFont.Size = 8;
    int x = 0;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const auto& column = columns[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        auto& frame = prn->Make<report::QRShape>("ColFrame" + n, &prn->ColumnHeaderBand1);
        frame.SetShape(report::ShapeKind::Rectangle);
        frame.SetBounds(i == 0 ? 0 : x - i, 0, 0, bandHeight);
        auto& text = prn->Make<report::QRDBText>("ColData" + n, &prn->DetailBand1);
        text.SetDataSet(&prn->PrnCDS);
        text.SetDataField(column.FieldName);
        text.SetAlignment(ColumnAlignmentOf(i));
        text.SetAutoSize(false);
        text.SetFont(dataFont);
        text.SetBounds(x + 6, 1, column.Width, prn->DetailBand1.Height() - 2);
        frame.SetWidth(text.Width() + 12);
        auto& title = prn->Make<report::QRLabel>("ColTitle" + n, &prn->ColumnHeaderBand1);
        title.SetCaption(ColumnTitle(i));
        title.SetAlignment(ui::TextAlignment::Center);
        title.SetAutoStretch(true);
        title.SetAutoSize(false);
        title.SetBounds(frame.Left() + 5, frame.Top() + 3, frame.Width() - 10, frame.Height() - 6);
        x += text.Width() + 12;
        if (x > prn->QRep.PrintableWidth())
            prn->QRep.Page.PageOrientation = report::Orientation::Landscape;
    }
    if (CDSHelp.Active() && !CDSHelp.IndexFieldNames().empty())
        prn->PrnCDS.SetIndexFieldNames(CDSHelp.IndexFieldNames());
    if (prn->PrnCDS.Active() && !prn->PrnCDS.IsEmpty()) {
        prn->PrnCDS.First();
        prn->QRep.Preview();
    }
}

} // namespace common
