/*
 * Builds runtime errors from a number and a description, taking the classic text for known numbers
 * and a generic text for all others. raiseError throws them. currentError turns a captured
 * exception back into one, so a trap handler sees a number and a description whatever was thrown.
 */
#include "platform/runtime_error.h"

#include <new>

namespace platform {

QString standardErrorDescription(std::int32_t number)
{
    switch (number) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 6: return QStringLiteral("Overflow");
    case 7: return QStringLiteral("Out of memory");
    case 9: return QStringLiteral("Subscript out of range");
    case 11: return QStringLiteral("Division by zero");
    case 13: return QStringLiteral("Type mismatch");
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 70: return QStringLiteral("Permission denied");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 91: return QStringLiteral("Object variable or With block variable not set");
    case 340: return QStringLiteral("Control array element does not exist");
    case 360: return QStringLiteral("Object already loaded");
    case 380: return QStringLiteral("Invalid property value");
    case 482: return QStringLiteral("Printer error");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// what_ is built once here as "number: description", e.g. "6: Overflow", so what() returns a
// pointer that lives as long as the error. Description is initialised before what_, which reads
// it.
RuntimeError::RuntimeError(std::int32_t number, QString description)
    : Number(number), Description(std::move(description)),
      what_(QStringLiteral("%1: %2").arg(number).arg(Description).toStdString())
{
}

RuntimeError::RuntimeError(std::int32_t number) : RuntimeError(number, standardErrorDescription(number)) {}

void raiseError(std::int32_t number) { throw RuntimeError(number); }

void raiseError(std::int32_t number, const QString& description) { throw RuntimeError(number, description); }

RuntimeError currentError(std::exception_ptr e)
{
    try {
        // Rethrowing is how the type inside an exception_ptr is learned. The handlers run from
        // most to least specific, so a RuntimeError is never caught as a plain std::exception.
        std::rethrow_exception(e);
    } catch (const RuntimeError& r) {
        return r;
    } catch (const std::bad_alloc&) {
        return RuntimeError(err::OutOfMemory);
    } catch (const std::exception& x) {
        // The foreign message becomes the description, decoded from the local 8-bit encoding.
        return RuntimeError(err::InvalidCall, QString::fromLocal8Bit(x.what()));
    } catch (...) {
        return RuntimeError(err::InvalidCall);
    }
}

}  // namespace platform
