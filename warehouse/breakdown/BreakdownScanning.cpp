// The breakdown's production scanning mode: the order card, the roll and splice scans, the set
// definition and unit weight, the sets of pieces with their batch codes and spools, the real
// length and the label prints after the save.
#include <cmath>
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/breakdown/BreakdownScanCodes.h"
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// The order, product, stage and slitting refusals are shared by the roll scan and the splice scan,
// so a changed text changes in both.
constexpr const char* kRefusedOrder = "Не съответстващ номер на заповед!";
constexpr const char* kRefusedProduct =
    "Има разминаване м/у сканирания продуктов код и посоченият по заповед!";
constexpr const char* kRefusedStage =
    "Открито е несъответствие м/у продукта и операцията по заповед!";
constexpr const char* kNotSlittable =
    "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ!\r\nИзбраният атрикул вече е преминал или "
    "не подлежи на Slitting!";
constexpr const char* kInvalidValue = "Невалидна стойност!";
// A set's pieces are numbered 1-9, then "A" to "Z".
constexpr int kMostReelsInSet = 35;

// A missing field reads as empty, so a short label fails the comparison with the order card
// instead of reading past the end.
std::string ScanField(const std::vector<std::string>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

std::string Typed(const ui::Edit& e) {
    return core::Trim(e.Text());
}

// Text that is no number comes back as core::kNotANumber, so callers compare with that before they
// calculate with the result.
double Number(const std::string& text) {
    return core::ParseAmount(core::Trim(text));
}

// One row of a production order, or null when there is none.
std::unique_ptr<data::MemTable> ProductionOrder(const std::string& order,
                                                const std::string& fields) {
    // The column list is joined into the statement as it stands, so callers pass fixed lists; the
    // order number is bound as a parameter. A failed query also gives null, so a caller can't tell
    // it from an order that doesn't exist.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT " + fields + " FROM DBProd.Prod_Plan WHERE NDoc = :ndoc",
                                {{"ndoc", order}}, 1, rows) ||
        !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

// Trimmed, so that padding in a column doesn't break the comparisons with scanned codes.
std::string OrderText(data::DataSet& row, const char* field) {
    return core::Trim(row.FieldByName(field).AsString());
}

// Works together with the ESCAPE clause of the query in MakeSets. A code with "_" or "%" would
// otherwise act as a pattern and bring in the numbers of other codes: "A_1" becomes "A\_1".
std::string LikeEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '%' || c == '_' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

// The letter of the roll decides three things here: whether the real length is asked for, whether
// the label carries it as its size, and how many label prints are allowed.
bool TfmRazpad::LongProduct() const {
    const std::string code = core::UpperCase(core::Trim(FromMat.Text()));
    return !code.empty() && (code[0] == 'T' || code[0] == 'V');
}

// ScanningShow calls this for slitting, and the pointer is tested before use elsewhere because the
// other operations may have no table. The order of the fields matters: SPLKolExit appends its
// record by position.
void TfmRazpad::MakeSplices() {
    SplicesCDS = std::make_unique<data::MemTable>();
    SplicesCDS->Name = "SplicesCDS";
    SplicesCDS->AddFieldDef("Smetka", data::FieldType::String, 10);
    SplicesCDS->AddFieldDef("Sklad", data::FieldType::String, 20);
    SplicesCDS->AddFieldDef("MatID", data::FieldType::String, 20);
    SplicesCDS->AddFieldDef("Kol", data::FieldType::Float);
    SplicesCDS->AddFieldDef("Suma", data::FieldType::Float);
    SplicesCDS->AddFieldDef("MrName", data::FieldType::String, 20);
    SplicesCDS->AddFieldDef("MatName", data::FieldType::String, 100);
    SplicesCDS->AddFieldDef("EdCena", data::FieldType::Float);
    SplicesCDS->CreateDataSet();
    DBGrid2.SetColumns({{"MatID", "Означение/Код", 120},
                        {"MatName", "Наименование", 250},
                        {"Kol", "Кол-во", 80},
                        {"MrName", "Мярка", 60}});
    DBGrid2.SetDataSet(SplicesCDS.get());
}

// ---- Show ----

void TfmRazpad::ScanningShow() {
    const TDataSnapClient_Frm* module = DataModule();
    // Without the data module the operation is 0, which matches neither slitting nor laser: no
    // caption is set, and OrderCardExit reports the operation as unknown.
    ProdOperation = module ? module->ProdOperation : 0;
    if (ProdOperation == kSlittingOperation) {
        SetCaption("Слитер / Slitting");
        SplicesPanel.Show();
        MakeSplices();
    } else if (ProdOperation == kLaserOperation) {
        SetCaption("Лазер / Laser");
    }
    PrnBCBtn.Show();
    PrnBCBtn.SetEnabled(false);
    SchData.SetText(TodayDateText());
    DocData.SetText(TodayDateText());
    // The workstation's own warehouse wins; a blank one falls back to the stored setting, 102 for
    // the giving side and 103 for the receiving side.
    const auto warehouse = [](const std::string& ini, int setting) {
        return core::Trim(ini).empty() ? core::Trim(common::GetNastr(1, 705, 314, setting))
                                       : core::Trim(ini);
    };
    FromSkl.SetText(warehouse(module ? module->WareHouseFrom : "", 102));
    // The exit handlers are called directly because the text is set from code and not typed. They
    // have to run before settled() looks at the names and the MOL fields.
    FromSklExit();
    ToSklEd.SetText(warehouse(module ? module->WareHouseTo : "", 103));
    ToSklEdExit();
    // The panels go only when both warehouses and their MOLs checked out: a field left to fix
    // stays where the user can reach it.
    const auto settled = [](const ui::Edit& code, const ui::Label& name, const ui::Edit& mol) {
        return !Typed(code).empty() && !core::Trim(name.Caption()).empty() && !Typed(mol).empty();
    };
    if (settled(FromSkl, Label17, FromMOL) && settled(ToSklEd, Label5, ToMol)) {
        GroupBox1.Hide();
        GroupBox2.Hide();
    }
    NZP.SetChecked(true);
    FromSMPan.Hide();
    NZPEL.SetChecked(true);
    ELTp.Hide();
    // In this mode EDost takes the scanned order card, so it gets a new caption and the width of
    // NalPan, which is hidden just below.
    DostCap.SetCaption("Заповед №:");
    EDost.SetBounds(EDost.Left(), EDost.Top(), NalPan.Width(), EDost.Height());
    EDost.SetTag(99);
    NalPan.Hide();
    RSumSt.Hide();
    StEd.Hide();
    // The value's caption comes back for the real length or the laser order's perforation.
    Label22.Hide();
    StEd.SetTabStop(false);
    WeightPan.Show();
    Label20.SetCaption("Разролено");
    btnnew.Hide();
    DelBtn.SetVisible(common::UserHasRight(4, 802, 881));
    Label24.Hide();
    RecKolCap.Hide();
    // The columns are changed in a copy and handed back to the grid. Only the display changes:
    // MakeSets goes on filling the value field of the rows.
    auto columns = DBGrid1.Columns();
    for (auto& c : columns)
        if (c.Title == "Стойност")
            c.Visible = false;
    DBGrid1.SetColumns(std::move(columns));
    PrnSingleBCL.Show();
    // Brings back the unit weight this user last confirmed; TegloBrExit stores it under the same
    // key.
    TegloBr.SetText(common::GetNastr(1, 99, common::CurrentSession().CurrentUserNo, 2));
    if (ProdOperation == kSlittingOperation || ProdOperation == kLaserOperation)
        SetActiveControl(&EDost);
}

// ---- The order card ----

void TfmRazpad::OrderCardExit() {
    // An accepted card makes the field read-only at the end of this method, so later exits from it
    // do nothing. A reopened document needs no card.
    if (IzvlFl || EDost.ReadOnly())
        return;
    // With empty set the field is cleared for a new scan; otherwise the text stays so that the
    // user can see which card was refused. Either way the focus goes back to the field.
    const auto refuse = [this](const std::string& text, bool empty) {
        ui::ShowPlainMessage(text);
        if (empty)
            EDost.SetText("");
        SetActiveControl(&EDost);
    };
    // Passing over the empty field says nothing: the roll is checked against the card anyway.
    if (Typed(EDost).empty())
        return;
    const auto card = ParseOrderCard(Typed(EDost));
    if (!card) {
        refuse("Невалиден формат!", true);
        return;
    }
    // These values, with CardOrder below, are what the scans of the roll and of the splices are
    // compared with later.
    OPCode = card->OPCode;
    CardItemID = card->CardItemID;
    // Suffix "4" gives "SLITTING4", the form from which SetDefinitionExit takes the number of
    // reels again.
    if (ProdOperation == kSlittingOperation)
        RCNum.SetText("SLITTING" + card->SetSuffix);
    else if (ProdOperation == kLaserOperation)
        RCNum.SetText("LASER" + card->SetSuffix);
    else
        ui::ShowPlainMessage("Не разпозната операция! ProdOperation=" +
                             std::to_string(ProdOperation));
    CardOrder = card->CardOrder;
    const auto order = ProductionOrder(CardOrder, "IzdelieID, ZNum, PackCode");
    if (!order) {
        refuse("Не е намерена заповед с този номер!", false);
        return;
    }
    // The card names both an order and a product, and the two must belong together in the
    // production plan, otherwise the roll would be checked against the wrong product.
    if (OrderText(*order, "IzdelieID") != CardItemID) {
        refuse("Не съответстващ код на изделие!", false);
        return;
    }
    ZNum = OrderText(*order, "ZNum");
    // Cleared before the search, so that an order without a spool doesn't keep the spool of a card
    // scanned before it.
    CoreID.clear();
    CoreSM.clear();
    CoreKol = 0;
    if (ProdOperation == kSlittingOperation) {
        const std::string pack = OrderText(*order, "PackCode");
        std::string found;
        if (!common::KartNoToName("FBDATA", "Mat", "ID", pack, found, true)) {
            refuse("Невалиден (не съществуващ) код на пакетаж: " + pack, false);
            return;
        }
        PackID = pack;
        // The spool comes from the needs of the order's packing: the first row of recipe 1 whose
        // code begins with 701 or 702. When there is none, CoreID stays empty, and MakeSets then
        // skips the stock check and writes no spool into the rows.
        std::unique_ptr<data::MemTable> needs;
        if (common::ServerSqlTable(
                "SELECT NeedId, Need_KolBrutto FROM DBProd.RECNEEDS WHERE IzdelieId = :pack AND "
                "ReceptaId = '1' AND (NeedId LIKE '701%' OR NeedId LIKE '702%')",
                {{"pack", PackID}}, 1, needs) &&
            needs && !needs->IsEmpty()) {
            needs->First();
            const std::string need = core::Trim(needs->FieldByName("NeedId").AsString());
            std::string account;
            if (common::KartNoToName("FBDATA", "Mat", "Smetka", need, account, true)) {
                CoreID = need;
                CoreSM = core::Trim(account);
                std::string name;
                // The spool's account must exist too, since the rows made later carry it as the
                // account of the spool.
                if (!common::KartNoToName("FBDATA", "MS", "MS_ID", CoreSM, name, true)) {
                    refuse("Не е въведена сметка  за шпула:" + CoreID, false);
                    return;
                }
                // The gross need for one piece; MakeSets multiplies it by the sets and the reels
                // to get the spools needed.
                CoreKol = needs->FieldByName("Need_KolBrutto").AsFloat();
            }
        }
    }
    // Reached only when every check has passed. Being read-only is also the sign, tested at the
    // top, that the card is accepted.
    EDost.SetColor(ui::clBtnFace);
    EDost.SetReadOnly(true);
}

// ---- The roll ----

bool TfmRazpad::ScannedRollAccepted() {
    // Returns false in each case, so that a check can report, put the focus back and leave the
    // method in one statement.
    const auto refuse = [this](const std::string& text, bool empty) {
        ui::ShowPlainMessage(text);
        if (empty)
            FromMat.SetText("");
        SetActiveControl(&FromMat);
        return false;
    };
    std::string text = Typed(FromMat);
    // An empty field doesn't enter this branch; for laser it then passes the label test further
    // down and counts as accepted here.
    if (ProdOperation == kLaserOperation && !text.empty()) {
        text = core::UpperCase(text);
        const auto fields = ScanFields(text, true);
        const std::string code = ScanField(fields, 0);
        // A code shorter than 16 characters has stage 0, which becomes a string of one null
        // character. That equals neither "S" nor "R", so the label is refused.
        ProcStage = std::string(1, ScanStage(code));
        if (!(core::SameText(OPCode, "LZ") && (ProcStage == "S" || ProcStage == "R")))
            return refuse(kRefusedStage, true);
        ProdOrder = ScanField(fields, 1);
        if (ProdOrder != CardOrder)
            return refuse(kRefusedOrder, true);
        // The field keeps just the code; MakeSets later splits this text at its dot, so the order
        // and the other label fields must be gone by then.
        FromMat.SetText(code);
        if (common::StripAfterLastDot(code) != CardItemID)
            return refuse(kRefusedProduct, true);
        if (fields.size() >= 2) {
            const auto order =
                ProductionOrder(ProdOrder, "Data, ZNum, Perfo, CuItemId, IzdelieId, BBInSet");
            // An order found for another product is treated like one that was not found.
            if (order && OrderText(*order, "IzdelieId") == common::StripAfterLastDot(code)) {
                ZNum = OrderText(*order, "ZNum");
                Perforacia = OrderText(*order, "Perfo");
                CuItemID = OrderText(*order, "CuItemId");
                BBInSet = core::TryStrToInt(OrderText(*order, "BBInSet")).value_or(0);
                Label22.Show();
                Label22.SetCaption((Perforacia.empty() ? "" : "ПЕРФОРАЦИЯ: " + Perforacia) +
                                   "   По заявка:" + ZNum);
            } else {
                ui::ShowMessageDialog(
                    "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! \r\nНе е намерена "
                    "\"Заповед за пороизводство\" №:" +
                        ProdOrder + "\r\n(или заповедта се отнася за друг продукт)",
                    ui::mtError, kCaption, {ui::mbOK});
                // The roll is still accepted after this message; it goes on without the
                // perforation and ZNum of an order.
                Perforacia.clear();
                ZNum.clear();
            }
        }
        return true;
    }
    // A text that doesn't look like a label, with fewer than two fields, a first field under 16
    // characters or no dot in the 12th place, passes without the label checks. The length is
    // tested before the dot, as the index would otherwise run past the end.
    const auto slit = ScanFields(text, true);
    if (ProdOperation != kSlittingOperation || slit.size() < 2 || slit[0].size() < 16 ||
        slit[0][11] != '.')
        return true;
    // Only the code is raised to capitals; the order number is compared as it was scanned.
    const std::string code = core::UpperCase(slit[0]);
    const char stage = ScanStage(code);
    // Tested ahead of the operation, so that a roll already slit, such as one of stage "S", gets
    // its own warning and not the general refusal. Its text stays in the field.
    if (!SlittableStage(stage)) {
        ui::ShowPlainMessage(kNotSlittable);
        SetActiveControl(&FromMat);
        return false;
    }
    ProcStage = std::string(1, stage);
    if (!StageFitsOperation(OPCode, stage))
        return refuse(kRefusedStage, true);
    ProdOrder = ScanField(slit, 1);
    if (ProdOrder != CardOrder)
        return refuse(kRefusedOrder, true);
    FromMat.SetText(code);
    const std::string product = common::StripAfterLastDot(code);
    if (product != CardItemID)
        return refuse(kRefusedProduct, true);
    // The suffix of the order card comes first. The label's third field is used only while RCNum
    // is still empty.
    if (Typed(RCNum).empty())
        RCNum.SetText("SLITTING" + ScanField(slit, 2));
    const auto order =
        ProductionOrder(ProdOrder, "Data, ZNum, Perfo, HotFoil, CuItemId, IzdelieId");
    // A missing order, or one for another product, doesn't refuse the roll. The perforation, foil
    // and order data are cleared so that nothing of an earlier roll is used, and the method still
    // returns true.
    if (!order || OrderText(*order, "IzdelieId") != product) {
        OutKol.Hide();
        Label22.Hide();
        Perforacia.clear();
        HotFoil = false;
        ZNum.clear();
        ui::ShowMessageDialog("ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ!\r\nНе е намерена "
                              "\"Заповед за пороизводство\" №:" +
                                  ProdOrder + "\r\n(или заповедта се отнася за друг продукт)",
                              ui::mtError, kCaption, {ui::mbOK});
        ProdOrder.clear();
        return true;
    }
    ZNum = OrderText(*order, "ZNum");
    Perforacia = OrderText(*order, "Perfo");
    // The flag is read as text and may be "1" or "True" in any case; null counts as no foil.
    const data::Field& foil = order->FieldByName("HotFoil");
    HotFoil = !foil.IsNull() && (foil.AsString() == "1" || core::SameText(foil.AsString(), "True"));
    CuItemID = OrderText(*order, "CuItemId");
    std::string info =
        Perforacia.empty() ? "Перфорация: НЯМА     " : "Перфорация: " + Perforacia + "\r\n";
    if (!HotFoil)
        info += "Топъл печат: НЯМА      ";
    else if (ProcStage == "M")
        info += " Ламинация : ДА      ";
    else
        info += "Топъл печат: ДА      ";
    // Exactly one line break goes in before the ZNum text: after the perforation when there is
    // one, otherwise here, after the foil.
    if (Perforacia.empty())
        info += "\r\n";
    info += "По заявка: " + ZNum;
    info += CoreID.empty() ? "    Шпула: НЯМА" : "    Шпула: " + CoreID;
    ui::Font font = Label21.GetFont();
    font.Bold = true;
    Label21.SetFont(font);
    Label21.SetAlignment(ui::TextAlignment::Left);
    Label21.SetBounds(418, Label21.Top(), 750 - 418, Label21.Height());
    Label21.SetCaption(info);
    // The real length is asked for perforated rolls, for foil on stage "P" or "Q", and for "T" and
    // "V" products. The foil flag on an "M" roll is not enough by itself.
    if (!Perforacia.empty() || (HotFoil && (ProcStage == "P" || ProcStage == "Q")) ||
        LongProduct()) {
        OutKol.Show();
        Label22.Show();
        Label22.SetCaption("Реална дължина:");
        Label22.SetBounds(200, Label22.Top(), Label22.Width(), Label22.Height());
        PrnBCBtn.SetEnabled(false);
    }
    return true;
}

// ---- Set definition and unit weight ----

void TfmRazpad::SetDefinitionExit() {
    const std::string text = core::UpperCase(Typed(RCNum));
    if (ProdOperation == kLaserOperation) {
        // "LASER2" leaves "2": two pieces in a set and one set to start with. Anything other than
        // 1 or 2 brings the focus back here.
        const std::string n = text.rfind("LASER", 0) == 0 ? text.substr(5) : "";
        if (n == "1" || n == "2") {
            Rec_Kol = n == "1" ? 1 : 2;
            KolEd.SetText("1");
            SetActiveControl(&KolEd);
        } else {
            Warn("Въведете вид бобина!\r\nLASER1 = Единична\r\nLASER2 = Двойна");
            SetActiveControl(&RCNum);
        }
        return;
    }
    // The number follows the eight letters of "SLITTING": "SLITTING12" gives 12 pieces in a set.
    // "SLITTING40" exceeds 35 and becomes 0, as does a text without a number, and both end in the
    // warning below.
    const int n = core::TryStrToInt(text.substr(8)).value_or(0);
    // A set has at most as many pieces as its piece characters.
    Rec_Kol = n > 0 && n <= kMostReelsInSet ? n : 0;
    if (Rec_Kol == 0) {
        Warn("Попълнете брой бубини!");
        SetActiveControl(&RCNum);
        return;
    }
    SetActiveControl(&TegloBr);
}

void TfmRazpad::RCNumKeyPress(char32_t& key) {
    // "+" writes the fixed word for the operation and puts the cursor behind it, so that just the
    // number is left to type.
    if (!ScanningMode || key != U'+')
        return;
    // Clearing the key keeps the "+" itself out of the field.
    key = 0;
    if (ProdOperation == kLaserOperation) {
        RCNum.SetText("LASER");
        KolEd.SetText("1");
    } else if (ProdOperation == 0 || ProdOperation == kSlittingOperation) {
        RCNum.SetText("SLITTING");
        KolEd.SetText("");
    }
    RCNum.SetSelection(core::Length(RCNum.Text()), 0);
}

void TfmRazpad::TegloBrExit() {
    const double weight = Number(TegloBr.Text());
    // A weight is required: unreadable text, zero and negative values all send the user back to
    // the field, and nothing is stored.
    if (weight == core::kNotANumber || weight <= 0) {
        Warn("Моля, попълнете полето за да продължите!");
        SetActiveControl(&TegloBr);
        return;
    }
    TegloBr.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, weight));
    common::SetNastr(1, 99, common::CurrentSession().CurrentUserNo, 2, TegloBr.Text());
    SetActiveControl(&KolEd);
}

