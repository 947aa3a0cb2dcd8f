// The arithmetic inside a template's ${...}.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace tumblo {

using NumberLookup = std::function<std::optional<double>(std::string_view name)>;

// Numbers, variables, + - * / % ( ), and floor, sin and cos (in degrees). Nothing for what cannot be worked out.
std::optional<double> EvaluateExpression(std::string_view text, const NumberLookup& variables);

// A text that is one finite number and nothing else.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tumblo
