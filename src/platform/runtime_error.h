#pragma once
// A run-time failure as the program's routines raise and trap it: a number in
// the classic numbering (5, 6, 9, 52, 53, 380, 482 ...) and a description.
#include <QString>

#include <cstdint>
#include <exception>
#include <string>

namespace platform {

struct RuntimeError : std::exception {
    std::int32_t Number = 0;
    QString Description;

    RuntimeError(std::int32_t number, QString description);
    explicit RuntimeError(std::int32_t number);  // the standard description of that number
    const char* what() const noexcept override { return what_.c_str(); }

private:
    std::string what_;
};

// The description the classic runtime gives an error number ("Overflow" for 6).
QString standardErrorDescription(std::int32_t number);

[[noreturn]] void raiseError(std::int32_t number);
[[noreturn]] void raiseError(std::int32_t number, const QString& description);

// Any exception turned into a runtime error: RuntimeError as it is, bad_alloc
// as 7 "Out of memory", anything else as 5 with its message.
RuntimeError currentError(std::exception_ptr e);

namespace err {
inline constexpr std::int32_t InvalidCall = 5;
inline constexpr std::int32_t Overflow = 6;
inline constexpr std::int32_t OutOfMemory = 7;
inline constexpr std::int32_t SubscriptOutOfRange = 9;
inline constexpr std::int32_t DivisionByZero = 11;
inline constexpr std::int32_t TypeMismatch = 13;
inline constexpr std::int32_t BadFileName = 52;
inline constexpr std::int32_t FileNotFound = 53;
inline constexpr std::int32_t FileAlreadyExists = 58;
inline constexpr std::int32_t InputPastEnd = 62;
inline constexpr std::int32_t PermissionDenied = 70;
inline constexpr std::int32_t PathFileAccess = 75;
inline constexpr std::int32_t PathNotFound = 76;
inline constexpr std::int32_t ControlArrayElementMissing = 340;
inline constexpr std::int32_t ObjectAlreadyLoaded = 360;
inline constexpr std::int32_t InvalidPropertyValue = 380;
inline constexpr std::int32_t PrinterError = 482;
}  // namespace err

}  // namespace platform
