#include "model/parsers.h"

#include "app/error_report.h"
#include "app/file_utils.h"
#include "model/edit_state.h"
#include "model/element_fields.h"
#include "model/file_state.h"
#include "model/window.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/runtime_error.h"
#include "platform/text_codec.h"

#include <QImage>
#include <QSet>
#include <QStringView>

#include <vector>

namespace model {

namespace {

using platform::RuntimeError;

// Day 40588 is 14 February 2011: short transformer records of files older
// than that were drawn turned by two.
constexpr float OldTransformerDay = 40588.0f;

const QString Crlf = QStringLiteral("\r\n");

// The decimal mark the user's locale does not write.
QChar wrongMark() { return platform::numberLocale().decimalMark == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'); }
QChar rightMark() { return wrongMark() == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'); }

// A list holds at most 32767 records; one line more is enough to show that
// a section does not fit, so no more are cut out of a huge text.
constexpr std::size_t LinesWorthReading = 32768;

// The lines of a section text: only lines ended by CR LF count.
std::vector<QString> splitLines(QStringView text)
{
    std::vector<QString> lines;
    qsizetype start = 0;
    while (lines.size() < LinesWorthReading) {
        const qsizetype end = text.indexOf(Crlf, start);
        if (end < 0) break;
        lines.push_back(text.mid(start, end - start).toString());
        start = end + 2;
    }
    return lines;
}

// Text after the last CR LF is not read: more than blanks there is
// something of the file left out of the drawing.
bool leavesTextUnread(QStringView text)
{
    const qsizetype end = text.lastIndexOf(Crlf);
    return !(end < 0 ? text : text.mid(end + 2)).trimmed().isEmpty();
}

// The three separators, in the order a section text is searched for them.
const QString& separator(int i)
{
    static const QString separators[] = {QString(platform::RecordSeparator), QStringLiteral("=FF"),
                                         QStringLiteral(", ")};
    return separators[i];
}
constexpr int SeparatorCount = 3;

// The separator of a whole section text: U+00FF, else "=FF", else ", ".
QString chooseSeparator(QStringView text)
{
    for (int i = 0; i < SeparatorCount; ++i)
        if (text.contains(separator(i))) return separator(i);
    return QString();
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A kind key: "Insert" followed by letters and digits.
bool isKindKey(QStringView field)
{
    if (!field.startsWith(QLatin1String("Insert")) || field.size() == 6) return false;
    for (const QChar c : field.mid(6))
        if (!isDigit(c) && !(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && !(c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            return false;
    return true;
}

// A number as the writers write one, with either decimal mark: a sign,
// digits with at most one mark, an exponent.
bool isWrittenNumber(QStringView field)
{
    field = field.trimmed();
    qsizetype i = 0;
    if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+'))) ++i;
    int digits = 0;
    bool mark = false;
    for (; i < field.size(); ++i) {
        if (isDigit(field[i])) ++digits;
        else if (!mark && (field[i] == QLatin1Char('.') || field[i] == QLatin1Char(','))) mark = true;
        else break;
    }
    if (digits == 0) return false;
    if (i < field.size() && (field[i] == QLatin1Char('E') || field[i] == QLatin1Char('e'))) {
        ++i;
        if (i < field.size() && (field[i] == QLatin1Char('-') || field[i] == QLatin1Char('+'))) ++i;
        const qsizetype from = i;
        while (i < field.size() && isDigit(field[i])) ++i;
        if (i == from) return false;
    }
    return i == field.size();
}

// Numbers written under the other decimal mark: judged by the first line
// (after its first field, a separator followed somewhere by digit, wrong
// mark, digit); when it shows them, every wrong mark after each line's first
// separator becomes the right one, text fields included.
void repairDecimalMarks(std::vector<QString>& lines, const QString& sep)
{
    if (lines.empty()) return;
    const QChar wrong = wrongMark();
    const QString& first = lines.front();
    const qsizetype firstSep = first.indexOf(sep);
    if (firstSep < 0) return;
    const QStringView rest = QStringView(first).mid(firstSep + sep.size());
    const qsizetype nextSep = rest.indexOf(sep);
    if (nextSep < 0) return;
    const QStringView tail = rest.mid(nextSep + sep.size());
    bool found = false;
    for (qsizetype i = 1; i + 1 < tail.size() && !found; ++i)
        found = tail[i] == wrong && isDigit(tail[i - 1]) && isDigit(tail[i + 1]);
    if (!found) return;
    const QChar right = rightMark();
    for (QString& line : lines) {
        const qsizetype at = line.indexOf(sep);
        if (at < 0) continue;
        for (qsizetype i = at + sep.size(); i < line.size(); ++i)
            if (line[i] == wrong) line[i] = right;
    }
}

// The common start of the device and label readers: the lines, their count,
// the separator and the repaired decimal marks. False, after telling the
// user, when the text holds no separator at all; the count is then 0.
bool cutSection(const QString& text, const char* noSeparatorMessage, std::int16_t& count,
                std::vector<QString>& lines, QString& sep)
{
    lines = splitLines(text);
    count = platform::toInt16(static_cast<long long>(lines.size()));
    sep = chooseSeparator(text);
    if (sep.isEmpty()) {
        platform::MsgBox(QLatin1String(noSeparatorMessage), platform::vbOKOnly);
        count = 0;
        return false;
    }
    repairDecimalMarks(lines, sep);
    return true;
}

// Reads a record from the left, field by field.
class Record {
public:
    Record(const QString& line, const QString& sep) : rest_(line), sep_(sep) {}
    bool hasSeparator() const { return rest_.contains(sep_); }
    // The text before the next separator; a record without one does not fit.
    QString field()
    {
        const qsizetype at = rest_.indexOf(sep_);
        if (at < 0) platform::raiseError(platform::err::InvalidCall);
        const QString f = rest_.left(at).toString();
        rest_ = rest_.mid(at + sep_.size());
        return f;
    }
    // The whole rest of the record, separators included.
    QString rest() const { return rest_.toString(); }

private:
    QStringView rest_;
    QString sep_;
};

float toSingle(const QString& s) { return platform::TextToSingle(s); }
double toDouble(const QString& s) { return platform::TextToDouble(s); }
std::int32_t toLong(const QString& s) { return platform::CLng(toDouble(s)); }
std::int16_t toInteger(const QString& s) { return platform::CInt(toDouble(s)); }
Flag toFlag(const QString& s)
{
    const QString t = s.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return True;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return False;
    return toDouble(t) != 0.0 ? True : False;
}
bool isNumeric(const QString& s)
{
    try {
        toDouble(s);
        return true;
    } catch (const RuntimeError&) {
        return false;
    }
}

// The line and square text: "20" and "0" stand for no text.
QString shapeText(const QString& rest)
{
    return rest == QLatin1String("20") || rest == QLatin1String("0") ? QString() : rest;
}

std::int16_t semicircleDirection(const QString& field)
{
    if (isNumeric(field)) return toInteger(field);
    if (field == QLatin1String("Left")) return 1;
    if (field == QLatin1String("Right")) return 2;
    if (field == QLatin1String("Up")) return 3;
    if (field == QLatin1String("Down")) return 4;
    return 0;
}

// Reads the layout's fields from..to-1 into entry i; the record's last field
// is its whole rest.
void readFields(Drawing& d, std::size_t i, Record& r, const ElementLayout& layout, std::size_t from,
                std::size_t to)
{
    for (std::size_t k = from; k < to; ++k) {
        const ElementField f = layout.fields[k];
        const bool last = k + 1 == layout.fields.size();
        const QString text = last ? r.rest() : r.field();
        const FieldList& list = fieldList(f);
        switch (list.type) {
        case FieldType::Single: (d.*list.singles)[i] = toSingle(text); break;
        case FieldType::Integer:
            // The semicircle's direction may be written as a word.
            (d.*list.integers)[i] = layout.shape == ElementShape::SemiCircle && f == ElementField::Direction
                                        ? semicircleDirection(text)
                                        : toInteger(text);
            break;
        case FieldType::Long: (d.*list.longs)[i] = toLong(text); break;
        case FieldType::Text: (d.*list.texts)[i] = last && hasShapeText(layout.shape) ? shapeText(text) : text; break;
        case FieldType::Flag: (d.*list.integers)[i] = toFlag(text); break;
        }
    }
}

void readDevice(Drawing& d, std::size_t i, const QString& line, const QString& sep)
{
    Record r(line, sep);
    d.DeviceRecord[i] = line;
    QString kind = r.hasSeparator() ? r.field() : r.rest();
    if (kind == QLatin1String("InsertNormallyOpenSwitch")) kind = QStringLiteral("InsertNormallyOpenAux");
    else if (kind == QLatin1String("InsertNormallyClosedSwitch")) kind = QStringLiteral("InsertNormallyClosedAux");
    d.DeviceKind[i] = kind;

    const ElementLayout& layout = elementLayout(kind);
    if (layout.shape != ElementShape::Symbol) {
        readFields(d, i, r, layout, 0, layout.fieldsRead);
        return;
    }
    // A symbol's record may end after its colour (the oldest files) or after
    // its scales (before rotation and flag were kept).
    const std::size_t textAt = fieldIndex(layout, ElementField::Text);
    const std::size_t rotationAt = fieldIndex(layout, ElementField::Rotation);
    readFields(d, i, r, layout, 0, textAt);
    if (r.hasSeparator()) {
        readFields(d, i, r, layout, textAt, rotationAt);
        if (r.hasSeparator()) readFields(d, i, r, layout, rotationAt, layout.fieldsRead);
    } else {
        // The short record of the oldest files: text, and the rotation in it.
        const QString text = r.rest();
        d.DeviceText[i] = text;
        const QString trimmed = text.trimmed();
        d.DeviceRotation[i] =
            trimmed.isEmpty() || trimmed == QLatin1String("DrawWidth=2") ? 0 : toInteger(trimmed);
        QString& k = d.DeviceKind[i];
        if (k == QLatin1String("InsertTransformerLowerCoil")) {
            k = QStringLiteral("InsertTransformerCoil");
            d.DeviceRotation[i] = 1;
        }
        if (k == QLatin1String("InsertTransformerUpperCoil")) {
            k = QStringLiteral("InsertTransformerCoil");
            d.DeviceRotation[i] = 0;
        }
        if (d.DrawingFileDate < OldTransformerDay && k == QLatin1String("InsertTransformer"))
            d.DeviceRotation[i] = 2;
        if (k == QLatin1String("InsertTransformer2")) {
            k = QStringLiteral("InsertTransformer");
            d.DeviceRotation[i] = 0;
        }
    }
}

void readLabel(Drawing& d, std::size_t i, const QString& line, const QString& sep)
{
    Record r(line, sep);
    d.LabelRecord[i] = line;
    d.LabelCaption[i] = r.field();
    d.LabelX[i] = toSingle(r.field());
    d.LabelY[i] = toSingle(r.field());
    if (sep == QLatin1String(", ")) {
        // The oldest labels carry no font: the redraw shows them in Arial 8.
        d.LabelColor[i] = toLong(r.rest());
        return;
    }
    if (!r.hasSeparator()) {
        d.LabelColor[i] = toLong(r.rest());
        const model::EditState& t = model::editState();
        d.LabelFont[i] = t.DefaultFontName;
        d.LabelFontSize[i] = t.DefaultFontSize;
        d.LabelBold[i] = t.DefaultFontBold;
        d.LabelItalic[i] = t.DefaultFontItalic;
        return;
    }
    d.LabelColor[i] = toLong(r.field());
    d.LabelFont[i] = r.field();
    d.LabelFontSize[i] = toSingle(r.field());
    d.LabelBold[i] = toFlag(r.field());
    d.LabelItalic[i] = toFlag(r.rest());
}

void reportParseFailure(const char* what, int stage, const RuntimeError& e)
{
    app::ReportError(QLatin1String(what) + QStringLiteral("Line ") + QString::number(stage), e.Number,
                     e.Description);
}

bool isOpenDrawing(const Drawing& d) { return &d == &drawing(); }

// Empties the picture list: count 0, one empty entry.
void emptyPictures(Drawing& d)
{
    d.PictureCount = 0;
    d.Pictures.assign(1, PictureItem{});
}

}  // namespace

bool looksLikeRecord(QStringView line)
{
    for (int i = 0; i < SeparatorCount; ++i) {
        const QString& sep = separator(i);
        const qsizetype at = line.indexOf(sep);
        if (at < 0) continue;
        if (isKindKey(line.left(at))) return true;
        int numbersInARow = 0;
        for (const QStringView field : line.mid(at + sep.size()).tokenize(sep)) {
            numbersInARow = isWrittenNumber(field) ? numbersInARow + 1 : 0;
            if (numbersInARow == 3) return true;
        }
    }
    return false;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c == QChar(0) ||
            c == QLatin1Char('*') || c == QLatin1Char('?'))
            return false;
    return true;
}

bool ParseDeviceStrings(Drawing& d)
{
    int stage = 1;
    try {
        d.DeviceCount = 0;
        d.resizeDeviceLists(0);
        d.resizeDeviceLists(1);
        if (d.DeviceStrings == Crlf) d.DeviceStrings = QString();
        if (d.DeviceStrings.isEmpty()) return true;

        std::vector<QString> lines;
        QString sep;
        if (!cutSection(d.DeviceStrings.toString(), "Could not parse devices.", d.DeviceCount, lines, sep)) return false;

        stage = 2;
        d.resizeDeviceLists(std::max<std::size_t>(lines.size(), 1));

        stage = 3;
        // Elements of one kind share one text of their kind key: a key is
        // compared with others for every element drawn while a selection
        // stands, and shared texts compare at once.
        QSet<QString> kinds;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            readDevice(d, i, lines[i], sep);
            QString& kind = d.DeviceKind[i];
            if (const auto known = kinds.constFind(kind); known != kinds.constEnd()) kind = *known;
            else kinds.insert(kind);
        }
        stage = 4;
        return !leavesTextUnread(d.DeviceStrings.view());
    } catch (...) {
        reportParseFailure("Parsing Device String: ", stage, platform::currentError(std::current_exception()));
        return false;
    }
}

bool ParseLabelStrings(Drawing& d)
{
    int stage = 1;
    const bool controls = isOpenDrawing(d);
    try {
        d.LabelCount = 0;
        d.resizeLabelLists(0);
        d.resizeLabelLists(1);
        d.EditedLabel = 0;
        if (d.LabelStrings.isEmpty()) return true;

        stage = 2;
        std::vector<QString> lines;
        QString sep;
        if (!cutSection(d.LabelStrings.toString(), "Could not parse labels.", d.LabelCount, lines, sep)) return false;

        stage = 3;
        d.resizeLabelLists(std::max<std::size_t>(lines.size(), 1));

        stage = 4;
        for (std::size_t i = 0; i < lines.size(); ++i) readLabel(d, i, lines[i], sep);

        stage = 5;
        if (controls) fitLabelControls(d.LabelCount);
        stage = 6;
        return !leavesTextUnread(d.LabelStrings.view());
    } catch (...) {
        reportParseFailure("Parsing Label String: ", stage, platform::currentError(std::current_exception()));
        // Every label keeps its control, also after a failure.
        if (controls && stage != 5) {
            try {
                fitLabelControls(d.LabelCount);
            } catch (...) {
            }
        }
        return false;
    }
}

bool ParsePictureStrings(Drawing& d)
{
    int stage = 1;
    const bool controls = isOpenDrawing(d);
    auto fitControls = [&] {
        if (controls) fitPictureControls(d.PictureCount);
    };
    try {
        emptyPictures(d);
        if (d.PictureStrings.isEmpty()) return true;

        stage = 2;
        const FileState& files = fileState();
        const std::vector<QString> lines = splitLines(d.PictureStrings);
        const QString sep = chooseSeparator(d.PictureStrings);
        if (sep.isEmpty()) {
            platform::MsgBox(QStringLiteral("Could not parse pictures."), platform::vbOKOnly);
            fitControls();
            return false;
        }
        std::vector<QString> repaired = lines;
        repairDecimalMarks(repaired, sep);
        if (!app::FolderExists(files.PictureBaseFolder, files.PictureFolderName)) {
            platform::MsgBox(QStringLiteral("Picture Files could not be found."), platform::vbOKOnly);
            fitControls();
            return false;
        }

        stage = 3;
        int missing = 0;
        if (sep != QLatin1String(", ")) {
            const QString folder = files.PictureBaseFolder + files.PictureFolderName + QLatin1Char('/');
            for (const QString& line : repaired) {
                Record r(line, sep);
                const QString name = r.field();
                if (!isPlainFileName(name) || !app::FileExists(folder, name)) {
                    ++missing;
                    continue;
                }
                PictureItem item;
                const QString onDisk = platform::findEntry(folder, name, platform::EntryKind::File).value_or(name);
                if (!item.Picture.load(folder + onDisk)) platform::raiseError(481, QStringLiteral("Invalid picture"));
                item.X = toSingle(r.field());
                item.Y = toSingle(r.field());
                item.Width = toSingle(r.field());
                item.Height = toSingle(r.rest());
                item.FileName = name;
                item.SourcePath = folder + name;
                const std::int16_t n = d.PictureCount;
                const std::int16_t grown = platform::toInt16(static_cast<long long>(n) + 1);
                if (d.Pictures.size() < static_cast<std::size_t>(grown)) d.Pictures.resize(static_cast<std::size_t>(grown));
                d.Pictures[static_cast<std::size_t>(n)] = std::move(item);
                d.PictureCount = grown;
            }
        }
        if (missing == 1) platform::MsgBox(QStringLiteral("1 picture could not be found."), platform::vbOKOnly);
        else if (missing > 1)
            platform::MsgBox(QString::number(missing) + QStringLiteral(" pictures could not be found."),
                             platform::vbOKOnly);

        stage = 5;
        fitControls();
        stage = 6;
        // Records of the oldest form are passed over without a word.
        const bool skipped = sep == QLatin1String(", ") && !repaired.empty();
        return missing == 0 && !skipped && !leavesTextUnread(d.PictureStrings);
    } catch (...) {
        reportParseFailure("Parsing Picture String: ", stage, platform::currentError(std::current_exception()));
        if (stage != 5) {
            try {
                fitControls();
            } catch (...) {
            }
        }
        return false;
    }
}

void ParseDeviceStrings() { ParseDeviceStrings(drawing()); }
void ParseLabelStrings() { ParseLabelStrings(drawing()); }
void ParsePictureStrings() { ParsePictureStrings(drawing()); }

}  // namespace model
