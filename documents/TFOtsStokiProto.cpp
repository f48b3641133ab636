// The consignment-protocol line dialog.
#include "documents/TFOtsStokiProto.h"

#include <cmath>
#include <exception>
#include <vector>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/WorkSession.h"
#include "documents/GoodsPrices.h"
#include "documents/LineDialog.h"
#include "documents/LineEntry.h"
#include "documents/ProtocolQuantities.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace documents {

namespace {

constexpr const char* kTitle = "По протоколи за консигнация";
constexpr const char* kNoArticle = "Липсва номер материал!";
constexpr const char* kNoQuantity = "Не е въведено количество!";
constexpr const char* kNoExtra = "Не е намерена допълнителната аналитичност!!!";
constexpr const char* kKeyFields = "Cust;NProt;WidVal;Stoka;ValCena;Smetka";
constexpr int kProtocolMaxCodeLength = 30;
constexpr int kProtocolNumberLength = 15;
// More protocol rows than a customer can hold are not shown.
constexpr int kMaxRows = 100000;

using line_entry::AmountMask;
using line_entry::FieldText;
using line_entry::Number;
using line_entry::NumberOr;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::RoundAmount;
using line_entry::TryFocus;
using line_entry::Warn;

double Price(double v) {
    return common::RoundUpByMask(PriceMask(), v);
}

double FieldNumber(data::DataSet& row, const std::string& name) {
    const data::Field* f = row.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

std::string Lookup(const char* table, const char* fields, const std::string& key) {
    std::string res;
    try {
        if (common::KartNoToName("FBDATA", table, fields, key, res, true))
            return res;
    } catch (const std::exception&) {
    }
    return {};
}

std::vector<data::Value> KeyValues(const std::string& cust, const std::string& prot,
                                   const std::string& val, const std::string& mat, double price,
                                   const std::string& acc) {
    return {data::Value(cust), data::Value(prot),  data::Value(val),
            data::Value(mat),  data::Value(price), data::Value(acc)};
}

} // namespace

const char* ConsignmentKindCode(ConsignmentKind kind) {
    switch (kind) {
    case ConsignmentKind::New:
        return "NEW";
    case ConsignmentKind::Old:
        return "OLD";
    case ConsignmentKind::Purchase:
        return "BAY";
    }
    return "OLD";
}

TFOtsStokiProto::TFOtsStokiProto(ui::Component* owner)
    : LineDialog(owner, "FOtsStokiProto", kTitle, 240) {
    ConsiGrp.SetCaption("Вид консигнация");
    ConsiGrp.Items().Assign({"Нова консигнация", "Стара консигнация", "Покупка"});
    ConsiGrp.SetColumns(3);
    ProtGrid.SetReadOnly(true);
    ProtGrid.SetColumns({{"NProt", "Протокол", 90},
                         {"Stoka", "Стока", 120},
                         {"WidVal", "Валута", 60},
                         {"ValCena", "Ед. цена", 100, true, true, {}, false, "#,##0.00##"},
                         {"Kol", "Наличност", 100, true, true, {}, false, "#,##0.000"}});
    mSum.SetReadOnly(true);
    DDS.SetReadOnly(true);
    ObSum.SetReadOnly(true);
    edSklad.SetMaxLength(20);
    edProt.SetMaxLength(20);
    edMat.SetMaxLength(kProtocolMaxCodeLength);
    for (ui::Edit* e : {&mKol, &mKol2, &mPrice, &mSum, &DDSPrc, &DDS, &ObSum})
        e->SetMaxLength(kProtocolNumberLength);
    edMat.SetTag(210);
    mKol.SetTag(220);
    mPrice.SetTag(230);
    PlaceControls();

    ProtGrid.OnClick = [this](ui::Component&) { ProtGridClick(); };
    ConsiGrp.OnClick = [this](ui::Component&) { ConsiGrpClick(); };
    edMat.OnExit = [this](ui::Component&) { edMatExit(); };
    for (ui::Edit* e : {&mKol, &mKol2, &mPrice, &DDSPrc})
        e->OnExit = [this](ui::Component&) { Recalc(); };
}

void TFOtsStokiProto::PlaceControls() {
    NalLb.SetCaption("Наличност");
    Kol2Lb.SetCaption("Количество II ");
    SumLb.SetCaption("Стойност");
    DDSLb.SetCaption("ДДС");
    ui::RowLayout rows(*this);
    rows.Place(SkladLb, "Склад", edSklad, 12, 0);
    rows.PlaceFree({{&ConsiGrp, 80}}, 1, 0, 2);
    rows.PlaceFree({{&ProtGrid, 80}}, 3, 0, 6);
    rows.Place(ProtLb, "Протокол", {{&edProt, 14}, {&NalLb}, {&NalKol, 16}}, 9);
    rows.Place(MatLb, "Стока", {{&edMat, 16}, {&lmat, 48}}, 10);
    rows.Place(KolLb, "Количество",
               {{&mKol, 12}, {&LMrka, 6}, {&Kol2Lb}, {&mKol2, 12}, {&LMrka2, 6}}, 11);
    rows.Place(PriceLb, "Единична цена", {{&mPrice, 12}, {&SumLb}, {&mSum, 12}}, 12);
    rows.Place(DDSPrcLb, "ДДС %", {{&DDSPrc, 6}, {&DDSLb}, {&DDS, 12}}, 13);
    rows.Place(ObSumLb, "Стойност общо", ObSum, 12, 14);
    PlaceButtons(rows, 15);
}

TFOtsStokiProto::~TFOtsStokiProto() {
    ProtGrid.SetDataSet(nullptr);
}

ConsignmentKind TFOtsStokiProto::Kind() const {
    const int i = ConsiGrp.ItemIndex();
    return i == 0 ? ConsignmentKind::New
                  : (i == 2 ? ConsignmentKind::Purchase : ConsignmentKind::Old);
}

void TFOtsStokiProto::Setup(const ConsignmentLineRequest& request) {
    r_ = request;
    // Both kinds hide the warehouse: it is the text the caller gives.
    const bool protocolKind = r_.Kind == 900 || r_.Kind == 9751;
    SkladLb.SetVisible(!protocolKind);
    edSklad.SetVisible(!protocolKind);
    edSklad.SetText(r_.Warehouse);
    ConsiGrp.SetVisible(r_.Kind != 900);
    mKol2.SetVisible(false);
    Kol2Lb.SetVisible(false);
    LMrka2.SetVisible(false);
    LoadRows();
    if (!r_.Append && r_.Lines) {
        data::DataSet& t = *r_.Lines;
        const std::string vid = FieldText(t, "ConsiVid");
        ConsiGrp.SetItemIndex(
            r_.Kind == 900 || vid.empty() || vid == "OLD" ? 1 : (vid == "NEW" ? 0 : 2));
        edProt.SetText(FieldText(t, "An3"));
        edMat.SetText(FieldText(t, "Mat_Usl"));
        mKol.SetText(core::FloatToStr(FieldNumber(t, "Kol1")));
        mPrice.SetText(core::FloatToStr(FieldNumber(t, "EdCena")));
        DDSPrc.SetText(core::FloatToStr(FieldNumber(t, "DDSPrc")));
        if (Kind() == ConsignmentKind::Old) {
            // The corrected line's quantity counts as available again.
            oldKey_[0] = r_.Customer;
            oldKey_[1] = FieldText(t, "An3");
            oldKey_[2] = FieldText(t, "An4");
            oldKey_[3] = FieldText(t, "An2");
            oldKey_[4] = FieldText(t, "An5");
            oldKey_[5] = FieldText(t, "Smetka");
            oldQty_ = FieldNumber(t, "Kol1");
            const auto price = core::TryStrToFloat(oldKey_[4]);
            oldTaken_ = price && std::isfinite(*price);
            if (oldTaken_ && rows_) {
                const auto key =
                    KeyValues(oldKey_[0], oldKey_[1], oldKey_[2], oldKey_[3], *price, oldKey_[5]);
                if (rows_->Locate(kKeyFields, key)) {
                    rows_->Edit();
                    rows_->FieldByName("Kol").SetAsFloat(FieldNumber(*rows_, "Kol") + oldQty_);
                    rows_->Post();
                } else {
                    rows_->Append();
                    for (int i = 0; i < 6; ++i)
                        rows_->Fields(i).SetValue(key[static_cast<std::size_t>(i)]);
                    rows_->FieldByName("Kol").SetAsFloat(oldQty_);
                    rows_->FieldByName("Smetka_pr").SetAsString(FieldText(t, "Smetka_Pr"));
                    for (int i = 1; i <= 5; ++i)
                        rows_->FieldByName("An" + std::to_string(i) + "_pr")
                            .SetAsString(FieldText(t, "An" + std::to_string(i) + "_Pr"));
                    rows_->Post();
                }
                if (rows_->Locate(kKeyFields, key))
                    ProtGridClick();
            }
        } else {
            edMatExit();
        }
        Recalc();
    } else {
        ConsiGrp.SetItemIndex(1);
    }
    ConsiGrpClick();
    // Moving through the grid with the keys chooses the row as a click does.
    rows_->AfterScroll = [this](data::DataSet&) { ProtGridClick(); };
}

// The customer's protocol rows with something still available, from TempProt; none when the
// balances were not built.
void TFOtsStokiProto::LoadRows() {
    rows_ = std::make_unique<data::MemTable>();
    for (const char* f : {"Cust", "NProt", "WidVal", "Stoka"})
        rows_->AddFieldDef(f, data::FieldType::String, 40);
    rows_->AddFieldDef("ValCena", data::FieldType::Float);
    rows_->AddFieldDef("Smetka", data::FieldType::String, 20);
    rows_->AddFieldDef("Kol", data::FieldType::Float);
    rows_->AddFieldDef("VKurs", data::FieldType::Float);
    rows_->AddFieldDef("Smetka_pr", data::FieldType::String, 20);
    for (int i = 1; i <= 5; ++i)
        rows_->AddFieldDef("An" + std::to_string(i) + "_pr", data::FieldType::String, 40);
    rows_->CreateDataSet();
    try {
        data::Table t(common::WorkSession(), "Temp", "TempProt");
        if (t.Exists()) {
            t.Open();
            int n = 0;
            for (t.First(); !t.Eof() && n < kMaxRows; t.Next()) {
                if (FieldText(t, "Cust") != core::Trim(r_.Customer) || FieldNumber(t, "Kol") <= 0)
                    continue;
                rows_->Append();
                for (int i = 0; i < rows_->FieldCount(); ++i)
                    if (const data::Field* f = t.FindField(rows_->Fields(i).FieldName()))
                        rows_->Fields(i).SetValue(f->AsValue());
                rows_->Post();
                ++n;
            }
        }
    } catch (const std::exception& e) {
        Warn(std::string("Наличностите по протоколи не могат да бъдат прочетени: ") + e.what());
    }
    rows_->First();
    ProtGrid.SetDataSet(rows_.get());
}

void TFOtsStokiProto::ConsiGrpClick() {
    const bool old = Kind() == ConsignmentKind::Old;
    ProtGrid.SetVisible(old);
    NalLb.SetVisible(old);
    NalKol.SetVisible(old);
    // An old consignment takes article, protocol and price from the chosen row.
    edProt.SetReadOnly(old);
    edMat.SetReadOnly(old);
    if (!old)
        rowChosen_ = false;
}

void TFOtsStokiProto::ProtGridClick() {
    if (!rows_ || rows_->IsEmpty() || Kind() != ConsignmentKind::Old)
        return;
    data::DataSet& row = *rows_;
    rowProt_ = FieldText(row, "NProt");
    rowVal_ = FieldText(row, "WidVal");
    rowMat_ = FieldText(row, "Stoka");
    rowAcc_ = FieldText(row, "Smetka");
    rowPrice_ = FieldNumber(row, "ValCena");
    rowQty_ = FieldNumber(row, "Kol");
    rowRate_ = FieldNumber(row, "VKurs");
    rowAccPr_ = FieldText(row, "Smetka_pr");
    for (int i = 0; i < 5; ++i)
        rowAnPr_[i] = FieldText(row, "An" + std::to_string(i + 1) + "_pr");
    rowChosen_ = true;
    edProt.SetText(rowProt_);
    edMat.SetText(rowMat_);
    matFound_.clear();
    edMatExit();
    NalKol.SetCaption(core::FormatFloat(QuantityMask(), rowQty_));
    mPrice.SetText(core::FormatFloat(PriceMask(), Price(rowPrice_)));
    Recalc();
}

void TFOtsStokiProto::edMatExit() {
    const std::string code = core::Trim(edMat.Text());
    if (code == matFound_)
        return;
    matFound_.clear();
    lmat.SetCaption("");
    LMrka.SetCaption("");
    LMrka2.SetCaption("");
    if (code.empty() || core::Length(code) > kProtocolMaxCodeLength)
        return;
    const std::string card = Lookup("Mat", "Text_Text,FirstMr,SecondMr,PrDDS", code);
    const auto parts = core::Split(card, '\0');
    if (parts.empty() || card.empty()) {
        // A protocol row keeps its article even when the card is gone.
        if (rowChosen_ && code == rowMat_) {
            matFound_ = code;
            return;
        }
        Warn("Няма такава стока в картотеката!");
        TryFocus(edMat);
        return;
    }
    matFound_ = code;
    lmat.SetCaption(parts[0]);
    unit1_ = parts.size() > 1 ? parts[1] : "";
    unit2_ = parts.size() > 2 ? parts[2] : "";
    LMrka.SetCaption(unit1_);
    LMrka2.SetCaption(unit2_);
    const bool second = !unit2_.empty();
    mKol2.SetVisible(second);
    Kol2Lb.SetVisible(second);
    LMrka2.SetVisible(second);
    if (core::Trim(DDSPrc.Text()).empty() && parts.size() > 3)
        DDSPrc.SetText(core::FloatToStr(core::ParseAmountDef(parts[3], 0)));
    // A new consignment or a purchase proposes the list price.
    if (Kind() != ConsignmentKind::Old && r_.Append && !core::Trim(r_.PriceList).empty() &&
        core::Trim(mPrice.Text()).empty()) {
        try {
            const GoodsPrice p = GetGoodsListPrice(r_.Date, code, r_.PriceList, r_.Currency);
            if (p.Price >= 0)
                mPrice.SetText(core::FormatFloat(PriceMask(), Price(p.Price)));
        } catch (const std::exception& e) {
            Warn(e.what());
        }
    }
}

void TFOtsStokiProto::Recalc() {
    double q = 0, price = 0, vatPrc = 0;
    if (!Number(mKol.Text(), q) || !Number(mPrice.Text(), price) || !Number(DDSPrc.Text(), vatPrc))
        return; // unreadable text stays as typed; OK refuses it
    const double sum = RoundAmount(q * Price(price));
    const double vat = r_.Vat ? RoundAmount(sum * vatPrc / 100) : 0;
    mSum.SetText(core::FormatFloat(AmountMask(), sum));
    DDS.SetText(core::FormatFloat(AmountMask(), vat));
    ObSum.SetText(core::FormatFloat(AmountMask(), sum + vat));
}

bool TFOtsStokiProto::LineReady() {
    auto refuse = [](const char* text, ui::Control& c) {
        Warn(text);
        TryFocus(c);
        return false;
    };
    const bool old = Kind() == ConsignmentKind::Old;
    if (old && !rowChosen_)
        return refuse(kNoArticle, ProtGrid);
    if (core::Trim(edMat.Text()).empty())
        return refuse(kNoArticle, edMat);
    edMatExit();
    if (core::Trim(edMat.Text()) != matFound_)
        return refuse("Няма такава стока в картотеката!", edMat);
    if (!old && core::Trim(edProt.Text()).empty())
        return refuse("Липсва номер на протокол!", edProt);
    double v = 0;
    for (ui::Edit* e : {&mKol, &mKol2, &mPrice, &DDSPrc})
        if (e->Visible() && !Number(e->Text(), v))
            return refuse(line_entry::kBadNumber, *e);
    const double q = NumberOr(mKol, 0);
    if (core::Trim(mKol.Text()).empty() || q <= 0)
        return refuse(kNoQuantity, mKol);
    if (old && q > rowQty_ + 1e-9)
        return refuse(line_entry::kTooMuch, mKol);
    if (NumberOr(mPrice, 0) < 0 || NumberOr(DDSPrc, 0) < 0)
        return refuse(line_entry::kBadNumber, NumberOr(mPrice, 0) < 0 ? mPrice : DDSPrc);
    Recalc();
    return true;
}

bool TFOtsStokiProto::HasExtraAnalytics() const {
    return rowChosen_ && !rowAccPr_.empty();
}

void TFOtsStokiProto::WriteLine() {
    data::DataSet& t = *r_.Lines;
    auto text = [&t](const std::string& name, const std::string& value) {
        SetLineTextIf(t, name, value);
    };
    auto num = [&t](const char* name, double value) { SetLineNumberIf(t, name, value); };
    const bool old = Kind() == ConsignmentKind::Old;
    const double q = NumberOr(mKol, 0);
    const double q2 = mKol2.Visible() ? NumberOr(mKol2, 0) : 0;
    const double price = Price(NumberOr(mPrice, 0));
    const double sum = RoundAmount(q * price);
    const double vat = r_.Vat ? RoundAmount(sum * NumberOr(DDSPrc, 0) / 100) : 0;
    const std::string prot = old ? rowProt_ : core::Trim(edProt.Text());
    const std::string currency = old ? rowVal_ : core::Trim(r_.Currency);
    std::string acc = rowAcc_;
    if (!old) {
        std::string res;
        const std::string alias = common::CurrentSession().SysAliasName;
        acc = common::KartNoToName(alias.empty() ? "DBSys" : alias, "ConsiNastr", "Smetka", "3",
                                   res, false)
                  ? core::Trim(res)
                  : "";
    }
    const double pathPrice = old ? rowPrice_ : price;
    const std::string warehouse = core::Trim(edSklad.Text());
    const std::string an[5] = {warehouse, matFound_, prot, currency, core::FloatToStr(pathPrice)};
    const bool extra = old && HasExtraAnalytics();

    line_entry::WriteRow(t, [&] {
        if (r_.Append) {
            t.Last();
            t.Append();
        } else {
            t.Edit();
        }
        text("Skld", warehouse);
        text("Mat_Usl", matFound_);
        text("Text", lmat.Caption());
        text("mrka1", unit1_);
        text("mrka2", unit2_);
        text("mrka1T", unit1_.empty() ? "" : Lookup("Mrka", "Text_Text", unit1_));
        text("mrka2T", unit2_.empty() ? "" : Lookup("Mrka", "Text_Text", unit2_));
        num("Kol1", q);
        num("Kol2", q2);
        num("Koef", q2 != 0 && q != 0 ? q2 / q : 0);
        num("EdCena", price);
        num("Suma", sum);
        num("DDS", vat);
        num("SumaDDS", sum + vat);
        text("OtsGrp", "0");
        text("OtsSumPrc", "0");
        num("OtsStoinost", 0);
        text("Smetka", acc);
        for (int i = 0; i < 5; ++i)
            text("An" + std::to_string(i + 1), an[i]);
        text("MSmetka", "");
        num("CenaSch", RoundAmount(q * pathPrice));
        text("Smetka_Pr", old ? rowAccPr_ : "");
        for (int i = 0; i < 5; ++i)
            text("An" + std::to_string(i + 1) + "_Pr", old ? rowAnPr_[i] : "");
        text("MSmetka_Pr", "");
        t.FieldByName("Sign").SetAsInteger(r_.Sign);
        t.FieldByName("Wath").SetAsInteger(r_.Kind);
        text("ConsiFL", common::CurrentSession().ConsiEntryFL ? "True" : "False");
        text("RazlSM", "");
        text("MSI", "");
        text("NProt", prot);
        num("NovVKurs", old ? rowRate_ : 0);
        text("VidCena", r_.PriceList);
        num("DanOsnova", sum);
        num("DDSPrc", NumberOr(DDSPrc, 0));
        text("DDSOsnovanie", "");
        text("ConsiVid", ConsignmentKindCode(Kind()));
        text("OtDost", r_.Customer);
        text("Protocol", prot);
        for (int i = 0; i < 5; ++i)
            text("D" + std::to_string(i + 1), extra ? rowAnPr_[i] : "");
        text("NZ", currency.empty() ? "" : Lookup("Wid_Valuta", "SText", currency));
        t.Post();
    });
    if (old)
        TakeRow();
}

// The quantity of the line leaves TempProt (its row goes when nothing is left) and is added to
// TempProt_Del; a corrected line's old quantity went back first.
void TFOtsStokiProto::TakeRow() {
    auto& session = common::WorkSession();
    if (oldTaken_) {
        ReturnProtocolQuantity(
            ProtocolKey{oldKey_[0], oldKey_[1], oldKey_[2], oldKey_[3], oldKey_[4], oldKey_[5]},
            oldQty_);
        oldTaken_ = false;
    }
    data::Table available(session, "Temp", "TempProt");
    if (!available.Exists())
        return;
    std::unique_ptr<data::Table> taken;
    if (data::Table probe(session, "Temp", "TempProt_Del"); probe.Exists()) {
        taken = std::make_unique<data::Table>(session, "Temp", "TempProt_Del");
        taken->Open();
    } else {
        common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
    }
    available.Open();
    const double q = NumberOr(mKol, 0);
    const auto key =
        KeyValues(core::Trim(r_.Customer), rowProt_, rowVal_, rowMat_, rowPrice_, rowAcc_);
    if (!available.Locate(kKeyFields, key))
        return;
    std::vector<data::Value> row;
    for (int i = 0; i < available.FieldCount(); ++i)
        row.push_back(available.Fields(i).AsValue());
    const double left = FieldNumber(available, "Kol") - q;
    if (common::FloatEquals(left, 0) || left < 0) {
        available.Delete();
    } else {
        available.Edit();
        available.FieldByName("Kol").SetAsFloat(left);
        available.Post();
    }
    if (taken->Locate(kKeyFields, key)) {
        taken->Edit();
        taken->FieldByName("Kol").SetAsFloat(FieldNumber(*taken, "Kol") + q);
        taken->Post();
    } else {
        taken->Append();
        for (int i = 0; i < taken->FieldCount() && i < static_cast<int>(row.size()); ++i)
            taken->Fields(i).SetValue(row[static_cast<std::size_t>(i)]);
        taken->FieldByName("Kol").SetAsFloat(q);
        taken->Post();
    }
}

bool EditConsignmentProtocolLine(const ConsignmentLineRequest& request) {
    if (!request.Lines)
        return false;
    if (!request.Append && request.Lines->IsEmpty())
        return false;
    ui::Owned<TFOtsStokiProto> dialog = ui::MakeForm<TFOtsStokiProto>();
    TFOtsStokiProto& d = *dialog;
    d.Setup(request);
    if (d.ShowModal() != ui::mrOk)
        return false;
    // While consignment lines are entered, a purchase document needs the protocol's
    // correspondent path for an old consignment.
    if (common::CurrentSession().ConsiEntryFL &&
        (request.DocType == 725 || request.DocType == 9719) && d.Kind() == ConsignmentKind::Old &&
        !d.HasExtraAnalytics()) {
        Warn(kNoExtra);
        return false;
    }
    return WriteLineOrSay([&] { d.WriteLine(); });
}

bool EditFAFaktConsignmentLine(ConsignmentLineRequest request) {
    request.Kind = 900;
    return EditConsignmentProtocolLine(request);
}

} // namespace documents
