// Peak memory of the outside payloads a workstation reads: a 64 MB CSV of empty cells in the card
// import, a template with 12,000 nested brackets and one with a 16000 x 16000 PNG. Each runs in a
// child process of its own and prints its peak resident memory and the refusal it met.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "bench/BenchUtil.h"
#include "catalogs/KartImport.h"
#include "platform/core/Error.h"
#include "platform/report/LayoutFile.h"

namespace {

void Run(const char* what, const std::function<void()>& work) {
    const double mb = benchutil::PeakMegabytesInChild([&] {
        try {
            work();
            std::printf("%-44s loaded\n", what);
        } catch (const core::Error& e) {
            std::printf("%-44s refused: %.160s\n", what, e.what());
        }
        std::fflush(stdout);
    });
    std::printf("%-44s peak %8.1f MB\n", what, mb);
}

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    const auto put = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    put(13);
    png += "IHDR";
    put(width);
    put(height);
    png += std::string("\x01\x00\x00\x00\x00", 5);
    put(0); // the header is refused before any checksum is read
    return png;
}

} // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("pelva_import_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string csv = (dir / "empty.csv").string();
    {
        const std::string line = std::string(999, ';') + "\n";
        std::ofstream out(csv, std::ios::binary);
        for (std::size_t n = 0; n + line.size() <= catalogs::kMaxImportFileBytes; n += line.size())
            out << line;
    }
    Run("64 MB CSV of empty cells", [&] { catalogs::ReadImportRows(csv); });

    const std::string parens = std::string(12000, '(') + "1" + std::string(12000, ')');
    Run("template with 12,000 nested brackets", [&] {
        report::LoadLayout("<layout><band type=\"title\"><text>[" + parens +
                               "]</text></band></layout>",
                           {}, "Вложена");
    });

    std::string hex;
    for (unsigned char b : PngHeader(16000, 16000)) {
        static const char* digits = "0123456789ABCDEF";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    Run("template with a 16000 x 16000 PNG", [&] {
        report::LoadLayout("<layout><band type=\"title\"><picture>" + hex +
                               "</picture></band></layout>",
                           {}, "Лого");
    });
    std::filesystem::remove_all(dir);
    return 0;
}
