#pragma once
// Checking a device routine's drawing against its figure as a table of
// primitives in inches from the insertion point, call by call.
#include "platform/surface_recording.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct Prim {
    enum Kind { L, C, A };  // line, circle, arc
    Kind kind;
    double a1, b1;  // a line's first end; a circle's or an arc's centre
    double a2, b2;  // a line's second end; a2: the radius
    float start = 0.0f, end = 0.0f;
};

// Expects exactly the primitives of want, in order and in colour, drawn for
// the insertion point (X, Y) with the scales sx and sy (x offsets and radii
// by sx, y offsets by sy).
inline void expectFigure(const std::vector<platform::SurfaceCall>& drawn, const std::vector<Prim>& want, double X,
                         double Y, double sx, double sy, std::int32_t colour, const std::string& what)
{
    ASSERT_EQ(drawn.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(what + " primitive " + std::to_string(i + 1));
        const Prim& p = want[i];
        const platform::SurfaceCall& c = drawn[i];
        EXPECT_EQ(c.color, colour);
        EXPECT_FLOAT_EQ(c.x1, float(X + sx * p.a1));
        EXPECT_FLOAT_EQ(c.y1, float(Y + sy * p.b1));
        if (p.kind == Prim::L) {
            EXPECT_EQ(c.op, QStringLiteral("Line"));
            EXPECT_FLOAT_EQ(c.x2, float(X + sx * p.a2));
            EXPECT_FLOAT_EQ(c.y2, float(Y + sy * p.b2));
            continue;
        }
        EXPECT_EQ(c.op, QStringLiteral("Circle"));
        EXPECT_FLOAT_EQ(c.radius, float(sx * p.a2));
        EXPECT_FLOAT_EQ(c.aspect, 1.0f);
        if (p.kind == Prim::C) {
            EXPECT_FALSE(c.start.has_value());
            EXPECT_FALSE(c.end.has_value());
        } else {
            ASSERT_TRUE(c.start.has_value() && c.end.has_value());
            EXPECT_EQ(*c.start, p.start);
            EXPECT_EQ(*c.end, p.end);
        }
    }
}

// Whether the picture holds a pixel of that colour within a pixel of p: a
// thin stroke lands on one side or the other of a rounded point.
inline bool inkNear(const QImage& picture, QPointF p, QRgb colour = qRgb(0, 0, 0))
{
    const QPoint c = p.toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint q = c + QPoint(dx, dy);
            if (picture.valid(q) && picture.pixel(q) == colour) return true;
        }
    return false;
}

}  // namespace testsupport