// ---- The sets ----

bool TfmRazpad::MakeSets(double value) {
    const auto& s = common::CurrentSession();
    data::DataSet& t = *TempCDS;
    const double sets = core::ParseAmountDef(Typed(KolEd), 0);
    // A reopened document already has its pieces and their codes, so no new ones are made. Only
    // the value is spread again over the rows; with no rows there is nothing to do.
    if (IzvlFl) {
        const int n = t.RecordCount();
        if (n == 0)
            return true;
        const double piece = common::RoundUpByMask(s.AmountMask, value / n);
        for (t.First(); !t.Eof(); t.Next()) {
            t.Edit();
            t.FieldByName("Suma").SetAsFloat(piece);
            t.FieldByName("EdCena").SetAsFloat(piece);
            t.Post();
        }
        // The equal shares may add up to less than the value. If 100 over 3 rows gives 33.33 each,
        // the missing 0.01 goes to the last row, which becomes 33.34, and the sum fits again.
        const double rest = common::RoundUpByMask(s.AmountMask, value - piece * n);
        if (rest > 0) {
            t.Last();
            t.Edit();
            t.FieldByName("Suma").SetAsFloat(
                common::RoundUpByMask(s.AmountMask, t.FieldByName("Suma").AsFloat() + rest));
            // The unit price follows the value only for a row with quantity 1, where the two are
            // the same number.
            if (t.FieldByName("Kol1").AsFloat() == 1)
                t.FieldByName("EdCena").SetAsFloat(t.FieldByName("Suma").AsFloat());
            t.Post();
        }
        return true;
    }
    const std::string roll = Typed(FromMat);
    // The first dot parts the product code from the batch. Without a dot the whole text is the
    // code, the batch is empty and the stage becomes 0, so the new batches get no prefix.
    const auto dot = roll.find('.');
    const std::string batch = dot == std::string::npos ? "" : roll.substr(dot + 1);
    SetPlan plan;
    plan.Code = roll.substr(0, dot);
    const char stage = batch.size() >= 4 ? core::UpperCase(batch.substr(3, 1))[0] : 0;
    const PieceNumbering numbering = NumberingForStage(stage);
    plan.Laser = numbering.Laser;
    const auto day = core::TryStrToDate(Typed(DocData));
    const TDataSnapClient_Frm* module = DataModule();
    // The prefix has five characters: three for the document date, the letter and the last digit
    // of the machine number. The digit is cut to one place because the position of the set number
    // depends on this length.
    if (numbering.Letter != 0)
        plan.Prefix = BatchDateCharacters(day.value_or(core::DateTime())) +
                      std::string(1, numbering.Letter) +
                      std::to_string(module ? module->ProdMachineNo % 10 : 0);
    std::vector<std::string> used;
    std::unique_ptr<data::MemTable> numbers;
    // Looks up the numbers already given to this product with the same date, letter and machine.
    // An 11-character code, the dot and the five prefix characters fill 17 places, so the number
    // starts at 18: three digits for laser, two for a set.
    if (common::ServerSqlTable("SELECT substr(Id, 18, :len) AS Nr FROM DBKart.Mat WHERE Id LIKE "
                               ":pattern ESCAPE '\\'",
                               {{"len", plan.Laser ? 3 : 2},
                                {"pattern", LikeEscaped(plan.Code + "." + plan.Prefix) + "%"}},
                               1, numbers) &&
        numbers)
        for (numbers->First(); !numbers->Eof(); numbers->Next())
            used.push_back(numbers->FieldByName("Nr").AsString());
    const int free = FirstFreeNumber(used);
    plan.Reels = static_cast<int>(Rec_Kol);
    if (Flag(1, 705, 314, 104)) {
        // With setting 104 one set is made, whatever was typed in KolEd. For laser the free number
        // is the piece counter, and a tenth of it stands for the set, so that the limit of 100
        // sets falls at piece 1000: 37 gives set 3.
        plan.Sets = 1;
        plan.FirstSet = plan.Laser ? free / 10 : free;
        plan.LaserStart = free;
    } else {
        plan.FirstSet = free;
        // Capped before the conversion, since a huge typed number would not fit an int. The limit
        // is still reported: 100 sets starting from set 1 reach number 100, where MakeSetPieces
        // stops.
        plan.Sets = sets > 0 ? static_cast<int>(std::min(sets, 100.0)) : 0;
        if (plan.Laser) {
            // The laser pieces go on from the piece character of the scanned roll: "B" starts them
            // at 011. A batch in which it can't be read stops the save before a row is added.
            const auto start = LaserPieceStart(batch);
            if (!start) {
                ui::ShowPlainMessage("Невалиден формат!");
                SetActiveControl(&FromMat);
                return false;
            }
            plan.LaserStart = *start;
        }
    }
    // The spools are checked in the receiving warehouse, at the date in SchData, and before the
    // first row is added. A failed query and an empty result are both treated as no stock.
    if (ProdOperation == kSlittingOperation && !CoreID.empty() && CoreKol > 0) {
        ledger::StockAtDateQuery q;
        q.Subject = "M:" + CoreSM;
        q.Warehouse = Typed(ToSklEd);
        q.Article = CoreID;
        q.Date = core::TryStrToDate(Typed(SchData)).value_or(core::DateTime());
        data::MemTable stock;
        if (!ledger::LoadStockAtDate(q, stock) || stock.IsEmpty()) {
            Warn("Липсва наличност на шпули (" + CoreID + ") в скл. " + Typed(ToSklEd));
            return false;
        }
        stock.First();
        // 3 sets of 4 reels with 1 spool each need 12; exactly 12 in stock is enough.
        const double need = SpoolNeed(plan.Sets, CoreKol, Rec_Kol);
        const double have = stock.FieldByName("NalKol").AsFloat();
        if (have < need) {
            Warn("Наличното кол-во шпули е по малко от необходимото!\r\nНеобходимо кол-во:" +
                 core::FloatToStr(need) + "\r\nНалично кол-во:" + core::FloatToStr(have));
            return false;
        }
        CoreEdc = stock.FieldByName("NalEdc").AsFloat();
    }
    const SetPieces pieces = MakeSetPieces(plan);
    // Every piece made of the roll takes an equal share: reels of a set times the sets.
    const int planned = plan.Sets * plan.Reels;
    const double piece = planned > 0 ? common::RoundUpByMask(s.AmountMask, value / planned) : 0;
    std::string firstMr;
    common::KartNoToName("FBDATA", "Mat", "FirstMr", common::StripAfterLastDot(roll), firstMr,
                         true);
    std::string account = Typed(ToSm);
    // The account of the new pieces depends on REL: 205 and 210 read their own account fields of
    // the product, other values the general one. 215 keeps the account typed in ToSm.
    if (REL != 215) {
        const char* field = REL == 205 ? "Smetka304" : REL == 210 ? "Smetka303" : "Smetka";
        common::KartNoToName("FBDATA", "Mat", field, common::StripAfterLastDot(roll), account,
                             true);
    }
    // With a spool, each row below also names the spool's account, warehouse, code and quantity
    // per piece, so that it can be posted with the piece.
    const bool spool = ProdOperation == kSlittingOperation && !CoreID.empty() && !CoreSM.empty();
    double rest = value;
    for (const std::string& code : pieces.Codes) {
        t.Append();
        t.FieldByName("Skld").SetAsString(Typed(ToSklEd));
        t.FieldByName("Mat_Usl").SetAsString(code);
        t.FieldByName("Text").SetAsString(FromMatName.Caption());
        t.FieldByName("Mrka1").SetAsString(core::Trim(firstMr));
        t.FieldByName("Mrka1T").SetAsString(MsrCap.Caption());
        // Each row is one physical piece with its own batch code, so the quantity is 1 and the
        // unit price equals the value.
        t.FieldByName("Kol1").SetAsFloat(1);
        t.FieldByName("Suma").SetAsFloat(piece);
        t.FieldByName("EdCena").SetAsFloat(piece);
        t.FieldByName("Smetka").SetAsString(core::Trim(account));
        t.FieldByName("AN1").SetAsString(Typed(ToSklEd));
        t.FieldByName("AN2").SetAsString(code);
        for (const char* f : {"AN3", "AN4", "AN5"})
            t.FieldByName(f).SetAsString("");
        t.FieldByName("ConsiFl").SetAsString("True");
        if (spool) {
            t.FieldByName("Smetka_pr").SetAsString(CoreSM);
            t.FieldByName("An1_pr").SetAsString(Typed(ToSklEd));
            t.FieldByName("An2_pr").SetAsString(CoreID);
            t.FieldByName("FirstKol").SetAsFloat(CoreKol);
            t.FieldByName("MSI").SetAsString("999");
        } else {
            t.FieldByName("MSI").SetAsString("0");
        }
        t.Post();
        rest -= piece;
    }
    // Tested after the rows are added: false here leaves the pieces made before the limit in
    // TempCDS, so false doesn't mean an empty table.
    if (pieces.SetLimit) {
        Warn("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНевалидан брой сетове >> 99!");
        return false;
    }
    // Rounded again because repeated subtraction of doubles leaves tiny remains. If 80 over 2 sets
    // of 3 gives shares of 13.33, 0.02 is left and the last piece becomes 13.35.
    rest = common::RoundUpByMask(s.AmountMask, rest);
    if (rest > 0 && !t.IsEmpty()) {
        t.Last();
        t.Edit();
        t.FieldByName("Suma").SetAsFloat(
            common::RoundUpByMask(s.AmountMask, t.FieldByName("Suma").AsFloat() + rest));
        if (t.FieldByName("Kol1").AsFloat() == 1)
            t.FieldByName("EdCena").SetAsFloat(t.FieldByName("Suma").AsFloat());
        t.Post();
    }
    return true;
}

