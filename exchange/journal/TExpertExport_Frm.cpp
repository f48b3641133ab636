// The journal of entered documents: its filters sent to the server as typed, its list and the
// row operations.
#include "exchange/journal/TExpertExport_Frm.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ProgramLaunch.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "common/TSearchFrm.h"
#include "documents/DocumentServices.h"
#include "documents/StornoDocument.h"
#include "exchange/journal/JournalMassReversal.h"
#include "exchange/journal/JournalPackageExport.h"
#include "exchange/journal/TPrnExpExpert_Frm.h"
#include "features/FeatureForms.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/AccountAsks.h"
#include "reports/trade/exports/DistributorExport.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

// Loads the entered documents that match the typed filters into the in-memory table tb_, shows
// them in GRD and runs the operations on them. BitBtn1Click asks the server and ShowJournal binds
// the result; the row commands then take the current document through CurrentRow. N1, N2 and N14
// thin out the list in memory, and the print, Excel and package exports work on what is left.
// FormShow sets the user's limits before the first query, and NedsLstExit holds the typed list to
// them. The grid keeps a raw pointer to tb_, so it is detached before the table is reloaded or
// destroyed.
constexpr const char* kJournalCaption = "PELVA '98";

void JournalMessage(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kJournalCaption, {ui::mbOK});
}

// The numbers of a ","-separated list as typed, trimmed.
std::vector<std::string> ListItems(const std::string& text) {
    std::vector<std::string> out;
    // Blank parts are dropped: "5, ,7," gives "5" and "7".
    for (const std::string& part : core::Split(text, ','))
        if (const std::string t = core::Trim(part); !t.empty())
            out.push_back(t);
    return out;
}

std::string JoinItems(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& i : items)
        out += (out.empty() ? "" : ",") + i;
    return out;
}

// The archive filter as the window sends it: only a text with "-", ">" or "<".
std::string ArchiveFilterText(const std::string& typed) {
    const std::string t = core::Trim(typed);
    // "100-200" passes through, while a plain "100" is sent as an empty filter.
    return t.find_first_of("-<>") == std::string::npos ? std::string() : t;
}

bool JournalFlag(int kind) {
    try {
        // A setting that cannot be read or turned into a bool counts as off.
        return common::SettingTextToBool(core::Trim(common::GetNastr(5, 50, 555, kind)));
    } catch (const std::exception&) {
        return false;
    }
}

// The user's VisibleUsers, the twelfth value of his filter row.
std::string SessionVisibleUsers() {
    const std::vector<std::string> values = core::Split(common::CurrentSession().UserFilter, '\0');
    // Index 11 is the twelfth value; a shorter row gives an empty list instead of reading past the
    // end.
    return values.size() > 11 ? core::Trim(values[11]) : std::string();
}

} // namespace

TExpertExport_Frm::TExpertExport_Frm(ui::Component* owner)
    : ui::Form(owner, "ExpertExport_Frm"), tb_(std::make_unique<data::MemTable>()) {
    SetCaption("Дневник на въведените документи (" + common::CurrentSession().FirmText("f_text") +
               ")");
    // The form sees keys before the focused control, which lets FormKeyDown serve F12, F5 and the
    // rest from whichever field has the focus.
    SetKeyPreview(true);
    PeriodBox.SetCaption(" Период по .... ");
    FromDate.SetEditMask("!99/99/0000;1;_");
    ToDate.SetEditMask("!99/99/0000;1;_");
    SchDt.SetCaption("Счетоводна дата");
    EntDt.SetCaption("Дата на въвеждане");
    SchDt.SetChecked(true);
    DocBox.SetCaption(" Филтър № документ ");
    NedBox.SetCaption(" Филтър НЕД ");
    UserPanel.SetCaption(" Филтър № потребител ");
    for (auto* in : {&DocIN, &NedIn, &UserIn}) {
        in->SetCaption("Включени");
        in->SetChecked(true);
    }
    for (auto* out : {&DocOut, &NedOut, &UserOut})
        out->SetCaption("Изключени");
    ArhBox.SetCaption(" Филтър по арх. номер ");
    GetSmFiltBtn.SetCaption("Филтриране по сметка:");
    PrnBtn.SetCaption("Печат");
    XlsBtn.SetCaption("Експорт в Excel");
    BitBtn1.SetCaption("Подготовка на данните");
    BitBtn2.SetCaption("Експортиране");
    ChRar.SetCaption("Автоматично компресиране на данните от екоспорта");
    ChSEmail.SetCaption("Изпращане на email");
    KartFl.SetCaption("Със Картотеки");
    GRD.SetReadOnly(true);
    // N1, N12 and N18 work on the selected rows.
    GRD.SetMultiSelect(true);
    // N15 and N16 share one handler, which tells them apart by these tags: 500 sets the export
    // mark, 600 clears it.
    N15.SetTag(500);
    N16.SetTag(600);
    for (ui::MenuItem* item : {&N1, &N2, &N14, &N15, &N16, &N12, &N4, &N8, &N5, &N9, &N11, &N17})
        PopUp.Items().Add(*item);
    // The sort items by their tags 10 to 40.
    int tag = 10;
    // The order here fixes the tags: SortSch 10, SortW 20, SortDoc 30, SortArh 40. SchMenuClick
    // looks its field lists up by the same numbers, so a new or moved item needs both places
    // changed.
    for (ui::MenuItem* item : {&SortSch, &SortW, &SortDoc, &SortArh}) {
        PopUp.Items().Add(*item);
        item->SetTag(tag);
        tag += 10;
    }
    // Agrees with SchDt, which is checked above as the default date.
    SortSch.SetChecked(true);
    GRD.SetPopupMenu(&PopUp);
    PlaceControls();
    WireHandlers();
    ShowCount();
}

