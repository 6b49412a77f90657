#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace com::langue {

// Random player names from the embedded name lists.
class PlayerName {
public:
    // The name document: <username><item id="firstname|men|women" value="a|b|..."/></username>.
    // Game sets it (and EN_NAMES) before the first use.
    inline static std::string XML_CLASS;
    // English names separated by "|", used when the edition's language is "en".
    inline static std::string EN_NAMES;
    // A uniform number in [0, 1); tests may replace it.
    inline static std::function<double()> random;

    static std::shared_ptr<PlayerName> instance();

    // Parses XML_CLASS and EN_NAMES; throws engine::Error when XML_CLASS holds no name document.
    PlayerName();

    std::string getBoyName() const;
    std::string getGirlName() const;

    const std::vector<std::string>& firstNames() const { return first_; }
    const std::vector<std::string>& menNames() const { return men_; }
    const std::vector<std::string>& womenNames() const { return women_; }
    const std::vector<std::string>& englishNames() const { return english_; }

private:
    static const std::string& pick(const std::vector<std::string>& list);
    static bool english();

    std::vector<std::string> first_, men_, women_, english_;
};

}  // namespace com::langue
