// The quality check window: its controls by rows, the header checks (the user's warehouses asked
// of the server), the lines through the line dialog or from a posted delivery protocol read with
// bound statements, and the save as document 317 numbered from "QUALITYCHECK".
#include "production/quality/TQualityCheck_Frm.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/posting/QualityCheckPosting.h"
#include "production/posting/QualityCheckRowViews.h"
#include "production/posting/QualityMarksPosting.h"
#include "production/posting/QualityMarksRowViews.h"
#include "production/quality/TQCheckRow_Frm.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TUniBoxForm.h"
#include "server/TDataSnapClient_Frm.h"

namespace production {

namespace {

namespace qr = quality_check_rows;
namespace pr = purchases::protocol_rows;
namespace mr = quality_mark_rows;

// Sizes the heading array in the constructor and the cell array in ShowLines, so a new column has
// to be added to this number, to the headings and to the cells in the same order.
constexpr int kQualityColumns = 8;
// The document kind FillFromProtocol passes to the extractor; the marks path passes
// kQualityMarksNed in the same place.
constexpr int kReceivedProtocolNed = 9713;
const char* const kQualityCounter = "QUALITYCHECK";
// NumDocExit looks for duplicates in this register and SaveBtnClick draws new numbers against it,
// so typed and drawn numbers are compared with the same set.
const char* const kQualityRegister = "F_QualityCheck";

void QualityWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// Cuts a server answer at its zero bytes and forces it to exactly count fields, padding with empty
// strings or dropping the surplus. Callers can therefore index the result without checking its
// size: "Steel\0kg" with count 3 gives "Steel", "kg" and "". The order of the fields is the order
// of the column list given to the query.
std::vector<std::string> QualityFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    for (auto& f : out)
        f = core::Trim(f);
    return out;
}

// Accepts "1" or "true" in any letter case, with blanks around it. Anything else, the empty string
// included, counts as not set, so callers that must tell "empty" from "no" test for empty first,
// as InputBtnClick does.
bool QualityFlag(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    return t == "1" || t == "TRUE";
}

// Shared by both date fields. On a text that is not a date it puts the focus back on the field and
// returns false, so that ProtBtnClick can also use it as a precondition and not only as an exit
// check.
bool CheckDateField(ui::Form& form, ui::MaskEdit& field) {
    if (core::TryStrToDate(core::Trim(field.Text())))
        return true;
    ui::ShowPlainMessage("Некоректно въведена дата");
    form.SetActiveControl(&field);
    return false;
}

// The card's name, unit and stop flag of an article.
struct ArticleCard {
    std::string Name, Unit;
    bool Stopped = false;
};

// Reads one article with a bound code. The LEFT JOIN keeps an article whose unit is not in the
// unit table; its Unit is then blank. If res stays empty, QualityFields still yields three fields,
// so the card comes back with a blank name and unit and Stopped false. Each call asks the server
// once, and the fill methods call it once per line.
ArticleCard ReadArticle(const std::string& code) {
    std::string res;
    common::ServerSqlFields("SELECT m.Text_Text, u.TextS_Text, m.FlStop FROM DBKart.Mat m LEFT "
                            "JOIN DBKart.Mrka u ON u.Id = m.FirstMr WHERE m.Id = :id",
                            {{"id", data::Value(core::Trim(code))}}, "Text_Text,TextS_Text,FlStop",
                            res);
    const auto f = QualityFields(res, 3);
    return {f[0], f[1], QualityFlag(f[2])};
}

} // namespace

