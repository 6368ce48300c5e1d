#pragma once

#include <QColor>
#include <QFont>

#include <functional>
#include <optional>

class QWidget;

namespace folionix::widgets {

struct FontChoice {
    QFont font;
    QColor color;
};

// The desktop's colour dialog, starting from a colour; empty when cancelled.
std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent);

// The font dialog (face, size up to largestSize points, the four styles and the text colour;
// FontDialog.h); empty when cancelled. What the author did not change comes back as it was, a
// face's stored name too. What a font would do elsewhere, said under the dialog's sample as the
// author chooses (empty: nothing to say).
using FontCheck = std::function<QString(const QFont &font)>;
std::optional<FontChoice> chooseFont(const FontChoice &initial, int largestSize, QWidget *parent,
                                     const FontCheck &check = {});

// The desktop's dialog for opening a document, starting in a folder; empty when cancelled.
QString chooseFile(const QString &folder, QWidget *parent);

// Tests answer the dialogs through these; an empty function restores the real dialog.
using ColorChooser = std::function<std::optional<QColor>(const QColor &initial)>;
using FontChooser = std::function<std::optional<FontChoice>(const FontChoice &initial)>;
using FileChooser = std::function<QString(const QString &folder)>;
void setColorChooser(ColorChooser chooser);
void setFontChooser(FontChooser chooser);
void setFileChooser(FileChooser chooser);

} // namespace folionix::widgets
