// The current sales ledger's columns and its row events.
#include "vat/TFDDSS_Prod_2007.h"

#include "common/ClientSession.h"
#include "platform/core/Text.h"

namespace vat {

namespace {

// A list of column descriptions drives the layout: the protected constructor places them through
// PlaceColumns and picks the customer identifier's label out of the result by its position. It
// then adds the titles, hooks the row event and runs FormCreate for the firm's number. During
// printing the row event sets the identifier and the colour afresh for each row. The order of the
// list and the index used for IDCust must change together.
constexpr int kSalesAmountWidth = 37;

// Both variants are equally wide. The eight leading columns take 414 and the seventeen amounts 17
// * 37 = 629, together 1043; with the extra column the customer's name shrinks from 98 to 80 and
// the freed 18 go to "8a".
std::vector<LedgerColumn2007> SalesColumns(bool with163a) {
    std::vector<LedgerColumn2007> c = {
        {"RNom", "№ по ред", 26, false},
        {"Klon", "Клон", 24, false},
        {"VidDoc", "Вид на доку мента", 22, false, true},
        {"FNDoc", "№ на документа", 62, false},
        {"DataDoc", "Дата на документа", 56, false},
        {"", "Идентифика ционен номер на контра гента", 70, false},
        {"CustName", "Име на контрагента", with163a ? 80 : 98, false},
        {"VidStok", "Вид на стоката / услугата", 56, false},
        {"ObDanOsn", "Общ размер на ДО за облагане с ДДС", kSalesAmountWidth, true},
        {"ObDDS", "Всичко начислен ДДС", kSalesAmountWidth, true},
        {"DanOsn20", "ДО на облага емите доста вки със ставка 20%", kSalesAmountWidth, true},
        {"DDS20", "Начислен ДДС 20%", kSalesAmountWidth, true},
        {"DanOsnVOP", "ДО на ВОП", kSalesAmountWidth, true},
        {"DanOsn82", "ДО на получе ните доставки по чл.82, ал.2-4", kSalesAmountWidth, true},
        {"DDSVop82", "ДДС за ВОП и по чл.82, ал.2-4", kSalesAmountWidth, true},
        {"DDSDR", "ДДС в други случаи", kSalesAmountWidth, true},
        {"DanOsn7", "ДО на облага емите доста вки със ставка 7%", kSalesAmountWidth, true},
        {"DDS7", "Начислен ДДС 7%", kSalesAmountWidth, true},
        {"DanOsn_GL3", "ДО на доставки по глава трета", kSalesAmountWidth, true},
        {"DanOsnVOD", "ДО на ВОД", kSalesAmountWidth, true},
        {"DanOsn_Chl140", "ДО на доставки по чл.140, 146 и 173", kSalesAmountWidth, true},
        {"DanOsn_Chl22", "ДО на услуги в друга държава членка", kSalesAmountWidth, true},
        {"DanOsn_Chl69", "ДО по чл.69, ал.2 ЗДДС", kSalesAmountWidth, true},
        {"DanOsn_VOP", "ДО на освобо дени доставки", kSalesAmountWidth, true},
        {"DanOsn_3str", "ДО на тристран ни операции", kSalesAmountWidth, true},
    };
    if (with163a) {
        LedgerColumn2007 a{"Dost_163a", "До ста вка  по чл. 163   А   от    З     Д    Д  С", 18,
                           false, true};
        a.Number = "8a";
        // Position 8 is just after VidStok and before the first amount. Inserting behind index 5
        // leaves the identifier column where the constructor looks for it.
        c.insert(c.begin() + 8, a);
    }
    return c;
}

} // namespace

// The public form has the plain 25 columns; the extra one is reachable only by a derived class
// through the protected constructor.
TFDDSS_Prod_2007::TFDDSS_Prod_2007(ui::Component* owner)
    : TFDDSS_Prod_2007(owner, "FDDSS_Prod_2007", false) {}

TFDDSS_Prod_2007::TFDDSS_Prod_2007(ui::Component* owner, std::string name, bool With163a)
    : CurrentLedgerLayout(owner, std::move(name)) {
    QRL.SetCaption("Дневник на продажбите");
    const auto parts = PlaceColumns(SalesColumns(With163a));
    // Index 5, counted from 0, is the column with the empty field name, whose text is worked out
    // per row. It must be placed as a QRLabel, since the pointer is used at once.
    IDCust = dynamic_cast<report::QRLabel*>(parts[5]);
    IDCust->SetName("IDCust");
    Officers("Обща сума");
    TitleLabel("DanNomCap", "ИН по ЗДДС:", 560, 56, 80);
    TitleLabel("F_DanNom", "", 644, 56, 160);
    Detail.BeforePrint = [this](report::QRBand&, bool&) { QRBand3BeforePrint(); };
    // Runs last because it looks up F_DanNom by name, and that label is created just above.
    FormCreate();
}

void TFDDSS_Prod_2007::FormCreate() {
    const common::ClientSession& s = common::CurrentSession();
    Caption("F_DanNom").SetCaption(s.FirmText("f_dn"));
}

void TFDDSS_Prod_2007::QRBand3BeforePrint() {
    data::Field* danN = DDSCDS.FindField("DanN");
    data::Field* bulstat = DDSCDS.FindField("BulStat");
    data::Field* storno = DDSCDS.FindField("flagstorno");
    std::string id;
    if (danN && bulstat) {
        const std::string dn = core::Trim(danN->AsString());
        // Four characters or fewer do not count as a VAT number: "BG" has length 2, so the BulStat
        // value is printed instead. If either field is absent from the rows, the identifier stays
        // empty.
        id = core::Length(dn) > 4 ? dn : bulstat->AsString();
    }
    IDCust->SetCaption(id);
    // A missing or null flag counts as 0 and prints black; only 1 and 9 turn the row red.
    const int flag = storno && !storno->IsNull() ? storno->AsInteger() : 0;
    const ui::Color color = flag == 1 || flag == 9 ? ui::clRed : ui::clBlack;
    // The same labels serve every row, so black has to be set as explicitly as red, or one storno
    // row would colour the rows after it. Parts that are not labels are skipped.
    for (report::QRPrintable* p : detailParts_)
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p))
            l->FontRef().FontColor = color;
}

} // namespace vat