TQualityCheck_Frm::TQualityCheck_Frm(ui::Component* owner) : ui::Form(owner, "QualityCheck_Frm") {
    SetTag(kQualityCheckNed);
    SetCaption("Контрол на качеството");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    DataSch.SetEditMask("!99/99/0000;1;_");
    DataDoc.SetEditMask("!99/99/0000;1;_");
    NumDoc.SetMaxLength(20);
    MKind.SetCaption("");
    // The order of these four items is tied to the kinds array in MKindClick, which translates the
    // item index into UCh.
    MKind.Items().SetText("Материали\nСтоки\nГотова Продукция\nНезав. Производство");
    MKind.SetColumns(4);
    // Index 0 agrees with UCh's initial 200, so the group and the field match before the first
    // click.
    MKind.SetItemIndex(0);
    ProtBtn.SetCaption("Попълване от протокол");
    InputBtn.SetCaption("Въвеждане");
    KorBtn.SetCaption("Корекция");
    DelBtn.SetCaption("Изтриване");
    SaveBtn.SetCaption("Запис");
    DocGrid.SetColCount(kQualityColumns);
    DocGrid.SetRowCount(2);
    DocGrid.SetFixedCols(0);
    const char* headings[kQualityColumns] = {"№ ",          "Означение", "Наименование",
                                             "Количество",  "Мярка",     "Партида на доставчика",
                                             "Тек. статус", "Нов статус"};
    for (int c = 0; c < kQualityColumns; ++c)
        DocGrid.SetCells(c, 0, headings[c]);

    // The row numbers have to leave room for controls that span several rows: MKind starts at row
    // 4 and takes two, so the buttons stand at 6; the grid starts at 7 and takes ten, so the save
    // button stands at 17.
    ui::RowLayout rows(*this);
    rows.Place(DataSchL, "Счетоводна дата", DataSch, 11, 0);
    rows.Place(NumDocL, "Документ № ", NumDoc, 12, 1);
    rows.Place(DataDocL, "Дата на документа", DataDoc, 11, 2);
    rows.Place(SkladL, "Склад", {{&SkladEd, 6}, {&SklName, 30}}, 3);
    rows.PlaceFree({{&MKind, 60}}, 4, 0, 2);
    rows.PlaceFree({{&ProtBtn}, {&InputBtn}, {&KorBtn}, {&DelBtn}}, 6);
    rows.PlaceFree({{&DocGrid, 80}}, 7, 0, 10);
    rows.PlaceButtons({&SaveBtn}, 17);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { SetActiveControl(&DataSch); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    for (ui::MaskEdit* date : {&DataSch, &DataDoc})
        date->OnKeyPress = [date](ui::Component&, char32_t& key) {
            // A plus sign fills in today's date. The key is zeroed so that the sign itself is not
            // typed into the mask afterwards.
            if (key == U'+') {
                key = 0;
                date->SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
            }
        };
    DataSch.OnExit = [this](ui::Component&) { DataSchExit(); };
    DataDoc.OnExit = [this](ui::Component&) { DataDocExit(); };
    NumDoc.OnExit = [this](ui::Component&) { NumDocExit(); };
    SkladEd.OnExit = [this](ui::Component&) { SkladEdExit(); };
    SkladEd.OnDblClick = [this](ui::Component&) { SkladEdDblClick(); };
    SkladEd.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // F10 opens the same pick list as the double click; zeroing the key keeps it from being
        // handled further.
        if (key == ui::VK_F10) {
            key = 0;
            SkladEdDblClick();
        }
    };
    MKind.OnClick = [this](ui::Component&) { MKindClick(); };
    ProtBtn.OnClick = [this](ui::Component&) { ProtBtnClick(); };
    InputBtn.OnClick = [this](ui::Component&) { InputBtnClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    // Closing destroys the window and DocCDS with it, which is why the next call has the user
    // asked first whenever the document has lines.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    documents::AskBeforeDroppingWork(*this, [this] { return !DocCDS.empty(); });
}

bool TQualityCheck_Frm::DataSchExit() {
    return CheckDateField(*this, DataSch);
}

bool TQualityCheck_Frm::DataDocExit() {
    return CheckDateField(*this, DataDoc);
}

// An empty number passes, because SaveBtnClick draws one when the field is blank. A number already
// in the register is wiped from the field, so it cannot reach the save unless it is typed again.
bool TQualityCheck_Frm::NumDocExit() {
    const std::string number = core::Trim(NumDoc.Text());
    if (number.empty() || !common::DocNumberExists(kQualityRegister, number, "DBProd"))
        return true;
    NumDoc.SetText("");
    ui::ShowPlainMessage("Съществува документ с номер " + number);
    SetActiveControl(&NumDoc);
    return false;
}

bool TQualityCheck_Frm::SkladEdExit() {
    const std::string code = core::Trim(SkladEd.Text());
    // Cleared before the checks so that a refused code never stands beside the name of the
    // previous warehouse.
    SklName.SetCaption("");
    // The right to the warehouse is asked before its name is looked up, so a user without the
    // right gets the refusal and not the name.
    if (!common::ConnectedServer().UserMayUse(1, code)) {
        QualityWarn("Липсват права за работа с този склад!!!");
        SetActiveControl(&SkladEd);
        return false;
    }
    std::string res;
    if (code.empty() || !common::KartNoToName("FBDATA", "Skld", "Text_text", code, res, true)) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        SetActiveControl(&SkladEd);
        return false;
    }
    SklName.SetCaption(QualityFields(res, 1)[0]);
    return true;
}

