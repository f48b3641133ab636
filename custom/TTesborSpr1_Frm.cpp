// The transport efficiency grid: the pivot of the long-form result, its headings and colours,
// and its HTML copy.
#include "custom/TTesborSpr1_Frm.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <map>
#include <tuple>

#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/report/DocumentOutput.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace custom {

namespace tesbor_grid {

// The number of fields Pivot defines ahead of V1. It must agree with the field definitions and the
// name lists there, because value columns are addressed by position from this offset.
constexpr int kFixedByMonth = 8; // Godina … NumMnt
constexpr int kFixedSummary = 5; // Godina, Nstr, RTP, Cust, Caption

// Gives a measure its place in the column order, 0 for Kol up to 4 for Efect. An unknown measure
// gets 5 and so sorts after the known ones instead of failing.
int MeasureRank(const std::string& m) {
    static const char* order[] = {"Kol", "Prih", "SrCen", "Razhodi", "Efect"};
    for (int i = 0; i < 5; ++i)
        if (m == order[i])
            return i;
    return 5;
}

} // namespace tesbor_grid

// STB is bound to the shared work session here but stays closed until OpenResult names its table.
TTesborSpr1_Frm::TTesborSpr1_Frm(ui::Component* owner)
    : ui::Form(owner, "Tesborspr1_frm"), STB(common::WorkSession()) {
    SetCaption("Ефективност на транспорта");
    SetBounds(0, 0, 780, 460);
    SaveBtn.SetParent(&Panel1);
    SaveBtn.SetCaption("Запис");
    // The button at the bottom right, whatever the window's width.
    ui::RowLayout buttons(Panel1, 4);
    buttons.PlaceButtons({&SaveBtn}, 0);
    buttons.SizeToFit(Panel1);
    Panel1.SetAlign(ui::Align::Bottom);
    SaveBtn.SetAlign(ui::Align::Right);
    DBGrid1.SetAlign(ui::Align::Client);
    DBGrid1.SetReadOnly(true);
    // The style handler runs whenever the grid asks for a cell's look, so it reads SprKnd, ExFl
    // and ValueColumns as they stand at that moment.
    DBGrid1.OnGetCellStyle = [this](ui::DBGrid& g, int row, const std::string& field,
                                    ui::DBGridCellStyle& style) {
        GridCellStyle(g, row, field, style);
    };
    SaveBtn.OnClick = ui::Bind(this, &TTesborSpr1_Frm::SaveBtnClick);
    OnClose = [this](ui::Component& sender, ui::CloseAction& action) { FormClose(sender, action); };
}

// Shown is declared after DBGrid1 and is therefore destroyed before it. Detaching the grid first
// keeps it from holding a pointer to a dead data set, also when the form is destroyed without
// passing through FormClose.
TTesborSpr1_Frm::~TTesborSpr1_Frm() {
    DBGrid1.SetDataSet(nullptr);
}

// SprKnd and the two catalogue codes must be set before this call, since Pivot and LayOut read
// them. Pivot has to run first: LayOut builds its columns from the ValueColumns that Pivot fills.
void TTesborSpr1_Frm::OpenResult(const std::string& tableName) {
    STB.SetDatabaseName("Temp");
    STB.SetTableName(tableName);
    STB.Open();
    Pivot();
    LayOut();
    // Pivot leaves the cursor on the last appended row, so the view is moved back to the top.
    Shown.First();
}