// ---- Real length ----

void TfmRazpad::OutKolExit() {
    // Set while OutKolKeyPress moves the focus to the splices; the unfinished length is then
    // dropped without a warning.
    if (SilentOutKol) {
        OutKol.SetText("");
        return;
    }
    const auto& s = common::CurrentSession();
    const double typed = Number(OutKol.Text());
    // The splices add to the length that can come out of the roll. With no splice table they count
    // as 0.
    const double splices = SplicesCDS ? SplicesCDS->Sum("Kol") : 0;
    const double length =
        typed == core::kNotANumber ? 0 : common::RoundUpByMask(s.QuantityMask, typed);
    if (typed != core::kNotANumber)
        OutKol.SetText(core::FormatFloat(s.QuantityMask, length));
    // With 500 in KolEd and splices of 120, a real length above 0 and up to 620 is accepted.
    // Unreadable text counts as 0 and fails.
    if (length > 0 && length <= core::ParseAmountDef(Typed(KolEd), 0) + splices) {
        SetActiveControl(&SaveBtn);
        return;
    }
    Warn(kInvalidValue);
    SetActiveControl(&OutKol);
}

void TfmRazpad::OutKolKeyPress(char32_t& key) {
    // "+" leads to the splices only while none has been entered and their panel is visible;
    // otherwise the key is handled as usual.
    if (key != U'+' || !SplicesPanel.Visible() || (SplicesCDS && !SplicesCDS->IsEmpty()))
        return;
    key = 0;
    // The flag has to be up before the focus moves, because leaving the field runs OutKolExit. It
    // is taken down at once so that later exits check the length again.
    SilentOutKol = true;
    SetActiveControl(&SplicesCB);
    SilentOutKol = false;
}