void TQualityCheck_Frm::SkladEdDblClick() {
    std::string chosen;
    common::ShowHelpList(SkladEd.Text(), "FBDATA", "Skld", "Id", "Text_Text", "", "", "", 4, 702,
                         756, "756. Картотека - Складове", "№ Склад#100@Наименование#500", 0,
                         chosen);
    if (core::Trim(chosen).empty())
        return;
    // The picked code goes through the same rights and name check as a typed one, and that check
    // also fills SklName. Cancelling the list leaves the field as it was.
    SkladEd.SetText(core::Trim(chosen));
    SkladEdExit();
}

void TQualityCheck_Frm::MKindClick() {
    static constexpr int kinds[] = {200, 205, 210, 220};
    const int i = MKind.ItemIndex();
    // Index 2, for example, gives 210. With nothing selected the index is negative and the kind
    // falls back to 200, so UCh holds one of the four known kinds after every click. Lines already
    // entered are not touched by a change of kind.
    UCh = i >= 0 && i < 4 ? kinds[i] : 200;
}

void TQualityCheck_Frm::InputBtnClick() {
    const std::string code = core::Trim(SkladEd.Text());
    std::string res;
    // The warehouse is read again here, not taken from SkladEdExit, because the lock and the
    // permission flags are needed as well as its existence. The column order fixes the indexes
    // used below: 1 is Lock, 2 Mat, 3 Stock, 4 GP.
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_Text, Lock, Mat, Stock, GP FROM DBKart.Skld WHERE "
                                 "Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text,Lock,Mat,Stock,GP", res) ||
        res.empty()) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        SkladEd.SetText("");
        SklName.SetCaption("");
        SetActiveControl(&SkladEd);
        return;
    }
    const auto w = QualityFields(res, 5);
    // The permission flags count only for a warehouse whose Lock is set, and kind 220 is exempt.
    // For kind 205 the Stock flag decides: "0" refuses the warehouse, "1" lets it through, and an
    // empty flag is taken as no restriction.
    if (QualityFlag(w[1]) && UCh != 220) {
        const std::string& allowed = UCh == 200 ? w[2] : UCh == 205 ? w[3] : w[4];
        if (!allowed.empty() && !QualityFlag(allowed)) {
            ui::ShowPlainMessage(std::string("Забранено ползването на") +
                                 (UCh == 200   ? " материали от този склад!"
                                  : UCh == 205 ? " стоки от този склад!"
                                               : " готова продукция от този склад!"));
            SkladEd.SetText("");
            SetActiveControl(&SkladEd);
            return;
        }
    }
    const auto schData = core::TryStrToDate(core::Trim(DataSch.Text()));
    // A new dialog is made for each line, so nothing typed for one article carries over to the
    // next. The kind, warehouse and date must be set before ShowModal, since the dialog looks up
    // stock by them. Any result other than OK ends the entry; lines already added stay.
    for (;;) {
        auto d = ui::MakeForm<TQCheckRow_Frm>();
        d->MKnd = UCh;
        d->Sklad = code;
        // The date may still be blank or invalid at this point, as this button does not check it;
        // the stock is then looked up as of today.
        d->SchData = schData.value_or(core::Date());
        if (d->ShowModal() != ui::mrOk)
            return;
        Line l;
        l.RNum = static_cast<int>(DocCDS.size()) + 1;
        l.Sklad = code;
        l.MatID = core::Trim(d->MatId.Text());
        l.MatName = d->MatName.Caption();
        l.Kol = d->Kol;
        l.MrName = d->MrName.Caption();
        l.Suma = d->Stoj;
        l.Smetka = d->Smetka;
        l.DostId = core::Trim(d->DostId.Text());
        l.DostPart = core::Trim(d->DostPart.Text());
        l.DefState = d->DefState.Text();
        l.NewState = d->NewState.Text();
        // RowType follows from the chosen state and later decides in SaveBtnClick which record
        // kind is written, so a line with the scrapped state must carry 2.
        l.RowType = l.NewState == kStateScrapped ? 2 : 1;
        l.Note = d->Note.Text();
        DocCDS.push_back(std::move(l));
        ShowLines();
    }
}