TExpertExport_Frm::~TExpertExport_Frm() {
    // Members are destroyed after this body, so the grid lets go of the table while both still
    // exist.
    GRD.SetDataSet(nullptr);
}

// Lays out from the inside out: the small groups get their size first, then the panels that hold
// them, then the form. A panel placed before its contents are sized would be measured wrongly.
void TExpertExport_Frm::PlaceControls() {
    constexpr int kGroupTop = 18;
    // Each group's controls one under another, so that two rows of groups fit 800 pixels.
    ui::RowLayout kinds(DateKind, 0);
    kinds.PlaceFree({{&SchDt}}, 0);
    kinds.PlaceFree({{&EntDt}}, 1);
    kinds.SizeToFit(DateKind);
    ui::RowLayout period(PeriodBox, kGroupTop);
    period.Place(Label1, "От", FromDate, 12, 0);
    period.Place(Label2, "До", ToDate, 12, 1);
    period.PlaceFree({{&DateKind, ui::RowLayout::kOwnSize}}, 0, 1, 2);
    period.SizeToFit(PeriodBox);
    // Three groups of the same shape, each a list edit above its include and exclude buttons, so
    // one loop keeps them aligned.
    for (auto [box, edit, in, out] : {std::tuple{&DocBox, &DocsLst, &DocIN, &DocOut},
                                      std::tuple{&NedBox, &NedsLst, &NedIn, &NedOut},
                                      std::tuple{&UserPanel, &UserFilt, &UserIn, &UserOut}}) {
        ui::RowLayout group(*box, kGroupTop);
        group.PlaceFree({{edit, 16}}, 0);
        group.PlaceFree({{in}}, 1);
        group.PlaceFree({{out}}, 2);
        group.SizeToFit(*box);
    }
    ui::RowLayout arh(ArhBox, kGroupTop);
    arh.PlaceFree({{&ArhNom, 12}}, 0);
    arh.SizeToFit(ArhBox);
    ui::RowLayout top(TopPanel, 4);
    // The height of DocBox, turned into layout rows, serves as the height of both lines of groups;
    // the second line therefore starts at row groupRows.
    const int groupRows = top.RowsFor(DocBox.Height());
    top.PlaceFree({{&PeriodBox, ui::RowLayout::kOwnSize},
                   {&DocBox, ui::RowLayout::kOwnSize},
                   {&NedBox, ui::RowLayout::kOwnSize}},
                  0, 0, groupRows);
    top.PlaceFree({{&UserPanel, ui::RowLayout::kOwnSize},
                   {&ArhBox, ui::RowLayout::kOwnSize},
                   {&GetSmFiltBtn},
                   {&SmLb, 16}},
                  groupRows, 0, groupRows);
    top.SizeToFit(TopPanel);
    ui::RowLayout bottom(BottomPanel, 4);
    bottom.PlaceFree({{&RecLb, 22}, {&ChRar}}, 0);
    bottom.PlaceFree({{&KartFl}, {&ChSEmail}, {&Mail, 30}}, 1);
    bottom.PlaceButtons({&XlsBtn, &PrnBtn, &BitBtn2, &BitBtn1}, 2);
    bottom.SizeToFit(BottomPanel);
    ui::RowLayout rows(*this, 0);
    // The form is stacked in rows of its own: the top panel from 0, the grid from topRows, the
    // bottom panel from topRows + gridRows.
    const int topRows = rows.RowsFor(TopPanel.Height());
    const int gridRows = rows.RowsFor(300);
    // The panel's pixel width becomes a width in characters, so the grid is about as wide as the
    // panel above it.
    const int wide = TopPanel.Width() / rows.CharWidth();
    rows.PlaceFree({{&TopPanel, ui::RowLayout::kOwnSize}}, 0, 0, topRows);
    rows.PlaceFree({{&GRD, wide}}, topRows, 0, gridRows);
    rows.PlaceFree({{&BottomPanel, ui::RowLayout::kOwnSize}}, topRows + gridRows, 0,
                   rows.RowsFor(BottomPanel.Height()));
    rows.SizeToFit(*this);
}

