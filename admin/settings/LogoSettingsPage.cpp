// "Лого": the firm's two pictures kept by the server (the company logo 1 in Logo, the
// certificate logo 2 in SertLogo), each loaded from the server, replaced from a file and sent
// back on "Запис"; logo 1 also becomes the session's logo for the prints that follow.
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "admin/settings/SettingsPageView.h"
#include "admin/settings/ToolSettingsPages.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/Picture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// Keeps two pictures, each in a slot made of an image, a size label and a load button, with the
// number by which the server knows it. Bytes reach the image from the server after a page load or
// from a chosen file, and are decoded first so that the size can be shown. Saving sends the bytes
// the image holds at that moment, so a file chosen earlier goes to the server only then. Both
// slots live in one shared state object that the page and its handlers use.
struct LogoSlot {
    LogoSlot(ui::Component& form, ui::Control& sheet, const char* image, const char* size,
             const char* button, int id, int tag)
        : Image(&form, image, &sheet), Size(&form, size, &sheet), Load(&form, button, &sheet),
          Id(id) {
        Load.SetCaption("Зареждане от файл");
        Load.SetTag(tag);
        Image.SetWidth(160);
        Image.SetHeight(64);
        Image.SetStretch(true);
    }
    ui::Image Image;
    ui::Label Size;
    ui::BitBtn Load;
    int Id;
};

struct LogoPage {
    LogoPage(ui::Component& form, ui::Control& sheet)
        : Logo(form, sheet, "Logo", "LogoSize", "Button4", 1, 100),
          SertLogo(form, sheet, "SertLogo", "SLogoSize", "Button3", 2, 200) {}
    LogoSlot Logo, SertLogo;
};

void ShowSize(LogoSlot& slot, const report::Picture& picture) {
    slot.Size.SetCaption("Width: " + std::to_string(picture.Width()) +
                         " Height:" + std::to_string(picture.Height()));
}

// The server's picture; a logo it does not give leaves the image and its size as they are.
void LoadFromServer(LogoSlot& slot) {
    // An exception ends the load as quietly as a missing logo does, so one picture's failure does
    // not keep the other from loading.
    try {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        if (!common::ConnectedServer().GetLogo(slot.Id, stream, size, idx) || !stream || size <= 0)
            return;
        std::unique_ptr<data::MemoryStream> bytes;
        if (!data::StreamToMemory(stream, bytes, 3, size, idx) || !bytes)
            return;
        // Decoded before the image is touched: bytes that make this throw leave the old picture
        // and its size together.
        const auto picture = report::Picture::FromBytes(bytes->Data());
        slot.Image.LoadFromBytes(bytes->Data());
        ShowSize(slot, *picture);
    } catch (const std::exception&) {
        return;
    }
}

void LoadFromFile(LogoSlot& slot) {
    std::string file;
    if (!ui::OpenFileDialog("", "BMP|*.bmp|PNG|*.png|JPG|*.jpg|All Files|*.*", true, file))
        return;
    const std::vector<std::uint8_t> bytes = ReadPictureFile(file);
    std::shared_ptr<const report::Picture> picture;
    try {
        picture = report::Picture::FromBytes(bytes);
    } catch (const std::exception&) {
        picture = nullptr;
    }
    // The dialog also offers all files, so the content decides and not the extension. A failed
    // decoding and a width of zero are both refused, and the old picture stays.
    if (picture == nullptr || picture->Width() <= 0) {
        ui::ShowMessageDialog("Файлът не е картина!", ui::mtWarning, kSettingsCaption, {ui::mbOK});
        return;
    }
    slot.Image.LoadFromBytes(bytes);
    ShowSize(slot, *picture);
}

// Sends the picture; a refused one says so. True when nothing was refused.
bool SendLogo(LogoSlot& slot) {
    const std::vector<std::uint8_t>& bytes = slot.Image.Bytes();
    // An empty slot counts as success: nothing is sent, and the page can be saved without a
    // picture.
    if (bytes.empty())
        return true;
    // A refusal by the server and an exception on the way end in the same message and the same
    // false.
    bool sent = false;
    try {
        std::unique_ptr<data::Stream> stream = std::make_unique<data::MemoryStream>(bytes);
        sent = common::ConnectedServer().SetLogo(slot.Id, stream,
                                                 static_cast<std::int64_t>(bytes.size()));
    } catch (const std::exception&) {
        sent = false;
    }
    if (!sent) {
        ui::ShowMessageDialog("Логото не е записано!", ui::mtError, kSettingsCaption, {ui::mbOK});
        return false;
    }
    // Done only after the server has accepted the picture, so a refused one does not reach the
    // session's logo. The certificate logo has no copy here.
    if (slot.Id == 1)
        common::CurrentSession().Logo1.assign(bytes.begin(), bytes.end());
    return true;
}

} // namespace

void WireLogoSettingsPage(SettingsPageView& page) {
    if (page.Caption() != "Лого")
        return;
    // The click handlers below hold plain pointers to the slots inside this object, so the page
    // must keep it alive as long as its buttons.
    auto state = std::make_shared<LogoPage>(page.Owner(), page.Sheet());
    page.Keep(state);
    for (LogoSlot* slot : {&state->Logo, &state->SertLogo}) {
        slot->Load.OnClick = [slot](ui::Component&) { LoadFromFile(*slot); };
        page.Adopt(slot->Image);
        page.Adopt(slot->Size);
        page.Adopt(slot->Load);
        page.AddRow({&slot->Image, &slot->Size, &slot->Load}, 4);
    }
    ThenRun(page.AfterLoad, [state] {
        LoadFromServer(state->Logo);
        LoadFromServer(state->SertLogo);
    });
    page.AfterSave = [state] {
        // Both are sent before the results are joined. Joining the calls directly with && would
        // skip the certificate logo whenever the first one was refused.
        const bool first = SendLogo(state->Logo);
        const bool second = SendLogo(state->SertLogo);
        return first && second;
    };
}

} // namespace admin
