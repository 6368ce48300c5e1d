#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace folionix {

class PackProgress;

// "Pack for Readers...": the book whose settings file is settingsPath, as saved, packed into one
// zip the author chooses (beside the book's folder by default), showing how far it has come in
// progress (which can stop it), and at the end a message that can show the zip.
// A manuscript readers could not have refuses the pack with the reason; missing ones are asked
// about as Assign asks.
void PackForReaders(QWidget *parent, const QString &settingsPath, PackProgress *progress);

// Where the zip goes, asked of the author with the suggested path; empty when they cancel.
// A save dialog by default; tests put their answer in its place.
using ZipChooser = std::function<QString(QWidget *parent, const QString &suggested)>;
void setZipChooser(ZipChooser chooser);

} // namespace folionix
