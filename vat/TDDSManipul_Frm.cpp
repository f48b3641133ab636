// The manipulation window of a VAT period's ledgers: the period opened on the server, the grid
// of the shown ledger with its sums, the edit mode, the removal of storno pairs and the
// renumbering; every change reaches the ledger through the server's editing of the period.
#include "vat/TDDSManipul_Frm.h"

#include <cmath>
#include <initializer_list>
#include <set>

#include "catalogs/TFmKart_Customer.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/IdentityNumbers.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "ledger/reports/registers/EnteredDocumentJournals.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "printing/PostedDocumentRouter.h"
#include "server/TServerMethods1Client.h"
#include "vat/VatLedgerCheck.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerEditing.h"

namespace vat {

namespace {

// These eight fields are what pairs a row of DDSTB with its row in fetched_. PendingChanges and
// ApplyChanges know a row by nothing else, so the list must stay unique within a period.
const char* const kKeyFields[] = {"Godina", "Period", "Vid",  "Klon",
                                  "VidDoc", "NDoc",   "Sar1", "Sar2"};

// The separator after every field keeps neighbouring values apart: Sar1 "1" with Sar2 "23" and
// Sar1 "12" with Sar2 "3" would otherwise both end in "123" and pass for one row.
std::string KeyOf(data::DataSet& ds) {
    std::string key;
    for (const char* f : kKeyFields)
        key += ds.FieldByName(f).AsString() + '\x1f';
    return key;
}

// A null is written as "\x01", so a field that went from null to an empty text, or back, still
// counts as a difference when two rows are compared.
std::vector<std::string> ValuesOf(data::DataSet& ds) {
    std::vector<std::string> v;
    for (int i = 0; i < ds.FieldCount(); ++i)
        v.push_back(ds.Fields(i).IsNull() ? std::string("\x01") : ds.Fields(i).AsString());
    return v;
}

// Gives positions in kLedgerColumns, in the order the grid shows them. A year before
// kFirstCurrentLedgerYear gives an empty list, which leaves the grid with just its blank leading
// column.
std::vector<int> ColumnList(int year, bool sales) {
    std::vector<int> out;
    if (year < kFirstCurrentLedgerYear)
        return out;
    out = {kRNom, kKlon, kVidDoc, kNDoc, kDataDoc, kIdCust, kCustName, kSar1, kSar2, kVidStok};
    // The column belongs to the layout from 2014 on; for 2013 the list goes straight from kVidStok
    // to the amounts.
    if (year >= 2014)
        out.push_back(kDost_163a);
    const int first = sales ? kFirstSalesAmount : kFirstPurchaseAmount;
    const int last = sales ? kLastSalesAmount : kLastPurchaseAmount;
    for (int c = first; c <= last; ++c)
        out.push_back(c);
    for (int c : {kFlagStorno, kStar1, kStar2})
        out.push_back(c);
    return out;
}

std::string Field(int position) {
    return std::string(kLedgerColumns[static_cast<std::size_t>(position)].Field);
}

} // namespace

TDDSManipul_Frm::TDDSManipul_Frm(ui::Component* owner) : ui::Form(owner, "DDSManipul_Frm") {
    SetCaption("Манипулиране на дневниците по ЗДДС");
    // The controls are built before the handlers are bound, so the initial SetChecked calls cannot
    // start ProdajbiClick or SortClick while no period is loaded.
    BuildControls();
    BindEvents();
}

TDDSManipul_Frm::~TDDSManipul_Frm() {
    // The grid holds a plain pointer to the table in DDSTB, so it is detached before the members
    // are destroyed.
    Grd.SetDataSet(nullptr);
}

void TDDSManipul_Frm::BuildControls() {
    SetBounds(0, 0, 1000, 620);
    ui::PlaceCaption(Label1, "Година", 8, 8, 60);
    God.SetBounds(8, 24, 60, 22);
    ui::PlaceCaption(Label2, "Месец", 76, 8, 60);
    Mes.SetBounds(76, 24, 40, 22);
    PanVidDnevnik.SetCaption("  Вид дневник  ");
    PanVidDnevnik.SetBounds(130, 2, 170, 70);
    Pokupki.SetCaption("Дневник покупки");
    // The tags repeat the values that ProdajbiClick puts in Vid, 20 for purchases and 10 for
    // sales. That method reads the button's checked state, not the tag.
    Pokupki.SetTag(20);
    Pokupki.SetBounds(8, 18, 150, 20);
    Prodajbi.SetCaption("Дневник продажби");
    Prodajbi.SetTag(10);
    Prodajbi.SetBounds(8, 42, 150, 20);
    DelRowBtn.SetCaption("Изтриване на един ред");
    DelRowBtn.SetBounds(310, 10, 160, 28);
    PanSort.SetCaption(" Сортиране по ... ");
    PanSort.SetBounds(480, 2, 170, 90);
    DataSrt.SetCaption("Дата на документа");
    DataSrt.SetBounds(8, 18, 150, 20);
    RadioButton2.SetCaption("№ Документ");
    RadioButton2.SetBounds(8, 42, 150, 20);
    RadioButton1.SetCaption("№ на ред");
    RadioButton1.SetBounds(8, 66, 150, 20);
    AutoDelBtn.SetCaption("Автоматично манипулиране");
    AutoDelBtn.SetBounds(310, 44, 160, 28);
    EditMode.SetCaption("Активиране на режим корекция");
    EditMode.SetBounds(660, 20, 240, 20);
    Grd.SetBounds(8, 98, 984, 420);
    SumLb.SetBounds(8, 522, 984, 16);
    RCntLb.SetBounds(8, 546, 300, 16);
    BitBtn3.SetCaption("Проверка за валид- \r\nност по БУЛСТАТ");
    BitBtn3.SetBounds(400, 566, 140, 40);
    SaveToXLS.SetHint("Запис на дневника в формат XLS");
    SaveToXLS.SetBounds(548, 566, 40, 40);
    BitBtn1.SetCaption("Преномеринане \r\nна дневника");
    BitBtn1.SetBounds(596, 566, 140, 40);
    BitBtn2.SetCaption("Съпоставка Дневник - Счет-во");
    BitBtn2.SetBounds(744, 566, 220, 40);
    for (ui::MenuItem* item : {&N1, &N2, &N3})
        PopupMenu1.Items().Add(*item);
    Grd.SetPopupMenu(&PopupMenu1);
    // The window starts on purchases sorted by document date, with the rows locked. The two
    // deletion buttons and the grid are opened together by EditModeClick.
    Pokupki.SetChecked(true);
    DataSrt.SetChecked(true);
    DelRowBtn.SetEnabled(false);
    AutoDelBtn.SetEnabled(false);
    Grd.SetReadOnly(true);
}

void TDDSManipul_Frm::BindEvents() {
    // Year and month share one handler, which runs on leaving either field and returns early if
    // the period is still the same.
    God.OnExit = [this](ui::Component&) { GodExit(); };
    Mes.OnExit = [this](ui::Component&) { GodExit(); };
    Pokupki.OnClick = [this](ui::Component&) { ProdajbiClick(); };
    Prodajbi.OnClick = [this](ui::Component&) { ProdajbiClick(); };
    for (ui::RadioButton* b : {&DataSrt, &RadioButton2, &RadioButton1})
        b->OnClick = [this](ui::Component&) { SortClick(); };
    EditMode.OnClick = [this](ui::Component&) { EditModeClick(); };
    DelRowBtn.OnClick = [this](ui::Component&) { DelRowBtnClick(); };
    AutoDelBtn.OnClick = [this](ui::Component&) { AutoDelBtnClick(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) {
        // The fields are read at the moment of the click, so the check runs on the period and
        // ledger chosen then, not on those at binding time.
        CheckVatLedgerAgainstPostings(Godina, Mesec, Vid == 10);
    };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    N1.OnClick = [this](ui::Component&) { N1Click(); };
    N2.OnClick = [this](ui::Component&) { N2Click(); };
    N3.OnClick = [this](ui::Component&) { N3Click(); };
    SaveToXLS.OnClick = [this](ui::Component&) { SaveToXLSClick(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { common::EnterAsTab(*this, key); };
    OnCloseQuery = [this](ui::Component&, bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // The user's hand on the rows keeps the session alive.
    Grd.OnMouseMove = [](ui::Component&, ui::ShiftState, int, int) { common::ResetSessionClock(); };
    // A row whose storno flag is not 0 is drawn in red; the footer's sums stand right.
    Grd.OnGetCellStyle = [](ui::DBGrid& grid, int row, const std::string& field,
                            ui::DBGridCellStyle& style) {
        // The footer is handled first and left at once, because it is no data row and has no
        // storno flag to read.
        if (row == ui::DBGrid::kFooterRow) {
            style.Bold = true;
            if (field != Field(kRNom))
                style.Alignment = ui::TextAlignment::Right;
            return;
        }
        const std::string flag = core::Trim(grid.FieldTextAt(row, "FlagStorno"));
        // An empty flag is treated like 0, so rows without the flag keep the normal colour.
        if (!flag.empty() && flag != "0")
            style.FontColor = ui::clRed;
    };
}

// Replaces the table only after both the server call and the loading have succeeded. On failure it
// returns false with the former rows, their snapshot and the grid untouched.
bool TDDSManipul_Frm::Fetch() {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ConnectedServer().FetchDDS(stream, size) ||
        !data::StreamToMemTable(stream, rows, size, true) || !rows)
        return false;
    // The assignment below destroys the former table, so the grid must let go of it first.
    Grd.SetDataSet(nullptr);
    DDSTB = std::move(rows);
    DDSTB->Name = "DDSTB";
    // The snapshot keeps the rows as the server gave them. Changes are not logged as they happen;
    // they are found later by comparing DDSTB with this copy, so the two must be replaced
    // together.
    fetched_ = std::make_unique<data::MemTable>();
    fetched_->CopyDataSet(*DDSTB, true);
    Grd.SetDataSet(DDSTB.get());
    WatchRows();
    return true;
}

// The handler sits on the table object, not on the form, so it has to be set again after every
// replacement of DDSTB. It moves the customer card opened by N3Click along with the current row.
void TDDSManipul_Frm::WatchRows() {
    DDSTB->AfterScroll = [this](data::DataSet&) {
        common::ResetSessionClock();
        if (catalogs::TFmKart_Customer* card = card_.get())
            card->GoToKey(core::Trim(DDSTB->FieldByName("IdCust").AsString()));
    };
}

void TDDSManipul_Frm::GodExit() {
    Prod.clear();
    Pok.clear();
    // Text that is not a number becomes 0, which the range check further down refuses before the
    // server is asked to open anything.
    const int year = core::TryStrToInt(common::TrimmedText(God)).value_or(0);
    const int month = core::TryStrToInt(common::TrimmedText(Mes)).value_or(0);
    Prod = ColumnList(year, true);
    Pok = ColumnList(year, false);
    // Leaving the field without a new period must not reload, since that would replace the rows
    // and drop unsaved edits. The test of DDSTB lets the same period be tried again when no table
    // has been loaded yet.
    if (year == Godina && month == Mesec && DDSTB)
        return;
    auto& app = common::ConnectedServer();
    // The former period is closed on the server before another is opened. Here and in FormClose
    // the argument is 2, while ApplyChanges passes 1 after its rows were accepted.
    if (Editing)
        app.CloseDDS(2);
    Editing = false;
    Godina = year;
    Mesec = month;
    if (year < kFirstCurrentLedgerYear || month < 1)
        return;
    // For year 2024 and month 3 the text is "(Godina=2024)And(Period=3)". ApplyChanges builds the
    // same text to reopen the period, so the two must be kept alike.
    const std::string filter =
        "(Godina=" + std::to_string(year) + ")And(Period=" + std::to_string(month) + ")";
    Editing = app.OpenDDS(filter);
    if (!Editing) {
        // Another workstation edits the period: its rows are shown, not edited here.
        ui::ShowPlainMessage("Дневниците за периода се редактират от друг потребител!");
        // With the box disabled the grid stays read-only, and ApplyChanges refuses to run anyway
        // while Editing is false.
        EditMode.SetEnabled(false);
        std::unique_ptr<data::MemTable> rows;
        if (common::ServerSqlTable("SELECT * FROM DBSys.DDSPROD_EURO WHERE Godina = :y AND"
                                   " Period = :p",
                                   {{"y", data::Value(year)}, {"p", data::Value(month)}}, 1,
                                   rows) &&
            rows) {
            Grd.SetDataSet(nullptr);
            DDSTB = std::move(rows);
            // The snapshot is taken for view-only rows as well, so PendingChanges compares with
            // these rows and not with those of the former period.
            fetched_ = std::make_unique<data::MemTable>();
            fetched_->CopyDataSet(*DDSTB, true);
            Grd.SetDataSet(DDSTB.get());
            WatchRows();
        }
    } else {
        EditMode.SetEnabled(true);
        Fetch();
    }
    // Both branches end here, because a freshly loaded table has neither filter nor sort order nor
    // footer sums yet.
    ProdajbiClick();
}

// Rebuilds the whole view of the chosen ledger: columns, filter, order, sums and row count. The
// other methods call it after loading or after lifting the filter, so it must work from any state,
// including no table at all.
void TDDSManipul_Frm::ProdajbiClick() {
    Vid = Prodajbi.Checked() ? 10 : 20;
    const bool sales = Vid == 10;
    std::vector<ui::DBGridColumn> columns;
    // The leading column has no field name; SaveToXLSClick recognises it by that and leaves it
    // out.
    columns.push_back({"", "", 15});
    columns.back().TitleAlignment = ui::TextAlignment::Center;
    for (int p : sales ? Prod : Pok) {
        ui::DBGridColumn c{Field(p),
                           std::string(kLedgerColumns[static_cast<std::size_t>(p)].Caption)};
        // These columns stay locked in edit mode too. The test relies on the order of the column
        // positions, so a column inserted between kKlon and kIdCust becomes read-only as well.
        c.ReadOnly = (p >= kKlon && p <= kIdCust) || (p >= kFlagStorno && p <= kStar2);
        c.TitleAlignment = ui::TextAlignment::Center;
        c.TitleBold = true;
        if (p == kKlon)
            c.Width = 20;
        else if (p == kVidDoc)
            c.Width = 30;
        else if (p == kRNom)
            c.Width = 35;
        else if (p == kDost_163a)
            c.Width = sales ? 45 : 55;
        // The mask does more than format: SaveToXLSClick takes a column with a DisplayFormat for a
        // numeric one.
        if (p >= kFirstSalesAmount && p <= kLastPurchaseAmount)
            c.DisplayFormat = common::CurrentSession().AmountMask;
        if (p == kSar1 || p == kSar2 || p == kIdCust || (p >= kObDanOsn && p <= kStar2))
            c.Alignment = ui::TextAlignment::Right;
        columns.push_back(std::move(c));
    }
    Grd.SetColumns(std::move(columns));
    FooterSums.clear();
    SumLb.SetCaption("");
    // The range covers the amounts of both ledgers, so no sum of the formerly shown ledger stays
    // in the footer after a switch.
    for (int p = kFirstSalesAmount; p <= kLastPurchaseAmount; ++p)
        Grd.SetFooterText(Field(p), "");
    Grd.SetFooterText(Field(kRNom), "");
    if (!DDSTB) {
        ShowRowCount();
        return;
    }
    // The table holds both ledgers of the period and the filter picks one. Vid of the form (10 or
    // 20) is not the Vid of the rows: sales are rows with 1 or 19, purchases with 2 or 29.
    DDSTB->SetFilter(sales ? "(Vid=1)or(Vid=19)" : "(Vid=2)or(Vid=29)");
    DDSTB->SetFiltered(true);
    SortClick();
    const int first = sales ? kFirstSalesAmount : kFirstPurchaseAmount;
    const int last = sales ? kLastSalesAmount : kLastPurchaseAmount;
    // The walk obeys the filter just set, so rows of the other ledger do not enter the sums.
    for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next())
        for (int p = first; p <= last; ++p)
            FooterSums[Field(p)] += DDSTB->FieldByName(Field(p)).AsFloat();
    DDSTB->First();
    // Reading a missing entry of FooterSums creates it as 0, so an empty ledger gets formatted
    // zeros in the footer.
    for (int p = first; p <= last; ++p)
        Grd.SetFooterText(
            Field(p), core::FormatFloat(common::CurrentSession().AmountMask, FooterSums[Field(p)]));
    if (!DDSTB->IsEmpty()) {
        Grd.SetFooterText(Field(kRNom), "Обща сума (по колони) :   ");
        std::string text = "Обща сума (по колони) :   ";
        // The label names just the columns with a sum other than 0, to keep the line short; the
        // footer carries them all.
        for (int p = first; p <= last; ++p)
            if (FooterSums[Field(p)] != 0)
                text +=
                    " " + Field(p) + ": " +
                    core::FormatFloat(common::CurrentSession().AmountMask, FooterSums[Field(p)]);
        SumLb.SetCaption(text);
    }
    ShowRowCount();
    SetActiveControl(&Grd);
}

// Date order is the fallback when neither of the other buttons is checked, with Sar1 deciding
// among documents of the same date. The cursor goes back to the first row.
void TDDSManipul_Frm::SortClick() {
    if (!DDSTB)
        return;
    if (RadioButton2.Checked())
        DDSTB->SetIndexFieldNames("NDoc");
    else if (RadioButton1.Checked())
        DDSTB->SetIndexFieldNames("RNom");
    else
        DDSTB->SetIndexFieldNames("DataDoc;Sar1");
    DDSTB->First();
}

void TDDSManipul_Frm::ShowRowCount() {
    if (!DDSTB || !DDSTB->Active()) {
        RCntLb.SetCaption("");
        return;
    }
    RCntLb.SetCaption("Брой записи в дневника:" + std::to_string(DDSTB->RecordCount()));
}

// Counts the fetched rows that are now missing or differ in some field. With five rows fetched,
// one deleted and one amount corrected, the result is 2. A row present just in DDSTB is not
// counted. The cursor is left on the first row.
int TDDSManipul_Frm::PendingChanges() const {
    if (!DDSTB || !fetched_)
        return 0;
    std::map<std::string, std::vector<std::string>> now;
    const bool filtered = DDSTB->Filtered();
    // The filter must be off while the keys are collected; otherwise the rows of the hidden ledger
    // would be missing from the map and count as deleted.
    DDSTB->SetFiltered(false);
    for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next())
        now[KeyOf(*DDSTB)] = ValuesOf(*DDSTB);
    DDSTB->SetFiltered(filtered);
    DDSTB->First();
    int count = 0;
    for (fetched_->First(); !fetched_->Eof(); fetched_->Next()) {
        const auto it = now.find(KeyOf(*fetched_));
        if (it == now.end() || it->second != ValuesOf(*fetched_))
            ++count;
    }
    return count;
}

// Sends the differences between DDSTB and the snapshot to the server, closes the period there and
// opens it again. Returns false without sending anything if there is no table or the period is not
// open for editing.
bool TDDSManipul_Frm::ApplyChanges() {
    if (!DDSTB || !fetched_ || !Editing)
        return false;
    // The changed and deleted rows, with all the ledger's fields and the deletion mark.
    data::MemTable changes;
    changes.CopyStructure(*fetched_);
    // The mark is added after the copied fields, so it is the last one; the rows below rely on
    // this when they push its value after all the others.
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    changes.Open();
    std::map<std::string, std::vector<data::Value>> now;
    // As in PendingChanges, a hidden row would be taken for a deleted one, and here it would be
    // sent as a deletion. ProdajbiClick puts the filter back on both the failing and the
    // successful path.
    DDSTB->SetFiltered(false);
    for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next()) {
        std::vector<data::Value> v;
        for (int i = 0; i < DDSTB->FieldCount(); ++i)
            v.push_back(DDSTB->Fields(i).AsValue());
        now[KeyOf(*DDSTB)] = std::move(v);
    }
    for (fetched_->First(); !fetched_->Eof(); fetched_->Next()) {
        const auto it = now.find(KeyOf(*fetched_));
        std::vector<data::Value> row;
        if (it == now.end()) {
            // A deleted row no longer exists in DDSTB, so its values come from the snapshot.
            for (int i = 0; i < fetched_->FieldCount(); ++i)
                row.push_back(fetched_->Fields(i).AsValue());
            row.push_back(data::Value(true));
        } else {
            bool same = true;
            for (int i = 0; i < fetched_->FieldCount(); ++i)
                same = same && it->second[static_cast<std::size_t>(i)].AsString() ==
                                   fetched_->Fields(i).AsValue().AsString();
            if (same)
                continue;
            // An edited row is sent whole with its present values, not just the fields that
            // changed.
            row = it->second;
            row.push_back(data::Value(false));
        }
        changes.AppendRecord(row);
    }
    auto& app = common::ConnectedServer();
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    std::string msg;
    // The period is closed only if the rows were accepted. On failure DDSTB and the snapshot stay
    // as they are, so the edits are still on screen and still count as pending.
    if (!app.ApplyDDS(bytes, static_cast<std::int64_t>(bytes.size()), msg) || !app.CloseDDS(1)) {
        ui::ShowMessageDialog("Грешка при запис! (POST ERROR) " + msg, ui::mtError, "PELVA '98",
                              {ui::mbOK});
        ProdajbiClick();
        return false;
    }
    // The period is edited again and shown as the ledger holds it now.
    Editing = app.OpenDDS("(Godina=" + std::to_string(Godina) +
                          ")And(Period=" + std::to_string(Mesec) + ")");
    // Fetch renews the snapshot together with the rows, so what was just saved no longer counts as
    // a change.
    if (Editing)
        Fetch();
    ProdajbiClick();
    return true;
}

// Runs on both switching on and switching off. Switching off is what saves: the edits gathered in
// DDSTB go to the server at that moment.
void TDDSManipul_Frm::EditModeClick() {
    std::string closed;
    // The period counts as closed only when the setting is on and DDSFINISH has a non-empty Data
    // for it. With the setting off the query is not sent.
    if (common::ReadBoolSetting(4, 802, 880, 501) &&
        common::ServerSqlFields("SELECT Data FROM DBSys.DDSFINISH WHERE God = :y AND Mes = :m",
                                {{"y", data::Value(Godina)}, {"m", data::Value(Mesec)}}, "Data",
                                closed) &&
        !closed.empty()) {
        ui::ShowPlainMessage("Избраният ДДС период е приключен (не може да бъде манипулиран)!");
        EditMode.SetChecked(false);
    } else if (!EditMode.Checked() && !Grd.ReadOnly()) {
        ApplyChanges();
    }
    // The box is read again because the closed-period branch may have unchecked it.
    const bool on = EditMode.Checked();
    Grd.SetReadOnly(!on);
    DelRowBtn.SetEnabled(on);
    AutoDelBtn.SetEnabled(on);
    // Period, ledger and order are locked during editing, so the user cannot load another period
    // over unsaved rows.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&God, &Mes, &PanVidDnevnik, &PanSort})
        c->SetEnabled(!on);
}

void TDDSManipul_Frm::DelRowBtnClick() {
    if (!DDSTB || DDSTB->IsEmpty())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте че желаете да изтриете маркираният ред?",
                              ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo},
                              ui::mbNo) != ui::mrYes)
        return;
    // The row disappears from DDSTB only. The server learns of it in ApplyChanges, which finds its
    // key in the snapshot but not in the table.
    DDSTB->Delete();
    ShowRowCount();
}

