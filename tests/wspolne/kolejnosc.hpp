#pragma once
// Checking that texts of a report come in their order.

#include <string>
#include <vector>

namespace vireno::test {

// The first of the texts that is missing from the string or comes before the one listed
// ahead of it; empty when all come in order.
inline std::string brak_w_kolejnosci(const std::string& tekst, const std::vector<std::string>& t) {
    std::size_t od = 0;
    for (const auto& s : t) {
        const std::size_t i = tekst.find(s, od);
        if (i == std::string::npos) return s;
        od = i + s.size();
    }
    return {};
}

} // namespace vireno::test
