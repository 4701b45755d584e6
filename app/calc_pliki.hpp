#pragma once
// The files one run of vireno-calc writes: all of them or none that the run created.

#include <filesystem>
#include <string>
#include <vector>

namespace vireno {

// Remembers which of the output files do not exist yet and removes them when it goes out of
// scope unless the run kept them: a run that fails after writing some reports leaves no file
// of its own behind. A file that existed before is left to its writer, which replaces it
// whole or not at all.
class NowePliki {
  public:
    explicit NowePliki(const std::vector<std::string>& wyjscia);
    ~NowePliki();
    NowePliki(const NowePliki&) = delete;
    NowePliki& operator=(const NowePliki&) = delete;

    // Every file was written: keep them.
    void zachowaj() { nowe_.clear(); }

  private:
    std::vector<std::filesystem::path> nowe_;
};

// Standard output flushed and checked: false when anything printed was lost (a full disk, a
// closed pipe), so that the exit status does not claim results nobody received.
bool wyjscie_zapisane();

} // namespace vireno