// Removes each storno row together with the row it reverses when their amounts cancel. The storno
// keys are collected first and the rows looked up by key afterwards, because deleting moves the
// cursor and would disturb a single walk.
void TDDSManipul_Frm::AutoDelBtnClick() {
    if (!DDSTB)
        return;
    const int vid = LedgerKind();
    const auto num = [](data::DataSet& ds, const char* f) { return ds.FieldByName(f).AsFloat(); };
    const auto text = [](data::DataSet& ds, const char* f) { return ds.FieldByName(f).AsString(); };
    // The search runs over the whole table and tests Vid itself; ProdajbiClick or ApplyChanges
    // restores the filter at the end.
    DDSTB->SetFiltered(false);
    std::vector<std::string> storno;
    bool reversedOnly = false;
    for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next()) {
        if (num(*DDSTB, "Vid") != vid)
            continue;
        if (num(*DDSTB, "FlagStorno") == kStornoRow)
            storno.push_back(KeyOf(*DDSTB));
        else if (num(*DDSTB, "FlagStorno") == kReversedRow)
            reversedOnly = true;
    }
    if (storno.empty()) {
        // A reversed row with no storno row in the ledger is a discrepancy and is reported as an
        // error; with neither kind there is simply nothing to do.
        if (reversedOnly)
            ui::ShowMessageDialog("Открити са разминавания в дневника!\r\nМанипулирането неможе "
                                  "да продължи",
                                  ui::mtError, "PELVA '98", {ui::mbOK});
        else
            ui::ShowPlainMessage("Дневника не се нуждае от манипулиране!");
        ProdajbiClick();
        return;
    }
    const int decimals = common::CurrentSession().AmountDecimals;
    // Half of the smallest amount unit, to absorb floating-point remainders. With 2 decimals it is
    // 0.005: a remainder of 0.0000001 passes as zero, a difference of 0.01 does not. A setting of
    // 0 or less is taken as 2 decimals.
    const double half = 0.5 * std::pow(10.0, -(decimals > 0 ? decimals : 2));
    std::vector<std::string> notCancelling;
    const auto locate = [&](const std::string& key) {
        for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next())
            if (KeyOf(*DDSTB) == key)
                return true;
        return false;
    };
    for (const std::string& key : storno) {
        // The row may already be gone, deleted as the partner of an earlier storno row.
        if (!locate(key))
            continue;
        // The values are copied now, because the search below moves the cursor off the storno row.
        const std::string klon = text(*DDSTB, "Klon"), kind = text(*DDSTB, "VidDoc");
        const std::string ndoc = text(*DDSTB, "NDoc");
        const std::string star1 = text(*DDSTB, "Star1"), star2 = text(*DDSTB, "Star2");
        const std::string sar1 = text(*DDSTB, "Sar1"), sar2 = text(*DDSTB, "Sar2");
        double stornoSum = 0;
        for (int p = kFirstSalesAmount; p <= kLastPurchaseAmount; ++p)
            stornoSum += DDSTB->FieldByName(Field(p)).AsFloat();
        // The reversed row by the document, as numbered or padded to ten places.
        std::string padded;
        common::PadStr(ndoc, "0", 10, true, padded);
        std::string reversedKey;
        double reversedSum = 0;
        // Star1 and Star2 of the storno row hold the Sar1 and Sar2 of the row it reverses. Ledger,
        // Klon and document kind must agree too, and the first match is taken.
        for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next()) {
            const std::string n = text(*DDSTB, "NDoc");
            if (num(*DDSTB, "Vid") == vid && text(*DDSTB, "Klon") == klon &&
                text(*DDSTB, "VidDoc") == kind && (n == ndoc || n == padded) &&
                text(*DDSTB, "Sar1") == star1 && text(*DDSTB, "Sar2") == star2) {
                reversedKey = KeyOf(*DDSTB);
                for (int p = kFirstSalesAmount; p <= kLastPurchaseAmount; ++p)
                    reversedSum += DDSTB->FieldByName(Field(p)).AsFloat();
                break;
            }
        }
        if (reversedKey.empty()) {
            ui::ShowMessageDialog("Документ номер:" + ndoc + "  (Арх. " + sar1 + "-" + sar2 +
                                      ") неможе да бъде манипулиран!\r\nОбработката неможе да "
                                      "продължи!",
                                  ui::mtError, "PELVA '98", {ui::mbOK});
            // A storno row without its partner ends the run, but pairs deleted before it stay
            // deleted and are still applied below.
            break;
        }
        // The totals over all amount columns are compared: -120.00 and 120.00 give 0 and the pair
        // goes, while -120.00 and 119.99 leave 0.01 and both rows stay and are listed at the end.
        if (std::fabs(stornoSum + reversedSum) >= half) {
            notCancelling.push_back(ndoc + "  (Арх. " + sar1 + "-" + sar2 + ")");
            continue;
        }
        // Both rows are located again by key, the second one after the first deletion, since
        // neither the search nor Delete leaves the cursor on the row needed next.
        if (locate(reversedKey))
            DDSTB->Delete();
        if (locate(key))
            DDSTB->Delete();
    }
    DDSTB->First();
    // Edits made by hand before the button was pressed are pending too, and are sent together with
    // the deleted pairs.
    if (PendingChanges() > 0)
        ApplyChanges();
    else
        ProdajbiClick();
    if (!notCancelling.empty()) {
        std::string list = "Сторно-редове, които не се анулират с реда си:";
        for (const auto& l : notCancelling)
            list += "\r\n" + l;
        ui::ShowPlainMessage(list);
    }
}

