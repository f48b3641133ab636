// The extended user data card.
#include "admin/users/TExtendPotr_frm.h"

#include <memory>

#include "admin/UserAccess.h"
#include "catalogs/KartFieldLayout.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace admin {

namespace {

// First line of the refusal message; the server's reason follows on a second line when there is
// one. The test compares the start of the message with this text.
constexpr const char* kNotSaved = "Данните на потребителя не са записани!";

} // namespace

TExtendPotr_frm::TExtendPotr_frm(ui::Component* owner)
    : catalogs::TFmKart(owner, "ExtendPotr_frm") {
    SetCaption("Допълнителни данни за потребителите");
    tbKart.DatabaseName = "DBPelva";
    tbKart.TableName = "SPOTR";
    catalogs::PlaceKartField(Label2, "Име", DBEdit1, 0, 360);
    catalogs::PlaceKartField(Label3, "EMAIL", DBEdit2, 1, 360);
    catalogs::PlaceKartField(Label4, "GSM", DBEdit3, 2, 200);
    catalogs::PlaceKartField(Label5, "Име анг.", DBEdit4, 3, 360);
    catalogs::PlaceKartField(Label6, "", DBCheckBox1, 4, 360);
    DBCheckBox1.SetCaption("Потребителят е Дилър (Дистрибутор)");
    // The bound names have to be among the columns that FormCreate selects, because these rows are
    // all the card has to show and edit.
    BindField(Num, "SPOTR_ID");
    BindField(DBEdit1, "SPOTRNm_text");
    BindField(DBEdit2, "Email");
    BindField(DBEdit3, "GSM");
    BindField(DBEdit4, "SPOTRNm_textGb");
    BindField(DBCheckBox1, "Diler");
}

// Reads the users once through the server into the local table MemKart, on which the card then
// works. If the read fails or brings no table, a message is shown and dsKart is left without these
// rows.
void TExtendPotr_frm::FormCreate() {
    KartAlias = "DBPelva";
    KartTableName = "SPOTR";
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT SPOTR_ID, SPOTRNm_text, Email, GSM, SPOTRNm_textGb, Diler "
                                "FROM DBPelva.SPOTR ORDER BY SPOTR_ID",
                                {}, 1, rows) ||
        !rows) {
        ui::ShowPlainMessage("Потребителите не могат да бъдат прочетени!");
        return;
    }
    MemKart.CopyDataSet(*rows, true);
    MemKart.SetIndexFieldNames("SPOTR_ID");
    MemKart.First();
    // Attached last, when the copy is filled, ordered by SPOTR_ID and standing on its first row.
    dsKart.DataSet = &MemKart;
}

// Works only while the card is being edited (Fl). StoreFields moves the controls into the open
// record first; if it fails, editing goes on and nothing is sent.
void TExtendPotr_frm::btnOKClick() {
    if (!Fl || !HasRows())
        return;
    data::DataSet& ds = Rows();
    if (!StoreFields())
        return;
    UserCard card;
    card.Id = static_cast<int>(ds.FieldByName("SPOTR_ID").AsInteger());
    card.Name = ds.FieldByName("SPOTRNm_text").AsString();
    card.Email = ds.FieldByName("Email").AsString();
    card.Gsm = ds.FieldByName("GSM").AsString();
    card.NameEn = ds.FieldByName("SPOTRNm_textGb").AsString();
    card.Dealer = ds.FieldByName("Diler").AsBoolean();
    std::string msg;
    if (!SaveCardOf(card, msg)) {
        ds.Cancel();
        PostResult = 1;
        ui::ShowPlainMessage(kNotSaved + (msg.empty() ? std::string() : "\n" + msg));
    } else {
        ds.Post();
        PostResult = 0;
    }
    SetBrowsing();
    LoadFields();
}

void TExtendPotr_frm::btnDelClick() {
    if (Fl || !HasRows() || Rows().IsEmpty())
        return;
    const int user = static_cast<int>(Rows().FieldByName("SPOTR_ID").AsInteger());
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation, "",
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::string msg;
    // The local row goes only after the server has deleted the user; on a refusal the list still
    // shows him.
    if (!DeleteUserById(user, msg)) {
        ui::ShowPlainMessage(msg);
        return;
    }
    Rows().Delete();
    LoadFields();
}

void TExtendPotr_frm::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    std::string extra, result;
    // CurrentKey is asked only when there is a row to take it from. An empty result means nothing
    // was chosen, and the card stays where it is.
    common::ShowHelpListEx(Rows().IsEmpty() ? std::string() : CurrentKey(), "DBPelva", "SPOTR",
                           "Spotr_Id", "SpotrNM_text", "", "", extra, 999, 999, 999, Caption(), 0,
                           350, -1, -1, true, "№@Наименование", "", "", "", false, "", "", nullptr,
                           result);
    if (result.empty())
        return;
    LocateNearest(result);
    LoadFields();
}

} // namespace admin