// The lambdas hold this or pointers to controls of the form, so they are valid for as long as the
// form lives.
void TExpertExport_Frm::WireHandlers() {
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    // Both date fields get the same three ways of filling: "+" for today, and double click or F10
    // for the calendar.
    for (ui::MaskEdit* date : {&FromDate, &ToDate}) {
        date->OnKeyPress = [this, date](ui::Component&, char32_t& key) {
            DateKeyPress(*date, key);
        };
        date->OnDblClick = [date](ui::Component&) { common::PickDate(*date); };
        date->OnKeyDown = [this, date](ui::Component&, int& key, ui::ShiftState) {
            DateKeyDown(*date, key);
        };
    }
    NedsLst.OnExit = [this](ui::Component&) { NedsLstExit(); };
    Mail.OnKeyPress = [this](ui::Component&, char32_t& key) { MailKeyPress(key); };
    Mail.OnDblClick = [this](ui::Component&) { MailDblClick(); };
    GetSmFiltBtn.OnClick = [this](ui::Component&) { GetSmFiltBtnClick(); };
    SmLb.OnClick = [this](ui::Component&) { GetSmFiltBtnClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    PrnBtn.OnClick = [this](ui::Component&) { PrnBtnClick(); };
    GRD.OnDblClick = [this](ui::Component&) { N8Click(); };
    GRD.OnGetCellStyle = [this](ui::DBGrid&, int row, const std::string& field,
                                ui::DBGridCellStyle& style) { GRDGetCellStyle(row, field, style); };
    // These commands take no argument, so a table of member pointers is enough. The sort items,
    // N15 and N16 are wired apart because their handlers need to know which item was clicked.
    const std::pair<ui::MenuItem*, void (TExpertExport_Frm::*)()> items[] = {
        {&N1, &TExpertExport_Frm::N1Click},   {&N2, &TExpertExport_Frm::N2Click},
        {&N4, &TExpertExport_Frm::N4Click},   {&N5, &TExpertExport_Frm::N5Click},
        {&N8, &TExpertExport_Frm::N8Click},   {&N9, &TExpertExport_Frm::N9Click},
        {&N11, &TExpertExport_Frm::N11Click}, {&N12, &TExpertExport_Frm::N12Click},
        {&N14, &TExpertExport_Frm::N14Click}, {&N17, &TExpertExport_Frm::N17Click}};
    // The handler is copied into the lambda by name, since C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [item, handler] : items)
        item->OnClick = [this, handler = handler](ui::Component&) { (this->*handler)(); };
    for (ui::MenuItem* item : {&SortSch, &SortW, &SortDoc, &SortArh})
        item->OnClick = [this, item](ui::Component&) { SchMenuClick(*item); };
    for (ui::MenuItem* item : {&N15, &N16})
        item->OnClick = [this, item](ui::Component&) { N15Click(*item); };
}

void TExpertExport_Frm::FormShow() {
    // With flag 101 off, the filters stay as the constructor left them.
    if (!JournalFlag(101))
        return;
    const std::string me = std::to_string(common::CurrentSession().CurrentUserNo);
    // Setting 102 lists the user numbers exempt from the limit; a match shows the user filter and
    // leaves the rest untouched.
    for (const std::string& exempt : ListItems(common::GetNastr(5, 50, 555, 102)))
        if (exempt == me) {
            UserPanel.SetVisible(true);
            return;
        }
    UserPanel.SetVisible(false);
    const std::string visible = SessionVisibleUsers();
    // Flag 105 decides which filter the visible list goes into: the NED list when on, the user
    // list when off.
    if (JournalFlag(105)) {
        if (visible.empty())
            return;
        NedIn.SetChecked(true);
        // The list names what may be seen, so switching it to exclusion would turn its meaning
        // round.
        NedOut.SetEnabled(false);
        NedsLst.SetText(visible);
        return;
    }
    UserIn.SetChecked(true);
    // User 7 with a visible list "8,9" gets "7,8,9"; with an empty list just "7". The panel is
    // hidden, but BitBtn1Click still sends this text.
    UserFilt.SetText(visible.empty() ? me : me + "," + visible);
}

void TExpertExport_Frm::NedsLstExit() {
    const std::string visible = SessionVisibleUsers();
    // Repeats the conditions under which FormShow filled the list; a visible UserPanel marks an
    // exempt or unlimited user, whose typing is left alone.
    if (!UserPanel.Visible() && JournalFlag(101) && JournalFlag(105) && !visible.empty()) {
        const std::vector<std::string> allowed = ListItems(visible);
        std::vector<std::string> kept;
        for (const std::string& ned : ListItems(NedsLst.Text())) {
            if (std::find(allowed.begin(), allowed.end(), ned) != allowed.end())
                kept.push_back(ned);
            else
                JournalMessage("Липсват права за работа с този документ!\r\nНЕД: " + ned);
        }
        // With "301,701" allowed, typing "301,500" reports 500 and keeps "301". Typing only "500",
        // or clearing the field, brings back the full "301,701", because an empty list would no
        // longer limit the query.
        NedsLst.SetText(kept.empty() ? visible : JoinItems(kept));
    }
}

void TExpertExport_Frm::FormKeyDown(int& key, ui::ShiftState shift) {
    if (key == ui::VK_F12) {
        key = 0;
        BitBtn1Click();
    } else if (key == ui::VK_F1) {
        (SchDt.Checked() ? EntDt : SchDt).SetChecked(true);
    } else if (key == ui::VK_F5) {
        // F5 prepares a full send in one stroke: packing, catalogues and mail, with the address
        // from the settings. It starts nothing; BitBtn2 does.
        ChRar.SetChecked(true);
        KartFl.SetChecked(true);
        ChSEmail.SetChecked(true);
        Mail.SetText(common::GetNastr(1, 805, 848, 507));
    } else if (key == ui::VK_F6) {
        N5Click();
    } else if ((shift & ui::ssCtrl) != 0 && (key == 'F' || key == U'Ф' || key == U'ф')) {
        // The test above takes the Cyrillic letter as well as F, so the shortcut works under
        // either keyboard layout.
        key = 0;
        DBAdvNavigator1BtnSearch();
    } else if (key == ui::VK_F2 || key == ui::VK_F3) {
        // F3 searches forward and F2 backward, both for the text last entered in the search
        // window.
        SearchAgain(key == ui::VK_F3);
    } else if ((key == ui::VK_DOWN || key == ui::VK_UP || key == ui::VK_PRIOR ||
                key == ui::VK_NEXT) &&
               ActiveControl() != &GRD) {
        // Arrow and page keys pressed in a filter field move the focus to the list.
        SetActiveControl(&GRD);
    }
}

void TExpertExport_Frm::DateKeyDown(ui::MaskEdit& field, int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    common::PickDate(field);
}

void TExpertExport_Frm::MailDblClick() {
    std::string chosen;
    // The last argument receives the chosen address; if it comes back blank, the field keeps what
    // it had.
    common::ShowHelpList("", "DBKart", "Kart_EMail", "EMail", "Text_Text", "", "", "", 6, 60, 655,
                         "655. Картотека - Email", "", 320, chosen);
    if (!core::Trim(chosen).empty())
        Mail.SetText(core::Trim(chosen));
}

void TExpertExport_Frm::DateKeyPress(ui::MaskEdit& field, char32_t& key) {
    if (key != U'+')
        return;
    // Today's date replaces the whole field, and the key is zeroed so that the "+" itself is not
    // typed.
    field.SetText(core::DateToStr(core::Date()));
    key = 0;
}

void TExpertExport_Frm::MailKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    // The same setting that F5 uses.
    Mail.SetText(common::GetNastr(1, 805, 848, 507));
    key = 0;
}

