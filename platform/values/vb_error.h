// The typed runtime error the platform raises wherever the original language would fail.
#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace vb {

// The original language's error numbers that this program raises or reports.
enum class ErrorNumber : int {
    InvalidProcedureCall = 5,   // Sqr(-1) in a script, a circle angle beyond 2 pi
    Overflow = 6,               // CInt(40000), a 16-bit coordinate sum past 32767
    OutOfMemory = 7,            // ReDim a(2000000000)
    SubscriptOutOfRange = 9,    // ToolbarMask(138)
    DivisionByZero = 11,        // 1 \ 0 in a script
    TypeMismatch = 13,          // CDbl("abc")
    OutOfStackSpace = 28,       // a script Function that calls itself without end
    ObjectVariableNotSet = 91,  // a method called on a window that is not loaded
    InvalidPropertyValue = 380, // DrawWidth = 0
    ObjectRequired = 424,       // Output.Show on a missing object
    ObjectDoesNotSupport = 438, // a control the window does not have
    PrinterError = 482,         // the printer refused the page
};

class Error : public std::exception {
public:
    Error(ErrorNumber number, QString description)
        : number_(static_cast<int>(number)), description_(std::move(description)) {}
    Error(int number, QString description) : number_(number), description_(std::move(description)) {}
    explicit Error(ErrorNumber number) : Error(number, standardDescription(static_cast<int>(number))) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return "vb::Error"; }

    // The original language's message for a standard error number.
    static QString standardDescription(int number);

private:
    int number_;
    QString description_;
};

// Runs one step of a handler that resumes at the next statement after a failure:
// a vb::Error raised inside the step ends that step only.
template <typename Step>
void skipOnError(Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (const Error&) {
    }
}

} // namespace vb
