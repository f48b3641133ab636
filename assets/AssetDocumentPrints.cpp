// The act and protocol prints of the asset documents and their reprints by number.
#include "assets/AssetDocumentPrints.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetDocumentLayouts.h"
#include "assets/posting/AssetServiceEntry.h"
#include "assets/posting/AssetServiceEntryRowViews.h"
#include "assets/posting/AssetTransfer.h"
#include "assets/posting/AssetTransferRowViews.h"
#include "assets/posting/AssetWriteOff.h"
#include "assets/posting/AssetWriteOffRowViews.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/TPreview_form.h"

namespace assets {

namespace {

// Prints an asset's act or protocol from the posted document's stored record. The path is the same
// for the three kinds: fetch the document's records, choose the one to print, decode its text into
// a typed row, look up names in the catalogues, fill a fresh layout and show it in a modal
// preview. A reprint by number first finds the year, month and archive numbers in the kind's
// register and then takes that path. Functions return false after telling the user why, or
// silently when the number dialog is left. RegisterAssetDocumentPrints makes all this reachable by
// document kind and by feature name.
constexpr const char* kNotFoundInArchive = "Документът не е намерен в SYS_VR!!!";
constexpr const char* kNoPrintData = "Документът не съдържа данни за печат!";
// An act written before the record had its tax values: 30 values, the value and the accumulated
// depreciation at 28 and 29.
constexpr std::size_t kShortActValues = 30;
// Indexes count from 0, so 28 and 29 are the last two of the 30 values.
constexpr data::RowField kShortActValue{28, "PStoin"};
constexpr data::RowField kShortActAmort{29, "NabrAmort"};
// At most this many accessories print.
constexpr int kMaxAccessories = 1000;

// TipRec says which kind of row the text in Sud is; it is needed both to choose the record and,
// with No, to decode it.
struct AssetStoredRecord {
    std::int64_t No = 0, TipRec = 0;
    std::string Sud;
};

// The rows of the posted document; nothing, after the message, when it is not found.
std::optional<std::vector<AssetStoredRecord>> AssetDocumentRecords(int year, int month, int ned,
                                                                   std::int64_t a1, std::int64_t a2,
                                                                   const std::string& dataSch) {
    std::unique_ptr<data::MemTable> records;
    const int r = data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), year, month,
                                               ned, a1, a2, true, &records, "", dataSch,
                                               common::CurrentSession().CurrentUserNo, {});
    // A result below 1 and a missing table are treated alike, and a table with no rows gets the
    // same message further down. Callers may therefore count on at least one record whenever they
    // get a value.
    if (r < 1 || !records) {
        ui::ShowPlainMessage(kNotFoundInArchive);
        return std::nullopt;
    }
    // Copied out in the table's order, because the choice of the record depends on positions. The
    // table itself can then go.
    std::vector<AssetStoredRecord> out;
    for (records->First(); !records->Eof(); records->Next())
        out.push_back({records->FieldByName("No").AsLargeInt(),
                       records->FieldByName("TipRec").AsLargeInt(),
                       records->FieldByName("SUD").AsString()});
    if (out.empty()) {
        ui::ShowPlainMessage(kNotFoundInArchive);
        return std::nullopt;
    }
    return out;
}

// The record of the kinds, as PrintedRecordIndex finds it.
const AssetStoredRecord* PrintedRecord(const std::vector<AssetStoredRecord>& rows,
                                       std::initializer_list<int> kinds) {
    std::vector<std::int64_t> tipRecs;
    for (const auto& r : rows)
        tipRecs.push_back(r.TipRec);
    const auto i = PrintedRecordIndex(tipRecs, kinds);
    // The pointer leads into the caller's vector, so that vector must stay alive and unchanged
    // while the record is used.
    return i ? &rows[*i] : nullptr;
}

// One field of a catalogue row by its key; "" when there is none.
std::string AssetCatalogName(const char* table, const char* field, const std::string& key) {
    std::string res;
    // A failed lookup gives "" and no error, so a code missing from its catalogue does not stop
    // the print.
    if (!common::KartNoToName("FBDATA", table, field, core::Trim(key), res, true))
        return {};
    return res;
}