void TExpertExport_Frm::GetSmFiltBtnClick() {
    // The dialog edits copies, so cancelling leaves the present account filter in force.
    std::string account = SmetkaFilt;
    reporting::Analytics an = FltAn;
    int levels = FltAnBr;
    if (!reporting::AskAccountAnalytics("Филтриране по сметка", account, an, levels))
        return;
    SmetkaFilt = core::Trim(account);
    FltAn = an;
    FltAnBr = levels;
    std::string shown = SmetkaFilt;
    // At most five levels are read, whatever FltAnBr says. Blank levels are left out of the
    // caption only: account 411 with levels 7, blank and 3 shows as "411/7/3".
    for (int i = 0; i < FltAnBr && i < 5; ++i)
        if (!core::Trim(FltAn[static_cast<std::size_t>(i)]).empty())
            shown += "/" + core::Trim(FltAn[static_cast<std::size_t>(i)]);
    SmLb.SetCaption(shown);
}

void TExpertExport_Frm::BitBtn1Click() {
    // Both dates must parse before anything is sent, since the server gets them as text.
    if (!core::TryStrToDate(core::Trim(FromDate.Text())) ||
        !core::TryStrToDate(core::Trim(ToDate.Text()))) {
        JournalMessage("Неправилен формат на периода");
        SetActiveControl(&FromDate);
        return;
    }
    // The menu ticks follow the date the period is based on: accounting date or date of entry.
    SortSch.SetChecked(SchDt.Checked());
    SortW.SetChecked(!SchDt.Checked());
    std::string account;
    if (!SmetkaFilt.empty()) {
        account = SmetkaFilt;
        // Blank levels keep their slash here, unlike in the caption, so that each value stays at
        // its level: 411 with 7, blank and 3 is sent as "411/7//3".
        for (int i = 0; i < FltAnBr && i < 5; ++i)
            account += "/" + core::Trim(FltAn[static_cast<std::size_t>(i)]);
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool found = false;
    try {
        found = common::ConnectedServer().ExportExpert(
            core::Trim(FromDate.Text()), core::Trim(ToDate.Text()),
            SchDt.Checked() ? "DATASCH" : "DATAW", NedIn.Checked(), NedOut.Checked(),
            core::Trim(NedsLst.Text()), DocIN.Checked(), DocOut.Checked(),
            core::Trim(DocsLst.Text()), UserIn.Checked(), UserOut.Checked(),
            core::Trim(UserFilt.Text()), ArchiveFilterText(ArhNom.Text()), account, FltAnBr, stream,
            size, idx);
    } catch (const std::exception& e) {
        // The exception comes before the table is touched, so the previous list stays on screen.
        JournalMessage(e.what());
        return;
    }
    if (!found) {
        // The grid is detached before the table closes, and the count then shows 0.
        GRD.SetDataSet(nullptr);
        tb_->Close();
        ShowCount();
        JournalMessage("Няма  данни");
        return;
    }
    // The loader takes tb_ by its owning pointer and may put another table in it. The grid would
    // be left with the old address, so it lets go first and ShowJournal binds it again.
    GRD.SetDataSet(nullptr);
    if (!data::StreamToClientDataSet(stream, tb_, size, idx, false)) {
        JournalMessage("Transfer error", ui::mtError);
        return;
    }
    ShowJournal();
}

void TExpertExport_Frm::ShowJournal() {
    // Needed on every load, because BitBtn1Click has detached the grid.
    GRD.SetDataSet(tb_.get());
    // The order, titles and visibility set here also shape the Excel file, which XlsBtnClick
    // builds from these columns. The designated initialisers must follow the order in which the
    // struct declares its members.
    GRD.SetColumns({{.FieldName = "Godina", .Title = "Година", .Width = 6},
                    {.FieldName = "Mesec", .Title = "Месец", .Width = 5},
                    {.FieldName = "Ned", .Title = "НЕД", .Width = 6},
                    {.FieldName = "Sar1", .Title = "Арх.№1", .Width = 8},
                    {.FieldName = "Sar2", .Title = "Арх.№2", .Width = 6},
                    {.FieldName = "UserID", .Title = "№ Потребител", .Width = 6},
                    {.FieldName = "Real_DT", .Title = "Дата и час\r\nна въвеждане", .Width = 16},
                    {.FieldName = "TimeW", .Title = "Час на въвеждане", .Visible = false},
                    {.FieldName = "VidDoc", .Title = "Вид документ", .Width = 6},
                    {.FieldName = "NDoc", .Title = "Номер документ", .Width = 12},
                    {.FieldName = "DataDoc", .Title = "Дата на документа", .Width = 10},
                    {.FieldName = "DataSch", .Title = "Счетоводна дата", .Width = 10},
                    {.FieldName = "NPapka", .Title = "№ на папка", .Width = 6},
                    {.FieldName = "Storno", .Title = "Сторно флаг", .Width = 4},
                    {.FieldName = "KStopOp", .Title = "Вид стоп. операция", .Width = 8},
                    {.FieldName = "StopOp", .Title = "Стопанска операция", .Width = 30},
                    {.FieldName = "VidVal", .Title = "Вид валута", .Width = 4},
                    {.FieldName = "VKurs", .Title = "Валутен курс", .Width = 8},
                    {.FieldName = "Star1", .Title = "Сторно Арх.№1", .Width = 8},
                    {.FieldName = "Star2", .Title = "Сторно Арх.№2", .Width = 6},
                    {.FieldName = "Mas", .Title = "Масив", .Width = 3},
                    {.FieldName = "ImpExpInd", .Title = "Експ.Имп. флаг", .Width = 4},
                    {.FieldName = "DataImpExp", .Title = "Експ.Имп. Дата", .Width = 16},
                    {.FieldName = "ImpExpUsr", .Title = "Експ.Имп. Потребител", .Width = 6}});
    tb_->First();
    ShowCount();
}

void TExpertExport_Frm::ShowCount() {
    // A closed table counts as 0, which lets the constructor call this before the first query.
    const int count = tb_->Active() ? tb_->RecordCount() : 0;
    RecLb.SetCaption("Подготвени документи\r\n" + std::to_string(count) + " бр.");
}

void TExpertExport_Frm::GRDGetCellStyle(int row, const std::string&, ui::DBGridCellStyle& style) {
    // The column name is ignored, so the whole row of a reversed document turns red. An empty flag
    // and "0" both mean not reversed.
    const std::string flag = core::Trim(GRD.FieldTextAt(row, StornoFld));
    if (!flag.empty() && flag != "0")
        style.FontColor = ui::clRed;
}

void TExpertExport_Frm::N1Click() {
    if (!tb_->Active())
        return;
    // Rows are found by bookmark, since row numbers shift with each deletion. Just the list is
    // shortened; the server is not called.
    for (const auto& mark : GRD.SelectedRows()) {
        tb_->GotoBookmark(mark);
        tb_->Delete();
    }
    // The marks point to rows that are gone.
    GRD.ClearSelection();
    ShowCount();
}

// Inverts the selection: with rows 2 and 4 of 5 selected, it ends with 1, 3 and 5.
void TExpertExport_Frm::N12Click() {
    if (!tb_->Active())
        return;
    // Copied before the grid is cleared, because the loop compares every row with the old
    // selection.
    const auto selected = GRD.SelectedRows();
    GRD.ClearSelection();
    int recNo = 1;
    // recNo moves in step with the cursor and starts from 1, the numbering UserSelectRow is given
    // here.
    for (tb_->First(); !tb_->Eof(); tb_->Next(), ++recNo)
        if (std::find(selected.begin(), selected.end(), tb_->GetBookmark()) == selected.end())
            GRD.UserSelectRow(recNo, ui::ssCtrl);
    tb_->First();
}

namespace {

// Deletes from the list every row the test picks.
void DeleteJournalRows(data::MemTable& tb, const std::function<bool(data::DataSet&)>& drop) {
    if (!tb.Active())
        return;
    tb.First();
    // After a deletion the following row becomes the current one, so the cursor moves on only past
    // a kept row. With two matching rows in succession, a Next after the first deletion would skip
    // the second.
    while (!tb.Eof()) {
        if (drop(tb))
            tb.Delete();
        else
            tb.Next();
    }
    tb.First();
}

} // namespace

// Takes the reversed documents out of the list, by the same flag test that colours them red.
void TExpertExport_Frm::N2Click() {
    DeleteJournalRows(*tb_, [this](data::DataSet& ds) {
        const std::string flag = core::Trim(ds.FieldByName(StornoFld).AsString());
        return !flag.empty() && flag != "0";
    });
    ShowCount();
}

// Leaves only the documents whose export mark is -1, the value N15Click sets.
void TExpertExport_Frm::N14Click() {
    DeleteJournalRows(*tb_, [](data::DataSet& ds) {
        const data::Field& f = ds.FieldByName("ImpExpInd");
        // Null counts as not marked and is tested before the number is read.
        return f.IsNull() || f.AsLargeInt() != -1;
    });
    ShowCount();
}

void TExpertExport_Frm::SchMenuClick(ui::MenuItem& item) {
    static const std::pair<int, const char*> kOrders[] = {
        {10, "DataSch;NDoc;Sar1;Sar2"}, {20, "Real_DT"}, {30, "NDoc;Sar1;Sar2"}, {40, "Sar1;Sar2"}};
    // While the table is closed only the tick moves.
    for (const auto& [tag, order] : kOrders)
        if (tag == item.Tag() && tb_->Active())
            tb_->SetIndexFieldNames(order);
    // One pass clears the other three ticks and sets the clicked one.
    for (ui::MenuItem* i : {&SortSch, &SortW, &SortDoc, &SortArh})
        i->SetChecked(i == &item);
}

// The common gate of the row commands: it fills the key of the current document and returns false
// for a closed or empty list or a document number not above 0. The outputs count only when it
// returns true.
bool TExpertExport_Frm::CurrentRow(int& ned, core::DateTime& date, std::int64_t& sar1,
                                   std::int64_t& sar2) {
    if (!tb_->Active() || tb_->RecordCount() == 0)
        return false;
    ned = tb_->FieldByName("Ned").AsInteger();
    date = tb_->FieldByName("DataSch").AsDateTime();
    sar1 = tb_->FieldByName("Sar1").AsLargeInt();
    sar2 = tb_->FieldByName("Sar2").AsLargeInt();
    return ned > 0;
}

void TExpertExport_Frm::N4Click() {
    int ned = 0;
    core::DateTime date{};
    // The year and month are taken from the accounting date, not from the Godina and Mesec
    // columns.
    std::int64_t s1 = 0, s2 = 0;
    if (CurrentRow(ned, date, s1, s2))
        ledger::ShowDocumentEntriesReport(core::DecodeDate(date).year, core::DecodeDate(date).month,
                                          s1, s2, ned, date);
}

void TExpertExport_Frm::N5Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t s1 = 0, s2 = 0;
    if (!CurrentRow(ned, date, s1, s2))
        return;
    // A document already reversed is refused here, before StornoDocument is called.
    const std::string flag = core::Trim(tb_->FieldByName(StornoFld).AsString());
    if (!flag.empty() && flag != "0") {
        JournalMessage(
            "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n"
            "Считано от 07.03.2014 г. операцията \"Сторно на сторното\" е забранена!");
        return;
    }
    const auto d = core::DecodeDate(date);
    documents::StornoDocument(ned, true, d.year, d.month, s1, s2, date);
}

