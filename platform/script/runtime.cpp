// The engine's run state: global names, frames, bounds and the random generator.
#include "runtime.h"

#include "script_error.h"
#include "stack_guard.h"
#include "vector_state.h"

#include <algorithm>
#include <cstring>

namespace vb::script {

namespace {

// Statements between two looks at the clock and the budget.
constexpr qint64 kCheckInterval = 1024;
// Stack kept free below the deepest call, for the host's dialogs and the built-ins.
constexpr std::size_t kStackReserve = 512 * 1024;

} // namespace

// --- FrameStack ---------------------------------------------------------------------------

void FrameStack::nextChunk(int count) {
    // The bound is tested before anything changes, so a refused push leaves the stack as it was.
    const qint64 inUse = chunks_.empty() ? 0 : chunks_[chunk_].valuesBefore + top_;
    if (inUse + count > MaxValues)
        throw ScriptError(ScriptErrorNumber::OutOfStackSpace);
    auto makeChunk = [](int size) {
        Chunk chunk;
        chunk.values = std::make_unique<ScriptValue[]>(size_t(size));
        chunk.size = size;
        return chunk;
    };
    size_t next = 0;
    if (!chunks_.empty()) {
        // A chunk left by earlier, deeper calls is used again; one too small for this push is
        // replaced, which moves no live frame.
        next = chunk_ + 1;
        if (next < chunks_.size() && chunks_[next].size < count)
            chunks_[next] = makeChunk(count); // chunks past the current one are unused
    }
    if (next == chunks_.size())
        chunks_.push_back(makeChunk(std::max(chunks_.empty() ? FirstChunkSize : ChunkSize, count)));
    // With 250 of the first 256 values in use, a push of 10 does not fit in the 6 left: the new
    // chunk records 250 and those 6 stay unused.
    chunks_[next].valuesBefore = inUse;
    enterChunk(next);
    top_ = 0;
}

// The difference of the two counts restores the old top: 250 before this chunk less 0 before the
// first gives 250. The chunk left stays allocated for later pushes.
void FrameStack::leaveChunk() {
    const qint64 valuesBefore = chunks_[chunk_].valuesBefore;
    enterChunk(chunk_ - 1);
    top_ = int(valuesBefore - chunks_[chunk_].valuesBefore);
}

void FrameStack::enterChunk(size_t chunk) {
    const Chunk& entered = chunks_[chunk];
    chunk_ = chunk;
    base_ = entered.values.get();
    // With 4194000 values below, the room is 304 however large the chunk, so the one comparison in
    // `push` also keeps the overall bound.
    room_ = int(std::min<qint64>(entered.size, MaxValues - entered.valuesBefore));
}

// --- RandomGenerator ----------------------------------------------------------------------

double RandomGenerator::next(std::optional<double> argument) {
    if (argument) {
        if (*argument == 0)
            return current();
        // A negative argument replaces the state, so the same n gives the same number whatever
        // came before. For -1 the float bits are BF800000; adding the top byte BF and keeping 24
        // bits gives 8000BF, which is then stepped once.
        if (*argument < 0) {
            const float single = float(*argument);
            quint32 bits = 0;
            std::memcpy(&bits, &single, sizeof bits);
            state_ = (bits + (bits >> 24)) & 0xFFFFFF;
        }
    }
    // Unsigned overflow drops only bits above the 24 that are kept, so the result stays from 0 up
    // to but not including 1.
    state_ = (state_ * 1140671485u + 12820163u) & 0xFFFFFF;
    return current();
}

void RandomGenerator::randomize(double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Only the upper half of the double counts: 1.0 has 3FF00000 there, which folds to 3FF0 for
    // bits 8 to 23. The old low byte stays, so the outcome also depends on the state before.
    const quint32 high = quint32(bits >> 32);
    const quint32 mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    state_ = (state_ & 0xFF) | (mixed & 0xFFFF00);
}

// --- Runtime ------------------------------------------------------------------------------

Runtime::Runtime()
    : gauge(std::make_shared<ScriptArray::Gauge>()) {
    gauge->limit = limits.maxArrayElements;
}

GlobalSymbol& Runtime::symbol(const QString& name) {
    const QString key = name.toLower();
    if (GlobalSymbol* found = symbolIndex_.value(key))
        return *found;
    // A deque does not move its elements when it grows at the end, so pointers to symbols stay
    // good.
    GlobalSymbol& created = symbols_.emplace_back();
    created.name = name;
    symbolIndex_.insert(key, &created);
    return created;
}

GlobalSymbol* Runtime::findSymbol(const QString& name) {
    return symbolIndex_.value(name.toLower());
}

void Runtime::beginOperation() {
    running_ = true;
    stopRequested_ = false;
    gauge->limit = limits.maxArrayElements;
    steps_ = 0;
    nextCheckpoint_ = kCheckInterval;
    // With a budget of 100 the first check falls on step 101, the first step past it, instead of
    // 1024.
    if (limits.statementBudget > 0)
        nextCheckpoint_ = std::min(nextCheckpoint_, limits.statementBudget + 1);
    startMs_ = host().monotonicMilliseconds();
    lastProgressMs_ = startMs_;
    pausedMs_ = 0;
    nextAskMs_ = limits.askToStopAfterMs;
    callDepth_ = 0;
    // The stack grows downwards: a call may go as far down as the operation's budget and
    // the thread's own stack (less a reserve) allow.
    const quintptr top = quintptr(KORVANE_FRAME_ADDRESS());
    const std::size_t remaining = stackRemaining();
    // With no more than the reserve left, nothing is usable and the limit is the present frame
    // itself.
    const std::size_t usable =
        std::min(limits.maxStackBytes, remaining > kStackReserve ? remaining - kStackReserve : 0);
    stackLimit_ = usable < top ? top - usable : 0;
}

void Runtime::endOperation() {
    running_ = false;
}

qint64 Runtime::runningMilliseconds() {
    return host().monotonicMilliseconds() - startMs_ - pausedMs_;
}

void Runtime::checkpoint() {
    auto stop = [](ScriptErrorNumber number) {
        ScriptError error(number);
        error.markFatal();
        throw error;
    };
    if (limits.statementBudget > 0 && steps_ > limits.statementBudget)
        stop(ScriptErrorNumber::StatementBudgetExceeded);
    if (stopRequested_)
        stop(ScriptErrorNumber::UserInterrupt);

    const qint64 now = host().monotonicMilliseconds();
    if (now - lastProgressMs_ >= limits.progressIntervalMs) {
        lastProgressMs_ = now;
        host().scriptProgress();
        clearUpperVectorState(); // the host may have drawn or handled events
        // The host may have called `requestStop` just now. The end of this method overwrites the
        // zero it put in `nextCheckpoint_`, so without this look the stop would wait for the next
        // check.
        if (stopRequested_)
            stop(ScriptErrorNumber::UserInterrupt);
    }
    if (limits.askToStopAfterMs > 0) {
        const qint64 running = runningMilliseconds();
        if (running >= nextAskMs_) {
            const qint64 asked = host().monotonicMilliseconds();
            const bool stopNow = host().askToStopScript(running);
            // The wait for an answer is taken out of the running time, so `running` is still
            // current below: asked at 10300 ms with an interval of 10000, the user is next asked
            // at 20300.
            excludeTime(host().monotonicMilliseconds() - asked);
            clearUpperVectorState();
            if (stopNow)
                stop(ScriptErrorNumber::UserInterrupt);
            nextAskMs_ = running + limits.askToStopAfterMs;
        }
    }
    nextCheckpoint_ = steps_ + kCheckInterval;
    if (limits.statementBudget > 0)
        nextCheckpoint_ = std::min(nextCheckpoint_, limits.statementBudget + 1);
}

void Runtime::checkTextLength(qint64 length) const {
    if (length > limits.maxStringLength)
        throw ScriptError(ScriptErrorNumber::OutOfMemory);
}

void Runtime::tooDeep() {
    // `enterCall` comes here before it raises the depth, and a `CallGuard` whose constructor
    // throws runs no destructor, so the count stays balanced.
    throw ScriptError(ScriptErrorNumber::OutOfStackSpace);
}

} // namespace vb::script