// The asset's name and its date of putting into service as the dates show.
struct AssetNames {
    std::string Ime, DataPV;
};
AssetNames AssetOf(const std::string& invN) {
    AssetNames a;
    a.Ime = AssetCatalogName("DA_Main", "Ime", invN);
    const std::string stored = core::Trim(AssetCatalogName("DA_Main", "Data_PV", invN));
    // A stored 2012-05-07 shows as 07.05.2012. Text that is not an ISO date, the empty text
    // included, is shown as it stands.
    const auto d = core::FromIso(stored);
    a.DataPV = d ? core::FormatDateTime("dd.mm.yyyy", *d) : stored;
    return a;
}

// The code always shows; when the catalogue has no name for 12 the text is "12 - ".
std::string AssetUnitText(const std::string& code) {
    return code + " - " + AssetCatalogName("Zvena", "Text_text", code);
}
std::string AssetPersonText(const std::string& code) {
    return code + " - " + AssetCatalogName("MOL", "Text_text", code);
}
std::string AssetArchiveLabel(std::int64_t a1, std::int64_t a2) {
    return "Арх.№" + std::to_string(a1) + "-" + std::to_string(a2);
}

// The accessories of the asset into the layout's dataset, by a bound read.
void ReadAssetAccessories(data::MemTable& into, const std::string& invN) {
    std::unique_ptr<data::MemTable> rows;
    // When the read fails the dataset just stays empty, and the protocol prints without its
    // accessories instead of being refused.
    if (!common::ServerSqlTable("SELECT Prin_N, Ime FROM DBKart.DA_Prinadlej WHERE INV_ID = :a "
                                "ORDER BY Prin_N",
                                {{"a", data::Value(core::Trim(invN))}}, 1, rows) ||
        !rows)
        return;
    int n = 0;
    // The count is checked before the append, so row 1000 is still taken and row 1001 is not.
    for (rows->First(); !rows->Eof() && n < kMaxAccessories; rows->Next(), ++n)
        into.AppendRecord(
            {rows->FieldByName("Prin_N").AsString(), rows->FieldByName("Ime").AsString()});
    into.First();
}

// A value of a stored row that cannot be read ends the print with its message.
template <class Print> bool GuardedAssetPrint(Print print) {
    // Only core::Error is turned into a message; other exceptions pass through. The whole print
    // runs inside, so an error while the layout is filled or shown ends the same way as a bad
    // value.
    try {
        return print();
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.what());
        return false;
    }
}

void AppendProtocolRow(TRepAssetProtocol& l, const std::string& invN, const AssetNames& asset,
                       double value, double amort, double reserve, const std::string& oldUnit,
                       const std::string& oldPerson, const std::string& newUnit,
                       const std::string& newPerson) {
    // The order must match the field definitions of Act_CDS: seven texts, then value, depreciation
    // and reserve. Units and persons go in as bare codes here, while the labels get code and name.
    l.Act_CDS.AppendRecord({invN, asset.Ime, asset.DataPV, oldUnit, oldPerson, newUnit, newPerson,
                            value, amort, reserve});
    l.Act_CDS.First();
}

// One of the three reprints: the number asked over the register, its row's year, month and
// archive numbers read, and the print called; notFound shows the register's refusal.
bool ReprintAssetByNumber(const char* caption, const char* titles, const char* table,
                          const std::function<void()>& notFound,
                          const std::function<bool(int, int, std::int64_t, std::int64_t)>& print) {
    std::string number;
    // Leaving the dialog is not an error, so it ends without the notFound message.
    if (!reporting::AskCatalogCodeEx(number, caption, "DBSys", table, "Number", "Number",
                                     "Year,Month", titles, "", 0, 0, 0))
        return false;
    number = core::Trim(number);
    std::string res;
    const auto n = core::TryStrToInt64(number);
    // The order of the conditions matters: *n is read only when the text was a number. The table
    // name comes from the callers' literals, and the typed number is bound as a parameter.
    if (n &&
        common::ServerSqlFields("SELECT Year, Month, ArhNo1, ArhNo2 FROM DBSys." +
                                    std::string(table) + " WHERE Number = :n",
                                {{"n", data::Value(*n)}}, "Year,Month,ArhNo1,ArhNo2", res) &&
        !res.empty()) {
        const auto v = core::Split(res, '\0');
        // The fields come back joined by NUL. Values 2012, 5, 14 and 3 lead to print(2012, 5, 14,
        // 3); a part that is absent or not a number counts as 0.
        const auto at = [&v](std::size_t i) {
            return i < v.size() ? core::TryStrToInt64(core::Trim(v[i])).value_or(0) : 0;
        };
        return print(static_cast<int>(at(0)), static_cast<int>(at(1)), at(2), at(3));
    }
    // Reached when the text is no number, the query fails or the register has no such row. A print
    // that fails has its own message and does not come here.
    notFound();
    return false;
}

} // namespace

