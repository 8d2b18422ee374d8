/*
 * Filters the recorded call log, either to drawing calls or to one operation name, and builds the
 * fixed-size device that a recording surface draws on.
 */
#include "platform/surface_recording.h"

namespace platform {

std::vector<SurfaceCall> SurfaceLog::drawing() const
{
    std::vector<SurfaceCall> out;
    // Property changes are left out, and the copies keep the order in which the calls were made.
    for (const SurfaceCall& c : calls_)
        if (!c.isProperty) out.push_back(c);
    return out;
}

std::vector<SurfaceCall> SurfaceLog::of(const QString& op) const
{
    std::vector<SurfaceCall> out;
    for (const SurfaceCall& c : calls_)
        if (c.op == op) out.push_back(c);
    return out;
}

NominalSurface::NominalSurface(SurfaceKind kind, QString controlName, QSizeF devicePixels, double dpiX, double dpiY)
    : Surface(kind, std::move(controlName)), size_(devicePixels), dpiX_(dpiX), dpiY_(dpiY)
{
    initialiseScale();
}

}  // namespace platform
