/*
 * Copies each row that the results scope left visible into a WynikDlugosci record, in table order,
 * for the project file's results block; each optional column is read through wartosc.
 */
#include "engine/wyniki_pliku.hpp"

namespace vireno {

std::vector<WynikDlugosci> wyniki_do_pliku(const Obliczenia& o) {
    std::vector<WynikDlugosci> wyniki;
    const auto widoczne = o.Output.widoczne();
    wyniki.reserve(widoczne.size());
    for (const WierszOutput& w : widoczne) {
        WynikDlugosci r;
        r.Z = w.Z;
        r.Lc = wartosc(w.Lc);
        r.Lg = wartosc(w.L);
        r.Np = wartosc(w.Np);
        r.Ns = wartosc(w.Ns);
        r.Tn = wartosc(w.Tn);
        r.Nt = wartosc(w.Nt);
        r.Nw = wartosc(w.Nw);
        r.Ntgr = wartosc(w.Ntgr);
        r.Nwgr = wartosc(w.Nwgr);
        r.NtFz = wartosc(w.NtFz);
        r.NwFz = wartosc(w.NwFz);
        wyniki.push_back(r);
    }
    return wyniki;
}

} // namespace vireno
