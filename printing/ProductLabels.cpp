// Product label rows, their ZPL and their output.
#include "printing/ProductLabels.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "common/KartLookup.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/report/Output.h"
#include "platform/ui/MessageDialog.h"
#include "printing/PackagingLabelTexts.h"

// Turns material codes into label rows, the rows into ZPL text, and the text into a file or a raw
// job for the lp command. PrintProductLabels drives the whole path and hands over the text of all
// labels at once. The buyer number on a material's card picks the barcode form and the vendor mark
// while a row is built; the layout later recognises the form from these two alone. The builder and
// ReelLabelTextsOf therefore have to be changed together.
extern char** environ;

namespace printing {

using namespace common;

namespace {

// Batch character i (0-based), empty past the end.
std::string BatchChar(const std::string& batch, std::size_t i) {
    // A short batch thus gives empty parts and no exception from substr.
    return i < batch.size() ? batch.substr(i, 1) : std::string();
}

// "1" to "9" as "01" to "09"; any other character c as its code - 55 ("A" is 10).
std::string TwoDigits(const std::string& c) {
    if (c.empty())
        return "";
    if (c[0] >= '1' && c[0] <= '9')
        return "0" + c;
    // One character covers a whole month or day: "C" (67) gives "12" and "V" (86) gives "31".
    return std::to_string(static_cast<unsigned char>(c[0]) - 55);
}

// Tries the ISO form first, then the form TryStrToDate reads. An empty or unreadable date counts
// as the current year.
int YearOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (auto d = core::FromIso(t))
        return core::DecodeDate(*d).year;
    if (auto d = core::TryStrToDate(t))
        return core::DecodeDate(*d).year;
    return core::DecodeDate(core::Date()).year;
}

// A failed lookup becomes empty text, so lookups can be nested without checks; the caller cannot
// tell a missing entry from an empty field.
std::string Lookup(const std::string& table, const std::string& field, const std::string& key) {
    std::string res;
    if (!KartNoToName("FBDATA", table, field, key, res, true))
        return "";
    return res;
}

// The buyer's order number: the request's `PPC_NOM`, cut before a "!" that is not its first
// character.
std::string OrderPoNumber(const std::string& order) {
    // Two steps: the order gives ZNUM from PROD_PLAN, and that value is the key into F_ZAIAVKI.
    std::string po = Lookup("F_ZAIAVKI", "PPC_NOM", Lookup("PROD_PLAN", "ZNUM", order));
    const std::size_t bang = po.find('!');
    // "4500!2" becomes "4500", while "!45" stays whole.
    if (bang != std::string::npos && bang > 0)
        po.resize(bang);
    return po;
}

std::string WithoutPoints(std::string s) {
    std::erase(s, '.');
    return s;
}

// Field data for ^FH_: the characters ZPL reads as commands written as hexadecimal.
std::string ZplText(const std::string& s) {
    std::string out;
    for (char c : s) {
        // The underscore has to be escaped as well, because ^FH_ makes it the escape sign: "A_B"
        // becomes "A_5FB". The buffer holds three characters and the closing zero.
        if (c == '^' || c == '~' || c == '_') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "_%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Writes one line of text at x, y in printer dots, h high and wide. The text is escaped here, so
// callers must pass it plain or it would be escaped twice.
void Field(std::string& zpl, int x, int y, int h, const std::string& text) {
    zpl += "^FO" + std::to_string(x) + "," + std::to_string(y) + "^A0N," + std::to_string(h) + "," +
           std::to_string(h) + "^FH_^FD" + ZplText(text) + "^FS\n";
}

} // namespace

// Starts from default captions and values and overwrites them step by step: first by the material
// code, then for VAZ, then for the two special barcode forms. Later steps win, so their order
// matters. The lines are added only when the values are final.
ReelLabelTexts ReelLabelTextsOf(const ProductLabelRow& r, bool bobbinForm, bool vazFlag) {
    std::string item = "ITEM CODE", date = "DATE", vendor = "VENDOR", batch = "MFG. REF.";
    std::string itemValue = r.PMICode, vendorValue = r.Vendor, firmCode = r.RURedu;
    std::string dims = r.Dimention, perforation = r.Perforacia;
    std::string captionLine, captionValue, dateValue = r.PDate;
    const bool longProduct = !r.RURedu.empty() && (r.RURedu[0] == 'T' || r.RURedu[0] == 'V');
    // The row does not carry its buyer, so the form is told by how the barcode begins; rfind from
    // position 0 tests the beginning only. Rows built for buyers 1505 and 1525 match.
    const bool gs1 =
        !r.PMICode.empty() && r.BarCode.rfind("&FNC1;240" + r.PMICode + "&FNC1;10", 0) == 0;
    // Matches the barcode built for buyer 1301, where "#95" + vendor + "#10" follows the item
    // code. It works because that row's Vendor holds the same text as its barcode.
    const bool bat =
        r.BarCode.size() > 1 && r.BarCode.find("#95" + r.Vendor + "#", 1) != std::string::npos;
    if (longProduct) {
        captionLine = r.MatName;
        if (r.Vendor == "469") {
            vendor = "Batch ID";
            vendorValue = r.PONUM;
        }
    }
    // The values change places here: the size moves to the perforation line and the perforation
    // goes behind the item code, so 123 and 7 give "123.7". They are read from r, not from the
    // variables being overwritten.
    if (r.Vendor == "VAZ") {
        dims = bobbinForm && vazFlag ? "DT code" : "";
        perforation = r.Dimention;
        vendorValue = "Dunovarta";
        firmCode.clear();
        itemValue = r.PMICode + "." + r.Perforacia;
        captionLine = r.MatName;
    }
    ReelLabelTexts t;
    // The material code moves to the vendor line, so firmCode is cleared to keep it from printing
    // twice.
    if (gs1) {
        batch = "LOT:";
        captionLine = "PO Number";
        captionValue = r.PONUM;
        vendor = "Dunovarta Code";
        vendorValue = r.RURedu;
        firmCode.clear();
        dims = r.MatName;
        date = bobbinForm ? "Exp. date:" : "Exp. Date";
        t.BarcodeLine = ReelBarcodeLine(r.BarCode, r.PMICode, r.Vendor);
    } else if (bat) {
        // "Batch" and "Width/Length" stand as captions without a value; the lot number comes two
        // lines below "Batch", behind "-".
        date = "Batch";
        dateValue.clear();
        item = "BAT Mat. Code";
        captionLine = "Width/Length";
        batch = "-";
        t.BarcodeLine = ReelBarcodeLine(r.BarCode, r.PMICode, r.Vendor);
    }
    // A pair with both parts empty is left out and the lines after it move up; a caption alone
    // still takes a line.
    const auto add = [&t](std::string caption, std::string value) {
        if (!caption.empty() || !value.empty())
            t.Lines.emplace_back(std::move(caption), std::move(value));
    };
    add(captionLine, captionValue);
    add(item, itemValue);
    add("", firmCode);
    add("", dims);
    add(date, dateValue);
    add(vendor, vendorValue);
    add(batch, r.LotNum);
    if (!perforation.empty())
        add("", perforation);
    // The arrow needs exactly L or R; another direction prints none.
    if (r.Vendor != "Dunovarta" && r.Vendor != "VAZ" && (r.Direction == "L" || r.Direction == "R"))
        add("", r.Direction == "L" ? "<--" : "-->");
    return t;
}

std::optional<ProductLabelRow> BuildProductLabelRow(const std::string& code,
                                                    const ProductLabelRequest& request,
                                                    std::string& vendor) {
    // The last dot splits the code, so "T100.20.4A5S" is material "T100.20" with batch "4A5S".
    // Without a dot the whole code is the material and the batch is empty.
    const std::size_t dot = code.rfind('.');
    const std::string withoutBatch = dot == std::string::npos ? code : code.substr(0, dot);
    const std::string key = request.KeepLot ? code : withoutBatch;
    std::string card;
    if (!KartNoToName("FBDATA", "MAT",
                      "AltNum,FLMat,FLGp,SchetNapr,Cena,Size,MeOpak,Partida,Text_Text,LCH_Date",
                      key, card, true)) {
        ui::ShowPlainMessage("Няма такъв материал в картотеката!\r\n" + code);
        return std::nullopt;
    }
    // The fields come back as one NUL-separated text, and the numbers used here are places in the
    // field list above: a field inserted in its middle would shift those after it.
    const auto tok = [&card](int i) { return Qstr(card, i, U'\0'); };
    const std::string altNum = tok(0), schetNapr = tok(3), cena = tok(4), size = tok(5),
                      meOpak = tok(6), buyer = core::Trim(tok(7));
    ProductLabelRow r;
    r.PMICode = request.CustomerItemCode.empty() ? altNum : request.CustomerItemCode;
    const std::string batch = dot == std::string::npos ? std::string() : code.substr(dot + 1);
    r.RURedu = withoutBatch;
    // Batch "4A5S" reads as year digit 4, month A (10), day 5 (05) and kind S.
    const std::string yearDigit = BatchChar(batch, 0), kind = BatchChar(batch, 3);
    const std::string month = TwoDigits(BatchChar(batch, 1)), day = TwoDigits(BatchChar(batch, 2));
    // With size 20, meOpak 500 and cena 64, buyer 1452 gets "20mm/500m/64mm" and the others
    // "64/20/500".
    r.Dimention = buyer == "1452" ? size + "mm/" + meOpak + "m/" + cena + "mm"
                                  : cena + "/" + size + "/" + meOpak;
    r.MatName = tok(8);
    if (!schetNapr.empty())
        r.Direction = core::Copy(schetNapr, 1, 1);
    // The batch holds only the last digit of the year; this adds the digit before it, judged by
    // the card's date. Digit 4 gives 24 for a card dated after 2019, otherwise 14.
    const std::string century = YearOf(tok(9)) > 2019 ? "2" : "1";
    const auto pdate = [&](int raise) {
        std::string year = century + yearDigit;
        // Raising 24 by 1 gives 25, kept to two digits by the remainder and the format. A year
        // that is not a number stays as it is.
        if (raise != 0)
            if (auto y = core::TryStrToInt(year))
                year = core::FormatFloat("00", (*y + raise) % 100);
        return day + "." + month + "." + year;
    };
    r.PDate = pdate(0);

    const bool perforated = !request.Perforation.empty();
    // The first matching branch wins, so this form goes before the buyers' own. Kind S needs
    // perforation or hot foil and a material not starting with T; kind R needs perforation.
    if ((kind == "S" && (perforated || request.HotFoil) &&
         (r.RURedu.empty() || r.RURedu[0] != 'T')) ||
        (kind == "R" && perforated)) {
        // The leading "^" does not reach the printer as a command, because ZplText writes it as
        // "_5E".
        r.BarCode = "^" + code + "@" + request.Order;
        if (!request.Size.empty())
            r.Dimention = core::FormatFloat("0", core::ParseAmount(request.Size));
    } else if (buyer == "1124") {
        // Item code 12.34 with batch 4A5S gives "1234", "05", "10", "1", "4", the vendor, "4A5S"
        // and "A", joined without separators.
        r.BarCode = WithoutPoints(r.PMICode) + day + month + "1" + yearDigit + vendor + batch + "A";
    } else if (buyer == "1301") {
        vendor = GetNastr(4, 802, 900, 102);
        r.BarCode = "96" + r.PMICode + "#95" + vendor + "#10" + batch;
    } else if (buyer == "1505") {
        r.PONUM = OrderPoNumber(request.Order);
        r.BarCode = "&FNC1;240" + r.PMICode + "&FNC1;10" + batch + "&FNC1;30" + "1";
        // This form prints an expiry date, one year after the date in the batch: 05.10.24 becomes
        // 05.10.25.
        r.PDate = pdate(1);
        r.Vendor = "VERIZ";
    } else if (buyer == "1525") {
        r.PONUM = OrderPoNumber(request.Order);
        r.BarCode = "&FNC1;240" + r.PMICode + "&FNC1;10" + batch;
        r.PDate = pdate(1);
        r.Vendor = "Dunovarta";
    } else {
        if (buyer == "1452") {
            r.Vendor = "VAZ";
        } else if (buyer == "469" || buyer == "237") {
            r.Vendor = "469";
            r.PONUM = Lookup("PROD_PLAN", "ZNUM", request.Order);
        } else {
            r.Vendor = "Dunovarta";
        }
        r.BarCode = "!" + code;
    }
    // Fills the mark for the branches that set none; for buyer 1301 this makes it equal to the
    // vendor inside the barcode.
    if (r.Vendor.empty())
        r.Vendor = vendor;
    r.LotNum = batch;
    if (perforated)
        r.Perforacia = request.Perforation;
    return r;
}

std::string ProductLabelsZpl(const std::vector<ProductLabelRow>& rows, bool bobbinForm,
                             bool vazFlag, int copies) {
    std::string zpl;
    for (const ProductLabelRow& r : rows) {
        // Each row is a complete label from ^XA to ^XZ. ^CI28 tells the printer that the text is
        // UTF-8.
        zpl += "^XA\n^CI28\n";
        const ReelLabelTexts t = ReelLabelTextsOf(r, bobbinForm, vazFlag);
        int y = 20;
        for (const auto& [caption, value] : t.Lines) {
            Field(zpl, 20, y, 26, caption.empty() ? value : caption + " " + value);
            y += 30;
        }
        // GS1 function characters become the Code 128 FNC1 of ZPL.
        std::string data = ZplText(r.BarCode);
        // Done after the escaping, which leaves these marks whole as they hold none of its three
        // characters. Each pass removes one mark, so the loop ends.
        for (std::size_t p; (p = data.find("&FNC1;")) != std::string::npos;)
            data.replace(p, 6, ">8");
        // The barcode starts at 240 or lower down, clear of the text: five lines end at y 170 and
        // keep 240, eight end at 260 and push it to 270.
        const int bar = std::max(y + 10, 240);
        if (t.BarcodeLine.empty()) {
            zpl += "^FO20," + std::to_string(bar) + "^BY2^BCN,90,Y,N,N^FH_^FD" + data + "^FS\n";
        } else {
            // The printer's own text under the bars is switched off here, since BarcodeLine is
            // printed below them instead.
            zpl += "^FO20," + std::to_string(bar) + "^BY2^BCN,90,N,N,N^FH_^FD" + data + "^FS\n";
            Field(zpl, 20, bar + 96, 22, t.BarcodeLine);
        }
        // The printer does the repeating, so the text holds each label once; a count below 1
        // prints one.
        zpl += "^PQ" + std::to_string(copies < 1 ? 1 : copies) + "\n^XZ\n";
    }
    return zpl;
}

void SendLabels(const std::string& zpl, const LabelOutput& output,
                const LabelPrinterChoice& printer) {
    // A file name takes precedence: the text is written there and no printer is looked up.
    if (!output.File.empty()) {
        std::ofstream f(output.File, std::ios::binary);
        f << zpl;
        if (!f)
            throw core::Error("Файлът " + output.File + " не може да бъде записан");
        return;
    }
    // The label printer is the queue of the name its setting gives, or of its model.
    std::string queue = output.Queue.empty() ? LabelPrinterQueue(printer) : output.Queue;
    if (queue.empty())
        throw core::Error(LabelPrinterMissing(printer));
    if (!report::IsValidQueueName(queue))
        throw core::Error("Невалидно име на принтер: \"" + queue + "\"");
    // mkstemps creates the file and replaces the X's in path itself, so path then holds the real
    // name. The 4 is the length of ".zpl", which stays at the end.
    std::string path = core::TempRoot() + "/pelva-labels-XXXXXX.zpl";
    const int fd = ::mkstemps(path.data(), 4);
    if (fd < 0)
        throw core::Error("Не може да бъде създаден временен файл за печат");
    ::close(fd);
    // Deletes the file when the function is left, by a throw as well; on the normal way that is
    // after lp has ended.
    struct Remove {
        std::string path;
        ~Remove() { std::remove(path.c_str()); }
    } remove{path};
    {
        // The block closes the stream, so the text is written out before lp opens the file.
        std::ofstream f(path, std::ios::binary);
        f << zpl;
    }
    // The argument list needs writable characters, so each word is a string that lives past the
    // spawn; the null pointer ends the list. The raw option asks for the ZPL to be passed on
    // unconverted.
    std::string program = "lp", dashD = "-d", dashO = "-o", raw = "raw";
    std::vector<char*> argv = {program.data(), dashD.data(), queue.data(), dashO.data(),
                               raw.data(),     path.data(),  nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Drops the line lp prints about the accepted job; its error output is left as it is.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // Searches PATH for lp and returns the error number itself, which is why the message uses rc
    // and not errno.
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        throw core::Error("Програмата за печат lp не може да бъде стартирана: " +
                          std::string(std::strerror(rc)));
    int status = 0;
    // A signal can interrupt the wait without lp having ended, so only other errors give up.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw core::Error("Грешка при изчакване на програмата за печат lp");
    // Exit code 0 means that lp accepted the job, not that the labels are already printed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw core::Error("Печатът на принтер " + queue + " не успя");
}

void PrintProductLabels(const std::string& Code, const ProductLabelRequest& request,
                        data::DataSet* Rows, bool FirstRowOnly, int Copies,
                        const LabelOutput& output) {
    const bool haveRows = Rows != nullptr && Rows->Active() && !Rows->IsEmpty();
    if (Code.empty() && !haveRows)
        return;
    std::string vendor = GetNastr(4, 802, 900, 4);
    std::vector<ProductLabelRow> labels;
    std::string first = Code;
    // Without a dataset Code gives the single label. With one, the codes come from its rows and
    // Code only helps to choose the form below.
    if (Rows == nullptr) {
        if (auto r = BuildProductLabelRow(Code, request, vendor))
            labels.push_back(*r);
    } else if (haveRows) {
        // With FirstRowOnly the cursor is not moved, so the label is made for the row the dataset
        // stands on.
        if (!FirstRowOnly)
            Rows->First();
        if (first.empty())
            first = Rows->FieldByName("Mat_Usl").AsString();
        do {
            // A code without a card yields no row; the loop goes on with the next one.
            if (auto r =
                    BuildProductLabelRow(Rows->FieldByName("Mat_Usl").AsString(), request, vendor))
                labels.push_back(*r);
            if (FirstRowOnly)
                break;
            Rows->Next();
        } while (!Rows->Eof());
    }
    // The form is chosen once for all labels, from the first code: one starting with V is not a
    // bobbin. The setting is read only for bobbins.
    const bool bobbin = first.empty() || first[0] != 'V';
    const bool vaz = bobbin && ReadBoolSetting(1, 705, 3061, 1);
    SendLabels(ProductLabelsZpl(labels, bobbin, vaz, Copies), output);
}

} // namespace printing
