#pragma once
// The standard's soil parameters of a layer (q, t, tn, γ, γ') and their derivation into
// the layer table, which respects the user's overrides.

#include "model/liczby.hpp"
#include "model/projekt.hpp"
#include "model/tablica_wspolczynnikow.hpp"

namespace vireno {

// The state value ID/IL as the decimal it was typed as (rounded to four decimals): every class
// limit is compared on it, so 0.33 computed in binary still falls into the class ID ≤ 0.33.
inline double wartosc_dziesietna(double idil) {
    return zaokraglij(idil, 4);
}

// By soil group and state value ID/IL (kPa).
double opor_q(int grupa, double idil);
double opor_t(int grupa, double idil);
double opor_tn(int grupa, double idil);
// By soil code and state value (kN/m3).
double ciezar_gamma(int kod, double idil);
double ciezar_gamma_p(int kod, double idil);

// Writes WystepujeTn, Tn, Q, T, Gamma, Gamma_p, Sp, Ss, Sw of every layer, rounded to 0.01,
// leaving alone every value whose override flag is 1. A coefficient that neither `tablica`
// nor the user pile's table gives is left empty. Throws BladKonwersji.
void wyprowadz_parametry(Projekt& p, const TablicaWspolczynnikow& tablica, Separator sep);

// Whether layer `nr` lies within the layers with negative skin friction. Throws BladKonwersji.
bool w_warstwach_tarcia(const Projekt& p, int nr, Separator sep);

// Clears the eight override flags of every layer (the caller derives again afterwards).
void wyczysc_zmiany(TabelaInput& input);
// True when any layer carries an override flag of 1.
bool sa_zmiany(const TabelaInput& input);

} // namespace vireno
