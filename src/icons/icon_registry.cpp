/*
 * Keeps one process-wide table of icon routines, filled from the built-in index on first use and
 * searched by name with a linear scan. FindIcon and DrawButtonIcon read the table; RegisterIcon
 * replaces a line in place, so later lookups of that name reach the new routine. The table's
 * length and order never change after it is built.
 */
#include "icons/icon_registry.h"

#include "platform/runtime_error.h"

#include <cstring>

namespace icons {

// The written list of index lines (icon_index.cpp).
std::vector<IconRoutine> builtInIconIndex();

namespace {

std::vector<IconRoutine>& index_()
{
    // Function-local static, built on the first call, so a RegisterIcon made before any lookup
    // still finds the index.
    static std::vector<IconRoutine> routines = builtInIconIndex();
    return routines;
}

}  // namespace

const std::vector<IconRoutine>& iconIndex() { return index_(); }

const IconRoutine* FindIcon(const QString& name)
{
    for (const IconRoutine& r : index_())
        if (name == QLatin1String(r.Name)) return &r;
    return nullptr;
}

QStringList MissingIcons()
{
    QStringList names;
    for (const IconRoutine& r : index_())
        if (!r.built()) names << QLatin1String(r.Name);
    return names;
}

IconRoutine RegisterIcon(const IconRoutine& routine)
{
    for (IconRoutine& r : index_()) {
        if (std::strcmp(r.Name, routine.Name) == 0) {
            // Copied before being overwritten, so the old line can be returned and later
            // registered back.
            const IconRoutine previous = r;
            r = routine;
            return previous;
        }
    }
    platform::raiseError(platform::err::InvalidCall, QStringLiteral("No icon routine named ") + QLatin1String(routine.Name));
}

bool DrawButtonIcon(const QString& name, platform::Surface& obj, float scaleX, float scaleY, float iconVariant)
{
    const IconRoutine* r = FindIcon(name);
    if (!r) platform::raiseError(platform::err::InvalidCall, QStringLiteral("No icon routine named ") + name);
    if (!r->built()) return false;
    float x = 0.0f;
    float y = 0.5f;
    std::int32_t color = 0;
    QString text;
    switch (r->Form) {
    case IconForm::Plain:
        r->Plain(obj, x, y, color, text);
        break;
    case IconForm::Scaled:
        r->Scaled(obj, x, y, color, text, scaleX, scaleY);
        break;
    case IconForm::Variant:
        r->Variant(obj, x, y, color, text, scaleX, scaleY, iconVariant);
        break;
    }
    return true;
}

}  // namespace icons
