// The article labels of the barcode label print: the composition and care texts, and the
// window's previews of the garment, care, small garment, article and weighed-goods labels and
// of the template the firm keeps for the feature.
#include "warehouse/BarcodeLabelPreviews.h"

#include <exception>
#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/LayoutFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "printing/GarmentLabelLayouts.h"
#include "printing/GarmentLabelSizes.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "warehouse/TPrnBarcode_Frm.h"

namespace warehouse {

namespace {

bool IsBulgarian(const LabelLanguage& l) {
    return core::SameText(l.Id, "BG");
}

std::vector<std::string> Parts(const std::string& content) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= content.size()) {
        const std::size_t comma = content.find(',', start);
        const std::string part = core::Trim(
            content.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (!part.empty())
            out.push_back(part);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return out;
}

// One row of a query, or null.
std::unique_ptr<data::MemTable> FirstRow(const std::string& sql, const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

std::string TrimmedField(data::DataSet& row, const char* field) {
    return core::Trim(row.FieldByName(field).AsString());
}

std::string DictionaryTranslation(const std::string& key, const std::string& lang) {
    const auto row = FirstRow("SELECT Price FROM DBKart.Dictionary WHERE Id = :id AND Lang = :lang",
                              {{"id", key}, {"lang", lang}});
    return row ? TrimmedField(*row, "Price") : std::string();
}

void SetSizes(report::LoadedLayout& l, const printing::GarmentLabelSizes& s) {
    l.SetVariable("HasSize", s.HasSize ? "1" : "0");
    l.SetVariable("BGSize", s.BGSize);
    l.SetVariable("DSize", s.DSize);
    l.SetVariable("USASize", s.USASize);
    l.SetVariable("UKSize", s.UKSize);
    l.SetVariable("EISize", s.EISize);
}

} // namespace

LabelComposition ComposeLabelContent(const std::string& content,
                                     const std::vector<LabelLanguage>& languages,
                                     const LabelTranslator& translate) {
    LabelComposition c;
    for (const LabelLanguage& l : languages)
        if (!IsBulgarian(l) && !l.Checked)
            c.English = true;
    for (const std::string& part : Parts(content)) {
        const std::size_t percent = part.find('%');
        const std::string word =
            core::Trim(percent == std::string::npos ? part : part.substr(percent + 1));
        std::string line =
            c.English && percent != std::string::npos ? part.substr(0, percent + 1) : part;
        for (const LabelLanguage& l : languages) {
            if (!l.Checked)
                continue;
            const std::string t = translate(word, l.Id);
            if (!t.empty())
                line += ", " + t;
        }
        if (!c.Content.empty())
            c.Content += "\r\n";
        c.Content += line;
    }
    return c;
}

std::string LabelTreatmentLines(const std::string& treatment,
                                const std::vector<LabelLanguage>& languages,
                                const LabelTranslator& translate) {
    std::string out;
    for (const LabelLanguage& l : languages) {
        if (!l.Checked)
            continue;
        for (char ch : treatment) {
            const std::string t = translate(std::string("#") + ch, l.Id);
            if (t.empty())
                continue;
            if (!out.empty())
                out += "\r\n";
            out += t;
        }
    }
    return out;
}

std::vector<LabelLanguage> TPrnBarcode_Frm::Languages() const {
    std::vector<LabelLanguage> out;
    if (!LangCDS)
        return out;
    for (LangCDS->First(); !LangCDS->Eof(); LangCDS->Next())
        out.push_back({core::Trim(LangCDS->FieldByName("ID").AsString()),
                       LangCDS->FieldByName("Checked").AsBoolean()});
    return out;
}

bool TPrnBarcode_Frm::PreviewFirmTemplate() {
    const std::string firm = core::Trim(common::GetNastr(1, 705, 3061, 2));
    if (firm.empty() || firm != core::Trim(common::FirmText("f_bulstat")))
        return false;
    const std::string code = core::Trim(Mat.Text());
    const auto article =
        FirstRow("SELECT Text_Text, AltNum FROM DBKart.Mat WHERE Id = :id", {{"id", code}});
    if (!article)
        return true;
    auto preview = ui::MakeForm<reporting::TPreviewFR_form>();
    data::MemTable& t = preview->MemTable1;
    t.AddFieldDef("Barcode", data::FieldType::String, 20);
    t.AddFieldDef("Name", data::FieldType::String, 200);
    t.AddFieldDef("SPLCode", data::FieldType::String, 50);
    t.CreateDataSet();
    const std::string alt = TrimmedField(*article, "AltNum");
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

void TPrnBarcode_Frm::PreviewArticleLabel() {
    const std::string code = core::Trim(Mat.Text());
    const std::string kind = core::Trim(BCtype.Text());
    const char* form = nullptr;
    if (Scheme == kOskevScheme)
        form = kind == "1"   ? "TPrnOskevBarcode_Frm"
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
    const std::size_t slash = madeIn.find('/');
    l.SetVariable("MadeInBG", core::Trim(madeIn.substr(0, slash)));
    l.SetVariable("MadeINEng", slash == std::string::npos ? std::string()
                                                          : core::Trim(madeIn.substr(slash + 1)));
    std::string name = TrimmedField(*article, "Text_Text");
    // The composition and the care code of the article's content entry.
    std::string contentText, treatment, e2;
    if (const auto ext =
            FirstRow("SELECT E2, Content FROM DBKart.ExtendMat WHERE ID = :id", {{"id", code}})) {
        e2 = TrimmedField(*ext, "E2");
        if (const auto content =
                FirstRow("SELECT Text_Text, TreatCH FROM DBKart.Content WHERE Id = :id",
                         {{"id", TrimmedField(*ext, "Content")}})) {
            contentText = TrimmedField(*content, "Text_Text");
            treatment = TrimmedField(*content, "TreatCH");
        }
    }
    const auto languages = Languages();
    const LabelComposition composition =
        ComposeLabelContent(contentText, languages, DictionaryTranslation);
    l.SetVariable("Content", composition.Content);
    const printing::GarmentLabelSizes sizes = printing::GarmentSizesOf(code, kind == "2");
    SetSizes(l, sizes);
    if (kind == "2") {
        l.SetVariable("ArtName", name);
        l.SetVariable("ArtNum", core::Copy(code, 1, 6));
        l.SetVariable("BCPrn", common::ReadBoolSetting(4, 702, 755, 609) ? code : e2);
        l.SetVariable("treatment", treatment);
        l.SetVariable("TreatDesc",
                      LabelTreatmentLines(treatment, languages, DictionaryTranslation));
        l.SetVariable("SmallSizes", sizes.BGSize == "XXL" || sizes.BGSize == "3XL" ? "1" : "0");
    } else {
        if (composition.English && !TrimmedField(*article, "Text_EngText").empty())
            name = TrimmedField(*article, "Text_EngText");
        l.SetVariable("Name", name);
        l.SetVariable("Model", sizes.Model);
        l.SetVariable("Color", sizes.Color);
        l.SetVariable("BCode", code);
        const std::string price = core::Trim(Price.Text());
        l.SetVariable("ShowPrice", price.empty() ? "0" : "1");
        l.SetVariable("Price", price + " " + core::Trim(ValName.Caption()));
        const bool en = composition.English;
        l.SetVariable("QRLabel5", en ? (kind == "3" ? "Style №" : "Style:") : "Модел:");
        l.SetVariable("QRLabel7", en ? "Style №" : "Модел №");
        l.SetVariable("QRLabel1", en ? "Size" : "Размер");
        l.SetVariable("QRMemo2", en ? "Color" : "Цвят");
        l.SetVariable("QRMemo3", en ? "Content" : "Състав");
        l.SetVariable("QRMemo5", en ? "Price" : "Цена");
    }
    report::Report& r = l.GetReport();
    r.ReportTitle = "Отпечатване на баркод етикети";
    reporting::ShowPreviewModal(r, r.ReportTitle);
}

} // namespace warehouse
