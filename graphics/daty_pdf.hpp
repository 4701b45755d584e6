#pragma once
// The date Qt's PDF writer stamps a document with, made the printing's own: the same printing
// gives the same bytes on any day.

#include <QByteArray>
#include <chrono>

namespace vireno {

// Rewrites the document's creation date as `data` at midnight UTC, in the same number of
// bytes, so that no offset of the file moves. A document without it is left as it is.
void ustal_daty_pdf(QByteArray& pdf, std::chrono::year_month_day data);

} // namespace vireno
