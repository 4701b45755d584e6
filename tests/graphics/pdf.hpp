#pragma once
// Printed documents read back: a PDF written by the page model, its pages as pdftotext
// lays them out, and where a text lies on its page.

#include "graphics/strona_wydruku.hpp"

#include <QString>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace vireno::testy_grafiki {

// A PDF file of this test process, removed at the end of the test.
class PlikTestowy {
  public:
    explicit PlikTestowy(const std::string& nazwa) {
        static int licznik = 0;
        sciezka_ = std::filesystem::temp_directory_path() /
                   ("vireno_druk_" + std::to_string(::getpid()) + "_" + std::to_string(++licznik) +
                    "_" + nazwa);
    }
    PlikTestowy(const PlikTestowy&) = delete;
    PlikTestowy& operator=(const PlikTestowy&) = delete;
    ~PlikTestowy() {
        std::error_code ec;
        std::filesystem::remove(sciezka_, ec);
    }
    const std::filesystem::path& sciezka() const { return sciezka_; }

  private:
    std::filesystem::path sciezka_;
};

// One landscape document drawn by `rysuj` into a PDF file.
inline void drukuj_pdf(const std::filesystem::path& plik,
                       const std::function<void(Drukarka&)>& rysuj) {
    PlikPdf pdf(QString::fromStdString(plik.string()));
    ASSERT_TRUE(wykonaj_zadanie(pdf, Orientacja::pozioma, rysuj, {}));
    ASSERT_TRUE(pdf.zamknij());
}

// The pages of a PDF as `pdftotext -layout` writes them.
inline std::vector<std::string> strony_pdf(const std::filesystem::path& plik) {
    const std::string polecenie = "pdftotext -layout '" + plik.string() + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> wyjscie(::popen(polecenie.c_str(), "r"), ::pclose);
    std::string tekst;
    std::array<char, 4096> bufor{};
    while (wyjscie && std::fgets(bufor.data(), bufor.size(), wyjscie.get()))
        tekst += bufor.data();
    std::vector<std::string> strony(1);
    for (char c : tekst)
        if (c == '\f')
            strony.emplace_back();
        else
            strony.back() += c;
    if (strony.back().empty()) strony.pop_back();
    return strony;
}

// Whether the texts appear in this order on the page.
inline ::testing::AssertionResult po_kolei(const std::string& strona,
                                           const std::vector<std::string>& teksty) {
    std::size_t od = 0;
    for (const std::string& t : teksty) {
        const std::size_t i = strona.find(t, od);
        if (i == std::string::npos)
            return ::testing::AssertionFailure()
                   << "\"" << t << "\" missing after position " << od << " of:\n"
                   << strona;
        od = i + t.size();
    }
    return ::testing::AssertionSuccess();
}

inline bool zawiera(const std::string& strona, const std::string& tekst) {
    return strona.find(tekst) != std::string::npos;
}

} // namespace vireno::testy_grafiki