// The search starts at the second record; the first is looked at only when it is the sole one. For
// records 5, 7, 5 and kind 5 the answer is 2, not 0; for a single 5 it is 0; for 5, 7 there is
// none.
std::optional<std::size_t> PrintedRecordIndex(const std::vector<std::int64_t>& tipRecs,
                                              std::initializer_list<int> kinds) {
    if (tipRecs.empty())
        return std::nullopt;
    for (std::size_t i = 0;;) {
        // The step comes before the test, which is what passes over index 0. The min keeps a list
        // of one at index 0, and the empty list is already out, so size() - 1 cannot wrap.
        i = std::min(i + 1, tipRecs.size() - 1);
        if (std::find(kinds.begin(), kinds.end(), tipRecs[i]) != kinds.end())
            return i;
        if (i + 1 == tipRecs.size())
            return std::nullopt;
    }
}

AssetActFigures ActFigures(const service_rows::MovementRow& row) {
    AssetActFigures f;
    // The length must be exactly 30. Any other length is read through the row's own named fields.
    const bool shortRow = row.Values().size() == kShortActValues;
    f.Value = shortRow ? row.NumberOf(kShortActValue) : row.PStoin2();
    f.Amort = shortRow ? row.NumberOf(kShortActAmort) : row.NabrAmort();
    const auto rest = row.Rest();
    // The threshold is the second of the values in Rest. A stored 700 shows as "700 лв."; with
    // fewer than two values a dotted line is left to be filled in by hand.
    f.Threshold = rest.size() >= 2 ? rest[1] + " лв." : "...................";
    return f;
}

bool PrintAssetCommissioningAct(int year, int month, std::int64_t arhNo1, std::int64_t arhNo2) {
    const auto rows = AssetDocumentRecords(year, month, kServiceEntryNed, arhNo1, arhNo2, "");
    if (!rows)
        return false;
    namespace sr = service_rows;
    // Putting into service, an opening record and an increase all print on the same act. The
    // pointer leads into *rows, which lives until this function returns, after the preview has
    // closed.
    const AssetStoredRecord* rec = PrintedRecord(*rows, {sr::kEntry, sr::kOpening, sr::kIncrease});
    if (!rec) {
        ui::ShowPlainMessage(kNoPrintData);
        return false;
    }
    return GuardedAssetPrint([&] {
        // Decoded inside the guard, so a value that cannot be read gives a message and no
        // half-filled act.
        const auto row = sr::MovementRow::FromSud(rec->TipRec, rec->No, rec->Sud);
        const AssetActFigures figures = ActFigures(row);
        const std::string invN = core::Trim(row.InvN());
        const AssetNames asset = AssetOf(invN);
        auto l = ui::MakeForm<TRepAKT_DA>();
        if (rec->TipRec == sr::kIncrease)
            l->SetIncrease();
        // Values go by position into the fields as the layout's constructor defines them; invN is
        // trimmed, being used as a catalogue key as well.
        l->ActCDS.AppendRecord({invN, asset.Ime, asset.DataPV, row.ZvenoName(), row.MolName(),
                                figures.Value, figures.Amort});
        l->ActCDS.First();
        l->PragL->SetCaption(figures.Threshold);
        l->CostBand->SetEnabled(common::ReadBoolSetting(4, 901, 779, 2));
        l->ArhL->SetCaption(AssetArchiveLabel(arhNo1, arhNo2));
        l->NomL->SetCaption("№" + row.NDoc());
        l->ZvenoL->SetCaption(AssetUnitText(row.Zveno()));
        l->MolL->SetCaption(AssetPersonText(row.Mol()));
        // Comes last, because the form belongs to this lambda and is gone when it returns:
        // everything shown must be set by now, and the preview has to be modal.
        reporting::ShowPreviewModal(l->QRep, "AKT за въвеждане в експлоатация на ДА");
        return true;
    });
}

