// The administrator's test window.
#include "admin/TTestForm.h"

#include "admin/ProcessControl.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/LocalSql.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Only one reading statement: the memo's text is the user's own, so it must not write or attach.
bool ReadingStatement(const std::string& sql) {
    // The test ignores letter case and outer spaces. One closing semicolon is allowed: "select *
    // from Mem;" passes, "select 1; select 2" does not. The first semicolon decides, even inside a
    // quoted text, so a query searching for one is refused.
    const std::string text = core::UpperCase(core::Trim(sql));
    const bool reads = text.rfind("SELECT", 0) == 0 || text.rfind("WITH", 0) == 0;
    const auto semicolon = text.find(';');
    return reads &&
           (semicolon == std::string::npos || core::Trim(text.substr(semicolon + 1)).empty());
}

// A file loaded into the memory table: its first line the field names, the values separated by
// ";" or a tab; bounded so that a wrong file cannot take the workstation's memory.
constexpr std::size_t kMaxFileBytes = 16u << 20;
// LoadFile gives each column 255 characters, so this limit keeps one record to at most 256 x 255 =
// 65,280 characters.
constexpr std::size_t kMaxFileColumns = 256;

// The separator is chosen anew for each line, and a tab wins over a semicolon: "a;b" gives two
// cells, while "a;b" followed by a tab and "c" gives "a;b" and "c".
std::vector<std::string> FileCells(const std::string& line) {
    const char sep = line.find('\t') != std::string::npos ? '\t' : ';';
    std::vector<std::string> cells;
    for (const std::string& c : core::Split(line, sep))
        cells.push_back(core::Trim(c));
    return cells;
}

// The elapsed milliseconds of a text filter over the rows: the rows none of whose text fields
// hold the text are deleted.
std::int64_t FilterRows(data::MemTable& rows, const std::string& text) {
    // Both sides are put in upper case, so the search ignores letter case. An empty text is found
    // in every string, so it deletes no row of a table that has a text field.
    const std::int64_t started = core::GetClock().TickMs();
    const std::string wanted = core::UpperCase(text);
    rows.First();
    while (!rows.Eof()) {
        bool holds = false;
        for (const data::FieldDef& f : rows.FieldDefs())
            if (f.Type == data::FieldType::String &&
                core::UpperCase(rows.FieldByName(f.Name).AsString()).find(wanted) !=
                    std::string::npos) {
                holds = true;
                break;
            }
        // Deleting makes the following row the current one, so the loop steps forward only past a
        // row it keeps; a Next after Delete would skip a row unexamined.
        if (holds)
            rows.Next();
        else
            rows.Delete();
    }
    return core::GetClock().TickMs() - started;
}

} // namespace

TTestForm::TTestForm(ui::Component* owner) : ui::Form(owner, "TestForm") {
    SetCaption("TestForm");
    Edit1.SetText("BalansN");
    RG.Items().Add("Stream");
    RG.Items().Add("OLEVariant");
    RG.SetItemIndex(0);
    BtnRemoteProgress.SetCaption("Remote Progress");
    Button3.SetCaption("Button3");
    BtnEInvoice.SetCaption("е Фактура");
    BtnPriceVat.SetCaption("Price + VAT (20%)");
    BtnLocalSql.SetCaption("LocalSQL");
    BtnCalcS.SetCaption("CalcS");
    BtnNext.SetCaption(">>");
    BtnGetTable.SetCaption("GetTableOverDSP");
    Button2.SetCaption("Button2");
    Button5.SetCaption("Button5");
    Button7.SetCaption("Button7");
    BtnFloat.SetCaption("TestFB_Float");
    BtnNoToName.SetCaption("NoToName vs RFK_AndGetRow");
    BtnKartDsp.SetCaption("FBKart over DSP");
    BtnKartUslugi.SetCaption("Kart Uslugi");
    DBMemo1.SetReadOnly(true);
    // The grid starts on Mem and later switches between it and CDS; NextClick asks the grid which
    // of the two is shown.
    DBGrid1.SetDataSet(&Mem);
    ui::RowLayout rows(*this, 8);
    rows.PlaceFree({{&Edit1, 20}, {&RG, 24}}, 0);
    rows.PlaceButtons({&BtnGetTable, &BtnRemoteProgress, &Button3, &BtnEInvoice, &BtnPriceVat}, 1);
    rows.PlaceButtons({&BtnLocalSql, &BtnCalcS, &BtnFloat, &BtnNoToName, &BtnNext}, 2);
    rows.PlaceButtons({&Button2, &Button5, &Button7, &BtnKartDsp, &BtnKartUslugi}, 3);
    rows.PlaceFree({{&Memo1, 40}, {&DBMemo1, 40}}, 4, 0, 4);
    rows.PlaceFree({{&DBGrid1, 80}}, 8, 0, 10);
    rows.SizeToFit(*this);
    BtnGetTable.OnClick = [this](ui::Component&) { GetTableClick(); };
    Button2.OnClick = [](ui::Component&) { common::OpenFeature(3, 910, 9101, "Интерактивен МПС"); };
    Button5.OnClick = [this](ui::Component&) { FilterSpeedClick(); };
    Button7.OnClick = [this](ui::Component&) { ReportExportClick(); };
    BtnFloat.OnClick = [this](ui::Component&) { FloatRowClick(); };
    BtnNoToName.OnClick = [this](ui::Component&) { NoToNameClick(); };
    BtnKartDsp.OnClick = [this](ui::Component&) { KartDspClick(); };
    BtnKartUslugi.OnClick = [](ui::Component&) {
        common::OpenFeature(2, 891, 767, "Фактуриране по договори за услуги");
    };
    BtnRemoteProgress.OnClick = [this](ui::Component&) { RemoteProgressClick(); };
    // Purge and EInvoices are set by ShowTestForm after this constructor has run, so the handlers
    // test them at the click; while unset, the button does nothing.
    Button3.OnClick = [this](ui::Component&) {
        if (Purge)
            Purge();
    };
    BtnEInvoice.OnClick = [this](ui::Component&) { EInvoiceClick(); };
    BtnPriceVat.OnClick = [this](ui::Component&) { PriceVatClick(); };
    BtnLocalSql.OnClick = [this](ui::Component&) { LocalSqlClick(); };
    BtnCalcS.OnClick = [this](ui::Component&) { CalcSClick(); };
    BtnNext.OnClick = [this](ui::Component&) { NextClick(); };
    // Key preview lets the form see F1 and plus before the focused control does; FormKeyDown
    // depends on it.
    SetKeyPreview(true);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
}