// Turns one record per value into one row per Row number, in two passes over STB. The first
// collects the distinct executor, client and measure keys, which fix the columns; the second fills
// the rows. The field list must be complete before CreateDataSet, which is why one pass is not
// enough.
void TTesborSpr1_Frm::Pivot() {
    namespace tg = tesbor_grid;
    using Key = std::tuple<std::string, std::string, std::string>;
    std::map<Key, std::size_t> place;
    std::vector<Key> keys;
    for (STB.First(); !STB.Eof(); STB.Next()) {
        Key k{STB.FieldByName("Izp").AsString(), STB.FieldByName("Kl").AsString(),
              STB.FieldByName("Measure").AsString()};
        // The 0 is only a placeholder. emplace reports whether the key is new, so keys receives
        // each combination once; the real position is stored after sorting.
        if (place.emplace(k, 0).second)
            keys.push_back(k);
    }
    const bool byMonth = SprKnd == 0;
    // By month: the quantity group, then the revenue group (each executor's total, then its
    // clients; all executors' sum last), then expenses and effect. Summary: per executor its
    // measures, then the totals.
    const auto rank = [byMonth](const Key& k) {
        // False sorts before true, so izp.empty() puts the sums over executors last and
        // !kl.empty() puts an executor's total ahead of its clients. By month, the Kol keys (A, no
        // client), (A, c1) and (no executor, no client) come out in exactly that order. Codes
        // compare as text, so "10" precedes "9".
        const auto& [izp, kl, m] = k;
        const int r = tg::MeasureRank(m);
        return byMonth ? std::make_tuple(r, izp.empty(), izp, 0, !kl.empty(), kl)
                       : std::make_tuple(0, izp.empty(), izp, r, !kl.empty(), kl);
    };
    std::sort(keys.begin(), keys.end(),
              [&rank](const Key& a, const Key& b) { return rank(a) < rank(b); });
    ValueColumns.clear();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // ValueColumns[i], place and the field V(i+1) must describe the same column; LayOut and
        // GridCellStyle rely on this numbering.
        place[keys[i]] = i;
        ValueColumns.push_back({std::get<0>(keys[i]), std::get<1>(keys[i]), std::get<2>(keys[i])});
    }

    Shown.Close();
    // Old definitions are dropped, because the number of V fields depends on the result being
    // opened.
    Shown.FieldDefs().clear();
    if (byMonth) {
        Shown.AddFieldDef("Godina", data::FieldType::Integer);
        Shown.AddFieldDef("Mnt", data::FieldType::Integer);
        Shown.AddFieldDef("RTP", data::FieldType::Integer);
        Shown.AddFieldDef("Data", data::FieldType::String, 30);
        Shown.AddFieldDef("ANum", data::FieldType::String, 30);
        Shown.AddFieldDef("ANText", data::FieldType::String, 120);
        Shown.AddFieldDef("NumPer", data::FieldType::Integer);
        Shown.AddFieldDef("NumMnt", data::FieldType::Integer);
    } else {
        Shown.AddFieldDef("Godina", data::FieldType::Integer);
        Shown.AddFieldDef("Nstr", data::FieldType::String, 30);
        Shown.AddFieldDef("RTP", data::FieldType::Integer);
        Shown.AddFieldDef("Cust", data::FieldType::String, 30);
        Shown.AddFieldDef("Caption", data::FieldType::String, 120);
    }
    const int fixed = byMonth ? tg::kFixedByMonth : tg::kFixedSummary;
    for (std::size_t i = 0; i < keys.size(); ++i)
        Shown.AddFieldDef("V" + std::to_string(i + 1), data::FieldType::Float);
    Shown.CreateDataSet();
    int current = -1;
    for (STB.First(); !STB.Eof(); STB.Next()) {
        const int row = STB.FieldByName("Row").AsInteger();
        // A change of Row starts a new shown row, so records of one row must be adjacent in STB; a
        // Row number that came back later would open a second row. The start value -1 means no row
        // is open yet, so Row itself must not be -1.
        if (row != current) {
            if (current != -1)
                Shown.Post();
            current = row;
            Shown.Append();
            const char* fields[] = {"Godina", "Mnt",    "RTP",    "Data",
                                    "ANum",   "ANText", "NumPer", "NumMnt"};
            const char* summary[] = {"Godina", "Nstr", "RTP", "Cust", "ANText"};
            for (int i = 0; i < fixed; ++i) {
                // Fields are matched by position, not by name: in the summary the fifth one,
                // Caption, is filled from ANText.
                const data::Field& v = STB.FieldByName(byMonth ? fields[i] : summary[i]);
                // Total rows carry no numbering.
                if (i >= 6 && v.AsInteger() == 0)
                    continue;
                Shown.Fields(i).SetValue(v.AsValue());
            }
        }
        const Key k{STB.FieldByName("Izp").AsString(), STB.FieldByName("Kl").AsString(),
                    STB.FieldByName("Measure").AsString()};
        // The key was met in the first pass, so place[k] finds an entry and adds none. By month, a
        // key at position 2 goes to field 8 + 2 = 10, which is V3. Combinations without a record
        // stay unset, and a repeated one overwrites the earlier value.
        Shown.Fields(fixed + static_cast<int>(place[k]))
            .SetValue(STB.FieldByName("Value").AsValue());
    }
    // The loop posts a row only when the next one begins, so the last is posted here; an empty
    // result has none to post.
    if (current != -1)
        Shown.Post();
}

