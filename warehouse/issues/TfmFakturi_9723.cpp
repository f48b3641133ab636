// The issue against an invoice: the warehouse, client and invoice fields, the invoice pick list,
// the goods still to issue and the protocol lines added for the marked ones.
#include "warehouse/issues/TfmFakturi_9723.h"

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerTableSource.h"
#include "documents/LineEntry.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;

constexpr const char* kFakturiCaption = "PELVA '98";
// Stored in the Sign field of the lines added by BitBtn1Click. The single line dialog gets its
// sign from the caller instead.
constexpr int kFakturiLineSign = 97231;
// Stored in the Wath field, where the single line dialog writes its kind. It differs from the
// kinds 200, 205 and 210.
constexpr int kFakturiWath = 220;

// Skips a column the table lacks. Amounts are mostly written through FieldByName instead, which
// relies on the column being there.
void SetFakturiField(data::DataSet& ds, const char* name, const std::string& v) {
    if (data::Field* f = ds.FindField(name))
        f->SetAsString(v);
}

} // namespace

TfmFakturi_9723::TfmFakturi_9723(ui::Component* owner) : ui::Form(owner, "TfmFakturi_9723") {
    SetCaption("Изписване по фактура");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    // The tag is the catalogue kind given to ShowHelpByKind, which lets edSkladDblClick serve both
    // fields. The calls to CheckCatalogueCode use the same 1000 and 4000, so change them together.
    edSklad.SetTag(1000);
    edKlient.SetTag(4000);
    // The grid stays hidden until BuildGoodsList finds goods. Its rows are reserved in the layout
    // all the same, so the buttons do not move when it appears.
    ExDBGrid1.Hide();
    BitBtn1.SetCaption("OK");
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Изписване от склад", {{&edSklad, 11}, {&SklL, 56}}, 0);
    rows.Place(Label2, "Клиент", {{&edKlient, 11}, {&KlL, 56}}, 1);
    rows.Place(Label3, "№ фактура", edFakt, 16, 2);
    const int gridRows = rows.RowsFor(276);
    rows.PlaceFree({{&ExDBGrid1, 88}}, 3, 0, gridRows);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 3 + gridRows);
    rows.SizeToFit(*this);

    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    edSklad.OnExit = [this](ui::Component&) { edSkladExit(); };
    edSklad.OnDblClick = [this](ui::Component&) { edSkladDblClick(edSklad); };
    edSklad.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            edSkladDblClick(edSklad);
        }
    };
    edKlient.OnEnter = [this](ui::Component&) { edKlientEnter(); };
    edKlient.OnChange = [this](ui::Component&) { edKlientChange(); };
    edKlient.OnExit = [this](ui::Component&) { edKlientExit(); };
    edKlient.OnDblClick = [this](ui::Component&) { edSkladDblClick(edKlient); };
    edKlient.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edKlientKeyUp(key); };
    edFakt.OnEnter = [this](ui::Component&) { edFaktEnter(); };
    edFakt.OnChange = [this](ui::Component&) { edFaktChange(); };
    edFakt.OnExit = [this](ui::Component&) { edFaktExit(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };

    // Read once here and used by each BuildGoodsList of this form.
    accounts_ = ReadIssueAccounts();
    // Without the table the constructor ends before the grid gets its columns and data.
    // BuildGoodsList and BitBtn1Click therefore test TB before they use it.
    if (!common::BorrowServerTable(TB, "sStoka", true, 0) || !TB) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    TB->Name = "fakt9723";
    // Fakt is the mark and ProdKol the quantity that BitBtn1Click acts on. The accounts and prices
    // are in the table too but have no column here.
    ExDBGrid1.SetColumns({{"Stoka", "№", 80, true, true},
                          {"StokaIme", "Наименование", 220, true, true},
                          {"ProdKol", "Оства. кол.", 80},
                          {"NalKol", "Нал. кол.", 80, true, true},
                          {"Sklad", "Склад №", 60, true, true},
                          {"Fakt", "Изписване", 70}});
    ExDBGrid1.SetDataSet(TB.get());
}

