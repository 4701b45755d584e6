// vireno-calc-grafika: the drawings and the Word and Excel reports are written in this process.

#include "app/calc_pdf.hpp"
#include "app/calc_rysunki.hpp"
#include "app/png.hpp"

namespace vireno {

Rysunki rysunki() {
    return {&sprawdz_pdf, &zapisz_pdf, &zapisz_png, &rysunki_docx, &zapisz_raporty_office};
}

} // namespace vireno
