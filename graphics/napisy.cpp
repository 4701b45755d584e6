#include "graphics/napisy.hpp"

#include "graphics/czcionki.hpp"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace vireno {

namespace {
// Rectangles sharing only an edge leave every pixel of ink to one of them.
bool nachodza(const QRect& a, const QRect& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}
} // namespace

bool MapaNapisow::wolne(const QRect& r) const {
    if (obszar_ && !obszar_->contains(r)) return false;
    const auto koliduje = [&](const QRect& z) { return nachodza(r, z); };
    return std::none_of(napisy_.begin(), napisy_.end(), koliduje) &&
           std::none_of(zastrzezone_.begin(), zastrzezone_.end(), koliduje);
}

std::optional<QRect> MapaNapisow::umiesc(const QRect& r, std::span<const int> przesuniecia) {
    for (const int dy : przesuniecia) {
        const QRect kandydat = r.translated(0, dy);
        if (wolne(kandydat)) {
            zajmij(kandydat);
            return kandydat;
        }
    }
    return std::nullopt;
}

std::vector<int> przesuniecia_naprzemian(int krok, int najdalej) {
    std::vector<int> v = {0};
    if (krok <= 0) return v;
    for (int d = krok; d <= najdalej; d += krok) {
        v.push_back(-d);
        v.push_back(d);
    }
    return v;
}

QRect pudelko_napisu(const QFontMetrics& fm, int x, int y, const QString& tekst) {
    return QRect(x, y, fm.horizontalAdvance(tekst), fm.height());
}

void pisz_staly(QPainter& p, MapaNapisow& m, int x, int y, const QString& tekst) {
    m.zajmij(pudelko_napisu(p.fontMetrics(), x, y, tekst));
    pisz(p, x, y, tekst);
}

std::optional<QRect> pisz_wolny(QPainter& p, MapaNapisow& m, int x, int y, const QString& tekst,
                                std::span<const int> przesuniecia) {
    // Half a character's room either side keeps a text that found its own place from
    // running into its neighbours on the line.
    const QFontMetrics fm = p.fontMetrics();
    const int margines = fm.averageCharWidth() / 2;
    const QRect sam_tekst = pudelko_napisu(fm, x, y, tekst);
    QRect pudelko = sam_tekst.adjusted(-margines, 0, margines, 0);
    // The room is between texts: at the edge of the area the text itself may reach the edge.
    if (const auto& o = m.obszar())
        pudelko =
            (pudelko & QRect(o->left(), pudelko.top(), o->width(), pudelko.height())) | sam_tekst;
    const auto r = m.umiesc(pudelko, przesuniecia);
    if (r) pisz(p, x, r->top(), tekst);
    return r;
}

std::optional<QRect> pisz_wolny(QPainter& p, MapaNapisow& m, int x, int y, const QString& tekst) {
    static constexpr int w_miejscu[] = {0};
    return pisz_wolny(p, m, x, y, tekst, w_miejscu);
}

} // namespace vireno
