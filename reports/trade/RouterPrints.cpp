// The protocol of changed settings, the garment barcode texts and the vehicle protocol of a
// posted document.
#include "reports/trade/RouterPrints.h"

#include <memory>
#include <string>
#include <vector>

#include "assets/posting/VehicleProtocol.h"
#include "assets/posting/VehicleProtocolRowViews.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Value.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/TPrn_ChangeNastr_Frm.h"

namespace trade {

namespace {

// Prints two kinds of posted document and splits a garment barcode into label texts.
// RegisterRouterPrints ties each print to its document kind, so a print starts from the archive
// numbers of a PostedDocument. The settings protocol runs from ReadChangeDocument through
// ChangeLines and ParseSettingsChangeLine into a layout, with SettingDescription asked per line.
// The vehicle protocol takes its header from VehicleProtocolHeadSud and its lines from a second
// query, then fills a preview form. DecodeBarcodeLabel stands apart and works on its argument
// alone.
constexpr const char* kCaption = "PELVA '98";
constexpr std::size_t kMaxValueChars = 200;
constexpr const char* kNoData = "Няма  данни";

// A column that is absent and one that is null both give an empty text, so callers need not check
// first.
std::string DocField(data::DataSet& ds, const char* field) {
    const data::Field* f = ds.FindField(field);
    return f == nullptr || f->IsNull() ? std::string() : f->AsString();
}

// The head's author and time and the document's rows in SARN order: from the archive array, or
// from the daily one when the archive has no such head.
std::unique_ptr<data::MemTable> ReadChangeDocument(int year, int month, std::int64_t sar1,
                                                   std::int64_t sar2, int ned) {
    std::string sql;
    for (const char* a : {"A", "D"}) {
        // The first pass builds the select on the A tables, the second the one on the D tables,
        // and the same named values serve both. Arr is 0 for the archive and 1 for the daily
        // array, so the final ORDER BY puts archive rows first.
        const std::string s = a;
        if (!sql.empty())
            sql += " UNION ALL ";
        sql += "SELECT " + std::string(s == "A" ? "0" : "1") +
               " AS Arr, h.SPOT, h.DataW, h.TimeW, r.SARN, r.SUD FROM DbSys" + s + ".SYS_VD_" + s +
               " h LEFT JOIN DbSys" + s + ".SYS_VR_" + s +
               " r ON r.Godina = h.Godina AND r.Mesec = h.Mesec AND r.NED = h.NED AND "
               "r.SAR1 = h.SAR1 AND r.SAR2 = h.SAR2 WHERE h.Godina = :g AND "
               "h.Mesec = :m AND h.NED = :n AND h.SAR1 = :s1 AND h.SAR2 = :s2";
    }
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM (" + sql + ") ORDER BY Arr, SARN",
                                {{"g", data::Value(year)},
                                 {"m", data::Value(month)},
                                 {"n", data::Value(ned)},
                                 {"s1", data::Value(sar1)},
                                 {"s2", data::Value(sar2)}},
                                1, rows) ||
        !rows)
        return nullptr;
    rows->First();
    // The left join gives a head without rows one line with a null SUD; a document whose first
    // line is like that counts as missing.
    if (rows->IsEmpty() || rows->FieldByName("SUD").IsNull())
        return nullptr;
    return rows;
}

// The change lines of the document's rows in the first array that has it: every line but the
// first row's first (the date).
std::vector<std::string> ChangeLines(data::MemTable& doc) {
    std::vector<std::string> out;
    doc.First();
    // The first row decides the array. When the document stands in both, the loop ends at the
    // first row with the other Arr, so no change is listed twice.
    const std::string array = DocField(doc, "Arr");
    bool first = true;
    for (; !doc.Eof() && DocField(doc, "Arr") == array; doc.Next()) {
        // One SUD can hold several lines parted by "@@": in the first row "d@@k=0 -> 1" gives "d"
        // and "k=0 -> 1", and only the second is kept.
        std::vector<std::string> lines =
            core::SplitLines(core::StringReplace(DocField(doc, "SUD"), "@@", "\n"));
        if (first && !lines.empty())
            lines.erase(lines.begin());
        // Cleared even when the first row held no lines, so a later row keeps its own first line.
        first = false;
        for (std::string& line : lines)
            if (!core::Trim(line).empty())
                out.push_back(std::move(line));
    }
    doc.First();
    return out;
}