// The numbering is done on the server, not in DDSTB. Fetch then renews rows and snapshot together,
// so the new numbers do not show up as pending changes.
void TDDSManipul_Frm::BitBtn1Click() {
    const RenumberingFeature& by = kRenumberByManipulation;
    if (!common::ConnectedServer().ReNumDDS(Godina, Mesec, LedgerKind(), LedgerKind() == 1 ? 0 : 1,
                                            by.Menu1, by.Menu2, by.Feature)) {
        ui::ShowPlainMessage("Грешка при преномериране!");
        return;
    }
    if (Editing)
        Fetch();
    ProdajbiClick();
    ui::ShowPlainMessage("Преномерирането на дневника завърши успешно!");
}

void TDDSManipul_Frm::BitBtn3Click() {
    if (!DDSTB || DDSTB->IsEmpty())
        return;
    for (DDSTB->First(); !DDSTB->Eof(); DDSTB->Next()) {
        const std::string id = DDSTB->FieldByName("IdCust").AsString();
        std::string found;
        bool valid = false;
        if (common::KartNoToName("DBKart", "Klienty", "Strana,BulStat", core::Trim(id), found,
                                 true)) {
            auto v = core::Split(found, '\0');
            // The lookup returns the two fields joined by a zero character. The resize guarantees
            // a second element even when the text has no separator, so v[1] can be read.
            v.resize(2);
            const std::string country = core::UpperCase(core::Trim(v[0]));
            // An empty country is taken as BG, and case and outer spaces do not matter: "bg "
            // passes as "BG".
            valid =
                (country.empty() || country == "BG") && common::IsValidBulstat(core::Trim(v[1]));
        }
        if (valid)
            continue;
        // The question comes up while the cursor is on the row in doubt; an answer other than Yes
        // ends the check.
        if (ui::ShowMessageDialog(
                "Открит е невалиден БУЛСТАТ  (ред:" + DDSTB->FieldByName("RNom").AsString() +
                    ")\r\nКонтрагент " + id + " - " + DDSTB->FieldByName("CustName").AsString() +
                    "\r\nЖелаете ли да продължите?",
                ui::mtConfirmation, "PELVA '98", {ui::mbYes, ui::mbNo}) != ui::mrYes)
            break;
    }
    DDSTB->First();
}

