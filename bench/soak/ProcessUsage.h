#pragma once

// What the process uses at one moment, as a soak run reports it.
struct ProcessUsage {
    long residentKilobytes; // pages in memory, as the system counts them
    long heapKilobytes; // blocks the allocator holds allocated
    double cpuSeconds; // user and system time so far

    static ProcessUsage now();
};
