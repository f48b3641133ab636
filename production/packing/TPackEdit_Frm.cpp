// The packing correction window: its controls by rows, the packing list's lookup and the
// pallets read from the stored list, and the save as document 616.
#include "production/packing/TPackEdit_Frm.h"

#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"
#include "production/posting/PackingOrderPosting.h"
#include "production/posting/PackingOrderRowViews.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace production {

namespace {

// Corrects the pallet count of a stored packing list. PackNumExit looks the number up, keeps the
// date and two archive numbers in PackDate, PSar1 and PSar2, and reads the issued count from the
// stored document through IssuedPallets. Only then does it open the save button and lock the
// number, so the kept keys, the original count and the shown number belong to one list.
// ZapisBtnClick sends them with the new count as one record, then closes the window and reports
// the save.
constexpr int kPackListNedShown = 615;

// Missing parts become empty strings, so PackNumExit may index its five fields even when the query
// failed and the reply is empty.
std::vector<std::string> PackListFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    return out;
}

// The issued pallets: the head row of the stored packing list.
std::optional<std::string> IssuedPallets(core::DateTime date, std::int64_t sar1,
                                         std::int64_t sar2) {
    namespace plr = warehouse::packing_list_rows;
    // The document is addressed by the year and month of its date, its type and both archive
    // numbers; the filter asks for header rows only.
    const auto parts = core::DecodeDate(date);
    documents::ExtractRequest request;
    request.Godina = parts.year;
    request.Mesec = parts.month;
    request.NED = kPackListNedShown;
    request.STAR1 = sar1;
    request.STAR2 = sar2;
    request.UseNED = true;
    request.DataSch = core::FormatDateTime("dd.mm.yyyy", date);
    request.FiltBelR = std::to_string(plr::kHeader);
    std::int32_t user = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> rows;
    if (!documents::ExtractDocument(request, user, stream, size, idx) ||
        !data::StreamToClientDataSet(stream, rows, size, idx, true) || !rows)
        return std::nullopt;
    // The row type is tested here in addition to the filter, and the first header row decides.
    // Without such a row the result is nothing, while a header with an empty count gives an empty
    // string, which is still a value.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (rows->FieldByName("TipRec").AsLargeInt() == plr::kHeader)
            return core::Trim(
                plr::HeaderRow::FromSud(plr::kHeader, 1, rows->FieldByName("SUD").AsString())
                    .PalCount());
    return std::nullopt;
}

// A date as the server's fields give it: ISO text or the shown form.
std::optional<core::DateTime> StoredDate(const std::string& text) {
    // ISO text is tried first and the shown form is the fallback; DateOf drops any time of day.
    // Text that fits neither gives nothing, and the caller then treats the packing as not found.
    const std::string t = core::Trim(text);
    if (auto iso = core::FromIso(t))
        return core::DateOf(*iso);
    if (auto shown = core::TryStrToDateTime(t))
        return core::DateOf(*shown);
    return std::nullopt;
}

// Takes whole numbers only: "12" passes, while "0", "-3", "2.5" and empty text do not.
bool WholeAboveZero(const std::string& text) {
    const auto v = core::TryStrToInt64(core::Trim(text));
    return v && *v > 0;
}

} // namespace

