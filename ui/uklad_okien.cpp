/*
 * Places windows on screen and remembers their geometry in the settings under each window's object
 * name. umiesc_okno looks up the remembered rectangle and parses it with geometria_z_tekstu, then
 * clamps it into the screen's work area, or centres the default size when nothing usable is
 * stored. zapamietaj_okno writes it back with geometria_na_tekst. A BladPliku from the settings is
 * swallowed in both directions, so only the remembered place is lost.
 */
#include "ui/uklad_okien.hpp"

#include "files/blad_pliku.hpp"
#include "files/ustawienia.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <algorithm>

namespace vireno {

namespace {

// Where the inside of a window may lie: the screen's work area less the window's frame.
QRect obszar_ekranu(const QWidget* okno) {
    // A child window takes the screen of its parent's top-level window.
    const QWidget* wzor = okno->parentWidget() ? okno->parentWidget()->window() : okno;
    QScreen* ekran = wzor->screen() ? wzor->screen() : QGuiApplication::primaryScreen();
    // Without any screen, a fixed rectangle stands in for the work area.
    const QRect obszar =
        ekran ? ekran->availableGeometry() : QRect(QPoint(0, 0), QSize(1920, 1080));
    // setGeometry places the inside of the window, so the area is inset by the frame on three
    // sides and by the title bar at the top.
    return obszar.adjusted(ramka_okna, pasek_tytulu, -ramka_okna, -ramka_okna);
}

std::optional<QRect> zapamietane(const QWidget* okno, const Ustawienia* u) {
    if (!u) return std::nullopt;
    try {
        return geometria_z_tekstu(u->geometria(okno->objectName().toStdString()));
    } catch (const BladPliku&) {
        return std::nullopt;
    }
}

} // namespace

QRect wysrodkowane(QSize rozmiar, const QRect& obszar) {
    // Example: 800 × 600 in an area at (8, 30) of 1076 × 544 is cut to 800 × 544 and placed at
    // (146, 30).
    const QSize s = rozmiar.boundedTo(obszar.size());
    return {obszar.x() + (obszar.width() - s.width()) / 2,
            obszar.y() + (obszar.height() - s.height()) / 2, s.width(), s.height()};
}

QRect w_obszarze(const QRect& miejsce, const QRect& obszar) {
    QRect r(miejsce.topLeft(), miejsce.size().boundedTo(obszar.size()));
    // QRect's right() is left + width − 1, hence the +1. In an area from 0 to 999, a 400-wide
    // window may start at 600 at most.
    r.moveLeft(std::clamp(r.left(), obszar.left(), obszar.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), obszar.top(), obszar.bottom() - r.height() + 1));
    return r;
}

std::optional<QRect> geometria_z_tekstu(const std::string& tekst) {
    const QStringList czesci = QString::fromStdString(tekst).split(',');
    if (czesci.size() != 4) return std::nullopt;
    int l[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        l[i] = czesci[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    // A zero or negative size is rejected even when all four numbers parse.
    if (l[2] <= 0 || l[3] <= 0) return std::nullopt;
    return QRect(l[0], l[1], l[2], l[3]);
}

std::string geometria_na_tekst(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) +
           "," + std::to_string(r.height());
}

void umiesc_okno(QWidget* okno, const Ustawienia* u, QSize domyslny) {
    const QRect obszar = obszar_ekranu(okno);
    const auto miejsce = zapamietane(okno, u);
    // A stored rectangle keeps its place when it fits. Otherwise it is shrunk and moved inside;
    // with no stored rectangle the default size is centred.
    okno->setGeometry(miejsce ? w_obszarze(*miejsce, obszar) : wysrodkowane(domyslny, obszar));
}

void zapamietaj_okno(const QWidget* okno, const Ustawienia* u) {
    if (!u) return;
    try {
        u->zapisz_geometrie(okno->objectName().toStdString(), geometria_na_tekst(okno->geometry()));
    } catch (const BladPliku&) {
    }
}

} // namespace vireno
