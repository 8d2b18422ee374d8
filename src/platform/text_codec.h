#pragma once
// The 8-bit Windows-1252 text of every data file the program reads and writes.
// Each of the 256 byte values maps to one character and back, so a file read
// and written again keeps every byte; the five bytes the code page leaves
// unassigned map to the control characters of the same value.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace platform {

// Joins the fields of a record line: U+00FF in memory, the byte 0xFF in files.
inline constexpr QChar RecordSeparator = QChar(0x00FF);

QString decodeWindows1252(const QByteArray& bytes);
// Characters outside the code page are written as '?'.
QByteArray encodeWindows1252(const QString& text);
// The characters of a record's text that a data file cannot keep, each once
// in the order met: those outside the code page (written as '?') and the
// record separator itself (its byte splits the field). Empty when all is kept.
QString charactersNotKept(const QString& text);

}  // namespace platform
