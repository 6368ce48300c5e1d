#include "widgets/Choosers.h"

#include "widgets/FontDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>

namespace folionix::widgets {

namespace {

ColorChooser &colorChooser()
{
    static ColorChooser chooser;
    return chooser;
}

FontChooser &fontChooser()
{
    static FontChooser chooser;
    return chooser;
}

FileChooser &fileChooser()
{
    static FileChooser chooser;
    return chooser;
}

} // namespace

QString chooseFile(const QString &folder, QWidget *parent)
{
    if (fileChooser())
        return fileChooser()(folder);
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("folionix", "Choose a document"),
                                        folder);
}

void setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

std::optional<QColor> chooseColor(const QColor &initial, QWidget *parent)
{
    if (colorChooser())
        return colorChooser()(initial);
    QColorDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.currentColor();
}

std::optional<FontChoice> chooseFont(const FontChoice &initial, QWidget *parent)
{
    if (fontChooser())
        return fontChooser()(initial);
    FontDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

void setColorChooser(ColorChooser chooser)
{
    colorChooser() = std::move(chooser);
}

void setFontChooser(FontChooser chooser)
{
    fontChooser() = std::move(chooser);
}

} // namespace folionix::widgets