bool PrintAssetTransferProtocol(int year, int month, std::int64_t arhNo1, std::int64_t arhNo2,
                                core::DateTime accDate) {
    // A default DateTime stands for "no date" and becomes an empty text; 7 May 2012 becomes
    // "07.05.2012". Without this test the default value would be sent on as a real date.
    const std::string dateText =
        accDate == core::DateTime() ? std::string() : core::FormatDateTime("dd.mm.yyyy", accDate);
    const auto rows = AssetDocumentRecords(year, month, kTransferNed, arhNo1, arhNo2, dateText);
    if (!rows)
        return false;
    namespace tr = transfer_rows;
    // The first transfer record from the very start of the list is taken, unlike in
    // PrintedRecordIndex. A document whose only transfer record comes first among several is
    // therefore found here.
    const auto it = std::find_if(rows->begin(), rows->end(), [](const AssetStoredRecord& r) {
        return r.TipRec == tr::kTransfer;
    });
    if (it == rows->end()) {
        ui::ShowPlainMessage(kNoPrintData);
        return false;
    }
    return GuardedAssetPrint([&] {
        const auto row = tr::TransferRow::FromSud(it->TipRec, it->No, it->Sud);
        const std::string invN = core::Trim(row.InvN());
        const AssetNames asset = AssetOf(invN);
        auto l = ui::MakeForm<TRepAssetProtocol>(TRepAssetProtocol::Kind::Transfer);
        ReadAssetAccessories(l->PRN_CDS, invN);
        AppendProtocolRow(*l, invN, asset, row.PStoin(), row.NabrAmort(), row.PRezerv(),
                          row.OldZveno(), row.OldMol(), row.NewZveno(), row.NewMol());
        l->ArhL->SetCaption(AssetArchiveLabel(arhNo1, arhNo2));
        l->NomL->SetCaption("№" + row.NDoc());
        l->DataL->SetCaption("от " + row.DataDoc());
        l->SchDataL->SetCaption("Сч. дата: " + row.DataSch());
        l->ZvenoL->SetCaption(AssetUnitText(row.OldZveno()));
        l->MolL->SetCaption(AssetPersonText(row.OldMol()));
        l->NewZvenoL->SetCaption(AssetUnitText(row.NewZveno()));
        l->NewMolL->SetCaption(AssetPersonText(row.NewMol()));
        // Must follow ReadAssetAccessories, since it decides by the rows now in PRN_CDS.
        l->ShowAccessories();
        reporting::ShowPreviewModal(l->QRep, "");
        return true;
    });
}

bool PrintAssetWriteOffProtocol(int year, int month, std::int64_t arhNo1, std::int64_t arhNo2) {
    const auto rows = AssetDocumentRecords(year, month, kWriteOffNed, arhNo1, arhNo2, "");
    if (!rows)
        return false;
    namespace wr = write_off_rows;
    // An ordinary and a direct write-off share one protocol; whichever the search meets first is
    // printed.
    const AssetStoredRecord* rec = PrintedRecord(*rows, {wr::kWriteOff, wr::kDirectWriteOff});
    if (!rec) {
        ui::ShowPlainMessage(kNoPrintData);
        return false;
    }
    return GuardedAssetPrint([&] {
        const auto row = wr::WriteOffRow::FromSud(rec->TipRec, rec->No, rec->Sud);
        const std::string invN = core::Trim(row.InvN());
        const AssetNames asset = AssetOf(invN);
        auto l = ui::MakeForm<TRepAssetProtocol>(TRepAssetProtocol::Kind::WriteOff);
        ReadAssetAccessories(l->PRN_CDS, invN);
        // A record of fewer than 40 values has no reserve ("" reads 0).
        AppendProtocolRow(*l, invN, asset, row.PStoin(), row.NabrAmort(), row.PRezerv(),
                          row.Zveno(), row.Mol(), "", "");
        l->ArhL->SetCaption(AssetArchiveLabel(arhNo1, arhNo2));
        l->NomL->SetCaption("№" + row.NDoc());
        l->DataL->SetCaption("от " + row.DataDoc());
        l->SchDataL->SetCaption("Сч. дата: " + row.DataSch());
        // Catalogue text, number and date in one line, such as "Заповед №15 от 07.05.2012". When
        // the catalogue has no text for the code, the line begins with " №".
        l->OsnL->SetCaption(AssetCatalogName("MD", "MD_Text", row.OsnVid()) + " №" +
                            row.OsnNomer() + " от " + row.OsnData());
        l->PrichinaL->SetCaption(row.KodOtpisName());
        l->ZvenoL->SetCaption(AssetUnitText(row.Zveno()));
        l->MolL->SetCaption(AssetPersonText(row.Mol()));
        l->ShowAccessories();
        reporting::ShowPreviewModal(l->QRep);
        return true;
    });
}