// ---- Splices ----

void TfmRazpad::SplicesCBClick() {
    if (SplicesCB.Checked()) {
        ScanCap.Show();
        ScanSPL.Show();
        SplicesPanel.SetBounds(SplicesPanel.Left(), SplicesPanel.Top(), SplicesPanel.Width(), 100);
        SetActiveControl(&ScanSPL);
        // Once splices are being entered the quantity can't be edited any more; unticking the box
        // only shrinks the panel and doesn't release it.
        KolEd.SetReadOnly(true);
    } else {
        SplicesPanel.SetBounds(SplicesPanel.Left(), SplicesPanel.Top(), SplicesPanel.Width(), 24);
    }
    SPLKolCap.Show();
    SPLKol.Show();
}

void TfmRazpad::SplicesCBKeyPress(char32_t& key) {
    if (key == U'+' || key == U'-') {
        SplicesCB.SetChecked(key == U'+');
        key = 0;
    }
}

void TfmRazpad::ScanSPLExit() {
    // Read-only means that an accepted splice is waiting for its quantity; SPLKolExit opens the
    // field again.
    if (ScanSPL.ReadOnly())
        return;
    const auto fields = ScanFields(Typed(ScanSPL), true);
    // Fewer than three fields, the empty field included, ends the entry of splices: the focus goes
    // on to the real length if it is asked for, otherwise to the save button.
    if (fields.size() < 3) {
        SetActiveControl(OutKol.Visible() ? static_cast<ui::Control*>(&OutKol) : &SaveBtn);
        return;
    }
    const auto refuse = [this](const std::string& text, bool empty) {
        ui::ShowPlainMessage(text);
        if (empty)
            ScanSPL.SetText("");
        SetActiveControl(&ScanSPL);
    };
    POrder = ScanField(fields, 1);
    // Carets inside the code are removed too; ScanFields drops just the one at the front.
    SCode = core::UpperCase(core::StringReplace(ScanField(fields, 0), "^", ""));
    std::unique_ptr<data::MemTable> card;
    if (!common::ServerSqlTable("SELECT Text_Text, FirstMr FROM DBKart.Mat WHERE Id = :id",
                                {{"id", SCode}}, 1, card) ||
        !card || card->IsEmpty()) {
        refuse("Липсва в картотеката!", true);
        return;
    }
    card->First();
    MatName = core::Trim(card->FieldByName("Text_Text").AsString());
    std::string unit;
    common::KartNoToName("FBDATA", "Mqrka", "Text_Text",
                         core::Trim(card->FieldByName("FirstMr").AsString()), unit, true);
    // A unit without a name in the register is shown by its code.
    MrName = core::Trim(unit).empty() ? core::Trim(card->FieldByName("FirstMr").AsString())
                                      : core::Trim(unit);
    // The roll itself can't be its own splice, and a second scan of a splice would count its
    // quantity twice.
    if (core::SameText(SCode, Typed(FromMat)) ||
        (SplicesCDS && SplicesCDS->Locate("MatID", {data::Value(SCode)}))) {
        refuse("Този код вече е сканиран!", true);
        return;
    }
    // A splice must pass the same tests as the roll: a stage that fits the operation, the order of
    // the card and its product.
    const char stage = ScanStage(SCode);
    if (!StageFitsOperation(OPCode, stage)) {
        refuse(kRefusedStage, true);
        return;
    }
    if (POrder != CardOrder) {
        refuse(kRefusedOrder, true);
        return;
    }
    if (common::StripAfterLastDot(SCode) != CardItemID) {
        refuse(kRefusedProduct, true);
        return;
    }
    // "SL1" and "SL2" admit only stages that may be slit, so this stops the "S" and "R" that fit
    // "LZ".
    if (!SlittableStage(stage)) {
        refuse(kNotSlittable, false);
        return;
    }
    const auto& s = common::CurrentSession();
    // Brings the splice's quantity and unit price on the giving account and warehouse. SPLKolExit
    // uses SCKol as the upper limit and SCEdCena to value the quantity.
    ledger::GetAccountQtyValuePrice(
        ledger::MakeAccountPath(Typed(SmE), Typed(FromSkl), SCode, "", "", ""), SCKol, SCSto,
        core::TryStrToDate(Typed(SchData)).value_or(core::DateTime()), SCEdCena, false, false);
    if (SCKol > 0) {
        // The whole stock is offered as the quantity; the user may lower it but not raise it.
        SPLKol.SetText(core::FormatFloat(s.QuantityMask, SCKol));
        SPLKol.SetEnabled(true);
        SetActiveControl(&SPLKol);
    }
    ScanSPL.SetReadOnly(true);
    ScanSPL.SetColor(ui::clBtnFace);
}

