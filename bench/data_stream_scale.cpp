// The dataset stream at 1M and 10M rows: time to write and to read, the stream's size and the
// memory the write and the read add to the process (each size in a child process of its own).
// Writing ten times the rows should take about ten times as long (fastest of three runs each).
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/BenchUtil.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"

namespace {

// The process's resident memory now and its peak since the last ResetPeak, in MB.
double StatusMb(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    const std::size_t n = std::strlen(field);
    while (f && std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0)
            kb = std::atof(line + n + 1);
    if (f)
        std::fclose(f);
    return kb / 1024.0;
}
void ResetPeak() {
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

void Fill(data::MemTable& t, int rows) {
    t.AddFieldDef("No", data::FieldType::LargeInt, 0, true);
    t.AddFieldDef("Name", data::FieldType::String, 40);
    t.AddFieldDef("Datum", data::FieldType::Date);
    t.AddFieldDef("Suma", data::FieldType::Currency);
    t.AddFieldDef("Kol", data::FieldType::Float);
    t.CreateDataSet();
    const core::DateTime start = core::EncodeDate(2019, 1, 1);
    for (int i = 0; i < rows; ++i)
        t.AppendRecord({std::int64_t{i}, i % 3 ? "Стока" : "Услуга за доставка",
                        core::DateTime(start.value + i % 365), core::Currency::FromRaw(i * 125LL),
                        i * 0.5});
}

// Runs in a child: fills the table, then writes and reads the stream, printing one line.
void Measure(int rows, bool compress, double* writeSeconds) {
    int fds[2];
    if (::pipe(fds) != 0)
        return;
    benchutil::PeakMegabytesInChild([&] {
        data::MemTable t;
        Fill(t, rows);
        const double base = StatusMb("VmRSS");
        ResetPeak();
        auto a = std::chrono::steady_clock::now();
        data::Bytes b = data::SaveDataSetToBytes(t, compress);
        const double write = Seconds(a);
        const double afterWrite = StatusMb("VmHWM");
        const std::size_t bytes = b.size(), capacity = b.capacity();
        t.Close();
        a = std::chrono::steady_clock::now();
        data::MemTable back;
        data::LoadDataSetFromBytes(b, back);
        const double read = Seconds(a);
        std::printf("%-9d %-5s write %7.3f s (%5.1f M rows/s) read %7.3f s  stream %7.1f MB "
                    "(capacity %7.1f MB)  write adds %7.1f MB\n",
                    rows, compress ? "zlib" : "plain", write, rows / write / 1e6, read,
                    static_cast<double>(bytes) / 1048576.0,
                    static_cast<double>(capacity) / 1048576.0, afterWrite - base);
        std::fflush(stdout);
        if (::write(fds[1], &write, sizeof write) != sizeof write)
            std::fprintf(stderr, "no result\n");
    });
    double w = 0;
    if (::read(fds[0], &w, sizeof w) == sizeof w)
        *writeSeconds = w;
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace

int main() {
    std::printf("Dataset stream at 1M and 10M rows:\n");
    // Each size runs three times and keeps its fastest write: the least disturbed by whatever
    // else the machine does.
    const auto fastest = [](int rows, bool compress) {
        double best = 0;
        for (int run = 0; run < 3; ++run) {
            double t = 0;
            Measure(rows, compress, &t);
            if (t > 0 && (best == 0 || t < best))
                best = t;
        }
        return best;
    };
    for (const bool compress : {false, true}) {
        const double one = fastest(1000000, compress);
        const double ten = fastest(10000000, compress);
        std::printf("%s: writing 10M rows takes %.2f times as long as 1M\n",
                    compress ? "zlib" : "plain", ten / one);
    }
    return 0;
}
