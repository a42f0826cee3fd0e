// The state one script engine runs with: its global names, the frames of active procedure
// calls, the error object, the random generator, and the checks that keep every run within
// its bounds (statement budget, time, call depth, stack, memory).
#pragma once

#include "script_array.h"
#include "script_host.h"
#include "script_limits.h"
#include "script_value.h"
#include "stack_guard.h"

#include <QHash>
#include <QString>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace vb {
class ScriptObject;
}

namespace vb::script {

class Procedure;

// A name of the global scope and what it stands for now. Compiled code keeps pointers to
// symbols, which stay in place for the engine's life; what a symbol stands for can change
// as code is added, so compiled code looks at `kind` when it runs.
struct GlobalSymbol {
    enum class Kind : quint8 {
        Unused,       // named in code but neither declared nor assigned yet
        Variable,     // Dim, Public, or assigned at global level
        Constant,     // Const
        Procedure,    // Sub or Function
        Object,       // an added object (Output)
        ObjectMember, // a method of an object added with its members global (Show)
    };
    QString name;
    Kind kind = Kind::Unused;
    ScriptValue value; // Variable, Constant, Object
    std::shared_ptr<const Procedure> procedure;
    std::shared_ptr<ScriptObject> object; // ObjectMember
    int member = -1;                      // ObjectMember
};

// The values of active procedure calls. Frames never move while they are in use, so a
// procedure can hold a pointer to its caller's variable (arguments by reference).
class FrameStack {
public:
    // Values of all frames at once, past which a call is Out of stack space (28).
    static constexpr qint64 MaxValues = 4 * 1024 * 1024;

    // `count` values, all Empty, until popped in reverse order of pushing. The common push
    // compares and adds within the current chunk; moving to another chunk and the bound on
    // all values are worked out once per chunk.
    ScriptValue* push(int count) {
        Q_ASSERT(count > 0);
        if (count > room_ - top_)
            nextChunk(count);
        ScriptValue* values = base_ + top_;
        top_ += count;
        return values;
    }
    // Pops the values of the last push. Every push takes at least one value, so the values
    // that begin a chunk past the first are those that moved the stack on to it.
    void pop(ScriptValue* values, int count) {
        for (int i = 0; i < count; ++i)
            values[i].reset();
        if (values == base_ && chunk_ > 0)
            leaveChunk();
        else
            top_ = int(values - base_);
    }

private:
    // Moves on to a chunk with room for `count` values (Out of stack space, 28, past the bound).
    void nextChunk(int count);
    // Makes `chunk` the current one, with the room the bound on all values leaves in it.
    void enterChunk(size_t chunk);
    // Goes back to the chunk before the current one, as it stood when the stack moved on.
    void leaveChunk();

    // The first chunk is small: most scripts never need more, and each page of a chunk is
    // written when it is made, which a short script's start-up pays for.
    static constexpr int FirstChunkSize = 256;
    static constexpr int ChunkSize = 4096;
    struct Chunk {
        std::unique_ptr<ScriptValue[]> values;
        int size = 0;
        qint64 valuesBefore = 0; // in use in the chunks below, while this one is in use
    };
    std::vector<Chunk> chunks_;
    ScriptValue* base_ = nullptr; // the current chunk's values
    int room_ = 0;                // values the current chunk may hold, within the bound
    int top_ = 0;
    size_t chunk_ = 0;
};

// The language's random numbers: a 24-bit generator that the host can seed.
class RandomGenerator {
public:
    void seed(quint32 seed) { state_ = seed & 0xFFFFFF; }
    // Rnd(n): the next number for n > 0 or none, the last one for 0 (before any, the one the
    // seed stands for), a number fixed by n for n < 0.
    double next(std::optional<double> argument);
    // Randomize n: mixes n into the generator.
    void randomize(double value);

private:
    double current() const { return state_ / 16777216.0; }
    quint32 state_ = 0x50000;
};

// The engine's Err object.
struct ErrState {
    int number = 0;
    QString description;
    QString source;
    void clear() { *this = ErrState(); }
};

class Runtime {
public:
    Runtime();