// The description of a setting by its key text "VidRab.SubRab.Nomer.VidNastr"; "" when none.
std::string SettingDescription(const std::string& key) {
    const std::vector<std::string> parts = core::Split(key, '.');
    // Only four whole numbers make a key: "1.703.789.3053" binds a = 1, b = 703, c = 789 and d =
    // 3053. A line without "=" has an empty key and gets no description, without a call to the
    // server.
    if (parts.size() != 4)
        return {};
    common::SqlValues values;
    const char* names[] = {"a", "b", "c", "d"};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto n = core::TryStrToInt(parts[i]);
        if (!n)
            return {};
        values.push_back({names[i], data::Value(*n)});
    }
    std::string descr;
    if (!common::ServerSqlFields("SELECT COALESCE(Descr, '') AS Descr FROM DBSys.ASYS WHERE "
                                 "VidRab = :a AND SubRab = :b AND Nomer = :c AND VidNastr = :d",
                                 values, "Descr", descr))
        return {};
    return descr;
}

// The Sud of the vehicle protocol's header row, from either array; "" when there is none.
std::string VehicleProtocolHeadSud(std::int64_t sar1, std::int64_t sar2) {
    std::string sql;
    for (const char* rows : {"DbSysA.SYS_VR_A", "DbSysD.SYS_VR_D"}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        // Both selects share the four bound values; BelR picks the header out of the protocol's
        // rows.
        sql += std::string("SELECT SUD FROM ") + rows +
               " WHERE SAR1 = :s1 AND SAR2 = :s2 AND NED = :n AND BelR = :k";
    }
    std::string sud;
    if (!common::ServerSqlFields(sql,
                                 {{"s1", data::Value(sar1)},
                                  {"s2", data::Value(sar2)},
                                  {"n", data::Value(assets::kVehicleProtocolNed)},
                                  {"k", data::Value(assets::vehicle_rows::kProtocolHead)}},
                                 "SUD", sud))
        return {};
    return sud;
}

} // namespace

SettingsChangeLine ParseSettingsChangeLine(const std::string& line) {
    SettingsChangeLine out;
    std::string rest = line;
    // The first "=" ends the key, so a value may hold more of them: "k=a=b -> c" gives the key
    // "k", the old value "a=b" and the new value "c". Without "=" the entire line is treated as
    // value.
    if (const auto eq = line.find('='); eq != std::string::npos) {
        out.Key = core::Trim(line.substr(0, eq));
        rest = line.substr(eq + 1);
    }
    // The old value ends at the arrow, not at its first "-": "5 -> -3" keeps both signs.
    if (const auto arrow = rest.find(" -> "); arrow != std::string::npos) {
        out.OldValue = core::Trim(rest.substr(0, arrow));
        // The 4 skips the arrow with its two spaces. Trimming comes before the cut, so leading
        // blanks do not use up the permitted length.
        out.NewValue =
            core::Copy(core::Trim(rest.substr(arrow + 4)), 1, static_cast<int>(kMaxValueChars));
    } else {
        // Without an arrow the text counts as the old value and NewValue stays empty.
        out.OldValue = core::Trim(rest);
    }
    return out;
}

void PrintSettingsChangeProtocol(int year, int month, std::int64_t sar1, std::int64_t sar2,
                                 int ned) {
    const auto doc = ReadChangeDocument(year, month, sar1, sar2, ned);
    if (!doc) {
        ui::ShowMessageDialog("Не съществува документ, извикан за отпечатване.", ui::mtWarning,
                              kCaption, {ui::mbOK});
        return;
    }
    // The layout gets no owner component, so this pointer frees it, after Preview has returned.
    ui::Owned<TPrn_ChangeNastr_Frm> layout(new TPrn_ChangeNastr_Frm(nullptr));
    std::string author;
    common::KartNoToName("FBDATA", "Spotr", "SpotrNm_text", DocField(*doc, "SPOT"), author, true);
    layout->PerCap.SetCaption("От дата " + DocField(*doc, "DataW") + " - " +
                              DocField(*doc, "TimeW") + " ч.");
    layout->Creator.SetCaption("Съставил: " + author);
    layout->Arh.SetCaption("Арх. номер: " + std::to_string(sar1) + "-" + std::to_string(sar2));
    // The head's fields are repeated on each joined row, so the captions above could be read from
    // the first one; from here on the rows count for their SUD alone.
    for (const std::string& line : ChangeLines(*doc)) {
        const SettingsChangeLine l = ParseSettingsChangeLine(line);
        layout->AddLine(l.Key, l.OldValue, l.NewValue, SettingDescription(l.Key));
    }
    layout->Preview();
}