void TExpertExport_Frm::N8Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t s1 = 0, s2 = 0;
    if (!CurrentRow(ned, date, s1, s2))
        return;
    const auto d = core::DecodeDate(date);
    // Set before the print call and left holding this document's key afterwards.
    OSNOM = ned;
    OSGOD = d.year;
    OSMES = d.month;
    OSAR1 = static_cast<int>(s1);
    OSAR2 = static_cast<int>(s2);
    // Only documents 701 and 3064 pass their own number on; the others pass an empty text.
    const std::string nDoc =
        ned == 701 || ned == 3064 ? tb_->FieldByName("NDoc").AsString() : std::string();
    // The service is a slot that may be unfilled, in which case the double click prints nothing.
    if (documents::Services().PrintPostedDocument)
        documents::Services().PrintPostedDocument(ned, false, nDoc, date, s1, s2);
}

void TExpertExport_Frm::N9Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t s1 = 0, s2 = 0;
    // The row is checked first, then whether the service is set at all; either failing makes the
    // command do nothing.
    if (!CurrentRow(ned, date, s1, s2) || !documents::Services().ShowExtractDocument)
        return;
    const auto d = core::DecodeDate(date);
    documents::Services().ShowExtractDocument(ned, d.year, d.month, std::to_string(s1),
                                              std::to_string(s2), core::DateToStr(date));
}