TTestForm::~TTestForm() {
    // The destructor's body runs before the members are destroyed, so the grid lets go of Mem or
    // CDS while both still exist.
    DBGrid1.SetDataSet(nullptr);
}

void TTestForm::Info(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtInformation, ui::kProgramCaption, {ui::mbOK});
}

// Takes over the rows, copies them into Mem and frees them on return. The grid is detached
// meanwhile, so it does not draw from a table that is being closed and rebuilt. The pointer must
// not be null; callers taking rows from the server test that first.
void TTestForm::ShowRows(std::unique_ptr<data::MemTable> rows) {
    DBGrid1.SetDataSet(nullptr);
    Mem.Close();
    Mem.CopyDataSet(*rows, true);
    Mem.Open();
    DBGrid1.SetDataSet(&Mem);
}

// The counterpart of ShowRows for a stored table: the grid moves to CDS while Mem keeps its rows.
// Both callers run it inside a try, so a failure to open ends in their message.
void TTestForm::ShowCds(const std::string& alias, const std::string& table) {
    DBGrid1.SetDataSet(nullptr);
    CDS.Close();
    CDS.SetTable(alias, table);
    CDS.Open();
    DBGrid1.SetDataSet(&CDS);
    ShowSecondField();
}

// The memo shows the second field of the stored table's current row.
void TTestForm::ShowSecondField() {
    // A table that is closed, has fewer than two fields or stands at its end clears the memo
    // instead of leaving the previous row's text there.
    const bool shown = CDS.Active() && CDS.FieldDefs().size() > 1 && !CDS.Eof();
    DBMemo1.SetText(shown ? CDS.FieldByName(CDS.FieldDefs()[1].Name).AsString() : std::string());
}

void TTestForm::NextClick() {
    // Mem can still be active while the grid shows CDS, so the grid's own data set decides which
    // one moves. The memo belongs to CDS only and is left alone when Mem moves.
    if (DBGrid1.GetDataSet() == &CDS && CDS.Active()) {
        CDS.Next();
        ShowSecondField();
    } else if (Mem.Active()) {
        Mem.Next();
    }
}

void TTestForm::GetTableClick() {
    const std::string table = core::Trim(Edit1.Text());
    std::string dsp;
    try {
        // An empty name is turned away before any connection is asked for. That case, a refusal by
        // the server and an exception all end in the one message below.
        if (!table.empty() && common::ConnectedServer().GetTableOverDSP("FBDATA", table, dsp)) {
            ShowCds("FBDATA", table);
            return;
        }
    } catch (const std::exception&) {
    }
    Info("Not Connected");
}

