// The temporary files of the saves under way, for a handler that runs when the program is
// interrupted (a signal handler, or the console's control handler on a thread of its own). Such
// a handler may only look at what is already there, so the slots are fixed and each holds a
// name or nothing; the names stay owned by the saves. Internal to the file layer.
#pragma once

#include <atomic>

namespace HuffUnit::Internal {

template <class Char> class TTempFileSlots {
public:
    void Register(const Char* name) {
        for (std::atomic<const Char*>& slot : FSlots) {
            const Char* empty = nullptr;
            if (slot.compare_exchange_strong(empty, name)) {
                return;
            }
        }
        // More saves at once than slots: this one is still removed on every other way out.
    }

    void Unregister(const Char* name) {
        for (std::atomic<const Char*>& slot : FSlots) {
            const Char* held = name;
            if (slot.compare_exchange_strong(held, nullptr)) {
                return;
            }
        }
    }

    // Calls remove with every name registered; safe inside a signal handler.
    template <class Remove> void RemoveAll(Remove remove) {
        for (std::atomic<const Char*>& slot : FSlots) {
            if (const Char* name = slot.load()) {
                remove(name);
            }
        }
    }

private:
    static constexpr int kSlots = 16;
    std::atomic<const Char*> FSlots[kSlots] = {};
};

} // namespace HuffUnit::Internal