void TQualityCheck_Frm::DelBtnClick() {
    // Grid row 0 holds the headings, so row 3 is element 2 of DocCDS. The range check also covers
    // the blank row shown when there are no lines.
    const int i = DocGrid.Row() - 1;
    if (i < 0 || i >= static_cast<int>(DocCDS.size()))
        return;
    DocCDS.erase(DocCDS.begin() + i);
    ShowLines();
}

void TQualityCheck_Frm::ShowLines() {
    // One row for the headings plus one per line: three lines need four rows. An empty list still
    // keeps two, so a blank row remains under the headings.
    DocGrid.SetRowCount(DocCDS.empty() ? 2 : static_cast<int>(DocCDS.size()) + 1);
    // Row 1 is blanked first because with no lines the loop below writes nothing and the last
    // deleted line would stay visible.
    for (int c = 0; c < kQualityColumns; ++c)
        DocGrid.SetCells(c, 1, "");
    const auto& s = common::CurrentSession();
    for (std::size_t i = 0; i < DocCDS.size(); ++i) {
        const Line& l = DocCDS[i];
        const std::string cells[kQualityColumns] = {std::to_string(l.RNum),
                                                    l.MatID,
                                                    l.MatName,
                                                    core::FormatFloat(s.QuantityMask, l.Kol),
                                                    l.MrName,
                                                    l.DostPart,
                                                    l.DefState,
                                                    l.NewState};
        for (int c = 0; c < kQualityColumns; ++c)
            DocGrid.SetCells(c, static_cast<int>(i) + 1, cells[c]);
    }
}

void TQualityCheck_Frm::ProtBtnClick() {
    // Both dates must be valid before anything is read, since the marks path values stock at
    // DataSch. The kind of stock then picks the source: 220 takes reels from a quality-marks
    // document, the other kinds take goods from a delivery protocol.
    if (!DataSchExit() || !DataDocExit())
        return;
    if (UCh != 220)
        FillFromProtocol();
    else
        FillFromMarks();
}

