#pragma once
// Windows that fit the screen: the smallest screen the program is made for, where a window
// opens, and where it is remembered (setup.ini, section OKNA, under the window's name).

#include <QRect>
#include <QSize>
#include <optional>
#include <string>

class QWidget;

namespace vireno {

class Ustawienia;

// The smallest screen: 1366 × 768 at 125 % scaling with a 40-pixel taskbar leaves a work area
// of 1366 / 1.25 × (768 − 40) / 1.25 = 1092 × 582 device-independent pixels. Less a window
// frame of 8 pixels at each side and a 30-pixel title bar, a window's inside may be at most
// 1076 × 544 when it is as small as it goes.
inline constexpr QSize obszar_najmniejszego_ekranu{1092, 582};
inline constexpr int ramka_okna = 8;
inline constexpr int pasek_tytulu = 30;
inline constexpr QSize najwiekszy_rozmiar_minimalny{
    obszar_najmniejszego_ekranu.width() - 2 * ramka_okna,
    obszar_najmniejszego_ekranu.height() - pasek_tytulu - ramka_okna};

// A window of `rozmiar`, no larger than `obszar`, in its centre.
QRect wysrodkowane(QSize rozmiar, const QRect& obszar);
// A remembered place, no larger than `obszar` and moved inside it (a screen since removed or
// made smaller must not keep the window out of reach).
QRect w_obszarze(const QRect& miejsce, const QRect& obszar);

// "x,y,width,height"; nothing for a text that is not four integers with a positive size.
std::optional<QRect> geometria_z_tekstu(const std::string& tekst);
std::string geometria_na_tekst(const QRect& r);

// Places the window before it is shown: where it was last (when `u` remembers it), otherwise
// at `domyslny` in the centre of its screen; on the screen either way.
void umiesc_okno(QWidget* okno, const Ustawienia* u, QSize domyslny);
// Remembers the window's place under its object name; a settings file that cannot be
// written only loses the place.
void zapamietaj_okno(const QWidget* okno, const Ustawienia* u);

} // namespace vireno