void TfmRazpad::SPLKolExit() {
    if (!SplicesCDS)
        return;
    const auto& s = common::CurrentSession();
    const double typed = Number(SPLKol.Text());
    // An unusable quantity, or one above the stock of the splice, adds nothing and gives no
    // message; the scanned code stays locked in its field.
    if (typed == core::kNotANumber || typed <= 0 || typed > SCKol)
        return;
    const double kol = common::RoundUpByMask(s.QuantityMask, typed);
    const double suma = common::RoundUpByMask(s.AmountMask, kol * SCEdCena);
    const int components = TempCDS ? TempCDS->RecordCount() : 0;
    // With no component row yet the splice's unit share is its whole value.
    const double share =
        common::RoundUpByMask(s.AmountMask, components > 0 ? suma / components : suma);
    // The values go in by position and must keep the order of the fields in MakeSplices.
    SplicesCDS->AppendRecord({data::Value(Typed(SmE)), data::Value(Typed(FromSkl)),
                              data::Value(SCode), data::Value(kol), data::Value(suma),
                              data::Value(MrName), data::Value(MatName), data::Value(share)});
    // Makes room for the next splice. The scan field is unlocked here, as ScanSPLExit does nothing
    // while it is read-only.
    ScanSPL.SetText("");
    ScanSPL.SetReadOnly(false);
    ScanSPL.SetColor(ui::clWhite);
    SetActiveControl(&ScanSPL);
    SPLKol.SetText("");
    SPLKol.SetEnabled(false);
}