// Offers the marks documents of the last five months whose basis text begins with the scrapping
// prefix, asks whether to release or scrap, then turns each reel of the chosen document into a
// line. It adds to the lines already there. False means that nothing was chosen, found or read,
// and DocCDS is then unchanged.
bool TQualityCheck_Frm::FillFromMarks() {
    const core::DateTime today = core::Date();
    // A run on 20 June lists documents from 20 January up to and including 20 June, as BETWEEN
    // takes in both ends.
    const std::string from = core::ToIsoDate(core::IncMonth(today, -5)),
                      to = core::ToIsoDate(today);
    std::unique_ptr<data::MemTable> marks;
    // The same condition is put into both halves of the UNION ALL, so the four named parameters
    // serve both tables. ORDER BY 1 sorts the joined result by its first column, DataSch, newest
    // first.
    const std::string one = " WHERE DataSch BETWEEN :f AND :t AND NED = :ned AND StopOp LIKE :op";
    if (!common::ServerSqlTable(
            "SELECT DataSch, NDoc, StopOp, Godina, Mesec, Sar1, Sar2 FROM DbSysA.SYS_VD_A" + one +
                " UNION ALL SELECT DataSch, NDoc, StopOp, Godina, Mesec, Sar1, Sar2 FROM "
                "DbSysD.SYS_VD_D" +
                one + " ORDER BY 1 DESC",
            {{"f", data::Value(from)},
             {"t", data::Value(to)},
             {"ned", data::Value(std::int64_t{kQualityMarksNed})},
             {"op", data::Value(std::string("Брак:%"))}},
            1, marks) ||
        !marks || marks->IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни за справката!");
        return false;
    }
    std::string extra, chosen;
    int operation = 1;
    // Lets the user step back from the choice of operation to the list of documents. Both strings
    // are emptied on each pass so that an earlier choice cannot survive a cancelled list, while
    // operation keeps its last value as the preset.
    for (;;) {
        extra.clear();
        chosen.clear();
        common::ShowHelpListEx("", "LocalCDS", "SYS_VD", "DataSch", "NDoc,StopOp,Sar1,Sar2", "",
                               "NDoc,Godina,Mesec,Sar1,Sar2", extra, 999, 999, 999,
                               "Избор на документ", 700, 350, -1, -1, true,
                               "От Дата#80@Документ №#90@Основание#300@Арх.№1#100@Арх.№2#100", "",
                               "", "", false, "", "", marks.get(), chosen);
        if (core::Trim(chosen).empty())
            return false;
        const int step = reporting::AskTwoOptionsStep("Изберете операция", "Освобождаване",
                                                      "Бракуване", operation, true);
        if (step == reporting::kStepOk)
            break;
        if (step != reporting::kStepBack)
            return false;
    }
    // The list returns the columns asked for in one comma-separated string, in the order NDoc,
    // Godina, Mesec, Sar1, Sar2. The resize to five makes key[0] to key[4] valid even for a
    // shorter answer; a part that is not a number becomes 0 in the call below.
    std::vector<std::string> key = core::Split(extra, ',');
    key.resize(5);
    for (auto& k : key)
        k = core::Trim(k);
    std::unique_ptr<data::MemTable> records;
    const int got = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), core::TryStrToInt(key[1]).value_or(0),
        core::TryStrToInt(key[2]).value_or(0), kQualityMarksNed,
        core::TryStrToInt64(key[3]).value_or(0), core::TryStrToInt64(key[4]).value_or(0), true,
        &records, "", chosen, common::CurrentSession().CurrentUserNo, {});
    if (got <= 0 || !records) {
        ui::ShowPlainMessage("Не съществува документ с номер " + key[0]);
        return false;
    }
    const std::string sklad = core::Trim(SkladEd.Text());
    const auto schData = core::TryStrToDate(core::Trim(DataSch.Text())).value_or(today);
    for (records->First(); !records->Eof(); records->Next()) {
        // Only reel records become lines; the header and other kinds are passed over before their
        // text is decoded.
        const std::int64_t kind = records->FieldByName("TipRec").AsLargeInt();
        if (kind != mr::kReel)
            continue;
        const auto reel = mr::ReelRow::FromSud(kind, records->FieldByName("No").AsLargeInt(),
                                               records->FieldByName("SUD").AsString());
        const std::string code = core::Trim(reel.MatID());
        double kol = 0, value = 0, price = 0;
        // Scrapping needs stock on the account at the accounting date, and this call also supplies
        // the average price used for the value below. With warehouse 5 and article A1 the path is
        // "611/5/A1". A reel without a positive quantity is skipped with a warning and the rest go
        // on. Releasing skips this step and leaves price at 0.
        if (operation == 2) {
            const std::string path = "611/" + sklad + "/" + code;
            ledger::GetAccountQtyValuePrice(path, kol, value, schData, price, false, false);
            if (!(kol > 0)) {
                QualityWarn("Въведеното количество е по-голямо от наличното!" + path +
                            "\nПозицията ще бъде игнорирана");
                continue;
            }
        }
        // The code is compared with every line in the document, both those present before this
        // fill and those just added by it, whatever their warehouse. A repeated code is skipped
        // with a warning, so the first line wins.
        if (std::any_of(DocCDS.begin(), DocCDS.end(),
                        [&code](const Line& l) { return l.MatID == code; })) {
            QualityWarn(
                "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\nОткрито е дублиране на код: " +
                code + "\nТози ред няма да бъде добавен към документа!!!");
            continue;
        }
        const ArticleCard card = ReadArticle(code);
        Line l;
        l.RNum = static_cast<int>(DocCDS.size()) + 1;
        l.Sklad = sklad;
        l.MatID = code;
        l.MatName = card.Name;
        l.MrName = card.Unit;
        l.Kol = reel.Kol();
        // A scrapped reel of 12.5 at a price of 4 gives 50, rounded by the session's amount mask.
        // A released reel carries no value.
        l.Suma = operation == 2 ? common::RoundUpByMask(common::CurrentSession().AmountMask,
                                                        reel.Kol() * price)
                                : 0;
        l.Smetka = "611";
        l.DefState = card.Stopped ? kStateBlocked : kStateFree;
        // RowType and NewState have to agree: 2 goes with the scrapped state, 1 with the free one.
        l.RowType = operation == 2 ? 2 : 1;
        l.NewState = operation == 2 ? kStateScrapped : kStateFree;
        DocCDS.push_back(std::move(l));
    }
    ShowLines();
    return true;
}