// Returns empty both when the lookup fails and when the name is blank, so callers show the code
// itself in either case. An empty catalogue or code skips the server query.
std::string TTesborSpr1_Frm::ManText(const std::string& catalogue, const std::string& code) const {
    std::string res;
    if (catalogue.empty() || code.empty() ||
        !common::ServerSqlFields("SELECT MAN_Text FROM DBPelva.Man WHERE MAN_id = :c AND"
                                 " MAN_zid = :z",
                                 {{"c", catalogue}, {"z", code}}, "MAN_Text", res))
        return {};
    return res;
}

// Builds the column list in the order of Shown's fields and attaches the data set once the columns
// are set.
void TTesborSpr1_Frm::LayOut() {
    std::vector<ui::DBGridColumn> cols;
    const auto fixedColumn = [&cols](const char* field, const std::string& title, int width = 0) {
        ui::DBGridColumn c;
        c.FieldName = field;
        c.Title = title;
        c.Width = width;
        c.TitleAlignment = ui::TextAlignment::Center;
        cols.push_back(c);
    };
    const bool byMonth = SprKnd == 0;
    if (byMonth) {
        // RTP gets no column by month, yet it stays in Shown because GridCellStyle reads it to
        // recognise total rows.
        fixedColumn("Godina", "Година");
        fixedColumn("Mnt", "Месец");
        fixedColumn("Data", "Дата на курса", 90);
        fixedColumn("ANum", "Код автомобил", 100);
        fixedColumn("ANText", "Наименование", 200);
        fixedColumn("NumPer", "Курс №\r\n(за периода)");
        fixedColumn("NumMnt", "Курс №\r\n(за месеца)");
    } else {
        for (const char* f : {"Godina", "Nstr", "RTP", "Cust", "Caption"})
            fixedColumn(f, f);
    }
    // An executor's name is needed for each of its columns, so it is kept after the first lookup
    // and the server is asked once per executor.
    std::map<std::string, std::string> executors;
    const auto executorName = [&](const std::string& izp) {
        auto it = executors.find(izp);
        if (it == executors.end()) {
            std::string n = ManText(AnNivoIzp, izp);
            it = executors.emplace(izp, n.empty() ? izp : n).first;
        }
        return it->second;
    };
    for (std::size_t i = 0; i < ValueColumns.size(); ++i) {
        const ValueColumn& v = ValueColumns[i];
        ui::DBGridColumn c;
        c.FieldName = "V" + std::to_string(i + 1);
        c.Alignment = ui::TextAlignment::Right;
        c.TitleAlignment = ui::TextAlignment::Center;
        c.DisplayFormat = "0.00";
        if (!byMonth) {
            // Titles here are built from codes: Kol summed over executors becomes Ob_Kol, Razhodi
            // without an executor stays Razhodi, and Kol of executor 5 becomes Izp5_Kol.
            c.Title = v.Izp.empty()
                          ? (v.Measure == "Kol" || v.Measure == "Prih" ? "Ob_" : "") + v.Measure
                          : "Izp" + v.Izp + "_" + v.Measure;
        } else if (v.Izp.empty()) {
            c.Title = v.Measure == "Kol"       ? "Общо кол-во"
                      : v.Measure == "Prih"    ? "Общо приходи"
                      : v.Measure == "Razhodi" ? "Общо разходи"
                                               : "Ефективност";
        } else {
            const std::string name = executorName(v.Izp);
            // Columns with equal Band text share one upper heading. Pivot's order keeps an
            // executor's columns of one measure side by side, which GridHtml needs in order to
            // merge them.
            c.Band = (v.Measure == "Kol" ? "Експед. кол-ва от " : "Приходи от клиенти на ") + name;
            if (v.Kl.empty()) {
                c.Title = "Общо за " + name;
            } else {
                const std::string client = ManText(AnNivoKod, v.Kl);
                c.Title = client.empty() ? v.Kl : client;
            }
        }
        cols.push_back(c);
    }
    DBGrid1.SetColumns(cols);
    DBGrid1.SetDataSet(&Shown);
}

