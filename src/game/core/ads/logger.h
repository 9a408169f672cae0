#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

namespace vandrel {

/// Writes the advertising layer's console lines: "AdManager.ShowRewarded: Provider=Tavex".
class Logger {
protected:
    using Value = std::pair<std::string_view, std::string_view>;

    virtual ~Logger() = default;
    virtual std::string_view ClassName() const = 0;
    void Event(std::string_view name, std::initializer_list<Value> values = {}) const;
};

}  // namespace vandrel
