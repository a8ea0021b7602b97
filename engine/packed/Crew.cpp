// The crew of threads: one round of jobs at a time, the threads waiting between rounds.

#include "Crew.h"

#include <algorithm>
#include <system_error>

namespace HuffUnit {

#ifndef _WIN32
namespace {
// The jobs' deepest calls take a few kilobytes of stack.
constexpr std::size_t kStackBytes = std::size_t(1) << 19;
} // namespace
#endif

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
#ifdef _WIN32
    for (std::thread& thread : FThreads) {
        thread.join();
    }
#else
    for (const pthread_t thread : FThreads) {
        pthread_join(thread, nullptr);
    }
#endif
}

#ifndef _WIN32
void* TCrew::Enter(void* crew) {
    static_cast<TCrew*>(crew)->Serve();
    return nullptr;
}
#endif

void TCrew::Start(unsigned jobs, std::function<void(unsigned)> job) {
    jobs = std::min(jobs, FSize);
    // Here and now: a text too small to share out starts no thread at all, and a crew the
    // system gave no thread runs every job itself.
    auto here = [&] {
        try {
            for (unsigned k = 0; k < jobs; ++k) {
                job(k);
            }
        } catch (...) {
            FFault = std::current_exception();
        }
    };
    if (jobs <= 1) {
        here();
        return;
    }
    if (FThreads.size() < jobs && !FNoThreads) {
        // Only as many threads as the round has jobs: a short stream that takes four need not
        // wait for the start of every core's. Where the system gives fewer threads (an
        // address-space limit leaves no room for their stacks), those it gives take every job
        // between them.
        FThreads.reserve(FSize);
#ifdef _WIN32
        try {
            while (FThreads.size() < jobs) {
                FThreads.emplace_back(&TCrew::Serve, this);
            }
        } catch (const std::system_error&) {
            FNoThreads = true;
        }
#else
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, kStackBytes);
        while (FThreads.size() < jobs) {
            pthread_t thread;
            if (pthread_create(&thread, &attributes, &TCrew::Enter, this) != 0) {
                FNoThreads = true;
                break;
            }
            FThreads.push_back(thread);
        }
        pthread_attr_destroy(&attributes);
#endif
    }
    if (FThreads.empty()) {
        here();
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(FMutex);
        FJob = std::move(job);
        FJobs = jobs;
        FNext = 0;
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

void TCrew::Serve() {
    unsigned seen = 0;
    std::unique_lock<std::mutex> lock(FMutex);
    for (;;) {
        FWake.wait(lock, [&] { return FStop || (FRound != seen && FNext < FJobs); });
        if (FStop) {
            return;
        }
        const unsigned k = FNext++;
        if (FNext == FJobs) {
            seen = FRound;
        }
        const std::function<void(unsigned)>& job = FJob;
        lock.unlock();
        std::exception_ptr fault;
        try {
            job(k);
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
