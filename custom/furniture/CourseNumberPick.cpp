// The planning form's course number and order print: F10 or a double click on the course number
// offers the mode's courses (every production-course line in mode 200), and in the reservation
// mode a double click on a source line previews its customer order.
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "documents/DocumentServices.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

// The pick list's title per mode; nullptr for a mode that keeps no course table.
const char* CoursesTitle(int dtype) {
    // Lets the user pick a course number for the current mode and preview the customer order
    // behind a reservation line. DType steers both: it decides the list's title, whether there is
    // a list at all and which column supplies the number. The courses arrive from the server as a
    // stream, are loaded into a memory table and handed to the pick list. PrepareCourseNumberPick
    // attaches the events; the handlers return false when nothing was chosen or printed.
    switch (dtype) {
    case 100:
        return "Резервации на дамаски";
    case 200:
        return "Търсене в рецепти";
    case 300:
        return "Курс ПДЧ";
    case 400:
        return "Курс корпус";
    case 600:
        return "Курс Масив";
    case 700:
        return "Курс Рамки";
    default:
        return nullptr;
    }
}

// The archive numbers of "a - b"; false when either side is not a whole number.
bool ArchiveNumbers(const std::string& text, std::int64_t& sar1, std::int64_t& sar2) {
    // The text is split at the first dash: "1024 - 1031" gives 1024 and 1031, while "1024" and
    // "1024 - x" fail. A leading minus also fails, since the part before it is empty.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos)
        return false;
    const auto a = core::TryStrToInt64(core::Trim(text.substr(0, dash)));
    const auto b = core::TryStrToInt64(core::Trim(text.substr(dash + 1)));
    if (!a || !b)
        return false;
    // Written only once both sides have parsed, so a failure leaves the caller's values untouched.
    sar1 = *a;
    sar2 = *b;
    return true;
}

} // namespace

void TVuskelSpr_Frm::PrepareCourseNumberPick() {
    KursNom.OnDblClick = [this](ui::Component&) { KursNomDblClick(); };
    KursNom.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            // Key 0 marks the keystroke as used, so nothing after this handler acts on F10.
            key = 0;
            KursNomDblClick();
        }
    };
    ZGrid.OnDblClick = [this](ui::Component&) { ZGridDblClickCell(); };
}

bool TVuskelSpr_Frm::KursNomDblClick() {
    const char* title = CoursesTitle(DType);
    // A mode without courses ends here, before the server is asked.
    if (title == nullptr)
        return false;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::string msg;
    std::unique_ptr<data::MemTable> courses;
    // The order matters: the stream and its size are tested before loading, and the table before
    // use. Any failure ends in one message, the server's own text if it gave one.
    if (!common::ConnectedServer().CourseNumbers(DType, stream, size, msg) || !stream ||
        size <= 0 || !data::StreamToClientDataSet(stream, courses, size, idx, true) || !courses) {
        ui::ShowPlainMessage(msg.empty() ? "Няма  данни за справката!" : msg);
        return false;
    }
    std::string extra, result;
    // In mode 200 the rows are product lines keyed by MatID, so the course number comes back
    // separately in extra, through NDoc. In the other modes NDoc is itself the key and comes back
    // in result.
    if (DType == 200)
        common::ShowHelpListEx("", "LocalCDS", "", "MatID", "Text_Text,NDoc,DataSch,ZNum,CustName",
                               "", "NDoc", extra, 0, 0, 0, title, 800, 350, Left(), -1, true,
                               "Код на изделието#120@Наименование#300@Курс №#60@От дата#60@По "
                               "завка №#70@Клиент № - Наименование#200@",
                               "", "", "", false, "", "", courses.get(), result);
    else
        common::ShowHelpListEx("", "LocalCDS", "", "NDoc", "DataSch", "", "", extra, 0, 0, 0, title,
                               300, 350, Left(), -1, true, std::string(title) + "#100@От Дата#80@",
                               "", "", "", false, "", "", courses.get(), result);
    // In mode 200, a line with MatID "A1" and NDoc "57" returns "A1" in result and "57" in extra,
    // and "57" goes into the edit.
    const std::string chosen = core::Trim(DType == 200 ? extra : result);
    // An empty result means no row was picked. The second test stops a picked row without a course
    // number from blanking KursNom.
    if (core::Trim(result).empty() || chosen.empty())
        return false;
    KursNom.SetText(chosen);
    return true;
}

bool TVuskelSpr_Frm::ZGridDblClickCell() {
    if (DType != 100 || !MemTB || MemTB->IsEmpty())
        return false;
    // The pair is read from the current record before Locate, and the fields used below come from
    // the record Locate settles on.
    const std::vector<data::Value> key = {MemTB->FieldByName("NDoc").AsValue(),
                                          MemTB->FieldByName("MatID").AsValue()};
    if (!MemTB->Locate("NDoc;MatID", key))
        return false;
    std::int64_t sar1 = 0, sar2 = 0;
    // Lines whose ArhNom is not a pair of whole numbers have no order to preview, and the double
    // click passes without a message.
    if (!ArchiveNumbers(MemTB->FieldByName("ArhNom").AsString(), sar1, sar2))
        return false;
    const core::DateTime day = MemTB->FieldByName("Data").AsDateTime();
    // The print service is a replaceable callable that may be unset, so it is tested before the
    // call.
    const auto& print = documents::Services().PrintPostedDocument;
    if (!print) {
        ui::ShowPlainMessage("Печатът на документи все още не е достъпен.");
        return false;
    }
    print(610, false, core::Trim(MemTB->FieldByName("NDoc").AsString()), day, sar1, sar2);
    return true;
}

} // namespace custom