// Asks for the supplier, then for one of that supplier's protocols, finds where the protocol is
// stored and reads its posted records into lines. Every line starts with the free state as its new
// state. Existing lines are kept and the new ones follow them; false leaves them untouched.
bool TQualityCheck_Frm::FillFromProtocol() {
    std::string supplier;
    if (!reporting::AskContragent("Доставчик", supplier))
        return false;
    supplier = core::Trim(supplier);
    std::unique_ptr<data::MemTable> protocols;
    if (!common::ServerSqlTable("SELECT NDoc, DataDoc, Sar1, Sar2 FROM DBSys.PrtDost WHERE "
                                "NDost = :d ORDER BY DataDoc, NDoc",
                                {{"d", data::Value(supplier)}}, 1, protocols) ||
        !protocols)
        return false;
    std::string number;
    if (reporting::AskCatalogCodeStep(number, "По протокол за доставка!", "DBSys", "PrtDost",
                                      "NDoc", "DataDoc,Sar1,Sar2", false,
                                      "Документ №#80@от Дата#65@Арх.ном.1#65@Арх.ном.2#65", 0, 0, 0,
                                      0, "", 0, protocols.get()) != reporting::kStepOk)
        return false;
    number = core::Trim(number);
    std::string res;
    // Fetches the chosen protocol by supplier and number together, because the list step returns
    // the number alone. Year, month, both archive numbers and the date are what the extractor
    // needs to find the posted document.
    if (!common::ServerSqlFields("SELECT Godina, Mesec, Sar1, Sar2, DataDoc FROM DBSys.PrtDost "
                                 "WHERE NDost = :d AND NDoc = :n",
                                 {{"d", data::Value(supplier)}, {"n", data::Value(number)}},
                                 "Godina,Mesec,Sar1,Sar2,DataDoc", res) ||
        res.empty()) {
        QualityWarn("Не съществува документ с номер  " + number);
        return false;
    }
    const auto p = QualityFields(res, 5);
    std::unique_ptr<data::MemTable> records;
    const int got = data::ExtractDocumentRecords(
        &documents::PostedDocumentExtractor(), core::TryStrToInt(p[0]).value_or(0),
        core::TryStrToInt(p[1]).value_or(0), kReceivedProtocolNed,
        core::TryStrToInt64(p[2]).value_or(0), core::TryStrToInt64(p[3]).value_or(0), true,
        &records, "", p[4], common::CurrentSession().CurrentUserNo, {});
    if (got <= 0 || !records) {
        QualityWarn("Не съществува документ с номер  " + number);
        return false;
    }
    for (records->First(); !records->Eof(); records->Next()) {
        const std::int64_t kind = records->FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = records->FieldByName("No").AsLargeInt();
        const std::string sud = records->FieldByName("SUD").AsString();
        if (kind == pr::kHeader) {
            const auto h = pr::HeaderRow::FromSud(kind, no, sud);
            // The protocol's number and supplier are kept in the window and written to the header
            // of this document on save. Filling from a second protocol replaces them.
            ProtNom = core::Trim(h.ENDoc());
            ProtDost = core::Trim(h.NDost());
        } else if (pr::GoodsRow::IsKind(kind)) {
            const auto g = pr::GoodsRow::FromSud(kind, no, sud);
            Line l;
            l.RNum = static_cast<int>(DocCDS.size()) + 1;
            // The warehouse comes from the protocol's own line, not from SkladEd, so one document
            // can hold lines of several warehouses.
            l.Sklad = core::Trim(g.Skld());
            l.MatID = core::Trim(g.Mat_Usl());
            // MatID has to be set before this call, which looks the article up by it.
            const ArticleCard card = ReadArticle(l.MatID);
            l.MatName = card.Name;
            l.MrName = card.Unit;
            // The amounts are stored as text in the record; one that cannot be parsed becomes 0
            // and the line is still added.
            l.Kol = core::ParseAmountDef(core::Trim(g.Kol1Text()), 0);
            l.Suma = core::ParseAmountDef(core::Trim(g.SumaText()), 0);
            l.Smetka = core::Trim(g.Smetka());
            l.DostId = supplier;
            l.DostPart = core::Trim(g.D2());
            l.DefState = card.Stopped ? kStateBlocked : kStateFree;
            l.NewState = kStateFree;
            l.RowType = 1;
            DocCDS.push_back(std::move(l));
        }
    }
    ShowLines();
    return true;
}