void TDDSManipul_Frm::N1Click() {
    if (!DDSTB || DDSTB->IsEmpty())
        return;
    const int ned = DDSTB->FieldByName("Vid").AsInteger() == kSalesLedger ? 789 : 725;
    printing::PrintPostedDocument(
        ned, 0, DDSTB->FieldByName("NDoc").AsString(), DDSTB->FieldByName("DataDoc").AsDateTime(),
        DDSTB->FieldByName("Sar1").AsLargeInt(), DDSTB->FieldByName("Sar2").AsLargeInt());
}

void TDDSManipul_Frm::N2Click() {
    if (!DDSTB || DDSTB->IsEmpty())
        return;
    const int month = core::DecodeDate(DDSTB->FieldByName("DataDoc").AsDateTime()).month;
    ledger::ShowDocumentEntriesReport(DDSTB->FieldByName("Godina").AsInteger(), month,
                                      DDSTB->FieldByName("Sar1").AsLargeInt(),
                                      DDSTB->FieldByName("Sar2").AsLargeInt(), 0, core::DateTime());
}

void TDDSManipul_Frm::N3Click() {
    if (!DDSTB || DDSTB->IsEmpty())
        return;
    // The card is remembered so that the AfterScroll handler from WatchRows can keep it on the
    // customer of the current row.
    card_ = &catalogs::OpenCustomerCard(core::Trim(DDSTB->FieldByName("IdCust").AsString()));
}