bool ReprintAssetCommissioningAct() {
    // The titles are parted by @ and follow the order number, year, month; the number is the field
    // the user picks by.
    return ReprintAssetByNumber(
        "Акт №", "№ Акт@Година@Месец", "DA_PV",
        [] {
            ui::ShowMessageDialog("Няма такъв номер искане", ui::mtWarning, "PELVA '98",
                                  {ui::mbOK});
        },
        [](int y, int m, std::int64_t a1, std::int64_t a2) {
            return PrintAssetCommissioningAct(y, m, a1, a2);
        });
}

bool ReprintAssetTransferProtocol() {
    return ReprintAssetByNumber(
        "Протокол №", "№ протокол@Година@Месец", "DA_Prem",
        [] { ui::ShowPlainMessage("Няма такъв номер"); },
        [](int y, int m, std::int64_t a1, std::int64_t a2) {
            // The register's row supplies no accounting date, so the default one is passed and the
            // records are fetched with an empty date text.
            return PrintAssetTransferProtocol(y, m, a1, a2, core::DateTime());
        });
}

bool ReprintAssetWriteOffProtocol() {
    return ReprintAssetByNumber(
        "Протокол №", "№ протокол@Година@Месец", "DA_Otp",
        [] { ui::ShowPlainMessage("Няма такъв номер"); },
        [](int y, int m, std::int64_t a1, std::int64_t a2) {
            return PrintAssetWriteOffProtocol(y, m, a1, a2);
        });
}

// Links each document number to two handlers: Print drops the result, since its caller takes none,
// and Reprint hands it back. Until this has run, the prints cannot be reached through the document
// kinds or the features.
void RegisterAssetDocumentPrints() {
    using documents::PostedDocument;
    documents::RegisterDocumentKind(
        {.Ned = kServiceEntryNed,
         .Print =
             [](const PostedDocument& d) {
                 PrintAssetCommissioningAct(d.Godina, d.Mesec, d.Sar1, d.Sar2);
             },
         .Reprint =
             [](const PostedDocument& d) {
                 return PrintAssetCommissioningAct(d.Godina, d.Mesec, d.Sar1, d.Sar2);
             }});
    documents::RegisterDocumentKind(
        {.Ned = kTransferNed,
         .Print =
             [](const PostedDocument& d) {
                 // A first print passes the document's own date, while the reprint below passes
                 // none. This is the only kind of the three whose two handlers differ in what they
                 // ask for.
                 PrintAssetTransferProtocol(d.Godina, d.Mesec, d.Sar1, d.Sar2, d.Date);
             },
         .Reprint =
             [](const PostedDocument& d) {
                 return PrintAssetTransferProtocol(d.Godina, d.Mesec, d.Sar1, d.Sar2,
                                                   core::DateTime());
             }});
    documents::RegisterDocumentKind(
        {.Ned = kWriteOffNed,
         .Print =
             [](const PostedDocument& d) {
                 PrintAssetWriteOffProtocol(d.Godina, d.Mesec, d.Sar1, d.Sar2);
             },
         .Reprint =
             [](const PostedDocument& d) {
                 return PrintAssetWriteOffProtocol(d.Godina, d.Mesec, d.Sar1, d.Sar2);
             }});
    // Features are found by these strings, so a name changed here must change wherever it is
    // called. The result is dropped, as the user has already seen any refusal.
    features::RegisterFeatureProcedure("ReprintAssetCommissioningAct", [](features::FeatureCall&) {
        ReprintAssetCommissioningAct();
    });
    features::RegisterFeatureProcedure("ReprintAssetTransferProtocol", [](features::FeatureCall&) {
        ReprintAssetTransferProtocol();
    });
    features::RegisterFeatureProcedure("ReprintAssetWriteOffProtocol", [](features::FeatureCall&) {
        ReprintAssetWriteOffProtocol();
    });
}

} // namespace assets
