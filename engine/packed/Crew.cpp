// The crew of threads: one round of jobs at a time, the threads waiting between rounds.

#include "Crew.h"

#include <algorithm>

namespace HuffUnit {

unsigned CoreCount() {
    return std::max(1u, std::thread::hardware_concurrency());
}

TCrew::TCrew(unsigned threads) : FSize(std::max(1u, threads)) {}

TCrew::~TCrew() {
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FStop = true;
    }
    FWake.notify_all();
    for (std::thread& thread : FThreads) {
        thread.join();
    }
}

void TCrew::Start(unsigned jobs, std::function<void(unsigned)> job) {
    jobs = std::min(jobs, FSize);
    if (jobs <= 1) {
        // Here and now: a text too small to share out starts no thread at all.
        try {
            for (unsigned k = 0; k < jobs; ++k) {
                job(k);
            }
        } catch (...) {
            FFault = std::current_exception();
        }
        return;
    }
    if (FThreads.empty()) {
        FThreads.reserve(FSize);
        for (unsigned k = 0; k < FSize; ++k) {
            FThreads.emplace_back(&TCrew::Serve, this, k);
        }
    }
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FJob = std::move(job);
        FJobs = jobs;
        FRunning = jobs;
        ++FRound;
    }
    FWake.notify_all();
}

void TCrew::Wait() {
    std::unique_lock<std::mutex> lock(FMutex);
    FDone.wait(lock, [&] { return FRunning == 0; });
    FJob = nullptr;
    if (FFault) {
        const std::exception_ptr fault = FFault;
        FFault = nullptr;
        std::rethrow_exception(fault);
    }
}

void TCrew::Serve(unsigned index) {
    unsigned seen = 0;
    for (;;) {
        std::unique_lock<std::mutex> lock(FMutex);
        FWake.wait(lock, [&] { return FStop || FRound != seen; });
        if (FStop) {
            return;
        }
        seen = FRound;
        if (index >= FJobs) {
            continue;
        }
        const std::function<void(unsigned)>& job = FJob;
        lock.unlock();
        std::exception_ptr fault;
        try {
            job(index);
        } catch (...) {
            fault = std::current_exception();
        }
        lock.lock();
        if (fault && !FFault) {
            FFault = fault;
        }
        if (--FRunning == 0) {
            FDone.notify_all();
        }
    }
}

} // namespace HuffUnit