TfmFakturi_9723::~TfmFakturi_9723() {
    // The grid lets go of the table before the members are destroyed, so it cannot refer to a
    // freed TB, whatever order they are destroyed in.
    ExDBGrid1.SetDataSet(nullptr);
}

void TfmFakturi_9723::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TfmFakturi_9723::edSkladExit() {
    // Leaving this field does not rebuild the goods list. The rows keep the warehouse they were
    // built for in Sklad, and BitBtn1Click uses that one.
    common::CheckCatalogueCode(1000, &edSklad, &SklL, nullptr, true, false);
}

void TfmFakturi_9723::edSkladDblClick(ui::Edit& field) {
    std::string res;
    common::ShowHelpByKind(field.Tag(), field, "", res);
    if (res.empty())
        return;
    field.SetText(res);
    // The focus is put into the field and then moved on, so that leaving it runs the exit handler
    // and a picked code is checked like a typed one.
    SetActiveControl(&field);
    SelectNext(true);
}

// Remembers the text on entry as the reference for KlChanged. Typing 12 over 15 sets the flag and
// going back to 15 clears it, so passing through the field does not rebuild the list and lose the
// marks made in the grid.
void TfmFakturi_9723::edKlientEnter() {
    kl = edKlient.Text();
    KlChanged = false;
}

void TfmFakturi_9723::edKlientChange() {
    KlChanged = edKlient.Text() != kl;
}

void TfmFakturi_9723::edKlientExit() {
    // An unchanged client is not looked up again, and the goods are rebuilt only when the
    // catalogue check accepts the new code.
    if (KlChanged && common::CheckCatalogueCode(4000, &edKlient, &KlL, nullptr, false, false))
        BuildGoodsList();
}

// F9 picks an invoice together with its client, F10 picks only the client.
void TfmFakturi_9723::edKlientKeyUp(int& key) {
    if (key == ui::VK_F9) {
        key = 0;
        PickInvoice();
    } else if (key == ui::VK_F10) {
        key = 0;
        edSkladDblClick(edKlient);
    }
}

// The invoice field keeps the same kind of reference as the client field, in fa and FaktChanged.
void TfmFakturi_9723::edFaktEnter() {
    fa = edFakt.Text();
    FaktChanged = false;
}

void TfmFakturi_9723::edFaktChange() {
    FaktChanged = edFakt.Text() != fa;
}

void TfmFakturi_9723::edFaktExit() {
    // The number itself is not checked here. One without goods to issue shows up as the "no data"
    // message of BuildGoodsList.
    if (FaktChanged)
        BuildGoodsList();
}

// Fills client, invoice and AvFl from one picked row and then builds the goods list. If the
// invoices cannot be read or nothing is picked, the fields stay as they were.
void TfmFakturi_9723::PickInvoice() {
    std::unique_ptr<data::MemTable> list;
    try {
        list = PostedInvoices9721();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kFakturiCaption, {ui::mbOK});
        return;
    }
    std::string extra, res;
    // The extra columns of the picked row come back in extra, separated by commas in the order
    // requested: NCust, NDoc, AvansFL and so on. A row starting "15,1001,1" gives client 15,
    // invoice 1001 and AvFl 1, so the first three names must keep their places.
    common::ShowHelpListEx("", "LocalCDS", "Hlp9721", "NDoc", "CustName,OtData,Osn,DDS,ObSum", "",
                           "NCust,NDoc,AvansFL,Godina,Mesec,Sar1,Sar2,Mas", extra, 0, 0, 0,
                           "Търсене във въведените данни", 720, 350, -1, -1, true,
                           "Документ №@Клиент - наименвание@Дата@Дан. основа@ДДС@Об. Сума@", "", "",
                           "", false, "", "", list.get(), res);
    if (res.empty())
        return;
    const auto parts = core::Split(extra, ',');
    // Emptied before the length test, so that a row with too few parts does not leave the value of
    // an earlier pick.
    AvFl.clear();
    if (parts.size() < 3)
        return;
    edKlient.SetText(parts[0]);
    common::CheckCatalogueCode(4000, &edKlient, &KlL, nullptr, false, false);
    // The picked text becomes the reference, so that later typing is compared with it and not with
    // the client from before the pick.
    kl = edKlient.Text();
    edFakt.SetText(parts[1]);
    fa = edFakt.Text();
    AvFl = parts[2];
    // Filling the fields from code does not leave them, so the list is built by a direct call.
    BuildGoodsList();
}

