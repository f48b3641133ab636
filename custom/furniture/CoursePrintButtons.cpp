// The planning form's prints: the cutting or reservation list in the semi-product and
// reservation modes, the model list and the pack labels of a production course, one product's
// lines when MatFiltCh is ticked.
#include "common/HelpList.h"
#include "custom/furniture/CoursePrints.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "custom/posting/CoursePrintData.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace custom {

namespace {

// Sends four print buttons through one handler, where the button's tag and the mode choose which
// print is built, and previews the result. Tag 10 gives the cutting list in modes 100, 300, 600
// and 700 and the model list otherwise; the other tags can be narrowed to one product. A blank
// course, an abandoned product pick or an empty print stops before the preview. Captions and
// visibility follow DType, so ShowCoursePrints has to run again whenever the mode changes.
bool CuttingListMode(int mode) {
    return mode == 100 || mode == 300 || mode == 600 || mode == 700;
}

// The product whose lines a print keeps, picked from the course's lines; "" when none was.
std::string PickProduct(const std::string& course) {
    // An empty product asks for the whole course, whose rows then serve as the choices. The local
    // print owns those rows and has to outlive the pick list that reads them.
    auto lines = ModelListPrint(course, "");
    if (!lines)
        return "";
    std::string extra, result;
    common::ShowHelpListEx("", "LocalCDS", "", "MatId",
                           "MatName,RowId,ZDataText,ZNum,CustName,ExpText,RecDesc,FCity", "", "",
                           extra, 0, 0, 0, "Търсене в рецепти", 900, 350, -1, -1, true,
                           "Код на изделието#120@Наименование#300@Курс №#60@От дата#60@По завка "
                           "№#70@Клиент № - Наименование#200@Експедиция#70@Описание#500@Град/"
                           "Поделение#100",
                           "", "", "", false, "", "", lines->Rows.get(), result);
    return core::Trim(result);
}

} // namespace

void TVuskelSpr_Frm::PrepareCoursePrints() {
    PrintKursBtn.SetCaption("Отпечатване на курс");
    PrintKursBtn.SetTag(10);
    PrnLabelBtn.SetCaption("Печат на етикети");
    PrnLabelBtn.SetTag(20);
    PrnWCardBtn.SetCaption("Работна карта");
    PrnWCardBtn.SetTag(30);
    PrnBustarov_Btn.SetCaption(" Етикети Бустаров");
    PrnBustarov_Btn.SetTag(40);
    MatFiltCh.SetCaption("По изделие");
    for (ui::Button* b : {&PrintKursBtn, &PrnLabelBtn, &PrnWCardBtn, &PrnBustarov_Btn})
        b->OnClick = [this](ui::Component& sender) {
            // The tag is read from the sender, so one lambda serves all four buttons. The cast
            // holds because the handler is attached only to ui::Button objects.
            PrintKursBtnClick(static_cast<ui::Button&>(sender).Tag());
        };
}

void TVuskelSpr_Frm::ShowCoursePrints() {
    PrintKursBtn.SetCaption(DType == 100 ? "Печат на резервация" : "Отпечатване на курс");
    PrnLabelBtn.SetVisible(DType == 200);
    PrnWCardBtn.SetVisible(DType == 200);
    PrnBustarov_Btn.SetVisible(DType == 200);
    MatFiltCh.SetVisible(DType == 200);
}

bool TVuskelSpr_Frm::PrintKursBtnClick(int tag, const std::string& matId) {
    const std::string course = core::Trim(KursNom.Text());
    if (course.empty())
        return false;
    std::unique_ptr<CoursePrint> print;
    // Tag 10 in mode 300 builds a cutting list; in mode 200 it falls to the other branch and ends
    // in the model list.
    if (tag == 10 && CuttingListMode(DType)) {
        print = CuttingListPrint(DType, course);
    } else {
        std::string product = matId;
        // A product passed by the caller takes precedence, and the list opens only when none was
        // given.
        if (tag != 10 && MatFiltCh.Checked() && product.empty()) {
            product = PickProduct(course);
            // An abandoned pick has to stop here, because an empty product further down would
            // print the whole course.
            if (product.empty())
                return false;
        }
        // The model list is the fallback for tag 10 and always covers the whole course, even when
        // matId was passed.
        print = tag == kPackLabelsPrint      ? PackLabelsPrint(course, product)
                : tag == kWorkCardPrint      ? WorkCardsPrint(course, product)
                : tag == kPictureLabelsPrint ? PictureLabelsPrint(course, product)
                                             : ModelListPrint(course, "");
    }
    if (!print)
        return false;
    PreviewCoursePrint(*print, Caption());
    return true;
}

} // namespace custom
