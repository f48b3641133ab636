// The barcode label print's previews: the garment, care and small garment labels, the article
// labels, the weighed-goods label and the template the firm keeps for the feature.
#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/LayoutFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "printing/GarmentLabelLayouts.h"
#include "printing/GarmentLabelSizes.h"
#include "printing/LabelPrinters.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "warehouse/labels/BarcodeLabelPreviews.h"
#include "warehouse/labels/TPrnBarcode_Frm.h"

namespace warehouse {

namespace {

// One row of a query, or null.
std::unique_ptr<data::MemTable> FirstRow(const std::string& sql, const common::SqlValues& values) {
    // A failed query and an empty result both come back as null, so callers cannot tell them
    // apart. A table that is returned already stands on its first row.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

std::string TrimmedField(data::DataSet& row, const char* field) {
    return core::Trim(row.FieldByName(field).AsString());
}

// Passed as the LabelTranslator to both text builders. It runs one server query per word or care
// character and checked language. A missing row gives an empty string, which the builders leave
// out.
std::string DictionaryTranslation(const std::string& key, const std::string& lang) {
    const auto row = FirstRow("SELECT Price FROM DBKart.Dictionary WHERE Id = :id AND Lang = :lang",
                              {{"id", key}, {"lang", lang}});
    return row ? TrimmedField(*row, "Price") : std::string();
}

// The article's extended code (E2 of ExtendMat): its EAN-13 number; empty when it has none.
std::string ExtendedCode(const std::string& code) {
    const auto ext = FirstRow("SELECT E2 FROM DBKart.ExtendMat WHERE ID = :id", {{"id", code}});
    return ext ? TrimmedField(*ext, "E2") : std::string();
}

// The layout takes text variables only here, so the flag travels as "1" or "0". The sizes come
// ready from GarmentSizesOf.
void SetSizes(report::LoadedLayout& l, const printing::GarmentLabelSizes& s) {
    l.SetVariable("HasSize", s.HasSize ? "1" : "0");
    l.SetVariable("BGSize", s.BGSize);
    l.SetVariable("DSize", s.DSize);
    l.SetVariable("USASize", s.USASize);
    l.SetVariable("UKSize", s.UKSize);
    l.SetVariable("EISize", s.EISize);
}

} // namespace

// Reads the same table that the language grid shows, so the check marks are the user's current
// ones. The walk moves that table's cursor and leaves it past the last row. Without a table the
// list is empty.
std::vector<LabelLanguage> TPrnBarcode_Frm::Languages() const {
    std::vector<LabelLanguage> out;
    if (!LangCDS)
        return out;
    for (LangCDS->First(); !LangCDS->Eof(); LangCDS->Next())
        out.push_back({core::Trim(LangCDS->FieldByName("ID").AsString()),
                       LangCDS->FieldByName("Checked").AsBoolean()});
    return out;
}

// The result says whether the firm's template took charge of the preview, not whether anything was
// shown. False sends PreviewBtnClick on to the labels of the scheme; true ends the click, also
// when the article is missing or the template cannot be prepared.
bool TPrnBarcode_Frm::PreviewFirmTemplate() {
    // The template applies only when the stored setting matches the firm's own text. The empty
    // check comes first, so that an unset setting does not match a firm whose text is empty too.
    const std::string firm = core::Trim(common::GetNastr(1, 705, 3061, 2));
    if (firm.empty() || firm != core::Trim(common::FirmText("f_bulstat")))
        return false;
    const std::string code = core::Trim(Mat.Text());
    const auto article =
        FirstRow("SELECT Text_Text, AltNum FROM DBKart.Mat WHERE Id = :id", {{"id", code}});
    if (!article)
        return true;
    auto preview = ui::MakeForm<reporting::TPreviewFR_form>();
    // The table belongs to the preview form, so the reference is good only while preview lives.
    // The fields must be defined before CreateDataSet, and AppendRecord below fills them by
    // position: Barcode, Name, SPLCode.
    data::MemTable& t = preview->MemTable1;
    t.AddFieldDef("Barcode", data::FieldType::String, 20);
    t.AddFieldDef("Name", data::FieldType::String, 200);
    t.AddFieldDef("SPLCode", data::FieldType::String, 50);
    t.CreateDataSet();
    const std::string alt = TrimmedField(*article, "AltNum");
    // An article without an AltNum prints nine X characters in SPLCode instead of a blank.
    t.AppendRecord({data::Value(code), data::Value(TrimmedField(*article, "Text_Text")),
                    data::Value(alt.empty() ? std::string("XXXXXXXXX") : alt)});
    t.First();
    preview->DataSource1 = &t;
    if (!preview->Inicial(1, 705, 3061, "Печат на баркод", "0", 100, 3, "1", "0"))
        return true;
    if (preview->ShowReport())
        preview->ShowModal();
    return true;
}

// A scheme outside these three shows nothing and gives no message. PreviewBtnClick handles
// kDunovartaScheme itself and does not come here for it.
void TPrnBarcode_Frm::PreviewArticleLabel() {
    if (Scheme == kOskevScheme)
        PreviewGarmentLabel();
    else if (Scheme == kGabluScheme)
        PreviewGabluLabel();
    else if (Scheme == kSumpeliaScheme)
        PreviewWeighedGoodsLabel();
}

void TPrnBarcode_Frm::PreviewGarmentLabel() {
    const std::string code = core::Trim(Mat.Text());
    const std::string kind = core::Trim(BCtype.Text());
    // The typed kind picks the layout by exact text: "1", "2" or "3". Any other kind, an empty one
    // included, leaves form null and the preview ends without a message.
    const char* form = kind == "1"   ? "TPrnOskevBarcode_Frm"
                       : kind == "2" ? "TPrnOskevSMarka_frm"
                       : kind == "3" ? "TOskevSmallBarcode_Frm"
                                     : nullptr;
    if (!form)
        return;
    const auto article =
        FirstRow("SELECT Text_Text, Text_EngText FROM DBKart.Mat WHERE Id = :id", {{"id", code}});
    if (!article)
        return;
    auto layout = report::LoadLayout(printing::GarmentLabelLayoutText(form), {}, form);
    report::LoadedLayout& l = *layout;
    const std::string madeIn = MadeInEd.Caption();
    // MadeInIdExit writes the caption as "Bulgarian / English", and this splits it at the first
    // slash. Without a slash substr(0, npos) puts the whole caption in the Bulgarian half and the
    // English half stays empty.
    const std::size_t slash = madeIn.find('/');
    l.SetVariable("MadeInBG", core::Trim(madeIn.substr(0, slash)));
    l.SetVariable("MadeINEng", slash == std::string::npos ? std::string()
                                                          : core::Trim(madeIn.substr(slash + 1)));
    std::string name = TrimmedField(*article, "Text_Text");
    // The composition and the care code of the article's content entry.
    std::string contentText, treatment;
    const std::string e2 = ExtendedCode(code);
    // Two steps: the article's ExtendMat row names a Content entry, and that entry holds the
    // composition and the care code. If either row is missing both texts stay empty, so the label
    // still appears, with a blank composition and no care lines.
    if (const auto ext =
            FirstRow("SELECT Content FROM DBKart.ExtendMat WHERE ID = :id", {{"id", code}}))
        if (const auto content =
                FirstRow("SELECT Text_Text, TreatCH FROM DBKart.Content WHERE Id = :id",
                         {{"id", TrimmedField(*ext, "Content")}})) {
            contentText = TrimmedField(*content, "Text_Text");
            treatment = TrimmedField(*content, "TreatCH");
        }
    const auto languages = Languages();
    const LabelComposition composition =
        ComposeLabelContent(contentText, languages, DictionaryTranslation);
    // The composition is set for all three kinds, but its English flag matters only in the else
    // branch below, where it selects the captions and the article name.
    l.SetVariable("Content", composition.Content);
    // The maker's web address, as the workstation is set up.
    l.SetVariable("WebAddress", core::Trim(common::ReadRegSetting("GarmentLabelWebAddress")));
    // The second argument is true for kind "2" alone, so the sizes of that layout may be worked
    // out differently from the other two.
    const printing::GarmentLabelSizes sizes = printing::GarmentSizesOf(code, kind == "2");
    SetSizes(l, sizes);
    if (kind == "2") {
        l.SetVariable("ArtName", name);
        l.SetVariable("ArtNum", core::Copy(code, 1, 6));
        // A setting chooses what goes into the barcode: the article code itself, or the extended
        // code read above. With the setting off and no extended code the variable is empty.
        l.SetVariable("BCPrn", common::ReadBoolSetting(4, 702, 755, 609) ? code : e2);
        l.SetVariable("treatment", treatment);
        l.SetVariable("TreatDesc",
                      LabelTreatmentLines(treatment, languages, DictionaryTranslation));
        // The flag is "1" exactly for the sizes XXL and 3XL and "0" for every other size.
        l.SetVariable("SmallSizes", sizes.BGSize == "XXL" || sizes.BGSize == "3XL" ? "1" : "0");
    } else {
        // The English name replaces the Bulgarian one only when the label is English and the
        // article has such a name; otherwise the Bulgarian name stays, even under English
        // captions.
        if (composition.English && !TrimmedField(*article, "Text_EngText").empty())
            name = TrimmedField(*article, "Text_EngText");
        l.SetVariable("Name", name);
        l.SetVariable("Model", sizes.Model);
        l.SetVariable("Color", sizes.Color);
        l.SetVariable("BCode", code);
        const std::string price = core::Trim(Price.Text());
        // An empty price field is signalled by ShowPrice "0", since the Price variable below is
        // never quite empty: it still holds a space and the currency name.
        l.SetVariable("ShowPrice", price.empty() ? "0" : "1");
        l.SetVariable("Price", price + " " + core::Trim(ValName.Caption()));
        // The layouts' own two-language captions, or the English ones for a foreign label.
        const bool en = composition.English;
        // The same caption control serves two purposes: for kind "3" it names the style number,
        // for kind "1" the model.
        l.SetVariable("QRLabel5", kind == "3" ? (en ? "Style №" : "Арт.N/style N.")
                                              : (en ? "Style:" : "Модел/style"));
        l.SetVariable("QRLabel7", en ? "Style №" : "Арт.N/style N.");
        l.SetVariable("QRLabel1", en ? "Size" : "Размер/size");
        l.SetVariable("QRMemo2", en ? "Color" : "Цвят/color");
        l.SetVariable("QRMemo3", en ? "Content" : "Състав / content");
        l.SetVariable("QRMemo5", en ? "Price" : "Цена/price");
    }
    ShowLabel(l);
}

void TPrnBarcode_Frm::PreviewGabluLabel() {
    const std::string code = core::Trim(Mat.Text());
    const std::string kind = core::Trim(BCtype.Text());
    // Kinds "12" and "13" share one layout and differ in caption language and in the half of the
    // origin they print. An unlisted kind ends the preview silently.
    const char* form = kind == "1"                    ? "TPrnGabluBarcode_Frm"
                       : kind == "12" || kind == "13" ? "TPrnGabluBarcodeNew_Frm"
                       : kind == "11"                 ? "TPrnGabluBarcodeBag_Frm"
                                                      : nullptr;
    if (!form)
        return;
    const auto article =
        FirstRow("SELECT Gr, GrCh, Color, \"SIZE\" AS Razmer FROM DBKart.Mat WHERE Id = :id",
                 {{"id", code}});
    if (!article)
        return;
    // The article's first picture; without one the label prints no picture.
    std::unique_ptr<data::MemTable> picture;
    // On a failed query an empty, inactive table takes the place of the picture, because the
    // layout is given a dataset pointer in any case. The table is declared before the layout and
    // so outlives it, which the raw pointer in CDSImg relies on.
    if (!common::ServerSqlTable("SELECT * FROM DBKart.Mat_Pics WHERE Id = :id AND PNum = 1",
                                {{"id", code}}, 1, picture) ||
        !picture)
        picture = std::make_unique<data::MemTable>();
    if (picture->Active())
        picture->First();
    auto layout = report::LoadLayout(printing::GarmentLabelLayoutText(form),
                                     {{"CDSImg", picture.get()}}, form);
    report::LoadedLayout& l = *layout;
    std::string color;
    common::KartNoToName("DBKart", "Color", "Text_Text", TrimmedField(*article, "Color"), color,
                         true);
    l.SetVariable("Color", core::Trim(color));
    l.SetVariable("BarcodeE2", ExtendedCode(code));
    const std::string price = core::Trim(Price.Text()) + " " + core::Trim(ValName.Caption());
    const std::string madeIn = MadeInEd.Caption();
    const std::size_t slash = madeIn.find('/');
    // Only kind "12" gets English captions; "1", "11" and "13" are Bulgarian.
    const bool english = kind == "12";
    l.SetVariable("ModelCap", english ? "Model :" : "Модел :");
    l.SetVariable("SizeCap", english ? "Size :" : "Размер :");
    l.SetVariable("ColorCap", english ? "Color :" : "Цвят :");
    l.SetVariable("PriceLb", (english ? "Price : " : "Цена : ") + price);
    if (kind == "11") {
        // Kind "11" prints the first six characters of the code and the subgroup's name, and sets
        // neither a size nor an origin.
        l.SetVariable("Model", core::Copy(code, 1, 6));
        const auto group = FirstRow(
            "SELECT Text_Text FROM DBKart.MatGrCh WHERE Id = :gr AND Id1 = :sub",
            {{"gr", TrimmedField(*article, "Gr")}, {"sub", TrimmedField(*article, "GrCh")}});
        l.SetVariable("Cap", group ? TrimmedField(*group, "Text_Text") : std::string());
    } else {
        // The model takes two lines: the first seven characters of the code, then what follows its
        // first dot. Code "1234567.89" gives "1234567" and "89"; a code without a dot leaves the
        // second line empty.
        const std::size_t dot = code.find('.');
        l.SetVariable("Model",
                      core::Copy(code, 1, 7) + "\r\n" +
                          (dot == std::string::npos ? std::string() : code.substr(dot + 1)));
        l.SetVariable("Razmer", TrimmedField(*article, "Razmer"));
        // Kind "13" takes the Bulgarian half of the origin and kind "12" the English half. Kind
        // "1" leaves MadeInCap unset, as its layout is a different one.
        if (kind == "13")
            l.SetVariable("MadeInCap", core::Trim(madeIn.substr(0, slash)));
        else if (kind == "12")
            l.SetVariable("MadeInCap", slash == std::string::npos
                                           ? std::string()
                                           : core::Trim(madeIn.substr(slash + 1)));
    }
    ShowLabel(l);
}

void TPrnBarcode_Frm::PreviewWeighedGoodsLabel() {
    const std::string code = core::Trim(Mat.Text());
    const auto article = FirstRow("SELECT Text_Text, Partida, Color, \"SIZE\" AS Razmer, Teglo, "
                                  "ProdGodnost, AltNum FROM DBKart.Mat WHERE Id = :id",
                                  {{"id", code}});
    if (!article)
        return;
    // The label is set up for its own printer; without that queue nothing is shown or printed.
    const std::string queue = printing::LabelPrinterQueue(printing::kWeighedGoodsLabels);
    // Checked before the layout is loaded, so a workstation without the printer gets the message
    // and no preview window.
    if (queue.empty()) {
        ui::ShowPlainMessage(printing::LabelPrinterMissing(printing::kWeighedGoodsLabels));
        return;
    }
    const char* form = "TPrnSumpeliaBarcode_Frm";
    auto layout = report::LoadLayout(printing::GarmentLabelLayoutText(form), {}, form);
    report::LoadedLayout& l = *layout;
    l.SetVariable("ArtName", TrimmedField(*article, "Text_Text"));
    l.SetVariable("TDLb", TrimmedField(*article, "Partida"));
    std::string storing, content;
    // For this label the article's colour entry carries the storage condition, and its size entry,
    // read below, carries the content text.
    common::KartNoToName("DBKart", "Color", "Text_Text", TrimmedField(*article, "Color"), storing,
                         true);
    // The size entry's content text, or its name when the entry has none.
    if (const auto size = FirstRow("SELECT LDSC, Text_Text FROM DBKart.Size WHERE Id = :id",
                                   {{"id", TrimmedField(*article, "Razmer")}})) {
        content = TrimmedField(*size, "LDSC");
        if (content.empty())
            content = TrimmedField(*size, "Text_Text");
    }
    l.SetVariable("StoringCond", "Условие за съхранение: " + core::Trim(storing));
    l.SetVariable("Content", core::Trim(content));
    const double weight = core::ParseAmount(TrimmedField(*article, "Teglo"));
    // A weight that cannot be read as a number prints as 0.000 and does not stop the label.
    l.SetVariable("Kol", core::FormatFloat("0.000", weight == core::kNotANumber ? 0 : weight));
    // The production date as typed (digits of dd/mm/yyyy).
    std::string digits;
    // Keeping the digits alone makes the result the same whether the masked field returns its
    // slashes and blanks or not.
    for (char ch : DateProduction.Text())
        if (ch >= '0' && ch <= '9')
            digits += ch;
    // Eight digits are regrouped with dots as day, month and year. With any other count typed
    // stays empty, and the lot line ends in a bare "L".
    const std::string typed = digits.size() == 8 ? digits.substr(0, 2) + "." + digits.substr(2, 2) +
                                                       "." + digits.substr(4)
                                                 : std::string();
    l.SetVariable("Lot", "Партиден №: L" + typed);
    std::string expiry;
    // Eight digits may still be no real date, such as day 31 of month 02: the lot then shows them
    // as typed while the expiry stays blank. The shelf life is counted in days, so 15 March plus
    // 30 gives 14 April; a missing or unreadable one counts as 0.
    if (const auto made = core::TryStrToDate(typed)) {
        const int days = core::TryStrToInt(TrimmedField(*article, "ProdGodnost")).value_or(0);
        expiry = core::FormatDateTime("dd.mm.yyyy", core::IncDay(*made, days));
    }
    l.SetVariable("Godnost", "Срок на годност: " + expiry + " г.");
    l.SetVariable("BCode", TrimmedField(*article, "AltNum"));
    report::Report& r = l.GetReport();
    r.ReportTitle = "Отпечатване на баркод етикети";
    // The callback sets the dedicated queue and hides the duplex choice before the user prints. It
    // captures queue by reference, so it must not be kept beyond this call.
    reporting::ShowPreviewModal(r, r.ReportTitle, {}, [&queue](reporting::TPreview_form& p) {
        p.PrinterQueue = queue;
        p.DuplexPrn.SetVisible(false);
    });
}

// The caller owns the layout and any dataset bound to it, and must keep both alive until the modal
// preview returns.
void TPrnBarcode_Frm::ShowLabel(report::LoadedLayout& layout) {
    report::Report& r = layout.GetReport();
    r.ReportTitle = "Отпечатване на баркод етикети";
    reporting::ShowPreviewModal(r, r.ReportTitle);
}

} // namespace warehouse
