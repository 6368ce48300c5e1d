/*
 * Turns stored colour values into colours to paint, with system-colour and default values going
 * through systemColor, and turns an RGB colour back into its stored value.
 */
#include "platform/SystemColors.h"

namespace folionix::platform {

namespace {

constexpr quint32 DefaultColor = 0x20000000;

} // namespace

QColor paintColor(quint32 value)
{
    if (value & 0x80000000u)
        return systemColor(int(value & 0xFF));
    if (value == DefaultColor)
        return systemColor(-1);
    // For example, 0x000080FF paints red 255, green 128, blue 0.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

quint32 storedColor(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
}

} // namespace folionix::platform