// ---- Batches at save ----

std::string TfmRazpad::BatchMeasure(const std::string& code, const std::string& unit,
                                    double packMeasure) const {
    const std::string c = core::UpperCase(core::Trim(code));
    // An empty result tells ScanBatchCreated that the piece has no measure and needs a coefficient
    // instead.
    if (c.empty() || (c[0] != 'T' && c[0] != 'V'))
        return "";
    const double length = core::ParseAmountDef(Typed(OutKol), 0);
    // A "T" piece counted in unit "1" takes the real length itself, cut to a whole number.
    if (c[0] == 'T' && core::Trim(unit) == "1")
        return core::FloatToStr(std::trunc(length));
    // Without a packing measure the length is taken as one package.
    const double packages = packMeasure > 0 ? std::trunc(length / packMeasure) : std::trunc(length);
    // Whole packages in thousands: a length of 2550 with a packing measure of 100 holds 25
    // packages and gives 0.025.
    return core::FormatFloat("#0.000", packages / 1000);
}

std::string TfmRazpad::BatchKoef() const {
    const std::string roll = Typed(FromMat);
    std::string koef;
    // In slitting, a perforated or foil roll takes the coefficient stored under its full code with
    // the batch; in the other cases that of the product without the batch is used. A blank or
    // unreadable one counts as 0 in the division.
    if (ProdOperation == kSlittingOperation && (!Perforacia.empty() || HotFoil)) {
        common::KartNoToName("FBDATA", "Mat", "Koef", roll, koef, true);
        const double k = core::ParseAmountDef(core::Trim(koef), 0);
        // An order without pieces per set leaves the coefficient whole.
        return core::FloatToStr(BBInSet > 0 ? k / BBInSet : k);
    }
    common::KartNoToName("FBDATA", "Mat", "Koef", common::StripAfterLastDot(roll), koef, true);
    return core::Trim(koef);
}

