// A crew of threads that run the jobs of one round side by side: the parallel coding and
// decoding hand each thread its piece of a text or its section of data bytes.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <pthread.h>
#endif

namespace HuffUnit {

// The processor's cores as the system counts them; at least 1.
unsigned CoreCount();

class TCrew {
public:
    // A crew of threads threads (at least 1). A crew of one runs every job on the caller's
    // thread; the others are started only when a round first needs them.
    explicit TCrew(unsigned threads);
    ~TCrew();
    TCrew(const TCrew&) = delete;
    TCrew& operator=(const TCrew&) = delete;

    unsigned Size() const { return FSize; }
    // Starts job(0) to job(jobs - 1), each on a thread of its own (jobs at most Size()); with
    // one job, or a crew of one, the jobs run here and now. A job must not take for granted
    // which thread runs it. Wait must follow before the next
    // Start.
    void Start(unsigned jobs, std::function<void(unsigned)> job);
    // Returns once every job of the round has ended; rethrows the first exception a job threw.
    void Wait();
    // Start and Wait.
    void Run(unsigned jobs, std::function<void(unsigned)> job) {
        Start(jobs, std::move(job));
        Wait();
    }

private:
    void Serve();

    unsigned FSize;
    // Started with small stacks where the system lets us choose: the jobs need little, and a
    // crew of many threads should not take a stack of megabytes each of the address space.
#ifdef _WIN32
    std::vector<std::thread> FThreads;
#else
    std::vector<pthread_t> FThreads;
    static void* Enter(void* crew);
#endif
    std::mutex FMutex;
    std::condition_variable FWake;
    std::condition_variable FDone;
    std::function<void(unsigned)> FJob;
    unsigned FJobs = 0;
    unsigned FNext = 0;  // the next job of the round to take
    unsigned FRound = 0; // counts the rounds, so that a thread takes each round once
    unsigned FRunning = 0;
    bool FStop = false;
    bool FNoThreads = false; // the system refused a thread: no more are asked for
    std::exception_ptr FFault;
};

} // namespace HuffUnit
