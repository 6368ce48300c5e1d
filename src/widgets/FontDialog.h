#pragma once

#include "widgets/Choosers.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class FontDialog;
}

namespace folionix::widgets {

// The font chooser: face, size, the four styles the settings know and the text colour, with a
// sample in that colour. It starts from the font it is given, whatever name the system knows
// that face by, and changes only what the author touches: OK with nothing touched gives the
// font back as it came. Enter confirms and Esc cancels from anywhere in it.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(const FontChoice &initial, int largestSize, QWidget *parent, FontCheck check = {});
    ~FontDialog() override;

    // The font it started from, with what the author changed.
    FontChoice choice() const;

private:
    void showInitial(int largestSize);
    void familyTyped(const QString &text);
    void familyPicked();
    void sizeChanged();
    void styleToggled(size_t style);
    void chooseColour();
    void showSample();
    QString chosenFamily() const;

    std::unique_ptr<Ui::FontDialog> ui;
    std::array<QCheckBox *, 4> m_styles{}; // in the order of the styles' table
    FontChoice m_initial;
    QColor m_color;
    FontCheck m_check;
    bool m_familyTouched = false;
    bool m_sizeTouched = false;
    std::array<bool, 4> m_styleTouched{};
    bool m_colourTouched = false;
    bool m_updating = false; // the dialog itself is changing its fields
};

} // namespace folionix::widgets
