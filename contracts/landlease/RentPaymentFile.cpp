// The rent payment file.
#include "contracts/landlease/RentPaymentFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "common/IdentityNumbers.h"
#include "common/NumberHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace contracts {

namespace {

// An existing payment file larger than this is not read back.
constexpr std::uintmax_t kMaxExistingFile = 64ull * 1024 * 1024;

// A Windows-1251 text cut to its field and filled with `fill`, on the left or the right.
std::string Field(const std::string& text, std::size_t width, bool right = false, char fill = ' ') {
    // Converting to one byte per character first makes the width count characters, so the cut
    // never splits a Cyrillic letter. Field("7", 5, true, '0') gives "00007".
    std::string t = core::Utf8ToCp1251(text);
    if (t.size() > width)
        t.resize(width);
    // After the cut the size is at most the width, so this unsigned subtraction cannot wrap round.
    const std::string pad(width - t.size(), fill);
    return right ? pad + t : t + pad;
}

std::string Money(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// The company number as a file name: letters and digits only.
bool FileStem(const std::string& bulstat, std::string& stem) {
    // The stem is filled in even when the check below fails, so the result has to be tested before
    // the stem is used.
    stem = core::Trim(bulstat);
    if (stem.empty())
        return false;
    // Separators, dots and blanks are refused, so the number cannot lead the path out of the
    // chosen folder.
    for (char c : stem)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const std::string& line : lines)
        out << line << "\r\n";
    // Closing flushes the buffer, so a write that fails only at this point still turns the result
    // to false.
    out.close();
    return static_cast<bool>(out);
}

// The lines of an existing payment file, without their line ends.
bool ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
    // With the error code a missing or unreadable file comes back as a failure instead of an
    // exception.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxExistingFile)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::string line;
    // The binary stream keeps the CR, which is taken off here. Blank lines are dropped, so the
    // last line kept has text from which a number can be read.
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return true;
}

} // namespace

std::string RentPaymentHeader(const RentFirm& firm, double total, int year) {
    // The fields before the total take 7 + 13 + 40 + 2 + 40 = 102 characters, so the total stands
    // at offset 102, where WriteRentPaymentFile reads it back. Changing a width here means
    // changing that offset too.
    return "00000  " + Field(firm.Bulstat, 13) + Field(firm.Name, 40) + "  " +
           Field(core::Trim(firm.City) + " " + core::Trim(firm.Address), 40) +
           Field(Money(total), 13, true) + Field("0.00", 13, true) + "    " +
           Field(std::to_string(year), 4, true, '0');
}

std::string RentPaymentLine(int number, const std::string& egn, const std::string& name,
                            double amount) {
    // The amount stands at offset 102 as in the header: 5 + 2 + 13 + 40 + 42. The sequence number
    // must stay in the first five characters, because appending continues from it.
    return Field(std::to_string(number), 5, true, '0') + "00" + Field(egn, 13) + Field(name, 40) +
           std::string(42, ' ') + Field(Money(amount), 13, true) + std::string(9, ' ') +
           "0.0011      ";
}

std::vector<RentPayee> SumRentByHeir(const std::vector<RentPayee>& rows) {
    std::vector<RentPayee> heirs;
    // Maps a number and name to a position in the result; a position stays valid when the vector
    // grows, a pointer would not.
    std::map<std::pair<std::string, std::string>, std::size_t> at;
    for (const RentPayee& r : rows) {
        const std::string egn = core::Trim(r.Egn);
        if (egn.empty())
            continue;
        const auto key = std::make_pair(egn, r.Name);
        // The emplace leaves an existing entry alone. Rows A 10, B 5, A 3 give A 13 and B 5.
        const auto [it, added] = at.emplace(key, heirs.size());
        if (added)
            heirs.push_back({egn, r.Name, 0});
        heirs[it->second].Rent += r.Rent;
    }
    return heirs;
}

RentPaymentOutcome WriteRentPaymentFile(const std::string& folder, const RentFirm& firm, int year,
                                        double price, const std::vector<RentPayee>& payees,
                                        const std::string& amountMask,
                                        const std::function<bool()>& append) {
    namespace fs = std::filesystem;
    RentPaymentOutcome out;
    std::string stem;
    if (!FileStem(firm.Bulstat, stem)) {
        out.Error = "Фирмата няма ЕИК, с който да бъде наименуван файлът!";
        return out;
    }
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        out.Error = "Не е избрана папка!";
        return out;
    }
    const fs::path file = fs::path(folder) / (stem + ".TXT");
    const fs::path errors = fs::path(folder) / (stem + "_err_egn.TXT");

    // The heirs' amounts: the same rounded values go into the lines and the header's total.
    struct Line {
        // Points into the caller's list, which outlives these lines.
        const RentPayee* Heir;
        double Amount;
    };
    std::vector<Line> lines;
    std::vector<std::string> errorLines;
    double total = 0;
    for (const RentPayee& p : payees) {
        // A rejected heir goes only to the error list: no line, no number and no share in the
        // total.
        if (!common::IsValidEGN(core::Trim(p.Egn))) {
            errorLines.push_back(Field(p.Egn, 13) + Field(p.Name, 40));
            continue;
        }
        const double amount =
            common::RoundUpByMask(amountMask.empty() ? "0.00" : amountMask, p.Rent * price);
        lines.push_back({&p, amount});
        total += amount;
    }
    out.InvalidEgn = static_cast<int>(errorLines.size());

    std::vector<std::string> old;
    double oldTotal = 0;
    int number = 0;
    // The question is asked only if the file exists; an empty callback or the answer false
    // replaces the file.
    if (fs::exists(file, ec) && append && append()) {
        // Leaving here, before anything is opened for writing, keeps the unreadable file as it
        // was.
        if (!ReadLines(file, old)) {
            out.Error = "Файлът " + file.string() + " не може да бъде прочетен!";
            return out;
        }
        if (!old.empty()) {
            const std::string& header = old.front();
            if (header.size() >= 115) {
                // A total that cannot be parsed counts as 0.
                const double t = core::ParseAmount(core::Trim(header.substr(102, 13)));
                oldTotal = t == core::kNotANumber ? 0 : t;
            }
            // The old header goes, since a new one with the joint total is written in its place.
            old.erase(old.begin());
        }
        // A last line starting with "00012" makes the next heir number 13; without a readable
        // number the count starts again at 1.
        if (!old.empty())
            number = core::TryStrToInt(old.back().substr(0, 5)).value_or(0);
    }

    std::vector<std::string> written;
    written.push_back(RentPaymentHeader(firm, oldTotal + total, year));
    written.insert(written.end(), old.begin(), old.end());
    for (const Line& l : lines)
        written.push_back(RentPaymentLine(++number, l.Heir->Egn, l.Heir->Name, l.Amount));
    if (!WriteLines(file, written)) {
        out.Error = "Файлът " + file.string() + " не може да бъде записан!";
        return out;
    }
    // Written even when no heir was rejected, so that the list of an earlier run does not remain.
    if (!WriteLines(errors, errorLines)) {
        out.Error = "Файлът " + errors.string() + " не може да бъде записан!";
        return out;
    }
    out.Written = true;
    out.LastNumber = number;
    return out;
}

} // namespace contracts
