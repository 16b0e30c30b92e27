// What the file readers' messages say of a place in a JSON tree and of a value found there:
// "targets[1].observations[3]", "an object", "\"12:00\"", "48.00000000000001".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/exercise.h"
#include "platform/quoted_text.h"

namespace orvik {

// The path of a member of the object at `path`; a member of the root is named alone.
inline std::string Child(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// The path of an element of the array at `path`.
inline std::string Element(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// A JSON value as a message shows it: numbers and strings as they are, containers by kind.
inline std::string Shown(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::object:
            return "an object";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::string:
            return QuotedText(value.get_ref<const std::string&>());
        case nlohmann::json::value_t::boolean:
            return value.get<bool>() ? "true" : "false";
        case nlohmann::json::value_t::null:
            return "null";
        default:
            return value.is_number() ? ShortestNumberText(value.get<double>()) : "a value";
    }
}

}  // namespace orvik
