/*
 * Rewrites the first CreationDate in PDF bytes in place to the given day at midnight. The length
 * is kept, so every later byte offset stays valid.
 */
#include "graphics/daty_pdf.hpp"

#include <cstdio>

namespace vireno {

void ustal_daty_pdf(QByteArray& pdf, std::chrono::year_month_day data) {
    static const QByteArray poczatek = "/CreationDate (D:";
    const qsizetype od = pdf.indexOf(poczatek);
    if (od < 0) return;
    const qsizetype cyfry = od + poczatek.size();
    const qsizetype koniec = pdf.indexOf(')', cyfry);
    if (koniec < 0) return;
    // "YYYYMMDDHHmmSS" followed by "Z" in UTC, else by the offset "+HH'mm'" or "-HH'mm'".
    const qsizetype dlugosc = koniec - cyfry;
    // A length of 15 is 14 digits plus "Z", and 21 is 14 digits plus a 7-character offset. Any
    // other layout is left untouched.
    const char* strefa = dlugosc == 15 ? "Z" : dlugosc == 21 ? "+00'00'" : nullptr;
    if (!strefa) return;
    char tekst[48];
    std::snprintf(tekst, sizeof tekst, "%04d%02u%02u000000%s", static_cast<int>(data.year()),
                  static_cast<unsigned>(data.month()), static_cast<unsigned>(data.day()), strefa);
    // The replacement has the same length as the original, so the file's cross-reference byte
    // offsets still point at the right objects.
    pdf.replace(cyfry, dlugosc, tekst, dlugosc);
}

} // namespace vireno
