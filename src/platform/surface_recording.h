#pragma once
// A surface that writes down every drawing call and property change in user
// units instead of painting: tests check drawing routines by it, and the
// program can use it to learn what a routine would draw (its extent, say).
// `Recording<Base>` adds the log to any surface class; RecordingSurface is
// the plain one.
#include "platform/surface.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

struct SurfaceCall {
    // "Cls", "Line", "Box", "FilledBox", "Circle", "PSet", "Print",
    // "PaintPicture", or the name of the property that was set.
    QString op;
    bool isProperty = false;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;  // Circle, PSet, Print: the point in x1, y1
    float radius = 0.0f;
    std::optional<float> start, end;
    float aspect = 1.0f;
    Color color = 0;
    QString text;       // Print; a text property's value
    double value = 0.0;  // a number property's value
    RasterOp rasterOp = RasterOp::SrcCopy;
    // The surface's state when a drawing call ran.
    std::int16_t drawWidth = 1;
    std::int16_t drawStyle = 0;
    std::int16_t fillStyle = 1;
    Color fillColor = 0;
    bool autoRedraw = true;
};

class SurfaceLog {
public:
    const std::vector<SurfaceCall>& calls() const { return calls_; }
    // The drawing calls only, or those of one kind ("Line", "Circle" ...).
    std::vector<SurfaceCall> drawing() const;
    std::vector<SurfaceCall> of(const QString& op) const;
    void clearLog() { calls_.clear(); }

protected:
    void add(SurfaceCall call) { calls_.push_back(std::move(call)); }

private:
    std::vector<SurfaceCall> calls_;
};

template <class Base>
class Recording : public Base, public SurfaceLog {
public:
    template <class... Args>
    explicit Recording(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }

protected:
    void doCls() override { add(draw(QStringLiteral("Cls"))); }
    void doLine(float x1, float y1, float x2, float y2, Color color, LineForm form) override
    {
        static const QString names[] = {QStringLiteral("Line"), QStringLiteral("Box"), QStringLiteral("FilledBox")};
        SurfaceCall c = draw(names[static_cast<int>(form)]);
        c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.color = color;
        add(std::move(c));
    }
    void doCircle(float x, float y, float radius, Color color, std::optional<float> start, std::optional<float> end,
                  float aspect) override
    {
        SurfaceCall c = draw(QStringLiteral("Circle"));
        c.x1 = x, c.y1 = y, c.radius = radius, c.color = color, c.start = start, c.end = end, c.aspect = aspect;
        add(std::move(c));
    }
    void doPSet(float x, float y, Color color) override
    {
        SurfaceCall c = draw(QStringLiteral("PSet"));
        c.x1 = x, c.y1 = y, c.color = color;
        add(std::move(c));
    }
    void doPrint(const QString& text, float x, float y) override
    {
        SurfaceCall c = draw(QStringLiteral("Print"));
        c.x1 = x, c.y1 = y, c.text = text, c.color = this->ForeColor();
        add(std::move(c));
    }
    void doPaintPicture(const QImage&, float x, float y, float width, float height, RasterOp op) override
    {
        SurfaceCall c = draw(QStringLiteral("PaintPicture"));
        c.x1 = x, c.y1 = y, c.x2 = x + width, c.y2 = y + height, c.rasterOp = op;
        add(std::move(c));
    }
    void propertyChanged(const char* name, double value, const QString& text) override
    {
        SurfaceCall c;
        c.op = QString::fromLatin1(name);
        c.isProperty = true;
        c.value = value;
        c.text = text;
        add(std::move(c));
    }

private:
    SurfaceCall draw(const QString& op) const
    {
        SurfaceCall c;
        c.op = op;
        c.drawWidth = this->DrawWidth();
        c.drawStyle = this->DrawStyle();
        c.fillStyle = this->FillStyle();
        c.fillColor = this->FillColor();
        c.autoRedraw = this->AutoRedraw();
        return c;
    }
};

// A device of its own for the recording: a nominal size in pixels at a
// resolution (by default 8.5 x 11 inches at 96 dpi), so that scales, text
// measurement and pixel conversions behave as on a real surface.
class NominalSurface : public Surface {
public:
    NominalSurface(SurfaceKind kind = SurfaceKind::Canvas, QString controlName = QStringLiteral("picVT"),
                   QSizeF devicePixels = QSizeF(816, 1056), double dpiX = 96.0, double dpiY = 96.0);
    QSizeF deviceSize() const override { return size_; }
    double dpiX() const override { return dpiX_; }
    double dpiY() const override { return dpiY_; }

private:
    QSizeF size_;
    double dpiX_;
    double dpiY_;
};

using RecordingSurface = Recording<NominalSurface>;

}  // namespace platform
