#pragma once
// A file that cannot be read or written; the message always names the file.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vireno {

class BladPliku : public std::runtime_error {
  public:
    // The message is `opis` followed by the file's path as given, e.g.
    // "Nie można otworzyć pliku " + "/dane/most.vrn".
    BladPliku(const std::string& opis, const std::filesystem::path& plik)
        : std::runtime_error(opis + plik.string()), plik_(plik) {}
    BladPliku(const std::string& opis, const std::filesystem::path& plik,
              const std::string& dopisek)
        : std::runtime_error(opis + plik.string() + dopisek), plik_(plik) {}

    const std::filesystem::path& plik() const { return plik_; }

  private:
    std::filesystem::path plik_;
};

} // namespace vireno