// Reads the unit from the current row of TempCDS, so the caller must stand on the row of this
// piece. NewKoef is emptied first, so that a piece with a measure doesn't take over the
// coefficient of the one before it.
bool TfmRazpad::ScanBatchCreated(const std::string& code, double packMeasure) {
    NewKoef.clear();
    const std::string measure =
        BatchMeasure(code, TempCDS->FieldByName("Mrka1").AsString(), packMeasure);
    if (measure.empty())
        NewKoef = BatchKoef();
    std::string made;
    // A standard exception from the server call becomes false, so the caller has one kind of
    // failure to handle.
    try {
        return common::ConnectedServer().CreateNewPartida(
            code, common::StripAfterLastDot(code), false, false, made, "", "", "", "5", "", NewKoef,
            Typed(TegloBr), CuItemID, measure, false, "", "", ZNum);
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Labels ----

void TfmRazpad::PrnBCBtnClick() {
    if (!TempCDS || TempCDS->IsEmpty()) {
        ui::ShowPlainMessage("Няма  данни!");
        return;
    }
    // The button's Tag counts the prints: with a limit of 2, a click at Tag 2 prints nothing and
    // closes the window, then opens a new one of the same kind.
    const int limit = LongProduct() ? 3 : 2;
    if (PrnBCBtn.Tag() >= limit) {
        PrnBCBtn.SetEnabled(false);
        Warn("Не може да печатате повече от два сета/етикета!");
        Close();
        ReopenDocumentWindow(Tag());
        return;
    }
    // Disabled while printing, so that a second click can't start another print. It is enabled
    // again below, after a failure as well, so the user can retry.
    PrnBCBtn.SetEnabled(false);
    printing::ProductLabelRequest r;
    r.Order = ProdOrder;
    r.CustomerItemCode = CuItemID;
    r.HotFoil = HotFoil;
    r.Perforation = Perforacia;
    // The size on the label is the real length, and only "T" and "V" products carry it.
    r.Size = LongProduct() ? Typed(OutKol) : "";
    TempCDS->First();
    try {
        printing::PrintProductLabels("", r, TempCDS.get(), PrnSingleBCL.Checked(),
                                     ProdOperation == kLaserOperation ? 2 : 1, LabelsTo);
        // Only a print that went out counts.
        PrnBCBtn.SetTag(PrnBCBtn.Tag() + 1);
    } catch (const std::exception& e) {
        Warn(e.what());
    }
    PrnBCBtn.SetEnabled(true);
    SetActiveControl(&PrnBCBtn);
}

} // namespace warehouse