void TTestForm::FilterSpeedClick() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM DBKart.Mat", {}, 1, rows) || !rows) {
        Info("Not Connected");
        return;
    }
    std::string text;
    if (!ui::InputQuery("search", "Str:", text))
        return;
    // FilterRows deletes what does not match, so every round filters a fresh copy and leaves the
    // source whole. Copying lies outside the measured time. Yes measures again with the same text,
    // No ends the rounds.
    auto measure = [&](data::MemTable& over) {
        do {
            data::MemTable copy;
            copy.CopyDataSet(over, true);
            copy.Open();
            const std::int64_t ms = FilterRows(copy, text);
            if (ui::ShowMessageDialog(std::to_string(ms) + " ms", ui::mtConfirmation,
                                      ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
                return;
        } while (true);
    };
    // This has to come before ShowRows, which takes the pointer over and leaves rows empty; the
    // second measurement therefore reads Mem.
    measure(*rows);
    // Then on the rows the grid shows, which get their rows back afterwards.
    ShowRows(std::move(rows));
    measure(Mem);
}

void TTestForm::ReportExportClick() {
    std::int64_t size = 0;
    bool read = false;
    try {
        std::unique_ptr<data::Stream> rows;
        read = common::ConnectedServer().Dunovarta_REZUVI("01.09.2017", "31.12.2017", rows, size);
    } catch (const std::exception&) {
    }
    if (!read)
        Info("Справката не е налична.");
}

void TTestForm::FloatRowClick() {
    std::string code = "5610";
    if (!ui::InputQuery("Enter MatID", "Code", code))
        return;
    std::unique_ptr<data::MemTable> rows;
    // The typed code travels as the bound value of :id and is not pasted into the statement, so
    // quotes in it stay plain data.
    if (!common::ServerSqlTable("SELECT * FROM DBKart.Mat WHERE Id = :id",
                                {{"id", data::Value(core::Trim(code))}}, 1, rows) ||
        !rows) {
        Info("Not Connected");
        return;
    }
    ShowRows(std::move(rows));
}

void TTestForm::NoToNameClick() {
    std::string text = "2000";
    if (!ui::InputQuery("Repetition count", "Count", text))
        return;
    const auto count = core::TryStrToInt(core::Trim(text));
    // Text that is not a whole number is refused together with counts out of range; the upper
    // limit bounds how long the loop below can hold up the window.
    if (!count || *count < 1 || *count > 10'000'000) {
        Info("Броят повторения трябва да е цяло число от 1 до 10000000!");
        return;
    }
    const std::string number = "2 236,2568";
    std::int64_t started = core::GetClock().TickMs();
    // The results are not used for anything, so they go into a volatile variable; otherwise the
    // compiler could drop the conversions and there would be nothing to time.
    volatile double sink = core::ParseAmount(number);
    const std::int64_t once = core::GetClock().TickMs() - started;
    started = core::GetClock().TickMs();
    for (int i = 0; i < *count; ++i)
        sink = core::TryStrToFloat("2236.2568").value_or(0);
    const std::int64_t many = core::GetClock().TickMs() - started;
    (void)sink;
    // The first figure is a single ParseAmount call, the second the total of all the repetitions
    // and not an average: 4 ms for 2000 repetitions means 2 microseconds each. A time below the
    // clock's step shows as 0.
    Info("RFK_AGetRow: " + std::to_string(once) + " ms\nNoToName: " + std::to_string(many) + " ms");
}

void TTestForm::KartDspClick() {
    try {
        std::string idx;
        // The name is set on the server before the table is opened; if either step throws, the
        // same message appears.
        common::ConnectedServer().SetKartName("DBKart", "Mat_Pics", idx, "");
        ShowCds("DBKart", "Mat_Pics");
    } catch (const std::exception&) {
        Info("Not Connected");
    }
}

// Builds the rows in a table of its own and hands them to ShowRows only at the very end, so
// cancelling, a refused file or a failed load leaves Mem and the grid as they were.
bool TTestForm::LoadFile() {
    std::string name;
    if (!ui::OpenFileDialog("Зареждане на таблица от файл",
                            "Текстови файлове|*.txt;*.csv|Всички|*.*", true, name))
        return false;
    const auto text = core::ReadWholeFile(name);
    // Covers both an unreadable file, where text holds nothing, and one over the limit, and the
    // message picks between them. A file of exactly 16,777,216 bytes is still accepted.
    if (!text || text->size() > kMaxFileBytes) {
        Info(text ? "Файлът е по-голям от 16 MB." : "Файлът не може да бъде прочетен.");
        return false;
    }
    std::vector<std::string> lines = core::SplitLines(*text);
    // The test for no lines must stay first, because the other two read lines[0].
    if (lines.empty() || FileCells(lines[0]).empty() ||
        FileCells(lines[0]).size() > kMaxFileColumns) {
        Info("Първият ред на файла трябва да съдържа имената на полетата (до 256).");
        return false;
    }
    const std::vector<std::string> names = FileCells(lines[0]);
    auto rows = std::make_unique<data::MemTable>();
    // A column without a name is called after its position: the header "Code;;Price" gives Code,
    // F2 and Price. All columns are text, so a query has to convert before it can calculate with
    // them.
    for (std::size_t i = 0; i < names.size(); ++i)
        rows->AddFieldDef(names[i].empty() ? "F" + std::to_string(i + 1) : names[i],
                          data::FieldType::String, 255);
    try {
        // The field names come from the user's file, so the table is opened inside the try and
        // names it rejects end in the message below.
        rows->Open();
        for (std::size_t l = 1; l < lines.size(); ++l) {
            if (core::Trim(lines[l]).empty())
                continue;
            std::vector<data::Value> values;
            // Each record is fitted to the header's width. With three names, "1;2;3;4" loses its
            // fourth cell, and "1;2" is widened by the resize below with one default value.
            for (std::string& c : FileCells(lines[l]))
                if (values.size() < names.size())
                    values.emplace_back(std::move(c));
            values.resize(names.size());
            rows->AppendRecord(values);
        }
    } catch (const std::exception&) {
        Info("Файлът не може да бъде зареден: проверете имената на полетата в първия ред.");
        return false;
    }
    ShowRows(std::move(rows));
    return true;
}

void TTestForm::RemoteProgressClick() {
    const std::int64_t started = core::GetClock().TickMs();
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM DbSysD.S_Mst_D", {}, 1, rows) || !rows) {
        Info("Not Connected");
        return;
    }
    // Going to the last row first makes sure the whole result is there to be counted. The count is
    // taken before ShowRows, which leaves rows empty.
    rows->Last();
    const int count = rows->RecordCount();
    ShowRows(std::move(rows));
    // The time runs from before the request until the grid is filled, so it covers the server, the
    // transfer and the copy into Mem.
    Info("RecordCount:" + std::to_string(count) + " - " +
         std::to_string(core::GetClock().TickMs() - started) + "ms");
}

