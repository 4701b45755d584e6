#pragma once
// A working table: rows kept ordered by depth Z, with the navigation the stages and the
// windows need. Depth keys are compared rounded to 0.01, as every depth comparison of the
// calculation is; each row's key is rounded once, when the row enters the table, and kept in
// a vector beside the rows that every insertion and deletion keeps aligned. A row's Z is
// therefore never changed while the row is in the table.

#include "engine/rzeczywista.hpp"
#include "model/liczby.hpp"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace vireno {

// An unassigned column is empty and reads as 0 wherever a value is needed.
template <class T> constexpr T wartosc(const std::optional<T>& kolumna) {
    return kolumna.value_or(T{});
}
constexpr double wartosc(Rzeczywista kolumna) {
    return kolumna.value_or(0.0);
}

template <class Wiersz> class Tabela {
  public:
    void wyczysc() {
        wiersze_.clear();
        klucze_.clear();
        zdejmij_ograniczenie();
    }
    void rezerwuj(std::size_t n) {
        wiersze_.reserve(n);
        klucze_.reserve(n);
    }

    // The row takes its place by Z, after any rows of the same depth.
    Wiersz& wstaw(const Wiersz& w) {
        const double k = klucz(w.Z);
        if (klucze_.empty() || klucze_.back() <= k) {
            klucze_.push_back(k);
            return wiersze_.emplace_back(w);
        }
        const auto miejsce = std::upper_bound(klucze_.begin(), klucze_.end(), k);
        const auto i = miejsce - klucze_.begin();
        klucze_.insert(miejsce, k);
        return *wiersze_.insert(wiersze_.begin() + i, w);
    }

    // A row at the end, for a table filled in depth order (Z not below the last row's). z is
    // a depth the rounding gave (the grid's depths, and the lengths taken from them): it is its
    // own key.
    Wiersz& dopisz(double z) {
        assert(klucz(z) == z);
        klucze_.push_back(z);
        Wiersz& w = wiersze_.emplace_back();
        w.Z = z;
        return w;
    }

    template <class Warunek> void usun_jesli(Warunek warunek) {
        std::size_t j = 0;
        for (std::size_t i = 0; i < wiersze_.size(); ++i) {
            if (warunek(std::as_const(wiersze_[i]))) continue;
            if (i != j) {
                wiersze_[j] = std::move(wiersze_[i]);
                klucze_[j] = klucze_[i];
            }
            ++j;
        }
        wiersze_.erase(wiersze_.begin() + static_cast<std::ptrdiff_t>(j), wiersze_.end());
        klucze_.resize(j);
    }
    void usun_ostatni() {
        wiersze_.pop_back();
        klucze_.pop_back();
    }

    std::size_t size() const { return wiersze_.size(); }
    bool empty() const { return wiersze_.empty(); }
    Wiersz& operator[](std::size_t i) { return wiersze_[i]; }
    const Wiersz& operator[](std::size_t i) const { return wiersze_[i]; }
    Wiersz& front() { return wiersze_.front(); }
    const Wiersz& front() const { return wiersze_.front(); }
    Wiersz& back() { return wiersze_.back(); }
    const Wiersz& back() const { return wiersze_.back(); }
    auto begin() { return wiersze_.begin(); }
    auto end() { return wiersze_.end(); }
    auto begin() const { return wiersze_.begin(); }
    auto end() const { return wiersze_.end(); }

    // "Nearest": the index of the first row with Z >= z, size() when there is none.
    std::size_t najblizszy(double z) const { return pierwszy_od(klucz(z)); }
    // "Exact": the row with Z == z, or nullptr.
    const Wiersz* dokladny(double z) const {
        const double k = klucz(z);
        const std::size_t i = pierwszy_od(k);
        return i < klucze_.size() && klucze_[i] == k ? &wiersze_[i] : nullptr;
    }
    // Stepping keeps the position on the table: past the last row stays on the last row,
    // before the first on the first.
    std::size_t nastepny(std::size_t i) const { return i + 1 < wiersze_.size() ? i + 1 : i; }
    std::size_t poprzedni(std::size_t i) const { return i > 0 ? i - 1 : 0; }

    // The visible rows: od <= Z <= do (Z compared as stored) while a restriction is set.
    void ogranicz(double od, double do_) { ograniczenie_ = Przedzial{od, do_}; }
    void zdejmij_ograniczenie() { ograniczenie_.reset(); }
    bool ograniczona() const { return ograniczenie_.has_value(); }
    std::span<const Wiersz> widoczne() const {
        if (!ograniczenie_) return wiersze_;
        const auto od = std::lower_bound(wiersze_.begin(), wiersze_.end(), ograniczenie_->od,
                                         [](const Wiersz& r, double z) { return r.Z < z; });
        const auto do_ = std::upper_bound(od, wiersze_.end(), ograniczenie_->do_,
                                          [](double z, const Wiersz& r) { return z < r.Z; });
        return {od, do_};
    }

  private:
    struct Przedzial {
        double od, do_;
    };
    static double klucz(double z) { return zaokraglij_001(z); }
    std::size_t pierwszy_od(double k) const {
        return static_cast<std::size_t>(std::lower_bound(klucze_.begin(), klucze_.end(), k) -
                                        klucze_.begin());
    }

    std::vector<Wiersz> wiersze_;
    std::vector<double> klucze_; // klucz(Z) of each row, in the rows' order
    std::optional<Przedzial> ograniczenie_;
};

} // namespace vireno
