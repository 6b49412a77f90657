/*
 * Computes prices in doubles: coliseum_buys(3) is 45 + 80 + 20 = 145, and jewelry_upgrade(15, 5)
 * rounds 112.5 up to 113.
 */
#include "client/game/utils/DuzManager.h"

#include <cmath>

namespace game::utils {

double DuzManager::coliseum_buys(double X) {
    return 15 * X + 10 * std::pow(2.0, X) + 20;
}

double DuzManager::power_buy(double X) {
    return 50 + 30 * (X + 1);
}

double DuzManager::hero_dismissal(double X, double) {
    return std::ceil(X * 0 + 50);
}

double DuzManager::jewelry_upgrade(double X, double N) {
    return std::ceil(X * N * (1 + N * 0.1));
}

}  // namespace game::utils