// Refills the grid's table for the current warehouse, client and invoice. It returns quietly while
// one of them is empty, so the exit handlers may call it before the form is complete.
void TfmFakturi_9723::BuildGoodsList() {
    const std::string warehouse = core::Trim(edSklad.Text());
    const std::string client = core::Trim(edKlient.Text());
    const std::string invoice = core::Trim(edFakt.Text());
    if (!TB || warehouse.empty() || client.empty() || invoice.empty())
        return;
    // The old rows go before the new ones are read, so goods of the previous invoice cannot remain
    // under the new number.
    TB->EmptyDataSet();
    std::vector<IssuableGoods> goods;
    std::vector<std::string> missing;
    std::map<std::string, double> prices;
    try {
        // Codes without a card come back in missing and are reported one by one below, while the
        // goods that were found are still listed.
        goods = GoodsLeftToIssue(accounts_, SData, warehouse, client, invoice, missing);
        // The sale prices of this invoice only, picked or typed.
        prices = InvoiceSalePrices(client, invoice);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kFakturiCaption, {ui::mbOK});
    }
    for (const auto& code : missing)
        ui::ShowMessageDialog("№" + code + " липсва в картотеката!", ui::mtError, kFakturiCaption,
                              {ui::mbOK});
    const auto& s = common::CurrentSession();
    for (const auto& g : goods) {
        TB->Append();
        SetFakturiField(*TB, "Stoka", g.Article);
        SetFakturiField(*TB, "StokaIme", g.Name);
        TB->FieldByName("ProdKol").SetAsFloat(g.ToIssue);
        TB->FieldByName("NalKol").SetAsFloat(common::RoundUpByMask(s.QuantityMask, g.Stock));
        SetFakturiField(*TB, "Sklad", warehouse);
        // Each row starts marked, so the user takes the mark off what is not to be issued.
        TB->FieldByName("Fakt").SetAsBoolean(true);
        TB->FieldByName("Cena").SetAsFloat(common::RoundUpByMask(s.PriceMask, g.AvgPrice));
        // These accounts have no grid column. They travel with the row so that BitBtn1Click can
        // write the line's postings from it.
        SetFakturiField(*TB, "Smetka30", g.StockAccount);
        SetFakturiField(*TB, "Smetka70", g.SaleAccount);
        SetFakturiField(*TB, "SmetkaRaz", g.SettlementAccount);
        SetFakturiField(*TB, "SmetkaKor", accounts_.Correction);
        SetFakturiField(*TB, "AvansFL", AvFl);
        // An article without a known price leaves Prodcen null, which BitBtn1Click can tell from a
        // price of 0.
        if (const auto p = prices.find(g.Article); p != prices.end())
            TB->FieldByName("Prodcen").SetAsFloat(p->second);
        TB->Post();
    }
    TB->First();
    if (TB->RecordCount() > 0) {
        ExDBGrid1.Show();
        return;
    }
    ExDBGrid1.Hide();
    ui::ShowMessageDialog("За Клиент:" + client + ", Фактура №" + invoice + "\r\nНяма  данни",
                          ui::mtInformation, kFakturiCaption, {ui::mbOK});
}

