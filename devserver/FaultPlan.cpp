/*
 * Turns one textual fault spec into a change of the plan. Specs add up over successive calls,
 * while a repeated delay, split or close-after replaces its earlier number and "clear" resets
 * everything.
 */
#include "devserver/FaultPlan.h"

#include <vector>

#include "engine/core/Error.h"

namespace devserver {

namespace {
// Starts with one empty part, so p[0] exists even for an empty spec. "delay::5" gives an empty
// middle part, which number() refuses.
std::vector<std::string> splitColons(const std::string& s) {
    std::vector<std::string> parts(1);
    for (char c : s) {
        if (c == ':')
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

int number(const std::string& text, const std::string& spec) {
    try {
        std::size_t used = 0;
        int v = std::stoi(text, &used);
        if (used == text.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    throw engine::Error("devserver fault '" + spec + "': '" + text + "' is not a number");
}
}  // namespace

void FaultPlan::apply(const std::string& spec) {
    // Taken before the split because the action has colons of its own: "on-login:code:5" stores
    // "code:5". The action itself is not checked here.
    if (spec.rfind("on-login:", 0) == 0) {
        onLogin.push_back(spec.substr(9));
        return;
    }
    auto p = splitColons(spec);
    if (p[0] == "delay" && p.size() == 3) {
        delayMs[number(p[1], spec)] = number(p[2], spec);
    } else if (p[0] == "withhold" && p.size() == 2) {
        withhold.insert(number(p[1], spec));
    } else if (p[0] == "split" && p.size() == 2) {
        splitAt = number(p[1], spec);
    } else if (p[0] == "coalesce" && p.size() == 1) {
        coalesce = true;
    } else if (p[0] == "close-after" && p.size() == 2) {
        closeAfterFrames = number(p[1], spec);
    } else if (p[0] == "refuse" && p.size() == 1) {
        refuse = true;
    } else if (p[0] == "clear" && p.size() == 1) {
        *this = FaultPlan{};
    } else {
        throw engine::Error("devserver fault '" + spec + "': unknown");
    }
}

}  // namespace devserver
