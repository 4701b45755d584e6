#include "ui/warstwy.hpp"

#include "model/liczby.hpp"

namespace vireno {

void wstaw_warstwe(TabelaInput& input, std::size_t i, double wsp_q_t) {
    if (i > input.size()) i = input.size();
    for (std::size_t j = i; j < input.size(); ++j)
        ++input[j].Nr;
    Warstwa nowa;
    nowa.Nr = static_cast<int>(i) + 1;
    nowa.Gm = wsp_q_t;
    input.insert(input.begin() + static_cast<std::ptrdiff_t>(i), nowa);
}

bool usun_warstwe(TabelaInput& input, std::size_t i) {
    if (input.size() <= 1 || i >= input.size()) return false;
    input.erase(input.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t j = i; j < input.size(); ++j)
        --input[j].Nr;
    return true;
}

bool tn_edytowalne(const Projekt& p, std::size_t i) {
    if (p.NEGATIVE_FRICTION != 1 || p.NEGATIVE_FRICTION_NO.empty()) return false;
    if (i + 1 >= p.Input.size()) return false;
    int liczba = 0;
    if (!czytaj_calkowita(p.NEGATIVE_FRICTION_NO, liczba)) return false;
    return liczba >= p.Input[i].Nr;
}

} // namespace vireno