BarcodeLabelTexts DecodeBarcodeLabel(const std::string& code) {
    BarcodeLabelTexts t;
    t.Model = core::Copy(code, 1, 7);
    t.Color = core::Copy(code, 8, 3);
    t.BGSize = core::Copy(code, 11, 2);
    // For "ABCDEFG12348" the model is "ABCDEFG", the color "123" and the size 48, which gives " D
    // 42", "USA 12", "UK 14" and "E-I 46".
    if (const auto size = core::TryStrToInt(t.BGSize)) {
        t.DSize = " D " + std::to_string(*size - 6);
        t.USASize = "USA " + std::to_string(*size - 36);
        t.UKSize = "UK " + std::to_string(*size - 34);
        t.EISize = "E-I " + std::to_string(*size - 2);
    }
    return t;
}

void PrintVehicleServiceProtocol(std::int64_t sar1, std::int64_t sar2) {
    namespace vr = assets::vehicle_rows;
    const std::string sud = VehicleProtocolHeadSud(sar1, sar2);
    if (sud.empty()) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    const auto head = vr::HeadRow::FromSud(vr::kProtocolHead, 1, sud);
    // The lines by the protocol's archive numbers: a number the server drew is not in the
    // header's row, and the history keeps its dates in ISO form.
    std::unique_ptr<data::MemTable> lines;
    if (!common::ServerSqlTable("SELECT s.*, p.Name AS ImePodr FROM DBKart.TR_SERVIZ s LEFT JOIN "
                                "DBKart.TR_KART_PODRAJKA p ON p.ID = s.ID_PODR WHERE "
                                "s.ArhNo1 = :s1 AND s.ArhNo2 = :s2 ORDER BY s.ID_MPS, s.ID_PODR",
                                {{"s1", data::Value(sar1)}, {"s2", data::Value(sar2)}}, 1, lines) ||
        !lines || lines->IsEmpty()) {
        ui::ShowPlainMessage(kNoData);
        return;
    }
    lines->First();
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    w->MemTable1.CopyDataSet(*lines, true);
    w->DataSource1 = &w->MemTable1;
    w->MemTable1.First();
    if (!w->Inicial(1, 910, 9101, "Протокол МПС", "3", 3, 0, "0", "0"))
        return;
    const std::string number = core::Trim(head.NProt());
    std::string supplier;
    common::KartNoToName("FBDATA", "Klienty", "Text_Text", core::Trim(head.Dost()), supplier, true);
    w->SetVariable("Data", core::Trim(head.Data()));
    // The number in the header wins; when it is blank, N_Prot of the service lines is printed
    // instead.
    w->SetVariable("Nom", number.empty() ? DocField(*lines, "N_Prot") : number);
    w->SetVariable("N_Dost", core::Trim(head.Dost()));
    w->SetVariable("Nom_Fra", core::Trim(head.NFra()));
    w->SetVariable("Ot_Data", core::Trim(head.OtData()));
    w->SetVariable("Padej", core::Trim(head.DPadej()));
    w->SetVariable("Ime_Dost", supplier);
    if (!w->ShowReport())
        return;
    w->ShowModal();
}

void RegisterRouterPrints() {
    // Only the number and the print are given; the other members of the kind keep their defaults.
    documents::RegisterDocumentKind({.Ned = 881, .Print = [](const documents::PostedDocument& d) {
                                         PrintSettingsChangeProtocol(d.Godina, d.Mesec, d.Sar1,
                                                                     d.Sar2, d.Ned);
                                     }});
    documents::RegisterDocumentKind(
        {.Ned = assets::kVehicleProtocolNed, .Print = [](const documents::PostedDocument& d) {
             // The archive numbers are enough here, as the header query binds the kind number
             // itself.
             PrintVehicleServiceProtocol(d.Sar1, d.Sar2);
         }});
}

} // namespace trade
