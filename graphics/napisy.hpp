#pragma once
// The texts of one drawing, kept from overprinting one another. Every text is written at a box
// registered here; a text that may move takes the first of its candidate places whose box is
// free, and is left out when none is. The arithmetic works on rectangles only, so the layout
// of a drawing can be checked without looking at its pixels.

#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <vector>

class QFontMetrics;
class QPainter;

namespace vireno {

class MapaNapisow {
  public:
    MapaNapisow() = default;
    // Movable texts stay inside `obszar` (the picture or the page).
    explicit MapaNapisow(const QRect& obszar) : obszar_(obszar) {}

    // Whether r stays inside the area and clear of every text and reserved region; boxes that
    // only touch do not overprint.
    bool wolne(const QRect& r) const;
    // A text at a fixed place: registered without a check.
    void zajmij(const QRect& r) { napisy_.push_back(r); }
    // A region that movable texts keep out of (a legend or a box drawn later).
    void zarezerwuj(const QRect& r) { zastrzezone_.push_back(r); }
    // Gives a reserved region back to movable texts.
    void zwolnij(const QRect& r) { std::erase(zastrzezone_, r); }
    // The first of r moved down by each of `przesuniecia` whose box is free, registered;
    // nothing when every candidate collides.
    std::optional<QRect> umiesc(const QRect& r, std::span<const int> przesuniecia);

    const std::optional<QRect>& obszar() const { return obszar_; }
    // The boxes of the texts written so far.
    const std::vector<QRect>& napisy() const { return napisy_; }

  private:
    std::optional<QRect> obszar_;
    std::vector<QRect> napisy_;
    std::vector<QRect> zastrzezone_;
};

// Candidate shifts nearest first: 0, -krok, +krok, -2 krok, +2 krok, ... up to `najdalej`
// either way.
std::vector<int> przesuniecia_naprzemian(int krok, int najdalej);

// The box of a text with its top left corner at (x, y): its advance by the font's height.
QRect pudelko_napisu(const QFontMetrics& fm, int x, int y, const QString& tekst);

// Writes a text at its fixed place, in the painter's font and pen, and registers its box.
void pisz_staly(QPainter& p, MapaNapisow& m, int x, int y, const QString& tekst);
// Writes a text at the first free of its candidate places (shifts of y), keeping half a character
// of room either side; returns its box with that room, or nothing when it was left out.
std::optional<QRect> pisz_wolny(QPainter& p, MapaNapisow& m, int x, int y, const QString& tekst,
                                std::span<const int> przesuniecia);
// The same with the text's own place as its only candidate.
std::optional<QRect> pisz_wolny(QPainter& p, MapaNapisow& m, int x, int y, const QString& tekst);

} // namespace vireno