void TDDSManipul_Frm::SaveToXLSClick() {
    if (!DDSTB || !DDSTB->Active())
        return;
    ui::SaveFileRequest request;
    request.Filter = "Excel Files (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    try {
        report::DataSetSheet sheet;
        // The titles come from Heading, filled below from the grid, so the sheet shows the same
        // captions as the window.
        sheet.ColumnCaptions = false;
        std::vector<report::SheetCell> header;
        for (const ui::DBGridColumn& c : Grd.ShownColumns()) {
            if (c.FieldName.empty())
                continue;
            // Just the amount columns were given a DisplayFormat by ProdajbiClick, so the others
            // are exported without a number mask.
            const bool number = !c.DisplayFormat.empty();
            sheet.Columns.push_back({c.FieldName, static_cast<double>(c.Width), false,
                                     c.Alignment == ui::TextAlignment::Right
                                         ? report::CellAlign::Right
                                         : report::CellAlign::Left,
                                     number ? c.DisplayFormat : std::string()});
            header.push_back({c.Title, {}});
        }
        sheet.Heading = {header};
        // The export moves through the same table the grid shows, so the user's row is marked
        // before it and found again after it.
        const auto mark = DDSTB->GetBookmark();
        report::SaveDataSetXlsx(*DDSTB, sheet, request.FileName);
        if (DDSTB->BookmarkValid(mark))
            DDSTB->GotoBookmark(mark);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    ui::ShowPlainMessage("Файлът е записан успешно!");
}

