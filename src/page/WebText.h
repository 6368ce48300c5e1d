#pragma once

#include <QString>

// Text as a web page holds it: content, attribute values, addresses and names in a style sheet,
// each escaped so that it shows as written and can never become markup, a script or a rule.
namespace folionix::page {

// Text for an element's content or a quoted attribute value.
QString html(const QString &text);
// An address as the author wrote it, with what no URL may hold encoded (an escape such as "%20"
// the author wrote stays as it is).
QString addressUrl(const QString &address);
// Where a manuscript's link leads: a web address as it is, a full path on the author's own
// computer as a file: URL, any other name relative to the page's folder, every byte of it
// literal ("Report%20v2.pdf" is that file).
QString manuscriptUrl(const QString &name);
// A name inside a quoted CSS string, quotes included.
QString cssString(const QString &text);

} // namespace folionix::page
