#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/Ferri.h"
#include "model/PuntoSez.h"

// Two values put back from a copy are the same (cm, cm2).
constexpr double kStessoValore = 1e-9;

// The job's bars are exactly the bars given (centres, and areas when given):
// a design that failed put them back.
inline ::testing::AssertionResult stesseBarre(const Ferri& f, const std::vector<PuntoSez>& centri,
                                             const std::vector<double>& aree) {
    if (f.numFerri != static_cast<int>(centri.size()))
        return ::testing::AssertionFailure() << f.numFerri << " bars instead of " << centri.size();
    for (std::size_t i = 0; i < centri.size(); ++i) {
        const PuntoSez p = f.posizioni[i];
        const auto diversi = [](double a, double b) { return std::fabs(a - b) > kStessoValore; };
        if (diversi(p.x, centri[i].x) || diversi(p.y, centri[i].y) || (i < aree.size() && diversi(f.aree[i], aree[i])))
            return ::testing::AssertionFailure() << "bar " << i + 1 << " at (" << p.x << ", " << p.y << ") area "
                                                 << f.aree[i] << " instead of (" << centri[i].x << ", "
                                                 << centri[i].y << ")";
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult stesseBarre(const Ferri& f, const Ferri& date) {
    const auto n = static_cast<std::size_t>(std::max(date.numFerri, 0));
    return stesseBarre(f, std::vector<PuntoSez>(date.posizioni.begin(), date.posizioni.begin() + n),
                       std::vector<double>(date.aree.begin(), date.aree.begin() + n));
}
