/*
 * Takes a snapshot of the calling process from three sources: /proc for resident pages, the
 * allocator for heap and getrusage for CPU time.
 */
#include "ProcessUsage.h"

#include <cstdio>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

ProcessUsage ProcessUsage::now()
{
    long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        // The second field is the resident page count; if it can't be read, zero is reported.
        if (std::fscanf(statm, "%ld %ld", &size, &pages) != 2)
            pages = 0;
        std::fclose(statm);
    }
    const struct mallinfo2 heap = mallinfo2();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return {pages * (sysconf(_SC_PAGESIZE) / 1024), long((heap.uordblks + heap.hblkhd) / 1024),
        seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}
