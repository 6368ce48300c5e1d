#include "widgets/Choosers.h"

#include "widgets/FontDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>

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

// Qt's own file dialog writes sizes and dates in the system's language, whatever language the
// program speaks (a system language it has no translation for leaves its texts English): these
// columns are written again in the program's language.
class ProgramLanguageColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (files && role == Qt::DisplayRole && (index.column() == 1 || index.column() == 3)) {
            const QFileInfo info = files->fileInfo(mapToSource(index));
            if (index.column() == 3)
                return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
            if (!info.isDir())
                return QLocale().formattedDataSize(info.size());
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString chooseFile(const QString &folder, QWidget *parent)
{
    if (fileChooser())
        return fileChooser()(folder);
    QFileDialog dialog(parent, QCoreApplication::translate("folionix", "Choose a document"),
                       folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both matter only where Qt draws the dialog itself, not where the system's own shows.
    dialog.setProxyModel(new ProgramLanguageColumns(&dialog));
    // Wide enough for the name, size, type and date columns side by side.
    const QFontMetrics metrics(dialog.font());
    QSize wanted(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 30);
    if (const QScreen *screen = dialog.screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(dialog.size().expandedTo(wanted));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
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

std::optional<FontChoice> chooseFont(const FontChoice &initial, int largestSize, QWidget *parent,
                                     const FontCheck &check)
{
    if (fontChooser())
        return fontChooser()(initial);
    FontDialog dialog(initial, largestSize, parent, check);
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
