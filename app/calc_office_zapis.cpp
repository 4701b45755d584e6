// The Word and Excel writers, linked into vireno-calc-grafika alone: they load libzip.

#include "app/calc_office.hpp"
#include "files/blad_pliku.hpp"
#include "reports/office/raport_docx.hpp"
#include "reports/office/raport_xlsx.hpp"

namespace vireno {

void zapisz_raporty_office(const OpcjeOffice& o, const Obliczenia& run, const ParametryRaportu& r,
                           const std::vector<Rysunek>& rysunki) {
    if (!o.docx.empty() && o.szablony.empty()) throw BladPliku(o.brak_szablonow, {});
    if (!o.docx.empty()) zapisz_do_DOCX(o.docx, run, r, o.szablony, rysunki, {}, o.data);
    if (!o.xlsx.empty()) zapisz_do_XLSX(o.xlsx, run, r, o.szablony, {}, o.data);
}

} // namespace vireno