void TTesborSpr1_Frm::GridCellStyle(ui::DBGrid& sender, int row, const std::string& fieldName,
                                    ui::DBGridCellStyle& style) {
    // Colours apply to the monthly view only, and a negative row number has no data to read.
    if (SprKnd != 0 || ExFl || row < 0)
        return;
    const std::string rtp = sender.FieldTextAt(row, "RTP");
    // The row mark wins over the column colours: the whole row turns yellow and the checks below
    // are not reached.
    if (rtp == "1" || rtp == "2") {
        style.Bold = true;
        style.BackColor = ui::clYellow;
        return;
    }
    if (fieldName.size() < 2 || fieldName[0] != 'V')
        return;
    // The number after V counts from 1, so V3 belongs to ValueColumns[2]. Text that is not a
    // number becomes 0 and fails the range check, and a negative number turns into a huge unsigned
    // one that fails it too.
    const std::size_t i =
        static_cast<std::size_t>(core::TryStrToInt(fieldName.substr(1)).value_or(0));
    if (i < 1 || i > ValueColumns.size())
        return;
    const ValueColumn& v = ValueColumns[i - 1];
    if (v.Izp.empty() && (v.Measure == "Kol" || v.Measure == "Prih")) {
        style.BackColor = ui::clAqua;
    } else if (v.Izp.empty() && v.Measure == "Razhodi") {
        style.BackColor = ui::clRed;
    } else if (!v.Izp.empty() && v.Kl.empty()) {
        style.Bold = true;
        style.BackColor = ui::clMoneyGreen;
    }
}

// Writes the columns and cell texts as the grid shows them. With bands the heading takes two rows:
// band titles above, column titles below.
std::string TTesborSpr1_Frm::GridHtml() const {
    const auto cols = DBGrid1.ShownColumns();
    const bool banded = std::any_of(cols.begin(), cols.end(),
                                    [](const ui::DBGridColumn& c) { return !c.Band.empty(); });
    std::string html = "<html><head><meta charset=\"utf-8\"><title>" + report::HtmlText(Caption()) +
                       "</title></head><body><table border=\"1\">\n<tr>";
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (cols[i].Band.empty()) {
            // A column without a band has no cell in the second heading row, so it spans both;
            // otherwise the lower titles would slide left under the wrong columns.
            html += std::string(banded ? "<th rowspan=\"2\">" : "<th>") +
                    report::HtmlText(cols[i].Title) + "</th>";
            continue;
        }
        // Counts the neighbours with the same band. For bands A, A, A, B the first cell gets
        // colspan 3, i moves on by 2, and the loop's own step then lands on B.
        std::size_t n = 1;
        while (i + n < cols.size() && cols[i + n].Band == cols[i].Band)
            ++n;
        html +=
            "<th colspan=\"" + std::to_string(n) + "\">" + report::HtmlText(cols[i].Band) + "</th>";
        i += n - 1;
    }
    html += "</tr>\n";
    if (banded) {
        html += "<tr>";
        for (const auto& c : cols)
            if (!c.Band.empty())
                html += "<th>" + report::HtmlText(c.Title) + "</th>";
        html += "</tr>\n";
    }
    for (int r = 0; r < DBGrid1.RowCount(); ++r) {
        html += "<tr>";
        for (std::size_t c = 0; c < cols.size(); ++c)
            html += "<td>" + report::HtmlText(DBGrid1.CellText(r, static_cast<int>(c))) + "</td>";
        html += "</tr>\n";
    }
    return html + "</table></body></html>\n";
}

void TTesborSpr1_Frm::SaveBtnClick() {
    ui::SaveFileRequest request;
    request.Filter = "Excel File (*.xls)|xls|HTML|html";
    request.DefaultExt = "xls";
    if (!ui::SaveFileDialog(request))
        return;
    // HTML whatever the chosen extension: the spreadsheet programs read it.
    std::ofstream out(request.FileName, std::ios::binary | std::ios::trunc);
    out << GridHtml();
    // Closing flushes the buffer, so the single test below covers a failed open, a failed write
    // and a failed flush.
    out.close();
    if (!out)
        ui::ShowMessageDialog("Грешка при запис на файл " + request.FileName, ui::mtError,
                              "PELVA '98", {ui::mbOK});
}

// The grid lets go of Shown first, then STB is closed before its table is dropped. The Active test
// skips the drop when no result was opened.
void TTesborSpr1_Frm::FormClose(ui::Component&, ui::CloseAction& action) {
    DBGrid1.SetDataSet(nullptr);
    if (STB.Active()) {
        STB.Close();
        try {
            STB.DeleteTable();
        } catch (const std::exception&) {
            // A work table left behind goes with the work session.
        }
    }
    action = ui::CloseAction::Free;
}

} // namespace custom