void TExpertExport_Frm::N11Click() {
    int ned = 0;
    core::DateTime date{};
    std::int64_t s1 = 0, s2 = 0;
    // The text export applies to document 301 alone; on other rows the command does nothing.
    if (CurrentRow(ned, date, s1, s2) && ned == 301)
        trade::ExportDocumentRowsToText(static_cast<int>(s1), static_cast<int>(s2), ned);
}

void TExpertExport_Frm::N15Click(ui::MenuItem& item) {
    int ned = 0;
    core::DateTime date{};
    std::int64_t s1 = 0, s2 = 0;
    if (!CurrentRow(ned, date, s1, s2))
        return;
    // N15 carries tag 500 and gives -1; N16 carries 600 and gives 0.
    const int mark = item.Tag() == 500 ? -1 : 0;
    try {
        // The year and month come from the row's own columns here, unlike in the commands that
        // derive them from the date.
        common::ConnectedServer().SetExportMark(tb_->FieldByName("Godina").AsInteger(),
                                                tb_->FieldByName("Mesec").AsInteger(), ned, s1, s2,
                                                mark);
    } catch (const std::exception& e) {
        JournalMessage(e.what());
        return;
    }
    // The row is changed only after the server call has returned without an exception, so the list
    // does not show a mark the server rejected. N14 then sees the new value without a reload.
    tb_->Edit();
    tb_->FieldByName("ImpExpInd").SetAsInteger(mark);
    tb_->Post();
}

