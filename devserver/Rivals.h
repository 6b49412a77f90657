#pragma once
#include <string>
#include <vector>

#include "devserver/OwnedHero.h"
#include "devserver/Tables.h"

namespace devserver {

// The arena's robot rivals: made up from the hero table, the same for the same id.
class Rivals {
public:
    static constexpr int Count = 20;  // robots 1..Count hold ranks 1..Count
    static std::string name(int id);
    static int picture(int id) { return id % 3 + 1; }
    // Three heroes on seats 11, 15 and 17, stronger for lower ids.
    static std::vector<OwnedHero> lineUp(const Tables& t, int id);
    static int power(const Tables& t, int id);
};

}  // namespace devserver