TPackEdit_Frm::TPackEdit_Frm(ui::Component* owner) : ui::Form(owner, "PackEdit_Frm") {
    SetTag(kPackingCorrectionNed);
    SetCaption("Корекция на пакетаж");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetKeyPreview(true);
    ZapisBtn.SetCaption("Запис");
    OtkazBtn.SetCaption("Отказ");
    for (ui::Edit* e : {&ZNum, &CustEd, &PalCNT_ORG}) {
        e->SetReadOnly(true);
        e->SetColor(ui::clBtnFace);
    }
    ui::RowLayout rows(*this);
    rows.Place(PackNumC, "Пакетаж №", {{&PackNum, 16}, {&PDate, 24}}, 0);
    rows.Place(ZNumC, "По заявка №", {{&ZNum, 16}}, 1);
    rows.Place(CustEdC, "Клиент", {{&CustEd, 50}}, 2);
    rows.Place(PalCNT_ORGC, "Брой палети в доставка - ОРИГИНАЛ", {{&PalCNT_ORG, 10}}, 3);
    rows.Place(PalCNT_NEWC, "Брой палети в доставка - КОРИГИРАН", {{&PalCNT_NEW, 10}}, 4);
    rows.PlaceButtons({&ZapisBtn, &OtkazBtn}, 5);
    SetBounds(0, 0, rows.Width(), rows.Height());
    ZapisBtn.SetEnabled(false);
    // The question about unsaved typing is kept quiet by ClearUserEdited after a load and by
    // ForgetTypedWork after a save.
    documents::AskBeforeDroppingWork(*this, nullptr);

    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    PackNum.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10)
            PackNumDblClick();
    };
    PackNum.OnDblClick = [this](ui::Component&) { PackNumDblClick(); };
    // The read-only original count opens the same list. Once a packing is loaded this does
    // nothing, since PackNumDblClick stops on a locked number.
    PalCNT_ORG.OnDblClick = [this](ui::Component&) { PackNumDblClick(); };
    // An empty number can be left without a message, and a locked one is not loaded again.
    PackNum.OnExit = [this](ui::Component&) {
        if (!PackNum.ReadOnly() && !core::Trim(PackNum.Text()).empty())
            PackNumExit();
    };
    PalCNT_NEW.OnExit = [this](ui::Component&) { PalCNT_NEWExit(); };
    ZapisBtn.OnClick = [this](ui::Component&) { ZapisBtnClick(); };
    OtkazBtn.OnClick = [this](ui::Component&) { Close(); };
}

void TPackEdit_Frm::PackNumDblClick() {
    if (PackNum.ReadOnly())
        return;
    std::string extra, result;
    common::ShowHelpListEx(PackNum.Text(), "FBDATA", "F_PackList", "NDoc",
                           "DData,Cust,Text_Text,ZNum", "# DData Desc,NDoc Desc", "DData;Sar1;Sar2",
                           extra, 1, 703, kPackingCorrectionNed, "Поделения", 700, 350, -1, -1,
                           true,
                           "Пакетаж №#80@От Дата#60@Клиент №#80@Клиент наименование#300@"
                           "По заявка#100",
                           "", "Klienty", "ID", false, "ID", "Cust", nullptr, result);
    if (core::Trim(result).empty())
        return;
    PackNum.SetText(core::Trim(result));
    PackNumExit();
}

bool TPackEdit_Frm::PackNumExit() {
    const std::string number = core::Trim(PackNum.Text());
    std::string res;
    const bool found =
        !number.empty() &&
        common::ServerSqlFields("SELECT DData, Cust, ZNum, Sar1, Sar2 FROM "
                                "F_PackList WHERE NDoc = :n",
                                {{"n", data::Value(number)}}, "DData,Cust,ZNum,Sar1,Sar2", res) &&
        !res.empty();
    const auto f = PackListFields(res, 5);
    const auto date = found ? StoredDate(f[0]) : std::nullopt;
    const auto sar1 = core::TryStrToInt64(core::Trim(f[3]));
    const auto sar2 = core::TryStrToInt64(core::Trim(f[4]));
    // The date and both archive numbers are needed to fetch the document, so a row with one of
    // them unreadable is treated as not found. Emptying the number lets the user leave the field
    // without the message coming again.
    if (!found || !date || !sar1 || !sar2) {
        ZapisBtn.SetEnabled(false);
        PackNum.SetText("");
        ui::ShowPlainMessage("Пакетажът не е намерен!");
        if (PackNum.CanFocus())
            PackNum.SetFocus();
        return false;
    }
    PackDate = core::FormatDateTime("dd.mm.yyyy", *date);
    PDate.SetCaption("от " + PackDate + " г.");
    PSar1 = std::to_string(*sar1);
    PSar2 = std::to_string(*sar2);
    ZNum.SetText(core::Trim(f[2]));
    std::string name;
    common::KartNoToName("FBDATA", "Klienty", "Text_Text", core::Trim(f[1]), name, true);
    CustEd.SetText(core::Trim(f[1]) + " - " + name);
    // When the row exists but its document cannot be read, the number stays typed and open for
    // another try, with saving off.
    const auto pallets = IssuedPallets(*date, *sar1, *sar2);
    if (!pallets) {
        ZapisBtn.SetEnabled(false);
        ui::ShowPlainMessage("Пакетажът не е намерен!");
        return false;
    }
    PalCNT_ORG.SetText(*pallets);
    ZapisBtn.SetEnabled(true);
    // The lock comes before the focus moves: leaving the field runs its exit handler, which would
    // load the list a second time if the number were still editable.
    PackNum.SetReadOnly(true);
    PackNum.SetColor(ui::clBtnFace);
    ui::ClearUserEdited(*this); // the number only opened the stored packing
    if (PalCNT_NEW.CanFocus())
        PalCNT_NEW.SetFocus();
    return true;
}

