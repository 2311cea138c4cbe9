/*
 * Runs one seeded session of random actions. For each action run draws it from the generator,
 * traces it, arms the hang guard, plays it on player a, counts its message boxes, folds a state
 * digest into the run's digest and collects the Checker's and the key filter's violations. With
 * lockstep a second player replays each action and must reach the same digest. Every violation is
 * counted, but texts are stored only while fewer than ten are kept, each with the last twelve
 * actions.
 */
#include "monkey.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "checks.h"
#include "player.h"

namespace pv::monkey {

namespace {

// A watchdog thread: when no new action has begun for 300 seconds it prints the action and seed
// and aborts the whole process.
class HangGuard {
public:
    // thread_ is the last member, so the watcher starts only after the mutex, condition variable
    // and counters are built.
    explicit HangGuard(std::uint64_t seed) : seed_(seed), thread_([this] { watch(); }) {}
    ~HangGuard()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void begin(std::uint64_t index, const Action& a)
    {
        std::lock_guard lock(mutex_);
        index_ = index;
        what_ = a.scenario();
        // The watcher waits for generation_ to change, so each begin restarts its 300-second
        // window.
        ++generation_;
    }

private:
    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!done_) {
            const std::uint64_t seen = generation_;
            // With a predicate, wait_for returns false only when the time ran out and neither
            // done_ nor a new action came.
            if (wake_.wait_for(lock, std::chrono::seconds(300), [&] { return done_ || generation_ != seen; }))
                continue;
            std::fprintf(stderr, "monkey: action %llu of seed %llu has not returned: %s\n",
                         static_cast<unsigned long long>(index_), static_cast<unsigned long long>(seed_),
                         what_.c_str());
            std::abort();
        }
    }

    std::uint64_t seed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::uint64_t index_ = 0, generation_ = 0;
    std::string what_;
    std::thread thread_;
};

} // namespace

std::string Findings::summary() const
{
    std::ostringstream s;
    s << "  actions played: " << actions << "\n"
      << "  field-against-model checks: " << modelChecks << "\n"
      << "  key filter checks: " << keyChecks << "\n"
      << "  message boxes: " << faults << "\n";
    for (const auto& [text, count] : messages)
        s << "    " << count << " x " << text << "\n";
    if (cutNominal > 0)
        s << "  an input field showing its model value cut, as the program writes it: " << cutNominal
          << " checks\n";
    char d[32];
    std::snprintf(d, sizeof d, "%016llX", static_cast<unsigned long long>(digest));
    s << "  digest: " << d << "\n  violations: " << violationCount << "\n";
    for (const auto& v : violations)
        s << "  VIOLATION " << v << "\n";
    return s.str();
}

Findings run(const Options& o)
{
    Findings found;
    Rng rng(o.seed);
    Player a;
    std::unique_ptr<Player> b;
    if (o.lockstep)
        b = std::make_unique<Player>();
    // The messages are read once before the loop, so the first action's messages are only its own.
    a.form().meldungen(); // the start-up reports nothing, but start clean
    if (b)
        b->form().meldungen();
    Checker checker(a.form().form());

    HangGuard guard(o.seed);
    std::vector<std::string> recent; // the last actions, to show with a violation

    // FNV-1a offset basis; each action's hash is folded in by xor and then a multiply by the FNV
    // prime, so the same hashes in another order give another digest.
    found.digest = 0xCBF29CE484222325ULL;
    for (std::uint64_t i = 0; i < o.actions; ++i) {
        const Action action = nextAction(rng, a.form(), a.shownPage());
        if (o.trace)
            o.trace(i, action);
        guard.begin(i, action);
        recent.push_back(action.scenario());
        if (recent.size() > 12)
            recent.erase(recent.begin());

        a.play(action);
        const auto messages = a.form().meldungen();
        ++found.actions;
        found.faults += messages.size();
        for (const auto& m : messages)
            ++found.messages[m];
        const std::uint64_t h = stateDigest(a.form().form(), messages);
        found.digest = (found.digest ^ h) * 0x100000001B3ULL;

        // A fault is any message box shown by this action; it marks the input fields stale in the
        // checker.
        auto v = checker.check(a.form().form(), !messages.empty(), messages, found.modelChecks);
        if (const auto& k = a.lastKey(); k.happened) {
            ++found.keyChecks;
            for (auto& one : checkKey(a.form().form(), k.field, k.before, k.after, k.textBefore))
                v.push_back(std::move(one));
        }
        if (b) {
            b->play(action);
            const auto messagesB = b->form().meldungen();
            // Only the digests are compared: every text, every model value and the messages.
            if (stateDigest(b->form().form(), messagesB) != h)
                v.push_back("a second form playing the same actions shows something else");
        }
        if (!v.empty()) {
            found.violationCount += v.size();
            // The check is on stored texts, not batches; one batch may push the store past ten.
            if (found.violations.size() < 10) {
                std::string context = "after action " + std::to_string(i) + " of seed " +
                                      std::to_string(o.seed) + "; the last actions were:";
                for (const auto& r : recent)
                    context += "\n      " + r;
                for (const auto& one : v)
                    found.violations.push_back(one + "\n    " + context);
            }
            // Dropping b ends the lockstep comparison for the rest of the run.
            if (b)
                b.reset(); // after a divergence the two would only keep differing
        }
    }
    found.cutNominal = checker.cutShown();
    return found;
}

} // namespace pv::monkey
