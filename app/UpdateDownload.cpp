// The download, check and unpacking of a new version at login.
#include "app/UpdateDownload.h"

#include <sodium.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "app/TLogoForm.h"
#include "app/UpdateServerLink.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUnpackError = "Грешка след декомпресия на новата версия!\r\n"
                                     "Обновяването ще бъде прекъснато опитайте отново!";

bool FromHex(const std::string& hex, unsigned char* out, std::size_t n) {
    std::size_t len = 0;
    return sodium_hex2bin(out, n, hex.data(), hex.size(), nullptr, &len, nullptr) == 0 && len == n;
}

// NewVer.exe of the archive (its entry found by file name, whatever the folder) into target.
bool UnpackProgram(const std::string& zipPath, const std::string& target) {
    int err = 0;
    zip_t* z = zip_open(zipPath.c_str(), ZIP_RDONLY, &err);
    if (!z)
        return false;
    bool ok = false;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        if (!name || !core::SameText(core::ExtractFileName(name), "NewVer.exe"))
            continue;
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        if (!f)
            break;
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        char buf[65536];
        zip_int64_t got = 0;
        ok = static_cast<bool>(out);
        while (ok && (got = zip_fread(f, buf, sizeof buf)) > 0)
            ok = static_cast<bool>(out.write(buf, got));
        ok = ok && got == 0;
        zip_fclose(f);
        break;
    }
    zip_discard(z);
    return ok;
}

} // namespace

PackageCheck CheckAndUnpackPackage(const std::string& dir, std::int64_t packedSize,
                                   std::int64_t unpackedSize, const std::string& signature,
                                   const std::string& publicKey) {
    const std::string zipPath = (fs::path(dir) / "NewVer.zip").string();
    const std::string exePath = (fs::path(dir) / "NewVer.Exe").string();
    std::error_code ec;
    fs::remove(exePath, ec);
    struct RemoveZip {
        std::string path;
        ~RemoveZip() {
            std::error_code e;
            fs::remove(path, e);
        }
    } removeZip{zipPath};
    const std::string stopped = "Обновяването е прекратено: ";
    const auto content = core::ReadWholeFile(zipPath);
    if (!content || static_cast<std::int64_t>(content->size()) != packedSize)
        return {false, stopped + "размерът на изтегления пакет не отговаря на очаквания!"};
    unsigned char key[crypto_sign_PUBLICKEYBYTES];
    if (!FromHex(publicKey, key, sizeof key))
        return {false, stopped + "не е зададен валиден ключ за проверка на подписа "
                                 "(UpdatePublicKey)!"};
    unsigned char sig[crypto_sign_BYTES];
    if (sodium_init() < 0 || !FromHex(signature, sig, sizeof sig) ||
        crypto_sign_verify_detached(sig, reinterpret_cast<const unsigned char*>(content->data()),
                                    content->size(), key) != 0)
        return {false, stopped + "подписът на изтегления пакет е невалиден!"};
    if (!UnpackProgram(zipPath, exePath) ||
        static_cast<std::int64_t>(fs::file_size(exePath, ec)) != unpackedSize || ec) {
        fs::remove(exePath, ec);
        return {false, kUnpackError};
    }
    return {true, {}};
}

void RunAutoUpdate(TLogoForm& form, const std::string& exePath) {
    if (DataModule() == nullptr)
        return;
    TDataSnapClient_Frm& dm = *DataModule();
    TSQLConnection& con = dm.ClientSQLCon;
    try {
        if (dm.AppServer)
            dm.AppServer->RemoteLogMessage("RemoteMsg",
                                           "Client AutoUpdate OldVer:" + ClientVersionText());
    } catch (const std::exception&) {
    }
    con.Close();
    const ConnectionParams saved = SaveConnectionParams(con);
    const UpdateServerSettings settings = ReadUpdateServerSettings();
    PointAtUpdateServer(con, settings);
    bool hidden = false;
    // Back to the application server, with the login shown again.
    const auto restore = [&] {
        dm.UpdateServer.reset();
        con.Close();
        RestoreConnectionParams(con, saved);
        try {
            con.Open();
            dm.AppServer = std::make_unique<TServerMethods1Client>(con.DBXConnection());
        } catch (const std::exception& e) {
            ui::ShowPlainMessage(e.what());
        }
        if (hidden)
            form.Show();
    };
    try {
        if (!settings.Host.empty())
            con.Open();
        if (!con.Connected()) {
            restore();
            return;
        }
        dm.UpdateServer = std::make_unique<TUpdateServerMethods1Client>(con.DBXConnection());
        form.Hide();
        hidden = true;
        const std::string dir = fs::path(exePath).parent_path().string();
        std::unique_ptr<data::Stream> stream;
        std::int64_t packed = 0, unpacked = 0;
        std::string signature;
        const bool got =
            dm.UpdateServer->DownloadVerssion(saved.HostName, "", "", form.SrvVer, stream, packed,
                                              unpacked) &&
            stream &&
            data::StreamToFile(stream, (fs::path(dir) / "NewVer.zip").string(), true, packed);
        if (!got) {
            ui::ShowPlainMessage("Обновяването е прекратено поради грешка:\r\nНе е открита "
                                 "необходимата версия: " +
                                 form.SrvVer);
            restore();
            return;
        }
        if (!dm.UpdateServer->GetVersionSignature(form.SrvVer, signature))
            signature.clear();
        const PackageCheck check =
            CheckAndUnpackPackage(dir, packed, unpacked, signature, settings.PublicKey);
        if (!check.Ok) {
            ui::ShowPlainMessage(check.Message);
            restore();
            return;
        }
        dm.UpdateServer.reset();
        con.Close();
        common::CurrentSession().UpdateInstalled = true;
        form.SetModalResult(ui::mrCancel);
        form.Close();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(std::string("Error:") + e.what());
        restore();
    }
}

void InstallUpdater(const std::string& exePath) {
    SetUpdater([exePath](TLogoForm& form) { RunAutoUpdate(form, exePath); });
}

} // namespace app
