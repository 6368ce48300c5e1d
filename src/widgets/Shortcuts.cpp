/*
 * Turns a stored 16-bit shortcut into a Qt key sequence and attaches it to a menu action.
 * shortcutFromStored hands the low byte to qtKey, which maps letters and digits by their shared
 * codes, a range of function keys by offset, and the rest through NamedKeys. It then adds
 * modifiers from the top three bits. addHiddenShortcut uses it to give a menu action its shortcut,
 * and also registers the action on the window.
 */
#include "widgets/Shortcuts.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <array>

namespace folionix::widgets {

namespace {

// One row of NamedKeys: a virtual-key byte and the Qt key it maps to.
struct KeyEntry {
    quint8 virtualKey;
    Qt::Key key;
};

// Virtual keys outside the letter, digit and function-key ranges.
constexpr std::array<KeyEntry, 20> NamedKeys = {{
    {0x08, Qt::Key_Backspace}, {0x09, Qt::Key_Tab},    {0x0D, Qt::Key_Return},
    {0x1B, Qt::Key_Escape},    {0x20, Qt::Key_Space},  {0x21, Qt::Key_PageUp},
    {0x22, Qt::Key_PageDown},  {0x23, Qt::Key_End},    {0x24, Qt::Key_Home},
    {0x25, Qt::Key_Left},      {0x26, Qt::Key_Up},     {0x27, Qt::Key_Right},
    {0x28, Qt::Key_Down},      {0x2D, Qt::Key_Insert}, {0x2E, Qt::Key_Delete},
    {0x6A, Qt::Key_Asterisk},  {0x6B, Qt::Key_Plus},   {0x6D, Qt::Key_Minus},
    {0x6F, Qt::Key_Slash},     {0x13, Qt::Key_Pause},
}};

// Returns 0 for a byte with no Qt counterpart, and callers treat 0 as no key.
int qtKey(quint8 vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return vk; // Qt::Key_A.. and Qt::Key_0.. share the ASCII codes
    // 0x70 through 0x87 are 24 consecutive codes laid onto Qt's consecutive F keys: 0x72 gives
    // Key_F1 + 2, which is F3.
    if (vk >= 0x70 && vk <= 0x87)
        return Qt::Key_F1 + (vk - 0x70);
    // A linear search over the 20 entries; a byte found in none of them falls through to 0.
    for (const auto &entry : NamedKeys) {
        if (entry.virtualKey == vk)
            return entry.key;
    }
    return 0;
}

} // namespace

QKeySequence shortcutFromStored(quint16 value)
{
    // Only the low byte chooses the key; bits 0x1F00 are never read.
    const int key = qtKey(quint8(value & 0xFF));
    // An unknown key also drops its modifiers, so Ctrl on an unmapped key gives an empty sequence
    // rather than a sequence of modifiers alone.
    if (key == 0)
        return {};
    Qt::KeyboardModifiers modifiers;
    // Shift+F1 is stored as 0x2070 (8304): the low byte 0x70 gives F1 and bit 0x2000 adds Shift.
    if (value & 0x2000)
        modifiers |= Qt::ShiftModifier;
    if (value & 0x4000)
        modifiers |= Qt::ControlModifier;
    if (value & 0x8000)
        modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(key)));
}

QAction *addHiddenShortcut(QMenu *menu, QWidget *window, const QString &objectName,
                           const QString &caption, quint16 storedShortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(objectName);
    // Adding the action to the window as well as the menu lets its shortcut fire while the window
    // has focus, even though the menu is never opened.
    action->setShortcut(shortcutFromStored(storedShortcut));
    window->addAction(action);
    return action;
}

} // namespace folionix::widgets