void TExpertExport_Frm::N17Click() {
    // Reloads the list when at least one document was reversed, so the flags are fresh. A result
    // of 0 or -1 leaves the list and its cursor alone.
    if (ReverseJournalDocuments(*tb_, StornoFld) > 0)
        BitBtn1Click();
}

void TExpertExport_Frm::PrnBtnClick() {
    if (!tb_->Active() || tb_->RecordCount() == 0)
        return;
    auto layout = ui::MakeForm<TPrnExpExpert_Frm>();
    layout->PathL.SetCaption("(5-50)№555. " + common::CurrentSession().FirmText("f_text") + "   ");
    // The heading is built from the date fields as they stand at printing, not from those used for
    // the last query.
    layout->FCap.SetCaption(
        std::string(SchDt.Checked() ? "По счетоводна дата " : "По дата на въвеждане ") +
        " за периода от " + core::Trim(FromDate.Text()) + " до " + core::Trim(ToDate.Text()));
    // The layout must have its rows before the preview opens.
    layout->CopyJournal(*tb_);
    layout->Preview();
}

void TExpertExport_Frm::XlsBtnClick() {
    if (!tb_->Active() || tb_->RecordCount() == 0)
        return;
    ui::SaveFileRequest request;
    request.Title = "Експортиране във файл";
    request.Filter = "Excel Files (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    report::DataSetSheet sheet;
    // Hidden columns such as TimeW stay out of the file.
    for (const ui::DBGridColumn& c : GRD.Columns())
        if (c.Visible)
            sheet.Columns.push_back({.Field = c.FieldName, .Caption = c.Title});
    try {
        report::SaveDataSetXlsx(*tb_, sheet, request.FileName);
    } catch (const std::exception& e) {
        // A failed save ends here, so the offer to open the file follows only a successful one.
        JournalMessage(e.what(), ui::mtError);
        return;
    }
    if (ui::ShowMessageDialog("Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла?",
                              ui::mtConfirmation, kJournalCaption,
                              {ui::mbYes, ui::mbNo}) == ui::mrYes)
        common::ShellOpenFile(request.FileName, "", "", 1);
}

