#pragma once

namespace game::utils {

// Diamond prices and the gem value, evaluated in 64-bit reals.
class DuzManager {
public:
    // 15 × X + 10 × 2^X + 20: the next arena-fight purchase after X purchases.
    static double coliseum_buys(double X);
    // 50 + 30 × (X + 1): the next stamina purchase after X purchases.
    static double power_buy(double X);
    // ceiling(X × 0 + 50): the dismissal refund, whatever the price and level.
    static double hero_dismissal(double X, double Lev);
    // ceiling(X × N × (1 + N × 0.1)): a gem of base value X at level N.
    static double jewelry_upgrade(double X, double N);
};

}  // namespace game::utils
