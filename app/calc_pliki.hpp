#pragma once
// The files one run of vireno-calc reads and writes: every one checked before anything is
// computed, and the outputs written all, or each left as it was before the run.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vireno {

inline constexpr const char* opcja_projektu = "projekt";

// A file of the run under the option that named it (opcja_projektu for the project itself).
struct PlikPrzebiegu {
    std::string opcja;
    std::string sciezka;
};

// Throws BladPliku, naming the option and the file, unless every input but the project is a
// readable regular file that is not empty, every output has a name and a folder that takes it, and
// no output is an input or another output of the run (the same file however reached: through links,
// other paths, hard links). Nothing is read or written.
void sprawdz_pliki_przebiegu(const std::vector<PlikPrzebiegu>& wejscia,
                             const std::vector<PlikPrzebiegu>& wyjscia);

// Throws BladPliku, naming the option, unless `folder` is a folder holding every file of
// `pliki` readable.
void sprawdz_folder(const std::string& opcja, const std::string& folder,
                    const std::vector<std::string>& pliki);

// Made before the first output is written, it keeps the old bytes of every output that exists.
// Unless the run keeps its files, on going out of scope it removes the files the run created
// and writes the old bytes back over every file it replaced, so a run that fails part way
// leaves every file as it found it. Throws BladZapisu when an old file cannot be kept.
class ZapisPrzebiegu {
  public:
    explicit ZapisPrzebiegu(const std::vector<PlikPrzebiegu>& wyjscia);
    ~ZapisPrzebiegu();
    ZapisPrzebiegu(const ZapisPrzebiegu&) = delete;
    ZapisPrzebiegu& operator=(const ZapisPrzebiegu&) = delete;

    // Every file was written: keep them.
    void zachowaj() { stare_.clear(); }

  private:
    struct Stary {
        std::filesystem::path cel;        // the file written, links followed
        std::optional<std::string> bajty; // none: the run creates it
    };
    std::vector<Stary> stare_;
};

// Standard output flushed and checked: false when anything printed was lost (a full disk, a
// closed pipe), so that the exit status does not claim results nobody received.
bool wyjscie_zapisane();

} // namespace vireno