void TExpertExport_Frm::BitBtn2Click() {
    JournalExportChoice choice;
    choice.Pack = ChRar.Checked();
    choice.Send = ChSEmail.Checked();
    choice.Catalogues = KartFl.Checked();
    choice.Mail = Mail.Text();
    // The empty list is reported before the missing address.
    if (!tb_->Active() || tb_->RecordCount() == 0) {
        JournalMessage("Няма  данни");
        return;
    }
    // The address is required as soon as sending is ticked, even when packing is not.
    if (choice.Send && core::Trim(choice.Mail).empty()) {
        JournalMessage("Попълнете полето \"Изпращане не имейл\" за да продължите!");
        SetActiveControl(&Mail);
        return;
    }
    // The result is not needed, since the export shows its own messages.
    ExportJournalPackage(*tb_, choice);
    // The export leaves the cursor on the first row; the list is then moved to its end.
    if (tb_->Active())
        tb_->Last();
}

void TExpertExport_Frm::N18Click() {
    if (!tb_->Active() || tb_->RecordCount() == 0)
        return;
    GRD.ClearSelection();
    // Selects everything as a range: row 1 is the anchor and the shift selection stretches it to
    // the last row.
    GRD.UserSelectRow(1);
    GRD.UserSelectRow(tb_->RecordCount(), ui::ssShift);
}

namespace {

bool StopOpHolds(data::DataSet& tb, const std::string& text) {
    // An empty text matches no row, so an empty search ends in the not found message instead of
    // stopping at the first row.
    return !text.empty() && core::Pos(text, tb.FieldByName("StopOp").AsString()) > 0;
}

} // namespace

void TExpertExport_Frm::DBAdvNavigator1BtnSearch() {
    auto prompt = ui::MakeForm<common::TSearchFrm>(); // placed by itself, over the window
    if (prompt->ShowModal() != ui::mrOk)
        return;
    // Kept before the table is tested, so F2 and F3 can use the text once a list is loaded.
    SearchStr = prompt->SText.Text();
    if (!tb_->Active())
        return;
    // The search runs from the top and moves the real cursor, so the starting row is remembered
    // for the case when nothing matches. On a match the cursor simply stays there.
    const auto here = tb_->GetBookmark();
    for (tb_->First(); !tb_->Eof(); tb_->Next())
        if (StopOpHolds(*tb_, SearchStr))
            return;
    tb_->GotoBookmark(here);
    JournalMessage("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
}

void TExpertExport_Frm::SearchAgain(bool forward) {
    if (!tb_->Active() || tb_->RecordCount() == 0 || SearchStr.empty())
        return;
    // One pair of helpers serves both directions: Next with Eof, or Prior with Bof.
    const auto step = [&] { forward ? tb_->Next() : tb_->Prior(); };
    const auto atEnd = [&] { return forward ? tb_->Eof() : tb_->Bof(); };
    // Steps off a row that already matches, otherwise the search would find the same row again and
    // never advance.
    if (StopOpHolds(*tb_, SearchStr))
        step();
    // With no further match the cursor stops at the end or the beginning of the list, without a
    // message.
    while (!atEnd() && !StopOpHolds(*tb_, SearchStr))
        step();
}

void RegisterEnteredJournalWindow() {
    // The text is the name the window is registered under, so code that opens it by name has to
    // use the same spelling.
    features::RegisterFeatureMdiWindow<TExpertExport_Frm>("TExpertExport_Frm");
}

} // namespace exchange