bool TQualityCheck_Frm::SaveBtnClick() {
    const std::string dateText = core::Trim(DataSch.Text());
    const auto date = core::TryStrToDate(dateText);
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&DataSch);
        return false;
    }
    try {
        // A number is drawn only when the field is blank and is put into the field at once, so a
        // second attempt after a failed save uses the same number. When none is drawn, the save
        // stops without changing anything.
        if (core::Trim(NumDoc.Text()).empty()) {
            const auto number = common::DrawDocumentNumber(kQualityCounter, kQualityRegister, "", 0,
                                                           false, "", dateText);
            if (!number)
                return false;
            NumDoc.SetText(*number);
        }
        if (DocCDS.empty()) {
            QualityWarn("Няма въведени редове за запис! Добавете редове с \"Въвеждане\" или "
                        "\"Попълване от протокол\".");
            SetActiveControl(&InputBtn);
            return false;
        }
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // The header is record 1 and the lines follow in the order of DocCDS, so two lines give
        // records 1, 2 and 3. The counter is separate from RNum, which goes into the record's own
        // text.
        qr::HeaderWriter h;
        h.SetDataSch(dateText).SetNDoc(core::Trim(NumDoc.Text()));
        h.SetDataDoc(core::Trim(DataDoc.Text())).SetSklad(core::Trim(SkladEd.Text()));
        h.SetProtNom(ProtNom).SetProtDost(ProtDost);
        std::int64_t no = 1;
        records->AppendRecord({no++, h.TipRec(), h.Sud()});
        for (const Line& l : DocCDS) {
            // The record kind is fixed when the writer is made, so RowType has to be right by
            // then: 2 gives a scrap record, any other value a change of state.
            qr::LineWriter w(l.RowType == 2 ? qr::kScrap : qr::kChange);
            w.SetRNum(std::to_string(l.RNum)).SetSmetka(l.Smetka).SetSklad(l.Sklad);
            w.SetMatID(l.MatID).SetKol(l.Kol).SetSuma(l.Suma).SetDostId(l.DostId);
            w.SetDostPart(l.DostPart).SetDefState(l.DefState).SetNewState(l.NewState);
            w.SetNote(l.Note);
            records->AppendRecord({no++, w.TipRec(), w.Sud()});
        }
        return documents::SaveDocumentAndReopen(*this, records, *stream, *date, 0, 0);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void RegisterQualityCheckWindow() {
    // The class name given as text is the key under which the menu target finds the window.
    features::RegisterFeatureMdiWindow<TQualityCheck_Frm>("TQualityCheck_Frm");
    documents::RegisterDocumentKind({.Ned = kQualityCheckNed, .Name = "контрол на качеството"});
}

} // namespace production