// With nothing pending canClose keeps the value it came with. Otherwise the form closes only on
// Yes, and the changes are then dropped, since FormClose does not apply them.
void TDDSManipul_Frm::FormCloseQuery(bool& canClose) {
    const int pending = PendingChanges();
    if (pending == 0)
        return;
    canClose = ui::ShowMessageDialog(
                   "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!"
                   "ВНИМАНИЕ!ВНИМАНИЕ!\r\n\rНЕ сте записали направените " +
                       std::to_string(pending) +
                       " промени, ако затворите формата ЩЕ ЗАГУБИТЕ тези промени!\r\nСигурни ли "
                       "сте че желаете да затворите формата?",
                   ui::mtWarning, "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

void TDDSManipul_Frm::FormClose(ui::CloseAction& action) {
    // Releases the period on the server if this window holds it; a window that merely viewed the
    // rows has nothing to close.
    if (Editing)
        common::ConnectedServer().CloseDDS(2);
    Editing = false;
    Grd.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

// Setting the texts is not the same as leaving the fields, so GodExit is called directly to load
// the period. The form frees itself on closing, so the returned reference must not be used after
// that.
TDDSManipul_Frm& OpenVatLedgerManipulation(ui::Component& owner, int year, int month) {
    auto& f = ui::CreateForm<TDDSManipul_Frm>(owner);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    f.God.SetText(std::to_string(year));
    f.Mes.SetText(std::to_string(month));
    f.GodExit();
    return f;
}

} // namespace vat
