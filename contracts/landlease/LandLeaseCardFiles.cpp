// The eight land-lease cards as their levels, fields and pick lists give them.
#include <algorithm>
#include <cmath>
#include <memory>

#include "catalogs/KartFields.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "contracts/landlease/LandLeaseCardLists.h"
#include "contracts/landlease/LandLeaseCards.h"
#include "contracts/posting/LandLeaseTables.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reports/trade/leasing/OwnersList.h"

namespace contracts {

namespace {

// Describes the land-lease cards as thin subclasses of TLandLeaseKart: a constructor names the
// table, adds any parent levels, places fields by column name and sets the titles and columns of
// the pick list. The level helpers hold each parent's description once for the cards that share
// it. FieldsLoaded refreshes what the plain fields do not cover, such as sums and the unit combo,
// and CheckBeforePost can refuse a record or complete it. Levels are added from the outermost
// inwards, and LevelCode counts them from 0 in that order.
LandLeaseLevel OwnerLevel() {
    return {" Собственик ", "Owners", {"Num"}, "Ime", "Owner", "Номер@ЕГН@Име на собственика",
            "EGN, Ime"};
}
// The caller gives the column because the tables name it differently: Areas keeps the municipality
// in ObN, agromas and agroareas in ObNum.
LandLeaseLevel MunicipalityLevel(const char* column) {
    return {" Община ", "ob6tini", {"num"}, "name", column, "Номер@Наименование", "name"};
}
// "Area" appears twice with two meanings: first the name column of Areas, then the column in which
// the lower tables keep the massif's code.
LandLeaseLevel MassifLevel(const char* caption) {
    return {caption, "Areas", {"ObN", "Akod"}, "Area", "Area", "Масив №@Наименование", "Area"};
}
// The key has three parts, so a locality number is unique only within its municipality and massif.
LandLeaseLevel LocalityLevel() {
    return {" Местност ",
            "agromas",
            {"ObNum", "Area", "MasNum"},
            "MasName",
            "MasNum",
            "Местност №@Наименование@Площ@Рента",
            "MasName, Plo6t, Renta"};
}

// "Въведени ": the area of the plots entered under a locality.
std::string EnteredArea(const data::Value& municipality, const data::Value& massif,
                        const data::Value& locality) {
    std::string sum;
    // COALESCE turns the null sum of a locality without plots into 0, which is shown as "0.00";
    // empty text therefore means that the query failed.
    if (!common::ServerSqlFields("SELECT COALESCE(SUM(Plo6t), 0) AS PL FROM DBKart.agroareas "
                                 "WHERE ObNum = :o AND Area = :a AND MasNum = :m",
                                 {{"o", municipality}, {"a", massif}, {"m", locality}}, "PL", sum))
        return {};
    return core::FormatFloat("0.00", core::TryStrToFloat(sum, core::FormatSettings{}).value_or(0));
}

// Rows count from 0 while FitKartRows takes a number of rows, hence the + 1: a label in row 5
// needs a card of six rows.
void PlaceEnteredArea(TLandLeaseKart& card, ui::Label& caption, ui::Label& sum, int row) {
    caption.SetCaption("Въведени ");
    caption.SetBounds(16, catalogs::KartRowTop(row) + 4, 124, 16);
    sum.SetBounds(144, catalogs::KartRowTop(row) + 4, 140, 16);
    catalogs::FitKartRows(card, row + 1);
}

} // namespace

TOwners::TOwners(ui::Component* owner) : TLandLeaseKart(owner, "Owners", "Owners") {
    PlaceField(lbEGN, "ЕГН", EGN, "EGN", 0, 0, true);
    PlaceField(lbIme, "Име", Ime, "Ime", 1);
    PlaceField(lbAdres, "Адрес", Adres, "Adres", 2);
    PlaceField(lbObsId, "Община", ObsId, "ObsId", 3, 0, true);
    catalogs::PlaceKartName(ObsName, 3);
    MarkEgn(EGN);
    List = {"Номер@ЕГН@Име на собственика", "EGN, Ime"};
    ObsId.OnDblClick = [this](ui::Component&) { ObsIdDblClick(); };
    // The name follows every change of the code, not just leaving the edit. An unknown code, such
    // as one half typed, only clears the name and does not stop the user.
    ObsId.OnChange = [this](ui::Component&) {
        std::string name;
        ObsName.SetCaption(
            common::KartNoToName("DBKart", "ob6tini", "name", core::Trim(ObsId.Text()), name, true)
                ? name
                : "");
    };
}

void TOwners::ObsIdDblClick() {
    if (!Fl)
        return;
    std::unique_ptr<data::MemTable> rows;
    // The list is shown over rows fetched here, so if the query fails nothing opens and the code
    // stays as it was.
    if (!common::ServerSqlTable("SELECT num, name FROM DBKart.ob6tini ORDER BY num", {}, 1, rows) ||
        !rows)
        return;
    std::string extra, result;
    common::ShowHelpListEx(ObsId.Text(), "LocalCDS", "ob6tini", "num", "name", "", "", extra, 0, 0,
                           0, "787. Картотека - общини", -1, -1, -1, -1, true, "Код@Наименование",
                           "", "", "", false, "", "", rows.get(), result);
    if (!result.empty())
        ObsId.SetText(result);
}

void TOwners::PrintList() {
    trade::PrintOwnersList("");
}

TNasledniciFRM::TNasledniciFRM(ui::Component* owner)
    : TLandLeaseKart(owner, "NasledniciFRM", "Naslednici") {
    // Places the heirs under one owner. CheckBeforePost relies on this, as it takes Rows() to hold
    // the heirs of that owner only.
    AddLevel(OwnerLevel());
    Label1.SetCaption("№ по ред");
    PlaceField(lbEGN, "ЕГН", EGN, "EGN", 0, 0, true);
    PlaceField(lbName, "Име", Name, "Name", 1);
    PlaceField(lbAdress, "Адрес", Adress, "Adress", 2);
    PlaceField(lbProcent, "Процент", Procent, "Procent", 3, 0, true);
    MarkEgn(EGN);
    MarkNumber(Procent);
    List = {"Номер@ЕГН@Име на наследника@Процент", "EGN, Name, Procent"};
}

void TNasledniciFRM::PrintList() {
    PrintCardList(HeirsList());
}

// Keeps the shares of one owner's heirs from adding up to more than 100. With others at 60 and 30,
// a share of 10 passes and 11 is refused. An empty share counts as 0.
bool TNasledniciFRM::CheckBeforePost() {
    const auto share = core::TryStrToFloat(core::Trim(Procent.Text()));
    const double mine = share.value_or(0);
    if (mine > 100) {
        ui::ShowPlainMessage(kLeaseBadNumber);
        return false;
    }
    // The other heirs of the owner shown.
    data::DataSet& ds = Rows();
    // A record being inserted has no stored row yet, so all rows count as others. When an existing
    // one is edited, its row is skipped, because the typed share replaces the old one. RecNo
    // starts at 1 and i at 0.
    const bool inserting = ds.State() == data::DataSetState::Insert;
    const int index = ds.FieldByName("Procent").Index();
    double others = 0;
    for (int i = 0; i < ds.RecordCount(); ++i)
        if (inserting || ds.RecNo() != i + 1) {
            // Reading by row index leaves the cursor on the record being edited; stepping through
            // the rows would move off it.
            const data::Value v = ds.ValueAt(i, index);
            others += v.IsNull() ? 0 : v.AsFloat();
        }
    // The small margin lets shares such as 33.3, 33.3 and 33.4 through even if their binary sum
    // lands a hair above 100.
    if (others + mine > 100 + 1e-9) {
        ui::ShowPlainMessage(kHeirsOver100);
        return false;
    }
    return true;
}

TOb6tiniKart::TOb6tiniKart(ui::Component* owner) : TLandLeaseKart(owner, "Ob6tiniKart", "ob6tini") {
    PlaceField(lbName, "Име ", Name, "name", 0);
    PlaceCheck(Grozde, "Рентата е грозде", "Grozde", 1);
    List = {"Номер@Наименование", "name"};
}

void TOb6tiniKart::FieldsLoaded() {
    if (!Fl)
        Grozde.SetEnabled(Grozde.Checked());
}

// The base method goes first because it may set the enabled state itself; the check box then stays
// enabled only when it is ticked.
void TOb6tiniKart::SetBrowsing() {
    TLandLeaseKart::SetBrowsing();
    Grozde.SetEnabled(Grozde.Checked());
}

TAreaKart::TAreaKart(ui::Component* owner) : TLandLeaseKart(owner, "AreaKart", "Areas") {
    AddLevel(MunicipalityLevel("ObN"));
    Label1.SetCaption("Шифър");
    PlaceField(lbArea, "Име", Area, "Area", 0);
    List = {"Масив №@Наименование", "Area"};
}

void TAreaKart::PrintList() {
    PrintCardList(MassifsList());
}

TAgroMasKart::TAgroMasKart(ui::Component* owner) : TLandLeaseKart(owner, "AgroMasKart", "agromas") {
    SetCaption("565.Картотека - Земеделск масиви");
    // The municipality has to come before the massif, whose key begins with the municipality's
    // number.
    AddLevel(MunicipalityLevel("ObNum"));
    AddLevel(MassifLevel(" Земеделки масив "));
    PlaceField(lbMasName, "Име", MasName, "MasName", 0);
    PlaceField(lbIdent, "Идентификатор", Ident, "Ident", 1, 0, true);
    PlaceField(lbUse, "Предназначение", Use, "Use", 1, 1, true);
    PlaceField(lbPlo6t, "Квадратура", Plo6t, "Plo6t", 2, 0, true);
    PlaceField(lbRenta, "Рента", Renta, "Renta", 2, 1, true);
    MarkNumber(Plo6t);
    MarkNumber(Renta);
    // Three field rows and two levels add up to row 5; adding a field row or a level means moving
    // this label too.
    PlaceEnteredArea(*this, lbPL, PL, 5);
    PendingText = "Запис или отказ!?";
    ExistingText = "Съществуващ код!";
    List = {"Местност №@Наименование@Площ@Рента", "MasName, Plo6t, Renta"};
}

void TAgroMasKart::FieldsLoaded() {
    // The sum belongs to the current record. With no record the label is emptied, so the figure of
    // the last locality does not linger.
    PL.SetCaption(HasRows() && !Rows().IsEmpty()
                      ? EnteredArea(Rows().FieldByName("ObNum").AsValue(),
                                    Rows().FieldByName("Area").AsValue(),
                                    Rows().FieldByName("MasNum").AsValue())
                      : "");
}

void TAgroMasKart::PrintList() {
    PrintCardList(LocalitiesList());
}

TAgroAreasKart::TAgroAreasKart(ui::Component* owner)
    : TLandLeaseKart(owner, "AgroAreasKart", "agroareas") {
    SetCaption("566.Картотека - Земеделск площи");
    AddLevel(MunicipalityLevel("ObNum"));
    AddLevel(MassifLevel(" Земеделски масив "));
    AddLevel(LocalityLevel());
    PlaceField(lbName, "Име", Name, "Name", 0);
    PlaceField(lbPlo6t, "Квадратура", Plo6t, "Plo6t", 1, 0, true);
    MarkNumber(Plo6t);
    // Counts the two field rows plus kMaxLevels, so another field row has to be added to the 2.
    PlaceEnteredArea(*this, lbPL, PL, 2 + static_cast<int>(kMaxLevels));
    List = {"номер №@Наименование@Площ", "Name, Plo6t"};
}

void TAgroAreasKart::PrintList() {
    PrintCardList(PlotsList());
}

// Takes the locality from the chosen levels and not from a record, so the sum also appears, as
// 0.00, where no plot has been entered yet. Without a locality code the label is empty.
void TAgroAreasKart::FieldsLoaded() {
    PL.SetCaption(LevelCode(2).empty()
                      ? ""
                      : EnteredArea(data::Value(LevelCode(0)), data::Value(LevelCode(1)),
                                    data::Value(LevelCode(2))));
}

TARVnoskaFrm::TARVnoskaFrm(ui::Component* owner)
    : TLandLeaseKart(owner, "ARVnoskaFrm", "ARVnoski") {
    Label1.SetCaption("Код");
    PlaceField(lbName, "Име", Name, "Name", 0);
    catalogs::PlaceKartCombo(*this, lbDim, "Мярка", Dim, 1);
    catalogs::FitKartRows(*this, 2);
    List = {"№@Наименование", "Name"};
}

void TARVnoskaFrm::FormShow() {
    // Both lists are emptied because the window can be shown again. Entry i of unitIds_ is the id
    // of combo item i, so they must be filled together.
    unitIds_.clear();
    Dim.Items().Clear();
    std::unique_ptr<data::MemTable> rows;
    if (common::ServerSqlTable("SELECT Id, Text_Text FROM DBKart.Mrka ORDER BY Text_Text, Id", {},
                               1, rows) &&
        rows)
        for (rows->First(); !rows->Eof(); rows->Next()) {
            unitIds_.push_back(core::Trim(rows->Fields(0).AsString()));
            Dim.Items().Add(rows->Fields(1).AsString());
        }
    // Called after the units are in place: if the base loads a record while showing, FieldsLoaded
    // can already find its unit in the list.
    TLandLeaseKart::FormShow();
}

// Turns the stored unit id into its place in the list: with ids 1, 5 and 8, a stored 5 selects
// item 1. No record, no Dim column, an empty id or one not in the list gives -1, no selection.
void TARVnoskaFrm::FieldsLoaded() {
    const std::string id = HasRows() && !Rows().IsEmpty() && Rows().FindField("Dim") != nullptr
                               ? core::Trim(Rows().FieldByName("Dim").AsString())
                               : std::string();
    const auto it = std::find(unitIds_.begin(), unitIds_.end(), id);
    Dim.SetItemIndex(id.empty() || it == unitIds_.end() ? -1
                                                        : static_cast<int>(it - unitIds_.begin()));
}

// Refuses nothing; it is used to copy the combo's choice into Dim before the record is stored. No
// selection clears the field instead of leaving the earlier unit there.
bool TARVnoskaFrm::CheckBeforePost() {
    const int i = Dim.ItemIndex();
    data::Field& dim = Rows().FieldByName("Dim");
    if (i >= 0 && i < static_cast<int>(unitIds_.size()))
        dim.SetAsString(unitIds_[static_cast<std::size_t>(i)]);
    else
        dim.Clear();
    return true;
}

} // namespace contracts
