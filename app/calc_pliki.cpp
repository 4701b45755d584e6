#include "app/calc_pliki.hpp"

#include <cstdio>
#include <iostream>

namespace vireno {

namespace fs = std::filesystem;

NowePliki::NowePliki(const std::vector<std::string>& wyjscia) {
    for (const auto& w : wyjscia) {
        std::error_code ec;
        if (!w.empty() && !fs::exists(fs::symlink_status(w, ec))) nowe_.emplace_back(w);
    }
}

NowePliki::~NowePliki() {
    for (const auto& p : nowe_) {
        std::error_code ec;
        fs::remove(p, ec);
    }
}

bool wyjscie_zapisane() {
    std::cout.flush();
    return std::cout.good() && std::fflush(stdout) == 0 && !std::ferror(stdout);
}

} // namespace vireno