bool TPackEdit_Frm::PalCNT_NEWExit() {
    // Empty text passes so that the user can move away from the field; ZapisBtnClick therefore
    // tests for it separately.
    if (core::Trim(PalCNT_NEW.Text()).empty() || WholeAboveZero(PalCNT_NEW.Text()))
        return true;
    ui::ShowPlainMessage("Невалидна стойност!");
    PalCNT_NEW.SetText("");
    if (PalCNT_NEW.CanFocus())
        PalCNT_NEW.SetFocus();
    return false;
}

bool TPackEdit_Frm::ZapisBtnClick() {
    // An enabled button stands for a loaded packing, as PackNumExit enables it at the end of its
    // checks. The count is checked again at the moment of sending.
    if (!ZapisBtn.Enabled() || core::Trim(PalCNT_NEW.Text()).empty() || !PalCNT_NEWExit())
        return false;
    namespace pkr = packing_order_rows;
    pkr::CorrectionWriter c;
    // The original count travels with the new one: for a list issued with 12 pallets and corrected
    // to 14, the record carries both 12 and 14.
    c.SetData(core::FormatDateTime("dd.mm.yyyy", core::Date()))
        .SetPackNum(core::Trim(PackNum.Text()))
        .SetPackDate(PackDate)
        .SetSar1(PSar1)
        .SetSar2(PSar2)
        .SetPalOrgText(core::Trim(PalCNT_ORG.Text()))
        .SetPalNewText(core::Trim(PalCNT_NEW.Text()));
    try {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        records->AppendRecord({1, c.TipRec(), c.Sud()});
        // The record has to be in the table before the table is written to the stream, and the
        // size returned here is passed to the server with the stream.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        auto& session = common::CurrentSession();
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, kPackingCorrectionNed,
                                              size, sar1, sar2, 0, core::DateTime(), 0, 0, nullptr,
                                              0, false, 0, core::DateTime()))
            return false;
        // The session takes the new archive numbers only after a successful save; a failed one
        // returns above and leaves the window open with the typed count.
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        // Typed work is forgotten first, otherwise closing would ask about it. AfterDocumentSaved
        // is then given locals and constants, nothing read from the window.
        ForgetTypedWork();
        Close();
        documents::AfterDocumentSaved(true, "", "", core::Date(), kPackingCorrectionNed, sar1, sar2,
                                      "");
        return true;
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void RegisterPackEditWindow() {
    features::RegisterFeatureForm(
        "TPackEdit_Frm", [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            TPackEdit_Frm& f = features::CreateFeatureForm<TPackEdit_Frm>(owner);
            // With an owner the window is an MDI child that frees itself on closing; without one,
            // its style and close action are left alone.
            if (owner != nullptr) {
                f.SetFormStyle(ui::FormStyle::MDIChild);
                f.OnClose = [](ui::Component&, ui::CloseAction& a) { a = ui::CloseAction::Free; };
            }
            f.Show();
            return f;
        });
}

} // namespace production
