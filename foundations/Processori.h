#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// The processors this process may run on: those of its affinity mask (a
// process bound to some of the machine's processors, as `taskset` or a
// container binds it, gets no more threads than it has processors), else
// those the machine has; at least 1.
unsigned processoriDisponibili();

// The n bytes from p written once, to zero, by up to `fili` threads in
// pieces of a few megabytes (0: as many as the processors allow, up to 8).
// For fresh storage about to be filled on one thread: a first write costs a
// page fault a page, and the faults of several threads overlap.
void scriviPrima(void* p, std::size_t n, std::size_t fili = 0);

// Runs lavoro on fili threads, the calling one among them; each takes the
// next of the quanti jobs from the shared counter it is given. A thread that
// cannot be started leaves its jobs to the others; an exception stops the
// rest and is thrown again on the calling thread.
template <class Lavoro>
void suFili(std::size_t fili, std::size_t quanti, const Lavoro& lavoro) {
    std::atomic<std::size_t> prossima{0};
    std::mutex guardia;
    std::exception_ptr errore;
    const auto filo = [&] {
        try {
            lavoro(prossima);
        } catch (...) {
            const std::lock_guard<std::mutex> chiave(guardia);
            if (!errore) errore = std::current_exception();
            prossima = quanti;
        }
    };
    std::vector<std::thread> altri;
    for (std::size_t f = 1; f < fili; ++f) {
        try {
            altri.emplace_back(filo);
        } catch (const std::system_error&) {
            break;  // no more threads: those started and this one do it all
        }
    }
    filo();
    for (std::thread& f : altri) f.join();
    if (errore) std::rethrow_exception(errore);
}