    // --- Global names -------------------------------------------------------------------
    // The symbol of a name (ignoring case), created Unused when new.
    GlobalSymbol& symbol(const QString& name);
    GlobalSymbol* findSymbol(const QString& name);
    // Changes whenever a name comes to stand for something else, so that compiled
    // expressions kept for reuse are compiled again.
    quint64 symbolVersion() const { return symbolVersion_; }
    void symbolsChanged() { ++symbolVersion_; }

    // --- Host and bounds ----------------------------------------------------------------
    ScriptHost& host() { return host_ ? *host_ : defaultHost_; }
    void setHost(ScriptHost* host) { host_ = host; }
    ScriptLimits limits;
    std::shared_ptr<ScriptArray::Gauge> gauge;

    // --- One operation (AddCode, Run, Eval, ExecuteStatement) ---------------------------
    bool isRunning() const { return running_; }
    void beginOperation();
    void endOperation();
    void requestStop() {
        stopRequested_ = true;
        nextCheckpoint_ = 0;
    }

    // Counts one statement or loop pass; checks the bounds now and then.
    void tick() {
        if (++steps_ >= nextCheckpoint_)
            checkpoint();
    }
    // Counts the work of building texts or arrays of `elements` characters or elements.
    void chargeWork(qint64 elements) {
        steps_ += elements >> 10;
        if (steps_ >= nextCheckpoint_)
            checkpoint();
    }
    // Time the user spends in an input or message box does not count as running time.
    void excludeTime(qint64 milliseconds) { pausedMs_ += milliseconds; }
    // Out of memory (7) for a text longer than the bound.
    void checkTextLength(qint64 length) const;

    // A procedure call begins and ends; Out of stack space (28) past the call depth or
    // the stack bound.
    void enterCall() {
        if (callDepth_ >= limits.maxCallDepth || quintptr(KORVANE_STACK_ADDRESS()) < stackLimit_)
            tooDeep();
        ++callDepth_;
    }
    void leaveCall() { --callDepth_; }

    FrameStack frames;
    ErrState err;
    RandomGenerator random;

private:
    void checkpoint();
    [[noreturn]] static void tooDeep();
    qint64 runningMilliseconds();

    ScriptHost defaultHost_;
    ScriptHost* host_ = nullptr;

    std::deque<GlobalSymbol> symbols_;
    QHash<QString, GlobalSymbol*> symbolIndex_;
    quint64 symbolVersion_ = 0;

    bool running_ = false;
    bool stopRequested_ = false;
    qint64 steps_ = 0;
    qint64 nextCheckpoint_ = 0;
    qint64 startMs_ = 0;
    qint64 lastProgressMs_ = 0;
    qint64 pausedMs_ = 0;
    qint64 nextAskMs_ = 0;
    int callDepth_ = 0;
    quintptr stackLimit_ = 0; // calls whose frame lies below this address are too deep
};

// Raises a call level for the life of the guard.
class CallGuard {
public:
    explicit CallGuard(Runtime& runtime)
        : runtime_(runtime) {
        runtime_.enterCall();
    }
    ~CallGuard() { runtime_.leaveCall(); }
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

private:
    Runtime& runtime_;
};

// Values on the frame stack for the life of the guard.
class FrameValues {
public:
    FrameValues(FrameStack& stack, int count)
        : stack_(stack)
        , values_(stack.push(count))
        , count_(count) {}
    ~FrameValues() { stack_.pop(values_, count_); }
    FrameValues(const FrameValues&) = delete;
    FrameValues& operator=(const FrameValues&) = delete;
    ScriptValue* data() const { return values_; }

private:
    FrameStack& stack_;
    ScriptValue* values_;
    int count_;
};

} // namespace vb::script