void TTestForm::EInvoiceClick() {
    if (EInvoices)
        EInvoices();
}

void TTestForm::PriceVatClick() {
    ui::InputBox("Adding VAT to price list", "Enter price lists", "");
}

void TTestForm::LocalSqlClick() {
    // With nothing in Mem the button loads a file; once Mem holds rows, from a file or from
    // another button's query, the same button runs the memo's SQL.
    if (!Mem.Active()) {
        LoadFile();
        return;
    }
    const std::string sql = Memo1.Text();
    if (!ReadingStatement(sql)) {
        Info("В полето за SQL се допуска само една заявка SELECT над таблицата Mem!");
        return;
    }
    // The query runs on a copy, so Mem and the grid stay as they were if it fails. The copy is
    // declared before the engine that refers to it and is thus destroyed after it.
    data::MemTable source;
    source.CopyDataSet(Mem, true);
    source.Open();
    data::LocalSql local;
    // This is the table name a statement in the memo has to use.
    local.Register("Mem", source);
    auto result = std::make_unique<data::MemTable>();
    try {
        data::Query q(local);
        q.SetSQL(sql);
        q.Open();
        // The result is copied out while the query is still open, since the query ends with the
        // try block. ShowRows then puts it in place of Mem, so the next statement works on this
        // result and not on the rows first loaded.
        result->CopyDataSet(q, true);
    } catch (const std::exception&) {
        Info("Заявката не може да бъде изпълнена: проверете текста ѝ в полето за SQL.");
        return;
    }
    ShowRows(std::move(result));
}

void TTestForm::CalcSClick() {
    const double value =
        common::ConnectedServer().CalcS("@SD4011", 5, common::CurrentSession().WorkYear, false);
    Info("Online:" + core::FloatToStr(value));
}

void TTestForm::FormKeyDown(int& key) {
    if (key == ui::VK_F1 || key == '+' || key == ui::VK_ADD) {
        // Clearing the key keeps it from also reaching the focused control, where a plus would
        // otherwise be typed into the field.
        key = 0;
        RemoteProgressClick();
    }
}

void ShowTestForm(std::function<void()> purge, std::function<void()> eInvoices) {
    // Tested before the form is created, so a user without the right gets only the warning.
    if (!CurrentUserIsAdmin()) {
        ui::ShowMessageDialog("Тестовата форма е достъпна само за администратор!", ui::mtWarning,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    TTestForm& f = ui::CreateForm<TTestForm>(ui::App());
    // The callbacks are put in place before the window is shown, so its buttons have them from the
    // first click. The form belongs to the application, and nothing here deletes it.
    f.Purge = std::move(purge);
    f.EInvoices = std::move(eInvoices);
    f.Show();
}

} // namespace admin
