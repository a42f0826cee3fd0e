// libFuzzer target: any text through the program conversion, the lexer, the parser, the
// compiler and the evaluator, with bounds small enough that every input ends quickly.
#include "fuzz_script.h"

#include "platform/script/program_conversion.h"
#include "platform/script/script_engine.h"

#include <cstddef>
#include <cstdint>

namespace {

// Answers every box at once and stops long runs.
class FuzzHost : public vb::ScriptHost {
public:
    QString inputBox(const QString&, const QString&, const QString&) override {
        return QStringLiteral("3");
    }
    int messageBox(const QString&, int, const QString&) override { return 1; }
    bool askToStopScript(qint64) override { return true; }
};

// The workbench's output object, keeping only how much was shown.
class FuzzOutput : public vb::ScriptObject {
public:
    QStringList memberNames() const override {
        return {QStringLiteral("Show"), QStringLiteral("Clear")};
    }
    vb::ScriptValue invoke(int member, std::span<const vb::ScriptValue> arguments) override {
        if (member == 0 && arguments.size() == 1)
            shown += arguments[0].toText().size();
        return {};
    }
    qint64 shown = 0;
};

} // namespace

int runScriptFuzzInput(const std::uint8_t* data, std::size_t size) {
    if (size > 64 * 1024)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    FuzzHost host;
    vb::ScriptEngine engine(&host);
    vb::ScriptLimits limits = engine.limits();
    limits.statementBudget = 20000;
    limits.maxArrayElements = 100000;
    limits.maxStringLength = 100000;
    limits.maxCallDepth = 200;
    limits.askToStopAfterMs = 2000;
    engine.setLimits(limits);
    engine.AddObject(QStringLiteral("Output"), std::make_shared<FuzzOutput>(), true);

    try {
        engine.AddCode(vb::ConvertProgram(text));
        engine.Run(QStringLiteral("Main"));
    } catch (const vb::ScriptError&) {
    }
    try {
        engine.ExecuteStatement(text);
    } catch (const vb::ScriptError&) {
    }
    try {
        engine.Eval(text);
    } catch (const vb::ScriptError&) {
    }
    return 0;
}

#ifdef KORVANE_FUZZ_ENTRY
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return runScriptFuzzInput(data, size);
}
#endif