// Turns each marked row into a posted line of TempTB. A row that fails the stock check is reported
// and skipped while the others are still added, and the form then closes with OK, so the result
// alone does not tell how many lines were added.
void TfmFakturi_9723::BitBtn1Click() {
    if (TB && TempTB) {
        // A row still being edited in the grid is stored first, so that the last mark or quantity
        // entered counts.
        if (TB->State() != data::DataSetState::Browse)
            TB->Post();
        const auto& s = common::CurrentSession();
        const std::string client = core::Trim(edKlient.Text());
        const std::string invoice = core::Trim(edFakt.Text());
        for (TB->First(); !TB->Eof(); TB->Next()) {
            if (!le::FieldBool(*TB, "Fakt"))
                continue;
            const std::string article = le::FieldText(*TB, "Stoka");
            const std::string warehouse = le::FieldText(*TB, "Sklad");
            const std::string stockAccount = le::FieldText(*TB, "Smetka30");
            const double toIssue = le::FieldNumber(*TB, "ProdKol");
            // The stock as it stands now, not as the grid shows it.
            double stock = 0, value = 0, price = 0;
            // The path is account, warehouse, article. The price is read again along with the
            // stock, so the line takes this one and not the Cena stored when the list was built.
            ledger::GetAccountQtyValuePrice(stockAccount + "/" + warehouse + "/" + article, stock,
                                            value, SData, price, false, false);
            // 5 to issue against 4 in stock is refused and 5 against 5 passes. Zero or a negative
            // quantity is refused with the same message.
            if (toIssue <= 0 || stock < toIssue) {
                ui::ShowMessageDialog("№" + article +
                                          "\r\nВъведеното количество е по-голямо от наличното!",
                                      ui::mtError, kFakturiCaption, {ui::mbOK});
                continue;
            }
            // Rounded before it is multiplied, so that Suma agrees with the stored Cena. With two
            // decimals 2.346 becomes 2.35, and 3 units make 7.05 where the unrounded price would
            // give 7.04.
            price = common::RoundUpByMask(s.PriceMask, price);
            std::unique_ptr<data::MemTable> card;
            // The card is needed only for the unit. An article without one still gets its line,
            // with the unit fields left unset.
            const bool inCard = le::FindCardRow("Mat", article, 40, card) && card;
            auto& l = *TempTB;
            l.Append();
            SetFakturiField(l, "Skld", warehouse);
            SetFakturiField(l, "Mat_Usl", article);
            SetFakturiField(l, "Text", le::FieldText(*TB, "StokaIme"));
            if (inCard) {
                const std::string unit = le::FieldText(*card, "FirstMr");
                SetFakturiField(l, "mrka1", unit);
                SetFakturiField(l, "Mrka1T", le::UnitName(unit));
            }
            l.FieldByName("Kol1").SetAsFloat(toIssue);
            l.FieldByName("Cena").SetAsFloat(price);
            l.FieldByName("Suma").SetAsFloat(common::RoundUpByMask(s.AmountMask, price * toIssue));
            // The stock and sale paths stop at the article, where the stock stands.
            SetFakturiField(l, "Smetka", stockAccount);
            SetFakturiField(l, "An1", warehouse);
            SetFakturiField(l, "An2", article);
            SetFakturiField(l, "MSmetka", le::FieldText(*TB, "MSmetka"));
            SetFakturiField(l, "Smetka_Pr", le::FieldText(*TB, "Smetka70"));
            SetFakturiField(l, "An1_Pr", warehouse);
            SetFakturiField(l, "An2_Pr", article);
            // The same level order as in the single line dialog: client, invoice, article, then
            // "0" for the unused levels.
            SetFakturiField(l, "Smetka_X", le::FieldText(*TB, "SmetkaRaz"));
            SetFakturiField(l, "An1_X", client);
            SetFakturiField(l, "An2_X", invoice);
            SetFakturiField(l, "An3_X", article);
            SetFakturiField(l, "An4_X", "0");
            SetFakturiField(l, "An5_X", "0");
            SetFakturiField(l, "Smetka_Y", le::FieldText(*TB, "SmetkaKor"));
            for (const char* level : {"An1_Y", "An2_Y", "An3_Y", "An4_Y", "An5_Y"})
                SetFakturiField(l, level, "0");
            SetFakturiField(l, "Sign", std::to_string(kFakturiLineSign));
            SetFakturiField(l, "Wath", std::to_string(kFakturiWath));
            SetFakturiField(l, "AvFl", AvFl);
            // Copied only when there is a price; a null or a missing column leaves the line's
            // ProdCen as Append set it.
            if (const data::Field* p = TB->FindField("Prodcen"); p && !p->IsNull())
                l.FieldByName("ProdCen").SetAsFloat(p->AsFloat());
            l.Post();
        }
    }
    SetModalResult(ui::mrOk);
}

void TfmFakturi_9723::BitBtn2Click() {
    // Lines are added only by BitBtn1Click, so leaving this way adds nothing to TempTB.
    SetModalResult(ui::mrCancel);
}

} // namespace warehouse
