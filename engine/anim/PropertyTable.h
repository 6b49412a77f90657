#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Numeric properties of a class reachable by name (for tweens). A class offers its table through
// `static const PropertyTable<Self>& tweenProperties()` (a function-local static built once, so it is a
// constant table); a derived class extends its base's table by constructing from it:
//   static const PropertyTable<Bar>& tweenProperties() {
//       static const auto t = PropertyTable<Bar>(displayObjectProperties()).add("progress", get, set);
//       return t;
//   }
template <class T>
class PropertyTable {
public:
    struct Property {
        std::function<float(const T&)> get;
        std::function<void(T&, float)> set;
    };

    PropertyTable() = default;
    template <class Base>
    requires(std::is_base_of_v<Base, T> &&
             !std::is_same_v<Base, T>) explicit PropertyTable(const PropertyTable<Base>& base) {
        for (const auto& [name, p] : base.properties())
            properties_[name] =
                Property{[g = p.get](const T& t) { return g(t); }, [s = p.set](T& t, float v) { s(t, v); }};
    }

    PropertyTable&& add(std::string name, std::function<float(const T&)> get,
                        std::function<void(T&, float)> set) && {
        properties_[std::move(name)] = Property{std::move(get), std::move(set)};
        return std::move(*this);
    }
    PropertyTable& add(std::string name, std::function<float(const T&)> get,
                       std::function<void(T&, float)> set) & {
        properties_[std::move(name)] = Property{std::move(get), std::move(set)};
        return *this;
    }

    const Property* find(std::string_view name) const {
        auto it = properties_.find(name);
        return it == properties_.end() ? nullptr : &it->second;
    }
    const std::map<std::string, Property, std::less<>>& properties() const { return properties_; }

private:
    std::map<std::string, Property, std::less<>> properties_;
};

}  // namespace engine
