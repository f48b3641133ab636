// Helpers of the paired benchmarks: the median time of a few runs, and a ratio line.
#pragma once
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace benchutil {

// Median seconds of `runs` calls of work; prepare runs untimed before each.
inline double MedianSeconds(int runs, const std::function<void()>& work,
                            const std::function<void()>& prepare = {}) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        const auto a = std::chrono::steady_clock::now();
        work();
        t.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The bare work and ours timed in turns, `runs` times each (prepare runs untimed before each
// timing): the medians of both and the median of the ratios of each turn, so that the noise of
// a shared machine falls on both sides alike.
struct Pair {
    double Bare = 0, Ours = 0, Ratio = 0;
};
inline Pair PairedMedians(int runs, const std::function<void()>& bare,
                          const std::function<void()>& ours,
                          const std::function<void()>& prepare = {}) {
    std::vector<double> b, o, r;
    for (int i = 0; i < runs; ++i) {
        b.push_back(MedianSeconds(1, bare, prepare));
        o.push_back(MedianSeconds(1, ours, prepare));
        r.push_back(o.back() / b.back());
    }
    for (auto* v : {&b, &o, &r})
        std::sort(v->begin(), v->end());
    const std::size_t m = static_cast<std::size_t>(runs) / 2;
    return {b[m], o[m], r[m]};
}

inline void PrintPair(const char* what, const char* bare, const char* ours, const Pair& p) {
    std::printf("%-36s %-28s %8.3f s | %-26s %8.3f s | ratio %.2f\n", what, bare, p.Bare, ours,
                p.Ours, p.Ratio);
}

// Peak resident memory in MB of `work` run in a child process of its own.
inline double PeakMegabytesInChild(const std::function<void()>& work) {
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid == 0) {
        work();
        ::_exit(0);
    }
    int status = 0;
    struct rusage ru {};
    ::wait4(pid, &status, 0, &ru);
    return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// Faults in this process's pages of the files it maps (the program, its libraries, the databases'
// shared index files) wherever the file's page is in memory already. A forked child shares them
// with its parent but maps them again only as it runs through them, so that without this its peak
// would count the code and the shared index that the work runs through as memory the work took.
inline void MapFilePagesInMemory() {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    char line[4096];
    std::vector<unsigned char> in;
    while (std::fgets(line, sizeof line, maps)) {
        unsigned long from = 0, to = 0, inode = 0;
        char perms[5] = {};
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %lu", &from, &to, perms, &inode) != 4 ||
            inode == 0 || perms[0] != 'r')
            continue;
        const std::size_t pages = (to - from) / page;
        in.assign(pages, 0);
        if (::mincore(reinterpret_cast<void*>(from), to - from, in.data()) != 0)
            continue;
        for (std::size_t i = 0; i < pages; ++i)
            if (in[i] & 1)
                (void)*reinterpret_cast<const volatile char*>(from + i * page);
    }
    std::fclose(maps);
}

// Peak resident memory in MB of `work` run in a child process of its own, the heap's free room
// given back first and the child's mapped files faulted in (MapFilePagesInMemory): what the work
// takes, not the code it runs. Subtract the figure of a child with no work.
inline double PeakWorkMegabytesInChild(const std::function<void()>& work) {
    ::malloc_trim(0);
    return PeakMegabytesInChild([&work] {
        MapFilePagesInMemory();
        work();
    });
}

// Resident memory of this process in MB, from /proc/self/statm.
inline double ResidentMegabytes() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

// How far this process's resident memory rose above where it stood while `work` ran, sampled
// every millisecond: for work whose threads a forked child would not have (a server in the
// process).
inline double PeakGrowthMegabytes(const std::function<void()>& work) {
    const double start = ResidentMegabytes();
    std::atomic<bool> done{false};
    std::atomic<double> peak{start};
    std::thread sampler([&] {
        while (!done) {
            const double now = ResidentMegabytes();
            if (now > peak)
                peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    work();
    const double end = ResidentMegabytes();
    done = true;
    sampler.join();
    return std::max(peak.load(), end) - start;
}

} // namespace benchutil
